#pragma once
// The print area of the Range group, shown as a text.
#include "ZAVPrtSettingsItem.h"

#define ZAVPrtRangeAreaItem_PROPERTIES(P, C) \
  P(C, Area, ZAVUnicodeString, "ZAVUnicodeString", "", "", OnChange, ZAVUnicodeString&, const ZAVUnicodeString, const)

class ZAV_EXPORT ZAVPrtRangeAreaItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtRangeAreaItem, ZAVPrtRangeAreaItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtRangeAreaItem)
