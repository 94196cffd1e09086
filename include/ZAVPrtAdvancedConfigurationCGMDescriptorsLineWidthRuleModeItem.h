#pragma once
// The CGM driver: line widths absolute or scaled, one flag each (not kept exclusive).
#include "ZAVPrtSettingsItem.h"

#define ZAVPrtAdvancedConfigurationCGMDescriptorsLineWidthRuleModeItem_PROPERTIES(P, C) \
  P(C, Absolute, unsigned char, "int", "bool", 0, OnChange, unsigned char, unsigned char, const) \
  P(C, Scaled, unsigned char, "int", "bool", 0, OnChange, unsigned char, unsigned char, const)

class ZAV_EXPORT ZAVPrtAdvancedConfigurationCGMDescriptorsLineWidthRuleModeItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtAdvancedConfigurationCGMDescriptorsLineWidthRuleModeItem, ZAVPrtAdvancedConfigurationCGMDescriptorsLineWidthRuleModeItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtAdvancedConfigurationCGMDescriptorsLineWidthRuleModeItem)
