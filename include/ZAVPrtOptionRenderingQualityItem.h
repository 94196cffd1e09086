#pragma once
// The rendering quality and, beside it, the resolution in dots per inch (-1: none
// given); neither setter touches the other.
#include "ZAVPrtSettingsItem.h"
#include "ZAVPrtEnumDeclare.h"

#define ZAVPrtOptionRenderingQualityItem_PROPERTIES(P, C) \
  P(C, RenderingQuality, ZAVPrtEnumDeclare::PrtOptionRenderingQualityEnum,                                     \
    "enum--ZAVPrtEnumDeclare::PrtOptionRenderingQualityEnum", "", ZAVPrtEnumDeclare::PrtQualityLow, OnChange,  \
    ZAVPrtEnumDeclare::PrtOptionRenderingQualityEnum, ZAVPrtEnumDeclare::PrtOptionRenderingQualityEnum, const) \
  P(C, Dpi, int, "int", "", -1, OnChange, int, int, const)

class ZAV_EXPORT ZAVPrtOptionRenderingQualityItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtOptionRenderingQualityItem, ZAVPrtOptionRenderingQualityItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtOptionRenderingQualityItem)
