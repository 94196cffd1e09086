#pragma once
// ZAVPrintHP1055CDialogAbout: the about box of the HP plotter and printer dialogs,
// opened by their logos buttons: information and copyright texts (resources of its
// own) with the two logos. Its OK and its window close end it, nothing else.
#include "ZAVDlgControls.h"
#include "ZAVDlgDialog.h"

class ZAV_EXPORT ZAVPrintHP1055CDialogAbout final : public ZAVDlgDialog {
public:
  // Built as a child of parent; the caller shows it.
  explicit ZAVPrintHP1055CDialogAbout(ZAVDialog* parent);
  ~ZAVPrintHP1055CDialogAbout() override;
  ZAVString GetResourceFilename(int level = 0) const override;

};
