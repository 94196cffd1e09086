#pragma once
// The preview form: the command that shows the print image (its image viewer). The item
// does not own the command and takes no reference on it; once the command is gone the
// item answers null, so nothing is ever reached through a command that no longer lives.
// Besides its builder the item has a late type of its own, "ZAVPrtPreviewFormItem",
// whose factory makes the item itself.
#include "ZAVCommand.h"
#include "ZAVEventSubscriber.h"
#include "ZAVPrtSettingsItem.h"

#define ZAVPrtPreviewFormItem_PROPERTIES(P, C) \
  P(C, ImageViewer, ZAVPrtWeakRef<ZAVCommand>, "ZAVCommand", "", nullptr, OnChange, ZAVCommand*, ZAVCommand*, const)

class ZAV_EXPORT ZAVPrtPreviewFormItem : public ZAVEventSubscriber {
  ZAV_PRT_ITEM(ZAVPrtPreviewFormItem, ZAVPrtPreviewFormItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtPreviewFormItem)
// The late type "ZAVPrtPreviewFormItem": a new item with its first reference, or null.
extern "C" ZAV_EXPORT void* fctCreateZAVPrtPreviewFormItem();
