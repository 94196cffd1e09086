#pragma once
// Whether the logo is inserted in the banner.
#include "ZAVPrtSettingsItem.h"

#define ZAVPrtBannerInsertLogoItem_PROPERTIES(P, C) \
  P(C, InsertLogo, unsigned char, "int", "bool", 0, OnChange, unsigned char, unsigned char, )

class ZAV_EXPORT ZAVPrtBannerInsertLogoItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtBannerInsertLogoItem, ZAVPrtBannerInsertLogoItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtBannerInsertLogoItem)
