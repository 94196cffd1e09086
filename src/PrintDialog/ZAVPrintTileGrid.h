#pragma once
// ZAVPrintTileGrid: the grid a sheet image is cut into, pure arithmetic below the
// dialogs. Columns are the image width over the tile width rounded up, rows the
// same in height; cell (column c, row r) covers c·w to (c+1)·w by r·h to (r+1)·h,
// row 0 at the bottom, and its index is r·columns + c: cells count row by row from
// the lower left. The last column and row reach beyond the image when its size is
// not a multiple of the tile.
//
// A tile size is usable from kMinTileMm up and a grid up to kMaxTileCells cells:
// below a millimetre, or beyond ten thousand sheets, no tiling is meant, and cutting
// it would only take the machine's memory.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

inline constexpr float kMinTileMm = 1.f;
inline constexpr int64_t kMaxTileCells = 10000;

struct ZAVPrintTileCell {
  int column = 0, row = 0;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // mm on the sheet image
};

struct ZAVPrintTileGrid {
  int columns = 0, rows = 0;
  float tileWidth = 0, tileHeight = 0;

  // The grid of an image under tiles of that size; none when a tile side is not a
  // usable size, the image has no finite, non-negative size or the grid passes
  // kMaxTileCells. An image side of 0 still gives one column or row.
  static std::optional<ZAVPrintTileGrid> Make(float imageWidth, float imageHeight, float tileWidth, float tileHeight) {
    if (!IsUsableTileSize(tileWidth, tileHeight)) return std::nullopt;
    if (!std::isfinite(imageWidth) || !std::isfinite(imageHeight) || imageWidth < 0.f || imageHeight < 0.f)
      return std::nullopt;
    const double columns = std::max(1.0, std::ceil(static_cast<double>(imageWidth) / tileWidth));
    const double rows = std::max(1.0, std::ceil(static_cast<double>(imageHeight) / tileHeight));
    if (columns * rows > static_cast<double>(kMaxTileCells)) return std::nullopt;
    return ZAVPrintTileGrid{static_cast<int>(columns), static_cast<int>(rows), tileWidth, tileHeight};
  }
  static bool IsUsableTileSize(float width, float height) {
    return std::isfinite(width) && std::isfinite(height) && width >= kMinTileMm && height >= kMinTileMm;
  }

  int Count() const { return columns * rows; }
  float Width() const { return static_cast<float>(columns) * tileWidth; }
  float Height() const { return static_cast<float>(rows) * tileHeight; }
  ZAVPrintTileCell Cell(int index) const {
    const int c = index % columns, r = index / columns;
    return {c, r, static_cast<float>(c) * tileWidth, static_cast<float>(r) * tileHeight,
            static_cast<float>(c + 1) * tileWidth, static_cast<float>(r + 1) * tileHeight};
  }
  // The index of the cell under a point, -1 outside the grid (or for NaN).
  int IndexAt(double x, double y) const {
    if (!(x >= 0.0) || !(y >= 0.0) || !(x < Width()) || !(y < Height())) return -1;
    const int c = std::min(columns - 1, static_cast<int>(x / tileWidth));
    const int r = std::min(rows - 1, static_cast<int>(y / tileHeight));
    return r * columns + c;
  }
};

// The position of a sheet's first removed flag: the cells of the sheets before it,
// when the per-sheet counts reach that sheet; else 0.
inline int ZAVPrintTileFlagOffset(const int* counts, int countsSize, int sheetIndex) {
  if (!counts || sheetIndex < 0 || sheetIndex >= countsSize) return 0;
  int64_t offset = 0;
  for (int i = 0; i < sheetIndex; ++i) offset += std::max(0, counts[i]);
  return static_cast<int>(std::min<int64_t>(offset, INT32_MAX));
}

// A cell is printed unless flags exist and the flag at its position is missing or
// not 0.
inline bool ZAVPrintTileIsKept(const int* flags, int flagsSize, int64_t position) {
  if (!flags || flagsSize <= 0) return true;
  return position >= 0 && position < flagsSize && flags[position] == 0;
}
