/*
 * Declares a settings item with one text property, Text, built from a property list.
 */
#pragma once
// The SVG driver: how texts are written.
#include "ZAVPrtSettingsItem.h"

// The list macro stays defined after this header, so its name has to be unique among the item
// headers.
#define ZAVPrtAdvancedConfigurationSVGTextItem_PROPERTIES(P, C) \
  P(C, Text, ZAVUnicodeString, "ZAVUnicodeString", "", "", OnChange, const ZAVUnicodeString&, ZAVUnicodeString, const)

class ZAV_EXPORT ZAVPrtAdvancedConfigurationSVGTextItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtAdvancedConfigurationSVGTextItem, ZAVPrtAdvancedConfigurationSVGTextItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtAdvancedConfigurationSVGTextItem)
