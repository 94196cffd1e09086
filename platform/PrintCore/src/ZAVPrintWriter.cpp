// The table of writers by output language.
#include "ZAVPrintWriters.h"

ZAVPrintWriter::~ZAVPrintWriter() = default;

namespace {

struct WriterRow {
  const char* language;
  std::unique_ptr<ZAVPrintWriter> (*make)();
};
// Several languages may share a maker and differ only by name here. The lambdas capture nothing,
// so they fit plain function pointers.
constexpr WriterRow kWriters[] = {
    {"PDF", [] { return ZAVMakeCairoWriter("pdf"); }},
    {"EPS", [] { return ZAVMakeCairoWriter("ps"); }},
    {"SVG", [] { return ZAVMakeCairoWriter("svg"); }},
    {"RASTER", [] { return ZAVMakeRasterWriter(); }},
    {"CGM", [] { return ZAVMakeCgmWriter(); }},
    {"HPGL", [] { return ZAVMakeHpglWriter(0); }},
    {"HPGL2", [] { return ZAVMakeHpglWriter(1); }},
    {"HP1000GL2", [] { return ZAVMakeHpglWriter(1); }},
    {"HP4000GL2", [] { return ZAVMakeHpglWriter(1); }},
};

}  // namespace

// The match is exact and case-sensitive: "PDF" finds a row, "pdf" gives null. Callers must handle
// null; ZAVPrinterDevice::Deliver then asks for "PDF".
std::unique_ptr<ZAVPrintWriter> ZAVPrintWriter::Make(const ZAVUnicodeString& language) {
  for (const WriterRow& row : kWriters)
    if (language.Str() == row.language) return row.make();
  return nullptr;
}
