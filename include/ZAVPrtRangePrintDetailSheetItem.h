#pragma once
// Whether the detail sheet is printed. Announced on every set.
#include "ZAVPrtSettingsItem.h"

#define ZAVPrtRangePrintDetailSheetItem_PROPERTIES(P, C) \
  P(C, PrintDetailSheet, unsigned char, "int", "bool", 0, Always, unsigned char, unsigned char, const)

class ZAV_EXPORT ZAVPrtRangePrintDetailSheetItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtRangePrintDetailSheetItem, ZAVPrtRangePrintDetailSheetItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtRangePrintDetailSheetItem)
