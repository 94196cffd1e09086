/*
 * Declares a settings item with the single flag CgmVersion3Gen.
 */
#pragma once
// The CGM driver: whether version 3 is generated.
#include "ZAVPrtSettingsItem.h"

#define ZAVPrtAdvancedConfigurationCGMSpecificationsLevelItem_PROPERTIES(P, C) \
  P(C, CgmVersion3Gen, unsigned char, "int", "bool", 0, OnChange, unsigned char, unsigned char, const)

// The standard level item declares a property of the same name, but the two are unrelated classes
// and cannot stand in for each other.
class ZAV_EXPORT ZAVPrtAdvancedConfigurationCGMSpecificationsLevelItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtAdvancedConfigurationCGMSpecificationsLevelItem, ZAVPrtAdvancedConfigurationCGMSpecificationsLevelItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtAdvancedConfigurationCGMSpecificationsLevelItem)
