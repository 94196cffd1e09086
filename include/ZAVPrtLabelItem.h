#pragma once
// A text the panel shows as a label (the default printer's form and its orientation).
#include "ZAVPrtSettingsItem.h"

#define ZAVPrtLabelItem_PROPERTIES(P, C)                                                                   \
  P(C, Label, ZAVUnicodeString, "ZAVUnicodeString", "Label", "", OnChange, const ZAVUnicodeString&,       \
    const ZAVUnicodeString, const)

class ZAV_EXPORT ZAVPrtLabelItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtLabelItem, ZAVPrtLabelItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtLabelItem)
