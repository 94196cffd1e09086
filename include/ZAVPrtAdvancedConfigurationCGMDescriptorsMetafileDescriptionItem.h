/*
 * Declares a settings item that holds one text, MetafileDescription, described once in a property
 * list.
 */
#pragma once
// The CGM driver: the metafile description.
#include "ZAVPrtSettingsItem.h"

#define ZAVPrtAdvancedConfigurationCGMDescriptorsMetafileDescriptionItem_PROPERTIES(P, C) \
  P(C, MetafileDescription, ZAVUnicodeString, "ZAVUnicodeString", "", "", OnChange, const ZAVUnicodeString&, const ZAVUnicodeString, const)

class ZAV_EXPORT ZAVPrtAdvancedConfigurationCGMDescriptorsMetafileDescriptionItem : public ZAVBaseUnknown {
  // The list goes in by name, without arguments, so it is expanded only where ZAV_PRT_ITEM applies
  // it to a P.
  ZAV_PRT_ITEM(ZAVPrtAdvancedConfigurationCGMDescriptorsMetafileDescriptionItem, ZAVPrtAdvancedConfigurationCGMDescriptorsMetafileDescriptionItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtAdvancedConfigurationCGMDescriptorsMetafileDescriptionItem)
