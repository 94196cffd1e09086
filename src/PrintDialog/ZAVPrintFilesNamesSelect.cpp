/*
 * Lets the user edit the name of a print file and choose to print to one file. A path comes in
 * whole and is split into folder and name; only the name is shown, with the sheet variable written
 * as "#". Reading the path back reverses both steps and reuses the folder of the last path set.
 */
#include "ZAVPrintFilesNamesSelect.h"
#include "ZAVDlgHelpers.h"
#include "ZAVEnvironment.h"
#include "ZAVPrintPageSetupDialog.h"
#include "ZAVPrintSheetVariable.h"

namespace {
// A name holds at most this many sheet numbers; more stay as written.
constexpr int kMaxSheetNumbers = 20;
}  // namespace

ZAVPrintFilesNamesSelect::ZAVPrintFilesNamesSelect(ZAVDialog* parent, const ZAVString& name)
    : ZAVDlgDialog(parent, name, 0x1040e00) {
  ZAVPrintPageSetupDialog::CloseOnCancel(this);
  _oneFile = new ZAVDlgCheckButton(this, "PrintToOneFileCheckB");
  AddAnalyseNotificationCB(_oneFile, _oneFile->GetChkBModifyNotification(), &ZAVPrintFilesNamesSelect::cb_OneFile,
                           nullptr);
  _label = new ZAVDlgLabel(this, "FilesNamesLabel1");
  _editor = new ZAVDlgEditor(this, "FilesNamesEditor");
  _editor->SetVisibleTextWidth(27);
  _oneFile->SetGridConstraints(0, 0);
  _label->SetGridConstraints(1, 0);
  _editor->SetGridConstraints(2, 0);
}

ZAVPrintFilesNamesSelect::~ZAVPrintFilesNamesSelect() = default;

ZAVString ZAVPrintFilesNamesSelect::GetResourceFilename(int level) const {
  return level <= 0 ? ZAVString("ZAVPrintFilesNamesSelect") : ZAVDlgDialog::GetResourceFilename(level - 1);
}

void ZAVPrintFilesNamesSelect::SetFilePath(const ZAVUnicodeString& path) {
  _fullPath = path;
  if (!_editor) return;
  ZAVSplitPath(path, _folder, _fileName);
  _editor->SetText(ZAVPrintReplaceText(_fileName, ZAVPrintSheetVariable, "#", kMaxSheetNumbers), 0);
}

const ZAVUnicodeString& ZAVPrintFilesNamesSelect::GetFilePath() {
  if (!_editor) return _fullPath;
  // The editor's text is the source here, also while it is greyed out. A "#" the user typed turns
  // into the sheet variable too, up to the limit of 20.
  _fileName = ZAVPrintReplaceText(_editor->GetText(), "#", ZAVPrintSheetVariable, kMaxSheetNumbers);
  _fullPath = ZAVMakePath(_folder, _fileName);
  return _fullPath;
}

void ZAVPrintFilesNamesSelect::SetPrintToOneFile(int value) {
  // Only 1 checks the button; any other value unchecks it.
  if (_oneFile) _oneFile->SetState(value == 1 ? ZAVDlgCheck : ZAVDlgUncheck, 1);
}

int ZAVPrintFilesNamesSelect::GetPrintToOneFile() const { return ZAVDlgHelpers::IsChecked(_oneFile) ? 1 : 0; }

void ZAVPrintFilesNamesSelect::cb_OneFile(ZAVCommand*, ZAVNotification*, void*) {
  if (!_label || !_editor) return;
  // Checking the one-file button greys out the name and its label; unchecking it gives them back.
  const unsigned long s = _oneFile->GetState() == ZAVDlgCheck ? ZAVDlgDisable : ZAVDlgEnable;
  _label->SetSensitivity(s);
  _editor->SetSensitivity(s);
}
