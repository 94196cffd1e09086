/*
 * A print image that also carries its support's width and height in millimetres, cleaned before
 * they are stored.
 */
#include "ZAVPrintSupportImage.h"

#include <cmath>

ZAV_IMPLEMENT_CLASS(ZAVPrintSupportImage, ZAVPrintImage, "PrintCore")

namespace {
// NaN, infinity and negatives become 0: -5 gives 0, 210 stays.
float Length(float mm) { return std::isfinite(mm) && mm > 0.f ? mm : 0.f; }
}  // namespace

ZAVPrintSupportImage::ZAVPrintSupportImage(const ZAVUnicodeString& description, float widthMm, float heightMm,
                                           float supportWidthMm, float supportHeightMm)
    : ZAVPrintImage(description, widthMm, heightMm),
      _supportWidth(Length(supportWidthMm)),
      _supportHeight(Length(supportHeightMm)) {}
