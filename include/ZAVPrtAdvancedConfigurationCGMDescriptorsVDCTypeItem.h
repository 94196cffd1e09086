#pragma once
// The CGM driver: VDC type real or integer, one flag each (not kept exclusive).
#include "ZAVPrtSettingsItem.h"

#define ZAVPrtAdvancedConfigurationCGMDescriptorsVDCTypeItem_PROPERTIES(P, C) \
  P(C, Real, unsigned char, "int", "bool", 0, OnChange, unsigned char, unsigned char, const) \
  P(C, Integer, unsigned char, "int", "bool", 0, OnChange, unsigned char, unsigned char, const)

class ZAV_EXPORT ZAVPrtAdvancedConfigurationCGMDescriptorsVDCTypeItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtAdvancedConfigurationCGMDescriptorsVDCTypeItem, ZAVPrtAdvancedConfigurationCGMDescriptorsVDCTypeItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtAdvancedConfigurationCGMDescriptorsVDCTypeItem)
