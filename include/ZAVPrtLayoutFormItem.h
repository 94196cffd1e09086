/*
 * Keeps one text property, empty at first; writing the same name again is no change and so is not
 * announced.
 */
#pragma once
// The name of the paper form.
#include "ZAVPrtSettingsItem.h"

#define ZAVPrtLayoutFormItem_PROPERTIES(P, C) \
  P(C, FormName, ZAVUnicodeString, "ZAVUnicodeString", "", "", OnChange, ZAVUnicodeString, const ZAVUnicodeString, \
    const)

class ZAV_EXPORT ZAVPrtLayoutFormItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtLayoutFormItem, ZAVPrtLayoutFormItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtLayoutFormItem)
