/*
 * Declares a settings item with one text property, MediaType.
 */
#pragma once
// The HP-GL/2 driver: the name of the media type.
#include "ZAVPrtSettingsItem.h"

// The type is plain text and no set of permitted names is given here, so a misspelled name is not
// caught by the type.
#define ZAVPrtAdvancedConfigurationHPGL2MediaTypeItem_PROPERTIES(P, C) \
  P(C, MediaType, ZAVUnicodeString, "ZAVUnicodeString", "", "", OnChange, const ZAVUnicodeString&, const ZAVUnicodeString, const)

class ZAV_EXPORT ZAVPrtAdvancedConfigurationHPGL2MediaTypeItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtAdvancedConfigurationHPGL2MediaTypeItem, ZAVPrtAdvancedConfigurationHPGL2MediaTypeItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtAdvancedConfigurationHPGL2MediaTypeItem)
