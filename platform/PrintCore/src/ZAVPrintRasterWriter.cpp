// The raster writer: one image file per page, of the format, resolution,
// compression and quality of the driver's record (ZAVPrintRastProperties; without
// one a PNG at the parameters' resolution). A job whose parameters ask a custom
// quality (the print options' DPI) is written at that DPI: the job's choice over the
// printer's. The page is rendered by the one painter
// in bands of tiles (cairo's image surfaces stop at 32767 pixels a side), each band's
// rows going straight to the file's writer (ZAVMMediaImageFileWriter.h), so memory
// stays bounded by one band whatever the page's size.
#include "ZAVMMediaImageFileWriter.h"
#include "ZAVPrintPainter.h"
#include "ZAVPrintRastProperties.h"
#include "ZAVPrintResolution.h"
#include "ZAVPrintWriters.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// For a page 2480 pixels wide a row takes 7440 bytes, so this allows 6765 rows before the
// kBandPixels limit is applied.
constexpr size_t kBandBytes = 48u << 20;  // the RGB rows of one band, at most

// Checks one page against the limits, then renders and writes it band by band. SetDriverProperties
// and SetSeek only store what Write uses, so they have to be called before it.
class RasterWriter : public ZAVPrintWriter {
public:
  int HoldsSeveralPages() const override { return 0; }

  void SetDriverProperties(const ZAVBaseUnknown* record) override {
    // Cleared first, so that a null record or one of another class also drops the settings of an
    // earlier call.
    _record.reset();
    if (const auto* raster = dynamic_cast<const ZAVPrintRastProperties*>(record)) {
      ZAVMMediaImageFileSettings settings;
      settings.type = raster->GetFormat();
      settings.compression = raster->GetCompression();
      // The clamp comes before the rounding, so the integer quality stays within 1 to 100: 0.2
      // gives 1 and 87.6 gives 88.
      settings.quality = static_cast<int>(std::lround(std::clamp(raster->GetQuality(), 1.f, 100.f)));
      settings.dpi = raster->GetDpi();
      _record = settings;
    }
  }
  void SetSeek(ZAVPrintSeek seek) override { _seek = std::move(seek); }

