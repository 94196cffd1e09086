#pragma once
// ZAVPrintFilesNamesSelect: the dialog "FilesNamesDialog" in which the user writes
// the name of the output files, the sheet number written "#", and chooses whether
// all sheets go into one file. The folder is not shown: it is kept from
// SetFilePath and joined again by GetFilePath. Its Cancel and window close destroy
// it; its OK is left to the caller, who subscribes to it.
#include "ZAVDlgControls.h"
#include "ZAVDlgDialog.h"

class ZAV_EXPORT ZAVPrintFilesNamesSelect : public ZAVDlgDialog {
public:
  ZAVPrintFilesNamesSelect(ZAVDialog* parent, const ZAVString& name);
  ~ZAVPrintFilesNamesSelect() override;
  ZAVPrintFilesNamesSelect(const ZAVPrintFilesNamesSelect&) = delete;
  ZAVPrintFilesNamesSelect& operator=(const ZAVPrintFilesNamesSelect&) = delete;
  ZAVString GetResourceFilename(int level = 0) const override;

  // Keeps the path; the editor shows its file name with "${ZAVPRT_DOC_SHEETS_NUM}"
  // written "#" (at most 20 of them).
  void SetFilePath(const ZAVUnicodeString& path);
  // The kept folder joined with the editor's name, "#" written back as the
  // variable (at most 20); the path as kept without the editor.
  const ZAVUnicodeString& GetFilePath();
  // 1 checks the button, any other value unchecks it (notifying).
  void SetPrintToOneFile(int value);
  int GetPrintToOneFile() const;

private:
  void cb_OneFile(ZAVCommand*, ZAVNotification*, void*);

  ZAVDlgCheckButton* _oneFile = nullptr;
  ZAVDlgLabel* _label = nullptr;
  ZAVDlgEditor* _editor = nullptr;
  ZAVUnicodeString _fileName, _folder, _fullPath;
};
