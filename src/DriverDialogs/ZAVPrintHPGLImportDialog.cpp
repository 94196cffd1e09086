#include "ZAVPrintHPGLImportDialog.h"
#include "ZAVDlgHelpers.h"

#include "ZAVClassReset.h"
#include "ZAVPrintDriverDialogsModule.h"
#include "ZAVPrintFileGenerator.h"
#include "ZAVPrintHPGLDialog.h"
#include "ZAVPrintHPGLImportNotification.h"
#include "ZAVPrinterManager.h"

#include <functional>

namespace {

// The line of "HPGLListPrinters" at the last OK with a printer chosen: a position
// among the "HPGL" printers, not a printer.
int s_rememberedLine = 0;
const ZAVClassReset s_reset("ZAVPrintHPGLImportDialog.Line", [] { s_rememberedLine = 0; });

// Runs visit on each printer of language "HPGL", in list order, inside one walk of
// the printer list; visit answers false to stop.
void ForEachHPGLPrinter(const std::function<bool(ZAVPrinter&)>& visit) {
  ZAVPrinterManager::Begin(nullptr);
  const ZAVListPtrZAVPrinter& printers = ZAVPrinterManager::GetPrinterList();
  for (int i = 1; i <= printers.Size(); ++i) {
    ZAVPrinter* printer = printers[i];
    if (printer && printer->GetLanguage().Str() == "HPGL" && !visit(*printer)) break;
  }
  ZAVPrinterManager::End();
}

void SetSensitive(ZAVDialog* control, bool on) { control->SetSensitivity(on ? ZAVDlgEnable : ZAVDlgDisable); }
using ZAVDlgHelpers::IsChecked;

}  // namespace

ZAVPrintHPGLImportDialog::ZAVPrintHPGLImportDialog(const ZAVPrintDriverDialogBlock* block)
    : ZAVPrintDriverDialogOf(ZAVPrintDriverDialogId::HPGLImport, block) {}

ZAVPrintHPGLImportDialog::~ZAVPrintHPGLImportDialog() = default;

int ZAVPrintHPGLImportDialog::BuildControls() {
  auto* frame = new ZAVDlgFrame(this, "HPGL");
  frame->SetGridConstraints(0, 0);
  _printers = new ZAVDlgRadioButton(frame, "HPGLPrinters");
  _printers->SetGridConstraints(0, 0);
  _list = new ZAVDlgCombo(frame, "HPGLListPrinters", 0x40000);
  _list->SetGridConstraints(0, 1);
  _pens = new ZAVDlgRadioButton(frame, "HPGLPens");
  _pens->SetGridConstraints(1, 0);
  _pensButton = new ZAVDlgPushButton(frame, "HPGLPensButton");
  _pensButton->SetGridConstraints(1, 1);
  ForEachHPGLPrinter([this](ZAVPrinter& printer) {
    _list->SetLine(printer.GetDescription());
    ++_printerCount;
    return true;
  });
  // A list grown shorter since that OK shows no line.
  if (s_rememberedLine >= 0 && s_rememberedLine < _printerCount) _list->SetSelect(s_rememberedLine, 1);
  return 1;
}

void ZAVPrintHPGLImportDialog::ConnectControls() {
  Subscribe(_printers, _printers->GetRadBModifyNotification(), [this] { SetSensitive(_list, IsChecked(_printers)); });
  Subscribe(_pens, _pens->GetRadBModifyNotification(), [this] { SetSensitive(_pensButton, IsChecked(_pens)); });
  Subscribe(_pensButton, _pensButton->GetPushBActivateNotification(), [this] { OpenPenTable(); });

  ZAVPrintHPGLProperties* remembered = ZAVPrintHPGLImportRememberedPens();
  if (GetCustomPensFlag() == 1) {
    if (GetRecord() && remembered) remembered->SetPensOf(*GetRecord());
    _pens->SetState(ZAVDlgCheck, 1);
    SetSensitive(_pensButton, true);
    SetSensitive(_list, false);
  } else if (_printerCount > 0) {
    _printers->SetState(ZAVDlgCheck, 1);
    SetSensitive(_pensButton, false);
    SetSensitive(_list, true);
  } else {
    _pens->SetState(ZAVDlgCheck, 1);
    SetSensitive(_pensButton, true);
    SetSensitive(_printers, false);
    SetSensitive(_list, false);
  }
}

void ZAVPrintHPGLImportDialog::OpenPenTable() {
  ZAVPrintHPGLProperties* record = GetRecord();
  ZAVPrintHPGLProperties* remembered = ZAVPrintHPGLImportRememberedPens();
  if (record && remembered) record->SetPensOf(*remembered);
  auto* table = ZAVPrintDriverDialog::Make<ZAVPrintHPGLDialog>(this, record);
  if (!table) return;
  // The table has written the record (and kept it as "HPGL") when its OK arrives.
  Subscribe(table, table->GetDiaOKNotification(), [this] {
    if (GetRecord() && ZAVPrintHPGLImportRememberedPens()) ZAVPrintHPGLImportRememberedPens()->SetPensOf(*GetRecord());
  });
  table->SetVisibility(ZAVDlgShow);
}

// The import dialog's OK, with or without a record: the chosen printer's pens into
// the record, then the choice to the father.
void ZAVPrintHPGLImportDialog::TellFather(ZAVNotification*, int) {
  ZAVUnicodeString printerName;
  if (IsChecked(_printers)) {
    const int line = _list->GetSelect();
    s_rememberedLine = line;
    int index = 0;
    ForEachHPGLPrinter([&](ZAVPrinter& printer) {
      if (index++ != line) return true;
      const ZAVPrintFileGenerator* generator = printer.GetGenerator();
      ZAVBaseUnknown* driver = generator ? generator->GetDriverProperties() : nullptr;
      if (GetRecord() && driver && driver->IsAKindOf(ZAVPrintHPGLProperties::ClassName()))
        GetRecord()->SetPensOf(*static_cast<ZAVPrintHPGLProperties*>(driver));
      printerName = printer.GetDescription();
      return false;
    });
  }
  ZAVPrintHPGLImportNotification choice;
  const bool custom = IsChecked(_pens);
  choice.SetOption(custom ? 1 : 0);
  choice.SetPrinterName(custom ? ZAVUnicodeString() : printerName);
  if (GetFather()) SendNotification(GetFather(), &choice);
}

void* fctCreateZAVPrintHPGLImportDialog(void* block) { return ZAVPrintDriverDialog::Factory<ZAVPrintHPGLImportDialog>(block); }
