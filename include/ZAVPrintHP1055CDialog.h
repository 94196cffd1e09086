#pragma once
// ZAVPrintHP1055CDialog: the HP 1000 series driver's options.
// Made by its late type "ZAVPrintHP1055CDialog" (fctCreateZAVPrintHP1055CDialog, the argument block of
// ZAVPrintDriverDialogBlock.h); the shared contract is ZAVPrintDriverDialog.h.
#include "ZAVPrintDriverDialog.h"
#include "ZAVPrintHP1055CProperties.h"

class ZAV_EXPORT ZAVPrintHP1055CDialog final : public ZAVPrintDriverDialogOf<ZAVPrintHP1055CProperties> {
public:
  explicit ZAVPrintHP1055CDialog(const ZAVPrintDriverDialogBlock* block);
  ~ZAVPrintHP1055CDialog() override;
};

// The late type's factory: block may be null; answers the built dialog (not shown),
// or null when it cannot be allocated.
ZAV_EXTERN_C void* fctCreateZAVPrintHP1055CDialog(void* block);
