// The panel model's load-time registrations: what they enter and in which order.
#include "ZAVDictionary.h"
#include "ZAVICAfrElementBehaviors.h"
#include "ZAVISYPIntrospectable.h"
#include "ZAVPrintUIModules.h"
#include "ZAVPrtRangeAreaItem.h"
#include "ZAVSYPMetaClassBuilder.h"
#include "ZAVTestSupport.h"

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using ::testing::ElementsAreArray;

namespace {

// The panel block as the styled-panel framework expects it, line by line.
struct Line {
  const char* kind;
  const char* name;
};
const Line kPanelBlock[] = {
    {"Item", "ZAVPrtAdvancedConfigurationCGMDelimitersBeginMetafileItem"},
    {"Item", "ZAVPrtAdvancedConfigurationCGMDelimitersBeginPictureItem"},
    {"Item", "ZAVPrtAdvancedConfigurationCGMDescriptorsLineWidthSpecModeItem"},
    {"Item", "ZAVPrtAdvancedConfigurationCGMDescriptorsMetafileDescriptionItem"},
    {"Item", "ZAVPrtAdvancedConfigurationCGMDescriptorsScalingModeItem"},
    {"Item", "ZAVPrtAdvancedConfigurationCGMDescriptorsVDCTypeItem"},
    {"Item", "ZAVPrtAdvancedConfigurationCGMImageCompressionBilevelImageItem"},
    {"Item", "ZAVPrtAdvancedConfigurationCGMImageCompressionColorImageItem"},
    {"Item", "ZAVPrtAdvancedConfigurationCGMSpecificationsLevelItem"},
    {"Item", "ZAVPrtAdvancedConfigurationCGMSpecificationsProfileItem"},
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
    {"Item", "ZAVPrtOptionLineTypeSpecificationItem"},
    {"Item", "ZAVPrtOptionLineWidthSpecificationItem"},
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
  void* self = dlopen(nullptr, RTLD_NOW);
  void* symbol = self ? dlsym(self, name.c_str()) : nullptr;
  if (self) dlclose(self);
  return symbol;
}

std::vector<std::string> ItemEntries(const std::string& c) {
  return {c + "/ZAVICAfrElementBehaviors", c + "SYPIntro/ZAVISYPIntrospectable", c + "SYPMetaClassBuilder"};
}

// A line's dictionary entries, and whether the library has its class: known by the
// exported function that the line registers.
std::vector<std::string> Entries(const Line& line, bool* exists) {
  const std::string kind = line.kind, name = line.name;
  if (kind == "Item") {
    *exists = Exported("fctCreate" + name + "SYPMetaClassBuilder") != nullptr;
    return ItemEntries(name);
  }
  if (kind == "Box") {
    *exists = Exported("CreateBOAZAVISYPValuesZAVBoxingOf" + name) != nullptr;
    return {"ZAVBoxingOf" + name + "/ZAVISYPValues"};
  }
  if (kind == "PreviewForm") {
    *exists = Exported("fctCreate" + name) != nullptr;
    std::vector<std::string> e = {name};
    for (const std::string& i : ItemEntries(name)) e.push_back(i);
    return e;
  }
  if (kind == "PenRow") {
    *exists = Exported("CreateTIEZAVIWEMBaseUI" + name) != nullptr;
    return {name + "/ZAVIWEMBaseUI", name + "/ZAVIWEMColorModel"};
  }
  *exists = false;  // the labels enter nothing in the dictionary
  return {};
}

class Registration : public ZAVTestFixture {};

}  // namespace

