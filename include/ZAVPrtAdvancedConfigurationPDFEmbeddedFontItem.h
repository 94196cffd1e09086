/*
 * Declares a settings item with the single flag Embedded.
 */
#pragma once
// The PDF driver: whether fonts are embedded.
#include "ZAVPrtSettingsItem.h"

// The property is called Embedded, shorter than the class name suggests, and code that uses it
// must follow the property's spelling.
#define ZAVPrtAdvancedConfigurationPDFEmbeddedFontItem_PROPERTIES(P, C) \
  P(C, Embedded, unsigned char, "int", "bool", 0, OnChange, unsigned char, unsigned char, const)

class ZAV_EXPORT ZAVPrtAdvancedConfigurationPDFEmbeddedFontItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtAdvancedConfigurationPDFEmbeddedFontItem, ZAVPrtAdvancedConfigurationPDFEmbeddedFontItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtAdvancedConfigurationPDFEmbeddedFontItem)
