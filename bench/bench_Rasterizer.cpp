// Rasterizing an SVG drawing's shown layers through the rasterizer widget, from the
// stored file, against librsvg drawing the same file (whose hidden layers are hidden
// in the file) directly onto a cairo surface of the same size: "ratio" is the widget's
// time over the peer's, measured in the same run. The widget's time includes what
// the user waits for on a load: the file read, its layer tree, the preview and the
// root row's thumbnail.
//
// A0 at 1200 DPI (39733 by 56174 pixels, 8.9 GB as ARGB) is beyond the pixel images'
// cap: the widget refuses it without allocating it, which "peak_rss_mb" (the
// process's peak resident memory after it) shows staying small.
#include "ZAVMultimedia2DRasterizerUIWidget.h"

#include "ZAVEnvironment.h"

#include <benchmark/benchmark.h>
#include <librsvg/rsvg.h>
#include <sys/resource.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

struct Folder {
  Folder() {
    char pattern[] = "/tmp/zavbench-rasterizer-XXXXXX";
    if (mkdtemp(pattern)) path = pattern;
  }
  ~Folder() {
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
  }
  std::string path;
};

// An A3 landscape drawing of `layers` layers of `paths` strokes each; every fifth
// layer is hidden in the file.
std::string WriteDrawing(const std::string& folder, int layers, int paths, const char* width, const char* height) {
  const std::string path = folder + "/drawing.svg";
  std::ofstream out(path);
  out << "<svg xmlns='http://www.w3.org/2000/svg' width='" << width << "' height='" << height
      << "' viewBox='0 0 420 297'>\n";
  unsigned seed = 12345;
  auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 8; };
  for (int l = 0; l < layers; ++l) {
    out << "<g id='Layer" << l << "'" << (l % 5 == 4 ? " style='display:none'" : "") << " stroke='#"
        << std::hex << ((next() & 0xFFFFFF) | 0x100000) << std::dec << "' stroke-width='0.3' fill='none'>\n";
    for (int p = 0; p < paths; ++p) {
      const double x = next() % 4000 / 10.0 + 10, y = next() % 2770 / 10.0 + 10;
      out << "<path d='M" << x << ' ' << y << " l" << (next() % 200) / 10.0 - 10 << ' ' << (next() % 200) / 10.0 - 10
          << " l" << (next() % 100) / 10.0 << " 3'/>\n";
    }
    out << "</g>\n";
  }
  out << "</svg>\n";
  return path;
}

void UseResources() {
  ZAVSetEnv("ZAVResourcePath", ZAV_BENCH_RESOURCE_DIR);
  ZAVSetEnv("ZAVGraphicPath", ZAV_BENCH_RESOURCE_DIR);
}

double WidgetSeconds(const std::string& path, unsigned dpi, uint32_t& width) {
  const auto start = std::chrono::steady_clock::now();
  auto widget = ZAVSmartPtr<ZAVMultimedia2DRasterizerUIWidget>::Adopt(new ZAVMultimedia2DRasterizerUIWidget());
  widget->SetVectorialFile(ZAVUnicodeString(path), dpi);
  ZAVPixelImage* image = widget->GetRasterizeImageV();
  width = image ? image->GetWidth() : 0;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double PeerSeconds(const std::string& path, unsigned dpi) {
  const auto start = std::chrono::steady_clock::now();
  RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), nullptr);
  if (!handle) return 0;
  const int w = int(std::lround(420 / 25.4 * dpi)), h = int(std::lround(297 / 25.4 * dpi));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(surface);
  const RsvgRectangle viewport{0, 0, double(w), double(h)};
  rsvg_handle_render_document(handle, cr, &viewport, nullptr);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  g_object_unref(handle);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_WidgetRasterizesShownLayersAt300Dpi(benchmark::State& state) {
  UseResources();
  const Folder folder;
  const std::string path = WriteDrawing(folder.path, 20, int(state.range(0)), "420mm", "297mm");
  double widget = 0, peer = 0;
  uint32_t width = 0;
  for (auto _ : state) {
    const double w = WidgetSeconds(path, 300, width);
    const double p = PeerSeconds(path, 300);
    widget += w, peer += p;
    state.SetIterationTime(w);
  }
  if (width != 4961) state.SkipWithError("the widget made no 300 DPI raster of the drawing");
  state.counters["ratio"] = peer > 0 ? widget / peer : 0;
  state.counters["peer_ms"] = benchmark::Counter(peer * 1000 / double(state.iterations()));
  state.counters["paths"] = double(20 * state.range(0));
}

void BM_WidgetRefusesA0At1200Dpi(benchmark::State& state) {
  UseResources();
  const Folder folder;
  const std::string path = WriteDrawing(folder.path, 4, 100, "841mm", "1189mm");
  for (auto _ : state) {
    auto widget = ZAVSmartPtr<ZAVMultimedia2DRasterizerUIWidget>::Adopt(new ZAVMultimedia2DRasterizerUIWidget());
    widget->SetVectorialFile(ZAVUnicodeString(path), 1200);
    if (widget->GetRasterizeImageV()) state.SkipWithError("an A0 raster at 1200 DPI was made");
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_mb"] = double(usage.ru_maxrss) / 1024.0;
}

BENCHMARK(BM_WidgetRasterizesShownLayersAt300Dpi)->Arg(500)->Arg(2000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WidgetRefusesA0At1200Dpi)->Unit(benchmark::kMillisecond);

}  // namespace
