/*
 * Holds one text property, announced only when it changes; writing "Driver" to a new item
 * therefore announces nothing, as that text is already held.
 */
#pragma once
// A printer's driver; "Driver" until set.
#include "ZAVPrtSettingsItem.h"

#define ZAVPrtPrinterPropertiesPrinterDriverItem_PROPERTIES(P, C) \
  P(C, PrinterDriverName, ZAVUnicodeString, "ZAVUnicodeString", "", "Driver", OnChange, const ZAVUnicodeString&, ZAVUnicodeString, const)

class ZAV_EXPORT ZAVPrtPrinterPropertiesPrinterDriverItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtPrinterPropertiesPrinterDriverItem, ZAVPrtPrinterPropertiesPrinterDriverItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtPrinterPropertiesPrinterDriverItem)
