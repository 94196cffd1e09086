#pragma once
// ZAVBoxingOfZAVPrtAdvancedConfigurationK7PrintPluginDriverPath: the box of a ZAVPrtAdvancedConfigurationK7PrintPluginDriverPath (ZAVBoxingOf.h).
#include "ZAVBoxingOf.h"
#include "ZAVPrtAdvancedConfigurationK7PrintPluginDriverPath.h"

ZAV_DECLARE_BOXING(ZAVPrtAdvancedConfigurationK7PrintPluginDriverPath)

// The creation function entered in the dictionary for ZAVISYPValues: the box itself.
ZAV_EXTERN_C void* CreateBOAZAVISYPValuesZAVBoxingOfZAVPrtAdvancedConfigurationK7PrintPluginDriverPath(ZAVBaseUnknown* obj, ZAVBaseUnknown* second);
// Reads nothing and answers null: custom values are not streamed.
ZAV_EXTERN_C ZAVISYPValues* ZAVSYPZAVPrtAdvancedConfigurationK7PrintPluginDriverPathBinaryUnstreamer(ZAVSYPCodedInputStream& stream);
