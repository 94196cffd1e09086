#pragma once
// ZAVPrintHPGL2Properties: the option record of the "HPGL2" generator, and the
// HP-GL/2 part of the HP 4000 series record. Its fields are the rows
// ZAV_PRINT_HPGL2_FIELDS of ZAVPrintOptionRecord.h; its pens are an embedded pen
// record, the record's own.
#include "ZAVPrintHPGLProperties.h"

class ZAV_EXPORT ZAVPrintHPGL2Properties : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVPrintHPGL2Properties)
  ZAV_PRINT_OPTION_FIELDS(ZAV_PRINT_HPGL2_FIELDS)
public:
  ZAVPrintHPGL2Properties() = default;
  // The embedded pen record (borrowed, lives with this record; edited in place).
  ZAVPrintHPGLProperties* GetHPGLProperties() { return &_pens; }
  const ZAVPrintHPGLProperties* GetHPGLProperties() const { return &_pens; }

private:
  ZAVPrintHPGLProperties _pens;
};
