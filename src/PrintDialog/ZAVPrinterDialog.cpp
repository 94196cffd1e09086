#include "ZAVPrinterDialog.h"
#include "ZAVClassReset.h"
#include "ZAVPrintModifyNotificationInstances.h"
#include "ZAVPrinterManager.h"

// Made and destroyed by the print dialog module's load (ZAVPrintDialogModule.cpp).
ZAVDialogPrintParameters* ZAVPrinterDialog::_DlgParameters = nullptr;

namespace {
// The number of copies goes back to its load-time value, one.
const ZAVClassReset s_reset("ZAVPrinterDialog", [] {
  if (ZAVPrinterDialog::_DlgParameters) ZAVPrinterDialog::_DlgParameters->SetNbCopy(1);
});
}  // namespace

ZAVPrinterDialog::ZAVPrinterDialog(ZAVDialog* parent, const ZAVString& name, uint64_t, int wideCombo)
    : ZAVDlgFrame(parent, name, 0), _wideCombo(wideCombo) {
  _printerList = new ZAVDlgCombo(this, "PrinterList", 0x1040000);
  _printerList->SetVisibleTextWidth(_wideCombo ? 20 : 5);
  FillPrinterList();
  AddAnalyseNotificationCB(_printerList, _printerList->GetComboSelectNotification(),
                           &ZAVPrinterDialog::cb_PrinterSelected, nullptr);
}

ZAVPrinterDialog::~ZAVPrinterDialog() { delete _previousDefaultPrinter; }

ZAVString ZAVPrinterDialog::GetResourceFilename(int level) const {
  return level <= 0 ? ZAVString("ZAVPrinterDialog") : ZAVDlgFrame::GetResourceFilename(level - 1);
}

void ZAVPrinterDialog::FillPrinterList() {
  _printerList->ClearLine();
  _offered.RemoveAll();
  int defaultIndex = ZAVPrinterManager::GetDefaultPrinterIndex();
  for (int i = 0; i < ZAVPrinterManager::GetPrinterCount(); ++i) {
    _offered.Append(i);
    _printerList->SetLine(ZAVPrinterManager::GetPrinterFromIndex(i)->GetDescription(), -1, 0x40);
  }
  int line = _offered.Locate(defaultIndex) - 1;
  if (line >= 0) _printerList->SetSelect(line, 0);
}

int ZAVPrinterDialog::GetCopies() const { return _DlgParameters ? _DlgParameters->GetNbCopy() : 1; }

void ZAVPrinterDialog::SetCopies(int copies) {
  if (_DlgParameters) _DlgParameters->SetNbCopy(copies);
}

ZAVPrinter ZAVPrinterDialog::GetCurrentPrinter() const {
  if (ZAVPrinterManager::GetPrinterCount() < 1 || !_printerList) return ZAVPrinter();
  int position = _printerList->GetSelect() + 1;
  int index = position >= 1 && position <= _offered.Size() ? _offered[position] : 0;
  const ZAVPrinter* printer = ZAVPrinterManager::GetPrinterFromIndex(index);
  return printer ? *printer : ZAVPrinter();
}

ZAVNotification* ZAVPrinterDialog::GetModifyNotification() { return GetZAVPrinterDialogModifyNotificationInstance(); }

HRESULT ZAVPrinterDialog::GetPreviousDefaultPrinterIndex(int& index) const {
  if (!_previousDefaultPrinter) return E_FAIL;
  index = *_previousDefaultPrinter;
  return S_OK;
}

void ZAVPrinterDialog::SetPreviousDefaultPrinterIndexToNULL() {
  delete _previousDefaultPrinter;
  _previousDefaultPrinter = nullptr;
}

void ZAVPrinterDialog::cb_PrinterSelected(ZAVCommand*, ZAVNotification*, void*) {
  if (!_previousDefaultPrinter) _previousDefaultPrinter = new int(ZAVPrinterManager::GetDefaultPrinterIndex());
  int position = _printerList->GetSelect() + 1;
  int index = position >= 1 && position <= _offered.Size() ? _offered[position] : 0;
  ZAVPrinterManager::SetDefaultPrinterIndex(index);
  SendNotification(this, GetModifyNotification());
}
