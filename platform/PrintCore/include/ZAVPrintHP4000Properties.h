#pragma once
// ZAVPrintHP4000Properties: the option record of the HP 4000 series generator
// ("HP4000GL2"): its HP-GL/2 fields, then its own, the rows ZAV_PRINT_HP4000_FIELDS
// of ZAVPrintOptionRecord.h.
#include "ZAVPrintHPGL2Properties.h"

class ZAV_EXPORT ZAVPrintHP4000Properties : public ZAVPrintHPGL2Properties {
  ZAV_DECLARE_CLASS(ZAVPrintHP4000Properties)
  ZAV_PRINT_OPTION_FIELDS(ZAV_PRINT_HP4000_FIELDS)
};
