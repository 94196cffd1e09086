// The main page's items outside its groups: the two file paths, the icon, the label,
// the number of copies and the preview's page browser.
#include "ZAVBoxingOfZAVPrtFilePathLogo.h"
#include "ZAVBoxingOfZAVPrtFilePathPrintToFile.h"
#include "ZAVBoxingOfZAVPrtIcon.h"
#include "ZAVBoxingOfZAVPrtPreviewCtl.h"
#include "ZAVPrtFilePathLogoItem.h"
#include "ZAVPrtFilePathPrintToFileItem.h"
#include "ZAVPrtIconItem.h"
#include "ZAVPrtItemPattern.h"
#include "ZAVPrtLabelItem.h"
#include "ZAVPrtNbCopyItem.h"
#include "ZAVPrtPreviewCtlItem.h"

ZAV_PRT_DEFINE_ITEM(ZAVPrtFilePathLogoItem, ZAVBaseUnknown, ZAVPrtFilePathLogoItem_PROPERTIES)
ZAV_PRT_DEFINE_ITEM(ZAVPrtFilePathPrintToFileItem, ZAVBaseUnknown, ZAVPrtFilePathPrintToFileItem_PROPERTIES)
ZAV_PRT_DEFINE_ITEM(ZAVPrtIconItem, ZAVBaseUnknown, ZAVPrtIconItem_PROPERTIES)
ZAV_PRT_DEFINE_ITEM(ZAVPrtLabelItem, ZAVBaseUnknown, ZAVPrtLabelItem_PROPERTIES)
ZAV_PRT_DEFINE_ITEM(ZAVPrtNbCopyItem, ZAVBaseUnknown, ZAVPrtNbCopyItem_PROPERTIES)
ZAV_PRT_DEFINE_ITEM(ZAVPrtPreviewCtlItem, ZAVBaseUnknown, ZAVPrtPreviewCtlItem_PROPERTIES)
