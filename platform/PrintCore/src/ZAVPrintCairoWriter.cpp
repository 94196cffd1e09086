// The vector writers on cairo: PDF, PostScript / EPS and SVG. Each page is the
// paper of its placement, in points, drawn by the one painter.
//
// The PDF and SVG writers follow their driver's record (ZAVPrintPDFProperties,
// ZAVPrintSVGProperties) where it says what becomes of the text: tessellated text,
// or a font whose action is "Discretized", is written as filled outlines (no font in
// the file); a font substituted is printed in the substitute's family. The print
// images' texts are all of one family (ZAVPrintTextFamily): its row of the record's
// font lists is the one that counts. Beside that:
//   PDF  cairo writes every font it prints embedded (subset). PDF 1.3 and PDF/A-1b
//        are written as PDF 1.4, the oldest cairo writes; PDF/A-1b then declares
//        itself (XMP metadata, sRGB output intent, the file identifier) and PDF 1.6
//        its version, in an update appended to cairo's file (ZAVPrintPdfUpdate.h).
//   SVG  with system fonts each text is a <text> element in its family (after the
//        drawing, as cairo leaves no place inside it); tessellated, it is geometry.
#include "ZAVPrintPDFProperties.h"
#include "ZAVPrintPainter.h"
#include "ZAVPrintPdfUpdate.h"
#include "ZAVPrintSVGProperties.h"
#include "ZAVPrintWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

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

// What the record says of the text family's font: its action ("Discretized", "Not
// Substituted" or the substitute's value), empty when it lists no such font.
ZAVUnicodeString ActionOfTextFamily(const ZAVListValZAVUnicodeString& fonts, const ZAVListValZAVUnicodeString& actions) {
  const int at = fonts.Locate(ZAVPrintTextFamily);
  return at > 0 && at <= actions.Size() ? actions[at] : ZAVUnicodeString();
}

// The text of the painter's target as the action says.
void ApplyAction(const ZAVUnicodeString& action, int tessellated, ZAVPrintPainterTarget& target) {
  const std::string a = action.Str();
  if (tessellated || a == "Discretized") {
    target.textAsOutlines = 1;
  } else if (!a.empty() && a != "Not Substituted") {
    // A substitute's value may carry its kind after the family: "Arial (TrueType)".
    const size_t kind = a.find(" (");
    target.textFamily = kind == std::string::npos ? a : a.substr(0, kind);
  }
}

std::string XmlEscaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string SvgNumber(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", v);
  return text;
}

std::string SvgText(const ZAVPrintPlacedText& t, const std::string& family) {
  auto channel = [](float c) { return std::to_string(static_cast<int>(std::lround(std::clamp(c, 0.f, 1.f) * 255.f))); };
  return "<text x=\"0\" y=\"0\" font-family=\"" + XmlEscaped(family) + "\" font-size=\"1\" fill=\"rgb(" +
         channel(t.pen.red) + "," + channel(t.pen.green) + "," + channel(t.pen.blue) + ")\" transform=\"matrix(" +
         SvgNumber(t.xx) + " " + SvgNumber(t.yx) + " " + SvgNumber(t.xy) + " " + SvgNumber(t.yy) + " " +
         SvgNumber(t.x0) + " " + SvgNumber(t.y0) + ")\" xml:space=\"preserve\">" + XmlEscaped(t.text->Str()) +
         "</text>\n";
}

class CairoWriter : public ZAVPrintWriter {
public:
  explicit CairoWriter(Format format) : _format(format) {}
  int HoldsSeveralPages() const override { return _format != Format::Svg; }
  void SetDriverProperties(const ZAVBaseUnknown* record) override { _record = record; }

