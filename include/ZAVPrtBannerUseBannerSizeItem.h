/*
 * Declares a settings item with one flag, kept as a byte and declared with "int" storage.
 */
#pragma once
// Whether the banner size is imposed.
#include "ZAVPrtSettingsItem.h"

// The flag starts at 0, although the separate size item starts at 10.0.
#define ZAVPrtBannerUseBannerSizeItem_PROPERTIES(P, C) \
  P(C, UseBannerSize, unsigned char, "int", "bool", 0, OnChange, unsigned char, unsigned char, )

class ZAV_EXPORT ZAVPrtBannerUseBannerSizeItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtBannerUseBannerSizeItem, ZAVPrtBannerUseBannerSizeItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtBannerUseBannerSizeItem)
