// The panel enumerations: their labels from the catalog (English defaults), and the
// framework's three functions of each over its whole range and one step past each end.
#include "ZAVBoxingOfZAVUnicodeString.h"
#include "ZAVBoxingOffloat.h"
#include "ZAVBoxingOfint.h"
#include "ZAVMsgCatalog.h"
#include "ZAVPrintUIModules.h"
#include "ZAVPrtEnumDeclare.h"
#include "ZAVTestSupport.h"

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using EnumValuesFn = void (*)(const ZAVUnicodeString*&, int32_t&);
using FactoryFn = ZAVSYPFactoryResult (*)(const ZAVUnicodeString&);
using SerializerFn = int32_t (*)(const ZAVBaseUnknown_var&, ZAVUnicodeString&);

// One row drives the tests for one enumeration. A label's position is its value, so the number of
// labels is also the first value past the end.
struct Enumeration {
  const char* name;  // as the storage names it, after "ZAVPrtEnumDeclare::"
  std::vector<std::string> labels;  // the English defaults, in value order
  EnumValuesFn values;
  FactoryFn factory;
  SerializerFn serializer;
};

// Gives the three addresses in the order of the struct's last three fields. The names are pasted
// together, so PrtLayoutFittingEnum leads to ZAVSYPZAVPrtEnumDeclare__PrtLayoutFittingEnumFactory
// and its two siblings, and a misspelt name does not build.
#define ZAV_TEST_FUNCTIONS(Enum)                                                  \
  &ZAVSYPZAVPrtEnumDeclare__##Enum##EnumValues, &ZAVSYPZAVPrtEnumDeclare__##Enum##Factory, \
      &ZAVSYPZAVPrtEnumDeclare__##Enum##Serializer

// The order of the rows matters: the catalog test takes the banner positions as row 0 and the
// alignments as row 1.
const Enumeration kEnumerations[] = {
    {"PrtBannerPositionEnum",
     {"None", "Top horizontal", "Bottom horizontal", "Left vertical", "Right vertical"},
     ZAV_TEST_FUNCTIONS(PrtBannerPositionEnum)},
    {"PrtLayoutAlignmentEnum",
     {"Upper Left", "Top", "Upper Right", "Left", "Center", "Right", "Lower Left", "Bottom", "Lower Right"},
     ZAV_TEST_FUNCTIONS(PrtLayoutAlignmentEnum)},
    {"PrtLayoutFittingEnum", {"No fitting", "Fit in page", "Fit to:"}, ZAV_TEST_FUNCTIONS(PrtLayoutFittingEnum)},
    {"PrtLayoutRotationEnum",
     {"Best Rotation", "Rotation:0", "Rotation:90", "Rotation:180", "Rotation:270"},
     ZAV_TEST_FUNCTIONS(PrtLayoutRotationEnum)},
    {"PrtOptionLineCapEnum", {"Flat", "Square", "Round"}, ZAV_TEST_FUNCTIONS(PrtOptionLineCapEnum)},
    {"PrtOptionLineRuleEnum",
     {"Absolute", "Scaled", "No thickness"},
     ZAV_TEST_FUNCTIONS(PrtOptionLineRuleEnum)},
    {"PrtOptionRenderModeEnum",
     {"Default", "Wireframe", "Hidden Line Removal", "Shading with Triangles", "Dynamic Hidden Line Removal",
      "Rasterization", "On Screen"},
     ZAV_TEST_FUNCTIONS(PrtOptionRenderModeEnum)},
    {"PrtOptionRenderingQualityEnum",
     {"Low (screen)", "Medium", "High", "Customized"},
     ZAV_TEST_FUNCTIONS(PrtOptionRenderingQualityEnum)},
};

// Null when the name is not exported. The handle is closed before the address is used, which does
// no harm because the running program stays loaded.
void* Exported(const std::string& name) {
  void* self = dlopen(nullptr, RTLD_NOW);
  void* symbol = self ? dlsym(self, name.c_str()) : nullptr;
  if (self) dlclose(self);
  return symbol;
}

// Copies the texts, so the result stays usable after the labels are reloaded or unloaded. With the
// starting values null and -1, a function that writes neither gives an empty list.
std::vector<std::string> Labels(const Enumeration& e) {
  const ZAVUnicodeString* first = nullptr;
  int32_t count = -1;
  e.values(first, count);
  std::vector<std::string> labels;
  for (int32_t i = 0; first && i < count; ++i) labels.push_back(first[i].Str());
  return labels;
}

