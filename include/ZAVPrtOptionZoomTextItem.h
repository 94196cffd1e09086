/*
 * Holds one on/off property, 0 at first, kept as an unsigned char and shown to the panel as an
 * int.
 */
#pragma once
// Whether texts are zoomed with the image.
#include "ZAVPrtSettingsItem.h"

#define ZAVPrtOptionZoomTextItem_PROPERTIES(P, C) \
  P(C, ZoomText, unsigned char, "int", "bool", 0, OnChange, unsigned char, unsigned char, const)

class ZAV_EXPORT ZAVPrtOptionZoomTextItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtOptionZoomTextItem, ZAVPrtOptionZoomTextItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtOptionZoomTextItem)
