/*
 * Declares a settings item whose one property, DriverPath, is an object wrapping the path, not a
 * bare text.
 */
#pragma once
// The print plug-in driver: the path of its shared library.
#include "ZAVPrtAdvancedConfigurationK7PrintPluginDriverPath.h"
#include "ZAVPrtSettingsItem.h"

// The sixth argument is left empty on purpose of the type, which has a default constructor; its
// comma must stay, or the later arguments shift by one.
#define ZAVPrtAdvancedConfigurationK7PrintPluginDriverPathItem_PROPERTIES(P, C) \
  P(C, DriverPath, ZAVPrtAdvancedConfigurationK7PrintPluginDriverPath, "ZAVPrtAdvancedConfigurationK7PrintPluginDriverPath", "", , OnChange, ZAVPrtAdvancedConfigurationK7PrintPluginDriverPath&, ZAVPrtAdvancedConfigurationK7PrintPluginDriverPath, const)

class ZAV_EXPORT ZAVPrtAdvancedConfigurationK7PrintPluginDriverPathItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtAdvancedConfigurationK7PrintPluginDriverPathItem, ZAVPrtAdvancedConfigurationK7PrintPluginDriverPathItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtAdvancedConfigurationK7PrintPluginDriverPathItem)