// The value a successful factory result holds, or -1 (and a failure) for none.
int Made(const ZAVSYPFactoryResult& result) {
  // The checks below are EXPECTs because an ASSERT cannot be used in a function that returns a
  // value. If unboxing fails, -1 is left, which matches no enumeration value.
  int value = -1;
  EXPECT_EQ(result.GetErrorCode(), 0) << result.GetMessage().Str();
  EXPECT_EQ(ZAVBoxingOfint::Unbox(result.GetValue(), value), S_OK);
  return value;
}

// The unsigned constant read as a signed 32-bit number is -2147467259, the form in which the
// serializers answer a failure.
constexpr int32_t kFailed = static_cast<int32_t>(0x80004005u);

// Reads the labels again from the catalog, as loading the library does.
void ReloadTheLabels() {
  // The order is needed, since labels are read only on loading. A failed ASSERT here leaves just
  // this helper, and the calling test goes on.
  ASSERT_EQ(ZAVPrintUIModuleUnload("PanelModel"), 1);
  ASSERT_EQ(ZAVPrintUIModuleLoad("PanelModel"), 1);
}

class Enumerations : public ZAVTestFixture {
protected:
  void TearDown() override {
    // Comes before the reload; otherwise the entries a test had set would be read in again and
    // reach the next test.
    ZAVMsgCatalog::Reset();
    ReloadTheLabels();  // the English labels again for the tests after this one
    ZAVTestFixture::TearDown();
  }
};

}  // namespace

TEST_F(Enumerations, EachHasItsLabelsAndItsThreePlainNamedFunctions) {
  for (const Enumeration& e : kEnumerations) {
    SCOPED_TRACE(e.name);
    EXPECT_EQ(Labels(e), e.labels);
    const std::string stem = std::string("ZAVSYPZAVPrtEnumDeclare__") + e.name;
    EXPECT_EQ(Exported(stem + "EnumValues"), reinterpret_cast<void*>(e.values));
    EXPECT_EQ(Exported(stem + "Factory"), reinterpret_cast<void*>(e.factory));
    EXPECT_EQ(Exported(stem + "Serializer"), reinterpret_cast<void*>(e.serializer));
  }
}

TEST_F(Enumerations, TheFactoryTakesALabelOrAValueNumberAndTheSerializerGivesTheLabel) {
  for (const Enumeration& e : kEnumerations) {
    SCOPED_TRACE(e.name);
    const int n = static_cast<int>(e.labels.size());
    for (int v = 0; v < n; ++v) {
      SCOPED_TRACE(v);
      // The label and the number lead to the same value: for the fittings, "Fit to:" and "2" both
      // make 2.
      EXPECT_EQ(Made(e.factory(ZAVUnicodeString(e.labels[v]))), v);
      EXPECT_EQ(Made(e.factory(ZAVUnicodeString(std::to_string(v)))), v);
      // A marker text: a serializer that answered 0 without writing anything would leave it and
      // fail the comparison below.
      ZAVUnicodeString label = "untouched";
      ASSERT_EQ(e.serializer(ZAVBoxingOfint::Box(v), label), 0);
      EXPECT_EQ(label.Str(), e.labels[v]);
    }
    // One step past each end, and what is no int box.
    for (int outside : {-1, n}) {
      SCOPED_TRACE(outside);
      // For the three fittings the numbers tried are -1 and 3. Both are refused, not clamped to
      // the nearest value.
      EXPECT_EQ(e.factory(ZAVUnicodeString(std::to_string(outside))).GetErrorCode(), 8);
      ZAVUnicodeString label = "untouched";
      EXPECT_EQ(e.serializer(ZAVBoxingOfint::Box(outside), label), kFailed);
      EXPECT_EQ(label.Str(), "untouched");
    }
    ZAVUnicodeString label = "untouched";
    for (const ZAVBaseUnknown_var& notAnInt : {ZAVBoxingOffloat::Box(1.f), ZAVBoxingOfZAVUnicodeString::Box("1"),
                                               ZAVBaseUnknown_var()})
      EXPECT_EQ(e.serializer(notAnInt, label), kFailed);
    EXPECT_EQ(label.Str(), "untouched");
    // "center" differs from the alignment label "Center" only in case, so labels are matched
    // exactly. Empty text is refused too.
    for (const char* text : {"", "nothing of the kind", "center"}) {
      const ZAVSYPFactoryResult failed = e.factory(text);
      EXPECT_EQ(failed.GetErrorCode(), 8) << text;
      EXPECT_FALSE(failed.GetValue());
    }
  }
  // A number is the value's index, not an angle: 0 is the best rotation.
  EXPECT_EQ(Made(ZAVSYPZAVPrtEnumDeclare__PrtLayoutRotationEnumFactory("0")), 0);
  // The label "Rotation:0" stands second in its list and so makes 1, while the bare number "0"
  // above makes 0.
  EXPECT_EQ(Made(ZAVSYPZAVPrtEnumDeclare__PrtLayoutRotationEnumFactory("Rotation:0")), 1);
}

