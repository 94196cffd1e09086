/*
 * Defines the interface's IID and hands it to the kernel's interface macro.
 */
#include "ZAVISYPReflectable.h"

const IID IID_ZAVISYPReflectable = {"ZAVISYPReflectable"};

ZAV_IMPLEMENT_INTERFACE(ZAVISYPReflectable, ZAVBaseUnknown, IID_ZAVISYPReflectable, "Reflection")
