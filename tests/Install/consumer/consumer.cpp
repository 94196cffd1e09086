// A program built against an installed tree. It opens the print dialog headlessly
// on the sample drawing, checks that the dialog's titles and a catalog text come
// from the resources beside the installed libraries, and cancels the dialog.
// Usage: consumer <expected resource folder>; exits 0 when all holds.
#include "ZAVApplication.h"
#include "ZAVDlgUser.h"
#include "ZAVMsgCatalog.h"
#include "ZAVPrintDialog.h"
#include "ZAVPrintDocument.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: consumer <expected resource folder>\n";
    return 2;
  }
  int failed = 0;
  auto expect = [&failed](bool ok, const std::string& what) {
    if (!ok) {
      std::cerr << "consumer: " << what << "\n";
      ++failed;
    }
  };

  const std::vector<std::string> folders = ZAVMsgCatalog::GetResourceFolders();
  expect(folders == std::vector<std::string>{argv[1]},
         "resource folder " + (folders.empty() ? std::string("(none)") : folders.front()) + ", expected " + argv[1]);
  ZAVUnicodeString text;
  expect(ZAVMsgCatalog::GetText("ZAVPrintDialog", "NoPrinter.Title", text) == 1 && text.Str() == "No Printer",
         "catalog text \"" + text.Str() + "\"");

  ZAVInteractiveApplication application("consumer");
  ZAVPrintDocument* document = ZAVPrintDocument::CreateSampleDrawing();
  auto* dialog = new ZAVPrintDialog(&application, "PrintDialog", document, 0);
  dialog->SetVisibility(ZAVDlgShow);
  ZAVCommand::RunDelayedDestructions();
  const std::string shown = ZAVDlgUser::Render(dialog);
  expect(shown.find("Window \"PrintDialog\" title=\"Print\"") != std::string::npos, "the dialog shows\n" + shown);
  expect(shown.find("Frame \"CopiesFrame\" title=\"Copies\"") != std::string::npos, "no copies frame");
  expect(ZAVDlgUser::PressCancel(dialog) == 1, "Cancel refused: " + ZAVDlgUser::LastError());
  ZAVCommand::RunDelayedDestructions();
  expect(ZAVPrintDialog::GetNInstance() == 0, "the dialog outlived Cancel");
  document->Release();

  if (!failed) std::cout << "consumer: the print dialog opened with the installed resources\n";
  return failed ? 1 : 0;
}
