// The preview form's item and its own late type.
#include "ZAVPrtPreviewFormItem.h"
#include "ZAVPrtItemPattern.h"

ZAV_PRT_DEFINE_ITEM(ZAVPrtPreviewFormItem, ZAVEventSubscriber, ZAVPrtPreviewFormItem_PROPERTIES)

void* fctCreateZAVPrtPreviewFormItem() { return ZAVPrtCreateItem<ZAVPrtPreviewFormItem>(); }
