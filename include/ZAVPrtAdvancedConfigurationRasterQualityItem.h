#pragma once
// The raster driver: the quality (any int is kept).
#include "ZAVPrtSettingsItem.h"

#define ZAVPrtAdvancedConfigurationRasterQualityItem_PROPERTIES(P, C) \
  P(C, Quality, int, "int", "", 0, OnChange, int, int, const)

class ZAV_EXPORT ZAVPrtAdvancedConfigurationRasterQualityItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtAdvancedConfigurationRasterQualityItem, ZAVPrtAdvancedConfigurationRasterQualityItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtAdvancedConfigurationRasterQualityItem)
