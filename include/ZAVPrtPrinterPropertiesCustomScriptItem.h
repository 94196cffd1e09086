#pragma once
// A printer's custom script, one text for Windows and one for UNIX. Announced on every
// set.
#include "ZAVPrtPrinterPropertiesCustomScript.h"
#include "ZAVPrtSettingsItem.h"

#define ZAVPrtPrinterPropertiesCustomScriptItem_PROPERTIES(P, C) \
  P(C, CustomScript, ZAVPrtPrinterPropertiesCustomScript, "ZAVPrtPrinterPropertiesCustomScript", "", , Always, ZAVPrtPrinterPropertiesCustomScript&, ZAVPrtPrinterPropertiesCustomScript, const)

class ZAV_EXPORT ZAVPrtPrinterPropertiesCustomScriptItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtPrinterPropertiesCustomScriptItem, ZAVPrtPrinterPropertiesCustomScriptItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtPrinterPropertiesCustomScriptItem)
