// The Range group's items: the area text, the clip and detail-sheet flags (the flags
// announce on every set).
#include "ZAVPrtItemPattern.h"
#include "ZAVPrtRangeAreaItem.h"
#include "ZAVPrtRangeClipToSheetItem.h"
#include "ZAVPrtRangePrintDetailSheetItem.h"

ZAV_PRT_DEFINE_ITEM(ZAVPrtRangeAreaItem, ZAVBaseUnknown, ZAVPrtRangeAreaItem_PROPERTIES)
ZAV_PRT_DEFINE_ITEM(ZAVPrtRangeClipToSheetItem, ZAVBaseUnknown, ZAVPrtRangeClipToSheetItem_PROPERTIES)
ZAV_PRT_DEFINE_ITEM(ZAVPrtRangePrintDetailSheetItem, ZAVBaseUnknown, ZAVPrtRangePrintDetailSheetItem_PROPERTIES)
