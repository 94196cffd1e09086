/*
 * Holds one on/off property, off at first; the item stores an unsigned char while the panel
 * exchanges an int.
 */
#pragma once
// Whether texts blank what lies beneath them.
#include "ZAVPrtSettingsItem.h"

#define ZAVPrtOptionTextBlankingItem_PROPERTIES(P, C) \
  P(C, TextBlanking, unsigned char, "int", "bool", 0, OnChange, unsigned char, unsigned char, const)

class ZAV_EXPORT ZAVPrtOptionTextBlankingItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtOptionTextBlankingItem, ZAVPrtOptionTextBlankingItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtOptionTextBlankingItem)
