/*
 * Declares a settings item with the single flag RelativeMovePen.
 */
#pragma once
// The HP-GL driver: whether pen moves are relative.
#include "ZAVPrtSettingsItem.h"

// OnChange is the announcement rule; the thickness printing item passes Always here instead, and
// is announced on every set.
#define ZAVPrtAdvancedConfigurationHPGLOptionsRelativeMovePenItem_PROPERTIES(P, C) \
  P(C, RelativeMovePen, unsigned char, "int", "bool", 0, OnChange, unsigned char, unsigned char, const)

class ZAV_EXPORT ZAVPrtAdvancedConfigurationHPGLOptionsRelativeMovePenItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtAdvancedConfigurationHPGLOptionsRelativeMovePenItem, ZAVPrtAdvancedConfigurationHPGLOptionsRelativeMovePenItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtAdvancedConfigurationHPGLOptionsRelativeMovePenItem)
