/*
 * Declares a settings item with three flags that choose how two-level images are compressed.
 */
#pragma once
// The CGM driver: bilevel images uncompressed, group 4 or group 3, one flag each.
#include "ZAVPrtSettingsItem.h"

// The flags are separate properties and nothing in the list ties them together, so setting one
// does not by itself clear another. Callers must keep the spelling Groupe.
#define ZAVPrtAdvancedConfigurationCGMImageCompressionBilevelImageItem_PROPERTIES(P, C) \
  P(C, UnCompressed, unsigned char, "int", "bool", 0, OnChange, unsigned char, unsigned char, const) \
  P(C, Groupe4, unsigned char, "int", "bool", 0, OnChange, unsigned char, unsigned char, const) \
  P(C, Groupe3, unsigned char, "int", "bool", 0, OnChange, unsigned char, unsigned char, const)

class ZAV_EXPORT ZAVPrtAdvancedConfigurationCGMImageCompressionBilevelImageItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtAdvancedConfigurationCGMImageCompressionBilevelImageItem, ZAVPrtAdvancedConfigurationCGMImageCompressionBilevelImageItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtAdvancedConfigurationCGMImageCompressionBilevelImageItem)
