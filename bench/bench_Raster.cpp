// The raster output at its largest: A0 at 1200 DPI (39732 x 56173 pixels, past the
// 32767 pixels a side of cairo's image surfaces) written as a PNG in bands, against
// cairo rendering one band of the same page (32767 x 1024 pixels, the widest it
// can) and writing it with its own PNG writer. Counters: the time per megapixel,
// the PNG bytes per megapixel (the row filters' effect on the size) and the
// process's peak memory during the run (VmHWM, reset before it).
#include "ZAVMMediaImageFileWriter.h"
#include "ZAVPrintFileGenerator.h"
#include "ZAVPrintPainter.h"
#include "ZAVPrintPlacement.h"
#include "ZAVPrintRastProperties.h"
#include "ZAVPrinterDevice.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Folder {
  Folder() {
    char pattern[] = "/tmp/zavbench-raster-XXXXXX";
    if (mkdtemp(pattern)) path = pattern;
  }
  ~Folder() {
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
  }
  std::string path;
};

// The peak resident memory starts again from the current one.
void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }
double PeakMemoryMB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;  // kB
  return 0;
}

// A drawing over an A0 sheet: a 10 mm grid, fans of slanted lines, grey filled
// shapes, a frame and a title block of texts.
ZAVPrintImage* Drawing() {
  auto* image = new ZAVPrintImage("Plan", 841, 1189);
  const ZAVPrintPen thin{0, 0, 0, 0.18f}, thick{0, 0, 0, 0.7f};
  for (float x = 10; x < 841; x += 10) image->AddLine(x, 10, x, 1179, thin);
  for (float y = 10; y < 1189; y += 10) image->AddLine(10, y, 831, y, thin);
  for (int i = 0; i < 400; ++i) image->AddLine(20, 600, 20 + 2.f * i, 1170, thin);
  for (int i = 0; i < 60; ++i) {
    const float x = 100 + 11.f * i, y = 100 + 7.f * i;
    image->AddPolygon({{x, y}, {x + 40, y + 5}, {x + 25, y + 45}}, {0.6f, 0.6f, 0.6f, 0});
  }
  image->AddRectangle(5, 5, 831, 1179, thick);
  for (int i = 0; i < 20; ++i) image->AddText(600, 20 + 6.f * i, 4, "Title block line " + std::to_string(i), thick);
  return image;
}

ZAVPrintParameters A0() {
  ZAVPrintParameters p;
  p.SetCurrentForm(ZAVPrintForm("A0", 0, 0));
  p.SetMapToPaper(0);
  return p;
}

void BM_RasterA0At1200Png(benchmark::State& state) {
  ZAVSmartPtr<ZAVPrintImage> image = ZAVSmartPtr<ZAVPrintImage>::Adopt(Drawing());
  auto* record =
      static_cast<ZAVPrintRastProperties*>(ZAVPrintFileGenerator::GetGenerator("RASTER")->GetDriverProperties());
  record->SetFormat(ZAVMMediaImageFilePNG);
  record->SetDpi(1200);
  const Folder folder;
  const std::string path = folder.path + "/a0.png";
  ZAVPrinterDevice device(ZAVPrinter("Raster image file", "Setting : Bench raster", "RASTER", 1), path);
  const ZAVPrintParameters parameters = A0();
  ResetPeakMemory();
  for (auto _ : state) {
    if (!device.Print(image.get(), parameters)) state.SkipWithError("the device failed");
    ZAVPrintDevice::ClearJournal();
  }
  const double megapixels = 39732.0 * 56173.0 / 1e6;
  state.counters["peak_MB"] = PeakMemoryMB();
  state.counters["bytes_per_Mpixel"] = static_cast<double>(std::filesystem::file_size(path)) / megapixels;
  state.counters["Mpixel_per_s"] = benchmark::Counter(megapixels, benchmark::Counter::kIsIterationInvariantRate);
}

cairo_status_t Count(void* closure, const unsigned char*, unsigned int length) {
  *static_cast<size_t*>(closure) += length;
  return CAIRO_STATUS_SUCCESS;
}

constexpr int kBandWidth = 32767, kBandRows = 1024;

// The top 1024 rows of the page at 1200 DPI, as wide as an image surface goes,
// painted by the same painter as the raster writer's.
cairo_surface_t* Band(const ZAVPrintImage& image) {
  const ZAVPrintParameters parameters = A0();
  const std::optional<ZAVPrintPlacement> placement = ZAVComputePrintPlacement(parameters, 841, 1189, nullptr);
  cairo_surface_t* band = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kBandWidth, kBandRows);
  cairo_t* cr = cairo_create(band);
  ZAVPrintPainterTarget target;
  target.unitsPerMm = 1200 / 25.4;
  target.paintBackground = 1;
  ZAVPaintPrintImage(cr, image, *placement, parameters, target);
  cairo_destroy(cr);
  cairo_surface_flush(band);
  return band;
}

// One band as cairo alone makes it: painted, then written by cairo's PNG writer.
void BM_CairoOneBandPng(benchmark::State& state) {
  ZAVSmartPtr<ZAVPrintImage> image = ZAVSmartPtr<ZAVPrintImage>::Adopt(Drawing());
  size_t bytes = 0;
  ResetPeakMemory();
  for (auto _ : state) {
    cairo_surface_t* band = Band(*image.get());
    bytes = 0;
    cairo_surface_write_to_png_stream(band, Count, &bytes);
    cairo_surface_destroy(band);
  }
  const int kWidth = kBandWidth, kRows = kBandRows;
  const double megapixels = double{kWidth} * kRows / 1e6;
  state.counters["peak_MB"] = PeakMemoryMB();
  state.counters["bytes_per_Mpixel"] = static_cast<double>(bytes) / megapixels;
  state.counters["Mpixel_per_s"] = benchmark::Counter(megapixels, benchmark::Counter::kIsIterationInvariantRate);
}

// The same band's pixels through the raster output's PNG writer alone: its bytes
// against cairo's for the very same pixels.
void BM_RasterWriterOneBandPng(benchmark::State& state) {
  ZAVSmartPtr<ZAVPrintImage> image = ZAVSmartPtr<ZAVPrintImage>::Adopt(Drawing());
  cairo_surface_t* band = Band(*image.get());
  std::vector<unsigned char> rows(size_t{kBandWidth} * 3 * kBandRows);
  for (int y = 0; y < kBandRows; ++y) {
    const auto* pixels =
        reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(band) + y * cairo_image_surface_get_stride(band));
    for (int x = 0; x < kBandWidth; ++x)
      for (int c = 0; c < 3; ++c)
        rows[(size_t{kBandWidth} * y + x) * 3 + c] = static_cast<unsigned char>(pixels[x] >> (16 - 8 * c));
  }
  cairo_surface_destroy(band);
  size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    ZAVMMediaImageFileSettings settings;
    settings.width = kBandWidth;
    settings.height = kBandRows;
    std::string why;
    auto writer = ZAVMMediaImageFileWriter::Make(settings, {[&bytes](const unsigned char*, size_t n) { bytes += n; return true; }, {}}, why);
    for (int y = 0; y < kBandRows; ++y) writer->WriteRow(rows.data() + size_t{kBandWidth} * 3 * y);
    writer->Finish();
  }
  const double megapixels = double{kBandWidth} * kBandRows / 1e6;
  state.counters["bytes_per_Mpixel"] = static_cast<double>(bytes) / megapixels;
  state.counters["Mpixel_per_s"] = benchmark::Counter(megapixels, benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_RasterA0At1200Png)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_CairoOneBandPng)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RasterWriterOneBandPng)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
