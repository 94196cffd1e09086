/*
 * Holds the LineTypeRule property, a PrtOptionLineRuleEnum that starts at PrtLineAbsolute and is
 * announced only when it changes. The line width rule item uses the same enum and default, but
 * keeps its own value.
 */
#pragma once
// Line types: absolute, scaled with the image, or without thickness.
#include "ZAVPrtSettingsItem.h"
#include "ZAVPrtEnumDeclare.h"

#define ZAVPrtOptionLineTypeRuleItem_PROPERTIES(P, C) \
  P(C, LineTypeRule, ZAVPrtEnumDeclare::PrtOptionLineRuleEnum,                                          \
    "enum--ZAVPrtEnumDeclare::PrtOptionLineRuleEnum", "", ZAVPrtEnumDeclare::PrtLineAbsolute, OnChange, \
    ZAVPrtEnumDeclare::PrtOptionLineRuleEnum, ZAVPrtEnumDeclare::PrtOptionLineRuleEnum, const)

class ZAV_EXPORT ZAVPrtOptionLineTypeRuleItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtOptionLineTypeRuleItem, ZAVPrtOptionLineTypeRuleItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtOptionLineTypeRuleItem)
