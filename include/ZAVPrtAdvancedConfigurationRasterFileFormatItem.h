/*
 * Declares a settings item whose one property, FileFormat, is a text, through the shared item
 * macros.
 */
#pragma once
// The raster driver: the file format.
#include "ZAVPrtSettingsItem.h"

#define ZAVPrtAdvancedConfigurationRasterFileFormatItem_PROPERTIES(P, C) \
  P(C, FileFormat, ZAVUnicodeString, "ZAVUnicodeString", "", "", OnChange, const ZAVUnicodeString&, ZAVUnicodeString, const)

class ZAV_EXPORT ZAVPrtAdvancedConfigurationRasterFileFormatItem : public ZAVBaseUnknown {
  // The list is passed by its bare name and expands only where it is applied, so its macro must be
  // defined by then.
  ZAV_PRT_ITEM(ZAVPrtAdvancedConfigurationRasterFileFormatItem, ZAVPrtAdvancedConfigurationRasterFileFormatItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtAdvancedConfigurationRasterFileFormatItem)
