#pragma once
// ZAVPrintParameters: how images are placed on the paper and rendered; a plain
// copyable value. Copying copies the visualisation parameters it owns, so a copy
// never shares them with its original.
//
// Lengths are float millimetres; the paper's origin is its bottom-left corner, x to
// the right and y upwards. Every field keeps whatever value it is given; the ranges
// below are the meaningful codes, and judging values is the callers' business.
//
// Defaults of a default-constructed value:
//   scale 1, position (0, 0), rotation 0, map-to-paper 1 (fit in page), form A4 in
//   portrait, margins 0, image-format use 0, print area 0, save in one file 0;
//   colour mode 0, gamma 1, white pixel 0, text blanking 0;
//   no banner text, banner position 0, banner size undefined with 4 mm, no logo, not
//   confidential; no custom quality, quality 100, 150 DPI; line width, line type and
//   line caps 0; no LTO check; white background (1, 1, 1);
//   default visualisation parameters (ZAVPrintVisuParameters.h).
#include "ZAVPrintForm.h"
#include "ZAVPrintMargins.h"
#include "ZAVPrintVisuParameters.h"
#include "ZAVUnicodeString.h"
#include <optional>

using ZAVPrintRotation = int;          // 0..3 quarter turns, 4 best rotation
using ZAVPrintArea = int;              // 0 whole document, 1 display, 2 selection, 3 document area
using ZAVPrintColorMode = int;         // 0 true colour, 1 grey scale, 2 monochrome
using ZAVPrintBannerPosition = int;    // 0 none, 1 top, 2 bottom (horizontal), 3 left, 4 right (vertical)
using ZAVPrintLineRule = int; // 0 absolute, 1 scaled, 2 no thickness (line type: 0, 1)
using ZAVPrintLineCap = int;           // 0 flat, 1 square, 2 round
using ZAVDocType = int;                // the kind of document printed, kept for its users

class ZAV_EXPORT ZAVPrintParameters {
public:
  ZAVPrintParameters();

  // --- Placement ---
  // Printed size = image size x scale.
  float GetScale() const { return _scale; }
  void SetScale(float scale) { _scale = scale; }
  // The image's lower-left corner on the paper, mm.
  void GetPosition(float& x, float& y) const { x = _x; y = _y; }
  void SetPosition(float x, float y) { _x = x; _y = y; }
  ZAVPrintRotation GetRotation() const { return _rotation; }
  void SetRotation(ZAVPrintRotation rotation) { _rotation = rotation; }
  // 0 user position and scale, 1 fit in page, 2 no fitting.
  int GetMapToPaper() const { return _mapToPaper; }
  void SetMapToPaper(int mapToPaper) { _mapToPaper = mapToPaper; }
  const ZAVPrintForm& GetCurrentForm() const { return _form; }
  void SetCurrentForm(const ZAVPrintForm& form) { _form = form; }
  // Left, right, top, bottom, mm.
  void GetMargins(float& left, float& right, float& top, float& bottom) const;
  void SetMargins(float left, float right, float top, float bottom) { _margins = {left, right, top, bottom}; }
  // 1: the paper takes the image's own size.
  unsigned char GetImageFormatUse() const { return _imageFormatUse; }
  void SetImageFormatUse(unsigned char use) { _imageFormatUse = use; }
  ZAVPrintArea GetArea() const { return _area; }
  void SetArea(ZAVPrintArea area) { _area = area; }
  // 1: several images go into one output file.
  unsigned char GetSaveInOneFile() const { return _saveInOneFile; }
  void SetSaveInOneFile(unsigned char oneFile) { _saveInOneFile = oneFile; }

  // --- Colour ---
  ZAVPrintColorMode GetColorMode() const { return _colorMode; }
  void SetColorMode(ZAVPrintColorMode mode) { _colorMode = mode; }
  float GetGammaValue() const { return _gamma; }
  void SetGammaValue(float gamma) { _gamma = gamma; }
  // Non-zero: white vectors print in black.
  int GetWhitePixel() const { return _whitePixel; }
  void SetWhitePixel(int whitePixel) { _whitePixel = whitePixel; }
  unsigned char GetTextBlanking() const { return _textBlanking; }
  void SetTextBlanking(unsigned char blanking) { _textBlanking = blanking; }
  // The paper's background colour, each component 0..1.
  void GetBackgroundColor(float& r, float& g, float& b) const { r = _bg[0]; g = _bg[1]; b = _bg[2]; }
  void SetBackgroundColor(float r, float g, float b) { _bg[0] = r; _bg[1] = g; _bg[2] = b; }

