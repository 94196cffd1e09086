/*
 * Declares a settings item whose one property is a banner position enumeration, starting at
 * PrtBannerNone (value 0).
 */
#pragma once
// Where the banner is placed on the sheet.
#include "ZAVPrtSettingsItem.h"
#include "ZAVPrtEnumDeclare.h"

// The quoted storage text equals ZAVPrtEnumStorage's value for this enumeration; a rename has to
// change both.
#define ZAVPrtBannerPositionItem_PROPERTIES(P, C) \
  P(C, Position, ZAVPrtEnumDeclare::PrtBannerPositionEnum, "enum--ZAVPrtEnumDeclare::PrtBannerPositionEnum", "", \
    ZAVPrtEnumDeclare::PrtBannerNone, OnChange, ZAVPrtEnumDeclare::PrtBannerPositionEnum,                        \
    ZAVPrtEnumDeclare::PrtBannerPositionEnum, )

class ZAV_EXPORT ZAVPrtBannerPositionItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtBannerPositionItem, ZAVPrtBannerPositionItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtBannerPositionItem)
