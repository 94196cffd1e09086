// The library's dynamic symbols: the names other programs find in libZAVPrintUI.so.
// They are read from the file's dynamic symbol table (what `nm -D` lists), so that
// the check sees the shipped library and not the objects these tests link.
#include "ZAVPrintModifyNotifications.h"

#include <cxxabi.h>
#include <elf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The defined global and weak names of the library's dynamic symbol table, as
// stored (mangled). Empty when the file cannot be read as a 64-bit ELF library.
std::vector<std::string> DynamicSymbols(const char* path) {
  std::ifstream in(path, std::ios::binary);
  const std::string file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::vector<std::string> names;
  if (file.size() < sizeof(Elf64_Ehdr) || std::memcmp(file.data(), ELFMAG, SELFMAG) != 0 ||
      file[EI_CLASS] != ELFCLASS64)
    return names;
  Elf64_Ehdr header;
  std::memcpy(&header, file.data(), sizeof header);
  auto section = [&](size_t index) {
    Elf64_Shdr s{};
    const size_t at = header.e_shoff + index * sizeof(Elf64_Shdr);
    if (at + sizeof s <= file.size()) std::memcpy(&s, file.data() + at, sizeof s);
    return s;
  };
  for (size_t i = 0; i < header.e_shnum; ++i) {
    const Elf64_Shdr symbols = section(i);
    if (symbols.sh_type != SHT_DYNSYM || symbols.sh_offset + symbols.sh_size > file.size()) continue;
    const Elf64_Shdr strings = section(symbols.sh_link);
    if (strings.sh_offset + strings.sh_size > file.size()) continue;
    for (size_t at = symbols.sh_offset; at + sizeof(Elf64_Sym) <= symbols.sh_offset + symbols.sh_size;
         at += sizeof(Elf64_Sym)) {
      Elf64_Sym symbol;
      std::memcpy(&symbol, file.data() + at, sizeof symbol);
      const int binding = ELF64_ST_BIND(symbol.st_info);
      if (symbol.st_shndx == SHN_UNDEF || symbol.st_name >= strings.sh_size ||
          (binding != STB_GLOBAL && binding != STB_WEAK && binding != STB_GNU_UNIQUE))
        continue;
      const char* name = file.data() + strings.sh_offset + symbol.st_name;
      if (*name) names.emplace_back(name);
    }
  }
  return names;
}

std::string Demangled(const std::string& name) {
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> text(abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status),
                                                   &std::free);
  return status == 0 && text ? std::string(text.get()) : name;
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }
bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// The exported classes the system names, written out here: the print dialog and its
// panels, the printers' dialogs and image helpers, the panel model's value types
// (with the two templates they share), its form access helper and enumeration scope,
// and the editors and previews. Settings items ("ZAVPrt...Item"), boxing classes
// ("ZAVBoxingOf...") and value editors ("ZAVVidCtlTweaker...") are matched by name.
const std::set<std::string, std::less<>> kExportedClasses = {
    "ZAVPrintDialog", "ZAVPrintDraftingDialog", "ZAVPrinterDialog", "ZAVPrintPageSetupDialog",
    "ZAVPrintPageLayoutDialog", "ZAVPrintPositionDialog", "ZAVPrintPreviewDialog", "ZAVPrintRangeDialog",
    "ZAVPrintOptionsDialog", "ZAVColorOptionsFrame", "ZAVPrintViewerDialog", "ZAVPrintImageViewerDialog",
    "ZAVVelorinFeedbackImpl", "ZAVListPtrZAVPrint2DRepSupportImage",
    "ZAVPrinterManagerDialog", "ZAVPrinterManagerFrame", "ZAVPrinterConfigureDialog", "ZAVAddPrinterDialog",
    "ZAVDlgSettingsMultiList", "ZAVICCProfilesFrame", "ZAVSVGImportDialog", "ZAVVectorImageDlgInfo", "ZAVImage",
    "ZAVPrtIcon", "ZAVPrtMarginLayout", "ZAVPrtPaperOrientation", "ZAVPrtPreviewCtl",
    "ZAVPrtPrinterPropertiesCustomScript", "ZAVPrtSheetRange", "ZAVPrtFilePathLogo", "ZAVPrtFilePathPrintToFile",
    "ZAVPrtHPGLThicknessPrinting", "ZAVPrtAdvancedConfigurationK7PrintPluginDriverPath", "ZAVPrtFlagPair",
    "ZAVPrtFilePath", "ZAVPrtFormAccessHelper", "ZAVPrtEnumDeclare",
    "ZAVPrtImagePreview", "ZAVMultimedia2DRasterizerUIWidget",
};

