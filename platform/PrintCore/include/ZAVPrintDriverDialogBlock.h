#pragma once
// The argument block that the printing core hands to the factory of a driver option
// dialog's late type (ZAVPrintFileGenerator::CreateOptionsDialog). Its layout is
// fixed; factories read it and nothing beyond byte 17. A null block stands for no
// parent, no record and both flags 0.
//
//   offset 0   parent        the dialog that becomes the option dialog's father
//   offset 8   record        the driver's option record, borrowed (never deleted by
//                            the dialog), may be null
//   offset 16  customPens    read by the HP-GL import dialog: 1 when the caller
//                            imports HP-GL with custom pens
//   offset 17  singleFormat  read by the raster dialog: non-zero offers only the
//                            record's current format
//
// The factory answers the new dialog, built but not shown (a ZAVDialog*, as the
// late type's void*), or null when it cannot be made.
#include <cstddef>
#include <cstdint>

class ZAVDialog;
class ZAVBaseUnknown;

struct ZAVPrintDriverDialogBlock {
  ZAVDialog* parent = nullptr;
  ZAVBaseUnknown* record = nullptr;
  uint8_t customPens = 0;
  uint8_t singleFormat = 0;
};
static_assert(offsetof(ZAVPrintDriverDialogBlock, parent) == 0);
static_assert(offsetof(ZAVPrintDriverDialogBlock, record) == 8);
static_assert(offsetof(ZAVPrintDriverDialogBlock, customPens) == 16);
static_assert(offsetof(ZAVPrintDriverDialogBlock, singleFormat) == 17);
