/*
 * Defines the interface's identifier and passes it to its class macro.
 */
#include "ZAVISYPIntrospectable.h"

const IID IID_ZAVISYPIntrospectable = {"ZAVISYPIntrospectable"};

ZAV_IMPLEMENT_INTERFACE(ZAVISYPIntrospectable, ZAVBaseUnknown, IID_ZAVISYPIntrospectable, "Introspection")