bool IsExportedClass(std::string_view name) {
  return kExportedClasses.count(name) || (StartsWith(name, "ZAVPrt") && EndsWith(name, "Item")) ||
         StartsWith(name, "ZAVBoxingOf") || StartsWith(name, "ZAVVidCtlTweaker");
}

// A plain (C) name the system exports: the late types' factories, the adaptor and
// registration factories, the capture entry points, the page-list parser, and the
// enumeration and unstreamer functions of the panel model.
bool IsExportedFunction(std::string_view name) {
  for (std::string_view exact : {"LaunchPrintForCapture", "LaunchPrintPropertiesForCapture",
                                 "CreateViewerImageForCapture", "StringAnalyzeForMultiDocPrinting"})
    if (name == exact) return true;
  return StartsWith(name, "fctCreate") || StartsWith(name, "CreateTIE") || StartsWith(name, "CreateBOA") ||
         StartsWith(name, "ZAVSYP");
}

// A C++ name: what belongs to an exported class (members, nested classes, vtable,
// type information, thunks, template instantiations), or the element-behaviours
// adaptors' meta-class getter.
bool IsExportedMember(std::string_view name) {
  bool ofClass = false;  // what follows names a class, not a function
  for (std::string_view prefix : {"vtable for ", "typeinfo for ", "typeinfo name for ", "VTT for ",
                                  "guard variable for ", "non-virtual thunk to ", "virtual thunk to ",
                                  "covariant return thunk to "})
    if (StartsWith(name, prefix)) {
      name.remove_prefix(prefix.size());
      ofClass = !EndsWith(prefix, " to ") && prefix != "guard variable for ";
      break;
    }
  const size_t end = name.find_first_of(":<( *&");
  const std::string_view owner = name.substr(0, end);
  // The type information of a type made of an exported class (a pointer to it, or
  // a function type over it, as the sanitizers' checks have the compiler emit).
  if (ofClass) return IsExportedClass(owner);
  if (end == std::string_view::npos) return false;
  if (name[end] != ':' && name[end] != '<') return false;  // a free function
  if (StartsWith(owner, "TIEZAVICAfr") && StartsWith(name.substr(end), "::MetaObject(")) return true;
  return IsExportedClass(owner);
}

bool IsExported(const std::string& symbol) {
  if (!StartsWith(symbol, "_Z")) return IsExportedFunction(symbol);
  return IsExportedMember(Demangled(symbol));
}

class Exports : public ::testing::Test {
protected:
  void SetUp() override {
    for (const std::string& symbol : DynamicSymbols(ZAV_PRINTUI_LIBRARY)) _names.insert(Demangled(symbol)), _symbols.insert(symbol);
    ASSERT_FALSE(_symbols.empty()) << "no dynamic symbols read from " << ZAV_PRINTUI_LIBRARY;
  }
  std::set<std::string> _symbols, _names;
};

}  // namespace

