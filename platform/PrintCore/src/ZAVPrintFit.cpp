#include "ZAVPrintFit.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace {

bool Finite(float value) { return std::isfinite(value); }

bool AllFinite(const ZAVPrintFitInput& in) {
  const float lengths[] = {in.formWidth, in.formHeight, in.margins.left, in.margins.right,
                           in.margins.top, in.margins.bottom, in.imageWidth, in.imageHeight};
  return std::all_of(std::begin(lengths), std::end(lengths), Finite);
}

// Best rotation turns the image a quarter when that makes it lie like the paper.
int ResolveRotation(int rotation, ZAVPrintOrientation orientation, float width, float height) {
  if (rotation != ZAVPrintBestRotation) return rotation;
  if (orientation == 0) return width > height ? 1 : 0;
  if (orientation == 1) return height > width ? 1 : 0;
  return 0;
}

// The length of a roll's sheet for an image of (width, height) already scaled, or
// the nominal length when that is no usable length.
float RollLength(float paperWidth, float paperHeight, float width, float height,
                 const ZAVPrintMargins& m) {
  const bool alongWidth = paperWidth > paperHeight;
  const float grown = alongWidth ? width * ZAVPrintRollGrowth + m.left + m.right
                                 : height * ZAVPrintRollGrowth + m.top + m.bottom;
  if (Finite(grown) && grown > 0.f) return grown;
  return alongWidth ? paperWidth : paperHeight;
}

void SetSheet(ZAVPrintFitResult& r, bool isRoll, float rollLength) {
  r.sheetWidth = r.paperWidth;
  r.sheetHeight = r.paperHeight;
  r.rollLength = 0.f;
  if (!isRoll) return;
  r.rollLength = rollLength;
  if (r.paperWidth > r.paperHeight)
    r.sheetWidth = rollLength;
  else
    r.sheetHeight = rollLength;
}

}  // namespace

ZAVPrintOrientation ZAVResolvePrintOrientation(ZAVPrintOrientation orientation, float imageWidth,
                                               float imageHeight) {
  if (orientation != 2) return orientation;
  return imageHeight < imageWidth ? 1 : 0;
}

ZAVPrintFitResult ZAVComputePrintFit(const ZAVPrintFitInput& in) {
  ZAVPrintFitResult r;
  const ZAVPrintMargins& m = in.margins;
  const bool sheetMode = in.mode == ZAVPrintFitMode::Sheet;

  r.orientation = ZAVResolvePrintOrientation(in.orientation, in.imageWidth, in.imageHeight);
  r.paperWidth = in.formWidth;
  r.paperHeight = in.formHeight;
  if (r.orientation == 1) std::swap(r.paperWidth, r.paperHeight);

  r.rotation = ResolveRotation(in.rotation, r.orientation, in.imageWidth, in.imageHeight);
  r.imageWidth = in.imageWidth;
  r.imageHeight = in.imageHeight;
  if (r.rotation == 1 || r.rotation == 3) std::swap(r.imageWidth, r.imageHeight);
  const float w = r.imageWidth;
  const float h = r.imageHeight;

  // The sheet of a roll is grown before the fit in Sheet mode, with the given scale.
  if (sheetMode)
    SetSheet(r, in.isRoll, RollLength(r.paperWidth, r.paperHeight, w * in.scale, h * in.scale, m));
  const float targetWidth = sheetMode ? r.sheetWidth : r.paperWidth;
  const float targetHeight = sheetMode ? r.sheetHeight : r.paperHeight;

  // The fitting scale, only where every division has a length to divide by.
  const float across = targetWidth - m.left - m.right;
  const float along = targetHeight - m.top - m.bottom;
  float sx = 0.f;
  float sy = 0.f;
  if (AllFinite(in) && w > 0.f && h > 0.f && across > 0.f && along > 0.f) {
    sx = across / w;
    sy = along / h;
    const float fit = std::min(sx, sy);
    if (Finite(fit) && fit > 0.f) {
      r.fits = true;
      r.fitScale = fit;
    }
  }

  r.scale = in.scale;
  r.x = in.x;
  r.y = in.y;
  if (r.fits) {
    if (in.mapToPaper == 1) {
      r.refit = true;
    } else if (!sheetMode && in.bandRefit && in.mapToPaper != 2 && !in.tiling) {
      // Written so that a non-finite scale counts as outside the band.
      const float q = in.scale / r.fitScale;
      r.refit = !(q >= ZAVPrintRefitBandLow && q <= ZAVPrintRefitBandHigh);
    }
  }

  if (r.refit) {
    const float fit = r.fitScale;
    float dx = 0.f;
    float dy = 0.f;
    if (sy > sx)
      dy = (along - fit * h) * 0.5f;  // the width limits: centred up and down
    else
      dx = (across - fit * w) * 0.5f;  // the height limits: centred across
    if (in.isRoll) {
      if (sheetMode) {
        dx = 0.f;
        dy = 0.f;
      } else if (r.paperWidth > r.paperHeight) {
        dx = 0.f;  // never centred along the roll
      } else {
        dy = 0.f;
      }
    }
    r.scale = fit;
    r.x = m.left + dx;
    r.y = m.bottom + dy;
  }

  r.printedWidth = r.scale * w;
  r.printedHeight = r.scale * h;
  if (!sheetMode)
    SetSheet(r, in.isRoll, RollLength(r.paperWidth, r.paperHeight, r.printedWidth, r.printedHeight, m));

  r.areaMinX = std::max(m.left, r.x) - 1.f;
  r.areaMinY = std::max(m.bottom, r.y) - 1.f;
  r.areaMaxX = std::min(r.sheetWidth - m.right, r.x + r.printedWidth) + 1.f;
  r.areaMaxY = std::min(r.sheetHeight - m.top, r.y + r.printedHeight) + 1.f;
  return r;
}
