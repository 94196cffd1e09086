/*
 * Declares a settings item with the single flag DiscretizeAllFonts.
 */
#pragma once
// The PDF driver: whether all fonts are discretized.
#include "ZAVPrtSettingsItem.h"

#define ZAVPrtAdvancedConfigurationPDFDiscretizeAllFontsItem_PROPERTIES(P, C) \
  P(C, DiscretizeAllFonts, unsigned char, "int", "bool", 0, OnChange, unsigned char, unsigned char, const)

// The body is a single macro call, so a new property belongs in the list above and not in the
// class.
class ZAV_EXPORT ZAVPrtAdvancedConfigurationPDFDiscretizeAllFontsItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtAdvancedConfigurationPDFDiscretizeAllFontsItem, ZAVPrtAdvancedConfigurationPDFDiscretizeAllFontsItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtAdvancedConfigurationPDFDiscretizeAllFontsItem)
