#pragma once
// ZAVAddPrinterDialog: the dialog "AddPrinterDialog" that the printer manager frame
// opens from its "AddPrinter" button. The user picks one way of adding a printer,
// each a radio button with a label under it: connect a system printer
// ("WindowsAddPrtButn"), create a printer of the platform's own drivers
// ("UnixAddDrvButn", checked at start), or set one up with the external printer
// manager ("ExternDrvManagButn", only when there is one). The dialog adds nothing
// itself: OK calls the matching Display operation of its father when the father is
// a printer manager frame, then closes; Cancel and the window close just close.
// Closing sends the dialog's window close to its father and destroys the dialog
// after the current user action.
#include "ZAVDlgControls.h"
#include "ZAVDlgDialog.h"

class ZAV_EXPORT ZAVAddPrinterDialog : public ZAVDlgDialog {
public:
  // A window of style 0x40e01; its father is to be set by the caller.
  ZAVAddPrinterDialog(ZAVDialog* parent, const ZAVString& name);
  ~ZAVAddPrinterDialog() override;
  ZAVAddPrinterDialog(const ZAVAddPrinterDialog&) = delete;
  ZAVAddPrinterDialog& operator=(const ZAVAddPrinterDialog&) = delete;
  ZAVString GetResourceFilename(int level = 0) const override;

  // Makes the controls (the external choice only when the printer manager has an
  // external manager) and checks "UnixAddDrvButn"; lays them out in one column.
  void CreateControls();
  void CreateLayout();
  // 1 when "WindowsAddPrtButn" is checked, else 0.
  int GetPrinterType() const;

  void cb_OK(ZAVCommand*, ZAVNotification*, void*);
  void cb_CANCEL(ZAVCommand*, ZAVNotification*, void*);

private:
  void ConnectToPrinterWindows();
  void AddZAVEXDriver();
  void ExternalPrinterSetup();
  void Close();

  ZAVDlgLabel *_addPrtLabel = nullptr, *_blancLabel = nullptr, *_windowsAddPrtLabel = nullptr;
  ZAVDlgRadioButton* _windowsAddPrtButn = nullptr;
  ZAVDlgLabel* _unixAddDrvLabel = nullptr;
  ZAVDlgRadioButton* _unixAddDrvButn = nullptr;
  ZAVDlgLabel* _externDrvManagLabel = nullptr;
  ZAVDlgRadioButton* _externDrvManagButn = nullptr;
};
