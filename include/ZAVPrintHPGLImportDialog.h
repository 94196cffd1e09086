#pragma once
// ZAVPrintHPGLImportDialog: the choice of the pens HP-GL files are imported with.
// Made by its late type "ZAVPrintHPGLImportDialog" (fctCreateZAVPrintHPGLImportDialog, the argument block of
// ZAVPrintDriverDialogBlock.h); the shared contract is ZAVPrintDriverDialog.h.
#include "ZAVPrintDriverDialog.h"
#include "ZAVPrintHPGLProperties.h"

class ZAV_EXPORT ZAVPrintHPGLImportDialog final : public ZAVPrintDriverDialogOf<ZAVPrintHPGLProperties> {
public:
  explicit ZAVPrintHPGLImportDialog(const ZAVPrintDriverDialogBlock* block);
  ~ZAVPrintHPGLImportDialog() override;
};

// The late type's factory: block may be null; answers the built dialog (not shown),
// or null when it cannot be allocated.
ZAV_EXTERN_C void* fctCreateZAVPrintHPGLImportDialog(void* block);
