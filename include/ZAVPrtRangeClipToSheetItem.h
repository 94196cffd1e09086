#pragma once
// Whether the printed image is clipped to the sheet. Announced on every set.
#include "ZAVPrtSettingsItem.h"

#define ZAVPrtRangeClipToSheetItem_PROPERTIES(P, C) \
  P(C, ClipToSheet, unsigned char, "int", "bool", 0, Always, unsigned char, unsigned char, const)

class ZAV_EXPORT ZAVPrtRangeClipToSheetItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtRangeClipToSheetItem, ZAVPrtRangeClipToSheetItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtRangeClipToSheetItem)
