/*
 * Holds one placement value for the settings panel, passed as an enum under its full type name. It
 * starts at PrtAlignCenter, and a write equal to the held value announces nothing.
 */
#pragma once
// Where the image sits on the sheet.
#include "ZAVPrtSettingsItem.h"
#include "ZAVPrtEnumDeclare.h"

#define ZAVPrtLayoutAlignmentItem_PROPERTIES(P, C) \
  P(C, Alignment, ZAVPrtEnumDeclare::PrtLayoutAlignmentEnum, "enum--ZAVPrtEnumDeclare::PrtLayoutAlignmentEnum", \
    "", ZAVPrtEnumDeclare::PrtAlignCenter, OnChange, ZAVPrtEnumDeclare::PrtLayoutAlignmentEnum,                 \
    ZAVPrtEnumDeclare::PrtLayoutAlignmentEnum, const)

class ZAV_EXPORT ZAVPrtLayoutAlignmentItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtLayoutAlignmentItem, ZAVPrtLayoutAlignmentItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtLayoutAlignmentItem)