  bool Write(const std::vector<ZAVPrintPage>& pages, const ZAVPrintParameters& parameters, const ZAVPrintSink& sink,
             ZAVPrintWriteProblem& problem) override {
    if (pages.size() != 1) {
      problem = {1, "A raster file holds exactly one image."};
      return false;
    }
    const ZAVPrintPage& page = pages.front();
    ZAVMMediaImageFileSettings settings = _record.value_or(ZAVMMediaImageFileSettings{});
    // Only the resolution is replaced here; format, compression and quality still come from the
    // record when there is one.
    if (!_record || parameters.GetUseCustomQuality()) settings.dpi = ZAVPrintRasterDpi(parameters);
    const int dpi = settings.dpi;
    if (dpi < ZAVPrintRasterLimits::kMinDpi || dpi > ZAVPrintRasterLimits::kMaxDpi) {
      problem = {1, "The resolution of " + std::to_string(dpi) + " DPI is outside " +
                        std::to_string(ZAVPrintRasterLimits::kMinDpi) + " to " +
                        std::to_string(ZAVPrintRasterLimits::kMaxDpi) + " DPI."};
      return false;
    }
    const double unitsPerMm = dpi / 25.4;
    // At 300 DPI an A4 sheet of 210 x 297 mm becomes 2480 x 3508 pixels. The lower bound of 1
    // keeps a tiny sheet from rounding to an empty image.
    const long long width = std::max(1ll, std::llround(page.placement.paperWidth * unitsPerMm));
    const long long height = std::max(1ll, std::llround(page.placement.paperHeight * unitsPerMm));
    // The sides are tested first, so the product is formed only from two lengths within the limit.
    if (width > ZAVPrintRasterLimits::kMaxSidePixels || height > ZAVPrintRasterLimits::kMaxSidePixels ||
        width * height > ZAVPrintRasterLimits::kMaxPixels) {
      problem = {2, "The raster image of " + std::to_string(width) + " x " + std::to_string(height) + " pixels at " +
                        std::to_string(dpi) + " DPI is larger than the printing core writes: at most " +
                        std::to_string(ZAVPrintRasterLimits::kMaxSidePixels) + " pixels a side and " +
                        std::to_string(ZAVPrintRasterLimits::kMaxPixels) + " pixels."};
      return false;
    }
    settings.width = static_cast<uint32_t>(width);
    settings.height = static_cast<uint32_t>(height);
    std::string why;
    // The writer is made only after the limits are checked, so a refused page never reaches the
    // sink. On failure `why` carries the reason to the caller.
    std::unique_ptr<ZAVMMediaImageFileWriter> file = ZAVMMediaImageFileWriter::Make(settings, {sink, _seek}, why);
    if (!file) {
      problem = {1, why};
      return false;
    }

    const auto rowBytes = static_cast<size_t>(width) * 3;
    // At least one row, even if a single row is larger than kBandBytes, and at most kBandPixels,
    // so that a tile's height stays within the same limit as its width.
    const long long bandRows =
        std::clamp<long long>(static_cast<long long>(kBandBytes / rowBytes), 1, ZAVPrintRasterLimits::kBandPixels);
    std::vector<unsigned char> band(rowBytes * static_cast<size_t>(bandRows));
    ZAVPrintPainterTarget target;
    target.unitsPerMm = unitsPerMm;
    target.paintBackground = 1;
    // All tiles of a band are rendered before its rows are written, as a row of the file runs
    // across every tile. The last band and the last tile of a band may be smaller, and the buffer
    // is reused from band to band.
    for (long long top = 0; top < height; top += bandRows) {
      const long long rows = std::min(bandRows, height - top);
      for (long long left = 0; left < width; left += ZAVPrintRasterLimits::kBandPixels) {
        const long long cols = std::min<long long>(ZAVPrintRasterLimits::kBandPixels, width - left);
        if (!RenderTile(page, parameters, target, left, top, cols, rows, band.data(), rowBytes)) {
          problem = {2, "Not enough memory to render the raster image."};
          return false;
        }
      }
      for (long long y = 0; y < rows; ++y)
        if (!file->WriteRow(band.data() + static_cast<size_t>(y) * rowBytes)) return WriteFailed(problem);
    }
    // WriteFailed always returns false, so the expression fills in the problem and gives false
    // when Finish fails.
    return file->Finish() || WriteFailed(problem);
  }

private:
  // Renders the tile at (left, top) and puts its pixels into the band's RGB rows.
  static bool RenderTile(const ZAVPrintPage& page, const ZAVPrintParameters& parameters, ZAVPrintPainterTarget target,
                         long long left, long long top, long long cols, long long rows, unsigned char* band,
                         size_t rowBytes) {
    cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(cols), static_cast<int>(rows));
    cairo_t* cr = cairo_create(tile);
    // The target was passed by value, so these offsets hold for this tile only and the caller's
    // copy stays unchanged.
    target.offsetX = static_cast<double>(left);
    target.offsetY = static_cast<double>(top);
    const int status = ZAVPaintPrintImage(cr, *page.image, page.placement, parameters, target);
    cairo_destroy(cr);
    // cairo may hold back drawing, so the surface is flushed before its pixels are read directly.
    cairo_surface_flush(tile);
    // A failed surface creation needs no test of its own: cairo then returns a surface in an error
    // state, which shows up here.
    const bool painted = status == CAIRO_STATUS_SUCCESS && cairo_surface_status(tile) == CAIRO_STATUS_SUCCESS;
    if (painted) {
      const unsigned char* data = cairo_image_surface_get_data(tile);
      const int stride = cairo_image_surface_get_stride(tile);
      for (long long y = 0; y < rows; ++y) {
        // The stride is in bytes and may be more than cols * 4, so each row's start is computed
        // from it.
        const auto* pixels = reinterpret_cast<const uint32_t*>(data + y * stride);
        unsigned char* out = band + static_cast<size_t>(y) * rowBytes + static_cast<size_t>(left) * 3;
        for (long long x = 0; x < cols; ++x) {
          // An RGB24 pixel is a 32-bit number in native byte order with the top byte unused, so
          // shifts work on either byte order: 0x00112233 gives 0x11, 0x22, 0x33.
          const uint32_t p = pixels[x];
          out[3 * x] = static_cast<unsigned char>(p >> 16);
          out[3 * x + 1] = static_cast<unsigned char>(p >> 8);
          out[3 * x + 2] = static_cast<unsigned char>(p);
        }
      }
    }
    cairo_surface_destroy(tile);
    return painted;
  }

  static bool WriteFailed(ZAVPrintWriteProblem& problem) {
    problem = {1, "The raster file could not be written."};
    return false;
  }

  // Empty when no raster record was given; Write then starts from default-built settings.
  std::optional<ZAVMMediaImageFileSettings> _record;
  ZAVPrintSeek _seek;
};

}  // namespace

// Without a custom quality the preset decides: a quality of 50 gives 150 DPI.
int ZAVPrintRasterDpi(const ZAVPrintParameters& parameters) {
  return parameters.GetUseCustomQuality() ? parameters.GetDPI() : ZAVPrintQualityDpi(parameters.GetQuality());
}

std::unique_ptr<ZAVPrintWriter> ZAVMakeRasterWriter() { return std::make_unique<RasterWriter>(); }
