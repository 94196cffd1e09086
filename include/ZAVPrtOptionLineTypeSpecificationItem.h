/*
 * Holds the LineTypeSpec property, typed PrtOptionLineSpecificationEnum where the LineTypeRule
 * item uses PrtOptionLineRuleEnum. The two are separate items with separate values, so writing one
 * leaves the other as it was; only a differing write is announced.
 */
#pragma once
// Line types: absolute, scaled with the image, or without thickness.
#include "ZAVPrtSettingsItem.h"
#include "ZAVPrtEnumDeclare.h"

#define ZAVPrtOptionLineTypeSpecificationItem_PROPERTIES(P, C) \
  P(C, LineTypeSpec, ZAVPrtEnumDeclare::PrtOptionLineSpecificationEnum,                                          \
    "enum--ZAVPrtEnumDeclare::PrtOptionLineSpecificationEnum", "", ZAVPrtEnumDeclare::PrtLineAbsolute, OnChange, \
    ZAVPrtEnumDeclare::PrtOptionLineSpecificationEnum, ZAVPrtEnumDeclare::PrtOptionLineSpecificationEnum, const)

class ZAV_EXPORT ZAVPrtOptionLineTypeSpecificationItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtOptionLineTypeSpecificationItem, ZAVPrtOptionLineTypeSpecificationItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtOptionLineTypeSpecificationItem)
