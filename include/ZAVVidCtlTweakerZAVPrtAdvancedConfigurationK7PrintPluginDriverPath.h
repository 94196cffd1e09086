#pragma once
// The editor of the plug-in driver's shared library (ZAVVidCtlTweakerOf.h): the path,
// and a file box to choose it ("ButtonDriverPathPressed"), whose choice is stored as
// chosen.
#include "ZAVPrtAdvancedConfigurationK7PrintPluginDriverPath.h"
#include "ZAVVidCtlTweakerOf.h"

#define ZAVVidCtlTweakerZAVPrtAdvancedConfigurationK7PrintPluginDriverPath_FIELDS(F, C) \
  F(C, DriverPath, Text, "ZAVUnicodeString", ZAVUnicodeString, ZAVUnicodeString, Notify)
#define ZAVVidCtlTweakerZAVPrtAdvancedConfigurationK7PrintPluginDriverPath_EVENTS(E, C) E(C, ButtonDriverPathPressed)

class ZAV_EXPORT ZAVVidCtlTweakerZAVPrtAdvancedConfigurationK7PrintPluginDriverPath
    : public ZAVVidCtlTweakerOf<ZAVVidCtlTweakerZAVPrtAdvancedConfigurationK7PrintPluginDriverPath,
                                ZAVPrtAdvancedConfigurationK7PrintPluginDriverPath> {
  ZAV_VID_TWEAKER(ZAVVidCtlTweakerZAVPrtAdvancedConfigurationK7PrintPluginDriverPath,
                  ZAVVidCtlTweakerZAVPrtAdvancedConfigurationK7PrintPluginDriverPath_FIELDS,
                  ZAVVidCtlTweakerZAVPrtAdvancedConfigurationK7PrintPluginDriverPath_EVENTS)
};
ZAV_VID_TWEAKER_FUNCTIONS(ZAVVidCtlTweakerZAVPrtAdvancedConfigurationK7PrintPluginDriverPath)
