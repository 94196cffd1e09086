// The raster writer: a PNG at the parameters' resolution. The page is rendered by
// the one painter in bands of tiles (cairo's image surfaces stop at 32767 pixels a
// side), each band's rows going straight into the file, so memory stays bounded by
// one band whatever the page's size. The PNG is written here (zlib for its data):
// 8-bit RGB, with the resolution in its pHYs chunk.
#include "ZAVPrintPainter.h"
#include "ZAVPrintWriters.h"

#include <cairo.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr size_t kBandBytes = 48u << 20;  // the rows of one band, at most

void PutU32(std::vector<unsigned char>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(v >> shift));
}

class PngStream {
public:
  explicit PngStream(const ZAVPrintSink& sink) : _sink(sink) {}
  ~PngStream() {
    if (_deflating) deflateEnd(&_z);
  }

  bool Begin(uint32_t width, uint32_t height, int dpi) {
    static const unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!_sink(kSignature, sizeof kSignature)) return false;
    std::vector<unsigned char> ihdr;
    PutU32(ihdr, width);
    PutU32(ihdr, height);
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter, no interlace
    std::vector<unsigned char> phys;
    const auto perMetre = static_cast<uint32_t>(std::lround(dpi / 0.0254));
    PutU32(phys, perMetre);
    PutU32(phys, perMetre);
    phys.push_back(1);  // metres
    if (!Chunk("IHDR", ihdr) || !Chunk("pHYs", phys)) return false;
    std::memset(&_z, 0, sizeof _z);
    if (deflateInit(&_z, 6) != Z_OK) return false;
    _deflating = true;
    return true;
  }

  // One row: a filter byte, then width RGB triples.
  bool Row(const unsigned char* rgb, size_t bytes) {
    static const unsigned char kNoFilter = 0;
    return Deflate(&kNoFilter, 1, Z_NO_FLUSH) && Deflate(rgb, bytes, Z_NO_FLUSH);
  }

  bool End() {
    if (!Deflate(nullptr, 0, Z_FINISH)) return false;
    deflateEnd(&_z);
    _deflating = false;
    return Chunk("IEND", {});
  }

private:
  bool Deflate(const unsigned char* data, size_t size, int flush) {
    _z.next_in = const_cast<unsigned char*>(data);
    _z.avail_in = static_cast<uInt>(size);
    unsigned char buffer[1 << 16];
    for (;;) {
      _z.next_out = buffer;
      _z.avail_out = sizeof buffer;
      const int status = deflate(&_z, flush);
      if (status == Z_STREAM_ERROR) return false;
      const size_t produced = sizeof buffer - _z.avail_out;
      if (produced && !Chunk("IDAT", std::vector<unsigned char>(buffer, buffer + produced))) return false;
      if (flush == Z_FINISH ? status == Z_STREAM_END : _z.avail_in == 0 && _z.avail_out != 0) return true;
    }
  }

  bool Chunk(const char* type, const std::vector<unsigned char>& data) {
    std::vector<unsigned char> out;
    out.reserve(data.size() + 12);
    PutU32(out, static_cast<uint32_t>(data.size()));
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(crc32(0, nullptr, 0), out.data() + 4, static_cast<uInt>(data.size() + 4));
    PutU32(out, static_cast<uint32_t>(crc));
    return _sink(out.data(), out.size());
  }

  const ZAVPrintSink& _sink;
  z_stream _z;
  bool _deflating = false;
};

class RasterWriter : public ZAVPrintWriter {
public:
  int HoldsSeveralPages() const override { return 0; }

