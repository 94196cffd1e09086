/*
 * Copies two borrowed script lists into text editors and, on OK, rebuilds the lists from the
 * editors' lines. Construction creates and fills the controls, lays them out and subscribes cb_OK.
 * Data moves in through Fill and out through ReadBack, with no link between editors and lists in
 * the meantime.
 */
#include "ZAVPrintScriptEditorDialog.h"
#include "ZAVDlgControls.h"
#include "ZAVDlgMultiLineEditor.h"
#include "ZAVDlgSplitter.h"
#include "ZAVPrintPageSetupDialog.h"

namespace {

// Every editor and frame fills its cell and grows with the window.
constexpr unsigned kStickToAllSides = 30;
constexpr int kVisibleWidth = 60;
constexpr int kUnixLinesShown = 2, kWindowsLinesShown = 15;

// The list counts from 1. Given "a", "" and "b", the editor receives two lines.
void Fill(ZAVDlgMultiLineEditor* editor, const ZAVListValZAVUnicodeString* lines) {
  if (!editor || !lines) return;
  for (int i = 1; i <= lines->Size(); ++i)
    if (!(*lines)[i].IsEmpty()) editor->SetLine((*lines)[i], -1);
}

// Editor lines count from 0, unlike the list's. Lines are appended, so the caller must empty the
// list first or old and new lines would mix.
void ReadBack(const ZAVDlgMultiLineEditor* editor, ZAVListValZAVUnicodeString* lines) {
  if (!editor || !lines) return;
  const int count = editor->GetLineCount();
  for (int i = 0; i < count; ++i) {
    ZAVUnicodeString line;
    editor->GetLine(line, i);
    lines->Append(line);
  }
}

}  // namespace

ZAVPrintScriptEditorDialog::ZAVPrintScriptEditorDialog(ZAVDialog* parent, const ZAVString& name,
                                                       ZAVListValZAVUnicodeString* unixLines,
                                                       ZAVListValZAVUnicodeString* windowsLines)
    : ZAVDlgDialog(parent, name, 0x1481E01), _unixLines(unixLines), _windowsLines(windowsLines) {
  // The controls must be created first: until then their pointers are null, and the null tests
  // below would silently skip the layout.
  CreateControls();
  if (_split) _split->SetGridConstraints(0, 0, 1, 1, kStickToAllSides);
  if (_editWindows) _editWindows->SetGridConstraints(0, 0, 1, 1, kStickToAllSides);
  if (_editUnix) _editUnix->SetGridConstraints(0, 0, 1, 1, kStickToAllSides);
  // The editors grow with the window.
  for (ZAVDialog* grid : {static_cast<ZAVDialog*>(this), static_cast<ZAVDialog*>(_windowFrame),
                          static_cast<ZAVDialog*>(_unixFrame)})
    if (grid) {
      // Each of these grids keeps its content in cell (0, 0), so row 0 and column 0 are the ones
      // that must stretch.
      grid->SetGridRowResizable(0);
      grid->SetGridColumnResizable(0);
    }
  AddAnalyseNotificationCB(this, GetDiaOKNotification(), &ZAVPrintScriptEditorDialog::cb_OK, nullptr);
  ZAVPrintPageSetupDialog::CloseOnCancel(this);
}

// The toolkit destroys the controls.
ZAVPrintScriptEditorDialog::~ZAVPrintScriptEditorDialog() {
  _unixFrame = _windowFrame = nullptr;
  _editUnix = _editWindows = nullptr;
  _split = nullptr;
}

ZAVString ZAVPrintScriptEditorDialog::GetResourceFilename(int level) const {
  return level <= 0 ? ZAVString("ZAVPrintScriptEditorDialog") : ZAVDlgDialog::GetResourceFilename(level - 1);
}

void ZAVPrintScriptEditorDialog::CreateControls() {
  SetDefaultOrientation(0);
  _split = new ZAVDlgSplitter(this, "Split", 0x80000);
  _split->SetVisibility(ZAVDlgShow);
  _windowFrame = new ZAVDlgFrame(_split, "WindowFrame", 1);
  _unixFrame = new ZAVDlgFrame(_split, "UnixFrame", 1);
  _editWindows = new ZAVDlgMultiLineEditor(_windowFrame, "EditWindows", 0x80000);
  _editWindows->SetVisibleTextWidth(kVisibleWidth);
  _editWindows->SetVisibleTextHeight(kWindowsLinesShown);
  _editUnix = new ZAVDlgMultiLineEditor(_unixFrame, "EditUnix", 0x80000);
  _editUnix->SetVisibleTextWidth(kVisibleWidth);
  _editUnix->SetVisibleTextHeight(kUnixLinesShown);
  // Empty lines are not shown: the editors open on the lines that say something.
  Fill(_editWindows, _windowsLines);
  Fill(_editUnix, _unixLines);
}

void ZAVPrintScriptEditorDialog::cb_OK(ZAVCommand*, ZAVNotification*, void*) {
  // Both lists are emptied before reading back because ReadBack only appends.
  if (_unixLines) _unixLines->RemoveAll();
  if (_windowsLines) _windowsLines->RemoveAll();
  ReadBack(_editUnix, _unixLines);
  ReadBack(_editWindows, _windowsLines);
  RequestDelayedDestruction();
}
