// Printing to a PDF file through the print dialog's request (Apply, name checks,
// print log, device, the painter), against a program drawing the same pages with
// cairo directly. Two drawings:
// - N sheets of the sample drawing into one file. The peer draws each sheet's
//   primitives itself, placed as the request placed them (the parameters read from
//   its job): paths stroked a run of one pen at a time, polygons filled, texts shown.
// - One A3 sheet of n short segments, of one pen or of two alternating pens. The
//   peer draws the segments from the same generator, pen by pen (the segments do
//   not touch, so a program that knows it strokes each pen once).
// Both report the bytes they wrote ("bytes"); the segment pairs also report their
// peak memory ("peak_MiB": the growth of the resident set of a child process that
// makes the drawing and prints it once, from nothing), since a drawing of millions
// of segments is limited by memory first.
#include "ZAVApplication.h"
#include "ZAVDlgUser.h"
#include "ZAVEnvironment.h"
#include "ZAVPrintDialog.h"
#include "ZAVPrintDocument.h"
#include "ZAVPrintWriter.h"
#include "ZAVPrinterDevice.h"

#include <benchmark/benchmark.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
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

// One value of /proc/self/status, in kB (0 when missing).
long StatusKb(const std::string& key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(key + ":", 0) == 0) return std::stol(line.substr(key.size() + 1));
  return 0;
}

// How much the resident memory of a child process grows at most while it runs
// `work`, in MiB; negative when it cannot be measured.
double PeakMiB(const std::function<void()>& work) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    close(pipeFds[0]);
    malloc_trim(0);  // memory the parent freed is given back, so that using it again counts
    std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts at what the child has now
    const long start = StatusKb("VmRSS");
    work();
    const double grown = static_cast<double>(StatusKb("VmHWM") - start) / 1024;
    const ssize_t written = write(pipeFds[1], &grown, sizeof grown);
    _exit(written == sizeof grown ? 0 : 1);
  }
  close(pipeFds[1]);
  double grown = -1;
  if (child < 0 || read(pipeFds[0], &grown, sizeof grown) != sizeof grown) grown = -1;
  close(pipeFds[0]);
  if (child > 0) waitpid(child, nullptr, 0);
  return grown;
}

// The print dialog on a document, set to print every page into one PDF file;
// Apply prints them.
class ToPdf {
public:
  explicit ToPdf(ZAVPrintDocument* document) : _application("bench"), _document(document) {
    ZAVSetEnv("ZAVUserSettingPath", _folder.path.c_str());
    ZAVDlgBoxes::SetAnswerer([](const ZAVDlgBoxRecord&) { return ZAVDlgNotifyYes; });  // replace the last run's file
    _dialog = new ZAVPrintDialog(&_application, "PrintDialog", _document, 0);
    _dialog->SetVisibility(ZAVDlgShow);
    ZAVDlgUser::SelectText(ZAVDlgUser::Find(_dialog, "Printer/PrinterList"), "PDF file");
    ZAVDlgUser::Check(ZAVDlgUser::Find(_dialog, "Printer/PrintToFile"), 1);
    ZAVDlgUser::Check(ZAVDlgUser::Find(_dialog, "Printer/PrintToOneFile"), 1);
    ZAVDlgUser::Type(ZAVDlgUser::Find(_dialog, "Printer/Editor"), ZAVUnicodeString(Path()));
  }
  ~ToPdf() {
    ZAVCommandDeletion(_dialog);
    ZAVCommand::RunDelayedDestructions();
    _document->Release();
    ZAVDlgBoxes::Reset();
    ZAVPrintDevice::ClearJournal();
    ZAVSetEnv("ZAVUserSettingPath", nullptr);
  }
  ToPdf(const ToPdf&) = delete;
  ToPdf& operator=(const ToPdf&) = delete;
  // Prints; true when the request printed every page as one job, whose record is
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
  std::string Path() const { return _folder.path + "/print.pdf"; }

private:
  Folder _folder;
  ZAVInteractiveApplication _application;
  ZAVPrintDocument* _document;
  ZAVPrintDialog* _dialog = nullptr;
};

double FileBytes(const std::string& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  return error ? 0 : static_cast<double>(size);
}

