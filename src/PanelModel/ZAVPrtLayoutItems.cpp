// The layout group's items: alignment, fitting, form name, margins, page size, rotation,
// scale and the use of the image's own format.
#include "ZAVBoxingOfZAVPrtMarginLayout.h"
#include "ZAVPrtItemPattern.h"
#include "ZAVPrtLayoutAlignmentItem.h"
#include "ZAVPrtLayoutFittingItem.h"
#include "ZAVPrtLayoutFormItem.h"
#include "ZAVPrtLayoutMarginLayoutItem.h"
#include "ZAVPrtLayoutPageSizeItem.h"
#include "ZAVPrtLayoutRotationItem.h"
#include "ZAVPrtLayoutScaleItem.h"
#include "ZAVPrtLayoutUseImageFormatItem.h"

// Defines the layout group's eight items from their property-list macros, all on ZAVBaseUnknown.
// The load sequence registers them through their Item lines in ZAV_PRT_PANEL_MODEL_LIST, so an
// item added here needs a line there too. Only the page size item has handwritten members, which
// remember an earlier page's width and height.
ZAV_PRT_DEFINE_ITEM(ZAVPrtLayoutAlignmentItem, ZAVBaseUnknown, ZAVPrtLayoutAlignmentItem_PROPERTIES)
ZAV_PRT_DEFINE_ITEM(ZAVPrtLayoutFittingItem, ZAVBaseUnknown, ZAVPrtLayoutFittingItem_PROPERTIES)
ZAV_PRT_DEFINE_ITEM(ZAVPrtLayoutFormItem, ZAVBaseUnknown, ZAVPrtLayoutFormItem_PROPERTIES)
ZAV_PRT_DEFINE_ITEM(ZAVPrtLayoutMarginLayoutItem, ZAVBaseUnknown, ZAVPrtLayoutMarginLayoutItem_PROPERTIES)
ZAV_PRT_DEFINE_ITEM(ZAVPrtLayoutPageSizeItem, ZAVBaseUnknown, ZAVPrtLayoutPageSizeItem_PROPERTIES)
ZAV_PRT_DEFINE_ITEM(ZAVPrtLayoutRotationItem, ZAVBaseUnknown, ZAVPrtLayoutRotationItem_PROPERTIES)
ZAV_PRT_DEFINE_ITEM(ZAVPrtLayoutScaleItem, ZAVBaseUnknown, ZAVPrtLayoutScaleItem_PROPERTIES)
ZAV_PRT_DEFINE_ITEM(ZAVPrtLayoutUseImageFormatItem, ZAVBaseUnknown, ZAVPrtLayoutUseImageFormatItem_PROPERTIES)

float ZAVPrtLayoutPageSizeItem::GetPreviousPageWidth() const { return m_PreviousPageWidth; }
float ZAVPrtLayoutPageSizeItem::GetPreviousPageHeight() const { return m_PreviousPageHeight; }
// Stores the value as given, with no range check and no change to the height.
void ZAVPrtLayoutPageSizeItem::SetPreviousPageWidth(float width) { m_PreviousPageWidth = width; }
// Separate from the width, so a swap from 210 x 297 to 297 x 210 reads 297 x 297 between the two
// calls.
void ZAVPrtLayoutPageSizeItem::SetPreviousPageHeight(float height) { m_PreviousPageHeight = height; }
