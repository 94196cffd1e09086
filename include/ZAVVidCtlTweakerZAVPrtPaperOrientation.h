#pragma once
// The editor of a printer's paper orientation (ZAVVidCtlTweakerOf.h); setting one
// flag clears the other in the value, but only the flag set is announced.
#include "ZAVPrtPaperOrientation.h"
#include "ZAVVidCtlTweakerOf.h"

#define ZAVVidCtlTweakerZAVPrtPaperOrientation_FIELDS(F, C)               \
  F(C, Portrait, Int, "int", unsigned char, unsigned char, Notify) \
  F(C, Landscape, Int, "int", unsigned char, unsigned char, Notify)

class ZAV_EXPORT ZAVVidCtlTweakerZAVPrtPaperOrientation
    : public ZAVVidCtlTweakerOf<ZAVVidCtlTweakerZAVPrtPaperOrientation, ZAVPrtPaperOrientation> {
  ZAV_VID_TWEAKER(ZAVVidCtlTweakerZAVPrtPaperOrientation, ZAVVidCtlTweakerZAVPrtPaperOrientation_FIELDS,
                  ZAV_VID_NO_EVENTS)
};
ZAV_VID_TWEAKER_FUNCTIONS(ZAVVidCtlTweakerZAVPrtPaperOrientation)
