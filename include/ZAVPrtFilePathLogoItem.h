#pragma once
// The banner logo's file. Announced on every set; the held ButtonLabel is the one the
// item was made with (ZAVPrtFilePathLogo's assignment leaves it out).
#include "ZAVPrtFilePathLogo.h"
#include "ZAVPrtSettingsItem.h"

#define ZAVPrtFilePathLogoItem_PROPERTIES(P, C)                                                                \
  P(C, FilePathLogo, ZAVPrtFilePathLogo, "ZAVPrtFilePathLogo", "", , Always, ZAVPrtFilePathLogo,             \
    const ZAVPrtFilePathLogo, const)

class ZAV_EXPORT ZAVPrtFilePathLogoItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtFilePathLogoItem, ZAVPrtFilePathLogoItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtFilePathLogoItem)
