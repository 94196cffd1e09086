#pragma once
// The CGM driver: metric scaling with its scale factor, or abstract. Shown Metric, Scale,
// Abstract; its fields are declared Metric, Abstract, Scale.
#include "ZAVPrtSettingsItem.h"

#define ZAVPrtAdvancedConfigurationCGMDescriptorsScalingModeItem_PROPERTIES(P, C) \
  P(C, Metric, unsigned char, "int", "bool", 0, OnChange, unsigned char, unsigned char, const) \
  P(C, Scale, float, "float", "", 0, OnChange, float, float, const) \
  P(C, Abstract, unsigned char, "int", "bool", 0, OnChange, unsigned char, unsigned char, const)

#define ZAVPrtAdvancedConfigurationCGMDescriptorsScalingModeItem_FIELD_ORDER(F) F(Metric) F(Abstract) F(Scale)

class ZAV_EXPORT ZAVPrtAdvancedConfigurationCGMDescriptorsScalingModeItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM_IN_FIELD_ORDER(ZAVPrtAdvancedConfigurationCGMDescriptorsScalingModeItem, ZAVPrtAdvancedConfigurationCGMDescriptorsScalingModeItem_PROPERTIES, ZAVPrtAdvancedConfigurationCGMDescriptorsScalingModeItem_FIELD_ORDER)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtAdvancedConfigurationCGMDescriptorsScalingModeItem)
