/*
 * Holds one on/off property, off at first, kept as an unsigned char but passed to the panel as an
 * int.
 */
#pragma once
// Whether 2D points are printed.
#include "ZAVPrtSettingsItem.h"

// The property name starts with a digit, so it forms an identifier only when pasted behind a
// prefix.
#define ZAVPrtOption2DPointsActivateItem_PROPERTIES(P, C) \
  P(C, 2DPointsActivate, unsigned char, "int", "bool", 0, OnChange, unsigned char, unsigned char, const)

class ZAV_EXPORT ZAVPrtOption2DPointsActivateItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtOption2DPointsActivateItem, ZAVPrtOption2DPointsActivateItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtOption2DPointsActivateItem)
