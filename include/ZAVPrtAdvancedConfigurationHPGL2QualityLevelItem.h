#pragma once
// The HP-GL/2 driver: the quality level (any int is kept).
#include "ZAVPrtSettingsItem.h"

#define ZAVPrtAdvancedConfigurationHPGL2QualityLevelItem_PROPERTIES(P, C) \
  P(C, QualityLevel, int, "int", "", 0, OnChange, int, int, const)

class ZAV_EXPORT ZAVPrtAdvancedConfigurationHPGL2QualityLevelItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtAdvancedConfigurationHPGL2QualityLevelItem, ZAVPrtAdvancedConfigurationHPGL2QualityLevelItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtAdvancedConfigurationHPGL2QualityLevelItem)
