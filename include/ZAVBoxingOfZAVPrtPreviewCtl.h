#pragma once
// ZAVBoxingOfZAVPrtPreviewCtl: the box of a ZAVPrtPreviewCtl (ZAVBoxingOf.h).
// Unbox and Equals leave out ButtonLabel, as the value's assignment and equality do.
#include "ZAVBoxingOf.h"
#include "ZAVPrtPreviewCtl.h"

ZAV_DECLARE_BOXING(ZAVPrtPreviewCtl)

// The creation function entered in the dictionary for ZAVISYPValues: the box itself.
ZAV_EXTERN_C void* CreateBOAZAVISYPValuesZAVBoxingOfZAVPrtPreviewCtl(ZAVBaseUnknown* obj, ZAVBaseUnknown* second);
// Reads nothing and answers null: custom values are not streamed.
ZAV_EXTERN_C ZAVISYPValues* ZAVSYPZAVPrtPreviewCtlBinaryUnstreamer(ZAVSYPCodedInputStream& stream);
