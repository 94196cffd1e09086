#pragma once
// The CGM driver: the text of the begin-metafile delimiter (the property is spelled
// "BeginMetaFile").
#include "ZAVPrtSettingsItem.h"

#define ZAVPrtAdvancedConfigurationCGMDelimitersBeginMetafileItem_PROPERTIES(P, C) \
  P(C, BeginMetaFile, ZAVUnicodeString, "ZAVUnicodeString", "", "", OnChange, const ZAVUnicodeString&, const ZAVUnicodeString, const)

class ZAV_EXPORT ZAVPrtAdvancedConfigurationCGMDelimitersBeginMetafileItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtAdvancedConfigurationCGMDelimitersBeginMetafileItem, ZAVPrtAdvancedConfigurationCGMDelimitersBeginMetafileItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtAdvancedConfigurationCGMDelimitersBeginMetafileItem)
