// The display context's thickness table and the platform's thicknesses.
#include "ZAVVizDisplayContext.h"

#include <cmath>

ZAV_IMPLEMENT_CLASS(ZAVVizDisplayContext, ZAVBaseUnknown, "ViewerControl")

namespace {
// Indices run from 1 to kMaxThicknessIndex inclusive; 0 is refused, so the table's slot 0 is never
// set.
bool InTable(int index) { return index >= 1 && index <= ZAVVizDisplayContext::kMaxThicknessIndex; }
}  // namespace

// Integer division rounding up: indices 1 to 4 give 1 pixel, 5 to 8 give 2.
int ZAVGetPixelThickness(int index, int) { return InTable(index) ? (index + 3) / 4 : 0; }

float ZAVGetMMThickness(int index, int) { return InTable(index) ? 0.1f * static_cast<float>(index) : 0.f; }

int ZAVVizDisplayContext::SetThickness(int index, int pixelThickness, float mmThickness, int flag) {
  if (!InTable(index)) return 0;
  _table[static_cast<size_t>(index)] = {pixelThickness, mmThickness, flag, true};
  return 1;
}

int ZAVVizDisplayContext::GetPixelThickness(int index) const {
  return InTable(index) ? _table[static_cast<size_t>(index)].pixels : 0;
}

float ZAVVizDisplayContext::GetMMThickness(int index) const {
  return InTable(index) ? _table[static_cast<size_t>(index)].mm : 0.f;
}

int ZAVVizDisplayContext::GetPixelThicknessOfWidth(float mm) const {
  const Entry* nearest = nullptr;
  // The strict comparison keeps the lower index on a tie: with 0.25 and 0.75 mm set, a width of
  // 0.5 takes the 0.25 entry. With no entry set the answer is 1 pixel.
  for (const Entry& entry : _table)
    if (entry.set && (!nearest || std::fabs(entry.mm - mm) < std::fabs(nearest->mm - mm))) nearest = &entry;
  return nearest ? nearest->pixels : 1;
}
