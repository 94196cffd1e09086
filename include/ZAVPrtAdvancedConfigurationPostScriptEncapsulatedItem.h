/*
 * Declares a settings item with the single flag EncapsulatedPs.
 */
#pragma once
// The PostScript driver: whether the output is encapsulated.
#include "ZAVPrtSettingsItem.h"

#define ZAVPrtAdvancedConfigurationPostScriptEncapsulatedItem_PROPERTIES(P, C) \
  P(C, EncapsulatedPs, unsigned char, "int", "bool", 0, OnChange, unsigned char, unsigned char, const)

class ZAV_EXPORT ZAVPrtAdvancedConfigurationPostScriptEncapsulatedItem : public ZAVBaseUnknown {
  // The first argument must match the class being declared and the second its own list, which
  // needs care when an item is copied.
  ZAV_PRT_ITEM(ZAVPrtAdvancedConfigurationPostScriptEncapsulatedItem, ZAVPrtAdvancedConfigurationPostScriptEncapsulatedItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtAdvancedConfigurationPostScriptEncapsulatedItem)
