/*
 * Declares a settings item holding a whole ZAVPrtIcon as one property, so texture, dimension and
 * display flag travel together.
 */
#pragma once
// An icon of the panel.
#include "ZAVPrtIcon.h"
#include "ZAVPrtSettingsItem.h"

#define ZAVPrtIconItem_PROPERTIES(P, C) \
  P(C, Icon, ZAVPrtIcon, "ZAVPrtIcon", "", , OnChange, ZAVPrtIcon&, const ZAVPrtIcon, const)

class ZAV_EXPORT ZAVPrtIconItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtIconItem, ZAVPrtIconItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtIconItem)
