/*
 * Shows how far a print has got on a bar that SetPos moves, ignoring the call when there is no
 * bar; the destructor clears the pointer without deleting the bar.
 */
#include "ZAVPrintProgressDialog.h"

ZAVPrintProgressDialog::ZAVPrintProgressDialog(ZAVInteractiveApplication* application, const ZAVString& name,
                                               uint64_t style)
    : ZAVDlgDialog(application, name, style) {
  _progress = new ZAVDlgProgress(this, "progress", 0);
  _progress->SetRange(0, 100);
  _progress->SetPos(0);
}

ZAVPrintProgressDialog::~ZAVPrintProgressDialog() { _progress = nullptr; }

ZAVString ZAVPrintProgressDialog::GetResourceFilename(int level) const {
  return level <= 0 ? ZAVString("ZAVPrintProgressDialog") : ZAVDlgDialog::GetResourceFilename(level - 1);
}

void ZAVPrintProgressDialog::SetPos(int position) {
  if (_progress) _progress->SetPos(position);
}
