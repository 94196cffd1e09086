#pragma once
// The size of the banner; independent of the use-size flag.
#include "ZAVPrtSettingsItem.h"

#define ZAVPrtBannerBannerSizeItem_PROPERTIES(P, C) \
  P(C, BannerSize, float, "float", "", 10.0, OnChange, float, float, )

class ZAV_EXPORT ZAVPrtBannerBannerSizeItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtBannerBannerSizeItem, ZAVPrtBannerBannerSizeItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtBannerBannerSizeItem)
