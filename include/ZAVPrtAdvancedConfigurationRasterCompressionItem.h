/*
 * Declares a settings item with a single text property, Compression, by handing a property list to
 * the shared item macros.
 */
#pragma once
// The raster driver: the compression.
#include "ZAVPrtSettingsItem.h"

// P is applied once per property, so a further property needs its own P line.
#define ZAVPrtAdvancedConfigurationRasterCompressionItem_PROPERTIES(P, C) \
  P(C, Compression, ZAVUnicodeString, "ZAVUnicodeString", "", "", OnChange, const ZAVUnicodeString&, ZAVUnicodeString, const)

class ZAV_EXPORT ZAVPrtAdvancedConfigurationRasterCompressionItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtAdvancedConfigurationRasterCompressionItem, ZAVPrtAdvancedConfigurationRasterCompressionItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtAdvancedConfigurationRasterCompressionItem)
