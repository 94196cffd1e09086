// The panel model's load-time registrations: what they enter and in which order.
#include "ZAVDictionary.h"
#include "ZAVICAfrElementBehaviors.h"
#include "ZAVISYPReflectable.h"
#include "ZAVPrintUIModules.h"
#include "ZAVPrtRangeAreaItem.h"
#include "ZAVSYPMetaClassBuilder.h"
#include "ZAVTestSupport.h"

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// The panel block as the styled-panel framework expects it, line by line.
struct Line {
  // Selects the branch in Entries: "Item", "Box", "PreviewForm", "PenRow" or "Labels". A misspelt
  // kind falls through to the last return of Entries with exists set to false, and the first test
  // then reports the line, because it excuses nothing but "Labels".
  const char* kind;
  // The bare class name, without prefix or suffix. The dictionary keys and the exported function
  // names are both built from it by concatenation.
  const char* name;
};
// The order of the rows is itself tested, so a new row belongs where its registration runs, not
// where sorting would put it: the two K7PrintPluginDriverPath rows stand after the SVG rows and
// not before the PDF ones. A row added or removed also changes the two totals asserted in the
// first test.
const Line kPanelBlock[] = {
    {"Item", "ZAVPrtAdvancedConfigurationCGMDelimitersBeginMetafileItem"},
    {"Item", "ZAVPrtAdvancedConfigurationCGMDelimitersBeginPictureItem"},
    {"Item", "ZAVPrtAdvancedConfigurationCGMDescriptorsLineWidthRuleModeItem"},
    {"Item", "ZAVPrtAdvancedConfigurationCGMDescriptorsMetafileDescriptionItem"},
    {"Item", "ZAVPrtAdvancedConfigurationCGMDescriptorsScalingModeItem"},
    {"Item", "ZAVPrtAdvancedConfigurationCGMDescriptorsVDCTypeItem"},
    {"Item", "ZAVPrtAdvancedConfigurationCGMImageCompressionBilevelImageItem"},
    {"Item", "ZAVPrtAdvancedConfigurationCGMImageCompressionColorImageItem"},
    {"Item", "ZAVPrtAdvancedConfigurationCGMStandardLevelItem"},
    {"Item", "ZAVPrtAdvancedConfigurationCGMStandardProfileItem"},
    {"Item", "ZAVPrtAdvancedConfigurationHPGL2EnableCutterItem"},
    {"Item", "ZAVPrtAdvancedConfigurationHPGL2MediaTypeItem"},
    {"Item", "ZAVPrtAdvancedConfigurationHPGL2QualityLevelItem"},
    {"Item", "ZAVPrtAdvancedConfigurationHPGL2RestrictToHPGLItem"},
    {"Item", "ZAVPrtAdvancedConfigurationHPGLOptionsOriginItem"},
    {"Item", "ZAVPrtAdvancedConfigurationHPGLOptionsRelativeMovePenItem"},
    {"Item", "ZAVPrtAdvancedConfigurationHPGLOptionsThicknessPrintingItem"},
    {"PenRow", "ZAVPrtAdvancedConfigurationHPGLPenItem"},
    {"Item", "ZAVPrtAdvancedConfigurationPDFAlwaysSubsetItem"},
    {"Item", "ZAVPrtAdvancedConfigurationPDFDiscretizeAllFontsItem"},
    {"Item", "ZAVPrtAdvancedConfigurationPDFEmbeddedFontItem"},
    {"Item", "ZAVPrtAdvancedConfigurationPDFPropertiesItem"},
    {"Item", "ZAVPrtAdvancedConfigurationPostScriptEncapsulatedItem"},
    {"Item", "ZAVPrtAdvancedConfigurationPostScriptLevelsItem"},
    {"Item", "ZAVPrtAdvancedConfigurationRasterCompressionItem"},
    {"Item", "ZAVPrtAdvancedConfigurationRasterDpiItem"},
    {"Item", "ZAVPrtAdvancedConfigurationRasterFileFormatItem"},
    {"Item", "ZAVPrtAdvancedConfigurationRasterQualityItem"},
    {"Item", "ZAVPrtAdvancedConfigurationSVGImageStorageItem"},
    {"Item", "ZAVPrtAdvancedConfigurationSVGTextItem"},
    {"Box", "ZAVPrtAdvancedConfigurationK7PrintPluginDriverPath"},
    {"Item", "ZAVPrtAdvancedConfigurationK7PrintPluginDriverPathItem"},
    {"Item", "ZAVPrtBannerBannerSizeItem"},
    {"Item", "ZAVPrtBannerInsertLogoItem"},
    {"Item", "ZAVPrtBannerPositionItem"},
    {"Item", "ZAVPrtBannerTextItem"},
    {"Item", "ZAVPrtBannerUseBannerSizeItem"},
    {"Labels", "ZAVPrtEnumDeclare"},
    {"Box", "ZAVPrtFilePathLogo"},
    {"Item", "ZAVPrtFilePathLogoItem"},
    {"Box", "ZAVPrtFilePathPrintToFile"},
    {"Item", "ZAVPrtFilePathPrintToFileItem"},
    {"Box", "ZAVPrtHPGLThicknessPrinting"},
    {"Box", "ZAVPrtIcon"},
    {"Item", "ZAVPrtIconItem"},
    {"Item", "ZAVPrtLabelItem"},
    {"Item", "ZAVPrtLayoutAlignmentItem"},
    {"Item", "ZAVPrtLayoutFittingItem"},
    {"Item", "ZAVPrtLayoutFormItem"},
    {"Item", "ZAVPrtLayoutMarginLayoutItem"},
    {"Item", "ZAVPrtLayoutPageSizeItem"},
    {"Item", "ZAVPrtLayoutRotationItem"},
    {"Item", "ZAVPrtLayoutScaleItem"},
    {"Item", "ZAVPrtLayoutUseImageFormatItem"},
    {"Box", "ZAVPrtMarginLayout"},
    {"Item", "ZAVPrtNbCopyItem"},
    {"Item", "ZAVPrtOption2DPointsActivateItem"},
    {"Item", "ZAVPrtOptionColorModeItem"},
    {"Item", "ZAVPrtOptionGammaFactorItem"},
    {"Item", "ZAVPrtOptionHLRActivateItem"},
    {"Item", "ZAVPrtOptionLineCapItem"},
    {"Item", "ZAVPrtOptionLineTypeOverlappingItem"},
    {"Item", "ZAVPrtOptionLineTypeRuleItem"},
    {"Item", "ZAVPrtOptionLineWidthRuleItem"},
    {"Item", "ZAVPrtOptionRenderingModeItem"},
    {"Item", "ZAVPrtOptionRenderingQualityItem"},
    {"Item", "ZAVPrtOptionTextBlankingItem"},
    {"Item", "ZAVPrtOptionWhiteVectorInBlackItem"},
    {"Item", "ZAVPrtOptionZoomTextItem"},
    {"Box", "ZAVPrtPaperOrientation"},
    {"Box", "ZAVPrtPreviewCtl"},
    {"Item", "ZAVPrtPreviewCtlItem"},
    {"PreviewForm", "ZAVPrtPreviewFormItem"},
    {"Box", "ZAVPrtPrinterPropertiesCustomScript"},
    {"Item", "ZAVPrtPrinterPropertiesCustomScriptItem"},
    {"Item", "ZAVPrtPrinterPropertiesPaperFormatDefaultItem"},
    {"Item", "ZAVPrtPrinterPropertiesPaperFormatMaximumItem"},
    {"Item", "ZAVPrtPrinterPropertiesPaperOrientationItem"},
    {"Item", "ZAVPrtPrinterPropertiesPrinterDriverItem"},
    {"Item", "ZAVPrtPrinterPropertiesPrinterNameItem"},
    {"Item", "ZAVPrtPrinterPropertiesScriptDefaultFileNameItem"},
    {"Item", "ZAVPrtPrinterPropertiesScriptDefaultQueueNameItem"},
    {"Item", "ZAVPrtPrinterSelectionGroupPrinterItem"},
    {"Item", "ZAVPrtPrinterSelectionPrintToFileItem"},
    {"Item", "ZAVPrtPrinterSelectionPrintToFilePathItem"},
    {"Item", "ZAVPrtPrinterSelectionPrintToOneFileItem"},
    {"Item", "ZAVPrtPrinterSelectionPrinterSelectedItem"},
    {"Item", "ZAVPrtPrinterSelectionPrinterTypeItem"},
    {"Item", "ZAVPrtRangeAreaItem"},
    {"Item", "ZAVPrtRangeClipToSheetItem"},
    {"Item", "ZAVPrtRangePrintDetailSheetItem"},
    {"Item", "ZAVPrtRangeSheetRangeItem"},
    {"Box", "ZAVPrtSheetRange"},
};

// An exported plain name of the library, or null.
void* Exported(const std::string& name) {
  // A null file name gives a handle on the running program, whose search also covers the libraries
  // loaded with it at startup, so the library's path need not be known here.
  void* self = dlopen(nullptr, RTLD_NOW);
  void* symbol = self ? dlsym(self, name.c_str()) : nullptr;
  // The handle is given back on each call, so the many lookups do not pile up references. The
  // symbol's address stays valid, since closing this handle does not unload the running program.
  if (self) dlclose(self);
  return symbol;
}

// The three entries of one item, in the order they must appear: the behaviour adapter, the
// reflection adapter on the class name with SYPIntro, then the builder's late type. A key with a
// slash pairs an implementation with an interface, while a late type is a bare name. For "X" this
// gives "X/ZAVICAfrElementBehaviors", "XSYPIntro/ZAVISYPReflectable" and "XSYPMetaClassBuilder".
std::vector<std::string> ItemEntries(const std::string& c) {
  return {c + "/ZAVICAfrElementBehaviors", c + "SYPIntro/ZAVISYPReflectable", c + "SYPMetaClassBuilder"};
}

// A line's dictionary entries, and whether the library has its class: known by the
// exported function that the line registers.
std::vector<std::string> Entries(const Line& line, bool* exists) {
  // Copied into strings so that == compares the text and + joins it; on the table's char pointers
  // == would compare addresses. Each path below writes exists, which must not be null.
  const std::string kind = line.kind, name = line.name;
  if (kind == "Item") {
    *exists = Exported("fctCreate" + name + "SYPMetaClassBuilder") != nullptr;
    return ItemEntries(name);
  }
  if (kind == "Box") {
    *exists = Exported("CreateBOAZAVISYPValuesZAVBoxingOf" + name) != nullptr;
    // The key names the boxing class, not the value type itself: the row "ZAVPrtIcon" gives
    // "ZAVBoxingOfZAVPrtIcon/ZAVISYPValues".
    return {"ZAVBoxingOf" + name + "/ZAVISYPValues"};
  }
  if (kind == "PreviewForm") {
    *exists = Exported("fctCreate" + name) != nullptr;
    // The form's own late type comes first and its three item entries follow, four in all.
    // Swapping them would shift the expected block and fail the comparison.
    std::vector<std::string> e = {name};
    for (const std::string& i : ItemEntries(name)) e.push_back(i);
    return e;
  }
  if (kind == "PenRow") {
    *exists = Exported("CreateTIEZAVIWEMBaseUI" + name) != nullptr;
    // Both adapters are expected in the dictionary, but exists rests on the first one's creation
    // function alone. The export test looks up both.
    return {name + "/ZAVIWEMBaseUI", name + "/ZAVIWEMColorModel"};
  }
  *exists = false;  // the labels enter nothing in the dictionary
  return {};
}

// Gives these tests a suite name of their own on top of the shared fixture.
class Registration : public ZAVTestFixture {};

}  // namespace

TEST_F(Registration, ThePanelBlockIsEnteredWholeInTheOrderOfTheListBetweenTheDialogsAndTheEditors) {
  // Checked first, so that a row lost from the table is reported as such and not as a puzzling
  // mismatch of entries further down.
  ASSERT_EQ(std::size(kPanelBlock), 93u);
  std::vector<std::string> expected;
  for (const Line& line : kPanelBlock) {
    // Starts as false for each row, so that no result carries over from the row before.
    bool exists = false;
    for (const std::string& e : Entries(line, &exists)) expected.push_back(e);
    // An EXPECT and not an ASSERT, so one run lists all missing classes by name.
    EXPECT_TRUE(exists || std::string(line.kind) == "Labels") << line.name << " is not part of the library";
  }
  // 81 items of three entries, the preview form's own late type, the pen row's two
  // adaptors and the ten boxing classes.
  ASSERT_EQ(expected.size(), 81u * 3 + 1 + 2 + 10);

  const std::vector<std::string> order = ZAVDictionaryOrder();
  // Looks for the first row's first key,
  // "ZAVPrtAdvancedConfigurationCGMDelimitersBeginMetafileItem/ZAVICAfrElementBehaviors", which
  // anchors the comparisons that follow. The size assertion above guarantees that expected has a
  // front element.
  const auto first = std::find(order.begin(), order.end(), expected.front());
  ASSERT_NE(first, order.end());
  // With fewer than 256 entries left from the anchor, the range built on the next line would run
  // past the end of the vector, so the test has to stop here.
  ASSERT_GE(order.end() - first, static_cast<long>(expected.size()));
  // Compares one unbroken stretch: a foreign entry in the middle, a missing one or two swapped
  // ones all fail, even if each expected key is present somewhere.
  EXPECT_THAT(std::vector<std::string>(first, first + static_cast<long>(expected.size())), ElementsAreArray(expected));
  // Right before the block: the driver option dialogs' late types, the SVG dialog's
  // last (the rasterizer widget's builder late type comes before those dialogs).
  ASSERT_NE(first, order.begin());
  // Stepping back one entry is valid because the assertion above has ruled out that the block
  // starts the dictionary.
  EXPECT_EQ(*(first - 1), "ZAVPrintSVGDialog");
  // Right after it: the value editors' builder late types, in their fixed order, and
  // nothing else.
  const std::vector<std::string> after(first + static_cast<long>(expected.size()), order.end());
  // ElementsAre also fixes the length, so an eleventh entry after the block fails. The ten names
  // follow the order of the "Box" rows in the table, and a new boxed type with an editor needs its
  // line at the matching place.
  EXPECT_THAT(after, ElementsAre("ZAVVidCtlTweakerZAVPrtAdvancedConfigurationK7PrintPluginDriverPathSYPMetaClassBuilder",
                                 "ZAVVidCtlTweakerZAVPrtFilePathLogoSYPMetaClassBuilder",
                                 "ZAVVidCtlTweakerZAVPrtFilePathPrintToFileSYPMetaClassBuilder",
                                 "ZAVVidCtlTweakerZAVPrtHPGLThicknessPrintingSYPMetaClassBuilder",
                                 "ZAVVidCtlTweakerZAVPrtIconSYPMetaClassBuilder",
                                 "ZAVVidCtlTweakerZAVPrtMarginLayoutSYPMetaClassBuilder",
                                 "ZAVVidCtlTweakerZAVPrtPaperOrientationSYPMetaClassBuilder",
                                 "ZAVVidCtlTweakerZAVPrtPreviewCtlSYPMetaClassBuilder",
                                 "ZAVVidCtlTweakerZAVPrtPrinterPropertiesCustomScriptSYPMetaClassBuilder",
                                 "ZAVVidCtlTweakerZAVPrtSheetRangeSYPMetaClassBuilder"));
}

TEST_F(Registration, LoadingTheBlockAgainEntersNothingTwice) {
  // The sizes are compared with this starting count and not with a fixed number, so entries made
  // outside the panel block do not matter.
  const size_t before = ZAVDictionarySize();
  ASSERT_EQ(ZAVPrintUIModuleUnload("PanelModel"), 1);
  EXPECT_EQ(ZAVDictionarySize(), before);  // never undone
  // Loading after an unload has to succeed and still leave the count alone: registering must
  // recognise the entries that the unload left behind.
  ASSERT_EQ(ZAVPrintUIModuleLoad("PanelModel"), 1);
  EXPECT_EQ(ZAVDictionarySize(), before);
}

TEST_F(Registration, TheItemsMetaClassesAreTheOnesItsRegistrationMade) {
  const ZAVMetaClass* item = QueryMetaObject("ZAVPrtRangeAreaItem");
  ASSERT_NE(item, nullptr);
  // The same pointer is required, not just an equal description: the lookup by name and the
  // class's own accessor must lead to one meta class object.
  EXPECT_EQ(ZAVPrtRangeAreaItem::MetaObject(), item);
  EXPECT_EQ(item->GetKind(), 1);
  EXPECT_EQ(item->GetBase(), ZAVBaseUnknown::MetaObject());

  // Two creations of the late type: two builders from the factory, each complete.
  auto* first = static_cast<ZAVSYPMetaClassBuilder*>(ZAVCreateLateType("ZAVPrtRangeAreaItemSYPMetaClassBuilder"));
  // The cast checks nothing at run time, so the name passed here must be that of a type which
  // really is a ZAVSYPMetaClassBuilder.
  auto* second = static_cast<ZAVSYPMetaClassBuilder*>(ZAVCreateLateType("ZAVPrtRangeAreaItemSYPMetaClassBuilder"));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // Both builders are still held at this point, so different addresses do mean two objects and not
  // one address used again.
  EXPECT_NE(first, second);
  EXPECT_STREQ(second->GetClassName(), "ZAVPrtRangeAreaItem");
  // The second builder is the one inspected, since properties filled in for the first creation
  // alone would leave it empty. The assertion on the size also protects the access to element 0
  // below.
  ASSERT_EQ(second->GetProperties().size(), 1u);
  EXPECT_EQ(second->GetProperties()[0].name, "Area");

  // The reflection interface of an item comes from its adapter's registration.
  ZAVPrtRangeAreaItem area;
  // Constructing the holder from the item's address asks the item for the interface, and the
  // result tests as false if no adapter was found.
  ZAVISYPReflectable_var reflectable(&area);
  ASSERT_TRUE(reflectable);
  EXPECT_STREQ(reflectable->IsA(), "ZAVPrtRangeAreaItemSYPIntro");
  // Index 0 leads back to the item itself and index 1, on the next line, to the adapter that
  // answers for it.
  EXPECT_EQ(reflectable->GetImpl(0), &area);
  EXPECT_EQ(reflectable->GetImpl(1), reflectable.get());
  // A second request is compared while the first holder is still alive, so an equal address shows
  // that the same adapter was handed out again.
  EXPECT_EQ(ZAVISYPReflectable_var(&area).get(), reflectable.get());  // made once
}

TEST_F(Registration, TheLibraryExportsEachItemsPlainNames) {
  // "Box" and "Labels" rows leave the list of names empty and pass through without a check; the
  // boxing functions are looked up through Entries in the first test.
  for (const Line& line : kPanelBlock) {
    const std::string kind = line.kind, c = line.name;
    SCOPED_TRACE(c);
    std::vector<std::string> names;
    if (kind == "Item" || kind == "PreviewForm")
      names = {"CreateTIEZAVICAfrElementBehaviors" + c, "CreateBOAZAVISYPReflectable" + c + "SYPIntro",
               "fctCreate" + c + "SYPMetaClassBuilder"};
    // Appends to the three item names set just above, so it must come after that assignment.
    if (kind == "PreviewForm") names.push_back("fctCreate" + c);
    if (kind == "PenRow") names = {"CreateTIEZAVIWEMBaseUI" + c, "CreateTIEZAVIWEMColorModel" + c};
    for (const std::string& name : names) EXPECT_NE(Exported(name), nullptr) << name;
  }
  // The registration and creation functions stay inside.
  EXPECT_EQ(Exported("ZAVPrintPanelModelModuleLoad"), nullptr);
  // The mangled form of void ZAVPrtRegister<ZAVPrtRangeAreaItem>(), with the name lengths 14 and
  // 19 written before the names. The string has to follow any change to that function's name,
  // template arguments or parameters, since a name that no longer exists is not found either.
  EXPECT_EQ(Exported("_Z14ZAVPrtRegisterI19ZAVPrtRangeAreaItemEvv"), nullptr);
}
