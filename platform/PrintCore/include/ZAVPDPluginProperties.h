#pragma once
// ZAVPDPluginProperties: the option record of the plug-in driver: the library that writes its output.
// Its fields are the rows ZAV_PRINT_PDPLUGIN_FIELDS of ZAVPrintOptionRecord.h.
#include "ZAVPrintOptionRecord.h"

class ZAV_EXPORT ZAVPDPluginProperties : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVPDPluginProperties)
  ZAV_PRINT_OPTION_FIELDS(ZAV_PRINT_PDPLUGIN_FIELDS)
};
