// The derivations of the tile parameters, one axis at a time: an axis is the image
// length, the sheet length, and the tile's position, size, count and overlap on it.
#include "ZAVPrintTileParameters.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kMaxOverlap = 49;

bool Usable(float length) { return std::isfinite(length) && length > 0.f; }

struct Axis {
  float image, sheet;
  float& position;
  float& size;
  int& count;
  int& overlap;

  // The count of cells of `tile` over the image; at least 1.
  static int CountFor(float image, float tile) {
    if (!Usable(tile) || !std::isfinite(image) || image <= 0.f) return 1;
    const double n = std::ceil(static_cast<double>(image) / tile);
    return n >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : std::max(1, static_cast<int>(n));
  }
  // The cell size `count` cells need to cover the image, at most the sheet.
  bool SizeForCount(float& out) const {
    if (count < 1 || !Usable(image) || !Usable(sheet)) return false;
    out = std::min(image / static_cast<float>(count), sheet);
    return true;
  }
  // The tile size the overlap leaves on the sheet.
  float SizeForOverlap() const { return sheet * (1.f - 2.f * std::clamp(overlap, 0, kMaxOverlap) / 100.f); }
  // The overlap a tile of that size leaves; rounded down, so that the size it gives
  // back is never smaller (never more cells than asked).
  int OverlapFor(float tile) const {
    if (!Usable(sheet) || !std::isfinite(tile)) return overlap;
    const double share = (static_cast<double>(sheet) - tile) / (2.0 * sheet) * 100.0;
    return std::clamp(static_cast<int>(std::floor(share + 1e-6)), 0, kMaxOverlap);
  }
  void Centre() {
    if (std::isfinite(sheet)) position = (sheet - size) / 2.f;
  }

  void DeriveCount(int mode) {
    if (mode == 1) {
      if (Usable(sheet)) count = CountFor(image, SizeForOverlap());
    } else {
      count = CountFor(image, size);
    }
  }
  void DeriveOverlap(int mode) {
    float tile = size;
    if (mode == 1) SizeForCount(tile);
    overlap = OverlapFor(tile);
  }
  void DerivePosition(int mode) {
    if (mode == 1) {
      if (!Usable(sheet)) return;
      size = SizeForOverlap();
      Centre();
      return;
    }
    if (!SizeForCount(size)) return;
    if (mode == 2) Centre();
    else position = std::clamp(position, 0.f, sheet - size);
  }
};

}  // namespace

void ZAVPrintTileParameters::Derive(Derivation what, float imageWidth, float imageHeight, float sheetWidth,
                                    float sheetHeight) {
  Axis axes[2] = {{imageWidth, sheetWidth, _x, _w, _hCount, _hOverlap},
                  {imageHeight, sheetHeight, _y, _h, _vCount, _vOverlap}};
  for (Axis& axis : axes) {
    switch (what) {
      case Derivation::Count: axis.DeriveCount(_mode); break;
      case Derivation::Overlap: axis.DeriveOverlap(_mode); break;
      case Derivation::Position: axis.DerivePosition(_mode); break;
    }
  }
}
