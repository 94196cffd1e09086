/*
 * Implements the class declarations of three event types, all based on ZAVBaseUnknown.
 */
#include "ZAVSYPEvents.h"

ZAV_IMPLEMENT_CLASS(ZAVSYPEvent, ZAVBaseUnknown, "StyleEvents")
ZAV_IMPLEMENT_CLASS(ZAVSYPEventArgs, ZAVBaseUnknown, "StyleEvents")
ZAV_IMPLEMENT_CLASS(ZAVSYPEventHandler, ZAVBaseUnknown, "StyleEvents")
