#pragma once
// ZAVBoxingOfZAVPrtIcon: the box of a ZAVPrtIcon (ZAVBoxingOf.h).
#include "ZAVBoxingOf.h"
#include "ZAVPrtIcon.h"

ZAV_DECLARE_BOXING(ZAVPrtIcon)

// The creation function entered in the dictionary for ZAVISYPValues: the box itself.
ZAV_EXTERN_C void* CreateBOAZAVISYPValuesZAVBoxingOfZAVPrtIcon(ZAVBaseUnknown* obj, ZAVBaseUnknown* second);
// Reads nothing and answers null: custom values are not streamed.
ZAV_EXTERN_C ZAVISYPValues* ZAVSYPZAVPrtIconBinaryUnstreamer(ZAVSYPCodedInputStream& stream);
