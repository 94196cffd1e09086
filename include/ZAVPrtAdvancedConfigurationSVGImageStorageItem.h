/*
 * Declares a settings item holding one text property, ImageStorage, built from a property list.
 */
#pragma once
// The SVG driver: how images are stored.
#include "ZAVPrtSettingsItem.h"

// The type is plain text, not a ZAVPrtEnumDeclare enumeration, so the declaration itself does not
// limit the values.
#define ZAVPrtAdvancedConfigurationSVGImageStorageItem_PROPERTIES(P, C) \
  P(C, ImageStorage, ZAVUnicodeString, "ZAVUnicodeString", "", "", OnChange, const ZAVUnicodeString&, ZAVUnicodeString, const)

class ZAV_EXPORT ZAVPrtAdvancedConfigurationSVGImageStorageItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtAdvancedConfigurationSVGImageStorageItem, ZAVPrtAdvancedConfigurationSVGImageStorageItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtAdvancedConfigurationSVGImageStorageItem)
