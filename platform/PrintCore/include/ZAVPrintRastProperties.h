#pragma once
// ZAVPrintRastProperties: the option record of the raster generator (its
// GetDriverProperties): the file format, resolution, compression and quality of
// the pictures it writes. The generator owns the record; dialogs edit it in place.
//
// Format codes (the image-file kinds): 1 tif, 2 bmp, 3 pcx, 4 tga, 5 gif, 6 wpg,
// 7 wmf, 8 dcx, 9 jpg, 10 eps, 11 pict, 12 cal, 14 xbm, 15 pnt, 16 gx2, 17 kfx,
// 18 iss, 19 ico, 20 iff, 21 clp, 22 img, 23 brk, 24 msp, 25 cut, 26 ccitt, 27 xpm,
// 28 xwd, 29 ras, 30 ascii, 32 psd, 33 imt, 34 png, 35 dib, 38 g4, 39 pcl, 40 fxr,
// 41 pdf, 42 sct, 43 mag, 44 dcs, 45 ncr, 46 wbmp, 47 jp2, 48 cod. Any int is kept:
// readers decide what an unknown code means.
#include "ZAVBaseUnknown.h"

class ZAV_EXPORT ZAVPrintRastProperties : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVPrintRastProperties)
public:
  static constexpr int kPng = 34;
  ZAVPrintRastProperties() = default;

  int GetFormat() const { return _format; }
  void SetFormat(int format) { _format = format; }
  // Dots per inch; kept as given (the dialogs bound it to 50..1200).
  int GetDpi() const { return _dpi; }
  void SetDpi(int dpi) { _dpi = dpi; }
  int GetCompression() const { return _compression; }
  void SetCompression(int c) { _compression = c; }
  // 1..100; a non-finite value is refused and the old one kept.
  float GetQuality() const { return _quality; }
  void SetQuality(float q);

private:
  int _format = kPng, _dpi = 150, _compression = 0;
  float _quality = 75.f;
};
