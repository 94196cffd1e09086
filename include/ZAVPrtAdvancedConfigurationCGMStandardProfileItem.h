/*
 * Declares a settings item with three flags, one for each profile the CGM output can follow.
 */
#pragma once
// The CGM driver: the conformance profile, ISO, ATA or CALS, one flag each.
#include "ZAVPrtSettingsItem.h"

// A further profile needs its own P(C, ...) entry, and every line before the last must end in a
// backslash or the list is cut short.
#define ZAVPrtAdvancedConfigurationCGMStandardProfileItem_PROPERTIES(P, C) \
  P(C, ProfileIso, unsigned char, "int", "bool", 0, OnChange, unsigned char, unsigned char, const) \
  P(C, ProfileAta, unsigned char, "int", "bool", 0, OnChange, unsigned char, unsigned char, const) \
  P(C, ProfileCals, unsigned char, "int", "bool", 0, OnChange, unsigned char, unsigned char, const)

class ZAV_EXPORT ZAVPrtAdvancedConfigurationCGMStandardProfileItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtAdvancedConfigurationCGMStandardProfileItem, ZAVPrtAdvancedConfigurationCGMStandardProfileItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtAdvancedConfigurationCGMStandardProfileItem)
