// The editors of a file path, each with its file box:
//   ZAVVidCtlTweakerZAVPrtAdvancedConfigurationK7PrintPluginDriverPath   the plug-in driver
//   ZAVVidCtlTweakerZAVPrtFilePathLogo                                   the banner logo
//   ZAVVidCtlTweakerZAVPrtFilePathPrintToFile                            print to file
#include "ZAVVidCtlTweakerZAVPrtAdvancedConfigurationK7PrintPluginDriverPath.h"
#include "ZAVVidCtlTweakerZAVPrtFilePathLogo.h"
#include "ZAVVidCtlTweakerZAVPrtFilePathPrintToFile.h"

#include "ZAVBoxingOfZAVPrtAdvancedConfigurationK7PrintPluginDriverPath.h"
#include "ZAVBoxingOfZAVPrtFilePathLogo.h"
#include "ZAVBoxingOfZAVPrtFilePathPrintToFile.h"
#include "ZAVEnvironment.h"
#include "ZAVPrintFileGenerator.h"
#include "ZAVPrintOutputExtensions.h"
#include "ZAVPrintRastProperties.h"
#include "ZAVPrinterManager.h"
#include "ZAVVidFileBox.h"
#include "ZAVVidTweakerPattern.h"

namespace {

// The browse button's label of the logo and print-to-file editors.
ZAVUnicodeString ButtonLabelOf(const char* catalog) {
  return ZAVMsgCatalog::BuildMessage(catalog, "buttonLabel.Title", nullptr, 0, ZAVUnicodeString("File Path..."));
}

// A resource text of the box, or the default when the box's resources give none.
ZAVUnicodeString BoxText(const ZAVDlgFile& box, const char* key, const char* defaultText,
                         const ZAVUnicodeString* parameter = nullptr) {
  ZAVUnicodeString text;
  return box.GetResourceValueFromKey(key, text, parameter) ? text : ZAVUnicodeString(defaultText);
}

// The name part of a path has an extension when it holds a "." after its first
// character (a leading dot names a hidden file, not an extension).
bool NameHasExtension(const ZAVUnicodeString& path) {
  ZAVUnicodeString folder, name;
  ZAVSplitPath(path, folder, name);
  const size_t dot = name.Str().rfind('.');
  return dot != std::string::npos && dot != 0;
}

}  // namespace

// ---- the plug-in driver ----

ZAV_VID_DEFINE_TWEAKER(ZAVVidCtlTweakerZAVPrtAdvancedConfigurationK7PrintPluginDriverPath,
                       ZAVVidCtlTweakerZAVPrtAdvancedConfigurationK7PrintPluginDriverPath_FIELDS,
                       ZAVVidCtlTweakerZAVPrtAdvancedConfigurationK7PrintPluginDriverPath_EVENTS)

ZAVVidCtlTweakerZAVPrtAdvancedConfigurationK7PrintPluginDriverPath::
    ZAVVidCtlTweakerZAVPrtAdvancedConfigurationK7PrintPluginDriverPath() {
  SetStyleSheetName(StyleSheet());
}

void ZAVVidCtlTweakerZAVPrtAdvancedConfigurationK7PrintPluginDriverPath::ZAVSYPModifyEditedProperties() {
  ZAVVidCtlTweaker::ZAVSYPModifyEditedProperties();
  Announce("DriverPath");
}

void ZAVVidCtlTweakerZAVPrtAdvancedConfigurationK7PrintPluginDriverPath::ButtonDriverPathPressed(
    const ZAVUnicodeString&, const ZAVBaseUnknown_var&, ZAVBaseUnknown_var&) {
  const ZAVUnicodeString any("*.*");
  const ZAVUnicodeString held = _value.GetDriverPath();
  const auto chosen = ZAVVidChooseFile("DriverPathDialog", 512, [&](ZAVDlgFile& box) {
    box.SetTitle(ZAVUnicodeString("Select K7 Print plugin driver ..."));
    box.SetFilterPattern(any);
    const ZAVUnicodeString name("Shared library file (DLL, .so or .a)");
    box.SetFilterStrings(&name, &any, 1);
    box.SetFilterPattern(held.IsEmpty() ? any : held);
    box.SetOKTitle(ZAVUnicodeString("OK"));
  });
  if (chosen) SetDriverPath(*chosen);
}

// ---- the banner logo ----

ZAV_VID_DEFINE_TWEAKER(ZAVVidCtlTweakerZAVPrtFilePathLogo, ZAVVidCtlTweakerZAVPrtFilePathLogo_FIELDS,
                       ZAVVidCtlTweakerZAVPrtFilePathLogo_EVENTS)

ZAVVidCtlTweakerZAVPrtFilePathLogo::ZAVVidCtlTweakerZAVPrtFilePathLogo() {
  SetStyleSheetName(StyleSheet());
  SetButtonLabel(ButtonLabelOf(ClassName()));
}

