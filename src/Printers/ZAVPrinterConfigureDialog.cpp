// The printer configuration dialog: construction, the controls and their layout,
// the sensitivity rules, the paper form combos, the default margins box, the script
// editors, Cancel and the name check. The driver options and the OK are in
// ZAVPrinterConfigureDialogOK.cpp.
#include "ZAVPrinterConfigureDialog.h"
#include "ZAVDlgControls.h"
#include "ZAVDlgHelpers.h"
#include "ZAVDlgNotify.h"
#include "ZAVEnvironment.h"
#include "ZAVPrintDriverManager.h"
#include "ZAVPrintFileGenerator.h"
#include "ZAVPrintForm.h"
#include "ZAVPrintMarginsDialog.h"
#include "ZAVPrintScriptEditorDialog.h"
#include "ZAVPrinter.h"
#include "ZAVPrinterManager.h"
#include "ZAVPrintersSettingsCtl.h"
#include "ZAVPrintersStore.h"

#include <cmath>

namespace {

constexpr uint64_t kWindowStyle = 0x41E00;
const char* const kLockedTitle = "Printer Properties     Parameters cannot be changed";
const char* const kNoMessage = "Cannot load message";

// A standard form completed by the printing core from its name alone.
ZAVPrintForm StandardForm(int index) { return ZAVPrintForm(ZAVPrintForm::GetStandardName(index), 0.f, 0.f, 0, 0); }

// Sizes read back from a store may differ from the table's by a rounding.
constexpr float kSizeSlackMm = 0.01f;

// An empty name is blank too, since the search then finds nothing. Only space, tab, carriage
// return and line feed count as blank: " A" is not blank because the search stops at index 1, and
// a form feed counts as text.
bool IsBlank(const ZAVUnicodeString& name) {
  const std::string& text = name.Str();
  return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

// ---------------------------------------------------------------- construction

ZAVPrinterConfigureDialog::ZAVPrinterConfigureDialog(ZAVDialog* parent, const ZAVString& name, ZAVPrinter& printer,
                                                     uint64_t)
    : ZAVDlgDialog(parent, name, kWindowStyle), _printer(&printer) {
  ZAVDlgHelpers::SetBusyCursor();
  // The device name decides two flags: _newPrinter, which picks the starting radios and queue, and
  // _locked, which disables OK here, in the margins box and in the script editors. An empty name
  // skips the probe and leaves both flags as initialised.
  const ZAVUnicodeString device = printer.GetDeviceName();
  printer.RetrieveDescription();
  if (!device.IsEmpty()) {
    if (ZAVIsPrinterSettingName(device)) {
      ZAVPrintersSettingsCtl* ctl = ZAVPrinterManager::GetPrintersSettingsCtl();
      if (!ctl) {
        _newPrinter = 1;
      } else {
        // Only state 2 locks the dialog; with state 1 it stays editable. The lock and the missing
        // entry are tested separately, so both flags can be set.
        unsigned char state = 0;
        ctl->GetLockState(device, state);
        _locked = state == 2 ? 1 : 0;
        SetOKSensitivity(_locked ? ZAVDlgDisable : ZAVDlgEnable);
        if (!ctl->HasEntry(device)) _newPrinter = 1;
      }
    } else {
      SetOKSensitivity(ZAVDlgEnable);
      // A device that is not a setting name is treated as a file path. A failed stat means a new
      // printer, and the access test runs only when the stat succeeds, so a new file does not lock
      // the dialog.
      if (ZAVFileStat(device) != 0) {
        _newPrinter = 1;
      } else if (_ZAVFileAccess(device, 2) != 0) {
        _locked = 1;
        SetOKSensitivity(ZAVDlgDisable);
      }
    }
  }
  if (_locked) SetTitle(ZAVDlgHelpers::Text(this, "TitleLock.PText", kLockedTitle));

  // This reference is held until the destructor's Release, so the printer stays valid while the
  // dialog is open, whatever the caller does with its own reference.
  _printer->AddRef();
  _printer->RetrieveScript();
  _printer->GetDefaultMargins(_marginLeft, _marginRight, _marginTop, _marginBottom);
  // From here on the dialog works on its own members. The margins box and the script editors write
  // to these and not to the printer, so their edits can be dropped without restoring anything on
  // it.
  _runTimeDefault = _printer->GetRunTimeDefault();
  _execDefault = _printer->GetExecDefault();
  _windowsRuntimeLines = _printer->GetWindowsRuntimeScript();
  _unixRuntimeLines = _printer->GetUnixRuntimeScript();
  _windowsExecutionLines = _printer->GetWindowsExecutionScript();
  _unixExecutionLines = _printer->GetUnixExecutionScript();

  AddAnalyseNotificationCB(this, GetDiaOKNotification(), &ZAVPrinterConfigureDialog::cb_OK, nullptr);
  AddAnalyseNotificationCB(this, GetDiaCANCELNotification(), &ZAVPrinterConfigureDialog::cb_CANCEL, nullptr);
  AddAnalyseNotificationCB(this, GetWindCloseNotification(), &ZAVPrinterConfigureDialog::cb_CANCEL, nullptr);

  // The layout uses the controls without null tests, so they must be created first. The controls
  // in turn read members set above, such as _newPrinter and _execDefault.
  CreateControls();
  CreateLayout();
}

ZAVPrinterConfigureDialog::~ZAVPrinterConfigureDialog() {
  ReleaseGenerator();
  if (_printer) _printer->Release();
  _printer = nullptr;
}

ZAVString ZAVPrinterConfigureDialog::GetResourceFilename(int level) const {
  return level <= 0 ? ZAVString("ZAVPrinterConfigureDialog") : ZAVDlgDialog::GetResourceFilename(level - 1);
}

// The pointer is cleared after the release, so a second call does nothing instead of releasing the
// same reference twice.
void ZAVPrinterConfigureDialog::ReleaseGenerator() {
  if (_generator) _generator->Release();
  _generator = nullptr;
}

// ---------------------------------------------------------------- controls

void ZAVPrinterConfigureDialog::CreateControls() {
  _printerFrame = new ZAVDlgFrame(this, "Printer", 0);
  _descriptionLabel = new ZAVDlgLabel(_printerFrame, "Description", 0);
  _descEdit = new ZAVDlgEditor(_printerFrame, "DescEdit", 0);
  _descEdit->SetText(_printer->GetDescription(), 0);
  _descEdit->SetVisibleTextWidth(40);
  _driverLabel = new ZAVDlgLabel(_printerFrame, "Driver", 0);
  _languageFrame = new ZAVDlgFrame(_printerFrame, "Language", 0xC0000);
  _langCombo = new ZAVDlgCombo(_languageFrame, "LangCombo", 0x200000);
  _langCombo->SetVisibleTextWidth(30);
  // Line i stands for language i + 1 of the 1-based list.
  const ZAVListValZAVUnicodeString languages = ZAVPrintDriverManager::GetAvailableLanguages();
  for (int i = 1; i <= languages.Size(); ++i) _langCombo->SetLine(ZAVPrintDriverManager::GetDescription(languages[i]));
  _langCombo->SetSelect(ZAVPrintDriverManager::GetDescription(_printer->GetLanguage()), 1);
  _advancedConfiguration = new ZAVDlgPushButton(_languageFrame, "AdvancedConfiguration", 0);
  AddAnalyseNotificationCB(_advancedConfiguration, _advancedConfiguration->GetPushBActivateNotification(),
                           &ZAVPrinterConfigureDialog::cb_AdvancedConfig, nullptr);

  _paperFormatFrame = new ZAVDlgFrame(this, "PaperFormat", 0);
  _defaultFormatLabel = new ZAVDlgLabel(_paperFormatFrame, "DefaultFormat", 0);
  _maximumLabel = new ZAVDlgLabel(_paperFormatFrame, "Maximum", 0);
  _defaultPaperCombo = new ZAVDlgCombo(_paperFormatFrame, "DefaultPaperCombo", 0x40000);
  _defaultPaperCombo->SetVisibleTextWidth(12);
  _maxPaperCombo = new ZAVDlgCombo(_paperFormatFrame, "MaxPaperCombo", 0x40000);
  _maxPaperCombo->SetVisibleTextWidth(12);
  // Filled before cb_MaxForm is subscribed. That handler makes the maximum the default form, so
  // running it during the fill would replace the printer's own default form in the combo.
  FillPaperCombos();
  AddAnalyseNotificationCB(_maxPaperCombo, _maxPaperCombo->GetComboSelectNotification(),
                           &ZAVPrinterConfigureDialog::cb_MaxForm, nullptr);
  _orientationFrame = new ZAVDlgFrame(_paperFormatFrame, "Orientation", 0xC0000);
  _portrait = new ZAVDlgRadioButton(_orientationFrame, "Portrait", 0);
  _landscape = new ZAVDlgRadioButton(_orientationFrame, "Landscape", 0);
  if (_printer->GetDefaultForm().GetOrientation() == 0) _portrait->SetState(ZAVDlgCheck, 1);
  else _landscape->SetState(ZAVDlgCheck, 1);
  _defaultMargins = new ZAVDlgPushButton(_paperFormatFrame, "DefaultMargins", 0);
  AddAnalyseNotificationCB(_defaultMargins, _defaultMargins->GetPushBActivateNotification(),
                           &ZAVPrinterConfigureDialog::cb_Margins, nullptr);

  _scriptsFrame = new ZAVDlgFrame(this, "Scripts", 0);
  _scripts1Frame = new ZAVDlgFrame(_scriptsFrame, "Scripts1", 0xC0000);
  _scripts2Frame = new ZAVDlgFrame(_scriptsFrame, "Scripts2", 0xC0000);
  _declarationLabel = new ZAVDlgLabel(_scriptsFrame, "Declaration", 0);
  _outputFileNameLabel = new ZAVDlgLabel(_scriptsFrame, "OutputFileName", 0);
  _outputFileNameLabel->SetSensitivity(ZAVDlgDisable);
  _fileNameEdit = new ZAVDlgEditor(_scriptsFrame, "FileNameEdit", 0);
  _fileNameEdit->SetVisibleTextWidth(20);
  _fileNameEdit->SetSensitivity(ZAVDlgDisable);
  _fileNameEdit->SetText(_runTimeDefault, 0);
  _runTimeDefaultRadio = new ZAVDlgRadioButton(_scripts1Frame, "RunTimeDefault", 0);
  _runTimeCustomRadio = new ZAVDlgRadioButton(_scripts1Frame, "RunTimeCustom", 0);
  _runTimeEdit = new ZAVDlgPushButton(_scriptsFrame, "RunTimeEdit", 0);
  AddAnalyseNotificationCB(_runTimeEdit, _runTimeEdit->GetPushBActivateNotification(),
                           &ZAVPrinterConfigureDialog::cb_EditRunTime, nullptr);
  _executionLabel = new ZAVDlgLabel(_scriptsFrame, "Execution", 0);
  _executionDefaultRadio = new ZAVDlgRadioButton(_scripts2Frame, "ExecutionDefault", 0);
  _executionCustomRadio = new ZAVDlgRadioButton(_scripts2Frame, "ExecutionCustom", 0);
  _queueLabel = new ZAVDlgLabel(_scriptsFrame, "Queue", 0);
  _queueLabel->SetSensitivity(ZAVDlgDisable);
  _queueCombo = new ZAVDlgCombo(_scriptsFrame, "QueueCombo", 0xC0000);
  _queueCombo->SetVisibleTextWidth(6);
  _queueCombo->SetSensitivity(ZAVDlgDisable);
  const ZAVListValZAVUnicodeString queues = ZAVPrinterManager::GetQueueList();
  for (int i = 1; i <= queues.Size(); ++i) _queueCombo->SetLine(queues[i]);
  // For a new printer the queue is taken from LPDEST, the environment variable that names the
  // destination for lp, and failing that from the default printer's description. With neither, no
  // queue is selected here. An existing printer shows the value read from it at construction.
  if (_newPrinter) {
    if (ZAVIsEnvSet("LPDEST")) {
      _queueCombo->SetSelect(ZAVUnicodeString(ZAVGetEnv("LPDEST")), 1);
    } else if (const ZAVPrinter* byDefault = ZAVPrinterManager::GetDefaultPrinter()) {
      _queueCombo->SetSelect(byDefault->GetDescription(), 1);
    }
  } else {
    _queueCombo->SetSelect(_execDefault, 1);
  }
  _executionEdit = new ZAVDlgPushButton(_scriptsFrame, "ExecutionEdit", 0);
  AddAnalyseNotificationCB(_executionEdit, _executionEdit->GetPushBActivateNotification(),
                           &ZAVPrinterConfigureDialog::cb_EditScript, nullptr);

  // The radios are set before their callbacks are subscribed.
  _runTimeCustomRadio->SetState(ZAVDlgCheck, 1);
  (_newPrinter ? _runTimeDefaultRadio : _runTimeCustomRadio)->SetState(ZAVDlgCheck, 1);
  (_newPrinter ? _executionDefaultRadio : _executionCustomRadio)->SetState(ZAVDlgCheck, 1);
  // A radio that the toolkit unchecks raises nothing, so both radios of a pair
  // run the rule; it reads the default radio.
  for (ZAVDlgRadioButton* radio : {_runTimeDefaultRadio, _runTimeCustomRadio})
    AddAnalyseNotificationCB(radio, radio->GetRadBModifyNotification(), &ZAVPrinterConfigureDialog::cb_DefaultRunTime,
                             nullptr);
  for (ZAVDlgRadioButton* radio : {_executionDefaultRadio, _executionCustomRadio})
    AddAnalyseNotificationCB(radio, radio->GetRadBModifyNotification(), &ZAVPrinterConfigureDialog::cb_DefaultScript,
                             nullptr);
  // The sensitivities follow the radios from the start, so that a new printer's
  // output file and queue can be chosen at once.
  cb_DefaultRunTime(nullptr, nullptr, nullptr);
  // Both handlers ignore their arguments, so they can be called directly with nulls. They must run
  // after the radios they read and the controls they switch have been created.
  cb_DefaultScript(nullptr, nullptr, nullptr);
}

// The maximum combo gets every standard form, so its line number is also the form's index in the
// table, which cb_MaxForm relies on. The default combo is filtered and has no such match.
void ZAVPrinterConfigureDialog::FillPaperCombos() {
  const int count = ZAVPrintForm::GetStandardCount();
  const ZAVUnicodeString& maxName = _printer->GetMaxForm().GetUnicodeName();
  int maxLine = 0;
  for (int i = 0; i < count; ++i) {
    const ZAVUnicodeString name = StandardForm(i).GetUnicodeName();
    _maxPaperCombo->SetLine(name);
    if (maxLine == 0 && name == maxName) maxLine = i;
  }
  if (count > 0) _maxPaperCombo->SetSelect(maxLine, 0);
  const ZAVPrintForm& max = _printer->GetMaxForm();
  FillDefaultPaperCombo(max.GetWidth(0), max.GetHeight(0), _printer->GetDefaultForm().GetUnicodeName(), 1);
}

// The standard forms no larger than the maximum, in the standard order; a maximum
// of no size (a printer never given one) keeps every form.
void ZAVPrinterConfigureDialog::FillDefaultPaperCombo(float maxWidth, float maxHeight,
                                                      const ZAVUnicodeString& selectName, int notify) {
  if (!_defaultPaperCombo) return;
  _defaultPaperCombo->ClearLine();
  const bool limited = maxWidth > 0.f && maxHeight > 0.f;
  int kept = 0, selectLine = -1;
  for (int i = 0; i < ZAVPrintForm::GetStandardCount(); ++i) {
    const ZAVPrintForm form = StandardForm(i);
    // Each side is compared as it stands, without turning the form. Against a maximum of 210 x
    // 297, a form of 210.005 x 297 is kept, one of 210.02 x 297 is dropped, and 297 x 210 is
    // dropped because 297 exceeds 210.01.
    if (limited && (form.GetWidth(0) > maxWidth + kSizeSlackMm || form.GetHeight(0) > maxHeight + kSizeSlackMm))
      continue;
    // The line to select is counted in kept forms, because a dropped form has no line. If forms 0
    // and 1 are dropped and form 2 matches, selectLine is 0, not 2. The first match wins if names
    // repeat.
    if (selectLine < 0 && form.GetUnicodeName() == selectName) selectLine = kept;
    _defaultPaperCombo->SetLine(form.GetUnicodeName());
    ++kept;
  }
  // A wanted form that was filtered out or is not in the table falls back to the first kept line.
  // With no form kept there is no line to select.
  if (kept > 0) _defaultPaperCombo->SetSelect(selectLine < 0 ? 0 : selectLine, notify);
}

void ZAVPrinterConfigureDialog::CreateLayout() {
  // Rows and columns from 0, top left.
  _printerFrame->SetGridConstraints(0, 0);
  // Cells are counted within each parent's grid, which is why several controls can have (0, 0)
  // without sharing a cell. A control given another parent in CreateControls needs new coordinates
  // here.
  _paperFormatFrame->SetGridConstraints(1, 0);
  _scriptsFrame->SetGridConstraints(2, 0);

  _descriptionLabel->SetGridConstraints(0, 0);
  _descEdit->SetGridConstraints(0, 1);
  _driverLabel->SetGridConstraints(1, 0);
  _languageFrame->SetGridConstraints(1, 1);
  _langCombo->SetGridConstraints(0, 0);
  _advancedConfiguration->SetGridConstraints(0, 1);

  _defaultFormatLabel->SetGridConstraints(0, 0);
  _defaultPaperCombo->SetGridConstraints(0, 1);
  _orientationFrame->SetGridConstraints(0, 2);
  _maximumLabel->SetGridConstraints(1, 0);
  _maxPaperCombo->SetGridConstraints(1, 1);
  _defaultMargins->SetGridConstraints(1, 2);
  _portrait->SetGridConstraints(0, 0);
  _landscape->SetGridConstraints(0, 1);

  _runTimeDefaultRadio->SetGridConstraints(0, 0);
  _runTimeCustomRadio->SetGridConstraints(1, 0);
  _executionDefaultRadio->SetGridConstraints(0, 0);
  _executionCustomRadio->SetGridConstraints(1, 0);
  _declarationLabel->SetGridConstraints(0, 0, 1, 2);
  _scripts1Frame->SetGridConstraints(0, 1, 1, 2);
  _outputFileNameLabel->SetGridConstraints(0, 2);
  _fileNameEdit->SetGridConstraints(0, 3);
  _runTimeEdit->SetGridConstraints(1, 3);
  _executionLabel->SetGridConstraints(2, 0, 1, 2);
  _scripts2Frame->SetGridConstraints(2, 1, 1, 2);
  _queueLabel->SetGridConstraints(2, 2);
  _queueCombo->SetGridConstraints(2, 3);
  _executionEdit->SetGridConstraints(3, 3);
}

// ---------------------------------------------------------------- sensitivities

void ZAVPrinterConfigureDialog::cb_DefaultRunTime(ZAVCommand*, ZAVNotification*, void*) {
  if (!_runTimeDefaultRadio) return;
  // The output file name goes with the default declaration and the edit button with a custom one,
  // so the two are never enabled together. _locked is not consulted: a locked printer's scripts
  // can still be opened for reading, and OpenScriptEditor then disables the editor's OK.
  const bool byDefault = _runTimeDefaultRadio->GetState() == ZAVDlgCheck;
  if (_outputFileNameLabel) _outputFileNameLabel->SetSensitivity(byDefault ? ZAVDlgEnable : ZAVDlgDisable);
  if (_fileNameEdit) _fileNameEdit->SetSensitivity(byDefault ? ZAVDlgEnable : ZAVDlgDisable);
  if (_runTimeEdit) _runTimeEdit->SetSensitivity(byDefault ? ZAVDlgDisable : ZAVDlgEnable);
}

void ZAVPrinterConfigureDialog::cb_DefaultScript(ZAVCommand*, ZAVNotification*, void*) {
  if (!_executionDefaultRadio || !_queueLabel || !_queueCombo || !_executionEdit) return;
  const bool byDefault = _executionDefaultRadio->GetState() == ZAVDlgCheck;
  _queueLabel->SetSensitivity(byDefault ? ZAVDlgEnable : ZAVDlgDisable);
  _queueCombo->SetSensitivity(byDefault ? ZAVDlgEnable : ZAVDlgDisable);
  _executionEdit->SetSensitivity(byDefault ? ZAVDlgDisable : ZAVDlgEnable);
}

// ---------------------------------------------------------------- paper forms

void ZAVPrinterConfigureDialog::cb_MaxForm(ZAVCommand*, ZAVNotification*, void*) {
  if (!_maxPaperCombo || !_defaultPaperCombo) return;
  // The chosen maximum passes its own size filter, so its name is found and selected below, while
  // the smaller forms stay available in the list.
  const ZAVPrintForm max = StandardForm(_maxPaperCombo->GetSelect());
  // The new maximum becomes the default form, even when the previous one still fits.
  FillDefaultPaperCombo(max.GetWidth(0), max.GetHeight(0), max.GetUnicodeName(), 1);
}

// ---------------------------------------------------------------- default margins

void ZAVPrinterConfigureDialog::cb_Margins(ZAVCommand*, ZAVNotification*, void*) {
  ZAVDlgHelpers::SetBusyCursor();
  // Each press makes a new box; the kept pointers designate the newest.
  _marginsBox = new ZAVDlgDialog(this, "DefaultMargins", 0x40E00);
  AddAnalyseNotificationCB(_marginsBox, _marginsBox->GetDiaOKNotification(), &ZAVPrinterConfigureDialog::cb_MarginsOK,
                           nullptr);
  AddAnalyseNotificationCB(_marginsBox, _marginsBox->GetDiaCANCELNotification(),
                           &ZAVPrinterConfigureDialog::cb_MarginsCANCEL, nullptr);
  AddAnalyseNotificationCB(_marginsBox, _marginsBox->GetWindCloseNotification(),
                           &ZAVPrinterConfigureDialog::cb_MarginsCANCEL, nullptr);
  _marginsFrame = new ZAVPrintMarginsDialog(_marginsBox, "Margins", 0x40000, ZAVPrintMarginsDialog::TwoByTwo);
  // The frame starts from the dialog's current margins, so a box opened again shows the values
  // last confirmed.
  _marginsFrame->SetMargins(_marginLeft, _marginRight, _marginTop, _marginBottom);
  _marginsBox->SetVisibility(ZAVDlgShow);
  if (_locked) _marginsBox->SetOKSensitivity(ZAVDlgDisable);
}

// Two boxes can be open at once. If box A is opened and then box B, OK in A arrives with A as the
// sender while _marginsBox is B. A is then checked to be alive and a dialog, and its frame is
// found by the child name "Margins" that cb_Margins gave it.
void ZAVPrinterConfigureDialog::cb_MarginsOK(ZAVCommand* sender, ZAVNotification*, void*) {
  // The box that was confirmed answers with its own frame, also when a newer box
  // was opened since (the kept pointers are the newest box's).
  ZAVDlgDialog* box = sender == _marginsBox ? _marginsBox : nullptr;
  ZAVPrintMarginsDialog* frame = box ? _marginsFrame : nullptr;
  if (!box && sender && ZAVCommand::IsAlive(sender) && sender->IsAKindOf(ZAVDlgDialog::ClassName())) {
    box = static_cast<ZAVDlgDialog*>(sender);
    for (ZAVDialog* child : box->GetChildren())
      if (child->GetName() == ZAVString("Margins")) frame = static_cast<ZAVPrintMarginsDialog*>(child);
  }
  if (!box || !frame) return;
  float left = 0.f, right = 0.f, top = 0.f, bottom = 0.f;
  // The values go into locals first, so one bad margin leaves all four stored ones unchanged and
  // the box open. The isfinite test is needed because NaN compares false with both bounds and
  // would pass them. Zero and the maximum itself are accepted.
  frame->GetMargins(left, right, top, bottom);
  // The frame keeps what was typed; a margin must be a length a printer can hold.
  for (float m : {left, right, top, bottom})
    if (!std::isfinite(m) || m < 0.f || m > ZAVPrinterMaxLengthMm) {
      ZAVDlgHelpers::ShowBox(
          box, "BadMargins", 0x10140200,
          ZAVDlgHelpers::Text(this, "BadMargins.PText", "A margin must be a length from 0 to 100 m."),
          "Default Margins");
      return;
    }
  _marginLeft = left, _marginRight = right, _marginTop = top, _marginBottom = bottom;
  box->RequestDelayedDestruction();
  // Confirming an older box must not clear the pointers, which then still belong to the newest
  // one.
  if (box == _marginsBox) _marginsBox = nullptr, _marginsFrame = nullptr;
}

// Nothing is stored, so the next box starts from the margins last confirmed.
void ZAVPrinterConfigureDialog::cb_MarginsCANCEL(ZAVCommand* sender, ZAVNotification*, void*) {
  if (sender && ZAVCommand::IsAlive(sender)) sender->RequestDelayedDestruction();
  if (sender == _marginsBox) _marginsBox = nullptr, _marginsFrame = nullptr;
}

// ---------------------------------------------------------------- script editors

void ZAVPrinterConfigureDialog::OpenScriptEditor(const char* name, ZAVListValZAVUnicodeString* unixLines,
                                                 ZAVListValZAVUnicodeString* windowsLines) {
  ZAVDlgHelpers::SetBusyCursor();
  // The editor receives pointers to this dialog's own lists, and its OK replaces their whole
  // content. If two editors are open on the same pair, the one confirmed last decides.
  auto* editor = new ZAVPrintScriptEditorDialog(this, name, unixLines, windowsLines);
  editor->SetVisibility(ZAVDlgShow);
  if (_locked) editor->SetOKSensitivity(ZAVDlgDisable);
}

void ZAVPrinterConfigureDialog::cb_EditRunTime(ZAVCommand*, ZAVNotification*, void*) {
  OpenScriptEditor("RunTimeEditor", &_unixRuntimeLines, &_windowsRuntimeLines);
}

void ZAVPrinterConfigureDialog::cb_EditScript(ZAVCommand*, ZAVNotification*, void*) {
  OpenScriptEditor("ExecutionEditor", &_unixExecutionLines, &_windowsExecutionLines);
}

// ---------------------------------------------------------------- Cancel

void ZAVPrinterConfigureDialog::cb_CANCEL(ZAVCommand*, ZAVNotification*, void*) {
  _unixExecutionLines.RemoveAll();
  _unixRuntimeLines.RemoveAll();
  _windowsExecutionLines.RemoveAll();
  _windowsRuntimeLines.RemoveAll();
  RequestDelayedDestruction();
  // The object is still used after the request above, for GetFather and for sending, so this order
  // relies on the destruction being delayed.
  SendNotification(GetFather(), GetDiaCANCELNotification());
}

// ---------------------------------------------------------------- name check

unsigned char ZAVPrinterConfigureDialog::ValidatePrinterName(ZAVPrinter* printer, const ZAVUnicodeString& name,
                                                              unsigned char* flag) {
  // A result of 1 means the name was accepted, and applied if a printer was given. 0 covers the
  // other outcomes: no settings controller, a name the printer already has, a refused name or a
  // failed rename. The result alone does not tell an unchanged name from a refused one.
  ZAVPrintersSettingsCtl* ctl = ZAVPrinterManager::GetPrintersSettingsCtl();
  if (!ctl) return 0;
  if (printer && printer->GetDescription() == name) return 0;
  // No printer may go without a name: nothing could find it again.
  if (IsBlank(name) || name.Str().find('\0') != std::string::npos) {
    // A name with a NUL inside is refused like a blank one, as C string functions would stop
    // reading at it.
    ZAVDlgHelpers::ShowBox(this, "EmptyName", 0x8140200,
                           ZAVDlgHelpers::Text(this, "EmptyName.PText", "A printer needs a name."), "Warning");
    return 0;
  }
  ZAVPrinter* other = ZAVPrinterManager::GetPrinterFromName(name);
  if (other) {
    // State 0 leads to a question and any other value to a refusal. This is stricter than the
    // constructor, where only 2 locks: a printer in state 1 can be edited, but its name cannot be
    // taken over.
    unsigned char state = 0;
    ctl->GetLockState(other->GetDeviceName(), state);
    // A system or external printer is not the user's to replace (Remove never takes
    // it away either): its name is as good as locked.
    if (!other->IsDriverUnix() || other->IsExternal()) state = 2;
    if (state == 0) {
      const int answer = ZAVDlgHelpers::ShowBox(this, "SameName", 0x8240200,
                                                ZAVDlgHelpers::Text(this, "SameName.Unlocked", kNoMessage), "Warning");
      if (answer != ZAVDlgNotifyOK) return 0;
    } else {
      ZAVDlgHelpers::ShowBox(this, "SameName", 0x8140200, ZAVDlgHelpers::Text(this, "SameName.Locked", kNoMessage),
                             "Warning");
      return 0;
    }
  }
  // Without a printer this is only a check: nothing is removed or renamed, even if the user agreed
  // to replace the other printer.
  if (!printer) return 1;
  bool tookDefault = false;
  if (other && other != printer) {
    // The other printer gives way, so that no two printers share a description;
    // the default printer's name goes on naming the default.
    tookDefault = other == ZAVPrinterManager::GetDefaultPrinter();
    const ZAVListPtrZAVPrinter& list = ZAVPrinterManager::GetPrinterList();
    for (int i = 1; i <= list.Size(); ++i)
      if (list[i] == other) {
        // The list counts from 1 and RemovePrinter from 0, so the printer at i = 3 is removed as
        // 2. The loop ends at once because the walk must not go on over a list that was just
        // changed.
        ZAVPrinterManager::RemovePrinter(i - 1);
        break;
      }
    // Tells the caller that another printer was removed. It is set before the rename, so it can be
    // 1 although the result is 0, and it is never reset here: the caller must initialise it.
    if (flag) *flag = 1;
  }
  if (!ZAVPrinterManager::ChangePrinterName(printer, name)) return 0;
  // The index is looked up by the new name, so this must follow the rename. An index taken before
  // the removal could be out of date.
  if (tookDefault) ZAVPrinterManager::SetDefaultPrinterIndex(ZAVPrinterManager::GetPrinterIndex(name));
  return 1;
}
