/*
 * Holds one text property. The initial text is an ordinary value, so a reader cannot tell an item
 * never set from one set to those same words.
 */
#pragma once
// A printer's default paper format; "Format Default" until set.
#include "ZAVPrtSettingsItem.h"

#define ZAVPrtPrinterPropertiesPaperFormatDefaultItem_PROPERTIES(P, C) \
  P(C, FormDefault, ZAVUnicodeString, "ZAVUnicodeString", "", "Format Default", OnChange, const ZAVUnicodeString&, ZAVUnicodeString, const)

class ZAV_EXPORT ZAVPrtPrinterPropertiesPaperFormatDefaultItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtPrinterPropertiesPaperFormatDefaultItem, ZAVPrtPrinterPropertiesPaperFormatDefaultItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtPrinterPropertiesPaperFormatDefaultItem)
