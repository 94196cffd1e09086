#pragma once
// ZAVPrintHP1055CProperties: the option record of the HP 1000 series generator ("HP1000GL2").
// Its fields are the rows ZAV_PRINT_HP1055C_FIELDS of ZAVPrintOptionRecord.h.
#include "ZAVPrintOptionRecord.h"

class ZAV_EXPORT ZAVPrintHP1055CProperties : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVPrintHP1055CProperties)
  ZAV_PRINT_OPTION_FIELDS(ZAV_PRINT_HP1055C_FIELDS)
};
