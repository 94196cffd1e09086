#pragma once
// ZAVPrintCGMProperties: the option record of the CGM generator.
// Its fields are the rows ZAV_PRINT_CGM_FIELDS of ZAVPrintOptionRecord.h.
#include "ZAVPrintOptionRecord.h"

class ZAV_EXPORT ZAVPrintCGMProperties : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVPrintCGMProperties)
  ZAV_PRINT_OPTION_FIELDS(ZAV_PRINT_CGM_FIELDS)
};
