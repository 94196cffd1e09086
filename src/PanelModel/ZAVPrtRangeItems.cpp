// The Range group's items: the area text, the clip and detail-sheet flags and the sheet
// range (all but the area announce on every set).
#include "ZAVBoxingOfZAVPrtSheetRange.h"
#include "ZAVPrtItemPattern.h"
#include "ZAVPrtRangeAreaItem.h"
#include "ZAVPrtRangeClipToSheetItem.h"
#include "ZAVPrtRangePrintDetailSheetItem.h"
#include "ZAVPrtRangeSheetRangeItem.h"

ZAV_PRT_DEFINE_ITEM(ZAVPrtRangeAreaItem, ZAVBaseUnknown, ZAVPrtRangeAreaItem_PROPERTIES)
ZAV_PRT_DEFINE_ITEM(ZAVPrtRangeClipToSheetItem, ZAVBaseUnknown, ZAVPrtRangeClipToSheetItem_PROPERTIES)
ZAV_PRT_DEFINE_ITEM(ZAVPrtRangePrintDetailSheetItem, ZAVBaseUnknown, ZAVPrtRangePrintDetailSheetItem_PROPERTIES)
ZAV_PRT_DEFINE_ITEM(ZAVPrtRangeSheetRangeItem, ZAVBaseUnknown, ZAVPrtRangeSheetRangeItem_PROPERTIES)
