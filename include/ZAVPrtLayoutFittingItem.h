/*
 * Holds one fitting mode as a panel property that travels as an enum under its full type name. It
 * starts at PrtFitInPage, and only a write that differs is announced.
 */
#pragma once
// How the image is fitted to the sheet.
#include "ZAVPrtSettingsItem.h"
#include "ZAVPrtEnumDeclare.h"

#define ZAVPrtLayoutFittingItem_PROPERTIES(P, C) \
  P(C, Fitting, ZAVPrtEnumDeclare::PrtLayoutFittingEnum, "enum--ZAVPrtEnumDeclare::PrtLayoutFittingEnum", "", \
    ZAVPrtEnumDeclare::PrtFitInPage, OnChange, ZAVPrtEnumDeclare::PrtLayoutFittingEnum,                       \
    ZAVPrtEnumDeclare::PrtLayoutFittingEnum, const)

class ZAV_EXPORT ZAVPrtLayoutFittingItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtLayoutFittingItem, ZAVPrtLayoutFittingItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtLayoutFittingItem)
