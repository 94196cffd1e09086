#pragma once
// A print dialog opened on a stand-in document, as a platform command would.
#include "ZAVDlgUser.h"
#include "ZAVPrintDialog.h"
#include "ZAVPrintDocument.h"
#include "ZAVPrinterManager.h"
#include "ZAVTestSupport.h"

#include <typeinfo>

class PrintDialogTest : public ZAVTestFixture {
protected:
  void TearDown() override {
    if (_document) _document->Release();
    _document = nullptr;
    ZAVTestFixture::TearDown();
  }

  // A document of that many A4 pages (0 gives a document with nothing to print).
  ZAVPrintDocument* Document(int pages = 1) {
    if (!_document) {
      _document = new ZAVPrintDocument("Drawing");
      for (int i = 1; i <= pages; ++i) _document->AddPage(ZAVFormat("Drawing.Sheet.%d", i), 210.f, 297.f);
    }
    return _document;
  }

  // Opens and shows the print dialog on the document; the user then acts on it.
  ZAVPrintDialog* Open(int pages = 1, uint64_t style = 0) {
    auto* dialog = new ZAVPrintDialog(InteractiveApplication(), "PrintDialog", Document(pages), style);
    dialog->SetVisibility(ZAVDlgShow);
    ZAVCommand::RunDelayedDestructions();
    SetWindow(dialog);
    return dialog;
  }

  bool IsOpen(ZAVPrintDialog* dialog) const { return ZAVCommand::IsAlive(dialog); }

  // The dialog's implementation object: the father of the panels it built.
  static ZAVCommand* Implementation(ZAVPrintDialog* dialog) {
    ZAVDialog* printerPanel = ZAVDlgUser::Find(dialog, "Printer");
    return printerPanel ? printerPanel->GetFather() : nullptr;
  }
  // The class of the dialog's implementation object.
  static std::string ImplementationClass(ZAVPrintDialog* dialog) {
    ZAVCommand* impl = Implementation(dialog);
    return impl ? typeid(*impl).name() : "";
  }

private:
  ZAVPrintDocument* _document = nullptr;
};
