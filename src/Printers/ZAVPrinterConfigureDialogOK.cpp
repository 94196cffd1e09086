// The printer configuration dialog: the driver's generator and options, and the OK
// that writes everything into the printer, with the generated Windows scripts.
#include "ZAVDlgControls.h"
#include "ZAVDlgHelpers.h"
#include "ZAVEnvironment.h"
#include "ZAVPrinterConfigurePlatform.h"
#include "ZAVPrintDriverManager.h"
#include "ZAVPrintFileGenerator.h"
#include "ZAVPrintForm.h"
#include "ZAVPrintPropertiesDialog.h"
#include "ZAVPrinter.h"
#include "ZAVPrinterConfigureDialog.h"
#include "ZAVPrinterConfigureScripts.h"
#include "ZAVPrinterDialog.h"
#include "ZAVPrinterManager.h"

#include <cstring>

namespace {

ZAVUnicodeString SelectedLine(const ZAVDlgCombo* combo) {
  ZAVUnicodeString text;
  if (combo && combo->GetSelect() >= 0) combo->GetLine(text, combo->GetSelect());
  return text;
}

using ZAVDlgHelpers::IsChecked;

}  // namespace

ZAVUnicodeString ZAVPrinterConfigureDialog::SelectedLanguage() const {
  if (!_langCombo) return ZAVUnicodeString();
  // Line i is element i + 1 of the 1-based list; no selection reads element 0, none.
  const ZAVListValZAVUnicodeString languages = ZAVPrintDriverManager::GetAvailableLanguages();
  const int element = _langCombo->GetSelect() + 1;
  return element >= 1 && element <= languages.Size() ? languages[element] : ZAVUnicodeString();
}

// ---------------------------------------------------------------- generator

void ZAVPrinterConfigureDialog::RetrieveGenerator() {
  if (!_langCombo) return;
  const ZAVUnicodeString language = SelectedLanguage();
  if (_generator && _generator->GetLanguage() == language) return;
  if (_printer->GetLanguage() == language) {
    if (ZAVPrintFileGenerator* own = _printer->GetGenerator()) {
      if (own != _generator) {
        own->AddRef();
        ReleaseGenerator();
        _generator = own;
      }
      return;
    }
  }
  ReleaseGenerator();
  _generator = ZAVPrintDriverManager::GetGenerator(language);
  if (!_generator) {
    ZAVDlgHelpers::ShowBox(this, "NoGenerator", 0x10240200,
                           ZAVDlgHelpers::Text(this, "NoGenerator.PText", "Cannot load driver", &language),
                           "Advanced Configuration");
  }
}

void ZAVPrinterConfigureDialog::cb_AdvancedConfig(ZAVCommand*, ZAVNotification*, void*) {
  if (!_langCombo) return;
  ZAVDlgHelpers::SetBusyCursor();
  RetrieveGenerator();
  if (!_generator) return;
  ZAVDlgDialog* options = ZAVPrintConfigureOptionsDialog(*_generator, this);
  if (!options) options = new ZAVPrintPropertiesDialog(this);
  options->SetVisibility(ZAVDlgShow);
  // The driver dialogs answer the toolkit's plain dialog type; the notice does not
  // and keeps its OK, which only closes it.
  if (_locked && std::strcmp(options->IsA(), ZAVDlgDialog::ClassName()) == 0)
    options->SetOKSensitivity(ZAVDlgDisable);
}

// ---------------------------------------------------------------- OK

void ZAVPrinterConfigureDialog::BuildDefaultExecutionLines() {
  const ZAVUnicodeString queue = SelectedLine(_queueCombo);
  const bool recorded = IsCapture() || IsReplay();
  const bool asked = !recorded && !queue.IsEmpty() && ZAVPrintIsSafeScriptText(queue.Str());
  bool answered = false;
  std::string target;
  if (asked) {
    ZAVPrintQueueInfo info;
    answered = ZAVPrintConfigureReadQueue(queue, info);
    if (answered) target = ZAVPrintQueueCopyTarget(info, ZAVGetEnv("COMPUTERNAME"), ZAVIsEnvSet("COMPUTERNAME"));
  }
  // The file the run-time script sets, as the printer now has it (written just
  // before): the default lines, the custom lines or the script left as it was.
  const std::string outputFile = ZAVPrintRunTimeOutputFile(_printer->GetWindowsRuntimeScript());
  _windowsExecutionLines = ZAVPrintDefaultExecutionLines(queue, asked, answered, target, outputFile);
}

