#pragma once
// ZAVBoxingOfZAVPrtHPGLThicknessPrinting: the box of a ZAVPrtHPGLThicknessPrinting (ZAVBoxingOf.h).
// Unbox copies both flags as they are, without the setters' exclusive rule.
#include "ZAVBoxingOf.h"
#include "ZAVPrtHPGLThicknessPrinting.h"

ZAV_DECLARE_BOXING(ZAVPrtHPGLThicknessPrinting)

// The creation function entered in the dictionary for ZAVISYPValues: the box itself.
ZAV_EXTERN_C void* CreateBOAZAVISYPValuesZAVBoxingOfZAVPrtHPGLThicknessPrinting(ZAVBaseUnknown* obj, ZAVBaseUnknown* second);
// Reads nothing and answers null: custom values are not streamed.
ZAV_EXTERN_C ZAVISYPValues* ZAVSYPZAVPrtHPGLThicknessPrintingBinaryUnstreamer(ZAVSYPCodedInputStream& stream);
