#pragma once
// ZAVPrintSelectImagesDialog: the sheet chooser, a small dialog listing the
// range panel's names ("1. name", all selected). OK writes the selected lines into
// the panel's numbers text; Apply ("Reset") selects every line again; Cancel
// writes nothing. Over no names it closes itself at once.
#include "ZAVCollections.h"
#include "ZAVDlgControls.h"
#include "ZAVDlgDialog.h"
#include <vector>

class ZAVPrintRangeDialog;

class ZAVPrintSelectImagesDialog : public ZAVDlgDialog {
public:
  ZAVPrintSelectImagesDialog(ZAVPrintRangeDialog* parent, const ZAVString& name,
                             const ZAVListValZAVUnicodeString* names);
  ~ZAVPrintSelectImagesDialog() override;
  ZAVString GetResourceFilename(int level = 0) const override;

  void cb_OK(ZAVCommand* sender, ZAVNotification* n, void* data);
  void cb_CANCEL(ZAVCommand* sender, ZAVNotification* n, void* data);
  void cb_Reset(ZAVCommand* sender, ZAVNotification* n, void* data);

private:
  void SelectAll();
  ZAVDlgFrame* _frame = nullptr;
  ZAVDlgSelectorList* _list = nullptr;
  std::vector<int> _indices;  // list line (0-based) to name index (0-based)
  int _lineCount = 0;
  ZAVPrintRangeDialog* _range = nullptr;
};