void ZAVPrinterConfigureDialog::cb_OK(ZAVCommand*, ZAVNotification*, void*) {
  // Every refusal comes before anything is written.
  const ZAVUnicodeString outputFile = _fileNameEdit ? _fileNameEdit->GetText() : ZAVUnicodeString();
  const bool runTimeByDefault = !IsChecked(_runTimeCustomRadio);
  if (runTimeByDefault && !outputFile.IsEmpty() && !ZAVPrintIsSafeScriptText(outputFile.Str())) {
    ZAVDlgHelpers::ShowBox(
        this, "BadFileName", 0x10140200,
        ZAVDlgHelpers::Text(this, "BadFileName.PText",
                            "The output file name cannot hold \", %, &, |, <, >, ^ or control characters."),
        "Printer Properties");
    return;
  }
  RetrieveGenerator();
  if (_langCombo && !_generator) return;  // the "NoGenerator" box has said why

  if (_descEdit && !(_descEdit->GetText() == _printer->GetDescription())) {
    unsigned char replaced = 0;
    if (!ValidatePrinterName(_printer, _descEdit->GetText(), &replaced)) return;
    // A printer manager rebuilds its whole list when it learns this (HasReplacedPrinter).
    if (replaced) _replacedPrinter = 1;
  }

  _printer->SetDriverUnix(1);
  const ZAVUnicodeString language = SelectedLanguage();
  const ZAVListValZAVPrintForm& standard = ZAVPrintForm::GetStandardForms();
  ZAVPrintForm max = _printer->GetMaxForm();
  if (_maxPaperCombo && _maxPaperCombo->GetSelect() >= 0) {
    max = standard[_maxPaperCombo->GetSelect() + 1];
    _printer->SetMaxForm(max);
  }
  // The default form follows the combo's text; without a line it is the maximum
  // itself, never a form larger than the maximum.
  const ZAVUnicodeString defaultName = SelectedLine(_defaultPaperCombo);
  ZAVPrintForm form = max;
  for (int i = 1; i <= standard.Size(); ++i)
    if (standard[i].GetUnicodeName() == defaultName) {
      form = standard[i];
      break;
    }
  form.SetOrientation(IsChecked(_portrait) ? 0 : 1);
  _printer->SetDefaultForm(form);
  _printer->SetDefaultMargins(_marginLeft, _marginRight, _marginTop, _marginBottom);

  _printer->SetUnixRuntimeScript(_unixRuntimeLines);
  if (!runTimeByDefault) {
    _printer->SetWindowsRuntimeScript(_windowsRuntimeLines);
  } else if (!outputFile.IsEmpty()) {
    _windowsRuntimeLines = ZAVPrintDefaultRunTimeLines(outputFile);
    _printer->SetWindowsRuntimeScript(_windowsRuntimeLines);
  }
  _printer->SetUnixExecutionScript(_unixExecutionLines);
  if (IsChecked(_executionDefaultRadio)) BuildDefaultExecutionLines();
  _printer->SetWindowsExecutionScript(_windowsExecutionLines);

  _printer->SetLanguage(language);
  _printer->SetGenerator(_generator);

  _unixExecutionLines.RemoveAll();
  _unixRuntimeLines.RemoveAll();
  _windowsExecutionLines.RemoveAll();
  _windowsRuntimeLines.RemoveAll();

  ZAVPrintParameters parameters = ZAVPrinterManager::GetDefaultParameters();
  parameters.SetCurrentForm(_printer->GetDefaultForm());
  ZAVPrinterManager::SetDefaultParameters(parameters);

  ZAVCommand* father = GetFather();
  if (father && father->IsAKindOf(ZAVDlgFrame::ClassName()))
    father->SendNotification(father, ZAVPrinterDialog::GetModifyNotification());
  // The end is asked for before the father hears the OK: a father that destroys the
  // dialog on its OK leaves nothing to run on it afterwards.
  RequestDelayedDestruction();
  SendNotification(GetFather(), GetDiaOKNotification());
}
