#pragma once
// ZAVPDPluginDialog: the plug-in driver's dialog: the library that writes the driver's output.
// Made by its late type "ZAVPDPluginDialog" (fctCreateZAVPDPluginDialog, the argument block of
// ZAVPrintDriverDialogBlock.h); the shared contract is ZAVPrintDriverDialog.h.
#include "ZAVPrintDriverDialog.h"
#include "ZAVPDPluginProperties.h"

class ZAV_EXPORT ZAVPDPluginDialog final : public ZAVPrintDriverDialogOf<ZAVPDPluginProperties> {
public:
  explicit ZAVPDPluginDialog(const ZAVPrintDriverDialogBlock* block);
  ~ZAVPDPluginDialog() override;
};

// The late type's factory: block may be null; answers the built dialog (not shown),
// or null when it cannot be allocated.
ZAV_EXTERN_C void* fctCreateZAVPDPluginDialog(void* block);
