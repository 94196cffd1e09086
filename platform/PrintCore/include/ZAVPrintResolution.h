#pragma once
// The resolution functions of the printing core: whether an image can be
// rasterised at a resolution, and the highest resolution at which it can.
//
// The printing core rasterises an image (render mode 2, raster output) into one
// pixel image of at most GetMaxResolution() pixels on each side. A resolution is in
// dots per inch; lengths are float millimetres, as everywhere in the core. An image
// of width w mm printed at scale s and d dpi is w x s / 25.4 x d pixels wide
// (25.4 = 304.8 / 12, millimetres in an inch). Exactly the maximum is allowed.
//
// Every input is outside data (a stored quality, a typed DPI, an image's size):
// a non-finite or negative length, a scale that is not above 0, or a resolution
// that is not above 0 is unusable and never rasterised; nothing here divides by a
// length that can be zero.
#include "ZAVExport.h"

#include <cstdint>
#include <optional>

// The largest side of a raster, in pixels (see the header comment).
inline constexpr int ZAVPrintMaxRasterSide = 10000;

// Millimetres in an inch.
inline constexpr double ZAVMmPerInch = 304.8 / 12.0;

// The largest side, in pixels, of a raster the printing core makes: 10000.
ZAV_EXPORT float GetMaxResolution();

// The highest resolution, in dpi, at which a sheet or image of that size (mm)
// still fits the largest raster: GetMaxResolution() x 304.8 / 12 / the longer side.
// A form of 841 x 1189 mm gives 213.62. Empty when the longer side is not a usable
// length above 0.
ZAV_EXPORT std::optional<float> ZAVGetMaxDPI(float width, float height);

// Whether the image (width x height mm at `scale`) is too large to be rasterised at
// dpiX across and dpiY up: true when either side would exceed GetMaxResolution()
// pixels, and also when an input is unusable (see the header comment). An image
// without size (a side of 0) is never too large.
// proposedDpi, always written: the highest resolution at which the scaled image
// fits (ZAVGetMaxDPI of the scaled size), whatever the answer and whatever the DPI
// asked; 0 when there is none (an unusable size or scale, or an image without
// size, which fits at any resolution).
ZAV_EXPORT bool IsDPITooSmall(float width, float height, float scale, int dpiX, int dpiY,
                              float& proposedDpi);

// The resolution, in dpi, of a raster print at a quality (0 low, 50 medium, 100
// highest): 72 below 50, 150 below 100, else 300.
ZAV_EXPORT int ZAVPrintQualityDpi(int quality);

// The resolutions, dpi across (dpiX) and up (dpiY), at which a support of width x
// height mm is rasterised at `quality`: the quality's own (ZAVPrintQualityDpi), on
// each side lowered to the highest whole dpi at which that side still fits
// GetMaxResolution() pixels. A4 at 100 gives 300 x 300; a 1,000 x 500 mm support
// gives 254 x 300. 1 with both written; 0 (both 0) when a side is not a usable
// length above 0.
ZAV_EXPORT int GetResolutionSupport(int quality, float width, float height, float& dpiX, float& dpiY);

// Answers of GetResolutionInfo.
enum ZAVPrintResolutionInfo : int32_t {
  ZAVPrintResolutionRefused = 0,  // cannot be rasterised (too large, or unusable input)
  ZAVPrintResolutionFits = 1,     // can be rasterised at the resolution asked
  ZAVPrintResolutionLowered = 2,  // can be rasterised at usableResolution, lower than asked
};

// Whether the image (width x height mm at `scale`) can be rasterised at
// `resolution` dpi in both directions.
// usableResolution, always written: the resolution to rasterise at; `resolution`
// itself when it fits, else the highest that fits (ZAVGetMaxDPI of the scaled
// size), 0 for an unusable input.
// lowerToMaximum: false answers 0 for a resolution that is too high; true answers 2
// and lowers usableResolution to the highest that fits.
// wholeDpi: usableResolution is rounded down to a whole dpi (as dialogs show it);
// a resolution lowered below 1 dpi that way cannot be used and answers 0.
// An image without size (a side of 0) fits at any usable resolution.
ZAV_EXPORT int32_t GetResolutionInfo(float width, float height, float scale, float resolution,
                                     float& usableResolution, bool lowerToMaximum, bool wholeDpi);
