#pragma once
// ZAVPrintEPSProperties: the option record of the PostScript generator.
// Its fields are the rows ZAV_PRINT_EPS_FIELDS of ZAVPrintOptionRecord.h.
#include "ZAVPrintOptionRecord.h"

class ZAV_EXPORT ZAVPrintEPSProperties : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVPrintEPSProperties)
  ZAV_PRINT_OPTION_FIELDS(ZAV_PRINT_EPS_FIELDS)
};
