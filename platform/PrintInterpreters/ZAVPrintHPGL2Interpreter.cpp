// The HP-GL and HP-GL/2 interpreter: plot files read by the printing core's reader
// (ZAVHpglReader.h); a plot file is one page.
#include "ZAVHpglReader.h"
#include "ZAVPrintInterpreter.h"
#include "ZAVVectorImage.h"

#include <cstdio>

namespace {

// Reads the plot on construction; the statistics and the page size come from the kept _plot, and
// _read stays false if the file can't be read in full, is of another type or is refused by the
// reader.
class ZAVPrintHPGL2Interpreter : public ZAVPrintInterpreter {
  ZAV_DECLARE_CLASS(ZAVPrintHPGL2Interpreter)
public:
  explicit ZAVPrintHPGL2Interpreter(const ZAVPrintInputFileStream& stream) {
    std::string bytes, error;
    if (FAILED(stream.ReadAll(bytes, ZAVHpglMaxFileBytes, error))) return;
    // Only a plot file: any file holds pairs of letters the reader would take.
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    const int type = ZAVVectorImage::GetVectorFileType(data, bytes.size());
    // The type test comes first, so the reader never runs on a file of another type and _plot then
    // keeps its initial state.
    _read = (type == ZAVVectorFileHPGL || type == ZAVVectorFileHPGL2) && ZAVReadHpgl(data, bytes.size(), _plot, error);
  }
  bool IsRead() const { return _read; }

  void GetStatistics(ZAVListValZAVUnicodeString& lines) const override {
    lines.Append(CountLine("Pages", 1));
    lines.Append(CountLine("Primitives", _plot.paths + _plot.polygons + _plot.labels));
    lines.Append(CountLine("Paths", _plot.paths));
    lines.Append(CountLine("Polygons", _plot.polygons));
    lines.Append(CountLine("Texts", _plot.labels));
    lines.Append(CountLine("Pens", _plot.pens));
    // The language named is the one the reader found, not the type detected before reading.
    lines.Append(ZAVUnicodeString(_plot.gl2 ? "Language: HP-GL/2" : "Language: HP-GL"));
    char size[96];
    // The label tells a size stated by the plot from one taken from its extent; a plot size of 841
    // by 594 gives "Plot size: 841 x 594 mm". The buffer's size bounds the text.
    std::snprintf(size, sizeof size, "%s: %g x %g mm", _plot.hasPlotSize ? "Plot size" : "Extent", _plot.widthMm,
                  _plot.heightMm);
    lines.Append(ZAVUnicodeString(size));
  }
  void GetPageSize(float& widthMm, float& heightMm) const override {
    widthMm = static_cast<float>(_plot.widthMm);
    heightMm = static_cast<float>(_plot.heightMm);
  }

private:
  ZAVHpglPlot _plot;
  bool _read = false;
};
ZAV_IMPLEMENT_CLASS(ZAVPrintHPGL2Interpreter, ZAVPrintInterpreter, "Velorin")

}  // namespace

ZAV_PRINT_INTERPRETER_FACTORY(ZAVPrintHPGL2Interpreter, "HPGL2")
