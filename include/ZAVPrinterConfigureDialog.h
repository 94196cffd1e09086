#pragma once
// ZAVPrinterConfigureDialog: the window "PrinterConfigureDialog" in which the user
// configures one own-driver printer: its description (the name the printer manager
// knows it by), its driver language and that driver's options, its default and
// maximum paper forms, the default orientation and margins, and its four scripts
// (Windows and Unix, run-time and execution) with their editors.
//
// The dialog edits the printer it is given, which must be the printer manager's own
// (ZAVPrinterManager.h): it holds a reference from construction to destruction. It
// never saves the printer: at a successful OK it writes everything into the printer,
// sends the printer panel's modify notification when its father is a frame, sends
// its OK notification to its father and ends itself; the father saves the printer
// (SaveDescription). Cancel and the window close write nothing, send its Cancel
// notification to the father and end the dialog.
//
// A printer that may not be changed opens read-only: the printers store's lock
// state 2 (ZAVPrintersSettingsCtl.h), or a description file that exists but cannot
// be written. Then the OK is insensitive, the title says "Parameters cannot be
// changed", and the OK of every window opened from it (the default margins, both
// script editors, a driver's option dialog) is insensitive too. Lock state 1 (the
// user's lock in the printer manager) keeps the configuration editable.
//
// An OK is refused, with a box and nothing written, when the new description is
// refused (ValidatePrinterName), when the default run-time output file name holds
// a character that would change what the generated script line does (", %, &, |,
// <, >, ^ or a control character), or when the chosen language has no generator.
#include "ZAVCollections.h"
#include "ZAVDlgDialog.h"
#include "ZAVUnicodeString.h"

class ZAVPrinter;
class ZAVPrintFileGenerator;
class ZAVDlgFrame;
class ZAVDlgLabel;
class ZAVDlgPushButton;
class ZAVDlgCombo;
class ZAVDlgEditor;
class ZAVDlgRadioButton;
class ZAVPrintMarginsDialog;

class ZAV_EXPORT ZAVPrinterConfigureDialog : public ZAVDlgDialog {
public:
  // The style argument is not used: the window is always made with style 0x41E00.
  // The callers pass the name "PrinterConfigureDialog", set the father, show it and
  // subscribe its OK notification (the printer manager also its Cancel).
  ZAVPrinterConfigureDialog(ZAVDialog* parent, const ZAVString& name, ZAVPrinter& printer, uint64_t style = 0);
  ~ZAVPrinterConfigureDialog() override;
  ZAVPrinterConfigureDialog(const ZAVPrinterConfigureDialog&) = delete;
  ZAVPrinterConfigureDialog& operator=(const ZAVPrinterConfigureDialog&) = delete;

  // "ZAVPrinterConfigureDialog" at level 0, the base's below.
  ZAVString GetResourceFilename(int level = 0) const override;

  // Whether `name` may become the description of `printer` (null: only checked, as
  // the printer manager's import does). 0 without the printers store's lock states,
  // for the printer's own description, and for an empty or blank name (with the box
  // "EmptyName"). A name no printer has is accepted. A name another printer has is
  // accepted only when that printer is unlocked and the user answers OK to the box
  // "SameName"; a locked one's name is always refused (the box offers OK alone),
  // and so is a system or external printer's, which only its own manager removes.
  // An accepted name with a printer given replaces the other printer of that name
  // (it is removed, so no two printers share a description), then becomes the
  // printer's description (ZAVPrinterManager::ChangePrinterName), and the printer
  // becomes the default when the one it replaced was; *flag (when flag is not
  // null) is then set to 1, so that a printer manager rebuilds its list.
  // Answers 1 for an accepted name.
  unsigned char ValidatePrinterName(ZAVPrinter* printer, const ZAVUnicodeString& name, unsigned char* flag);

