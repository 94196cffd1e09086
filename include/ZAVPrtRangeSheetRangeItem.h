#pragma once
// Which sheets are printed. Announced on every set. The held EnableRangeLabel is the
// one the item was made with: setting, unboxing and assigning a range keep it
// (ZAVPrtSheetRange's assignment leaves it out); copy-constructing copies it.
#include "ZAVPrtSettingsItem.h"
#include "ZAVPrtSheetRange.h"

#define ZAVPrtRangeSheetRangeItem_PROPERTIES(P, C) \
  P(C, SheetRange, ZAVPrtSheetRange, "ZAVPrtSheetRange", "", , Always, ZAVPrtSheetRange, const ZAVPrtSheetRange, const)

class ZAV_EXPORT ZAVPrtRangeSheetRangeItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtRangeSheetRangeItem, ZAVPrtRangeSheetRangeItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtRangeSheetRangeItem)
