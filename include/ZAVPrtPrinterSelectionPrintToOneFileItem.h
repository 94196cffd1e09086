#pragma once
// The printer selection's switch: whether all images go into one file.
#include "ZAVPrtSettingsItem.h"

#define ZAVPrtPrinterSelectionPrintToOneFileItem_PROPERTIES(P, C) \
  P(C, PrintToOneFile, unsigned char, "int", "bool", 0, OnChange, unsigned char, unsigned char, const)

class ZAV_EXPORT ZAVPrtPrinterSelectionPrintToOneFileItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtPrinterSelectionPrintToOneFileItem, ZAVPrtPrinterSelectionPrintToOneFileItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtPrinterSelectionPrintToOneFileItem)
