#pragma once
// The colour mode: three flags shown as one group of radio buttons. Each setter
// changes its own flag only; keeping one set is the business of whoever writes them.
#include "ZAVPrtSettingsItem.h"

#define ZAVPrtOptionColorModeItem_PROPERTIES(P, C) \
  P(C, TrueColor, unsigned char, "int", "Radio", 0, OnChange, unsigned char, unsigned char, const) \
  P(C, Greyscale, unsigned char, "int", "Radio", 0, OnChange, unsigned char, unsigned char, const) \
  P(C, Monochrome, unsigned char, "int", "Radio", 0, OnChange, unsigned char, unsigned char, const)

class ZAV_EXPORT ZAVPrtOptionColorModeItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtOptionColorModeItem, ZAVPrtOptionColorModeItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtOptionColorModeItem)
