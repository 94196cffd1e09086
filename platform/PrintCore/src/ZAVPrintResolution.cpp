#include "ZAVPrintResolution.h"

#include <algorithm>
#include <cmath>

namespace {

// The image's printed size in millimetres, or nothing when a length or the scale
// is unusable. Computed in double, so that no float product overflows.
struct ScaledSize {
  bool usable = false;
  double width = 0.0;
  double height = 0.0;
  bool Empty() const { return width == 0.0 || height == 0.0; }
};

ScaledSize Scale(float width, float height, float scale) {
  ScaledSize size;
  if (!std::isfinite(width) || !std::isfinite(height) || !std::isfinite(scale)) return size;
  if (width < 0.f || height < 0.f || !(scale > 0.f)) return size;
  size.usable = true;
  size.width = static_cast<double>(width) * scale;
  size.height = static_cast<double>(height) * scale;
  return size;
}

// Whether a length at a resolution needs more pixels than a raster has. The slack
// is far below a pixel: it only keeps an exact fit (254 mm at 1000 dpi) from
// failing on the rounding of the inch.
bool Exceeds(double mm, double dpi) {
  return mm * dpi / ZAVMmPerInch > ZAVPrintMaxRasterSide * (1.0 + 1e-9);
}

// The highest resolution at which a longer side of that length fits, or 0.
double MaxDpi(double longer) {
  if (!std::isfinite(longer) || !(longer > 0.0)) return 0.0;
  return ZAVPrintMaxRasterSide * ZAVMmPerInch / longer;
}

}  // namespace

float GetMaxResolution() { return static_cast<float>(ZAVPrintMaxRasterSide); }

std::optional<float> ZAVGetMaxDPI(float width, float height) {
  if (!std::isfinite(width) || !std::isfinite(height) || width < 0.f || height < 0.f) return std::nullopt;
  const double dpi = MaxDpi(std::max(width, height));
  if (!(dpi > 0.0)) return std::nullopt;
  return static_cast<float>(dpi);
}

bool IsDPITooSmall(float width, float height, float scale, int dpiX, int dpiY, float& proposedDpi) {
  proposedDpi = 0.f;
  const ScaledSize size = Scale(width, height, scale);
  if (!size.usable) return true;
  if (size.Empty()) return dpiX <= 0 || dpiY <= 0;
  proposedDpi = static_cast<float>(MaxDpi(std::max(size.width, size.height)));
  if (dpiX <= 0 || dpiY <= 0) return true;
  return Exceeds(size.width, dpiX) || Exceeds(size.height, dpiY);
}

int32_t GetResolutionInfo(float width, float height, float scale, float resolution,
                          float& usableResolution, bool lowerToMaximum, bool wholeDpi) {
  usableResolution = 0.f;
  const ScaledSize size = Scale(width, height, scale);
  if (!size.usable || !std::isfinite(resolution)) return ZAVPrintResolutionRefused;
  const float asked = wholeDpi ? std::floor(resolution) : resolution;
  if (!(asked > 0.f)) return ZAVPrintResolutionRefused;

  if (size.Empty() || !(Exceeds(size.width, asked) || Exceeds(size.height, asked))) {
    usableResolution = asked;
    return ZAVPrintResolutionFits;
  }
  double highest = MaxDpi(std::max(size.width, size.height));
  if (wholeDpi) highest = std::floor(highest);
  usableResolution = static_cast<float>(highest);
  if (!lowerToMaximum || !(usableResolution > 0.f)) return ZAVPrintResolutionRefused;
  return ZAVPrintResolutionLowered;
}

int ZAVPrintQualityDpi(int quality) { return quality < 50 ? 72 : quality < 100 ? 150 : 300; }

int GetResolutionSupport(int quality, float width, float height, float& dpiX, float& dpiY) {
  dpiX = dpiY = 0.f;
  const double across = MaxDpi(width), up = MaxDpi(height);
  if (!(across > 0.0) || !(up > 0.0)) return 0;
  const double own = ZAVPrintQualityDpi(quality);
  dpiX = static_cast<float>(std::min(own, std::floor(across)));
  dpiY = static_cast<float>(std::min(own, std::floor(up)));
  return 1;
}
