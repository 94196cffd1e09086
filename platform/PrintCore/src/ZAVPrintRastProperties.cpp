/*
 * Registers the class, and keeps the previous quality when SetQuality is given an infinity or NaN.
 */
#include "ZAVPrintRastProperties.h"
#include <cmath>

ZAV_IMPLEMENT_CLASS(ZAVPrintRastProperties, ZAVBaseUnknown, "PrintCore")

void ZAVPrintRastProperties::SetQuality(float q) {
  if (std::isfinite(q)) _quality = q;
}
