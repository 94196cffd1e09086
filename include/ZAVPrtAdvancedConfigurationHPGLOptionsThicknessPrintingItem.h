#pragma once
// The HP-GL driver: line thickness from the model or from the pen width. Announced on
// every set.
#include "ZAVPrtHPGLThicknessPrinting.h"
#include "ZAVPrtSettingsItem.h"

#define ZAVPrtAdvancedConfigurationHPGLOptionsThicknessPrintingItem_PROPERTIES(P, C) \
  P(C, ThicknessPrinting, ZAVPrtHPGLThicknessPrinting, "ZAVPrtHPGLThicknessPrinting", "", , Always, ZAVPrtHPGLThicknessPrinting&, ZAVPrtHPGLThicknessPrinting, const)

class ZAV_EXPORT ZAVPrtAdvancedConfigurationHPGLOptionsThicknessPrintingItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtAdvancedConfigurationHPGLOptionsThicknessPrintingItem, ZAVPrtAdvancedConfigurationHPGLOptionsThicknessPrintingItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtAdvancedConfigurationHPGLOptionsThicknessPrintingItem)
