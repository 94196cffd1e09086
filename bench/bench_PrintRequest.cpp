// Printing N sheets of the sample drawing to one PDF file through the print
// dialog's request (Apply, name checks, print log, device), against cairo writing
// the same pages directly with the same painter: the parameters the request printed
// with (read from the journal), the placement of each sheet, a page of the paper's
// size each. The ratio of the two is the figure: the request should cost little
// beyond the drawing (aim: within 1.05) and grow linearly with the sheets. Both
// report the bytes they wrote ("bytes"), which differ only by the dates in the files.
#include "ZAVApplication.h"
#include "ZAVDlgUser.h"
#include "ZAVEnvironment.h"
#include "ZAVPrintDialog.h"
#include "ZAVPrintDocument.h"
#include "ZAVPrintPainter.h"
#include "ZAVPrintWriter.h"
#include "ZAVPrinterDevice.h"

#include <benchmark/benchmark.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;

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

// The print dialog on the sample drawing of n sheets, set to print every sheet into
// one PDF file; Apply prints them.
class SheetsToPdf {
public:
  explicit SheetsToPdf(int n) : _application("bench") {
    ZAVSetEnv("ZAVUserSettingPath", _folder.path.c_str());
    ZAVDlgBoxes::SetAnswerer([](const ZAVDlgBoxRecord&) { return ZAVDlgNotifyYes; });  // replace the last run's file
    _document = ZAVPrintDocument::CreateSampleDrawing(n);
    _dialog = new ZAVPrintDialog(&_application, "PrintDialog", _document, 0);
    _dialog->SetVisibility(ZAVDlgShow);
    ZAVDlgUser::SelectText(ZAVDlgUser::Find(_dialog, "Printer/PrinterList"), "PDF file");
    ZAVDlgUser::Check(ZAVDlgUser::Find(_dialog, "Printer/PrintToFile"), 1);
    ZAVDlgUser::Check(ZAVDlgUser::Find(_dialog, "Printer/PrintToOneFile"), 1);
    ZAVDlgUser::Type(ZAVDlgUser::Find(_dialog, "Printer/Editor"), ZAVUnicodeString(Path()));
  }
  ~SheetsToPdf() {
    ZAVCommandDeletion(_dialog);
    ZAVCommand::RunDelayedDestructions();
    _document->Release();
    ZAVDlgBoxes::Reset();
    ZAVPrintDevice::ClearJournal();
    ZAVSetEnv("ZAVUserSettingPath", nullptr);
  }
  // Prints; true when the request printed every sheet as one job, whose record is
  // copied into `job` when given.
  [[gnu::noinline]] bool Apply(ZAVPrintJobRecord* job = nullptr) {
    ZAVDlgUser::PressApply(_dialog);
    const auto& journal = ZAVPrintDevice::GetJournal();
    const bool printed =
        journal.size() == 1 && journal[0].images.size() == static_cast<size_t>(_document->GetPageCount());
    if (printed && job) *job = journal[0];
    ZAVPrintDevice::ClearJournal();
    return printed;
  }
  const ZAVPrintDocument& Document() const { return *_document; }
  std::string Path() const { return _folder.path + "/sheets.pdf"; }

private:
  Folder _folder;
  ZAVInteractiveApplication _application;
  ZAVPrintDocument* _document = nullptr;
  ZAVPrintDialog* _dialog = nullptr;
};

double FileBytes(const std::string& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  return error ? 0 : static_cast<double>(size);
}

void BM_PrintSheetsToPdfThroughTheRequest(benchmark::State& state) {
  SheetsToPdf request(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    if (!request.Apply()) {
      state.SkipWithError("the request did not print the sheets as one job");
      break;
    }
  }
  state.counters["bytes"] = FileBytes(request.Path());
}

// The pages written by cairo into a file of its own, a page of each paper's size.
[[gnu::noinline]] void WriteDirectly(const std::vector<ZAVPrintPage>& pages, const ZAVPrintParameters& parameters,
                                     const std::string& path) {
  const ZAVPrintPlacement& first = pages.front().placement;
  cairo_surface_t* surface =
      cairo_pdf_surface_create(path.c_str(), first.paperWidth * kPointsPerMm, first.paperHeight * kPointsPerMm);
  cairo_t* cr = cairo_create(surface);
  for (const ZAVPrintPage& page : pages) {
    cairo_pdf_surface_set_size(surface, page.placement.paperWidth * kPointsPerMm,
                               page.placement.paperHeight * kPointsPerMm);
    ZAVPaintPrintImage(cr, *page.image, page.placement, parameters);
    cairo_show_page(cr);
  }
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  cairo_surface_destroy(surface);
}

void BM_PrintSheetsToPdfWithCairo(benchmark::State& state) {
  // The pages the request prints: its parameters, each sheet's placement. The
  // dialog stays open (holding the sheets), idle, while cairo writes them.
  SheetsToPdf request(static_cast<int>(state.range(0)));
  ZAVPrintJobRecord job;
  const bool printed = request.Apply(&job);
  std::vector<ZAVPrintPage> pages;
  for (int i = 1; printed && i <= request.Document().GetPageCount(); ++i) {
    const ZAVPrintImage* sheet = request.Document().GetPage(i);
    const auto placement = ZAVComputePrintPlacement(job.parameters, sheet->GetWidth(), sheet->GetHeight());
    if (!placement) break;
    pages.push_back({sheet, *placement});
  }
  if (pages.size() != static_cast<size_t>(state.range(0))) {
    state.SkipWithError("no pages to compare with");
    return;
  }
  const Folder folder;
  const std::string path = folder.path + "/sheets.pdf";
  for (auto _ : state) WriteDirectly(pages, job.parameters, path);
  state.counters["bytes"] = FileBytes(path);
}

BENCHMARK(BM_PrintSheetsToPdfThroughTheRequest)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintSheetsToPdfWithCairo)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
