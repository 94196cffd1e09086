/*
 * Holds one on/off property, 0 at first; it is an unsigned char in the item and an int towards the
 * panel, marked as a bool.
 */
#pragma once
// Whether overlapping line types are checked.
#include "ZAVPrtSettingsItem.h"

#define ZAVPrtOptionLineTypeOverlappingItem_PROPERTIES(P, C) \
  P(C, LineTypeOverlapping, unsigned char, "int", "bool", 0, OnChange, unsigned char, unsigned char, const)

class ZAV_EXPORT ZAVPrtOptionLineTypeOverlappingItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtOptionLineTypeOverlappingItem, ZAVPrtOptionLineTypeOverlappingItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtOptionLineTypeOverlappingItem)
