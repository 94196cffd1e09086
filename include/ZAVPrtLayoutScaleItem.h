/*
 * Holds one float property that starts at 1.0; no range is given here, and only a differing value
 * is announced.
 */
#pragma once
// The scale of the image.
#include "ZAVPrtSettingsItem.h"

#define ZAVPrtLayoutScaleItem_PROPERTIES(P, C) \
  P(C, Scale, float, "float", "", 1.0, OnChange, float, float, const)

class ZAV_EXPORT ZAVPrtLayoutScaleItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtLayoutScaleItem, ZAVPrtLayoutScaleItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtLayoutScaleItem)
