#pragma once
// The editor of the sheets to print (ZAVVidCtlTweakerOf.h): three radio states (all,
// the active sheet, the numbered sheets), the typed list with its entry's enable flag,
// and four texts of its own (labels and help, from its catalog; never announced). The
// flag follows only the state setters and its own setter: whole values leave it out.
#include "ZAVPrtSheetRange.h"
#include "ZAVVidCtlTweakerOf.h"

#define ZAVVidCtlTweakerZAVPrtSheetRange_FIELDS(F, C)                                              \
  F(C, AllState, Int, "int", int, int, Custom)                                                   \
  F(C, CurrentState, Int, "int", int, int, Custom)                                               \
  F(C, ProgramState, Int, "int", int, int, Custom)                                               \
  F(C, enableRangeLabel, Int, "int", int, int, Custom)                                           \
  F(C, sheetsToPrint, Text, "ZAVUnicodeString", ZAVUnicodeString, ZAVUnicodeString, Custom)      \
  F(C, infoValue, Text, "ZAVUnicodeString", ZAVUnicodeString, ZAVUnicodeString, Custom)          \
  F(C, allSheetLabel, Text, "ZAVUnicodeString", ZAVUnicodeString, ZAVUnicodeString, Custom)      \
  F(C, activeSheetLabel, Text, "ZAVUnicodeString", ZAVUnicodeString, ZAVUnicodeString, Custom)   \
  F(C, sheetsNumbersLabel, Text, "ZAVUnicodeString", ZAVUnicodeString, ZAVUnicodeString, Custom)

class ZAV_EXPORT ZAVVidCtlTweakerZAVPrtSheetRange
    : public ZAVVidCtlTweakerOf<ZAVVidCtlTweakerZAVPrtSheetRange, ZAVPrtSheetRange> {
  ZAV_VID_TWEAKER(ZAVVidCtlTweakerZAVPrtSheetRange, ZAVVidCtlTweakerZAVPrtSheetRange_FIELDS, ZAV_VID_NO_EVENTS)
private:
  // A state setter's work: the range, the flag, then the announcements.
  void SetState(int v, ZAVPrtRangeEnum range, const char* property);
  ZAVUnicodeString _allSheetLabel, _activeSheetLabel, _sheetsNumbersLabel, _infoValue;
};
ZAV_VID_TWEAKER_FUNCTIONS(ZAVVidCtlTweakerZAVPrtSheetRange)
