// Writing many segments to PDF through a device. The painter strokes the paths of
// a run pen by pen: 100,000 segments of one pen should take well under a second,
// and the time should grow linearly with the segments. Alternating pens cost
// about what one pen costs where the segments do not touch ("segments_per_s" is
// the rate). bench_PrintRequest compares the same with cairo drawing directly.
#include "ZAVPrinterDevice.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>

namespace {

// A folder of its own for one benchmark, removed with it.
struct Folder {
  Folder() {
    char pattern[] = "/tmp/zavbench-devices-XXXXXX";
    if (mkdtemp(pattern)) path = pattern;
  }
  ~Folder() {
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
  }
  std::string path;
};

// n short segments over an A3 sheet; `alternate` gives every other one another pen.
ZAVPrintImage* Segments(int n, bool alternate) {
  auto* image = new ZAVPrintImage("Segments", 420, 297);
  const ZAVPrintPen black{0, 0, 0, 0.1f}, red{1, 0, 0, 0.1f};
  for (int i = 0; i < n; ++i) {
    const float x = static_cast<float>(i % 400) + 10, y = static_cast<float>(i / 400 % 270) + 10;
    image->AddLine(x, y, x + 0.8f, y + 0.6f, alternate && i % 2 ? red : black);
  }
  return image;
}

void PrintSegments(benchmark::State& state, bool alternate) {
  const int n = static_cast<int>(state.range(0));
  ZAVPrintImage* image = Segments(n, alternate);
  ZAVPrintParameters parameters;
  parameters.SetCurrentForm(ZAVPrintForm("A3", 0, 0, 0, 1));
  const Folder folder;
  ZAVPrinterDevice device(ZAVPrinter("PDF file", "Setting : PDF file", "PDF", 1), folder.path + "/segments.pdf");
  for (auto _ : state) {
    if (!device.Print(image, parameters)) state.SkipWithError("the device failed");
    ZAVPrintDevice::ClearJournal();
  }
  state.counters["segments_per_s"] = benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate);
  image->Release();
}

void BM_PdfSegmentsOnePen(benchmark::State& state) { PrintSegments(state, false); }
void BM_PdfSegmentsAlternatingPens(benchmark::State& state) { PrintSegments(state, true); }

BENCHMARK(BM_PdfSegmentsOnePen)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PdfSegmentsAlternatingPens)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
