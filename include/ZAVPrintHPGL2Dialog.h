#pragma once
// ZAVPrintHPGL2Dialog: the HP-GL/2 driver's options.
// Made by its late type "ZAVPrintHPGL2Dialog" (fctCreateZAVPrintHPGL2Dialog, the argument block of
// ZAVPrintDriverDialogBlock.h); the shared contract is ZAVPrintDriverDialog.h.
#include "ZAVPrintDriverDialog.h"
#include "ZAVPrintHPGL2Properties.h"

class ZAV_EXPORT ZAVPrintHPGL2Dialog final : public ZAVPrintDriverDialogOf<ZAVPrintHPGL2Properties> {
public:
  explicit ZAVPrintHPGL2Dialog(const ZAVPrintDriverDialogBlock* block);
  ~ZAVPrintHPGL2Dialog() override;
};

// The late type's factory: block may be null; answers the built dialog (not shown),
// or null when it cannot be allocated.
ZAV_EXTERN_C void* fctCreateZAVPrintHPGL2Dialog(void* block);
