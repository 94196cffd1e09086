#pragma once
// ZAVPrintTileParameters: how a large image is cut into tiles over several sheets.
//   tile mode: 0 position and size given, 1 computed from the overlaps, 2 centred
//   position:  the tile rectangle's lower-left corner on the sheet, mm
//   size:      the tile rectangle, mm (also the size of a grid cell of the image)
//   count:     horizontal and vertical tile counts
//   overlap:   0 to 49: the share of the sheet, in per cent of its side, that stays
//              outside the tile rectangle on each side (where neighbouring sheets
//              are laid over one another)
//   counts per sheet, removed tiles: the grid cells of each sheet, and one flag per
//              cell of all sheets one after the other (1: not printed)
// A copyable value.
//
// The derivations make the items agree for an image and a sheet (all mm):
//   UpdateTileCountDef    the counts: cells of the tile size over the image (in
//                         overlap mode the size the overlaps give)
//   UpdateTileOverlapDef  the overlaps: from the size (in overlap mode from the
//                         size the counts need)
//   UpdateTilePosDef      size and position: centred mode, the size the counts need,
//                         centred; overlap mode, the size the overlaps leave,
//                         centred; position mode, the size the counts need, the
//                         position kept or moved back onto the sheet
// A count is at least 1; a size is never above the sheet; nothing divides by a
// zero or non-finite length (the item then stays as it was).
#include "ZAVExport.h"

#include <vector>

using ZAVPrintTileMode = int;

class ZAV_EXPORT ZAVPrintTileParameters {
public:
  ZAVPrintTileMode GetTileMode() const { return _mode; }
  void SetTileMode(ZAVPrintTileMode mode) { _mode = mode; }
  void GetPosition(float& x, float& y) const { x = _x; y = _y; }
  void SetPosition(float x, float y) { _x = x; _y = y; }
  void GetSize(float& width, float& height) const { width = _w; height = _h; }
  void SetSize(float width, float height) { _w = width; _h = height; }
  void GetTileCount(int& horizontal, int& vertical) const { horizontal = _hCount; vertical = _vCount; }
  void SetTileCount(int horizontal, int vertical) { _hCount = horizontal; _vCount = vertical; }
  void GetOverlap(int& horizontal, int& vertical) const { horizontal = _hOverlap; vertical = _vOverlap; }
  void SetOverlap(int horizontal, int vertical) { _hOverlap = horizontal; _vOverlap = vertical; }
  int GetTileOutline() const { return _outline; }
  void SetTileOutline(int on) { _outline = on; }

  // The array stays the parameters' own (null when empty); a count below 1 or a null
  // array clears it.
  const int* GetCountTiles(int& count) const { return Get(_countTiles, count); }
  void SetCountTiles(const int* counts, int count) { Set(_countTiles, counts, count); }
  const int* GetRemoveTilesPrintout(int& count) const { return Get(_removed, count); }
  void SetRemoveTilesPrintout(const int* flags, int count) { Set(_removed, flags, count); }

  void UpdateTileCountDef(float imageWidth, float imageHeight, float sheetWidth, float sheetHeight) {
    Derive(Derivation::Count, imageWidth, imageHeight, sheetWidth, sheetHeight);
  }
  void UpdateTileOverlapDef(float imageWidth, float imageHeight, float sheetWidth, float sheetHeight) {
    Derive(Derivation::Overlap, imageWidth, imageHeight, sheetWidth, sheetHeight);
  }
  void UpdateTilePosDef(float imageWidth, float imageHeight, float sheetWidth, float sheetHeight) {
    Derive(Derivation::Position, imageWidth, imageHeight, sheetWidth, sheetHeight);
  }

private:
  enum class Derivation { Count, Overlap, Position };
  void Derive(Derivation what, float imageWidth, float imageHeight, float sheetWidth, float sheetHeight);
  static const int* Get(const std::vector<int>& v, int& count) {
    count = static_cast<int>(v.size());
    return v.empty() ? nullptr : v.data();
  }
  static void Set(std::vector<int>& v, const int* values, int count) {
    if (values && count > 0) v.assign(values, values + count);
    else v.clear();
  }

  ZAVPrintTileMode _mode = 0;
  float _x = 0, _y = 0, _w = 0, _h = 0;
  int _hCount = 0, _vCount = 0, _hOverlap = 0, _vOverlap = 0;
  int _outline = 0;
  std::vector<int> _countTiles, _removed;
};
