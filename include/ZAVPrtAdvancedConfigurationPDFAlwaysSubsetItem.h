/*
 * Declares a settings item with the single flag AlwaysSubset.
 */
#pragma once
// The PDF driver: whether fonts are always subset.
#include "ZAVPrtSettingsItem.h"

// Font embedding is a separate item with its own flag, so this list says nothing about whether
// fonts are embedded.
#define ZAVPrtAdvancedConfigurationPDFAlwaysSubsetItem_PROPERTIES(P, C) \
  P(C, AlwaysSubset, unsigned char, "int", "bool", 0, OnChange, unsigned char, unsigned char, const)

class ZAV_EXPORT ZAVPrtAdvancedConfigurationPDFAlwaysSubsetItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtAdvancedConfigurationPDFAlwaysSubsetItem, ZAVPrtAdvancedConfigurationPDFAlwaysSubsetItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtAdvancedConfigurationPDFAlwaysSubsetItem)
