#pragma once
// ZAVDriverDialogTest: a fixture for the driver option dialogs. Open makes a dialog
// on a record (and a father) as the printer configuration does and shows it; every
// window left at the end of a test is deleted.
#include "ZAVDlgUser.h"
#include "ZAVPrintDriverDialog.h"
#include "ZAVTestSupport.h"

class ZAVDriverDialogTest : public ZAVTestFixture {
protected:
  void TearDown() override {
    for (ZAVDlgDialog* w : ZAVDlgDialog::GetTopWindows()) ZAVCommandDeletion(w);
    ZAVTestFixture::TearDown();
  }
  template <class Dialog>
  Dialog* Open(ZAVBaseUnknown* record, ZAVDialog* father = nullptr) {
    ZAVPrintDriverDialogBlock block{father, record, 0, 0};
    auto* dialog = ZAVPrintDriverDialog::Make<Dialog>(&block);
    dialog->SetVisibility(ZAVDlgShow);
    SetWindow(dialog);
    return dialog;
  }
};