  // --- Banner ---
  // The banner text.
  const ZAVUnicodeString& GetBanner() const { return _banner; }
  void SetBanner(const ZAVUnicodeString& text) { _banner = text; }
  ZAVPrintBannerPosition GetBannerPosition() const { return _bannerPosition; }
  void SetBannerPosition(ZAVPrintBannerPosition position) { _bannerPosition = position; }
  // `defined` 1 when the user set the banner's size; `size` in mm (4 until set).
  void GetBannerSize(unsigned char& defined, float& size) const { defined = _bannerSizeDefined; size = _bannerSize; }
  void SetBannerSize(unsigned char defined, float size) { _bannerSizeDefined = defined; _bannerSize = size; }
  // Non-zero: the logo image prints with the banner.
  int GetLogoVisibility() const { return _logoVisibility; }
  void SetLogoVisibility(int visible) { _logoVisibility = visible; }
  // The logo image's path as the user chose it; the file is not read here.
  const ZAVUnicodeString& GetLogoFileNameUnicode() const { return _logoFileName; }
  void SetLogoFileNameUnicode(const ZAVUnicodeString& path) { _logoFileName = path; }
  // Non-zero: the banner is imposed and may not be changed by the user.
  int IsBannerConfidential() const { return _bannerConfidential; }
  void SetBannerConfidential(int confidential) { _bannerConfidential = confidential; }

  // --- Quality ---
  // Non-zero: the DPI is used; zero: the quality is.
  unsigned char GetUseCustomQuality() const { return _useCustomQuality; }
  void SetUseCustomQuality(unsigned char custom) { _useCustomQuality = custom; }
  // 0 low (screen), 50 medium, 100 highest.
  int GetQuality() const { return _quality; }
  void SetQuality(int quality) { _quality = quality; }
  // Dots per inch of a custom quality.
  int GetDPI() const { return _dpi; }
  void SetDPI(int dpi) { _dpi = dpi; }

  // --- Lines ---
  ZAVPrintLineRule GetLineWidthRuleMode() const { return _lineWidthMode; }
  void SetLineWidthRuleMode(ZAVPrintLineRule mode) { _lineWidthMode = mode; }
  ZAVPrintLineRule GetLineTypeRuleMode() const { return _lineTypeMode; }
  void SetLineTypeRuleMode(ZAVPrintLineRule mode) { _lineTypeMode = mode; }
  ZAVPrintLineCap GetLineCap() const { return _lineCap; }
  void SetLineCap(ZAVPrintLineCap cap) { _lineCap = cap; }
  // Non-zero: the line-type overlapping (LTO) check is on.
  unsigned char GetLTOCheck() const { return _ltoCheck; }
  void SetLTOCheck(unsigned char check) { _ltoCheck = check; }

  // --- Visualisation parameters ---
  // The owned visualisation parameters, or null when there are none. The pointer
  // stays valid until they are removed (SetVisuParameters(nullptr), or assigning a
  // value that has none) or this value is destroyed.
  ZAVPrintVisuParameters* GetVisuParameters() { return _visu ? &*_visu : nullptr; }
  const ZAVPrintVisuParameters* GetVisuParameters() const { return _visu ? &*_visu : nullptr; }
  // Copies *visu into this value (the caller keeps its own); null removes them.
  void SetVisuParameters(const ZAVPrintVisuParameters* visu);

private:
  float _scale = 1.f;
  float _x = 0.f, _y = 0.f;
  ZAVPrintRotation _rotation = 0;
  int _mapToPaper = 1;
  ZAVPrintForm _form;
  ZAVPrintMargins _margins;
  unsigned char _imageFormatUse = 0;
  ZAVPrintArea _area = 0;
  unsigned char _saveInOneFile = 0;

  ZAVPrintColorMode _colorMode = 0;
  float _gamma = 1.f;
  int _whitePixel = 0;
  unsigned char _textBlanking = 0;
  float _bg[3] = {1.f, 1.f, 1.f};

  ZAVUnicodeString _banner;
  ZAVPrintBannerPosition _bannerPosition = 0;
  unsigned char _bannerSizeDefined = 0;
  float _bannerSize = 4.f;
  int _logoVisibility = 0;
  ZAVUnicodeString _logoFileName;
  int _bannerConfidential = 0;

  unsigned char _useCustomQuality = 0;
  int _quality = 100;
  int _dpi = 150;

  ZAVPrintLineRule _lineWidthMode = 0;
  ZAVPrintLineRule _lineTypeMode = 0;
  ZAVPrintLineCap _lineCap = 0;
  unsigned char _ltoCheck = 0;

  std::optional<ZAVPrintVisuParameters> _visu;
};
