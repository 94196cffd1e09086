// Every settings item of the panel, walked from one table of its properties as the
// panel's descriptions know them: the builder's records, the meta-classes, the display
// order, each property's default read through the panel, its announce mode, and its
// setter storing before it announces.
#include "ZAVBoxingOfZAVPrtAdvancedConfigurationK7PrintPluginDriverPath.h"
#include "ZAVBoxingOfZAVPrtFilePathLogo.h"
#include "ZAVBoxingOfZAVPrtFilePathPrintToFile.h"
#include "ZAVBoxingOfZAVPrtHPGLThicknessPrinting.h"
#include "ZAVBoxingOfZAVPrtIcon.h"
#include "ZAVBoxingOfZAVPrtMarginLayout.h"
#include "ZAVBoxingOfZAVPrtPaperOrientation.h"
#include "ZAVBoxingOfZAVPrtPreviewCtl.h"
#include "ZAVBoxingOfZAVPrtPrinterPropertiesCustomScript.h"
#include "ZAVBoxingOfZAVPrtSheetRange.h"
#include "ZAVBoxingOfdouble.h"
#include "ZAVBoxingOffloat.h"
#include "ZAVBoxingOfint.h"
#include "ZAVDictionary.h"
#include "ZAVICAfrElementBehaviors.h"
#include "ZAVItemPanel.h"
#include "ZAVPrtLayoutPageSizeItem.h"
#include "ZAVPrtOptionColorModeItem.h"
#include "ZAVPrtOptionRenderingQualityItem.h"
#include "ZAVPrtPreviewFormItem.h"
#include "ZAVPrtPrinterSelectionPrinterSelectedItem.h"
#include "ZAVSYPMetaClassBuilder.h"
#include "ZAVTestSupport.h"

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace {

// A property's value as the panel reads it: ints for "int" and the enumerations, texts,
// a float or a double for those storages, and a box for a custom value.
using Value = std::variant<int, float, double, std::string, ZAVBaseUnknown_var>;

// What is expected when the held value is written again: OnChange stays silent, Always announces
// once more. Writing a different value is announced once in both modes.
enum class Announce { OnChange, Always };

// One row is one property. Rows with the same item name are gathered into one item, and their
// order there is the display order that CheckDeclaration expects from SortProperties.
struct Property {
  const char* item;
  const char* name;
  // GroupOf turns this text into the builder's group, and Read uses it to choose how to fetch and
  // unbox the value, so it must match the builder's record letter for letter.
  const char* storage;
  // Compared with the builder's record. The tags "bool" and "Radio" also make
  // CheckWritesAsTheyCome treat the property as a flag.
  const char* tag;
  Announce announce;
  // Must hold the variant alternative that Read returns for the storage, since Same compares the
  // alternatives first: a "float" row needs 0.f and a "double" row 0.0, because a plain 0 would be
  // an int and not match.
  Value initial;  // what a new item holds
  // Must read back unchanged once written, and must differ from the initial value, or an OnChange
  // property would announce nothing and CheckProperties would fail. Rows that go only to
  // CheckDeclaration may repeat the initial value, as neither is read there.
  Value other;    // a value that differs from it
};

// A margin layout of four margins, four minima and four maxima, each side alike.
ZAVBaseUnknown_var Margins(float margin, float minimum, float maximum) {
  ZAVPrtMarginLayout m;
  // The loop variable's type is deduced from the braced list, so the four setters must share one
  // signature. Margins(5, 0, 100) thus gives all four sides margin 5, minimum 0 and maximum 100.
  for (auto set : {&ZAVPrtMarginLayout::SetLeftMargin, &ZAVPrtMarginLayout::SetRightMargin,
                   &ZAVPrtMarginLayout::SetTopMargin, &ZAVPrtMarginLayout::SetBottomMargin})
    (m.*set)(margin);
  for (auto set : {&ZAVPrtMarginLayout::SetMinLeft, &ZAVPrtMarginLayout::SetMinRight, &ZAVPrtMarginLayout::SetMinTop,
                   &ZAVPrtMarginLayout::SetMinBottom})
    (m.*set)(minimum);
  for (auto set : {&ZAVPrtMarginLayout::SetMaxLeft, &ZAVPrtMarginLayout::SetMaxRight, &ZAVPrtMarginLayout::SetMaxTop,
                   &ZAVPrtMarginLayout::SetMaxBottom})
    (m.*set)(maximum);
  return ZAVBoxingOfZAVPrtMarginLayout::Box(m);
}

// The range goes in as a plain int and is cast to the enumeration unchecked, so the table can
// state it as a number: Sheets(0, "") is the expected default and Sheets(2, "1-3") the other
// value.
ZAVBaseUnknown_var Sheets(int range, const char* sheets) {
  ZAVPrtSheetRange r;
  r.SetRange(ZAVPrtRangeEnum(range));
  r.SetSheetsToPrint(sheets);
  return ZAVBoxingOfZAVPrtSheetRange::Box(r);
}

ZAVBaseUnknown_var LogoFile(const char* path) {
  ZAVPrtFilePathLogo f;
  f.SetFilePath(path);
  return ZAVBoxingOfZAVPrtFilePathLogo::Box(f);
}

ZAVBaseUnknown_var OutputFile(const char* path) {
  ZAVPrtFilePathPrintToFile f;
  f.SetFilePath(path);
  return ZAVBoxingOfZAVPrtFilePathPrintToFile::Box(f);
}

// Only the display flag varies between the table's two icons. A new icon item is expected to hold
// Icon(1), so the value that differs is Icon(0).
ZAVBaseUnknown_var Icon(unsigned char display) {
  ZAVPrtIcon i;  // (0, 0), no texture
  i.SetIsDisplay(display);
  return ZAVBoxingOfZAVPrtIcon::Box(i);
}

// A new preview control (empty texts, no pages), or one showing that page.
ZAVBaseUnknown_var Preview(int page = 0, int pages = 0) {
  ZAVPrtPreviewCtl c;
  // With no pages both setters are skipped and the control stays as constructed, so a page given
  // without a page count has no effect: Preview(2) equals Preview().
  if (pages) {
    c.SetNbPages(pages);
    c.SetCurrentPageIdx(page);
  }
  return ZAVBoxingOfZAVPrtPreviewCtl::Box(c);
}

// A thickness from the model (the default) or from the pen width.
ZAVBaseUnknown_var Thickness(bool penWidth) {
  ZAVPrtHPGLThicknessPrinting t;
  // The setter runs only for the pen width, so Thickness(false) is the value exactly as its
  // constructor leaves it.
  if (penWidth) t.SetPenWidth(1);
  return ZAVBoxingOfZAVPrtHPGLThicknessPrinting::Box(t);
}

ZAVBaseUnknown_var DriverPath(const char* path) {
  ZAVPrtAdvancedConfigurationK7PrintPluginDriverPath d;
  d.SetDriverPath(path);
  return ZAVBoxingOfZAVPrtAdvancedConfigurationK7PrintPluginDriverPath::Box(d);
}

// An empty text skips its setter, so Script("", "") is the value as constructed, which is what a
// new item is expected to hold. The first character is read straight away, so neither pointer may
// be null.
ZAVBaseUnknown_var Script(const char* windows, const char* unix) {
  ZAVPrtPrinterPropertiesCustomScript c;
  if (*windows) c.SetWindowsText(windows);
  if (*unix) c.SetUnixText(unix);
  return ZAVBoxingOfZAVPrtPrinterPropertiesCustomScript::Box(c);
}

// Portrait (the default) or landscape.
ZAVBaseUnknown_var Orientation(bool landscape) {
  ZAVPrtPaperOrientation o;
  if (landscape) o.SetLandscape(1);
  return ZAVBoxingOfZAVPrtPaperOrientation::Box(o);
}

// Every item's properties, in display order, written from the items' descriptions.
std::vector<Property> Properties() {
  const Announce O = Announce::OnChange, A = Announce::Always;
  const std::string none;
  // The C++ type of each literal picks the variant's alternative: 0 is an int, 0.f a float, 0.0 a
  // double. Rows of one item must stand in display order; the order of the items among themselves
  // only decides which is checked first.
  return {
      // The CGM driver.
      {"ZAVPrtAdvancedConfigurationCGMDelimitersBeginMetafileItem", "BeginMetaFile", "ZAVUnicodeString", "", O, none,
       std::string("BEGMF")},
      {"ZAVPrtAdvancedConfigurationCGMDelimitersBeginPictureItem", "BeginPicture", "ZAVUnicodeString", "", O, none,
       std::string("BEGPIC")},
      {"ZAVPrtAdvancedConfigurationCGMDescriptorsLineWidthRuleModeItem", "Absolute", "int", "bool", O, 0, 1},
      {"ZAVPrtAdvancedConfigurationCGMDescriptorsLineWidthRuleModeItem", "Scaled", "int", "bool", O, 0, 1},
      {"ZAVPrtAdvancedConfigurationCGMDescriptorsMetafileDescriptionItem", "MetafileDescription", "ZAVUnicodeString",
       "", O, none, std::string("Sheet 1")},
      {"ZAVPrtAdvancedConfigurationCGMDescriptorsScalingModeItem", "Metric", "int", "bool", O, 0, 1},
      {"ZAVPrtAdvancedConfigurationCGMDescriptorsScalingModeItem", "Scale", "float", "", O, 0.f, 0.25f},
      {"ZAVPrtAdvancedConfigurationCGMDescriptorsScalingModeItem", "Abstract", "int", "bool", O, 0, 1},
      {"ZAVPrtAdvancedConfigurationCGMDescriptorsVDCTypeItem", "Real", "int", "bool", O, 0, 1},
      {"ZAVPrtAdvancedConfigurationCGMDescriptorsVDCTypeItem", "Integer", "int", "bool", O, 0, 1},
      {"ZAVPrtAdvancedConfigurationCGMImageCompressionBilevelImageItem", "UnCompressed", "int", "bool", O, 0, 1},
      {"ZAVPrtAdvancedConfigurationCGMImageCompressionBilevelImageItem", "Groupe4", "int", "bool", O, 0, 1},
      {"ZAVPrtAdvancedConfigurationCGMImageCompressionBilevelImageItem", "Groupe3", "int", "bool", O, 0, 1},
      {"ZAVPrtAdvancedConfigurationCGMImageCompressionColorImageItem", "UnCompressedClr", "int", "bool", O, 0, 1},
      {"ZAVPrtAdvancedConfigurationCGMImageCompressionColorImageItem", "Rle", "int", "bool", O, 0, 1},
      {"ZAVPrtAdvancedConfigurationCGMStandardLevelItem", "CgmVersion3Gen", "int", "bool", O, 0, 1},
      {"ZAVPrtAdvancedConfigurationCGMStandardProfileItem", "ProfileIso", "int", "bool", O, 0, 1},
      {"ZAVPrtAdvancedConfigurationCGMStandardProfileItem", "ProfileAta", "int", "bool", O, 0, 2},
      {"ZAVPrtAdvancedConfigurationCGMStandardProfileItem", "ProfileCals", "int", "bool", O, 0, 1},
      // The HP-GL/2 and HP-GL drivers.
      {"ZAVPrtAdvancedConfigurationHPGL2EnableCutterItem", "EnableCutter", "int", "bool", O, 0, 2},
      {"ZAVPrtAdvancedConfigurationHPGL2MediaTypeItem", "MediaType", "ZAVUnicodeString", "", O, none,
       std::string("Glossy")},
      {"ZAVPrtAdvancedConfigurationHPGL2QualityLevelItem", "QualityLevel", "int", "", O, 0, -5},
      {"ZAVPrtAdvancedConfigurationHPGL2RestrictToHPGLItem", "RestrictToHPGL", "int", "bool", O, 0, 1},
      {"ZAVPrtAdvancedConfigurationHPGLOptionsOriginItem", "Origin", "ZAVUnicodeString", "", O, none,
       std::string("Center")},
      {"ZAVPrtAdvancedConfigurationHPGLOptionsRelativeMovePenItem", "RelativeMovePen", "int", "bool", O, 0, 1},
      {"ZAVPrtAdvancedConfigurationHPGLOptionsThicknessPrintingItem", "ThicknessPrinting",
       "ZAVPrtHPGLThicknessPrinting", "", A, Thickness(false), Thickness(true)},
      // The PDF, PostScript, raster, SVG and plug-in drivers.
      {"ZAVPrtAdvancedConfigurationPDFAlwaysSubsetItem", "AlwaysSubset", "int", "bool", O, 0, 2},
      {"ZAVPrtAdvancedConfigurationPDFDiscretizeAllFontsItem", "DiscretizeAllFonts", "int", "bool", O, 0, 1},
      {"ZAVPrtAdvancedConfigurationPDFEmbeddedFontItem", "Embedded", "int", "bool", O, 0, 1},
      {"ZAVPrtAdvancedConfigurationPDFPropertiesItem", "Properties", "ZAVUnicodeString", "", O, none,
       std::string("Title=Plan")},
      {"ZAVPrtAdvancedConfigurationPostScriptEncapsulatedItem", "EncapsulatedPs", "int", "bool", O, 0, 1},
      {"ZAVPrtAdvancedConfigurationPostScriptLevelsItem", "Level1", "int", "Radio", O, 0, 1},
      {"ZAVPrtAdvancedConfigurationPostScriptLevelsItem", "Level2", "int", "Radio", O, 0, 1},
      {"ZAVPrtAdvancedConfigurationRasterCompressionItem", "Compression", "ZAVUnicodeString", "", O, none,
       std::string("LZW")},
      {"ZAVPrtAdvancedConfigurationRasterDpiItem", "Dpi", "int", "", O, 0, 600},
      {"ZAVPrtAdvancedConfigurationRasterFileFormatItem", "FileFormat", "ZAVUnicodeString", "", O, none,
       std::string("TIFF")},
      {"ZAVPrtAdvancedConfigurationRasterQualityItem", "Quality", "int", "", O, 0, -1},
      {"ZAVPrtAdvancedConfigurationSVGImageStorageItem", "ImageStorage", "ZAVUnicodeString", "", O, none,
       std::string("Embedded")},
      {"ZAVPrtAdvancedConfigurationSVGTextItem", "Text", "ZAVUnicodeString", "", O, none, std::string("Paths")},
      {"ZAVPrtAdvancedConfigurationK7PrintPluginDriverPathItem", "DriverPath",
       "ZAVPrtAdvancedConfigurationK7PrintPluginDriverPath", "", O, DriverPath(""), DriverPath("/opt/plugins/a.so")},
      // A printer's properties.
      {"ZAVPrtPrinterPropertiesCustomScriptItem", "CustomScript", "ZAVPrtPrinterPropertiesCustomScript", "", A,
       Script("", ""), Script("copy %1 lpt1", "lpr %1")},
      {"ZAVPrtPrinterPropertiesPaperFormatDefaultItem", "FormDefault", "ZAVUnicodeString", "", O,
       std::string("Format Default"), std::string("A4")},
      {"ZAVPrtPrinterPropertiesPaperFormatMaximumItem", "FormMaximum", "ZAVUnicodeString", "", O,
       std::string("Format Maximum"), std::string("A0")},
      {"ZAVPrtPrinterPropertiesPaperOrientationItem", "PaperOrientation", "ZAVPrtPaperOrientation", "", A,
       Orientation(false), Orientation(true)},
      {"ZAVPrtPrinterPropertiesPrinterDriverItem", "PrinterDriverName", "ZAVUnicodeString", "", O,
       std::string("Driver"), std::string("PDF")},
      {"ZAVPrtPrinterPropertiesPrinterNameItem", "PrinterName", "ZAVUnicodeString", "", O, std::string("Name"),
       std::string("Plotter")},
      {"ZAVPrtPrinterPropertiesScriptDefaultFileNameItem", "FileNameValue", "ZAVUnicodeString", "", O, none,
       std::string("plot.pdf")},
      {"ZAVPrtPrinterPropertiesScriptDefaultQueueNameItem", "QueueNameValue", "ZAVUnicodeString", "", O, none,
       std::string("queue1")},
      // Layout.
      {"ZAVPrtLayoutAlignmentItem", "Alignment", "enum--ZAVPrtEnumDeclare::PrtLayoutAlignmentEnum", "", O, 4, 0},
      {"ZAVPrtLayoutFittingItem", "Fitting", "enum--ZAVPrtEnumDeclare::PrtLayoutFittingEnum", "", O, 1, 2},
      {"ZAVPrtLayoutFormItem", "FormName", "ZAVUnicodeString", "", O, std::string(""), std::string("A4")},
      {"ZAVPrtLayoutMarginLayoutItem", "MarginLayout", "ZAVPrtMarginLayout", "", O, Margins(0, 0, 100),
       Margins(5, 0, 100)},
      {"ZAVPrtLayoutPageSizeItem", "PageWidth", "double", "", O, 0.0, 210.0},
      {"ZAVPrtLayoutPageSizeItem", "PageHeight", "double", "", O, 0.0, 297.0},
      {"ZAVPrtLayoutRotationItem", "Rotation", "enum--ZAVPrtEnumDeclare::PrtLayoutRotationEnum", "", O, 0, 3},
      {"ZAVPrtLayoutScaleItem", "Scale", "float", "", O, 1.f, 0.5f},
      {"ZAVPrtLayoutUseImageFormatItem", "UseImageFormat", "int", "bool", O, 0, 1},
      // Options.
      {"ZAVPrtOption2DPointsActivateItem", "2DPointsActivate", "int", "bool", O, 0, 1},
      {"ZAVPrtOptionColorModeItem", "TrueColor", "int", "Radio", O, 0, 1},
      {"ZAVPrtOptionColorModeItem", "Greyscale", "int", "Radio", O, 0, 1},
      {"ZAVPrtOptionColorModeItem", "Monochrome", "int", "Radio", O, 0, 1},
      {"ZAVPrtOptionGammaFactorItem", "GammaFactor", "float", "", O, -1.f, 1.f},
      {"ZAVPrtOptionHLRActivateItem", "HLRActivate", "int", "bool", O, 0, 1},
      {"ZAVPrtOptionLineCapItem", "LineCap", "enum--ZAVPrtEnumDeclare::PrtOptionLineCapEnum", "", O, 0, 2},
      {"ZAVPrtOptionLineTypeOverlappingItem", "LineTypeOverlapping", "int", "bool", O, 0, 1},
      {"ZAVPrtOptionLineTypeRuleItem", "LineTypeRule", "enum--ZAVPrtEnumDeclare::PrtOptionLineRuleEnum",
       "", O, 0, 1},
      {"ZAVPrtOptionLineWidthRuleItem", "LineWidthRule",
       "enum--ZAVPrtEnumDeclare::PrtOptionLineRuleEnum", "", O, 0, 2},
      {"ZAVPrtOptionRenderingModeItem", "RenderingMode", "enum--ZAVPrtEnumDeclare::PrtOptionRenderModeEnum", "", O, 0, 6},
      {"ZAVPrtOptionRenderingQualityItem", "RenderingQuality",
       "enum--ZAVPrtEnumDeclare::PrtOptionRenderingQualityEnum", "", O, 0, 3},
      {"ZAVPrtOptionRenderingQualityItem", "Dpi", "int", "", O, -1, 300},
      {"ZAVPrtOptionTextBlankingItem", "TextBlanking", "int", "bool", O, 0, 1},
      {"ZAVPrtOptionWhiteVectorInBlackItem", "WhiteVectorInBlack", "int", "bool", O, 0, 1},
      {"ZAVPrtOptionZoomTextItem", "ZoomText", "int", "bool", O, 0, 1},
      // Banner.
      {"ZAVPrtBannerBannerSizeItem", "BannerSize", "float", "", O, 10.f, 12.5f},
      {"ZAVPrtBannerInsertLogoItem", "InsertLogo", "int", "bool", O, 0, 1},
      {"ZAVPrtBannerPositionItem", "Position", "enum--ZAVPrtEnumDeclare::PrtBannerPositionEnum", "", O, 0, 4},
      {"ZAVPrtBannerTextItem", "Text", "ZAVUnicodeString", "", O, std::string(""), std::string("Draft")},
      {"ZAVPrtBannerUseBannerSizeItem", "UseBannerSize", "int", "bool", O, 0, 1},
      // The main page's general items.
      {"ZAVPrtFilePathLogoItem", "FilePathLogo", "ZAVPrtFilePathLogo", "", A, LogoFile(""), LogoFile("/logos/a.png")},
      {"ZAVPrtFilePathPrintToFileItem", "FilePathPrintToFile", "ZAVPrtFilePathPrintToFile", "", A, OutputFile(""),
       OutputFile("/out/plot.pdf")},
      {"ZAVPrtIconItem", "Icon", "ZAVPrtIcon", "", O, Icon(1), Icon(0)},
      {"ZAVPrtLabelItem", "Label", "ZAVUnicodeString", "Label", O, std::string(""), std::string("A4")},
      {"ZAVPrtNbCopyItem", "NbCopy", "int", "", O, 1, 0},
      {"ZAVPrtPreviewCtlItem", "PreviewCtl", "ZAVPrtPreviewCtl", "", A, Preview(), Preview(2, 3)},
      // Printer selection (the selected printer's name is taken only from its list: apart).
      {"ZAVPrtPrinterSelectionGroupPrinterItem", "GroupPrinterName", "ZAVUnicodeString", "", O, std::string(""),
       std::string("Plotters")},
      {"ZAVPrtPrinterSelectionPrintToFileItem", "PrintToFile", "int", "bool", O, 0, 1},
      {"ZAVPrtPrinterSelectionPrintToFilePathItem", "PrintToFilePath", "ZAVUnicodeString", "", O, std::string(""),
       std::string("/out/plot.pdf")},
      {"ZAVPrtPrinterSelectionPrintToOneFileItem", "PrintToOneFile", "int", "bool", O, 0, 1},
      {"ZAVPrtPrinterSelectionPrinterTypeItem", "Type", "ZAVUnicodeString", "Label", O, std::string(""),
       std::string("PDF file")},
      // Range.
      {"ZAVPrtRangeAreaItem", "Area", "ZAVUnicodeString", "", O, std::string(""), std::string("Display")},
      {"ZAVPrtRangeClipToSheetItem", "ClipToSheet", "int", "bool", A, 0, 1},
      {"ZAVPrtRangePrintDetailSheetItem", "PrintDetailSheet", "int", "bool", A, 0, 1},
      {"ZAVPrtRangeSheetRangeItem", "SheetRange", "ZAVPrtSheetRange", "", A, Sheets(0, ""), Sheets(2, "1-3")},
  };
}

// Sorts a storage name into the group under which the builder files it. Flags have the storage
// "int" and count as ints; whatever is neither text, int nor enumeration is boxed, including
// float, double and ZAVCommand.
ZAVSYPPropertyGroup GroupOf(const std::string& storage) {
  if (storage == "ZAVUnicodeString") return ZAVSYPPropertyGroup::Text;
  // Searching backwards from position 0 can match only at the very start, so this asks whether the
  // storage begins with "enum--".
  if (storage == "int" || storage.rfind("enum--", 0) == 0) return ZAVSYPPropertyGroup::Int;
  return ZAVSYPPropertyGroup::Boxed;
}

// Fetches the property with the overload of Get that fits its group, then unwraps float and double
// boxes, so that the result has the same variant alternative as the table's values and Same can
// compare them.
Value Read(ZAVItemPanel& panel, const Property& p) {
  switch (GroupOf(p.storage)) {
    case ZAVSYPPropertyGroup::Int: {
      // No row of the table uses this number, so a Get that reports success without writing the
      // variable shows up as a wrong value. The marker values below serve the same purpose.
      int v = -12345;
      EXPECT_EQ(panel.Get(p.name, v), S_OK) << p.name;
      return v;
    }
    case ZAVSYPPropertyGroup::Text: {
      ZAVUnicodeString v = "unread";
      EXPECT_EQ(panel.Get(p.name, v), S_OK) << p.name;
      return v.Str();
    }
    // Leaves the switch for the shared box path below, which tells float, double and custom values
    // apart by the storage name.
    case ZAVSYPPropertyGroup::Boxed: break;
  }
  ZAVBaseUnknown_var box;
  EXPECT_EQ(panel.Get(p.name, box), S_OK) << p.name;
  if (std::string(p.storage) == "float") {
    float v = -12345.f;
    EXPECT_EQ(ZAVBoxingOffloat::Unbox(box, v), S_OK) << p.name << " is read as a float box";
    return v;
  }
  if (std::string(p.storage) == "double") {
    double v = -12345.;
    EXPECT_EQ(ZAVBoxingOfdouble::Unbox(box, v), S_OK) << p.name << " is read as a double box";
    return v;
  }
  // A custom value is returned still in its box, which may be empty; Same compares it through the
  // box's own equality.
  return box;
}

// The value's alternative picks the overload of Set, not the row's storage. A float and a double
// therefore travel in different box types, and a row whose value has the wrong type would send the
// wrong box. The panel's result is handed back for the caller to check.
HRESULT Write(ZAVItemPanel& panel, const Property& p, const Value& v) {
  if (auto* i = std::get_if<int>(&v)) return panel.Set(p.name, *i);
  if (auto* t = std::get_if<std::string>(&v)) return panel.Set(p.name, ZAVUnicodeString(*t));
  if (auto* f = std::get_if<float>(&v)) return panel.Set(p.name, ZAVBoxingOffloat::Box(*f));
  if (auto* d = std::get_if<double>(&v)) return panel.Set(p.name, ZAVBoxingOfdouble::Box(*d));
  return panel.Set(p.name, std::get<ZAVBaseUnknown_var>(v));
}

// Equal values; boxes by their value's equality.
bool Same(const Value& a, const Value& b) {
  // Different alternatives are never equal, even when the numbers are: 0.f against 0.0 gives
  // false.
  if (a.index() != b.index()) return false;
  if (auto* box = std::get_if<ZAVBaseUnknown_var>(&a)) {
    // An empty box casts to null and yields false, so two empty boxes do not count as the same.
    // The same happens to a first box whose object does not offer ZAVISYPValues.
    auto* values = dynamic_cast<ZAVISYPValues*>(box->get());
    return values && values->Equals(std::get<ZAVBaseUnknown_var>(b));
  }
  // Numbers and texts compare by value. A NaN is therefore not the same as itself, which is why
  // CheckWritesAsTheyCome tests for it with isnan.
  return a == b;
}

// Used for failure messages only. The suffix f tells a float from a double, quotes make an empty
// text visible, and a box shows just its class name, not its content.
std::string Show(const Value& v) {
  if (auto* i = std::get_if<int>(&v)) return std::to_string(*i);
  if (auto* f = std::get_if<float>(&v)) return std::to_string(*f) + "f";
  if (auto* d = std::get_if<double>(&v)) return std::to_string(*d);
  if (auto* t = std::get_if<std::string>(&v)) return '"' + *t + '"';
  const ZAVBaseUnknown_var& box = std::get<ZAVBaseUnknown_var>(v);
  return box ? std::string("a box of ") + box->IsA() : "no box";
}

// Looks a symbol up by its exact linker name among the running program and the libraries loaded
// with it. The result is null when the symbol is absent or is not exported dynamically.
void* Exported(const std::string& name) {
  void* self = dlopen(nullptr, RTLD_NOW);
  void* symbol = self ? dlsym(self, name.c_str()) : nullptr;
  // Gives back the reference that dlopen took. The program itself stays loaded, so the address
  // found remains usable after this.
  if (self) dlclose(self);
  return symbol;
}

// Adds nothing to the shared fixture; it gives the tests below their suite name.
class PanelItems : public ZAVTestFixture {};

// The item class's meta-classes and builder, and its display order.
void CheckDeclaration(const std::string& item, const std::vector<Property>& rows,
                      const ZAVMetaClass* base = ZAVBaseUnknown::MetaObject()) {
  // The builder is found by name alone, the item's name plus a fixed suffix, and the cast checks
  // nothing at run time. A failed ASSERT here leaves just this function, so the calling test goes
  // on with its next check.
  auto* builder = static_cast<ZAVSYPMetaClassBuilder*>(ZAVCreateLateType((item + "SYPMetaClassBuilder").c_str()));
  ASSERT_NE(builder, nullptr) << "no builder late type";
  EXPECT_STREQ(builder->GetText(1), item.c_str());
  EXPECT_STREQ(builder->GetText(2), "");
  EXPECT_STREQ(builder->GetText(3), "");
  // The records: the boxed group, then the int group, then the texts, each in display order.
  std::vector<const Property*> filed;
  std::vector<ZAVSYPPropertyGroup> groups;
  // Filing order can differ from display order.
  // ZAVPrtAdvancedConfigurationCGMDescriptorsScalingModeItem shows Metric, Scale, Abstract, but
  // its float is boxed and goes first, so the records run Scale, Metric, Abstract.
  for (ZAVSYPPropertyGroup g : {ZAVSYPPropertyGroup::Boxed, ZAVSYPPropertyGroup::Int, ZAVSYPPropertyGroup::Text}) {
    const size_t before = filed.size();
    for (const Property& p : rows)
      if (GroupOf(p.storage) == g) filed.push_back(&p);
    // A group is listed only when some row fell into it, so an item with nothing but flags has the
    // single group Int.
    if (filed.size() > before) groups.push_back(g);
  }
  EXPECT_EQ(builder->GetGroupOrder(), groups);
  // The loop below indexes the builder's records by the position in the table's list, so a
  // different count has to stop the check here.
  ASSERT_EQ(builder->GetProperties().size(), filed.size());
  for (size_t i = 0; i < filed.size(); ++i) {
    const ZAVSYPPropertyRecord& r = builder->GetProperties()[i];
    SCOPED_TRACE(filed[i]->name);
    EXPECT_EQ(r.name, filed[i]->name);
    EXPECT_EQ(r.category, "");
    EXPECT_EQ(r.storage, filed[i]->storage);
    EXPECT_EQ(r.options, 0);
    EXPECT_EQ(r.tag, filed[i]->tag);
    // A command property is filed as unpublished and the other storages as published. The preview
    // form's ImageViewer is the one row with that storage.
    EXPECT_EQ(r.published, std::string(filed[i]->storage) == "ZAVCommand" ? 0 : 1);
    EXPECT_EQ(r.reserved, 0);
    EXPECT_EQ(r.group, GroupOf(filed[i]->storage));
  }
  // The builder's own meta-class names no base class, even for the preview form, whose run-time
  // meta-class is expected below to derive from ZAVEventSubscriber.
  ASSERT_NE(builder->GetMetaClass(), nullptr);
  EXPECT_EQ(builder->GetMetaClass()->GetBaseClassName(), "");

  // This is the item's run-time meta-class, looked up by name and distinct from the builder's.
  // Three kinds are told apart here: 1 for the item, 2 for its SYPIntro adapter and 7 for the
  // element-behaviours adaptor.
  const ZAVMetaClass* meta = QueryMetaObject(item.c_str());
  ASSERT_NE(meta, nullptr) << "no meta-class made at load";
  EXPECT_EQ(meta->GetKind(), 1);
  EXPECT_EQ(meta->GetBase(), base);
  EXPECT_STREQ(meta->GetExtendedClass(), "ZAVNull");
  EXPECT_STREQ(meta->GetFramework(), "Velorin");
  const ZAVMetaClass* adapter = QueryMetaObject((item + "SYPIntro").c_str());
  ASSERT_NE(adapter, nullptr);
  EXPECT_EQ(adapter->GetKind(), 2);
  EXPECT_EQ(adapter->GetBase(), ZAVSYPReflectableAdapter::MetaObject());
  // The adapter extends the item, while the item's own meta-class above extends nothing, written
  // as "ZAVNull".
  EXPECT_STREQ(adapter->GetExtendedClass(), item.c_str());

  // Made by the framework; its display order through the element behaviours.
  ZAVBaseUnknown_var made = ZAVBaseUnknown_var::Adopt(builder->GetMetaClass()->CreateInstance());
  ASSERT_TRUE(made);
  // Compares addresses: an instance made through the builder must report the very meta-class
  // object that the lookup by name returned.
  EXPECT_EQ(made->GetMetaObject(), meta);
  EXPECT_STREQ(made->IsA(), item.c_str());
  ZAVInterfaceVar<ZAVICAfrElementBehaviors> behaviors(made.get());
  ASSERT_TRUE(behaviors) << "no element-behaviours adaptor";
  EXPECT_EQ(behaviors->GetMetaObject()->GetKind(), 7);
  EXPECT_EQ(behaviors->GetMetaObject()->GetImplementedClass(), meta);
  // The adaptor class's MetaObject is exported, and so are the item's plain names.
  const std::string adaptor = "TIEZAVICAfrElementBehaviors" + item;
  // Spells the name of the static MetaObject function as the Itanium C++ ABI mangles it, with the
  // class name's length in front. For ZAVPrtIconItem the adaptor's name has 27 + 14 = 41
  // characters, giving _ZN41TIEZAVICAfrElementBehaviorsZAVPrtIconItem10MetaObjectEv. Putting the
  // class in a namespace or adding a parameter would change the name and break the lookup.
  auto adaptorMeta = reinterpret_cast<const ZAVMetaClass* (*)()>(
      Exported("_ZN" + std::to_string(adaptor.size()) + adaptor + "10MetaObjectEv"));
  // Has to stop here on failure, because the next line calls through the pointer.
  ASSERT_NE(adaptorMeta, nullptr) << adaptor << "::MetaObject is not exported";
  EXPECT_EQ(adaptorMeta(), behaviors->GetMetaObject());
  // These three factories are looked up without mangling, so they need C linkage under exactly
  // these names.
  EXPECT_NE(Exported("CreateTIEZAVICAfrElementBehaviors" + item), nullptr);
  EXPECT_NE(Exported("CreateBOAZAVISYPReflectable" + item + "SYPIntro"), nullptr);
  EXPECT_NE(Exported("fctCreate" + item + "SYPMetaClassBuilder"), nullptr);
  ZAVListValZAVString order;
  // An entry already in the list shows that SortProperties replaces the content instead of
  // appending to it: "Stale" must be gone afterwards.
  order.Append("Stale");
  EXPECT_EQ(behaviors->SortProperties(order), 0);
  // Display order is the order of the rows themselves, not the grouped order in which the records
  // were compared above.
  std::vector<ZAVString> names;
  for (const Property& p : rows) names.push_back(p.name);
  EXPECT_EQ(order.Items(), names);
}

// Defaults, announce modes, and each setter through the panel touching its own property.
void CheckProperties(const std::string& item, const std::vector<Property>& rows) {
  ZAVBaseUnknown_var made = ZAVBaseUnknown_var::Adopt(ZAVSYPCreateInstance(item.c_str()));
  ASSERT_TRUE(made);
  ZAVItemPanel panel(made.get());
  ASSERT_TRUE(panel);
  // All defaults are read before the first write, since the loop further down leaves every
  // property changed.
  for (const Property& p : rows) {
    SCOPED_TRACE(p.name);
    const Value held = Read(panel, p);
    EXPECT_TRUE(Same(held, p.initial)) << "a new item holds " << Show(held) << ", not " << Show(p.initial);
  }
  // The observer reads the property while it is announced: the new value is stored.
  std::vector<std::string> seen;
  // The row whose new value is being written, or null while the held value is written again. The
  // observer needs it to know which value to look for.
  const Property* writing = nullptr;
  // The observer runs inside Set and reads the property back through the same panel. If a setter
  // announced before storing, it would still see the old value here and note "not stored".
  panel.Adapter()->SetObserver([&](ZAVBaseUnknown*, const ZAVUnicodeString& name) {
    seen.push_back(name.Str() + (writing && Same(Read(panel, *writing), writing->other) ? " stored" : " not stored"));
  });
  // Each pass leaves its property at the other value and goes on with the same item. For
  // TrueColor, Greyscale and Monochrome the second pass must therefore read 1, 1, 0: the Radio tag
  // does not make one flag clear the others.
  for (size_t i = 0; i < rows.size(); ++i) {
    const Property& p = rows[i];
    SCOPED_TRACE(p.name);
    seen.clear();
    writing = nullptr;
    // The property still holds its initial value here, because earlier passes wrote only the rows
    // before it. This write therefore changes nothing, and just the announce mode decides whether
    // it is heard.
    ASSERT_EQ(Write(panel, p, p.initial), S_OK);
    EXPECT_EQ(seen.size(), p.announce == Announce::Always ? 1u : 0u) << "the held value written again";
    seen.clear();
    writing = &p;
    ASSERT_EQ(Write(panel, p, p.other), S_OK);
    // Exactly one announcement, under the property's own name and with the value already in place;
    // for Scale the list is just "Scale stored".
    EXPECT_EQ(seen, std::vector<std::string>{std::string(p.name) + " stored"});
    // Each setter touches its own property only: the ones written before keep theirs.
    for (size_t j = 0; j < rows.size(); ++j)
      EXPECT_TRUE(Same(Read(panel, rows[j]), j <= i ? rows[j].other : rows[j].initial))
          << rows[j].name << " after writing " << p.name;
  }
  // The observer refers to this function's locals and is not needed for the last check, in which
  // the panel must refuse a name that the item does not have.
  panel.Adapter()->SetObserver(nullptr);
  EXPECT_EQ(panel.Set("NoSuchProperty", 1), E_FAIL);
}

// What the panel may write that the setters take as it comes: a flag keeps the low byte
// of the int, an enumeration any int, a float a NaN (never equal, so always announced),
// and a boxed property ignores a box of another type.
void CheckWritesAsTheyCome(const std::string& item, const Property& p) {
  SCOPED_TRACE(p.name);
  // A new item for each property, so that the list of announcements compared at the end holds
  // nothing from other rows.
  ZAVBaseUnknown_var made = ZAVBaseUnknown_var::Adopt(ZAVSYPCreateInstance(item.c_str()));
  ASSERT_TRUE(made);
  ZAVItemPanel panel(made.get());
  ASSERT_TRUE(panel);
  const std::string storage = p.storage, tag = p.tag;
  if (GroupOf(storage) == ZAVSYPPropertyGroup::Boxed) {
    // The panel reports S_OK although the value is not taken, so the result code does not tell a
    // caller that the type was wrong. Nothing is added to the expected list: even a property in
    // Always mode stays silent here.
    ASSERT_EQ(panel.Set(p.name, ZAVBoxingOfint::Box(2)), S_OK);
    EXPECT_TRUE(Same(Read(panel, p), p.initial)) << "changed by a box of another type";
  }
  std::vector<std::string> expected;
  if (tag == "bool" || tag == "Radio") {
    // 256 is 0x100, whose low byte is 0. Flags start at 0 in the table, so this write counts as
    // the held value and is announced in Always mode only. A flag with another initial value would
    // not fit this step.
    ASSERT_EQ(panel.Set(p.name, 256), S_OK);  // 0, as held
    EXPECT_TRUE(Same(Read(panel, p), 0));
    if (p.announce == Announce::Always) expected.push_back(p.name);
    // Kept as 2 and not turned into 1, so code that reads a flag should test for non-zero instead
    // of comparing with 1.
    ASSERT_EQ(panel.Set(p.name, 2), S_OK);
    EXPECT_TRUE(Same(Read(panel, p), 2));
    expected.push_back(p.name);
  } else if (storage.rfind("enum--", 0) == 0) {
    // The number is in none of the enumeration rows as a default, so it counts as a change and is
    // announced once. No range check turns it away.
    ASSERT_EQ(panel.Set(p.name, 99), S_OK);
    EXPECT_TRUE(Same(Read(panel, p), 99));
    expected.push_back(p.name);
  } else if (storage == "float" || storage == "double") {
    // The second write is the telling one: a NaN compares unequal to the NaN already held, so the
    // setter sees a change again and two announcements are expected.
    for (int twice = 0; twice < 2; ++twice) {
      ASSERT_EQ(storage == "float" ? panel.Set(p.name, ZAVBoxingOffloat::Box(NAN))
                                   : panel.Set(p.name, ZAVBoxingOfdouble::Box(NAN)),
                S_OK);
      expected.push_back(p.name);
    }
    const Value nan = Read(panel, p);
    EXPECT_TRUE(storage == "float" ? std::isnan(std::get<float>(nan)) : std::isnan(std::get<double>(nan)));
  }
  // Compares the whole list in order, so an extra announcement fails as well as a missing one.
  // Text properties and untagged ints match no branch above and end here with both lists empty.
  EXPECT_EQ(panel.Announced(), expected);
}

}  // namespace

TEST_F(PanelItems, EveryItemFollowsItsDeclaration) {
  std::map<std::string, std::vector<Property>> items;
  std::vector<std::string> order;
  for (const Property& p : Properties()) {
    // The map sorts by item name, so the order of first appearance is kept apart. Items are then
    // checked in the table's order, and the rows of one item need not stand together.
    if (!items.count(p.item)) order.push_back(p.item);
    items[p.item].push_back(p);
  }
  for (const std::string& item : order) {
    // Adds the item's name to failures reported from the helpers, whose own traces name just the
    // property.
    SCOPED_TRACE(item);
    CheckDeclaration(item, items[item]);
    CheckProperties(item, items[item]);
    for (const Property& p : items[item]) CheckWritesAsTheyCome(item, p);
  }
}

TEST_F(PanelItems, ThePageSizeTravelsAsADoubleAndIsHeldAsAFloat) {
  ZAVPrtLayoutPageSizeItem item;
  ZAVItemPanel panel(&item);
  item.SetPageWidth(210.f);
  // Neighbouring floats near 210 are about 0.000015 apart, so the extra 0.00000001 is lost in the
  // narrowing. The comparison must be made on the float: compared as doubles, the two would differ
  // and the write would be announced.
  ASSERT_EQ(panel.Set("PageWidth", ZAVBoxingOfdouble::Box(210.00000001)), S_OK);  // narrows to the held 210
  ASSERT_EQ(panel.Set("PageHeight", ZAVBoxingOfdouble::Box(0.1)), S_OK);
  EXPECT_EQ(item.GetPageHeight(), 0.1f);
  ZAVBaseUnknown_var read;
  ASSERT_EQ(panel.Get("PageHeight", read), S_OK);
  double height = 0;
  ASSERT_EQ(ZAVBoxingOfdouble::Unbox(read, height), S_OK);
  // The double read back is the float widened, roughly 0.1000000015, so a caller that writes 0.1
  // does not get exactly 0.1 back.
  EXPECT_EQ(height, static_cast<double>(0.1f));
  EXPECT_NE(height, 0.1);
  // The first entry comes from the direct SetPageWidth(210.f) above, not from the panel's write of
  // the width, which changed nothing. Setters announce the same way whoever calls them.
  EXPECT_THAT(panel.Announced(), ::testing::ElementsAre("PageWidth", "PageHeight"));

  // The previous page size is no property: stored silently, apart, and copied along.
  item.SetPreviousPageWidth(420.f);
  item.SetPreviousPageHeight(594.f);
  EXPECT_EQ(item.GetPageWidth(), 210.f);
  EXPECT_EQ(panel.Announced().size(), 2u);
  // Changing the width does not move the old 210 into the previous width, which stays at 420.
  // Whoever wants the previous size remembered has to set it.
  item.SetPageWidth(100.f);
  EXPECT_EQ(item.GetPreviousPageWidth(), 420.f);
  ZAVPrtLayoutPageSizeItem copy(item);
  ZAVPrtLayoutPageSizeItem assigned;
  // Declared first and assigned afterwards, so that copy assignment is exercised; an
  // initialisation would use the copy constructor again.
  assigned = item;
  for (ZAVPrtLayoutPageSizeItem* c : {&copy, &assigned}) {
    EXPECT_EQ(c->GetPageWidth(), 100.f);
    EXPECT_EQ(c->GetPageHeight(), 0.1f);
    EXPECT_EQ(c->GetPreviousPageWidth(), 420.f);
    EXPECT_EQ(c->GetPreviousPageHeight(), 594.f);
  }
  int unused = 0;
  EXPECT_EQ(panel.Get("PreviousPageWidth", unused), E_FAIL);
}

