#include "ZAVPrintPageSetupDialog.h"

void ZAVPrintPageSetupDialog::cb_CANCEL(ZAVCommand* sender, ZAVNotification*, void*) {
  if (sender && ZAVCommand::IsAlive(sender)) sender->RequestDelayedDestruction();
}

void ZAVPrintPageSetupDialog::CloseOnCancel(ZAVDlgDialog* dialog) {
  if (!dialog) return;
  ZAVCommand::Method close = [](ZAVCommand* sender, ZAVNotification* n, void* data) { cb_CANCEL(sender, n, data); };
  dialog->AddAnalyseNotificationCB(dialog, dialog->GetDiaCANCELNotification()->IsA(), close, nullptr);
  dialog->AddAnalyseNotificationCB(dialog, dialog->GetWindCloseNotification()->IsA(), close, nullptr);
}
