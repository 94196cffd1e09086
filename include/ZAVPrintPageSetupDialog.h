#pragma once
// ZAVPrintPageSetupDialog: the page setup dialog of the print dialog. For now it
// offers the one closing callback that the library's small dialogs share (the
// printer filter dialog, the print-to-file names dialog, the printer-properties
// notice, and later the page setup and the driver option dialogs).
#include "ZAVDlgDialog.h"

class ZAV_EXPORT ZAVPrintPageSetupDialog {
public:
  // The Cancel and window-close callback: the dialog that sent it (sender) asks for
  // its delayed destruction. Nothing else is done and nothing is written back.
  static void cb_CANCEL(ZAVCommand* sender, ZAVNotification* n, void* data);
  // Subscribes the dialog's own Cancel and window close to cb_CANCEL.
  static void CloseOnCancel(ZAVDlgDialog* dialog);
};
