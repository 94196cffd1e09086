#pragma once
// ZAVPrinterFilterDialog: the dialog "PrinterFilterDialog" that the printer panel
// opens from its "PrinterName" button. It lists every printer of the printer
// manager and narrows the list by kind (system printers, own-driver printers,
// external printers), by own-driver language and by a name pattern; the user may
// also select lines by hand. OK hands the selected printers to the panel that is
// its father (ZAVPrinterDialog::SetPrinterFilter; any other father is left alone);
// Apply shows all printers again without touching the panel. It keeps nothing
// between openings.
#include "ZAVDlgControls.h"
#include "ZAVDlgDialog.h"
#include <vector>

class ZAV_EXPORT ZAVPrinterFilterDialog : public ZAVDlgDialog {
public:
  ZAVPrinterFilterDialog(ZAVDialog* parent, const ZAVString& name);
  ~ZAVPrinterFilterDialog() override;
  ZAVPrinterFilterDialog(const ZAVPrinterFilterDialog&) = delete;
  ZAVPrinterFilterDialog& operator=(const ZAVPrinterFilterDialog&) = delete;
  ZAVString GetResourceFilename(int level = 0) const override;

  void cb_FilterChanged(ZAVCommand*, ZAVNotification*, void*);
  void cb_FilterOK(ZAVCommand*, ZAVNotification*, void*);
  void cb_FilterReset(ZAVCommand*, ZAVNotification*, void*);

  // 1 when the whole text matches the pattern, "*" standing for any run of
  // characters (none too) and every other character for itself; else 0. Compares
  // bytes as given (the caller lowers both). Linear in memory, at most
  // text x pattern steps, whatever the number of "*".
  static int MatchPattern(const ZAVUnicodeString& text, const ZAVUnicodeString& pattern);

  // The printer index of each line of "PrintersListEditor".
  const std::vector<int>& GetIndexArray() const { return _indices; }

private:
  void FillList(const std::vector<int>& indices);

  ZAVDlgFrame *_listFrame = nullptr, *_filterFrame = nullptr;
  ZAVDlgSelectorList* _list = nullptr;
  ZAVDlgLabel *_stringLabel = nullptr, *_languageLabel = nullptr, *_typeLabel = nullptr;
  ZAVDlgEditor* _stringEditor = nullptr;
  ZAVDlgCombo* _languageCombo = nullptr;
  ZAVDlgCheckButton *_windowsButton = nullptr, *_unixButton = nullptr, *_externalButton = nullptr;
  std::vector<int> _indices;
};
