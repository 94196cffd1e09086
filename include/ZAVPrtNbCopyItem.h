#pragma once
// The number of copies: any int is kept.
#include "ZAVPrtSettingsItem.h"

#define ZAVPrtNbCopyItem_PROPERTIES(P, C) P(C, NbCopy, int, "int", "", 1, OnChange, int, int, const)

class ZAV_EXPORT ZAVPrtNbCopyItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtNbCopyItem, ZAVPrtNbCopyItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtNbCopyItem)
