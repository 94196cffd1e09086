/*
 * Holds the LineWidthSpec property, of the same enum type as LineTypeSpec but in an item of its
 * own, so widths and types are set independently. A write that equals the held value is not
 * announced.
 */
#pragma once
// Line widths: absolute, scaled with the image, or without thickness.
#include "ZAVPrtSettingsItem.h"
#include "ZAVPrtEnumDeclare.h"

#define ZAVPrtOptionLineWidthSpecificationItem_PROPERTIES(P, C) \
  P(C, LineWidthSpec, ZAVPrtEnumDeclare::PrtOptionLineSpecificationEnum,                                         \
    "enum--ZAVPrtEnumDeclare::PrtOptionLineSpecificationEnum", "", ZAVPrtEnumDeclare::PrtLineAbsolute, OnChange, \
    ZAVPrtEnumDeclare::PrtOptionLineSpecificationEnum, ZAVPrtEnumDeclare::PrtOptionLineSpecificationEnum, const)

class ZAV_EXPORT ZAVPrtOptionLineWidthSpecificationItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtOptionLineWidthSpecificationItem, ZAVPrtOptionLineWidthSpecificationItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtOptionLineWidthSpecificationItem)
