#pragma once
// ZAVExternalPrinterSetupDialog: the external printer manager's own dialog for
// setting up a new printer of its service (ZAVIPrinterManager::CreateSetupDialog).
// It belongs to the service, not to the platform's print library; the host and the
// tests install it on the service they offer (ZAVInstallExternalSetupDialog).
//
// The window "ExternalPrinterSetupDialog" (OK and Cancel) holds the label
// "PrinterNameLabel" and the editor "PrinterName". OK sets up a printer of the typed
// name (ZAVIPrinterManager::SetupPrinter): on success the window sends its window
// close (to itself, so it travels on to its fathers) and goes; a refused name shows
// the blocking box "SetupFailed" with the service's reason and the window stays
// open. Cancel sends the window close the same way and goes; the window's own close
// goes as well. Whoever listens to the window's close hears it once.
#include "ZAVDlgControls.h"
#include "ZAVDlgDialog.h"

class ZAVIPrinterManager;

class ZAV_EXPORT ZAVExternalPrinterSetupDialog : public ZAVDlgDialog {
  ZAV_DECLARE_CLASS(ZAVExternalPrinterSetupDialog)
public:
  // The dialog of that service (one reference held while the dialog lives).
  ZAVExternalPrinterSetupDialog(ZAVDialog* parent, ZAVIPrinterManager* service);
  ~ZAVExternalPrinterSetupDialog() override;
  ZAVExternalPrinterSetupDialog(const ZAVExternalPrinterSetupDialog&) = delete;
  ZAVExternalPrinterSetupDialog& operator=(const ZAVExternalPrinterSetupDialog&) = delete;

  void cb_OK(ZAVCommand*, ZAVNotification*, void*);
  void cb_Cancel(ZAVCommand*, ZAVNotification*, void*);
  void cb_Close(ZAVCommand*, ZAVNotification*, void*);

private:
  void Close();
  ZAVIPrinterManager* _service;
  ZAVDlgEditor* _name = nullptr;
};

// Makes the service's setup dialogs this dialog (the service keeps the factory).
ZAV_EXPORT void ZAVInstallExternalSetupDialog(ZAVIPrinterManager& service);
