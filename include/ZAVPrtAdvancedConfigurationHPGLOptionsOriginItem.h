/*
 * Declares a settings item with one text property, Origin.
 */
#pragma once
// The HP-GL driver: the plotter origin, as a text.
#include "ZAVPrtSettingsItem.h"

// The origin is one string, not a pair of numbers, so code that needs coordinates has to parse
// them from it.
#define ZAVPrtAdvancedConfigurationHPGLOptionsOriginItem_PROPERTIES(P, C) \
  P(C, Origin, ZAVUnicodeString, "ZAVUnicodeString", "", "", OnChange, const ZAVUnicodeString&, const ZAVUnicodeString, const)

class ZAV_EXPORT ZAVPrtAdvancedConfigurationHPGLOptionsOriginItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtAdvancedConfigurationHPGLOptionsOriginItem, ZAVPrtAdvancedConfigurationHPGLOptionsOriginItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtAdvancedConfigurationHPGLOptionsOriginItem)
