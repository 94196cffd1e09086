// The vector writers on cairo: PDF, PostScript / EPS and SVG. Each page is the
// paper of its placement, in points, drawn by the one painter. PostScript or EPS is
// the record's choice (ZAVPrintEPSProperties), never the page count's.
#include "ZAVPrintEPSProperties.h"
#include "ZAVPrintPainter.h"
#include "ZAVPrintWriter.h"

#include <cairo-pdf.h>
#include <cairo-ps.h>
#include <cairo-svg.h>
#include <cairo.h>

namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;

cairo_status_t WriteToSink(void* closure, const unsigned char* data, unsigned int length) {
  const auto* sink = static_cast<const ZAVPrintSink*>(closure);
  return (*sink)(data, length) ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

enum class Format { Pdf, PostScript, Svg };

class CairoWriter : public ZAVPrintWriter {
public:
  explicit CairoWriter(Format format) : _format(format) {}
  // An EPS file, as an SVG one, holds one image.
  int HoldsSeveralPages() const override { return _format != Format::Svg && !_encapsulated; }

  void SetDriverProperties(const ZAVBaseUnknown* record) override {
    const auto* eps = dynamic_cast<const ZAVPrintEPSProperties*>(record);
    _encapsulated = _format == Format::PostScript && eps && eps->GetEPSF() != 0;
  }

  bool Write(const std::vector<ZAVPrintPage>& pages, const ZAVPrintParameters& parameters, const ZAVPrintSink& sink,
             ZAVPrintWriteProblem& problem) override {
    if (pages.empty() || (!HoldsSeveralPages() && pages.size() != 1)) {
      problem = {1, _encapsulated ? "An EPS file holds exactly one image." : "An SVG file holds exactly one image."};
      return false;
    }
    const ZAVPrintPlacement& first = pages.front().placement;
    const double w = first.paperWidth * kPointsPerMm, h = first.paperHeight * kPointsPerMm;
    void* closure = const_cast<ZAVPrintSink*>(&sink);
    cairo_surface_t* surface = nullptr;
    switch (_format) {
      case Format::Pdf: surface = cairo_pdf_surface_create_for_stream(WriteToSink, closure, w, h); break;
      case Format::PostScript:
        surface = cairo_ps_surface_create_for_stream(WriteToSink, closure, w, h);
        // Level 2 is the lowest cairo writes: the record's levels 1 and 2 both get it.
        cairo_ps_surface_restrict_to_level(surface, CAIRO_PS_LEVEL_2);
        cairo_ps_surface_set_eps(surface, _encapsulated ? 1 : 0);
        break;
      case Format::Svg:
        surface = cairo_svg_surface_create_for_stream(WriteToSink, closure, w, h);
        // The millimetre unit of cairo 1.16 writes sizes 2.83 times too large.
        cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PT);
        break;
    }
    cairo_t* cr = cairo_create(surface);
    for (const ZAVPrintPage& page : pages) {
      const double pw = page.placement.paperWidth * kPointsPerMm, ph = page.placement.paperHeight * kPointsPerMm;
      if (_format == Format::Pdf) cairo_pdf_surface_set_size(surface, pw, ph);
      if (_format == Format::PostScript) cairo_ps_surface_set_size(surface, pw, ph);
      ZAVPaintPrintImage(cr, *page.image, page.placement, parameters);
      cairo_show_page(cr);
      if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) break;
    }
    cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status == CAIRO_STATUS_SUCCESS) return true;
    problem.type = status == CAIRO_STATUS_NO_MEMORY ? 2 : 1;
    problem.message = std::string("The print file could not be written: ") + cairo_status_to_string(status) + ".";
    return false;
  }

private:
  Format _format;
  bool _encapsulated = false;
};

}  // namespace

std::unique_ptr<ZAVPrintWriter> ZAVMakeCairoWriter(const std::string& format) {
  if (format == "pdf") return std::make_unique<CairoWriter>(Format::Pdf);
  if (format == "ps") return std::make_unique<CairoWriter>(Format::PostScript);
  if (format == "svg") return std::make_unique<CairoWriter>(Format::Svg);
  return nullptr;
}
