// The CGM interpreter: a metafile of our own writer's subset, read by the printing
// core's reader (ZAVCgmReader.h); one page per picture.
#include "ZAVCgmReader.h"
#include "ZAVPrintInterpreter.h"

namespace {

// Reads the whole metafile on construction and answers from the kept result. IsRead tells whether
// the reading succeeded; the error text is not kept.
class ZAVPrintCGMInterpreter : public ZAVPrintInterpreter {
  ZAV_DECLARE_CLASS(ZAVPrintCGMInterpreter)
public:
  explicit ZAVPrintCGMInterpreter(const ZAVPrintInputFileStream& stream) {
    std::string error;
    _read = SUCCEEDED(ZAVReadCgmFile(stream.GetFileName().Str(), _metafile, error));
  }
  bool IsRead() const { return _read; }

  void GetStatistics(ZAVListValZAVUnicodeString& lines) const override {
    // Indexed by the primitive's kind, so the array needs a slot for each kind; a new kind in the
    // reader means enlarging it and the sum below.
    size_t counts[3] = {};
    for (const ZAVCgmPicture& picture : _metafile.pictures)
      for (const ZAVPrintPrimitive& p : picture.primitives) ++counts[p.kind];
    lines.Append(CountLine("Pages", _metafile.pictures.size()));
    lines.Append(CountLine("Primitives", counts[0] + counts[1] + counts[2]));
    lines.Append(CountLine("Paths", counts[ZAVPrintPrimitive::Path]));
    lines.Append(CountLine("Polygons", counts[ZAVPrintPrimitive::Polygon]));
    lines.Append(CountLine("Texts", counts[ZAVPrintPrimitive::Text]));
    // Reported apart: skipped primitives are not part of the "Primitives" total, which adds up the
    // three kinds only.
    lines.Append(CountLine("Skipped primitives", _metafile.skippedPrimitives));
  }
  void GetPageSize(float& widthMm, float& heightMm) const override {
    widthMm = heightMm = 0;
    // The first picture stands for the whole file, even when later ones differ in size; a metafile
    // without pictures reports 0 x 0.
    if (_metafile.pictures.empty()) return;
    widthMm = _metafile.pictures.front().widthMm;
    heightMm = _metafile.pictures.front().heightMm;
  }

private:
  ZAVCgmMetafile _metafile;
  bool _read = false;
};
ZAV_IMPLEMENT_CLASS(ZAVPrintCGMInterpreter, ZAVPrintInterpreter, "Velorin")

}  // namespace

ZAV_PRINT_INTERPRETER_FACTORY(ZAVPrintCGMInterpreter, "CGM")