  // 1 when the printer opened read-only.
  int IsLocked() const { return _locked; }
  // 1 when the printer's storage did not exist yet (a printer being added).
  int IsNewPrinter() const { return _newPrinter; }
  // The printer configured (the manager's own).
  ZAVPrinter* GetPrinter() const { return _printer; }
  // 1 after an OK whose new description replaced another printer of that name: the
  // printer list changed shape (the printer manager then rebuilds it whole).
  int HasReplacedPrinter() const { return _replacedPrinter; }

private:
  void CreateControls();
  void CreateLayout();
  void FillPaperCombos();
  void FillDefaultPaperCombo(float maxWidth, float maxHeight, const ZAVUnicodeString& selectName, int notify);
  void RetrieveGenerator();
  void BuildDefaultExecutionLines();
  ZAVUnicodeString SelectedLanguage() const;
  void OpenScriptEditor(const char* name, ZAVListValZAVUnicodeString* unixLines,
                        ZAVListValZAVUnicodeString* windowsLines);
  void ReleaseGenerator();

  void cb_OK(ZAVCommand*, ZAVNotification*, void*);
  void cb_CANCEL(ZAVCommand*, ZAVNotification*, void*);
  void cb_AdvancedConfig(ZAVCommand*, ZAVNotification*, void*);
  void cb_DefaultRunTime(ZAVCommand*, ZAVNotification*, void*);
  void cb_DefaultScript(ZAVCommand*, ZAVNotification*, void*);
  void cb_EditRunTime(ZAVCommand*, ZAVNotification*, void*);
  void cb_EditScript(ZAVCommand*, ZAVNotification*, void*);
  void cb_Margins(ZAVCommand*, ZAVNotification*, void*);
  void cb_MarginsOK(ZAVCommand*, ZAVNotification*, void*);
  void cb_MarginsCANCEL(ZAVCommand*, ZAVNotification*, void*);
  void cb_MaxForm(ZAVCommand*, ZAVNotification*, void*);

  ZAVPrinter* _printer;                          // one reference held
  ZAVPrintFileGenerator* _generator = nullptr;   // one reference held, or null
  ZAVUnicodeString _runTimeDefault, _execDefault;
  ZAVListValZAVUnicodeString _unixExecutionLines, _unixRuntimeLines, _windowsExecutionLines, _windowsRuntimeLines;
  float _marginLeft = 0.f, _marginRight = 0.f, _marginTop = 0.f, _marginBottom = 0.f;  // mm
  int _newPrinter = 0;
  unsigned char _locked = 0;
  int _replacedPrinter = 0;

  // The controls, null until made; the toolkit destroys them.
  ZAVDlgDialog* _marginsBox = nullptr;
  ZAVDlgFrame *_printerFrame = nullptr, *_paperFormatFrame = nullptr, *_orientationFrame = nullptr,
              *_scriptsFrame = nullptr, *_scripts1Frame = nullptr, *_scripts2Frame = nullptr,
              *_languageFrame = nullptr;
  ZAVDlgLabel *_descriptionLabel = nullptr, *_driverLabel = nullptr, *_defaultFormatLabel = nullptr,
              *_maximumLabel = nullptr, *_queueLabel = nullptr, *_executionLabel = nullptr,
              *_declarationLabel = nullptr, *_outputFileNameLabel = nullptr;
  ZAVDlgPushButton *_advancedConfiguration = nullptr, *_executionEdit = nullptr, *_runTimeEdit = nullptr,
                   *_defaultMargins = nullptr;
  ZAVDlgCombo *_langCombo = nullptr, *_defaultPaperCombo = nullptr, *_maxPaperCombo = nullptr,
              *_queueCombo = nullptr;
  ZAVDlgEditor *_descEdit = nullptr, *_fileNameEdit = nullptr;
  ZAVDlgRadioButton *_portrait = nullptr, *_landscape = nullptr, *_runTimeDefaultRadio = nullptr,
                    *_runTimeCustomRadio = nullptr, *_executionDefaultRadio = nullptr,
                    *_executionCustomRadio = nullptr;
  ZAVPrintMarginsDialog* _marginsFrame = nullptr;
};
