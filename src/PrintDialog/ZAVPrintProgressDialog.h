#pragma once
// ZAVPrintProgressDialog: the progress window of a print, one progress bar "progress"
// from 0 to 100, starting at 0.
#include "ZAVDlgControls.h"
#include "ZAVDlgDialog.h"

class ZAVPrintProgressDialog : public ZAVDlgDialog {
public:
  ZAVPrintProgressDialog(ZAVInteractiveApplication* application, const ZAVString& name, uint64_t style);
  ~ZAVPrintProgressDialog() override;
  ZAVString GetResourceFilename(int level = 0) const override;
  // Moves the bar (brought into its range).
  void SetPos(int position);
  ZAVDlgProgress* GetProgress() const { return _progress; }

private:
  ZAVDlgProgress* _progress = nullptr;
};
