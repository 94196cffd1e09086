#pragma once
// The printer selection: the file a print to file writes, as a text (nothing in the library writes it).
#include "ZAVPrtSettingsItem.h"

#define ZAVPrtPrinterSelectionPrintToFilePathItem_PROPERTIES(P, C) \
  P(C, PrintToFilePath, ZAVUnicodeString, "ZAVUnicodeString", "", "", OnChange, const ZAVUnicodeString&, const ZAVUnicodeString, const)

class ZAV_EXPORT ZAVPrtPrinterSelectionPrintToFilePathItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtPrinterSelectionPrintToFilePathItem, ZAVPrtPrinterSelectionPrintToFilePathItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtPrinterSelectionPrintToFilePathItem)
