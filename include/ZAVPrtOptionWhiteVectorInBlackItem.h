/*
 * Holds one on/off property, off at first, stored as an unsigned char and exchanged as an int; an
 * equal write is not announced.
 */
#pragma once
// Whether white vectors are printed in black.
#include "ZAVPrtSettingsItem.h"

#define ZAVPrtOptionWhiteVectorInBlackItem_PROPERTIES(P, C) \
  P(C, WhiteVectorInBlack, unsigned char, "int", "bool", 0, OnChange, unsigned char, unsigned char, const)

class ZAV_EXPORT ZAVPrtOptionWhiteVectorInBlackItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtOptionWhiteVectorInBlackItem, ZAVPrtOptionWhiteVectorInBlackItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtOptionWhiteVectorInBlackItem)
