#pragma once
// ZAVPrintEPSDialog: the PostScript driver's options.
// Made by its late type "ZAVPrintEPSDialog" (fctCreateZAVPrintEPSDialog, the argument block of
// ZAVPrintDriverDialogBlock.h); the shared contract is ZAVPrintDriverDialog.h.
#include "ZAVPrintDriverDialog.h"
#include "ZAVPrintEPSProperties.h"

class ZAV_EXPORT ZAVPrintEPSDialog final : public ZAVPrintDriverDialogOf<ZAVPrintEPSProperties> {
public:
  explicit ZAVPrintEPSDialog(const ZAVPrintDriverDialogBlock* block);
  ~ZAVPrintEPSDialog() override;
};

// The late type's factory: block may be null; answers the built dialog (not shown),
// or null when it cannot be allocated.
ZAV_EXTERN_C void* fctCreateZAVPrintEPSDialog(void* block);
