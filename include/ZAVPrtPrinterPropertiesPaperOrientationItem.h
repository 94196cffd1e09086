/*
 * Holds one orientation pair as a single property, portrait at first.
 */
#pragma once
// A printer's paper orientation. Announced on every set.
#include "ZAVPrtPaperOrientation.h"
#include "ZAVPrtSettingsItem.h"

// The setter takes a non-const reference, so a caller needs a named value, not a temporary.
#define ZAVPrtPrinterPropertiesPaperOrientationItem_PROPERTIES(P, C) \
  P(C, PaperOrientation, ZAVPrtPaperOrientation, "ZAVPrtPaperOrientation", "", , Always, ZAVPrtPaperOrientation&, ZAVPrtPaperOrientation, const)

class ZAV_EXPORT ZAVPrtPrinterPropertiesPaperOrientationItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtPrinterPropertiesPaperOrientationItem, ZAVPrtPrinterPropertiesPaperOrientationItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtPrinterPropertiesPaperOrientationItem)
