#pragma once
// ZAVPrintPDFProperties: the option record of the PDF generator.
// Its fields are the rows ZAV_PRINT_PDF_FIELDS of ZAVPrintOptionRecord.h.
#include "ZAVPrintOptionRecord.h"

class ZAV_EXPORT ZAVPrintPDFProperties : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVPrintPDFProperties)
  ZAV_PRINT_OPTION_FIELDS(ZAV_PRINT_PDF_FIELDS)
};
