/*
 * Holds one text property, announced only when it changes. The initial text is an ordinary string,
 * not a mark that no name was given.
 */
#pragma once
// A printer's name; "Name" until set.
#include "ZAVPrtSettingsItem.h"

#define ZAVPrtPrinterPropertiesPrinterNameItem_PROPERTIES(P, C) \
  P(C, PrinterName, ZAVUnicodeString, "ZAVUnicodeString", "", "Name", OnChange, const ZAVUnicodeString&, ZAVUnicodeString, const)

class ZAV_EXPORT ZAVPrtPrinterPropertiesPrinterNameItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtPrinterPropertiesPrinterNameItem, ZAVPrtPrinterPropertiesPrinterNameItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtPrinterPropertiesPrinterNameItem)
