#pragma once
// The editor of the output file of print to file (ZAVVidCtlTweakerOf.h): the path and
// the browse button's label, and a save box ("ButtonFilePathPressed") that proposes
// the default printer's output extension and gives a chosen name without one that
// extension.
#include "ZAVPrtFilePathPrintToFile.h"
#include "ZAVVidCtlTweakerOf.h"

#define ZAVVidCtlTweakerZAVPrtFilePathPrintToFile_FIELDS(F, C)                           \
  F(C, FilePath, Text, "ZAVUnicodeString", ZAVUnicodeString, ZAVUnicodeString, Notify) \
  F(C, ButtonLabel, Text, "ZAVUnicodeString", ZAVUnicodeString, ZAVUnicodeString, Notify)
#define ZAVVidCtlTweakerZAVPrtFilePathPrintToFile_EVENTS(E, C) E(C, ButtonFilePathPressed)

class ZAV_EXPORT ZAVVidCtlTweakerZAVPrtFilePathPrintToFile
    : public ZAVVidCtlTweakerOf<ZAVVidCtlTweakerZAVPrtFilePathPrintToFile, ZAVPrtFilePathPrintToFile> {
  ZAV_VID_TWEAKER(ZAVVidCtlTweakerZAVPrtFilePathPrintToFile, ZAVVidCtlTweakerZAVPrtFilePathPrintToFile_FIELDS,
                  ZAVVidCtlTweakerZAVPrtFilePathPrintToFile_EVENTS)
  // The output extension the default printer proposes, dot included: ".prn" unless it
  // is an own-driver printer; else its language's extension (".*" for a language
  // without one), for a raster printer its raster format's (".prn" when its generator
  // has no option record).
  ZAVUnicodeString GetExtentionFromCurrentPrinter();
};
ZAV_VID_TWEAKER_FUNCTIONS(ZAVVidCtlTweakerZAVPrtFilePathPrintToFile)
