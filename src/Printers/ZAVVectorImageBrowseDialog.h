#pragma once
// ZAVVectorImageBrowseDialog: the window "MoreInfo" that the vector-file information
// window opens from "MoreButton": the statistics lines in the list "List" of the
// frame "MainFrame", titled "Browse". The window owns its lines until it closes;
// OK and the window close end it, as the information window ends.
#include "ZAVDlgControls.h"
#include "ZAVDlgDialog.h"
#include <vector>

class ZAVVectorImageBrowseDialog : public ZAVDlgDialog {
public:
  ZAVVectorImageBrowseDialog(ZAVDialog* parent, const ZAVString& name, std::vector<ZAVUnicodeString> lines);
  ~ZAVVectorImageBrowseDialog() override;
  ZAVVectorImageBrowseDialog(const ZAVVectorImageBrowseDialog&) = delete;
  ZAVVectorImageBrowseDialog& operator=(const ZAVVectorImageBrowseDialog&) = delete;

  void cb_Close(ZAVCommand*, ZAVNotification*, void*);

private:
  std::vector<ZAVUnicodeString> _lines;
  ZAVDlgFrame* _mainFrame = nullptr;
  ZAVDlgSelectorList* _list = nullptr;
};
