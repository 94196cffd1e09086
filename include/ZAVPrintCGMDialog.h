#pragma once
// ZAVPrintCGMDialog: the CGM driver's options.
// Made by its late type "ZAVPrintCGMDialog" (fctCreateZAVPrintCGMDialog, the argument block of
// ZAVPrintDriverDialogBlock.h); the shared contract is ZAVPrintDriverDialog.h.
#include "ZAVPrintDriverDialog.h"
#include "ZAVPrintCGMProperties.h"

class ZAV_EXPORT ZAVPrintCGMDialog final : public ZAVPrintDriverDialogOf<ZAVPrintCGMProperties> {
public:
  explicit ZAVPrintCGMDialog(const ZAVPrintDriverDialogBlock* block);
  ~ZAVPrintCGMDialog() override;
};

// The late type's factory: block may be null; answers the built dialog (not shown),
// or null when it cannot be allocated.
ZAV_EXTERN_C void* fctCreateZAVPrintCGMDialog(void* block);
