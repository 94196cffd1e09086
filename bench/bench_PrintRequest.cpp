// Printing N sheets of the sample drawing to one PDF file through the print
// dialog's request (OK/Apply, name checks, print log, device), against cairo
// writing the same pages directly with the same painter and placement. The ratio
// of the two is the figure: the request should cost little beyond the drawing
// (aim: within 1.05) and grow linearly with the sheets.
#include "ZAVApplication.h"
#include "ZAVDlgUser.h"
#include "ZAVEnvironment.h"
#include "ZAVPrintDialog.h"
#include "ZAVPrintDocument.h"
#include "ZAVPrintPainter.h"
#include "ZAVPrinterDevice.h"

#include <benchmark/benchmark.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <filesystem>
#include <string>

namespace {

struct Folder {
  Folder() {
    char pattern[] = "/tmp/zavbench-request-XXXXXX";
    if (mkdtemp(pattern)) path = pattern;
  }
  ~Folder() {
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
  }
  std::string path;
};

// A document of n sheets, each the sample drawing's first sheet.
ZAVPrintDocument* Sheets(int n) {
  ZAVPrintDocument* sample = ZAVPrintDocument::CreateSampleDrawing();
  auto* document = new ZAVPrintDocument("Sheets");
  for (int i = 0; i < n; ++i) document->AddPage(sample->GetPage(1));
  sample->Release();
  return document;
}

void BM_PrintSheetsToPdfThroughTheRequest(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const Folder folder;
  ZAVSetEnv("ZAVUserSettingPath", folder.path.c_str());
  ZAVInteractiveApplication application("bench");
  ZAVDlgBoxes::SetAnswerer([](const ZAVDlgBoxRecord&) { return ZAVDlgNotifyYes; });  // replace the last run's file
  ZAVPrintDocument* document = Sheets(n);
  auto* dialog = new ZAVPrintDialog(&application, "PrintDialog", document, 0);
  dialog->SetVisibility(ZAVDlgShow);
  ZAVDlgUser::SelectText(ZAVDlgUser::Find(dialog, "Printer/PrinterList"), "PDF file");
  ZAVDlgUser::Check(ZAVDlgUser::Find(dialog, "Printer/PrintToFile"), 1);
  ZAVDlgUser::Check(ZAVDlgUser::Find(dialog, "Printer/PrintToOneFile"), 1);
  ZAVDlgUser::Type(ZAVDlgUser::Find(dialog, "Printer/Editor"), ZAVUnicodeString(folder.path + "/sheets.pdf"));
  for (auto _ : state) {
    ZAVDlgUser::PressApply(dialog);
    if (ZAVPrintDevice::GetJournal().size() != 1 || ZAVPrintDevice::GetJournal()[0].images.size() != size_t(n))
      state.SkipWithError("the request did not print the sheets as one job");
    ZAVPrintDevice::ClearJournal();
  }
  ZAVCommandDeletion(dialog);
  ZAVCommand::RunDelayedDestructions();
  document->Release();
  ZAVDlgBoxes::Reset();
}

void BM_PrintSheetsToPdfWithCairo(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const Folder folder;
  ZAVPrintDocument* sample = ZAVPrintDocument::CreateSampleDrawing();
  const ZAVPrintImage& page = *sample->GetPage(1);
  ZAVPrintParameters parameters;
  parameters.SetCurrentForm(ZAVPrintForm("A4", 0, 0, 0, 1));
  const auto placement = ZAVComputePrintPlacement(parameters, page.GetWidth(), page.GetHeight());
  if (!placement) state.SkipWithError("no placement");
  const std::string path = folder.path + "/sheets.pdf";
  for (auto _ : state) {
    if (!placement) break;
    const double w = placement->paperWidth * 72 / 25.4, h = placement->paperHeight * 72 / 25.4;
    cairo_surface_t* surface = cairo_pdf_surface_create(path.c_str(), w, h);
    cairo_t* cr = cairo_create(surface);
    for (int i = 0; i < n; ++i) {
      ZAVPaintPrintImage(cr, page, *placement, parameters);
      cairo_show_page(cr);
    }
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
  }
  sample->Release();
}

BENCHMARK(BM_PrintSheetsToPdfThroughTheRequest)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintSheetsToPdfWithCairo)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
