#pragma once
// The printer selection's switch: whether the print goes to a file.
#include "ZAVPrtSettingsItem.h"

#define ZAVPrtPrinterSelectionPrintToFileItem_PROPERTIES(P, C) \
  P(C, PrintToFile, unsigned char, "int", "bool", 0, OnChange, unsigned char, unsigned char, const)

class ZAV_EXPORT ZAVPrtPrinterSelectionPrintToFileItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtPrinterSelectionPrintToFileItem, ZAVPrtPrinterSelectionPrintToFileItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtPrinterSelectionPrintToFileItem)
