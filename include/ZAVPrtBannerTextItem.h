/*
 * Declares a settings item with one property, Text, under its own class, separate from the SVG
 * item's property of that name.
 */
#pragma once
// The banner's text.
#include "ZAVPrtSettingsItem.h"

#define ZAVPrtBannerTextItem_PROPERTIES(P, C) \
  P(C, Text, ZAVUnicodeString, "ZAVUnicodeString", "", "", OnChange, ZAVUnicodeString, const ZAVUnicodeString, )

class ZAV_EXPORT ZAVPrtBannerTextItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtBannerTextItem, ZAVPrtBannerTextItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtBannerTextItem)
