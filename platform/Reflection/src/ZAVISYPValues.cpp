/*
 * Defines the IID of the boxes' interface and implements its meta-class.
 */
#include "ZAVISYPValues.h"

const IID IID_ZAVISYPValues = {"ZAVISYPValues"};

ZAV_IMPLEMENT_INTERFACE(ZAVISYPValues, ZAVBaseUnknown, IID_ZAVISYPValues, "Reflection")
