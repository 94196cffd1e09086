#pragma once
// ZAVPrintRastDialog: the raster driver's options.
// Made by its late type "ZAVPrintRastDialog" (fctCreateZAVPrintRastDialog, the argument block of
// ZAVPrintDriverDialogBlock.h); the shared contract is ZAVPrintDriverDialog.h.
#include "ZAVPrintDriverDialog.h"
#include "ZAVPrintRastProperties.h"

class ZAV_EXPORT ZAVPrintRastDialog final : public ZAVPrintDriverDialogOf<ZAVPrintRastProperties> {
public:
  explicit ZAVPrintRastDialog(const ZAVPrintDriverDialogBlock* block);
  ~ZAVPrintRastDialog() override;
};

// The late type's factory: block may be null; answers the built dialog (not shown),
// or null when it cannot be allocated.
ZAV_EXTERN_C void* fctCreateZAVPrintRastDialog(void* block);
