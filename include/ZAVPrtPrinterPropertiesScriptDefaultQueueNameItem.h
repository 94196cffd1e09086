/*
 * Holds one text property, QueueNameValue, empty at first and announced only on a change. It is an
 * item apart from the default file name, so each is set alone.
 */
#pragma once
// The default queue name of a printer's script.
#include "ZAVPrtSettingsItem.h"

#define ZAVPrtPrinterPropertiesScriptDefaultQueueNameItem_PROPERTIES(P, C) \
  P(C, QueueNameValue, ZAVUnicodeString, "ZAVUnicodeString", "", "", OnChange, const ZAVUnicodeString&, ZAVUnicodeString, const)

class ZAV_EXPORT ZAVPrtPrinterPropertiesScriptDefaultQueueNameItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtPrinterPropertiesScriptDefaultQueueNameItem, ZAVPrtPrinterPropertiesScriptDefaultQueueNameItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtPrinterPropertiesScriptDefaultQueueNameItem)
