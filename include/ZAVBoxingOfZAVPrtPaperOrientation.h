#pragma once
// ZAVBoxingOfZAVPrtPaperOrientation: the box of a ZAVPrtPaperOrientation (ZAVBoxingOf.h).
// Unbox copies both flags as they are, without the setters' exclusive rule.
#include "ZAVBoxingOf.h"
#include "ZAVPrtPaperOrientation.h"

ZAV_DECLARE_BOXING(ZAVPrtPaperOrientation)

// The creation function entered in the dictionary for ZAVISYPValues: the box itself.
ZAV_EXTERN_C void* CreateBOAZAVISYPValuesZAVBoxingOfZAVPrtPaperOrientation(ZAVBaseUnknown* obj, ZAVBaseUnknown* second);
// Reads nothing and answers null: custom values are not streamed.
ZAV_EXTERN_C ZAVISYPValues* ZAVSYPZAVPrtPaperOrientationBinaryUnstreamer(ZAVSYPCodedInputStream& stream);
