#pragma once
// ZAVVectorImage: a vector print file as an image: its kind, its size when loaded,
// and how it is placed (scale, rotation). Reference counted: whoever made or loaded
// one releases it.
//
// The kind of a file is told by its content, never by its name (the first
// ZAVVectorSniffBytes bytes):
//   1 CGM     a binary metafile (its first element BEGIN METAFILE) or a clear-text
//             one ("BEGMF")
//   2 HP-GL   a plot file whose first instruction is an HP-GL one (IN, DF, PU, PD,
//             PA, PR, SP, IP, SC)
//   3 HP-GL/2 the same with an HP-GL/2 instruction among the first (BP first, or PS,
//             NP, PC, PW), or after the escape sequence "ESC % n B"
//   4 PS      "%!PS", or the header of a PostScript file with a preview (C5 D0 D3 C6)
//   5 SVG     an XML document (after an optional byte-order mark, XML declaration,
//             comments and document type) whose first element is "svg"
//   0         anything else, or a file that cannot be read
//
// Loading reads the file with the print-file interpreter of its kind
// (ZAVPrintInterpreter.h): a file no interpreter reads (PostScript has none) gives
// no image. The initial size is the first page's; the current size is the initial
// size scaled and turned by the rotation (the box around it); the initial format is
// the name of the standard form of the initial size in either orientation
// (ZAVPrintForm.h), "USER" when there is none.
#include "ZAVBaseUnknown.h"
#include "ZAVString.h"
#include "ZAVUnicodeString.h"
#include <cstddef>
#include <cstdint>

inline constexpr size_t ZAVVectorSniffBytes = 4096;

enum ZAVVectorFileType : int {
  ZAVVectorFileNone = 0,
  ZAVVectorFileCGM = 1,
  ZAVVectorFileHPGL = 2,
  ZAVVectorFileHPGL2 = 3,
  ZAVVectorFilePS = 4,
  ZAVVectorFileSVG = 5,
};

class ZAV_EXPORT ZAVVectorImage : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVVectorImage)
public:
  // An image of that file and kind, of that initial size (mm), scale 1, not turned.
  ZAVVectorImage(const ZAVUnicodeString& fileName, int type, float initialWidthMm, float initialHeightMm);
  ~ZAVVectorImage() override;

  // The kind of the file (see the header comment).
  static int IsValidVectorFileEx(const ZAVUnicodeString& fileName);
  // The kind of a file that begins with these bytes.
  static int GetVectorFileType(const uint8_t* head, size_t size);
  // The image of the file with one reference for the caller, or null when the file
  // is of no kind or its interpreter cannot read it. flags is accepted for the
  // callers' sake.
  static ZAVVectorImage* CreateFromFileEx(const ZAVUnicodeString& fileName, int flags);

  const ZAVUnicodeString& GetFileName() const { return _fileName; }
  int GetType() const { return _type; }
  void GetInitialWidthAndHeight(float& widthMm, float& heightMm) const;

  virtual float GetCurrentWidth() const;
  virtual float GetCurrentHeight() const;
  virtual float GetScale() const { return _scale; }
  // Degrees, counter-clockwise.
  virtual float GetRotation() const { return _rotation; }
  virtual ZAVString GetInitialFormatName() const;

  // A scale that is not finite or not positive, or a rotation that is not finite,
  // is refused (0) and the value kept; 1 when taken.
  int SetScale(float scale);
  int SetRotation(float degrees);

private:
  ZAVUnicodeString _fileName;
  int _type;
  float _initialWidth, _initialHeight;
  float _scale = 1.f, _rotation = 0.f;
};
