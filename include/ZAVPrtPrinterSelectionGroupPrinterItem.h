/*
 * Holds one text property, empty at first and announced only on a change. It carries the name
 * alone, with no list of groups to check it against.
 */
#pragma once
// The printer selection: the printer group shown, by name.
#include "ZAVPrtSettingsItem.h"

#define ZAVPrtPrinterSelectionGroupPrinterItem_PROPERTIES(P, C) \
  P(C, GroupPrinterName, ZAVUnicodeString, "ZAVUnicodeString", "", "", OnChange, const ZAVUnicodeString&, const ZAVUnicodeString, const)

class ZAV_EXPORT ZAVPrtPrinterSelectionGroupPrinterItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtPrinterSelectionGroupPrinterItem, ZAVPrtPrinterSelectionGroupPrinterItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtPrinterSelectionGroupPrinterItem)
