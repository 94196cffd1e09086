/*
 * Declares a settings item with two flags that choose how colour images are compressed.
 */
#pragma once
// The CGM driver: colour images uncompressed or run-length encoded, one flag each.
#include "ZAVPrtSettingsItem.h"

// The first flag is UnCompressedClr, not UnCompressed as in the bilevel item, so code written for
// one item does not fit the other.
#define ZAVPrtAdvancedConfigurationCGMImageCompressionColorImageItem_PROPERTIES(P, C) \
  P(C, UnCompressedClr, unsigned char, "int", "bool", 0, OnChange, unsigned char, unsigned char, const) \
  P(C, Rle, unsigned char, "int", "bool", 0, OnChange, unsigned char, unsigned char, const)

class ZAV_EXPORT ZAVPrtAdvancedConfigurationCGMImageCompressionColorImageItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtAdvancedConfigurationCGMImageCompressionColorImageItem, ZAVPrtAdvancedConfigurationCGMImageCompressionColorImageItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtAdvancedConfigurationCGMImageCompressionColorImageItem)
