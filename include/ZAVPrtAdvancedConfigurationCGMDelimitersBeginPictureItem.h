/*
 * Declares a settings item with one text property, BeginPicture, by handing a property list to the
 * shared item macros.
 */
#pragma once
// The CGM driver: the text of the begin-picture delimiter.
#include "ZAVPrtSettingsItem.h"

// C is only passed on to P, so whoever expands the list supplies both.
#define ZAVPrtAdvancedConfigurationCGMDelimitersBeginPictureItem_PROPERTIES(P, C) \
  P(C, BeginPicture, ZAVUnicodeString, "ZAVUnicodeString", "", "", OnChange, const ZAVUnicodeString&, const ZAVUnicodeString, const)

class ZAV_EXPORT ZAVPrtAdvancedConfigurationCGMDelimitersBeginPictureItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtAdvancedConfigurationCGMDelimitersBeginPictureItem, ZAVPrtAdvancedConfigurationCGMDelimitersBeginPictureItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtAdvancedConfigurationCGMDelimitersBeginPictureItem)
