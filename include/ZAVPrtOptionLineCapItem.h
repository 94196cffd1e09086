/*
 * Holds one cap style as a panel property, passed as an enum under its full type name. It starts
 * at PrtLineCapFlat and announces only a write that differs.
 */
#pragma once
// The line cap.
#include "ZAVPrtSettingsItem.h"
#include "ZAVPrtEnumDeclare.h"

#define ZAVPrtOptionLineCapItem_PROPERTIES(P, C) \
  P(C, LineCap, ZAVPrtEnumDeclare::PrtOptionLineCapEnum, "enum--ZAVPrtEnumDeclare::PrtOptionLineCapEnum", "", \
    ZAVPrtEnumDeclare::PrtLineCapFlat, OnChange, ZAVPrtEnumDeclare::PrtOptionLineCapEnum,                     \
    ZAVPrtEnumDeclare::PrtOptionLineCapEnum, const)

class ZAV_EXPORT ZAVPrtOptionLineCapItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtOptionLineCapItem, ZAVPrtOptionLineCapItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtOptionLineCapItem)
