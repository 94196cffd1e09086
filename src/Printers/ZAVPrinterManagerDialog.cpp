/*
 * Wraps the printer manager frame in a dialog of its own. Build creates the frame and sends OK,
 * Cancel and the window close to the same callback, cb_Dismiss. That callback stores the default
 * printer on OK alone, then ends the dialog and passes a window close on in every case.
 */
#include "ZAVPrinterManagerDialog.h"
#include "ZAVPrinterManager.h"
#include "ZAVPrinterManagerFrame.h"

#include <cstring>

namespace {
constexpr uint64_t kDialogStyle = 0x40e00;
}

ZAVPrinterManagerDialog::ZAVPrinterManagerDialog(ZAVDialog* parent, const ZAVString& name, uint64_t style)
    : ZAVDlgDialog(parent, name, kDialogStyle) {
  Build(style);
}

ZAVPrinterManagerDialog::ZAVPrinterManagerDialog(ZAVInteractiveApplication* application, const ZAVString& name,
                                                 uint64_t style)
    : ZAVDlgDialog(application, name, kDialogStyle) {
  Build(style);
}

// The caller's style goes to the frame only; the dialog itself is built with kDialogStyle.
void ZAVPrinterManagerDialog::Build(uint64_t style) {
  _frame = new ZAVPrinterManagerFrame(this, "PrinterManagerFrame", style);
  AddAnalyseNotificationCB(this, GetDiaOKNotification(), &ZAVPrinterManagerDialog::cb_Dismiss, nullptr);
  AddAnalyseNotificationCB(this, GetDiaCANCELNotification(), &ZAVPrinterManagerDialog::cb_Dismiss, nullptr);
  AddAnalyseNotificationCB(this, GetWindCloseNotification(), &ZAVPrinterManagerDialog::cb_Dismiss, nullptr);
  SetDefaultButton(0);
}

ZAVPrinterManagerDialog::~ZAVPrinterManagerDialog() {
  // The member is cleared before the deletion, so cb_Dismiss, which tests it, cannot reach a frame
  // being destroyed.
  ZAVPrinterManagerFrame* frame = _frame;
  _frame = nullptr;
  ZAVCommandDeletion(frame);
}

ZAVString ZAVPrinterManagerDialog::GetResourceFilename(int level) const {
  return level <= 0 ? ZAVString("ZAVPrinterManagerDialog") : ZAVDlgDialog::GetResourceFilename(level - 1);
}

void ZAVPrinterManagerDialog::cb_Dismiss(ZAVCommand*, ZAVNotification* n, void*) {
  // Cancel and the window close skip this block, yet they do not undo a default chosen in the
  // frame's menu, because cb_SetAsDefault stores it at once.
  if (n && !std::strcmp(n->IsA(), ZAVDlgDiaOKNotification::ClassName()) && _frame) {
    ZAVPrinterManager::SetDefaultPrinterIndex(_frame->GetDefaultPrinterIndex());
    ZAVPrinterManager::SaveDefaultPrinter();
    const ZAVPrintParameters parameters = ZAVPrinterManager::GetDefaultParameters();
    ZAVPrinterManager::SetDefaultParameters(parameters);
  }
  // The window close travels from the dialog to its father (nobody here takes it
  // any more), so the father hears of the end exactly once; nothing of the dialog
  // is used after it.
  RemoveAnalyseNotificationCB(this, GetWindCloseNotification());
  RequestDelayedDestruction();
  SendNotification(this, GetWindCloseNotification());
}
