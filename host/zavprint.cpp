// zavprint: the host application. It stands for the platform's interactive
// application: it loads a document, opens the print dialog on it (the drawing's
// dialog, on the sheets of the sample drawing), and plays a
// scenario of user actions from a file, from standard input ("-"), or the built-in
// demo when run with no arguments. "--sheets N" gives the sample drawing N sheets; with
// --printer-manager the window is the printer manager instead, where the scenario
// administers the printers.
#include "ZAVApplication.h"
#include "ZAVDlgUser.h"
#include "ZAVHostScenario.h"
#include "ZAVHostSession.h"
#include "ZAVPrintDocument.h"
#include "ZAVPrintDraftingDialog.h"
#include "ZAVPrintDrawingSheet.h"
#include "ZAVPrinterManagerDialog.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <unistd.h>

namespace {

// The folder the demo prints into, below the current directory.
constexpr const char* kDemoFolder = "zavprint-out";

constexpr const char* kDemo = R"(# The demo: open the print dialog on the sample drawing and print it to a file
# (every sheet into that one file).
show
select Printer/PrinterList "PDF file"
check Printer/PrintToFile on
check Printer/PrintToOneFile on
type Printer/Editor zavprint-out/sample-drawing.pdf
answer ReplaceFile yes
ok
jobs
defaults
)";

int Usage() {
  std::cerr << "usage: zavprint [--sheets N] [--printer-manager] [scenario-file | -]\n"
               "  with no scenario, plays the built-in demo on the sample drawing, which\n"
               "  prints it into zavprint-out/ in the current directory;\n"
               "  '-' reads the scenario from standard input;\n"
               "  --sheets N gives the sample drawing N sheets (1 to "
            << ZAVPrintDocument::kMaxSampleSheets << ", default 1);\n"
               "  --printer-manager opens the printer manager in place of the print dialog.\n";
  return 2;
}

// A sheet count as typed: digits only, 1 to the sample drawing's largest count.
std::optional<int> SheetCount(const char* text) {
  if (!*text || std::strlen(text) > 3 || std::strspn(text, "0123456789") != std::strlen(text)) return std::nullopt;
  const int n = std::atoi(text);
  if (n < 1 || n > ZAVPrintDocument::kMaxSampleSheets) return std::nullopt;
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  int sheets = 1;
  bool printerManager = false;
  while (argc >= 2 && (!std::strcmp(argv[1], "--sheets") || !std::strcmp(argv[1], "--printer-manager"))) {
    if (!std::strcmp(argv[1], "--printer-manager")) {
      printerManager = true;
      --argc;
      ++argv;
      continue;
    }
    const std::optional<int> count = argc >= 3 ? SheetCount(argv[2]) : std::nullopt;
    if (!count) return Usage();
    sheets = *count;
    argc -= 2;
    argv += 2;
  }
  if (argc > 2 || (argc == 2 && (!std::strcmp(argv[1], "-h") || !std::strcmp(argv[1], "--help")))) return Usage();

  ZAVInteractiveApplication application("zavprint");
  // Boxes nobody scripted get the safe answer of their style; the report says so.
  ZAVPrintDocument* document = nullptr;
  ZAVListValZAVBaseUnknown_var drawingSheets;
  ZAVHostOpening opening;
  opening.open = [&application, &document, &drawingSheets, sheets, printerManager]() -> ZAVDlgDialog* {
    document = ZAVPrintDocument::CreateSampleDrawing(sheets);
    // The sample drawing prints through the drawing's own dialog, on its first sheet.
    drawingSheets = ZAVPrintDrawingSheet::SampleDrawingSheets(*document);
    ZAVDlgDialog* dialog =
        printerManager
            ? static_cast<ZAVDlgDialog*>(new ZAVPrinterManagerDialog(&application, "PrinterManagerDialog", 0))
            : new ZAVPrintDraftingDialog(nullptr, "PrintDialog", &drawingSheets, 1, document, 0, 0);
    dialog->SetVisibility(ZAVDlgShow);
    return dialog;
  };
  opening.close = [&document, &drawingSheets] {
    drawingSheets.RemoveAll();
    if (document) document->Release();
    document = nullptr;
  };
  ZAVHostSession session(std::move(opening));
  ZAVDlgDialog* dialog = session.Start();

  ZAVHostScenario scenario(std::cout, dialog);
  scenario.SetRestarter([&session] { return session.Restart(); });
  int failed;
  if (argc == 1 && printerManager) {
    std::cout << "zavprint: the printer manager\n";
    std::istringstream show("show\n");
    failed = scenario.PlayAll(show, true);
  } else if (argc == 1) {
    std::cout << "zavprint: the print dialog on \"" << document->GetName().Str() << "\"";
    if (sheets > 1) std::cout << " (" << sheets << " sheets)";
    std::cout << "\n";
    std::error_code error;
    std::filesystem::create_directory(kDemoFolder, error);
    if (error) std::cerr << "zavprint: cannot make the folder " << kDemoFolder << ": " << error.message() << "\n";
    std::istringstream demo(kDemo);
    failed = scenario.PlayAll(demo, true);
  } else if (!std::strcmp(argv[1], "-")) {
    const bool terminal = isatty(STDIN_FILENO);
    if (terminal) std::cout << "zavprint: one action per line (see the README); end with Ctrl-D\n";
    failed = scenario.PlayAll(std::cin, !terminal, terminal);
  } else {
    std::ifstream file(argv[1]);
    if (!file) {
      std::cerr << "zavprint: cannot read " << argv[1] << "\n";
      return 2;
    }
    failed = scenario.PlayAll(file, true);
  }

  session.End();
  if (failed) std::cout << "zavprint: " << failed << " action(s) refused\n";
  return failed ? 1 : 0;
}
