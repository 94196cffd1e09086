#pragma once
// ZAVPrintSupportImage: a print image cut from a support, the surface its content
// was laid out on (a sheet, a capture). The image is its own size; the support is
// the size of the whole surface, which a raster print of the image is made at: the
// print dialog checks the image's paper against the resolutions the support gives
// (GetResolutionSupport). Both sizes are in mm.
#include "ZAVPrintImage.h"

class ZAV_EXPORT ZAVPrintSupportImage : public ZAVPrintImage {
  ZAV_DECLARE_CLASS(ZAVPrintSupportImage)
public:
  // A support size that is not finite or negative is kept as 0 (no support).
  ZAVPrintSupportImage(const ZAVUnicodeString& description, float widthMm, float heightMm, float supportWidthMm,
                       float supportHeightMm);
  void GetSupport(float& width, float& height) const {
    width = _supportWidth;
    height = _supportHeight;
  }

private:
  float _supportWidth, _supportHeight;
};
