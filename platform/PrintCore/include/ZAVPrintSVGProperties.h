#pragma once
// ZAVPrintSVGProperties: the option record of the SVG generator.
// Its fields are the rows ZAV_PRINT_SVG_FIELDS of ZAVPrintOptionRecord.h.
#include "ZAVPrintOptionRecord.h"

class ZAV_EXPORT ZAVPrintSVGProperties : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVPrintSVGProperties)
  ZAV_PRINT_OPTION_FIELDS(ZAV_PRINT_SVG_FIELDS)
};