  bool Write(const std::vector<ZAVPrintPage>& pages, const ZAVPrintParameters& parameters, const ZAVPrintSink& sink,
             ZAVPrintWriteProblem& problem) override {
    if (pages.size() != 1) {
      problem = {1, "A raster file holds exactly one image."};
      return false;
    }
    const ZAVPrintPage& page = pages.front();
    const int dpi = ZAVPrintRasterDpi(parameters);
    if (dpi < ZAVPrintRasterLimits::kMinDpi || dpi > ZAVPrintRasterLimits::kMaxDpi) {
      problem = {1, "The resolution of " + std::to_string(dpi) + " DPI is outside 1 to " +
                        std::to_string(ZAVPrintRasterLimits::kMaxDpi) + " DPI."};
      return false;
    }
    const double unitsPerMm = dpi / 25.4;
    const long long width = std::max(1ll, std::llround(page.placement.paperWidth * unitsPerMm));
    const long long height = std::max(1ll, std::llround(page.placement.paperHeight * unitsPerMm));
    if (width > ZAVPrintRasterLimits::kMaxSidePixels || height > ZAVPrintRasterLimits::kMaxSidePixels ||
        width * height > ZAVPrintRasterLimits::kMaxPixels) {
      problem = {2, "The raster image of " + std::to_string(width) + " x " + std::to_string(height) + " pixels at " +
                        std::to_string(dpi) + " DPI is larger than the " +
                        std::to_string(ZAVPrintRasterLimits::kMaxPixels) + " pixels the printing core can make."};
      return false;
    }

    PngStream png(sink);
    if (!png.Begin(static_cast<uint32_t>(width), static_cast<uint32_t>(height), dpi)) return WriteFailed(problem);
    const auto rowBytes = static_cast<size_t>(width) * 3;
    const long long bandRows =
        std::clamp<long long>(static_cast<long long>(kBandBytes / rowBytes), 1, ZAVPrintRasterLimits::kBandPixels);
    std::vector<unsigned char> band(rowBytes * static_cast<size_t>(bandRows));
    ZAVPrintPainterTarget target;
    target.unitsPerMm = unitsPerMm;
    target.paintBackground = 1;
    for (long long top = 0; top < height; top += bandRows) {
      const long long rows = std::min(bandRows, height - top);
      for (long long left = 0; left < width; left += ZAVPrintRasterLimits::kBandPixels) {
        const long long cols = std::min<long long>(ZAVPrintRasterLimits::kBandPixels, width - left);
        cairo_surface_t* tile =
            cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(cols), static_cast<int>(rows));
        cairo_t* cr = cairo_create(tile);
        target.offsetX = static_cast<double>(left);
        target.offsetY = static_cast<double>(top);
        const int status = ZAVPaintPrintImage(cr, *page.image, page.placement, parameters, target);
        cairo_destroy(cr);
        cairo_surface_flush(tile);
        if (status != CAIRO_STATUS_SUCCESS || cairo_surface_status(tile) != CAIRO_STATUS_SUCCESS) {
          cairo_surface_destroy(tile);
          problem = {2, "Not enough memory to render the raster image."};
          return false;
        }
        const unsigned char* data = cairo_image_surface_get_data(tile);
        const int stride = cairo_image_surface_get_stride(tile);
        for (long long y = 0; y < rows; ++y) {
          const auto* pixels = reinterpret_cast<const uint32_t*>(data + y * stride);
          unsigned char* out = band.data() + static_cast<size_t>(y) * rowBytes + static_cast<size_t>(left) * 3;
          for (long long x = 0; x < cols; ++x) {
            const uint32_t p = pixels[x];
            out[3 * x] = static_cast<unsigned char>(p >> 16);
            out[3 * x + 1] = static_cast<unsigned char>(p >> 8);
            out[3 * x + 2] = static_cast<unsigned char>(p);
          }
        }
        cairo_surface_destroy(tile);
      }
      for (long long y = 0; y < rows; ++y)
        if (!png.Row(band.data() + static_cast<size_t>(y) * rowBytes, rowBytes)) return WriteFailed(problem);
    }
    return png.End() || WriteFailed(problem);
  }

private:
  static bool WriteFailed(ZAVPrintWriteProblem& problem) {
    problem = {1, "The raster file could not be written."};
    return false;
  }
};

}  // namespace

int ZAVPrintRasterDpi(const ZAVPrintParameters& parameters) {
  if (parameters.GetUseCustomQuality()) return parameters.GetDPI();
  const int quality = parameters.GetQuality();
  return quality < 50 ? 72 : quality < 100 ? 150 : 300;
}

std::unique_ptr<ZAVPrintWriter> ZAVMakeRasterWriter() { return std::make_unique<RasterWriter>(); }
