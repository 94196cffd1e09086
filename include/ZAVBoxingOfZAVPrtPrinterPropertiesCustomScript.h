#pragma once
// ZAVBoxingOfZAVPrtPrinterPropertiesCustomScript: the box of a ZAVPrtPrinterPropertiesCustomScript (ZAVBoxingOf.h).
#include "ZAVBoxingOf.h"
#include "ZAVPrtPrinterPropertiesCustomScript.h"

ZAV_DECLARE_BOXING(ZAVPrtPrinterPropertiesCustomScript)

// The creation function entered in the dictionary for ZAVISYPValues: the box itself.
ZAV_EXTERN_C void* CreateBOAZAVISYPValuesZAVBoxingOfZAVPrtPrinterPropertiesCustomScript(ZAVBaseUnknown* obj, ZAVBaseUnknown* second);
// Reads nothing and answers null: custom values are not streamed.
ZAV_EXTERN_C ZAVISYPValues* ZAVSYPZAVPrtPrinterPropertiesCustomScriptBinaryUnstreamer(ZAVSYPCodedInputStream& stream);
