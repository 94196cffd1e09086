/*
 * Asks which kind of printer to add and hands the choice to the printer manager frame that opened
 * the dialog. The constructor builds the radio buttons, places them and subscribes the callbacks;
 * OK then looks for the checked button and calls the matching display method of the father. The
 * dialog adds no printer itself, and if its father is not a ZAVPrinterManagerFrame the choice has
 * no effect beyond closing. OK with a choice, Cancel and the window's close button all end in
 * Close.
 */
#include "ZAVAddPrinterDialog.h"
#include "ZAVDlgHelpers.h"
#include "ZAVPrinterManager.h"
#include "ZAVPrinterManagerFrame.h"

#include <cstring>

ZAVAddPrinterDialog::ZAVAddPrinterDialog(ZAVDialog* parent, const ZAVString& name)
    : ZAVDlgDialog(parent, name, 0x40e01) {
  // The controls must exist before the layout, which reads their pointers and skips the null ones.
  CreateControls();
  CreateLayout();
  AddAnalyseNotificationCB(this, GetDiaCANCELNotification(), &ZAVAddPrinterDialog::cb_CANCEL, nullptr);
  AddAnalyseNotificationCB(this, GetWindCloseNotification(), &ZAVAddPrinterDialog::cb_CANCEL, nullptr);
  // OK is always handled: without it the dialog would add nothing at all.
  AddAnalyseNotificationCB(this, GetDiaOKNotification(), &ZAVAddPrinterDialog::cb_OK, nullptr);
}

ZAVAddPrinterDialog::~ZAVAddPrinterDialog() = default;

ZAVString ZAVAddPrinterDialog::GetResourceFilename(int level) const {
  // Level 0 names this class's own resource file and higher levels go to the base with one less,
  // so level 1 is the base's level 0.
  return level <= 0 ? ZAVString("ZAVAddPrinterDialog") : ZAVDlgDialog::GetResourceFilename(level - 1);
}

void ZAVAddPrinterDialog::CreateControls() {
  // A second call returns here, so the controls are not created twice.
  if (_addPrtLabel) return;
  _addPrtLabel = new ZAVDlgLabel(this, "AddPrtLabel");
  _blancLabel = new ZAVDlgLabel(this, "BlancLabel");
  _windowsAddPrtLabel = new ZAVDlgLabel(this, "WindowsAddPrtLabel");
  _windowsAddPrtButn = new ZAVDlgRadioButton(this, "WindowsAddPrtButn");
  _unixAddDrvLabel = new ZAVDlgLabel(this, "UnixAddDrvLabel");
  _unixAddDrvButn = new ZAVDlgRadioButton(this, "UnixAddDrvButn");
  // The external choice is offered only when an external printer manager is present. Otherwise its
  // two pointers get no control, and the layout leaves their rows empty.
  if (ZAVPrinterManager::GetIPrinterManager()) {
    _externDrvManagLabel = new ZAVDlgLabel(this, "ExternDrvManagLabel");
    _externDrvManagButn = new ZAVDlgRadioButton(this, "ExternDrvManagButn");
  }
  _unixAddDrvButn->SetState(ZAVDlgCheck, 1);
}

void ZAVAddPrinterDialog::CreateLayout() {
  // One column, one control a row; the last row closes the column.
  ZAVDialog* const rows[] = {_addPrtLabel,     _blancLabel,      _windowsAddPrtButn,  _windowsAddPrtLabel,
                             _unixAddDrvButn,  _unixAddDrvLabel, _externDrvManagButn, _externDrvManagLabel};
  constexpr int kRows = static_cast<int>(sizeof rows / sizeof rows[0]);
  for (int row = 0; row < kRows; ++row)
    if (rows[row]) rows[row]->SetGridConstraints(row, 0, 1, 1, row == kRows - 1 ? 2 : 30);
}

// The answer is 1 for the Windows choice and 0 for both of the others, so it does not tell the
// driver and external choices apart.
int ZAVAddPrinterDialog::GetPrinterType() const { return ZAVDlgHelpers::IsChecked(_windowsAddPrtButn) ? 1 : 0; }

namespace {
ZAVPrinterManagerFrame* ManagerFrame(ZAVCommand* father) {
  // The comparison is on the exact class name, so a frame derived from ZAVPrinterManagerFrame
  // gives null, as does a missing father. The three methods below then do nothing.
  return father && !std::strcmp(father->IsA(), ZAVPrinterManagerFrame::ClassName())
             ? static_cast<ZAVPrinterManagerFrame*>(father)
             : nullptr;
}

using ZAVDlgHelpers::IsChecked;
}  // namespace

void ZAVAddPrinterDialog::ConnectToPrinterWindows() {
  if (ZAVPrinterManagerFrame* frame = ManagerFrame(GetFather())) frame->DisplayConnectToPrinterWindows();
}

void ZAVAddPrinterDialog::AddZAVEXDriver() {
  if (ZAVPrinterManagerFrame* frame = ManagerFrame(GetFather())) frame->DisplayZAVEXDriver();
}

void ZAVAddPrinterDialog::ExternalPrinterSetup() {
  if (ZAVPrinterManagerFrame* frame = ManagerFrame(GetFather())) frame->DisplayExternalPrinterSetup();
}

void ZAVAddPrinterDialog::cb_OK(ZAVCommand*, ZAVNotification*, void*) {
  if (IsChecked(_windowsAddPrtButn))
    ConnectToPrinterWindows();
  else if (IsChecked(_unixAddDrvButn))
    AddZAVEXDriver();
  else if (IsChecked(_externDrvManagButn))
    ExternalPrinterSetup();
  else
    return;  // nothing chosen: the dialog stays open
  Close();
}

void ZAVAddPrinterDialog::cb_CANCEL(ZAVCommand*, ZAVNotification*, void*) { Close(); }

void ZAVAddPrinterDialog::Close() {
  // The father may forget or destroy the dialog when it hears of the close, so the
  // destruction is asked for first and nothing of the dialog is used after.
  RemoveAnalyseNotificationCB(this, GetWindCloseNotification());
  RequestDelayedDestruction();
  SendNotification(GetFather(), GetWindCloseNotification());
}