TEST_F(PanelItems, CopiesCarryEveryFieldAndAnnounceNothing) {
  ZAVPrtOptionColorModeItem colour;
  colour.SetTrueColor(1);
  // Two flags are set and Greyscale is left at 0, so a copy that mixed up or dropped a field would
  // show. It also shows that the setters do not exclude one another.
  colour.SetMonochrome(1);
  ZAVPrtOptionRenderingQualityItem quality;
  quality.SetRenderingQuality(ZAVPrtEnumDeclare::PrtQualityHigh);
  quality.SetDpi(600);
  ZAVPrtOptionColorModeItem colourCopy(colour), colourAssigned;
  colourAssigned = colour;
  ZAVPrtOptionRenderingQualityItem qualityCopy(quality), qualityAssigned;
  qualityAssigned = quality;
  for (ZAVPrtOptionColorModeItem* c : {&colourCopy, &colourAssigned}) {
    EXPECT_EQ(c->GetTrueColor(), 1);
    EXPECT_EQ(c->GetGreyscale(), 0);
    EXPECT_EQ(c->GetMonochrome(), 1);
    EXPECT_TRUE(ZAVItemPanel(c).Announced().empty());
  }
  for (ZAVPrtOptionRenderingQualityItem* q : {&qualityCopy, &qualityAssigned}) {
    EXPECT_EQ(q->GetRenderingQuality(), ZAVPrtEnumDeclare::PrtQualityHigh);
    EXPECT_EQ(q->GetDpi(), 600);
    EXPECT_TRUE(ZAVItemPanel(q).Announced().empty());
  }
}

