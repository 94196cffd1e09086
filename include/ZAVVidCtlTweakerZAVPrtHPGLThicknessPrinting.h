#pragma once
// The editor of the HP-GL choice between model thickness and pen widths
// (ZAVVidCtlTweakerOf.h); setting one flag clears the other in the value, but only the
// flag set is announced.
#include "ZAVPrtHPGLThicknessPrinting.h"
#include "ZAVVidCtlTweakerOf.h"

#define ZAVVidCtlTweakerZAVPrtHPGLThicknessPrinting_FIELDS(F, C)               \
  F(C, ModelThickness, Int, "int", unsigned char, unsigned char, Notify) \
  F(C, PenWidth, Int, "int", unsigned char, unsigned char, Notify)

class ZAV_EXPORT ZAVVidCtlTweakerZAVPrtHPGLThicknessPrinting
    : public ZAVVidCtlTweakerOf<ZAVVidCtlTweakerZAVPrtHPGLThicknessPrinting, ZAVPrtHPGLThicknessPrinting> {
  ZAV_VID_TWEAKER(ZAVVidCtlTweakerZAVPrtHPGLThicknessPrinting, ZAVVidCtlTweakerZAVPrtHPGLThicknessPrinting_FIELDS,
                  ZAV_VID_NO_EVENTS)
};
ZAV_VID_TWEAKER_FUNCTIONS(ZAVVidCtlTweakerZAVPrtHPGLThicknessPrinting)
