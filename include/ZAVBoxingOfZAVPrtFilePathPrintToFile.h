#pragma once
// ZAVBoxingOfZAVPrtFilePathPrintToFile: the box of a ZAVPrtFilePathPrintToFile (ZAVBoxingOf.h).
// Unbox and Equals leave out ButtonLabel, as the value's assignment and equality do.
#include "ZAVBoxingOf.h"
#include "ZAVPrtFilePathPrintToFile.h"

ZAV_DECLARE_BOXING(ZAVPrtFilePathPrintToFile)

// The creation function entered in the dictionary for ZAVISYPValues: the box itself.
ZAV_EXTERN_C void* CreateBOAZAVISYPValuesZAVBoxingOfZAVPrtFilePathPrintToFile(ZAVBaseUnknown* obj, ZAVBaseUnknown* second);
// Reads nothing and answers null: custom values are not streamed.
ZAV_EXTERN_C ZAVISYPValues* ZAVSYPZAVPrtFilePathPrintToFileBinaryUnstreamer(ZAVSYPCodedInputStream& stream);
