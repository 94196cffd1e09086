#pragma once
// The PostScript driver: level 1 or 2, a pair of radio flags the item does not keep
// exclusive (each setter changes its own).
#include "ZAVPrtSettingsItem.h"

#define ZAVPrtAdvancedConfigurationPostScriptLevelsItem_PROPERTIES(P, C) \
  P(C, Level1, unsigned char, "int", "Radio", 0, OnChange, unsigned char, unsigned char, const) \
  P(C, Level2, unsigned char, "int", "Radio", 0, OnChange, unsigned char, unsigned char, const)

class ZAV_EXPORT ZAVPrtAdvancedConfigurationPostScriptLevelsItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtAdvancedConfigurationPostScriptLevelsItem, ZAVPrtAdvancedConfigurationPostScriptLevelsItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtAdvancedConfigurationPostScriptLevelsItem)