// Paper mm (y up) and image mm to PDF points (y down) of a page.
cairo_matrix_t PaperMatrix(const ZAVPrintPlacement& placement) {
  cairo_matrix_t m;
  cairo_matrix_init(&m, kPointsPerMm, 0, 0, -kPointsPerMm, 0, placement.paperHeight * kPointsPerMm);
  return m;
}
cairo_matrix_t ImageMatrix(const ZAVPrintPlacement& placement) {
  const ZAVPrintAffine& a = placement.transform;
  const cairo_matrix_t paper = PaperMatrix(placement);
  cairo_matrix_t image, m;
  cairo_matrix_init(&image, a.xx, a.yx, a.xy, a.yy, a.x0, a.y0);
  cairo_matrix_multiply(&m, &image, &paper);
  return m;
}

// Opens a PDF file of pages of the first placement's size; Page starts the next.
class CairoPdf {
public:
  CairoPdf(const std::string& path, const ZAVPrintPlacement& first)
      : _surface(cairo_pdf_surface_create(path.c_str(), first.paperWidth * kPointsPerMm,
                                          first.paperHeight * kPointsPerMm)),
        _cr(cairo_create(_surface)) {
    cairo_set_line_join(_cr, CAIRO_LINE_JOIN_ROUND);
  }
  ~CairoPdf() {
    cairo_destroy(_cr);
    cairo_surface_finish(_surface);
    cairo_surface_destroy(_surface);
  }
  CairoPdf(const CairoPdf&) = delete;
  CairoPdf& operator=(const CairoPdf&) = delete;
  cairo_t* Begin(const ZAVPrintPlacement& placement) {
    cairo_pdf_surface_set_size(_surface, placement.paperWidth * kPointsPerMm, placement.paperHeight * kPointsPerMm);
    return _cr;
  }
  void End() { cairo_show_page(_cr); }

private:
  cairo_surface_t* _surface;
  cairo_t* _cr;
};

void Stroke(cairo_t* cr, const ZAVPrintPlacement& placement, const ZAVPrintPen& pen) {
  const cairo_matrix_t paper = PaperMatrix(placement);
  cairo_set_matrix(cr, &paper);  // widths are paper mm
  cairo_set_source_rgb(cr, pen.red, pen.green, pen.blue);
  cairo_set_line_width(cr, std::max(pen.width * placement.scale, 0.05));
  cairo_stroke(cr);
}

// One sheet's primitives drawn by cairo: each run of paths of one pen one stroke.
void DrawSheet(cairo_t* cr, const ZAVPrintImage& image, const ZAVPrintPlacement& placement) {
  const cairo_matrix_t imageMatrix = ImageMatrix(placement);
  const ZAVPrintPrimitiveList primitives = image.GetPrimitives();
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  for (size_t i = 0; i < primitives.size(); ++i) {
    const ZAVPrintPrimitiveView p = primitives[i];
    cairo_set_matrix(cr, &imageMatrix);
    if (p.kind == ZAVPrintPrimitive::Text) {
      cairo_matrix_t font;
      cairo_matrix_init_scale(&font, p.size, -p.size);
      cairo_set_font_matrix(cr, &font);
      cairo_set_source_rgb(cr, p.pen.red, p.pen.green, p.pen.blue);
      cairo_move_to(cr, p.points[0].x, p.points[0].y);
      cairo_show_text(cr, p.text.ConvertToChar());
      cairo_new_path(cr);
      continue;
    }
    cairo_move_to(cr, p.points[0].x, p.points[0].y);
    for (size_t k = 1; k < p.points.size(); ++k) cairo_line_to(cr, p.points[k].x, p.points[k].y);
    if (p.closed || p.kind == ZAVPrintPrimitive::Polygon) cairo_close_path(cr);
    if (p.kind == ZAVPrintPrimitive::Polygon) {
      cairo_set_source_rgb(cr, p.pen.red, p.pen.green, p.pen.blue);
      cairo_fill(cr);
    } else if (i + 1 == primitives.size() || primitives[i + 1].kind != ZAVPrintPrimitive::Path ||
               !(primitives[i + 1].pen == p.pen)) {
      Stroke(cr, placement, p.pen);
    }
  }
}

