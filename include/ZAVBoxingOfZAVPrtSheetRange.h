#pragma once
// ZAVBoxingOfZAVPrtSheetRange: the box of a ZAVPrtSheetRange (ZAVBoxingOf.h).
// Unbox and Equals leave out EnableRangeLabel, as the value's assignment and equality do.
#include "ZAVBoxingOf.h"
#include "ZAVPrtSheetRange.h"

ZAV_DECLARE_BOXING(ZAVPrtSheetRange)

// The creation function entered in the dictionary for ZAVISYPValues: the box itself.
ZAV_EXTERN_C void* CreateBOAZAVISYPValuesZAVBoxingOfZAVPrtSheetRange(ZAVBaseUnknown* obj, ZAVBaseUnknown* second);
// Reads nothing and answers null: custom values are not streamed.
ZAV_EXTERN_C ZAVISYPValues* ZAVSYPZAVPrtSheetRangeBinaryUnstreamer(ZAVSYPCodedInputStream& stream);
