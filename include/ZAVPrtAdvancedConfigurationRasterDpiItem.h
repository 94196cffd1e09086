#pragma once
// The raster driver: the resolution in dots per inch (any int is kept).
#include "ZAVPrtSettingsItem.h"

#define ZAVPrtAdvancedConfigurationRasterDpiItem_PROPERTIES(P, C) \
  P(C, Dpi, int, "int", "", 0, OnChange, int, int, const)

class ZAV_EXPORT ZAVPrtAdvancedConfigurationRasterDpiItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtAdvancedConfigurationRasterDpiItem, ZAVPrtAdvancedConfigurationRasterDpiItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtAdvancedConfigurationRasterDpiItem)
