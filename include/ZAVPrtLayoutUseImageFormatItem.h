#pragma once
// Whether the image's own format is used as the paper.
#include "ZAVPrtSettingsItem.h"

#define ZAVPrtLayoutUseImageFormatItem_PROPERTIES(P, C) \
  P(C, UseImageFormat, unsigned char, "int", "bool", 0, OnChange, unsigned char, unsigned char, const)

class ZAV_EXPORT ZAVPrtLayoutUseImageFormatItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtLayoutUseImageFormatItem, ZAVPrtLayoutUseImageFormatItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtLayoutUseImageFormatItem)
