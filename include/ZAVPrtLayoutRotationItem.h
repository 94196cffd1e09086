/*
 * Holds one rotation choice as a panel property, passed as an enum under its full type name. It
 * starts at PrtBestRotation, and writing the held value again announces nothing.
 */
#pragma once
// The rotation of the image on the sheet.
#include "ZAVPrtSettingsItem.h"
#include "ZAVPrtEnumDeclare.h"

#define ZAVPrtLayoutRotationItem_PROPERTIES(P, C) \
  P(C, Rotation, ZAVPrtEnumDeclare::PrtLayoutRotationEnum, "enum--ZAVPrtEnumDeclare::PrtLayoutRotationEnum", "", \
    ZAVPrtEnumDeclare::PrtBestRotation, OnChange, ZAVPrtEnumDeclare::PrtLayoutRotationEnum,                      \
    ZAVPrtEnumDeclare::PrtLayoutRotationEnum, const)

class ZAV_EXPORT ZAVPrtLayoutRotationItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtLayoutRotationItem, ZAVPrtLayoutRotationItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtLayoutRotationItem)
