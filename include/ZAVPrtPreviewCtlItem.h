#pragma once
// The preview's page browser. Announced on every set; the held ButtonLabel is the one
// the item was made with (ZAVPrtPreviewCtl's assignment leaves it out).
#include "ZAVPrtPreviewCtl.h"
#include "ZAVPrtSettingsItem.h"

#define ZAVPrtPreviewCtlItem_PROPERTIES(P, C) \
  P(C, PreviewCtl, ZAVPrtPreviewCtl, "ZAVPrtPreviewCtl", "", , Always, ZAVPrtPreviewCtl, const ZAVPrtPreviewCtl, const)

class ZAV_EXPORT ZAVPrtPreviewCtlItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtPreviewCtlItem, ZAVPrtPreviewCtlItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtPreviewCtlItem)
