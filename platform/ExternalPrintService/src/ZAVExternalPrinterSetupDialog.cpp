/*
 * Asks for a printer name and hands it to the printer service. The constructor subscribes the
 * window to its own OK, Cancel and close notifications, which lead to the three callbacks. A
 * successful OK and Cancel both end in Close, while cb_Close handles a close that came from the
 * window itself. Each way out passes the close on to the fathers and then queues the window for
 * destruction.
 */
#include "ZAVExternalPrinterSetupDialog.h"
#include "ZAVDlgNotify.h"
#include "ZAVIPrinterManager.h"

ZAV_IMPLEMENT_CLASS(ZAVExternalPrinterSetupDialog, ZAVDlgDialog, "ExternalPrintService")

namespace {
constexpr uint64_t kStyle = ZAVDlgWndModal | ZAVDlgWndBtnOK | ZAVDlgWndBtnCancel;
constexpr uint64_t kErrorBoxStyle = 0x10140200;
}  // namespace

ZAVExternalPrinterSetupDialog::ZAVExternalPrinterSetupDialog(ZAVDialog* parent, ZAVIPrinterManager* service)
    : ZAVDlgDialog(parent, "ExternalPrinterSetupDialog", kStyle), _service(service) {
  // Paired with the Release in the destructor; both accept a missing service.
  if (_service) _service->AddRef();
  SetTitle("Printer Setup");
  auto* label = new ZAVDlgLabel(this, "PrinterNameLabel");
  label->SetTitle("Printer name");
  label->SetGridConstraints(0, 0);
  _name = new ZAVDlgEditor(this, "PrinterName");
  _name->SetMaxLength(256);
  _name->SetGridConstraints(0, 1);
  AddAnalyseNotificationCB(this, GetDiaOKNotification(), &ZAVExternalPrinterSetupDialog::cb_OK, nullptr);
  AddAnalyseNotificationCB(this, GetDiaCANCELNotification(), &ZAVExternalPrinterSetupDialog::cb_Cancel, nullptr);
  AddAnalyseNotificationCB(this, GetWindCloseNotification(), &ZAVExternalPrinterSetupDialog::cb_Close, nullptr);
}

ZAVExternalPrinterSetupDialog::~ZAVExternalPrinterSetupDialog() {
  if (_service) _service->Release();
}

void ZAVExternalPrinterSetupDialog::cb_OK(ZAVCommand*, ZAVNotification*, void*) {
  if (!_service) return;
  // Any answer but 0 is a refusal: the reason is shown, and the window stays with its
  // subscriptions intact for another try.
  if (_service->SetupPrinter(_name->GetText()) != 0) {
    auto* box = new ZAVDlgNotify(this, "SetupFailed", kErrorBoxStyle);
    box->DisplayBlocked(_service->GetLastErrorText(), "Printer Setup");
    box->RequestDelayedDestruction();
    return;
  }
  Close();
}

void ZAVExternalPrinterSetupDialog::cb_Cancel(ZAVCommand*, ZAVNotification*, void*) { Close(); }

// The user closed the window: the close, taken here, goes on to the fathers.
void ZAVExternalPrinterSetupDialog::cb_Close(ZAVCommand*, ZAVNotification*, void*) {
  RemoveAnalyseNotificationCB(this, GetWindCloseNotification());
  // Taking the close here stopped its travel, so it is sent again from the father upwards, with
  // this window still as the sender.
  SendNotification(GetFather(), GetWindCloseNotification());
  RequestDelayedDestruction();
}

void ZAVExternalPrinterSetupDialog::Close() {
  // Sent to the window itself, the close travels on to its fathers: whoever listens
  // to this window hears it once.
  RemoveAnalyseNotificationCB(this, GetWindCloseNotification());
  SendNotification(this, GetWindCloseNotification());
  // Queued rather than deleted at once, because this runs inside one of the window's own
  // callbacks.
  RequestDelayedDestruction();
}

void ZAVInstallExternalSetupDialog(ZAVIPrinterManager& service) {
  // The factory holds a plain pointer, as the service itself keeps the factory; each dialog made
  // takes its own reference.
  ZAVIPrinterManager* served = &service;
  service.SetSetupDialogFactory(
      [served](ZAVDialog* parent) -> ZAVDialog* { return new ZAVExternalPrinterSetupDialog(parent, served); });
}
