/*
 * Holds one text property, FileNameValue, empty at first. The setter takes a const reference and
 * the getter returns by value, so callers change it only through the setter.
 */
#pragma once
// The default file name of a printer's script.
#include "ZAVPrtSettingsItem.h"

#define ZAVPrtPrinterPropertiesScriptDefaultFileNameItem_PROPERTIES(P, C) \
  P(C, FileNameValue, ZAVUnicodeString, "ZAVUnicodeString", "", "", OnChange, const ZAVUnicodeString&, ZAVUnicodeString, const)

class ZAV_EXPORT ZAVPrtPrinterPropertiesScriptDefaultFileNameItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtPrinterPropertiesScriptDefaultFileNameItem, ZAVPrtPrinterPropertiesScriptDefaultFileNameItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtPrinterPropertiesScriptDefaultFileNameItem)
