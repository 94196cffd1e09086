#pragma once
// ZAVPDPluginDialog: the plug-in driver's dialog: the library that writes the driver's output.
// OK stores the path only when it names a shared library this machine could load (checked
// from its header, never loaded); otherwise, and always without a record, it warns
// ("BadLibrary") and the dialog stays open. OK tells the father nothing. Without a record
// the editor starts empty.
// Made by its late type "ZAVPDPluginDialog" (fctCreateZAVPDPluginDialog, the argument block of
// ZAVPrintDriverDialogBlock.h); the shared contract is ZAVPrintDriverDialog.h.
#include "ZAVPrintDriverDialog.h"
#include "ZAVPDPluginProperties.h"

class ZAV_EXPORT ZAVPDPluginDialog final : public ZAVPrintDriverDialogOf<ZAVPDPluginProperties> {
public:
  explicit ZAVPDPluginDialog(const ZAVPrintDriverDialogBlock* block);
  ~ZAVPDPluginDialog() override;

protected:
  int BuildControls() override;
  std::span<const ZAVPrintDriverRow> Rows() const override;
  void ConnectControls() override;
  int AcceptOK() override;

private:
  // Opens a file box on the editor's path (or any file) whose choice becomes the path.
  void Browse();

  ZAVDlgEditor* _editor = nullptr;
  ZAVDlgPushButton* _browse = nullptr;
};

// The late type's factory: block may be null; answers the built dialog (not shown),
// or null when it cannot be allocated.
ZAV_EXTERN_C void* fctCreateZAVPDPluginDialog(void* block);
