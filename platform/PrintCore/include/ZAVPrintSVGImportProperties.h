#pragma once
// ZAVPrintSVGImportProperties: how SVG files are read in: the additional ICC profile. Copyable.
// Its fields are the rows ZAV_PRINT_SVGIMPORT_FIELDS of ZAVPrintOptionRecord.h.
#include "ZAVPrintOptionRecord.h"

class ZAV_EXPORT ZAVPrintSVGImportProperties : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVPrintSVGImportProperties)
  ZAV_PRINT_OPTION_FIELDS(ZAV_PRINT_SVGIMPORT_FIELDS)
};