void BM_PrintSheetsToPdfThroughTheRequest(benchmark::State& state) {
  ToPdf request(ZAVPrintDocument::CreateSampleDrawing(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    if (!request.Apply()) {
      state.SkipWithError("the request did not print the sheets as one job");
      break;
    }
  }
  state.counters["bytes"] = FileBytes(request.Path());
}

void BM_PrintSheetsToPdfWithCairo(benchmark::State& state) {
  // The pages the request prints: its parameters, each sheet's placement. The
  // dialog stays open (holding the sheets), idle, while cairo writes them.
  ToPdf request(ZAVPrintDocument::CreateSampleDrawing(static_cast<int>(state.range(0))));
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
  for (auto _ : state) {
    CairoPdf pdf(path, pages.front().placement);
    for (const ZAVPrintPage& page : pages) {
      DrawSheet(pdf.Begin(page.placement), *page.image, page.placement);
      pdf.End();
    }
  }
  state.counters["bytes"] = FileBytes(path);
}

// The segment drawing: n short segments over an A3 sheet on a grid of 1 mm (past
// 108,000 they lie again on the first); with `alternate` every other one in red.
constexpr float kSheetWidth = 420, kSheetHeight = 297;
const ZAVPrintPen kBlack{0, 0, 0, 0.1f}, kRed{1, 0, 0, 0.1f};
template <typename F>
void Segments(int n, bool alternate, F segment) {
  for (int i = 0; i < n; ++i) {
    const float x = static_cast<float>(i % 400) + 10, y = static_cast<float>(i / 400 % 270) + 10;
    segment(x, y, x + 0.7f, y + 0.5f, alternate && i % 2 ? kRed : kBlack);
  }
}

ZAVPrintDocument* SegmentDocument(int n, bool alternate) {
  auto* document = new ZAVPrintDocument("Segments");
  auto* sheet = new ZAVPrintImage("Segments", kSheetWidth, kSheetHeight);
  Segments(n, alternate, [&](float x1, float y1, float x2, float y2, const ZAVPrintPen& pen) {
    sheet->AddLine(x1, y1, x2, y2, pen);
  });
  document->AddPage(sheet);
  sheet->Release();
  return document;
}

// The request's parameters and placement for the segment sheet.
ZAVPrintPlacement SegmentPlacement() {
  ToPdf request(SegmentDocument(1, false));
  ZAVPrintJobRecord job;
  request.Apply(&job);
  return ZAVComputePrintPlacement(job.parameters, kSheetWidth, kSheetHeight).value_or(ZAVPrintPlacement{});
}

void DrawSegments(const std::string& path, const ZAVPrintPlacement& placement, int n, bool alternate) {
  CairoPdf pdf(path, placement);
  cairo_t* cr = pdf.Begin(placement);
  const cairo_matrix_t imageMatrix = ImageMatrix(placement);
  for (const ZAVPrintPen* pen : {&kBlack, &kRed}) {
    cairo_set_matrix(cr, &imageMatrix);
    bool any = false;
    Segments(n, alternate, [&](float x1, float y1, float x2, float y2, const ZAVPrintPen& of) {
      if (!(of == *pen)) return;
      cairo_move_to(cr, x1, y1);
      cairo_line_to(cr, x2, y2);
      any = true;
    });
    if (any) Stroke(cr, placement, *pen);
  }
  pdf.End();
}

void BM_PrintSegmentsToPdfThroughTheRequest(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const bool alternate = state.range(1) != 0;
  state.counters["peak_MiB"] = PeakMiB([&] {
    ToPdf request(SegmentDocument(n, alternate));
    request.Apply();
  });
  {
    ToPdf request(SegmentDocument(n, alternate));
    for (auto _ : state) {
      if (!request.Apply()) {
        state.SkipWithError("the request did not print the sheet");
        break;
      }
    }
    state.counters["bytes"] = FileBytes(request.Path());
  }
}

void BM_PrintSegmentsToPdfWithCairo(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const bool alternate = state.range(1) != 0;
  const ZAVPrintPlacement placement = SegmentPlacement();
  const Folder folder;
  const std::string path = folder.path + "/segments.pdf";
  state.counters["peak_MiB"] = PeakMiB([&] { DrawSegments(path, placement, n, alternate); });
  for (auto _ : state) DrawSegments(path, placement, n, alternate);
  state.counters["bytes"] = FileBytes(path);
}

BENCHMARK(BM_PrintSheetsToPdfThroughTheRequest)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintSheetsToPdfWithCairo)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
// {segments, two alternating pens}
BENCHMARK(BM_PrintSegmentsToPdfThroughTheRequest)
    ->Args({100000, 0})->Args({100000, 1})->Args({1000000, 0})->Args({1000000, 1})
    ->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PrintSegmentsToPdfWithCairo)
    ->Args({100000, 0})->Args({100000, 1})->Args({1000000, 0})->Args({1000000, 1})
    ->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
