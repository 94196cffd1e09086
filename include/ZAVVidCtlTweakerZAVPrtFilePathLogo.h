#pragma once
// The editor of the banner logo's file (ZAVVidCtlTweakerOf.h): the path and the browse
// button's label (the catalog's "buttonLabel.Title", "File Path..." by default), and a
// file box of bitmap files to choose the path ("ButtonFilePathPressed").
#include "ZAVPrtFilePathLogo.h"
#include "ZAVVidCtlTweakerOf.h"

#define ZAVVidCtlTweakerZAVPrtFilePathLogo_FIELDS(F, C)                                  \
  F(C, FilePath, Text, "ZAVUnicodeString", ZAVUnicodeString, ZAVUnicodeString, Notify) \
  F(C, ButtonLabel, Text, "ZAVUnicodeString", ZAVUnicodeString, ZAVUnicodeString, Notify)
#define ZAVVidCtlTweakerZAVPrtFilePathLogo_EVENTS(E, C) E(C, ButtonFilePathPressed)

class ZAV_EXPORT ZAVVidCtlTweakerZAVPrtFilePathLogo
    : public ZAVVidCtlTweakerOf<ZAVVidCtlTweakerZAVPrtFilePathLogo, ZAVPrtFilePathLogo> {
  ZAV_VID_TWEAKER(ZAVVidCtlTweakerZAVPrtFilePathLogo, ZAVVidCtlTweakerZAVPrtFilePathLogo_FIELDS,
                  ZAVVidCtlTweakerZAVPrtFilePathLogo_EVENTS)
};
ZAV_VID_TWEAKER_FUNCTIONS(ZAVVidCtlTweakerZAVPrtFilePathLogo)
