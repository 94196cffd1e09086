/*
 * Holds a whole ZAVPrtMarginLayout as one property. The empty default argument leaves the value's
 * own defaults: margins and minima 0, maxima 100.
 */
#pragma once
// The margins, with their minima and maxima.
#include "ZAVPrtSettingsItem.h"
#include "ZAVPrtMarginLayout.h"

#define ZAVPrtLayoutMarginLayoutItem_PROPERTIES(P, C) \
  P(C, MarginLayout, ZAVPrtMarginLayout, "ZAVPrtMarginLayout", "", , OnChange, ZAVPrtMarginLayout, \
    const ZAVPrtMarginLayout, const)

class ZAV_EXPORT ZAVPrtLayoutMarginLayoutItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtLayoutMarginLayoutItem, ZAVPrtLayoutMarginLayoutItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtLayoutMarginLayoutItem)
