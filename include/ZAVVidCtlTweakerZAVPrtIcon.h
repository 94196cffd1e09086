#pragma once
// The editor of an icon's settings (ZAVVidCtlTweakerOf.h): its minimum size, whether
// it is displayed, its texture.
#include "ZAVMathPoint2Df.h"
#include "ZAVPrtIcon.h"
#include "ZAVVidCtlTweakerOf.h"

#define ZAVVidCtlTweakerZAVPrtIcon_FIELDS(F, C)                                                         \
  F(C, MinDimension, Value, "ZAVMathPoint2Df", const ZAVMathPoint2Df&, ZAVMathPoint2Df, Notify) \
  F(C, IsDisplay, Int, "int", int, int, Notify)                                                   \
  F(C, TextureName, Text, "ZAVUnicodeString", ZAVUnicodeString, ZAVUnicodeString, Notify)

class ZAV_EXPORT ZAVVidCtlTweakerZAVPrtIcon : public ZAVVidCtlTweakerOf<ZAVVidCtlTweakerZAVPrtIcon, ZAVPrtIcon> {
  ZAV_VID_TWEAKER(ZAVVidCtlTweakerZAVPrtIcon, ZAVVidCtlTweakerZAVPrtIcon_FIELDS, ZAV_VID_NO_EVENTS)
};
ZAV_VID_TWEAKER_FUNCTIONS(ZAVVidCtlTweakerZAVPrtIcon)
