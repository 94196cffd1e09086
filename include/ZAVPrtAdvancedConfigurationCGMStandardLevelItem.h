/*
 * Declares a settings item with the single flag CgmVersion3Gen.
 */
#pragma once
// The CGM driver: whether version 3 is generated.
#include "ZAVPrtSettingsItem.h"

// Macros have no scope, so the class name in front keeps this list apart from the specifications
// level item's.
#define ZAVPrtAdvancedConfigurationCGMStandardLevelItem_PROPERTIES(P, C) \
  P(C, CgmVersion3Gen, unsigned char, "int", "bool", 0, OnChange, unsigned char, unsigned char, const)

class ZAV_EXPORT ZAVPrtAdvancedConfigurationCGMStandardLevelItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtAdvancedConfigurationCGMStandardLevelItem, ZAVPrtAdvancedConfigurationCGMStandardLevelItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtAdvancedConfigurationCGMStandardLevelItem)
