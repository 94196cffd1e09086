// ZAVPrintDriverManager: the one table of the platform's own drivers, and the
// generators it makes from it, one per language, kept for the life of the process.
#include "ZAVPrintDriverManager.h"

#include <map>
#include <string>

namespace {

// The own drivers, in the order the driver manager lists them: their language, a
// description, and whether they put several images in one file.
struct DriverRow {
  const char* language;
  const char* description;
  int oneFile;
};
constexpr DriverRow kDrivers[] = {
    {"PDF", "PDF (Portable Document Format)", 1},
    {"EPS", "PostScript / Encapsulated PostScript", 1},
    {"SVG", "SVG (Scalable Vector Graphics)", 0},
    {"CGM", "CGM (Computer Graphics Metafile)", 1},
    {"HPGL", "HP-GL pen plotter", 0},
    {"HPGL2", "HP-GL/2 plotter", 0},
    {"HP1000GL2", "HP-GL/2 large-format plotter, 1000 series", 0},
    {"HP4000GL2", "HP-GL/2 large-format plotter, 4000 series", 0},
    {"RASTER", "Raster image file", 0},
};

const DriverRow* Find(const ZAVUnicodeString& language) {
  for (const DriverRow& row : kDrivers)
    if (language.Str() == row.language) return &row;
  return nullptr;
}

}  // namespace

ZAVListValZAVUnicodeString ZAVPrintDriverManager::GetAvailableLanguages() {
  ZAVListValZAVUnicodeString languages;
  for (const DriverRow& row : kDrivers) languages.Append(ZAVUnicodeString(row.language));
  return languages;
}

ZAVUnicodeString ZAVPrintDriverManager::GetDescription(const ZAVUnicodeString& language) {
  const DriverRow* row = Find(language);
  return row ? ZAVUnicodeString(row->description) : ZAVUnicodeString();
}

ZAVPrintFileGenerator* ZAVPrintDriverManager::GetGenerator(const ZAVUnicodeString& language) {
  // Each holds the reference the process keeps: printers and dialogs borrow them.
  static auto* generators = new std::map<std::string, ZAVPrintFileGenerator*>;
  const DriverRow* row = Find(language);
  if (!row) return nullptr;
  ZAVPrintFileGenerator*& generator = (*generators)[row->language];
  if (!generator) generator = new ZAVPrintFileGenerator(row->language, row->description, row->oneFile);
  generator->AddRef();
  return generator;
}