  bool Write(const std::vector<ZAVPrintPage>& pages, const ZAVPrintParameters& parameters, const ZAVPrintSink& sink,
             ZAVPrintWriteProblem& problem) override {
    if (pages.empty() || (_format == Format::Svg && pages.size() != 1)) {
      problem = {1, "An SVG file holds exactly one image."};
      return false;
    }
    const ZAVPrintPlacement& first = pages.front().placement;
    const double w = first.paperWidth * kPointsPerMm, h = first.paperHeight * kPointsPerMm;

    // What the record asks beyond cairo's own file is added to the whole file once
    // cairo has written it: the file is kept here until then.
    ZAVPrintPainterTarget target;
    ZAVPrintPdfUpdate update;
    std::string kept, svgTexts;
    const auto* pdf = _format == Format::Pdf ? dynamic_cast<const ZAVPrintPDFProperties*>(_record) : nullptr;
    const auto* svg = _format == Format::Svg ? dynamic_cast<const ZAVPrintSVGProperties*>(_record) : nullptr;
    if (pdf) {
      ApplyAction(ActionOfTextFamily(pdf->GetPDFListOfFont(), pdf->GetPDFListOfAction()), pdf->GetPDFDiscretizedText(),
                  target);
      update.pdfa1b = pdf->GetPDFSaveMode() == ZAVPrintPDFA_1b;
      if (pdf->GetPDFSaveMode() == ZAVPrintPDF_1_6) update.version = "1.6";
    }
    if (svg) {
      ApplyAction(ActionOfTextFamily(svg->GetSVGListOfFont(), svg->GetSVGListOfAction()), svg->GetSVGDiscretizedText(),
                  target);
      if (!target.textAsOutlines) {
        const std::string family = target.textFamily.empty() ? ZAVPrintTextFamily : target.textFamily;
        target.textSink = [&svgTexts, family](const ZAVPrintPlacedText& t) { svgTexts += SvgText(t, family); };
      }
    }
    const bool keep = update.pdfa1b || !update.version.empty() || target.textSink;
    const ZAVPrintSink keeper = [&kept](const unsigned char* data, size_t size) {
      kept.append(reinterpret_cast<const char*>(data), size);
      return true;
    };
    void* closure = const_cast<ZAVPrintSink*>(keep ? &keeper : &sink);
    cairo_surface_t* surface = nullptr;
    switch (_format) {
      case Format::Pdf:
        surface = cairo_pdf_surface_create_for_stream(WriteToSink, closure, w, h);
        if (pdf && pdf->GetPDFSaveMode() != ZAVPrintPDF_1_6) cairo_pdf_surface_restrict_to_version(surface, CAIRO_PDF_VERSION_1_4);
        break;
      case Format::PostScript:
        surface = cairo_ps_surface_create_for_stream(WriteToSink, closure, w, h);
        if (pages.size() == 1) cairo_ps_surface_set_eps(surface, 1);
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
      ZAVPaintPrintImage(cr, *page.image, page.placement, parameters, target);
      cairo_show_page(cr);
      if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) break;
    }
    cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status == CAIRO_STATUS_SUCCESS && keep) {
      if (pdf && !ZAVPrintAppendPdfUpdate(kept, update)) {
        problem = {1, "The PDF file could not be completed as its options ask."};
        return false;
      }
      if (!svgTexts.empty()) {
        const size_t end = kept.rfind("</svg>");
        if (end != std::string::npos) kept.insert(end, svgTexts);
      }
      if (!sink(reinterpret_cast<const unsigned char*>(kept.data()), kept.size())) status = CAIRO_STATUS_WRITE_ERROR;
    }
    if (status == CAIRO_STATUS_SUCCESS) return true;
    problem.type = status == CAIRO_STATUS_NO_MEMORY ? 2 : 1;
    problem.message = std::string("The print file could not be written: ") + cairo_status_to_string(status) + ".";
    return false;
  }

private:
  Format _format;
  const ZAVBaseUnknown* _record = nullptr;
};

}  // namespace

std::unique_ptr<ZAVPrintWriter> ZAVMakeCairoWriter(const std::string& format) {
  if (format == "pdf") return std::make_unique<CairoWriter>(Format::Pdf);
  if (format == "ps") return std::make_unique<CairoWriter>(Format::PostScript);
  if (format == "svg") return std::make_unique<CairoWriter>(Format::Svg);
  return nullptr;
}
