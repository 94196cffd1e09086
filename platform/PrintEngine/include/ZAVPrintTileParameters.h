#pragma once
// ZAVPrintTileParameters: how a large image is cut into tiles over several sheets.
//   tile mode: 0 position and size given, 1 computed from the overlaps, 2 centred
//   position:  the tile rectangle's lower-left corner on the sheet, mm
//   size:      the tile rectangle, mm (also the size of a grid cell of the image)
//   count:     horizontal and vertical tile counts; overlap: 0 to 49
// A copyable value.
#include "ZAVExport.h"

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

private:
  ZAVPrintTileMode _mode = 0;
  float _x = 0, _y = 0, _w = 0, _h = 0;
  int _hCount = 0, _vCount = 0, _hOverlap = 0, _vOverlap = 0;
  int _outline = 0;
};
