// ZAVPrintDriverManager: the one table of the platform's own drivers, and the
// generators it makes from it, one per language, kept for the life of the process.
#include "ZAVPrintDriverManager.h"
#include "ZAVPrintCoreTestControl.h"
#include "ZAVClassReset.h"

#include <map>
#include <set>
#include <string>

namespace {

// The own drivers, in the order the driver manager lists them: their language, a
// description, whether they put several images in one file, the class of their
// option record and the late type of their option dialog.
struct DriverRow {
  const char* language;
  const char* description;
  int oneFile;
  const char* record;
  const char* dialog;
};
constexpr DriverRow kDrivers[] = {
    {"PDF", "PDF (Portable Document Format)", 1, "ZAVPrintPDFProperties", "ZAVPrintPDFDialog"},
    {"EPS", "PostScript / Encapsulated PostScript", 1, "ZAVPrintEPSProperties", "ZAVPrintEPSDialog"},
    {"SVG", "SVG (Scalable Vector Graphics)", 0, "ZAVPrintSVGProperties", "ZAVPrintSVGDialog"},
    {"CGM", "CGM (Computer Graphics Metafile)", 1, "ZAVPrintCGMProperties", "ZAVPrintCGMDialog"},
    {"HPGL", "HP-GL pen plotter", 0, "ZAVPrintHPGLProperties", "ZAVPrintHPGLDialog"},
    {"HPGL2", "HP-GL/2 plotter", 0, "ZAVPrintHPGL2Properties", "ZAVPrintHPGL2Dialog"},
    {"HP1000GL2", "HP-GL/2 large-format plotter, 1000 series", 0, "ZAVPrintHP1055CProperties",
     "ZAVPrintHP1055CDialog"},
    {"HP4000GL2", "HP-GL/2 large-format plotter, 4000 series", 0, "ZAVPrintHP4000Properties",
     "ZAVPrintHP4000Dialog"},
    {"RASTER", "Raster image file", 0, "ZAVPrintRastProperties", "ZAVPrintRastDialog"},
};

const DriverRow* Find(const ZAVUnicodeString& language) {
  for (const DriverRow& row : kDrivers)
    if (language.Str() == row.language) return &row;
  return nullptr;
}

// Each holds the reference the process keeps: printers and dialogs borrow them.
std::map<std::string, ZAVPrintFileGenerator*>& Generators() {
  static auto* generators = new std::map<std::string, ZAVPrintFileGenerator*>;
  return *generators;
}

// Languages whose driver a test made unloadable.
std::set<std::string>& Withheld() {
  static auto* withheld = new std::set<std::string>;
  return *withheld;
}

// The generators stay, but their option records start again from the defaults.
const ZAVClassReset s_reset("ZAVPrintDriverManager", [] {
  Withheld().clear();
  for (auto& [language, generator] : Generators()) generator->ResetDriverProperties();
});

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
  const DriverRow* row = Find(language);
  if (!row || Withheld().count(row->language)) return nullptr;
  ZAVPrintFileGenerator*& generator = Generators()[row->language];
  if (!generator)
    generator = new ZAVPrintFileGenerator(row->language, row->description, row->oneFile, row->record, row->dialog);
  generator->AddRef();
  return generator;
}

void ZAVPrintCoreTestControl::WithholdDriver(const ZAVUnicodeString& language) {
  if (const DriverRow* row = Find(language)) Withheld().insert(row->language);
}
