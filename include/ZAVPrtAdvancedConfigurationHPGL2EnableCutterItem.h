/*
 * Declares a settings item with the single flag EnableCutter.
 */
#pragma once
// The HP-GL/2 driver: whether the plotter's cutter is used.
#include "ZAVPrtSettingsItem.h"

#define ZAVPrtAdvancedConfigurationHPGL2EnableCutterItem_PROPERTIES(P, C) \
  P(C, EnableCutter, unsigned char, "int", "bool", 0, OnChange, unsigned char, unsigned char, const)

class ZAV_EXPORT ZAVPrtAdvancedConfigurationHPGL2EnableCutterItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtAdvancedConfigurationHPGL2EnableCutterItem, ZAVPrtAdvancedConfigurationHPGL2EnableCutterItem_PROPERTIES)
};
// Stands after the class because it works at file scope; the class must already be declared under
// this exact name.
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtAdvancedConfigurationHPGL2EnableCutterItem)
