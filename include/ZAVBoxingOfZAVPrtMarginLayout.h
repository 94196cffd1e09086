#pragma once
// ZAVBoxingOfZAVPrtMarginLayout: the box of a ZAVPrtMarginLayout (ZAVBoxingOf.h).
#include "ZAVBoxingOf.h"
#include "ZAVPrtMarginLayout.h"

ZAV_DECLARE_BOXING(ZAVPrtMarginLayout)

// The creation function entered in the dictionary for ZAVISYPValues: the box itself.
ZAV_EXTERN_C void* CreateBOAZAVISYPValuesZAVBoxingOfZAVPrtMarginLayout(ZAVBaseUnknown* obj, ZAVBaseUnknown* second);
// Reads nothing and answers null: custom values are not streamed.
ZAV_EXTERN_C ZAVISYPValues* ZAVSYPZAVPrtMarginLayoutBinaryUnstreamer(ZAVSYPCodedInputStream& stream);