void ZAVVidCtlTweakerZAVPrtFilePathLogo::ZAVSYPModifyEditedProperties() {
  ZAVVidCtlTweaker::ZAVSYPModifyEditedProperties();
  Announce("FilePath");
}

void ZAVVidCtlTweakerZAVPrtFilePathLogo::ButtonFilePathPressed(const ZAVUnicodeString&, const ZAVBaseUnknown_var&,
                                                               ZAVBaseUnknown_var&) {
  struct Filter {
    const char *key, *defaultName, *pattern;
  };
  static constexpr Filter kFilters[] = {
      {"LogoFileNameDialog.BMP", "Windows Bitmap (*.bmp)", "*.bmp"},
      {"LogoFileNameDialog.TIFF", "TIFF Files (*.tif)", "*.tif"},
      {"LogoFileNameDialog.JPEG", "JPEG Files (*.jpg)", "*.jpg"},
  };
  const auto chosen = ZAVVidChooseFile("LogoFileNameDialog", 512, [](ZAVDlgFile& box) {
    box.SetFilterPattern(ZAVUnicodeString("*.tif"));
    ZAVUnicodeString names[std::size(kFilters)], patterns[std::size(kFilters)];
    for (size_t i = 0; i < std::size(kFilters); ++i) {
      names[i] = BoxText(box, kFilters[i].key, kFilters[i].defaultName);
      patterns[i] = ZAVUnicodeString(kFilters[i].pattern);
    }
    box.SetFilterStrings(names, patterns, static_cast<int>(std::size(kFilters)));
    box.SetOKTitle(ZAVUnicodeString("OK"));
  });
  if (chosen) SetFilePath(*chosen);
}

// ---- print to file ----

ZAV_VID_DEFINE_TWEAKER(ZAVVidCtlTweakerZAVPrtFilePathPrintToFile, ZAVVidCtlTweakerZAVPrtFilePathPrintToFile_FIELDS,
                       ZAVVidCtlTweakerZAVPrtFilePathPrintToFile_EVENTS)

ZAVVidCtlTweakerZAVPrtFilePathPrintToFile::ZAVVidCtlTweakerZAVPrtFilePathPrintToFile() {
  SetStyleSheetName(StyleSheet());
  SetButtonLabel(ButtonLabelOf(ClassName()));
}

void ZAVVidCtlTweakerZAVPrtFilePathPrintToFile::ZAVSYPModifyEditedProperties() {
  ZAVVidCtlTweaker::ZAVSYPModifyEditedProperties();
  Announce("FilePath");
}

ZAVUnicodeString ZAVVidCtlTweakerZAVPrtFilePathPrintToFile::GetExtentionFromCurrentPrinter() {
  const ZAVUnicodeString fallback(".prn");
  const ZAVPrinter* held = ZAVPrinterManager::GetDefaultPrinter();
  if (!held) return fallback;
  const ZAVPrinter printer(*held);
  // Only the platform's own drivers write files of their language.
  if (!printer.IsDriverUnix()) return fallback;
  const ZAVUnicodeString mapped = GetExtensionFromDriverName(printer.GetLanguage());
  ZAVPrintFileGenerator* generator = printer.GetGenerator();
  if (generator && mapped.Compare(ZAVUnicodeString("RASTER")) == 2) {
    auto* record = ZAVSysDynamicCast<ZAVPrintRastProperties>(generator->GetDriverProperties());
    if (!record) return fallback;
    return ZAVUnicodeString("." + GetExtensionFromRasterFormat(record->GetFormat()).Str());
  }
  return ZAVUnicodeString("." + mapped.Str());
}

void ZAVVidCtlTweakerZAVPrtFilePathPrintToFile::ButtonFilePathPressed(const ZAVUnicodeString&,
                                                                      const ZAVBaseUnknown_var&, ZAVBaseUnknown_var&) {
  const ZAVUnicodeString pattern("*" + GetExtentionFromCurrentPrinter().Str());
  const auto chosen = ZAVVidChooseFile("FileDialog", 0x800200, [&](ZAVDlgFile& box) {
    const ZAVUnicodeString name = BoxText(box, "PrinterFiles", ("Printer Files " + pattern.Str()).c_str(), &pattern);
    box.SetFilterStrings(&name, &pattern, 1);
    box.SetFilterPattern(pattern);
  });
  if (!chosen) return;
  // The printer may have changed while the box was open: its extension is asked again.
  // A language without an extension of its own (".*") gives the name none: a file
  // named "out.*" would only be a trap for the shell.
  const ZAVUnicodeString extension = GetExtentionFromCurrentPrinter();
  const bool keep = NameHasExtension(*chosen) || extension.Compare(ZAVUnicodeString(".*")) == 2;
  SetFilePath(keep ? *chosen : ZAVUnicodeString(chosen->Str() + extension.Str()));
}
