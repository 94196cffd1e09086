#pragma once
// The printer selection: the type of the selected printer, shown as a label.
#include "ZAVPrtSettingsItem.h"

#define ZAVPrtPrinterSelectionPrinterTypeItem_PROPERTIES(P, C) \
  P(C, Type, ZAVUnicodeString, "ZAVUnicodeString", "Label", "", OnChange, const ZAVUnicodeString&, const ZAVUnicodeString, const)

class ZAV_EXPORT ZAVPrtPrinterSelectionPrinterTypeItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtPrinterSelectionPrinterTypeItem, ZAVPrtPrinterSelectionPrinterTypeItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtPrinterSelectionPrinterTypeItem)
