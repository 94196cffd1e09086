#pragma once
// ZAVVizDisplayContext: how a viewer draws line thicknesses. Its thickness table
// gives, for each thickness index from 1 to kMaxThicknessIndex, the line's width in
// pixels and in millimetres (and a flag, kept). A representation made with a
// context draws each line with the pixel width of the index whose millimetre width
// is nearest the line's own. Reference counted; a viewer holds the one it draws with.
//
// The platform's thicknesses (ZAVGetMMThickness, ZAVGetPixelThickness): index i is
// i tenths of a millimetre wide and drawn (i + 3) / 4 pixels wide, so that the
// thinnest lines stay one pixel and the thickest reach sixteen. Outside 1 to
// kMaxThicknessIndex both answer 0. The second argument (a table number) is kept
// for the callers' form; there is one table.
#include "ZAVBaseUnknown.h"

#include <array>

ZAV_EXPORT int ZAVGetPixelThickness(int index, int table);
ZAV_EXPORT float ZAVGetMMThickness(int index, int table);

class ZAV_EXPORT ZAVVizDisplayContext : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVVizDisplayContext)
public:
  static constexpr int kMaxThicknessIndex = 63;

  ZAVVizDisplayContext() = default;
  // An index outside 1 to kMaxThicknessIndex is refused (0); 1 when set.
  int SetThickness(int index, int pixelThickness, float mmThickness, int flag);
  // 0 for an index outside the table or never set.
  int GetPixelThickness(int index) const;
  float GetMMThickness(int index) const;
  // The pixel width of the set index whose millimetre width is nearest `mm` (the
  // thinner on a tie); 1 when no index is set.
  int GetPixelThicknessOfWidth(float mm) const;

private:
  struct Entry {
    int pixels = 0;
    float mm = 0.f;
    int flag = 0;
    bool set = false;
  };
  std::array<Entry, kMaxThicknessIndex + 1> _table{};
};
