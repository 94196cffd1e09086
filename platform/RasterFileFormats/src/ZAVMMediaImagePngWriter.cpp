// PNG through libpng's row writer: 8-bit RGB, deflated at zlib's default level, the
// resolution in pHYs (dots per metre).
//
// Row filters: the "up" filter on every row. Measured on a band of an A0 drawing at
// 1200 DPI (bench/bench_Raster.cpp, the same pixels): libpng's adaptive choice of
// the five filters, which cairo's own PNG writer uses, gives cairo's size at about
// 27 megapixels a second; "up" alone is within 0.2% of that size at about 55; no
// filter is as fast but 39% larger. Drawings repeat from one row to the next,
// which is what "up" takes away.
#include "ZAVMMediaImageWriters.h"

#include <png.h>

#include <cmath>

namespace {

class PngWriter : public ZAVMMediaImageFileWriter {
public:
  explicit PngWriter(ZAVMMediaImageFileOutput output) : _output(std::move(output)) {}
  ~PngWriter() override { png_destroy_write_struct(&_png, &_info); }

  bool Begin(const ZAVMMediaImageFileSettings& settings) {
    _png = png_create_write_struct(PNG_LIBPNG_VER_STRING, this, OnError, OnWarning);
    if (!_png) return false;
    _info = png_create_info_struct(_png);
    if (!_info) return false;
    const auto perMetre = static_cast<png_uint_32>(std::lround(settings.dpi / 0.0254));
    if (setjmp(png_jmpbuf(_png))) return false;
    png_set_write_fn(_png, this, OnWrite, OnFlush);
    png_set_IHDR(_png, _info, settings.width, settings.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_pHYs(_png, _info, perMetre, perMetre, PNG_RESOLUTION_METER);
    png_set_filter(_png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_write_info(_png, _info);
    return true;
  }

  bool WriteRow(const unsigned char* rgb) override {
    if (_failed) return false;
    if (setjmp(png_jmpbuf(_png))) return !(_failed = true);
    png_write_row(_png, rgb);
    return true;
  }

  bool Finish() override {
    if (_failed) return false;
    if (setjmp(png_jmpbuf(_png))) return !(_failed = true);
    png_write_end(_png, nullptr);
    return true;
  }

private:
  static void OnWrite(png_structp png, png_bytep data, size_t size) {
    if (!static_cast<PngWriter*>(png_get_io_ptr(png))->_output.write(data, size)) png_error(png, "write failed");
  }
  static void OnFlush(png_structp) {}
  static void OnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
  static void OnWarning(png_structp, png_const_charp) {}

  ZAVMMediaImageFileOutput _output;
  png_structp _png = nullptr;
  png_infop _info = nullptr;
  bool _failed = false;
};

}  // namespace

std::unique_ptr<ZAVMMediaImageFileWriter> ZAVMakePngWriter(const ZAVMMediaImageFileSettings& settings,
                                                           ZAVMMediaImageFileOutput output) {
  auto writer = std::make_unique<PngWriter>(std::move(output));
  if (!writer->Begin(settings)) return nullptr;
  return writer;
}
