#pragma once
// The PDF driver: its properties text. SetProperties is the accessor of "Properties".
#include "ZAVPrtSettingsItem.h"

#define ZAVPrtAdvancedConfigurationPDFPropertiesItem_PROPERTIES(P, C) \
  P(C, Properties, ZAVUnicodeString, "ZAVUnicodeString", "", "", OnChange, const ZAVUnicodeString&, ZAVUnicodeString, const)

class ZAV_EXPORT ZAVPrtAdvancedConfigurationPDFPropertiesItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtAdvancedConfigurationPDFPropertiesItem, ZAVPrtAdvancedConfigurationPDFPropertiesItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtAdvancedConfigurationPDFPropertiesItem)