TEST_F(Registration, ThePanelBlockIsEnteredInTheOrderOfTheListAsOneRun) {
  ASSERT_EQ(std::size(kPanelBlock), 93u);
  std::vector<std::string> expected;
  std::set<std::string> every;
  for (const Line& line : kPanelBlock) {
    bool exists = false;
    for (const std::string& e : Entries(line, &exists)) {
      every.insert(e);
      if (exists) expected.push_back(e);
    }
  }
  ASSERT_GE(expected.size(), 4u * 3 + 10);  // at least the Range items and the ten boxes

  const std::vector<std::string> order = ZAVDictionaryOrder();
  std::vector<std::string> panel;
  size_t first = order.size();
  for (size_t i = 0; i < order.size(); ++i)
    if (every.count(order[i])) {
      if (panel.empty()) first = i;
      panel.push_back(order[i]);
    }
  EXPECT_THAT(panel, ElementsAreArray(expected));
  // Nothing else between the block's first and last entries.
  ASSERT_LE(first + panel.size(), order.size());
  EXPECT_THAT(std::vector<std::string>(order.begin() + static_cast<long>(first),
                                       order.begin() + static_cast<long>(first + panel.size())),
              ElementsAreArray(expected));
}

TEST_F(Registration, LoadingTheBlockAgainEntersNothingTwice) {
  const size_t before = ZAVDictionarySize();
  ASSERT_EQ(ZAVPrintUIModuleUnload("PanelModel"), 1);
  EXPECT_EQ(ZAVDictionarySize(), before);  // never undone
  ASSERT_EQ(ZAVPrintUIModuleLoad("PanelModel"), 1);
  EXPECT_EQ(ZAVDictionarySize(), before);
}

TEST_F(Registration, TheItemsMetaClassesAreTheOnesItsRegistrationMade) {
  const ZAVMetaClass* item = QueryMetaObject("ZAVPrtRangeAreaItem");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(ZAVPrtRangeAreaItem::MetaObject(), item);
  EXPECT_EQ(item->GetKind(), 1);
  EXPECT_EQ(item->GetBase(), ZAVBaseUnknown::MetaObject());

  // Two creations of the late type: two builders from the factory, each complete.
  auto* first = static_cast<ZAVSYPMetaClassBuilder*>(ZAVCreateLateType("ZAVPrtRangeAreaItemSYPMetaClassBuilder"));
  auto* second = static_cast<ZAVSYPMetaClassBuilder*>(ZAVCreateLateType("ZAVPrtRangeAreaItemSYPMetaClassBuilder"));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_STREQ(second->GetClassName(), "ZAVPrtRangeAreaItem");
  ASSERT_EQ(second->GetProperties().size(), 1u);
  EXPECT_EQ(second->GetProperties()[0].name, "Area");

  // The introspection interface of an item comes from its adapter's registration.
  ZAVPrtRangeAreaItem area;
  ZAVISYPIntrospectable_var introspectable(&area);
  ASSERT_TRUE(introspectable);
  EXPECT_STREQ(introspectable->IsA(), "ZAVPrtRangeAreaItemSYPIntro");
  EXPECT_EQ(introspectable->GetImpl(0), &area);
  EXPECT_EQ(introspectable->GetImpl(1), introspectable.get());
  EXPECT_EQ(ZAVISYPIntrospectable_var(&area).get(), introspectable.get());  // made once
}

TEST_F(Registration, TheLibraryExportsEachItemsPlainNames) {
  for (const char* item : {"ZAVPrtRangeAreaItem", "ZAVPrtRangeClipToSheetItem", "ZAVPrtRangePrintDetailSheetItem",
                           "ZAVPrtRangeSheetRangeItem"}) {
    SCOPED_TRACE(item);
    const std::string c = item;
    EXPECT_NE(Exported("CreateTIEZAVICAfrElementBehaviors" + c), nullptr);
    EXPECT_NE(Exported("CreateBOAZAVISYPIntrospectable" + c + "SYPIntro"), nullptr);
    EXPECT_NE(Exported("fctCreate" + c + "SYPMetaClassBuilder"), nullptr);
  }
  // The registration and creation functions stay inside.
  EXPECT_EQ(Exported("ZAVPrintPanelModelModuleLoad"), nullptr);
  EXPECT_EQ(Exported("_Z14ZAVPrtRegisterI19ZAVPrtRangeAreaItemEvv"), nullptr);
}
