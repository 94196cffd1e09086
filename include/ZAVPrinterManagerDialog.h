#pragma once
// ZAVPrinterManagerDialog: the printer manager's window. It holds the one frame
// ZAVPrinterManagerFrame "PrinterManagerFrame" (ZAVPrinterManagerFrame.h), where the
// user administers the printers. OK makes the frame's default printer the printer
// manager's default and stores the default print parameters again; Cancel and the
// window close keep what the frame already did (a printer set as default stays).
// Each of the three ends the dialog: exactly one window close reaches its father,
// then the dialog is destroyed after the current user action.
#include "ZAVDlgDialog.h"

class ZAVPrinterManagerFrame;

class ZAV_EXPORT ZAVPrinterManagerDialog : public ZAVDlgDialog {
public:
  // A window of style 0x40e00 in a parent dialog, or a top-level window of the
  // application (the host's). The style is handed to the frame.
  ZAVPrinterManagerDialog(ZAVDialog* parent, const ZAVString& name, uint64_t style);
  ZAVPrinterManagerDialog(ZAVInteractiveApplication* application, const ZAVString& name, uint64_t style);
  // Destroys the frame at once.
  ~ZAVPrinterManagerDialog() override;
  ZAVPrinterManagerDialog(const ZAVPrinterManagerDialog&) = delete;
  ZAVPrinterManagerDialog& operator=(const ZAVPrinterManagerDialog&) = delete;
  ZAVString GetResourceFilename(int level = 0) const override;

  ZAVPrinterManagerFrame* GetFrame() const { return _frame; }
  // OK, Cancel and window close.
  void cb_Dismiss(ZAVCommand*, ZAVNotification*, void*);

private:
  void Build(uint64_t style);
  ZAVPrinterManagerFrame* _frame = nullptr;
};
