/*
 * Holds the LineWidthRule property, a PrtOptionLineRuleEnum that starts at PrtLineAbsolute and is
 * announced only when it changes. It shares enum and default with the line type rule item, not the
 * value.
 */
#pragma once
// Line widths: absolute, scaled with the image, or without thickness.
#include "ZAVPrtSettingsItem.h"
#include "ZAVPrtEnumDeclare.h"

#define ZAVPrtOptionLineWidthRuleItem_PROPERTIES(P, C) \
  P(C, LineWidthRule, ZAVPrtEnumDeclare::PrtOptionLineRuleEnum,                                         \
    "enum--ZAVPrtEnumDeclare::PrtOptionLineRuleEnum", "", ZAVPrtEnumDeclare::PrtLineAbsolute, OnChange, \
    ZAVPrtEnumDeclare::PrtOptionLineRuleEnum, ZAVPrtEnumDeclare::PrtOptionLineRuleEnum, const)

class ZAV_EXPORT ZAVPrtOptionLineWidthRuleItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtOptionLineWidthRuleItem, ZAVPrtOptionLineWidthRuleItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtOptionLineWidthRuleItem)
