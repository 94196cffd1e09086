// The banner group's items: text, position, the imposed size and its flag, the logo flag.
#include "ZAVPrtBannerBannerSizeItem.h"
#include "ZAVPrtBannerInsertLogoItem.h"
#include "ZAVPrtBannerPositionItem.h"
#include "ZAVPrtBannerTextItem.h"
#include "ZAVPrtBannerUseBannerSizeItem.h"
#include "ZAVPrtItemPattern.h"

ZAV_PRT_DEFINE_ITEM(ZAVPrtBannerBannerSizeItem, ZAVBaseUnknown, ZAVPrtBannerBannerSizeItem_PROPERTIES)
ZAV_PRT_DEFINE_ITEM(ZAVPrtBannerInsertLogoItem, ZAVBaseUnknown, ZAVPrtBannerInsertLogoItem_PROPERTIES)
ZAV_PRT_DEFINE_ITEM(ZAVPrtBannerPositionItem, ZAVBaseUnknown, ZAVPrtBannerPositionItem_PROPERTIES)
ZAV_PRT_DEFINE_ITEM(ZAVPrtBannerTextItem, ZAVBaseUnknown, ZAVPrtBannerTextItem_PROPERTIES)
ZAV_PRT_DEFINE_ITEM(ZAVPrtBannerUseBannerSizeItem, ZAVBaseUnknown, ZAVPrtBannerUseBannerSizeItem_PROPERTIES)
