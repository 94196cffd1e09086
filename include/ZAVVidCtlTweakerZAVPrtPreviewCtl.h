#pragma once
// The editor of the preview's page browser (ZAVVidCtlTweakerOf.h): the page text, the
// page shown (kept within 1 and the page count), the count (never below the page
// shown, at least 1), the update request flag and the update button's label (the
// catalog's "buttonLabel.Title", "Update Preview" by default). Its style's buttons step
// to the previous and next page and request an update; the editor never clears the
// request itself.
#include "ZAVPrtPreviewCtl.h"
#include "ZAVVidCtlTweakerOf.h"

#define ZAVVidCtlTweakerZAVPrtPreviewCtl_FIELDS(F, C)                                       \
  F(C, CurrentPageIdx, Int, "int", int, int, Custom)                                      \
  F(C, NbPages, Int, "int", int, int, Custom)                                             \
  F(C, UpdatePreview, Int, "int", unsigned char, unsigned char, Notify)                   \
  F(C, CurrentPage, Text, "ZAVUnicodeString", ZAVUnicodeString, ZAVUnicodeString, Notify) \
  F(C, ButtonLabel, Text, "ZAVUnicodeString", ZAVUnicodeString, ZAVUnicodeString, Notify)
#define ZAVVidCtlTweakerZAVPrtPreviewCtl_EVENTS(E, C) \
  E(C, ButtonPreviousPressed) E(C, ButtonNextPressed) E(C, ButtonUpdatePreviewPressed)

class ZAV_EXPORT ZAVVidCtlTweakerZAVPrtPreviewCtl
    : public ZAVVidCtlTweakerOf<ZAVVidCtlTweakerZAVPrtPreviewCtl, ZAVPrtPreviewCtl> {
  ZAV_VID_TWEAKER(ZAVVidCtlTweakerZAVPrtPreviewCtl, ZAVVidCtlTweakerZAVPrtPreviewCtl_FIELDS,
                  ZAVVidCtlTweakerZAVPrtPreviewCtl_EVENTS)
};
ZAV_VID_TWEAKER_FUNCTIONS(ZAVVidCtlTweakerZAVPrtPreviewCtl)
