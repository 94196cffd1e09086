/*
 * Holds one on/off property, off at first, stored as an unsigned char and passed to the panel as
 * an int.
 */
#pragma once
// Whether hidden lines are removed.
#include "ZAVPrtSettingsItem.h"

#define ZAVPrtOptionHLRActivateItem_PROPERTIES(P, C) \
  P(C, HLRActivate, unsigned char, "int", "bool", 0, OnChange, unsigned char, unsigned char, const)

class ZAV_EXPORT ZAVPrtOptionHLRActivateItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtOptionHLRActivateItem, ZAVPrtOptionHLRActivateItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtOptionHLRActivateItem)
