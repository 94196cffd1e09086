#pragma once
// ZAVPrintPDFDialog: the PDF driver's options.
// Made by its late type "ZAVPrintPDFDialog" (fctCreateZAVPrintPDFDialog, the argument block of
// ZAVPrintDriverDialogBlock.h); the shared contract is ZAVPrintDriverDialog.h.
#include "ZAVPrintDriverDialog.h"
#include "ZAVPrintPDFProperties.h"

class ZAV_EXPORT ZAVPrintPDFDialog final : public ZAVPrintDriverDialogOf<ZAVPrintPDFProperties> {
public:
  explicit ZAVPrintPDFDialog(const ZAVPrintDriverDialogBlock* block);
  ~ZAVPrintPDFDialog() override;
};

// The late type's factory: block may be null; answers the built dialog (not shown),
// or null when it cannot be allocated.
ZAV_EXTERN_C void* fctCreateZAVPrintPDFDialog(void* block);
