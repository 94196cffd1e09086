/*
 * Holds one rendering mode as a panel property. The enum's full name is passed as text beside the
 * C++ type, so renaming the enum means changing both; the value starts at PrtRenderDefault.
 */
#pragma once
// The rendering mode.
#include "ZAVPrtSettingsItem.h"
#include "ZAVPrtEnumDeclare.h"

#define ZAVPrtOptionRenderingModeItem_PROPERTIES(P, C) \
  P(C, RenderingMode, ZAVPrtEnumDeclare::PrtOptionRenderModeEnum,                                          \
    "enum--ZAVPrtEnumDeclare::PrtOptionRenderModeEnum", "", ZAVPrtEnumDeclare::PrtRenderDefault, OnChange, \
    ZAVPrtEnumDeclare::PrtOptionRenderModeEnum, ZAVPrtEnumDeclare::PrtOptionRenderModeEnum, const)

class ZAV_EXPORT ZAVPrtOptionRenderingModeItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtOptionRenderingModeItem, ZAVPrtOptionRenderingModeItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtOptionRenderingModeItem)
