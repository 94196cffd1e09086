#pragma once
// The editor of the four margins and their bounds (ZAVVidCtlTweakerOf.h). The value
// holds float millimetres; the properties travel as doubles, compared with the held
// float widened and stored narrowed. Changing a margin tells the base its value
// changed; changing a bound only announces.
#include "ZAVPrtMarginLayout.h"
#include "ZAVVidCtlTweakerOf.h"

#define ZAVVidCtlTweakerZAVPrtMarginLayout_FIELDS(F, C)          \
  F(C, LeftMargin, Value, "double", double, float, Notify)     \
  F(C, RightMargin, Value, "double", double, float, Notify)    \
  F(C, TopMargin, Value, "double", double, float, Notify)      \
  F(C, BottomMargin, Value, "double", double, float, Notify)   \
  F(C, MinLeft, Value, "double", double, float, Announce)      \
  F(C, MinRight, Value, "double", double, float, Announce)     \
  F(C, MinTop, Value, "double", double, float, Announce)       \
  F(C, MinBottom, Value, "double", double, float, Announce)    \
  F(C, MaxLeft, Value, "double", double, float, Announce)      \
  F(C, MaxRight, Value, "double", double, float, Announce)     \
  F(C, MaxTop, Value, "double", double, float, Announce)       \
  F(C, MaxBottom, Value, "double", double, float, Announce)

class ZAV_EXPORT ZAVVidCtlTweakerZAVPrtMarginLayout
    : public ZAVVidCtlTweakerOf<ZAVVidCtlTweakerZAVPrtMarginLayout, ZAVPrtMarginLayout> {
  ZAV_VID_TWEAKER(ZAVVidCtlTweakerZAVPrtMarginLayout, ZAVVidCtlTweakerZAVPrtMarginLayout_FIELDS, ZAV_VID_NO_EVENTS)
};
ZAV_VID_TWEAKER_FUNCTIONS(ZAVVidCtlTweakerZAVPrtMarginLayout)