TEST(ExportRules, TheRulesTellTheSystemsNamesFromOthers) {
  struct Row {
    const char* symbol;
    bool exported;
  } const rows[] = {
      {"LaunchPrintForCapture", true},
      {"fctCreateZAVPrintCGMDialog", true},
      {"CreateBOAZAVISYPValuesZAVBoxingOfZAVPrtIcon", true},
      {"ZAVSYPZAVPrtEnumDeclare__PrtBannerPositionEnumEnumValues", true},
      {"_ZN14ZAVPrintDialog12GetNInstanceEv", true},                       // ZAVPrintDialog::GetNInstance()
      {"_ZTV14ZAVPrintDialog", true},                                      // its vtable
      {"_ZTIFP22ZAVPrtFilePathLogoItemP14ZAVBaseUnknownE", true},         // a function type over an item
      {"_ZN19ZAVPrtRangeAreaItem11meta_objectE", true},                    // a settings item's member
      {"_ZN14ZAVPrtFlagPairI22ZAVPrtPaperOrientationE7GetFlagEv", true},  // a value type's shared base
      {"ZAVPrintUIModuleLoad", false},
      {"_Z20ZAVPrintUIModuleLoadPKc", false},                              // ZAVPrintUIModuleLoad(char const*)
      {"_ZN16l_ZAVPrintDialog5PrintEv", false},                            // the implementation object
      {"_ZN17ZAVPrintFormDialog14cb_SizeEditedEP10ZAVCommandP15ZAVNotificationPv", false},
      {"_Z19ZAVPrintNumbersTextRKSt6vectorIiSaIiEE", false},               // a free function
      {"_ZNSt6vectorIiSaIiEE17_M_realloc_insertIJRKiEEEvN9__gnu_cxx17__normal_iteratorIPiS1_EEDpOT_", false},
      {"_ZN10ZAVCommand5ResetEv", false},                                  // a platform class
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.symbol);
    EXPECT_EQ(IsExported(row.symbol), row.exported) << Demangled(row.symbol);
  }
}

TEST_F(Exports, EveryNameOfTheLibraryIsOneTheSystemNames) {
  for (const std::string& symbol : _symbols) EXPECT_TRUE(IsExported(symbol)) << Demangled(symbol) << " (" << symbol << ")";
}

TEST_F(Exports, TheEntryPointsFactoriesAndExportedClassesAreFound) {
  for (const char* name : {"LaunchPrintForCapture", "LaunchPrintPropertiesForCapture", "CreateViewerImageForCapture",
                           "fctCreateZAVPrintCGMDialog", "fctCreateZAVVelorinFeedbackImpl",
                           "fctCreateZAVPrtRangeAreaItemSYPMetaClassBuilder",
                           "CreateTIEZAVICAfrElementBehaviorsZAVPrtRangeAreaItem",
                           "CreateBOAZAVISYPReflectableZAVPrtRangeAreaItemSYPIntro",
                           "CreateBOAZAVISYPValuesZAVBoxingOfZAVPrtIcon", "ZAVSYPZAVPrtIconBinaryUnstreamer",
                           "ZAVPrintDialog::GetNInstance()", "ZAVPrinterDialog::GetModifyNotification()",
                           "ZAVPrintPageSetupDialog::cb_CANCEL(ZAVCommand*, ZAVNotification*, void*)",
                           "vtable for ZAVPrintDialog", "typeinfo for ZAVPrtRangeAreaItem"})
    EXPECT_TRUE(_names.count(name)) << name;
}

TEST_F(Exports, NeitherTheModuleHooksNorTheImplementationObjectNorTheNotificationGettersAreFound) {
  for (const std::string& name : _names) {
    SCOPED_TRACE(name);
    EXPECT_EQ(name.find("ZAVPrintUIModule"), std::string::npos);
    EXPECT_EQ(name.find("TestControl"), std::string::npos);
    EXPECT_FALSE(StartsWith(name, "l_ZAV") || name.find(" l_ZAV") != std::string::npos);
    EXPECT_EQ(name.find("GetImplementation"), std::string::npos);
  }
  // The shared notification instances are reached through their panels' getters:
  // their own getters (plain functions of no argument) are not found.
#define ZAV_GETTER(Class) "Get" #Class "Instance()",
  for (const char* getter : {ZAV_PRINT_MODIFY_NOTIFICATIONS(ZAV_GETTER)}) EXPECT_FALSE(_names.count(getter)) << getter;
#undef ZAV_GETTER
}