TEST_F(PanelItems, TheSelectedPrinterTakesOnlyADeviceNameOfItsList) {
  // Only the declaration is checked with the shared helper. CheckProperties writes to an item
  // without a printer list, and there this setter takes no name at all, so both values in the row
  // are unused placeholders.
  CheckDeclaration("ZAVPrtPrinterSelectionPrinterSelectedItem",
                   {{"ZAVPrtPrinterSelectionPrinterSelectedItem", "PrinterName", "ZAVUnicodeString", "", Announce::OnChange,
                     std::string(""), std::string("")}});
  ZAVPrtPrinterSelectionPrinterSelectedItem item;
  ZAVItemPanel panel(&item);
  EXPECT_EQ(item.GetSelectedPrinterIndex(), -1);
  EXPECT_EQ(item.GetPrinterList().Size(), 0);
  EXPECT_EQ(item.GetSelectedPrinter(), nullptr);
  item.SetPrinterName("A");  // no list: nothing to take
  EXPECT_EQ(item.GetPrinterName().Str(), "");

  // Two printers share the device name "A" and differ in their description, which lets the checks
  // below tell which of them a lookup found.
  ZAVPrinter_var a1 = ZAVPrinter_var::Adopt(new ZAVPrinter("First", "A", "PDF", 1));
  ZAVPrinter_var b = ZAVPrinter_var::Adopt(new ZAVPrinter("Second", "B", "PDF", 1));
  ZAVPrinter_var a2 = ZAVPrinter_var::Adopt(new ZAVPrinter("Third", "A", "PDF", 1));
  ZAVListPtrZAVPrinter list;
  // The cast gives all entries one type, which the braced list needs. The positions become 0 for
  // First, 1 for the null entry, 2 for Second and 3 for Third.
  for (ZAVPrinter* p : {a1.get(), static_cast<ZAVPrinter*>(nullptr), b.get(), a2.get()}) list.Append(p);
  item.SetPrinterList(list);
  EXPECT_EQ(item.GetIndex("B"), 2);  // counted over the null entry, which matches nothing
  EXPECT_EQ(item.GetIndex("C"), -1);
  item.SetPrinterName("B");
  EXPECT_EQ(item.GetSelectedPrinterIndex(), 2);
  item.SetPrinterName("A");
  EXPECT_EQ(item.GetSelectedPrinterIndex(), 0);  // the first of that name
  EXPECT_EQ(item.GetSelectedPrinter(), a1.get());
  item.SetPrinterName("A");
  // The panel answers S_OK although the name is refused, so a caller has to read the name back to
  // learn whether it was taken.
  ASSERT_EQ(panel.Set("PrinterName", ZAVUnicodeString("C")), S_OK);  // not in the list
  EXPECT_EQ(item.GetPrinterName().Str(), "A");
  // The two entries are the changes to "B" and then to "A". The name set without a list, the list
  // itself, the repeated "A" and the unknown "C" announced nothing.
  EXPECT_THAT(panel.Announced(), ::testing::ElementsAre("PrinterName", "PrinterName"));

  // The index alone: silent, unchecked, and the held name then does not move it back.
  item.SetPrinterName("B");
  item.SetSelectedPrinterIndex(1);
  EXPECT_EQ(item.GetSelectedPrinter(), nullptr);  // a null entry
  // "B" is still the held name, so the setter changes nothing and does not look it up again: the
  // index stays at 1 although "B" stands at 2. Name and index can therefore disagree after the
  // index has been set alone.
  item.SetPrinterName("B");
  EXPECT_EQ(item.GetSelectedPrinterIndex(), 1);
  // The list has the positions 0 to 3. The setter accepts 5 all the same, and it is
  // GetSelectedPrinter that answers null for it.
  item.SetSelectedPrinterIndex(5);
  EXPECT_EQ(item.GetSelectedPrinter(), nullptr);
  // One more than before, for the change back to "B"; neither of the index writes added an entry.
  EXPECT_EQ(panel.Announced().size(), 3u);

  // A copy has its own list of the same printers, which it keeps alive.
  item.SetSelectedPrinterIndex(3);
  ZAVPrtPrinterSelectionPrinterSelectedItem copy(item);
  ZAVListPtrZAVPrinter other;
  item.SetPrinterList(other);
  ZAVPrinter* third = a2.get();
  // Drops this test's own handle on the third printer. The plain pointer was taken just before, so
  // that the copy's selection can still be compared with it, and reading its description below
  // needs the printer to be alive.
  a2 = ZAVPrinter_var();
  EXPECT_EQ(copy.GetPrinterList().Size(), 4);
  EXPECT_EQ(copy.GetSelectedPrinter(), third);
  EXPECT_EQ(third->GetDescription().Str(), "Third");
  // The copy takes name and index as they stand, without matching them: it is named "B" while its
  // index 3 selects the printer whose device name is "A".
  EXPECT_EQ(copy.GetPrinterName().Str(), "B");
}

TEST_F(PanelItems, ThePreviewFormHoldsTheCommandThatShowsTheImageWhileTheCommandLives) {
  // The shared helper covers the declaration only, with the base class given because this item
  // derives from ZAVEventSubscriber. A command has no alternative of its own in the table's
  // values, so the zeros are unused and the property's behaviour is checked by hand below.
  CheckDeclaration("ZAVPrtPreviewFormItem",
                   {{"ZAVPrtPreviewFormItem", "ImageViewer", "ZAVCommand", "", Announce::OnChange, 0, 0}},
                   ZAVEventSubscriber::MetaObject());
  // Its own late type makes the item, as its meta-class does.
  ZAVBaseUnknown_var made =
      ZAVBaseUnknown_var::Adopt(static_cast<ZAVBaseUnknown*>(ZAVCreateLateType("ZAVPrtPreviewFormItem")));
  ASSERT_TRUE(made);
  EXPECT_STREQ(made->IsA(), "ZAVPrtPreviewFormItem");
  auto* item = ZAVSysDynamicCast<ZAVPrtPreviewFormItem>(made.get());
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->GetImageViewer(), nullptr);
  ZAVItemPanel panel(item);
  // Null is already held, so this is no change and nothing is announced.
  item->SetImageViewer(nullptr);
  EXPECT_TRUE(panel.Announced().empty());

  ZAVCommand viewer(nullptr, "ImageViewer");
  item->SetImageViewer(&viewer);
  // The same command again: the setter compares pointers, so the second call is silent.
  item->SetImageViewer(&viewer);
  // The command lives on the stack and the item adds no reference to it. Whoever creates the
  // command keeps it alive; the item just points to it.
  EXPECT_EQ(viewer.GetRefCount(), 1u);  // not held by the item
  ZAVBaseUnknown_var read;
  ASSERT_EQ(panel.Get("ImageViewer", read), S_OK);
  EXPECT_EQ(read.get(), &viewer);
  // Lets go of the command before the writes that follow, so that this handle keeps no hold on an
  // object of the stack.
  read = ZAVBaseUnknown_var();
  // An object of the wrong type is ignored with S_OK and the command stays, whereas the empty
  // handle written next is a real value that clears it.
  ASSERT_EQ(panel.Set("ImageViewer", ZAVBaseUnknown_var(made.get())), S_OK);  // an item, not a command
  EXPECT_EQ(item->GetImageViewer(), &viewer);
  ASSERT_EQ(panel.Set("ImageViewer", ZAVBaseUnknown_var()), S_OK);
  EXPECT_EQ(item->GetImageViewer(), nullptr);
  // One entry for setting the command and one for clearing it; the repeated command and the object
  // of the wrong type left no trace.
  EXPECT_THAT(panel.Announced(), ::testing::ElementsAre("ImageViewer", "ImageViewer"));

  // A command destroyed while held is not reached any more; the item never destroys it.
  {
    ZAVCommand passing(nullptr, "Passing");
    item->SetImageViewer(&passing);
    // The copy points to the same command and is destroyed before it, in reverse order of
    // declaration. Were an item to delete its command, this would already destroy an object that
    // lives on the stack.
    ZAVPrtPreviewFormItem copy(*item);
    EXPECT_EQ(copy.GetImageViewer(), &passing);
  }
  // The command ended with the block while the item still held it. The getter must answer null now
  // and not the old address, and through the panel that reads as success with an empty handle.
  EXPECT_EQ(item->GetImageViewer(), nullptr);
  ASSERT_EQ(panel.Get("ImageViewer", read), S_OK);
  EXPECT_FALSE(read);
}
