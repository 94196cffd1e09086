/*
 * Holds one float property that starts at -1.0, with no range stated here; writing the held value
 * again announces nothing.
 */
#pragma once
// The gamma factor.
#include "ZAVPrtSettingsItem.h"

#define ZAVPrtOptionGammaFactorItem_PROPERTIES(P, C) \
  P(C, GammaFactor, float, "float", "", -1.0, OnChange, float, float, const)

class ZAV_EXPORT ZAVPrtOptionGammaFactorItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtOptionGammaFactorItem, ZAVPrtOptionGammaFactorItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtOptionGammaFactorItem)
