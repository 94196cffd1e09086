// ZAVPrintDriverManager: the one table of the platform's own drivers, and the
// generators it makes from it, one per language, kept for the life of the process.
#include "ZAVPrintDriverManager.h"
#include "ZAVPrintCoreTestControl.h"
#include "ZAVClassReset.h"
#include "ZAVPrintOptionRecord.h"
#include "ZAVPrintersStore.h"

#include <map>
#include <set>
#include <string>
#include <string_view>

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

// The printers of the default set that print with options of their own, and the
// record field whose default differs from the language's.
struct OwnOptionsRow {
  const char* description;
  const char* language;
  const char* field;
  int value;
};
constexpr OwnOptionsRow kOwnOptions[] = {
    {"PostScript file", "EPS", "EPSF", 0},
    {"Encapsulated PostScript file", "EPS", "EPSF", 1},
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

// The own generators of the printers of kOwnOptions, by device name.
std::map<std::string, std::pair<const OwnOptionsRow*, ZAVPrintFileGenerator*>>& OwnGenerators() {
  static auto* generators = new std::map<std::string, std::pair<const OwnOptionsRow*, ZAVPrintFileGenerator*>>;
  return *generators;
}

void ResetOwnOptions(const OwnOptionsRow& row, ZAVPrintFileGenerator& generator) {
  generator.ResetDriverProperties();
  ZAVBaseUnknown* record = generator.GetDriverProperties();
  const ZAVPrintOptionRecordInfo* info = record ? ZAVFindPrintOptionRecord(record->IsA()) : nullptr;
  if (!info) return;
  for (const ZAVPrintOptionField& field : *info->fields)
    if (std::string_view(field.name) == row.field) field.set(*record, row.value);
}

// The generators stay, but their option records start again from the defaults.
const ZAVClassReset s_reset("ZAVPrintDriverManager", [] {
  Withheld().clear();
  for (auto& [language, generator] : Generators()) generator->ResetDriverProperties();
  for (auto& [deviceName, own] : OwnGenerators()) ResetOwnOptions(*own.first, *own.second);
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

ZAVPrintFileGenerator* ZAVPrintDriverManager::GetPrinterGenerator(const ZAVUnicodeString& deviceName,
                                                                  const ZAVUnicodeString& language) {
  const DriverRow* driver = Find(language);
  if (!driver || Withheld().count(driver->language)) return nullptr;
  for (const OwnOptionsRow& row : kOwnOptions) {
    if (language.Str() != row.language || !(deviceName == ZAVPrinterSettingName(row.description))) continue;
    auto& own = OwnGenerators()[deviceName.Str()];
    if (!own.second) {
      own = {&row, new ZAVPrintFileGenerator(driver->language, driver->description, driver->oneFile, driver->record,
                                             driver->dialog)};
      ResetOwnOptions(row, *own.second);
    }
    return own.second;
  }
  return ZAVPrintFileGenerator::GetGenerator(language);
}

void ZAVPrintCoreTestControl::WithholdDriver(const ZAVUnicodeString& language) {
  if (const DriverRow* row = Find(language)) Withheld().insert(row->language);
}