TEST_F(Enumerations, TheFactorysMessageNamesTheTextTheEnumerationAndEveryLabel) {
  // The nine alignments have the values 0 to 8, so 9 is the first number past the end.
  const ZAVSYPFactoryResult failed = ZAVSYPZAVPrtEnumDeclare__PrtLayoutAlignmentEnumFactory("9");
  EXPECT_EQ(failed.GetErrorCode(), 8);
  EXPECT_EQ(failed.GetMessage().Str(),
            "The enum value '9' is invalid for enum 'ZAVPrtEnumDeclare::PrtLayoutAlignmentEnum'.\n"
            "Possible values :\n"
            " * 'Upper Left'\n"
            " * 'Top'\n"
            " * 'Upper Right'\n"
            " * 'Left'\n"
            " * 'Center'\n"
            " * 'Right'\n"
            " * 'Lower Left'\n"
            " * 'Bottom'\n"
            " * 'Lower Right'\n"
            "Either this value doesn't exist anymore, or you forgot to add it to ZAVSYP_ENUMFACTORY(..).");
  // Checks only the opening, enough to show that the message takes its name and labels from the
  // enumeration asked.
  EXPECT_THAT(ZAVSYPZAVPrtEnumDeclare__PrtBannerPositionEnumFactory("5").GetMessage().Str(),
              ::testing::StartsWith("The enum value '5' is invalid for enum 'ZAVPrtEnumDeclare::PrtBannerPositionEnum'.\n"
                                    "Possible values :\n * 'None'\n"));
}

TEST_F(Enumerations, TheLabelsAreReadFromTheCatalogWhenTheLibraryLoads) {
  ZAVMsgCatalog::SetEntry("ZAVPrtEnumDeclare", "centerLabel.Title", "Centre");
  ZAVMsgCatalog::SetEntry("ZAVPrtEnumDeclare", "rightLabel.Title", "Top");  // a translation giving two values one label
  EXPECT_EQ(Labels(kEnumerations[1])[4], "Center");  // read once, at load
  ReloadTheLabels();
  // Only positions 4 and 5 change; labels with no catalog entry of their own keep the English
  // default.
  EXPECT_EQ(Labels(kEnumerations[1]),
            (std::vector<std::string>{"Upper Left", "Top", "Upper Right", "Left", "Centre", "Top", "Lower Left",
                                      "Bottom", "Lower Right"}));
  EXPECT_EQ(Made(ZAVSYPZAVPrtEnumDeclare__PrtLayoutAlignmentEnumFactory("Centre")), 4);
  EXPECT_EQ(Made(ZAVSYPZAVPrtEnumDeclare__PrtLayoutAlignmentEnumFactory("Top")), 1);  // the lower value
  // Once translated, the English default is no longer accepted as a label.
  EXPECT_EQ(ZAVSYPZAVPrtEnumDeclare__PrtLayoutAlignmentEnumFactory("Center").GetErrorCode(), 8);
  ZAVUnicodeString label;
  // Value 5 is written as "Top", which the factory reads as 1, so with a doubled label a value
  // does not survive the trip through its text.
  ASSERT_EQ(ZAVSYPZAVPrtEnumDeclare__PrtLayoutAlignmentEnumSerializer(ZAVBoxingOfint::Box(5), label), 0);
  EXPECT_EQ(label.Str(), "Top");
  EXPECT_EQ(Labels(kEnumerations[0])[0], "None");  // the other enumerations keep their defaults

  // Unloaded, the labels are gone: no table is offered and no label serialized.
  ASSERT_EQ(ZAVPrintUIModuleUnload("PanelModel"), 1);
  // Both variables start with values that the function must replace, so null and 0 afterwards show
  // that it wrote them.
  const ZAVUnicodeString* first = &label;
  int32_t count = -1;
  ZAVSYPZAVPrtEnumDeclare__PrtLayoutAlignmentEnumEnumValues(first, count);
  EXPECT_EQ(first, nullptr);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(ZAVSYPZAVPrtEnumDeclare__PrtLayoutAlignmentEnumSerializer(ZAVBoxingOfint::Box(5), label), kFailed);
  // Loaded again here because TearDown begins with an unload that has to answer 1.
  ASSERT_EQ(ZAVPrintUIModuleLoad("PanelModel"), 1);
}
