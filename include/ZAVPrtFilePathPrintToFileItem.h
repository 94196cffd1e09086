#pragma once
// The file a print to file writes. Announced on every set; the held ButtonLabel is the
// one the item was made with (ZAVPrtFilePathPrintToFile's assignment leaves it out).
#include "ZAVPrtFilePathPrintToFile.h"
#include "ZAVPrtSettingsItem.h"

#define ZAVPrtFilePathPrintToFileItem_PROPERTIES(P, C)                                                         \
  P(C, FilePathPrintToFile, ZAVPrtFilePathPrintToFile, "ZAVPrtFilePathPrintToFile", "", , Always,            \
    ZAVPrtFilePathPrintToFile, const ZAVPrtFilePathPrintToFile, const)

class ZAV_EXPORT ZAVPrtFilePathPrintToFileItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtFilePathPrintToFileItem, ZAVPrtFilePathPrintToFileItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtFilePathPrintToFileItem)
