#pragma once
// ZAVPrintScriptEditorDialog: the small window in which the user edits one pair of
// a printer's scripts as plain text, the Windows lines in a large editor and the
// Unix lines in a small one, split by a sash. The printer configuration dialog
// opens it as "RunTimeEditor" and "ExecutionEditor" on its own working lists.
//
// The two lists are borrowed: they must outlive the editor. Its OK replaces both
// lists by the editors' lines (empty lines the user typed included); Cancel and
// the window close leave them alone. Nobody is told: the configuration dialog
// reads its lists at its own OK. The caller shows the editor; it ends itself.
#include "ZAVCollections.h"
#include "ZAVDlgDialog.h"

class ZAVDlgFrame;
class ZAVDlgMultiLineEditor;
class ZAVDlgSplitter;

class ZAVPrintScriptEditorDialog : public ZAVDlgDialog {
public:
  ZAVPrintScriptEditorDialog(ZAVDialog* parent, const ZAVString& name, ZAVListValZAVUnicodeString* unixLines,
                             ZAVListValZAVUnicodeString* windowsLines);
  ~ZAVPrintScriptEditorDialog() override;
  ZAVPrintScriptEditorDialog(const ZAVPrintScriptEditorDialog&) = delete;
  ZAVPrintScriptEditorDialog& operator=(const ZAVPrintScriptEditorDialog&) = delete;

  ZAVString GetResourceFilename(int level = 0) const override;

  void cb_OK(ZAVCommand*, ZAVNotification*, void*);

private:
  void CreateControls();

  ZAVListValZAVUnicodeString* _unixLines;     // borrowed
  ZAVListValZAVUnicodeString* _windowsLines;  // borrowed
  ZAVDlgFrame* _unixFrame = nullptr;
  ZAVDlgFrame* _windowFrame = nullptr;
  ZAVDlgMultiLineEditor* _editUnix = nullptr;
  ZAVDlgMultiLineEditor* _editWindows = nullptr;
  ZAVDlgSplitter* _split = nullptr;
};
