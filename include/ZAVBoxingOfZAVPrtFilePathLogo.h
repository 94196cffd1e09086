#pragma once
// ZAVBoxingOfZAVPrtFilePathLogo: the box of a ZAVPrtFilePathLogo (ZAVBoxingOf.h).
// Unbox and Equals leave out ButtonLabel, as the value's assignment and equality do.
#include "ZAVBoxingOf.h"
#include "ZAVPrtFilePathLogo.h"

ZAV_DECLARE_BOXING(ZAVPrtFilePathLogo)

// The creation function entered in the dictionary for ZAVISYPValues: the box itself.
ZAV_EXTERN_C void* CreateBOAZAVISYPValuesZAVBoxingOfZAVPrtFilePathLogo(ZAVBaseUnknown* obj, ZAVBaseUnknown* second);
// Reads nothing and answers null: custom values are not streamed.
ZAV_EXTERN_C ZAVISYPValues* ZAVSYPZAVPrtFilePathLogoBinaryUnstreamer(ZAVSYPCodedInputStream& stream);
