#pragma once
// ZAVPrintSVGDialog: the SVG driver's options.
// Made by its late type "ZAVPrintSVGDialog" (fctCreateZAVPrintSVGDialog, the argument block of
// ZAVPrintDriverDialogBlock.h); the shared contract is ZAVPrintDriverDialog.h.
#include "ZAVPrintDriverDialog.h"
#include "ZAVPrintSVGProperties.h"

class ZAV_EXPORT ZAVPrintSVGDialog final : public ZAVPrintDriverDialogOf<ZAVPrintSVGProperties> {
public:
  explicit ZAVPrintSVGDialog(const ZAVPrintDriverDialogBlock* block);
  ~ZAVPrintSVGDialog() override;
};

// The late type's factory: block may be null; answers the built dialog (not shown),
// or null when it cannot be allocated.
ZAV_EXTERN_C void* fctCreateZAVPrintSVGDialog(void* block);
