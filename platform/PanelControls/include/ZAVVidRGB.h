#pragma once
// ZAVVidRGB: a colour of a styled panel, three components from 0 to 255.
#include "ZAVExport.h"

struct ZAV_EXPORT ZAVVidRGB {
  unsigned char red = 0, green = 0, blue = 0;
  ZAVVidRGB() = default;
  ZAVVidRGB(unsigned char r, unsigned char g, unsigned char b) : red(r), green(g), blue(b) {}
  friend bool operator==(const ZAVVidRGB&, const ZAVVidRGB&) = default;
};
