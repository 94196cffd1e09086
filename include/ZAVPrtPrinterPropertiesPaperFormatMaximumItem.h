/*
 * Holds one text property, apart from the default format's item. Its initial text is an ordinary
 * value: writing "Format Maximum" to a new item is no change.
 */
#pragma once
// A printer's maximum paper format; "Format Maximum" until set.
#include "ZAVPrtSettingsItem.h"

#define ZAVPrtPrinterPropertiesPaperFormatMaximumItem_PROPERTIES(P, C) \
  P(C, FormMaximum, ZAVUnicodeString, "ZAVUnicodeString", "", "Format Maximum", OnChange, const ZAVUnicodeString&, ZAVUnicodeString, const)

class ZAV_EXPORT ZAVPrtPrinterPropertiesPaperFormatMaximumItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtPrinterPropertiesPaperFormatMaximumItem, ZAVPrtPrinterPropertiesPaperFormatMaximumItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtPrinterPropertiesPaperFormatMaximumItem)
