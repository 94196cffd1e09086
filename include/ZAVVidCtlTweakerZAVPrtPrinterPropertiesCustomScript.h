#pragma once
// The editor of a printer's custom print script (ZAVVidCtlTweakerOf.h): the Windows and
// UNIX texts, and the two labels shown beside them, which are the editor's own (not
// part of the value, never announced; the catalog's "windows.Label" and "unix.Label",
// "WINDOWS" and "UNIX" by default).
#include "ZAVPrtPrinterPropertiesCustomScript.h"
#include "ZAVVidCtlTweakerOf.h"

#define ZAVVidCtlTweakerZAVPrtPrinterPropertiesCustomScript_FIELDS(F, C)                             \
  F(C, WindowsText, Text, "ZAVUnicodeString", const ZAVUnicodeString&, ZAVUnicodeString, Notify) \
  F(C, UnixText, Text, "ZAVUnicodeString", const ZAVUnicodeString&, ZAVUnicodeString, Notify)    \
  F(C, windowsLabel, Text, "ZAVUnicodeString", ZAVUnicodeString, ZAVUnicodeString, Custom)       \
  F(C, unixLabel, Text, "ZAVUnicodeString", ZAVUnicodeString, ZAVUnicodeString, Custom)

class ZAV_EXPORT ZAVVidCtlTweakerZAVPrtPrinterPropertiesCustomScript
    : public ZAVVidCtlTweakerOf<ZAVVidCtlTweakerZAVPrtPrinterPropertiesCustomScript, ZAVPrtPrinterPropertiesCustomScript> {
  ZAV_VID_TWEAKER(ZAVVidCtlTweakerZAVPrtPrinterPropertiesCustomScript,
                  ZAVVidCtlTweakerZAVPrtPrinterPropertiesCustomScript_FIELDS, ZAV_VID_NO_EVENTS)
private:
  ZAVUnicodeString _windowsLabel, _unixLabel;
};
ZAV_VID_TWEAKER_FUNCTIONS(ZAVVidCtlTweakerZAVPrtPrinterPropertiesCustomScript)
