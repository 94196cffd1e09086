// The settings item pattern, on the Range items and on items declared here for the
// field kinds the Range group does not have (floats, doubles held as floats, an
// enumeration, the silent mode).
#include "PanelModel/ZAVPrtItemPattern.h"
#include "ZAVPrtAdvancedConfigurationCGMDescriptorsScalingModeItem.h"

#include "ZAVBoxingOfZAVPrtSheetRange.h"
#include "ZAVBoxingOfZAVUnicodeString.h"
#include "ZAVBoxingOfdouble.h"
#include "ZAVBoxingOffloat.h"
#include "ZAVBoxingOfint.h"
#include "ZAVCheckFailure.h"
#include "ZAVPrtRangeAreaItem.h"
#include "ZAVPrtRangeClipToSheetItem.h"
#include "ZAVPrtRangePrintDetailSheetItem.h"
#include "ZAVPrtRangeSheetRangeItem.h"
#include "ZAVSYPMetaClassBuilder.h"
#include "ZAVItemPanel.h"
#include "ZAVTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// ---- items declared for the tests ----

enum ZAVTestGaugeEnum : int { ZAVTestGaugeLow = 0, ZAVTestGaugeHigh = 1 };

// One row per property, in display order: field name, field type, storage text, a further text,
// default, announcing mode, then the setter and getter types. Hidden leaves its default empty and
// starts at 0. Width is held as a float but stored as "double", which the boxing tests below rely
// on.
#define ZAVTestGaugeItem_PROPERTIES(P, C)                                                                 \
  P(C, Ratio, float, "float", "", 1.0, OnChange, float, float, const)                                     \
  P(C, Width, float, "double", "", 210.0, OnChange, float, float, const)                                  \
  P(C, Level, ZAVTestGaugeEnum, "enum--ZAVPrtEnumDeclare::ZAVTestGaugeEnum", "", ZAVTestGaugeHigh, OnChange, \
    ZAVTestGaugeEnum, ZAVTestGaugeEnum, const)                                                            \
  P(C, Count, int, "int", "", 3, Always, int, int, )                                                      \
  P(C, Hidden, int, "int", "", , Silent, int, int, const)                                                 \
  P(C, Title, ZAVUnicodeString, "ZAVUnicodeString", "Label", "Gauge", Always, const ZAVUnicodeString&,    \
    const ZAVUnicodeString, const)                                                                        \
  P(C, Enabled, unsigned char, "int", "bool", 0, OnChange, unsigned char, unsigned char, const)

template <>
struct ZAVPrtEnumStorage<ZAVTestGaugeEnum> {
  // Ties the enumeration to its storage text. The static assertions below accept this exact text
  // for it and refuse both "int" and another enumeration's text.
  static constexpr const char* value = "enum--ZAVPrtEnumDeclare::ZAVTestGaugeEnum";
};

class ZAVTestGaugeItem : public ZAVBaseUnknown {
  // Covers the field kinds and the three announcing modes in one item: OnChange compares first,
  // Always announces equal values too, and Silent stores without announcing.
  ZAV_PRT_ITEM(ZAVTestGaugeItem, ZAVTestGaugeItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVTestGaugeItem)
ZAV_PRT_DEFINE_ITEM(ZAVTestGaugeItem, ZAVBaseUnknown, ZAVTestGaugeItem_PROPERTIES)

// Asked for nothing before its own test.
#define ZAVTestFreshItem_PROPERTIES(P, C) P(C, Flag, unsigned char, "int", "bool", 0, OnChange, unsigned char, unsigned char, const)
class ZAVTestFreshItem : public ZAVBaseUnknown {
  // SetUp does not register this class and one test alone uses it, so that test can still find its
  // meta-object absent when it starts.
  ZAV_PRT_ITEM(ZAVTestFreshItem, ZAVTestFreshItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVTestFreshItem)
ZAV_PRT_DEFINE_ITEM(ZAVTestFreshItem, ZAVBaseUnknown, ZAVTestFreshItem_PROPERTIES)

// Fields declared Metric, Abstract, Scale; displayed Metric, Scale, Abstract.
#define ZAVTestScalingItem_PROPERTIES(P, C)                                                     \
  P(C, Metric, unsigned char, "int", "bool", 0, OnChange, unsigned char, unsigned char, const)   \
  P(C, Scale, float, "float", "", 0.0, OnChange, float, float, const)                           \
  P(C, Abstract, unsigned char, "int", "bool", 1, OnChange, unsigned char, unsigned char, const)
#define ZAVTestScalingItem_FIELD_ORDER(F) F(Metric) F(Abstract) F(Scale)
class ZAVTestScalingItem : public ZAVBaseUnknown {
  // The property rows give the display order and the second list gives the order of the fields in
  // memory. Both must name the same three properties.
  ZAV_PRT_ITEM_IN_FIELD_ORDER(ZAVTestScalingItem, ZAVTestScalingItem_PROPERTIES, ZAVTestScalingItem_FIELD_ORDER)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVTestScalingItem)
ZAV_PRT_DEFINE_ITEM(ZAVTestScalingItem, ZAVBaseUnknown, ZAVTestScalingItem_PROPERTIES)
// The two layouts the scaling item could have.
struct ZAVTestFieldOrderLayout : ZAVBaseUnknown {
  // Side by side, the two bytes share one stretch of padding before the float.
  unsigned char metric, abstract;
  float scale;
};
struct ZAVTestDisplayOrderLayout : ZAVBaseUnknown {
  // With the float between them, each byte brings its own padding, so the object grows. That
  // difference in size is what lets a test tell the two orders apart.
  unsigned char metric;
  float scale;
  unsigned char abstract;
};

// Never registered.
#define ZAVTestUnlistedItem_PROPERTIES(P, C) P(C, Flag, unsigned char, "int", "bool", 0, OnChange, unsigned char, unsigned char, const)
class ZAVTestUnlistedItem : public ZAVBaseUnknown {
  // Kept out of SetUp on purpose of its test, which needs an item that answers no reflection
  // interface.
  ZAV_PRT_ITEM(ZAVTestUnlistedItem, ZAVTestUnlistedItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVTestUnlistedItem)
ZAV_PRT_DEFINE_ITEM(ZAVTestUnlistedItem, ZAVBaseUnknown, ZAVTestUnlistedItem_PROPERTIES)

// An item holding an object it does not own, stored as a command is.
class ZAVTestTarget : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVTestTarget)
};
ZAV_IMPLEMENT_CLASS(ZAVTestTarget, ZAVBaseUnknown, "Test")
#define ZAVTestPointerItem_PROPERTIES(P, C) \
  P(C, Viewer, ZAVPrtWeakRef<ZAVTestTarget>, "ZAVCommand", "", nullptr, OnChange, ZAVTestTarget*, ZAVTestTarget*, const)
class ZAVTestPointerItem : public ZAVBaseUnknown {
  // The field is a ZAVPrtWeakRef while the setter and getter use plain pointers. The item
  // therefore adds no reference, and a target that has been destroyed reads back as null.
  ZAV_PRT_ITEM(ZAVTestPointerItem, ZAVTestPointerItem_PROPERTIES)
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVTestPointerItem)
ZAV_PRT_DEFINE_ITEM(ZAVTestPointerItem, ZAVBaseUnknown, ZAVTestPointerItem_PROPERTIES)

// An area item whose class answers the reflection interface with something that is
// no reflection adapter, and one whose class answers it with nothing.
class ZAVTestFakeReflectable : public ZAVISYPReflectable {
  // Implements the interface directly instead of through a ZAVSYPReflectableAdapter. An announcing
  // setter thus gets an object that is not null but cannot be used as the adapter, which is the
  // case reported as a bad implementation.
  ZAV_DECLARE_CLASS(ZAVTestFakeReflectable)
public:
  const ZAVSYPMetaClass* GetSYPMetaClass() override { return nullptr; }
  HRESULT SetProperty(const char*, int) override { return E_FAIL; }
  HRESULT SetProperty(const char*, const ZAVUnicodeString&) override { return E_FAIL; }
  HRESULT SetProperty(const char*, const ZAVBaseUnknown_var&) override { return E_FAIL; }
  HRESULT GetProperty(const char*, int&) override { return E_FAIL; }
  HRESULT GetProperty(const char*, ZAVUnicodeString&) override { return E_FAIL; }
  HRESULT GetProperty(const char*, ZAVBaseUnknown_var&) override { return E_FAIL; }
  HRESULT SetAttachedProperty(const char*, const ZAVBaseUnknown_var&) override { return E_FAIL; }
  HRESULT GetAttachedProperty(const char*, ZAVBaseUnknown_var&) override { return E_FAIL; }
  ZAVSYPEventHandler* GetEventHandler(const char*) override { return nullptr; }
  ZAVISYPReflectable* GetReflectableEx() override { return this; }
};
ZAV_IMPLEMENT_CLASS(ZAVTestFakeReflectable, ZAVISYPReflectable, "Test")

class ZAVTestBadAreaItem : public ZAVPrtRangeAreaItem {
  // A class of its own, so the dictionary entry made for it leaves the answers of
  // ZAVPrtRangeAreaItem alone. SetArea is inherited, which is why a reported failure names the
  // base class.
  ZAV_DECLARE_CLASS(ZAVTestBadAreaItem)
};
ZAV_IMPLEMENT_CLASS(ZAVTestBadAreaItem, ZAVPrtRangeAreaItem, "Test")

class ZAVTestLoneAreaItem : public ZAVPrtRangeAreaItem {
  // Separate from the class above because its dictionary entry yields null, and one class cannot
  // show both answers.
  ZAV_DECLARE_CLASS(ZAVTestLoneAreaItem)
};
ZAV_IMPLEMENT_CLASS(ZAVTestLoneAreaItem, ZAVPrtRangeAreaItem, "Test")

namespace {

// What an item announced so far, through its reflection adapter.
std::vector<std::string> Announced(ZAVBaseUnknown* item) {
  // Gives the names dispatched since the item was made, in order and with repeats; reading does
  // not clear them. An item without a reflection adapter also gives an empty list, so an empty
  // result alone does not prove that the item is reflected.
  ZAVISYPReflectable_var reflectable(item);
  // GetImpl(0) leads to the item behind an adaptor, as other tests check. The call with 1 is the
  // one whose answer is cast to the adapter that keeps the record.
  auto* adapter = reflectable ? ZAVSysDynamicCast<ZAVSYPReflectableAdapter>(reflectable->GetImpl(1)) : nullptr;
  std::vector<std::string> names;
  if (adapter)
    for (const ZAVUnicodeString& n : adapter->GetDispatchedProperties()) names.push_back(n.Str());
  return names;
}

class Items : public ZAVTestFixture {
protected:
  void SetUp() override {
    ZAVTestFixture::SetUp();
    // Runs before each test, so registering the same class again must do no harm. Without it an
    // item answers no reflection interface and Announced stays empty.
    ZAVPrtRegister<ZAVTestGaugeItem>();
    ZAVPrtRegister<ZAVTestPointerItem>();
    ZAVPrtRegister<ZAVTestScalingItem>();
  }
};

// One item made by the framework: through its builder late type and its meta-class.
ZAVBaseUnknown_var MadeByTheFramework(const char* className) {
  // Follows the framework's route instead of calling new, so the builder and the creation function
  // are exercised as well. An unknown class gives an empty result, which callers must check.
  const ZAVSYPMetaClass* meta = ZAVSYPMetaClass::Obtain(className);
  // CreateInstance hands over a reference and Adopt takes it without adding another; a plain
  // constructor would leave the object one reference too high.
  return meta ? ZAVBaseUnknown_var::Adopt(meta->CreateInstance()) : ZAVBaseUnknown_var();
}

}  // namespace

// ---- the pattern's own rules ----

// A row's storage text must fit its field; ZAV_PRT_DEFINE_ITEM asserts it for every row
// (tests/PanelModel/mistyped shows a row that does not build).
static_assert(ZAVPrtStorageFits<unsigned char>("int") && ZAVPrtStorageFits<int>("int"));
// A flag held in a byte is stored as "int"; there is no separate text for it, and "bool" is
// refused.
static_assert(!ZAVPrtStorageFits<unsigned char>("bool") && !ZAVPrtStorageFits<int>("float"));
static_assert(ZAVPrtStorageFits<float>("float") && ZAVPrtStorageFits<float>("double"));
// A double field is refused even with the text "double", since a value stored as a double is held
// in a float.
static_assert(!ZAVPrtStorageFits<float>("int") && !ZAVPrtStorageFits<double>("double"));
static_assert(ZAVPrtStorageFits<ZAVUnicodeString>("ZAVUnicodeString") && !ZAVPrtStorageFits<ZAVUnicodeString>("ZAVString"));
static_assert(ZAVPrtStorageFits<ZAVTestGaugeEnum>("enum--ZAVPrtEnumDeclare::ZAVTestGaugeEnum"));
// An enumeration must carry its own text. Another enumeration's name is refused even though both
// would travel as integers.
static_assert(!ZAVPrtStorageFits<ZAVTestGaugeEnum>("int") &&
              !ZAVPrtStorageFits<ZAVTestGaugeEnum>("enum--ZAVPrtEnumDeclare::PrtLayoutAlignmentEnum"));
static_assert(ZAVPrtStorageFits<ZAVPrtSheetRange>("ZAVPrtSheetRange") && !ZAVPrtStorageFits<ZAVPrtSheetRange>("ZAVPrtIcon"));
static_assert(ZAVPrtStorageFits<ZAVPrtWeakRef<ZAVTestTarget>>("ZAVCommand") &&
              !ZAVPrtStorageFits<ZAVPrtWeakRef<ZAVTestTarget>>("ZAVTestTarget") &&
              !ZAVPrtStorageFits<ZAVTestTarget*>("ZAVCommand"));  // an object is held weakly

TEST_F(Items, AnItemMayDeclareItsFieldsInAnotherOrderThanItsDisplayOrder) {
  // The size stands in for the field order, which cannot be read directly: equal sizes match the
  // layout with both bytes ahead of the float.
  EXPECT_EQ(sizeof(ZAVTestScalingItem), sizeof(ZAVTestFieldOrderLayout));
  // The CGM scaling-mode item is declared so: fields Metric, Abstract, Scale.
  EXPECT_EQ(sizeof(ZAVPrtAdvancedConfigurationCGMDescriptorsScalingModeItem), sizeof(ZAVTestFieldOrderLayout));
  // If both layouts had the same size, the two checks above would pass for either order and prove
  // nothing.
  ASSERT_NE(sizeof(ZAVTestFieldOrderLayout), sizeof(ZAVTestDisplayOrderLayout));  // the orders are told apart
  ZAVTestScalingItem item;
  EXPECT_EQ(item.GetMetric(), 0);
  EXPECT_EQ(item.GetScale(), 0.f);
  EXPECT_EQ(item.GetAbstract(), 1);
  ZAVListValZAVString order;
  ASSERT_EQ(item.SortProperties(order), 0);
  EXPECT_THAT(order.Items(), ElementsAre("Metric", "Scale", "Abstract"));
  auto* builder = static_cast<ZAVSYPMetaClassBuilder*>(fctCreateZAVTestScalingItemSYPMetaClassBuilder());
  ASSERT_NE(builder, nullptr);
  std::vector<std::string> filed;
  for (const ZAVSYPPropertyRecord& r : builder->GetProperties()) filed.push_back(r.name);
  // The builder files by group before display order. Scale is a float and goes with the boxed
  // properties, ahead of the int group, where Metric and Abstract keep their display order.
  EXPECT_THAT(filed, ElementsAre("Scale", "Metric", "Abstract"));
  item.SetAbstract(0);
  item.SetScale(2.5f);
  EXPECT_EQ(item.GetAbstract(), 0);
  EXPECT_EQ(item.GetScale(), 2.5f);
  EXPECT_EQ(item.GetMetric(), 0);
  // Announcements follow the order of the calls, not the display or field order. Both sets change
  // a value, 1 to 0 and 0 to 2.5, so both are announced.
  EXPECT_THAT(Announced(&item), ElementsAre("Abstract", "Scale"));
}

TEST_F(Items, AnItemWithoutRegistrationFailsTheTestInsteadOfStoppingIt) {
  ZAVTestUnlistedItem item;
  // Passes when the block yields exactly one nonfatal failure containing the text. The checks
  // inside must therefore hold themselves, because a second failure would break the outer one.
  EXPECT_NONFATAL_FAILURE(
      {
        ZAVItemPanel panel(&item);
        int value = 7;
        EXPECT_EQ(panel.Get("Flag", value), E_FAIL);
        EXPECT_EQ(panel.Set("Flag", 1), E_FAIL);
        EXPECT_EQ(value, 7);
        EXPECT_TRUE(panel.Announced().empty());
      },
      "ZAVTestUnlistedItem answers no reflection interface");
  item.SetFlag(1);  // stored, announced to nobody
  EXPECT_EQ(item.GetFlag(), 1);
}

TEST_F(Items, IsAAndClassNameAnswerBeforeAnythingAskedForTheMetaClass) {
  // Must come first, since the calls below may bring the meta-object into being. At the end of the
  // test the same query finds it.
  EXPECT_EQ(QueryMetaObject("ZAVTestFreshItem"), nullptr);
  EXPECT_STREQ(ZAVTestFreshItem::ClassName(), "ZAVTestFreshItem");
  ZAVTestFreshItem item;
  EXPECT_STREQ(item.IsA(), "ZAVTestFreshItem");
  EXPECT_EQ(QueryMetaObject("ZAVTestFreshItem"), ZAVTestFreshItem::MetaObject());
  EXPECT_EQ(ZAVTestFreshItem::ClassId(), ZAVTestFreshItem::MetaObject()->ClassId());
  // The item offers no creator through its own class; the framework makes items through the
  // reflection meta-class, as MadeByTheFramework does.
  EXPECT_EQ(ZAVTestFreshItem::CreateItself(), nullptr);
}

TEST_F(Items, TheElementBehaviorsAdaptorIsOnePerItemAndKeepsItAlive) {
  // On the heap, because the test gives up its own reference and leaves the deletion to the last
  // Release.
  auto* item = new ZAVPrtRangeClipToSheetItem;
  ZAVICAfrElementBehaviors* adaptor = nullptr;
  {
    ZAVInterfaceVar<ZAVICAfrElementBehaviors> first(item);
    ZAVInterfaceVar<ZAVICAfrElementBehaviors> again(item);
    ASSERT_TRUE(first);
    // Two requests give the same adaptor, unlike the pen row, which hands out a new one each time.
    EXPECT_EQ(first.get(), again.get());
    EXPECT_EQ(first->GetImpl(0), item);
    adaptor = first.get();
    // Both smart pointers release at the end of the block, so the raw pointer needs a reference of
    // its own to stay valid after it.
    adaptor->AddRef();
  }
  item->Release();  // the adaptor's reference keeps it
  ZAVListValZAVString order;
  EXPECT_EQ(adaptor->SortProperties(order), 0);
  EXPECT_THAT(order.Items(), ElementsAre("ClipToSheet"));
  void* out = nullptr;
  ASSERT_EQ(adaptor->QueryInterface(IID_ZAVISYPReflectable, &out), S_OK);  // the item's answer
  // The successful query added a reference that belongs to the caller. Without this release the
  // item would never reach zero at the end.
  static_cast<ZAVBaseUnknown*>(out)->Release();
  adaptor->Release();  // the last: the adaptor and then the item go (the leak checker sees it)
}

// ---- the Range items' own rules ----

TEST_F(Items, TheAreaAnnouncesOnlyAChangeAndReadsBackThroughThePanel) {
  ZAVPrtRangeAreaItem area;
  ZAVUnicodeString text = "";
  // The area starts empty, so setting an empty text is no change and nothing is announced.
  area.SetArea(text);
  EXPECT_THAT(Announced(&area), IsEmpty());
  text = "Whole document";
  area.SetArea(text);
  area.SetArea(text);
  EXPECT_THAT(Announced(&area), ElementsAre("Area"));
  ZAVUnicodeString read;
  ASSERT_EQ(ZAVItemPanel(&area).Get("Area", read), S_OK);
  EXPECT_EQ(read.Str(), "Whole document");
  // A write through the panel ends in the same announcement as the setter, so the changed text
  // adds a second "Area".
  ASSERT_EQ(ZAVItemPanel(&area).Set("Area", ZAVUnicodeString("Display")), S_OK);
  EXPECT_EQ(area.GetArea().Str(), "Display");
  EXPECT_THAT(Announced(&area), ElementsAre("Area", "Area"));
  // Only the text form reaches it.
  int number = 7;
  EXPECT_EQ(ZAVItemPanel(&area).Get("Area", number), E_FAIL);
  EXPECT_EQ(number, 7);
}

TEST_F(Items, AFlagKeepsTheLowByteOfWhatThePanelWritesAndAnnouncesEverySet) {
  struct Case {
    int written;
    int stored;
  };
  // Only the low byte is kept: 257 is 256 + 1 and stores 1, 256 stores 0, and -1 stores 255. A 2
  // stays 2 and is not reduced to 1, so code testing the flag must not compare it with 1.
  for (Case c : {Case{257, 1}, Case{2, 2}, Case{256, 0}, Case{255, 255}, Case{-1, 255}}) {
    SCOPED_TRACE(c.written);
    ZAVPrtRangePrintDetailSheetItem detail;
    ASSERT_EQ(ZAVItemPanel(&detail).Set("PrintDetailSheet", c.written), S_OK);
    EXPECT_EQ(detail.GetPrintDetailSheet(), c.stored);
    int read = -7;
    ASSERT_EQ(ZAVItemPanel(&detail).Get("PrintDetailSheet", read), S_OK);
    // Reads back the stored byte, not the number written: after -1 the panel sees 255.
    EXPECT_EQ(read, c.stored);
    EXPECT_THAT(Announced(&detail), ElementsAre("PrintDetailSheet"));
  }
  ZAVPrtRangeClipToSheetItem clip;
  clip.SetClipToSheet(1);
  clip.SetClipToSheet(1);
  // The second set repeats the held 1 and is announced all the same, in contrast to the area's
  // text.
  EXPECT_THAT(Announced(&clip), ElementsAre("ClipToSheet", "ClipToSheet"));
}

TEST_F(Items, TheSheetRangeKeepsItsOwnEnableRangeLabelAndAnnouncesEverySet) {
  ZAVPrtRangeSheetRangeItem item;
  ZAVPrtSheetRange range;
  range.SetRange(ZAVPrtRangeEnum(2));
  range.SetSheetsToPrint("1,2,5-12");
  range.SetEnableRangeLabel(1);
  item.SetSheetRange(range);
  EXPECT_EQ(item.GetSheetRange().GetRange(), 2);
  EXPECT_EQ(item.GetSheetRange().GetSheetsToPrint().Str(), "1,2,5-12");
  // The range passed in has the label flag at 1, but assigning a range does not carry that flag,
  // so the item keeps its own 0.
  EXPECT_EQ(item.GetSheetRange().GetEnableRangeLabel(), 0);
  item.SetSheetRange(range);  // equal: announced again
  EXPECT_THAT(Announced(&item), ElementsAre("SheetRange", "SheetRange"));

  // Through the panel: boxed out whole, unboxed with the range's assignment.
  ZAVBaseUnknown_var box;
  ASSERT_EQ(ZAVItemPanel(&item).Get("SheetRange", box), S_OK);
  ZAVPrtSheetRange read;
  read.SetEnableRangeLabel(7);
  ASSERT_EQ(ZAVBoxingOfZAVPrtSheetRange::Unbox(box, read), 0);
  EXPECT_EQ(read.GetSheetsToPrint().Str(), "1,2,5-12");
  range.SetSheetsToPrint("3");
  // The box still holds a range with the flag at 1. The panel's write goes through the same
  // assignment, so the sheets arrive and the flag does not.
  ASSERT_EQ(ZAVItemPanel(&item).Set("SheetRange", ZAVBoxingOfZAVPrtSheetRange::Box(range)), S_OK);
  EXPECT_EQ(item.GetSheetRange().GetSheetsToPrint().Str(), "3");
  EXPECT_EQ(item.GetSheetRange().GetEnableRangeLabel(), 0);
  EXPECT_EQ(Announced(&item).size(), 3u);

  // A box of another type, or no box: nothing changes, nothing is announced.
  for (const ZAVBaseUnknown_var& foreign : {ZAVBoxingOfint::Box(2), ZAVBoxingOfZAVUnicodeString::Box("4"), ZAVBaseUnknown_var()}) {
    // The call answers S_OK even when the box does not fit, so success says nothing about whether
    // a value was stored. The sheets and the count of announcements show that it was not.
    ASSERT_EQ(ZAVItemPanel(&item).Set("SheetRange", foreign), S_OK);
    EXPECT_EQ(item.GetSheetRange().GetSheetsToPrint().Str(), "3");
  }
  EXPECT_EQ(Announced(&item).size(), 3u);
}

TEST_F(Items, CopiesAndAssignmentsAnnounceNothingAndFollowTheValuesRules) {
  // The held EnableRangeLabel is 0 in every item (nothing sets it), so copies and
  // assignments are seen here on the fields they carry.
  ZAVPrtSheetRange flagged;
  flagged.SetEnableRangeLabel(1);
  flagged.SetSheetsToPrint("9");
  ZAVPrtRangeSheetRangeItem source;
  source.SetSheetRange(flagged);
  ZAVPrtRangeSheetRangeItem copy(source);
  // The flag was lost when the source took the range, so both source and copy read 0 while the
  // sheets came through.
  EXPECT_EQ(copy.GetSheetRange().GetEnableRangeLabel(), 0);
  EXPECT_EQ(copy.GetSheetRange().GetSheetsToPrint().Str(), "9");
  ZAVPrtRangeSheetRangeItem assigned;
  assigned = copy;
  EXPECT_EQ(assigned.GetSheetRange().GetSheetsToPrint().Str(), "9");
  // Copying the value bypasses the announcing setter, and the copy's record starts empty although
  // the source has announced a change.
  EXPECT_THAT(Announced(&copy), IsEmpty());
  EXPECT_THAT(Announced(&assigned), IsEmpty());
  EXPECT_EQ(copy.GetRefCount(), 1u);  // the count is not copied

  ZAVPrtRangeAreaItem area;
  ZAVUnicodeString text = "Selection";
  area.SetArea(text);
  ZAVPrtRangeAreaItem areaCopy(area);
  ZAVPrtRangeAreaItem areaAssigned;
  areaAssigned = area;
  EXPECT_EQ(areaCopy.GetArea().Str(), "Selection");
  EXPECT_EQ(areaAssigned.GetArea().Str(), "Selection");
  EXPECT_THAT(Announced(&areaCopy), IsEmpty());
  EXPECT_THAT(Announced(&areaAssigned), IsEmpty());
}

TEST_F(Items, AThunkGivenAnObjectOfAnotherClassTouchesNothing) {
  // The meta-classes are called directly. Through the panel a clip item would use its own
  // meta-class, and these accessors would never meet an object of another class.
  const ZAVSYPMetaClass* area = ZAVSYPMetaClass::Obtain("ZAVPrtRangeAreaItem");
  const ZAVSYPMetaClass* sheets = ZAVSYPMetaClass::Obtain("ZAVPrtRangeSheetRangeItem");
  ASSERT_NE(area, nullptr);
  ASSERT_NE(sheets, nullptr);
  ZAVPrtRangeClipToSheetItem clip;
  clip.SetClipToSheet(3);
  area->SetProperty(&clip, "Area", ZAVUnicodeString("Display"));
  sheets->SetProperty(&clip, "SheetRange", ZAVBoxingOfZAVPrtSheetRange::Box(ZAVPrtSheetRange()));
  ZAVUnicodeString text = "untouched";
  area->GetProperty(&clip, "Area", text);
  // Reading is not quite without effect: the word set before the call is replaced.
  EXPECT_TRUE(text.IsEmpty());  // the getter answers an empty text for a foreign object
  ZAVBaseUnknown_var box;
  sheets->GetProperty(&clip, "SheetRange", box);
  EXPECT_FALSE(box);
  EXPECT_EQ(clip.GetClipToSheet(), 3);
  // The one entry comes from SetClipToSheet(3) above; the two foreign writes added none.
  EXPECT_EQ(Announced(&clip).size(), 1u);
}

// ---- announcing without a proper adapter ----

TEST_F(Items, AWrongAdapterIsReportedAndTheValueStaysStored) {
  // The entry must exist before the item is first asked for the interface. The creator casts to
  // ZAVBaseUnknown before the pointer becomes void*, because a void* no longer carries the type
  // needed to adjust it later.
  ASSERT_EQ(ZAVFillDictionary(
                ZAVTestBadAreaItem::MetaObject(), ZAVISYPReflectable::MetaObject(),
                [](ZAVBaseUnknown*, ZAVBaseUnknown*) -> void* { return static_cast<ZAVBaseUnknown*>(new ZAVTestFakeReflectable); },
                nullptr, 1),
            1);
  ASSERT_EQ(ZAVFillDictionary(ZAVTestLoneAreaItem::MetaObject(), ZAVISYPReflectable::MetaObject(),
                              [](ZAVBaseUnknown*, ZAVBaseUnknown*) -> void* { return nullptr; }, nullptr, 1),
            1);
  ZAVTestBadAreaItem bad;
  ZAVUnicodeString text = "Display";
  bad.SetArea(text);
  EXPECT_EQ(bad.GetArea().Str(), "Display");
  // The failed announcement is recorded as a check failure and does not undo the store, so the new
  // text is still there.
  ASSERT_EQ(ZAVGetCheckFailures().size(), 1u);
  EXPECT_EQ(ZAVGetCheckFailures()[0].what, "Bad Reflectable implementation!");
  // Where: the setter, by its item's class and property.
  EXPECT_EQ(ZAVGetCheckFailures()[0].where.rfind("ZAVPrtRangeAreaItem::SetArea:", 0), 0u) << ZAVGetCheckFailures()[0].where;
  // Empties the record so that the last check below sees only what the second item causes.
  ZAVClearCheckFailures();

  ZAVTestLoneAreaItem lone;
  lone.SetArea(text);
  EXPECT_EQ(lone.GetArea().Str(), "Display");
  // No adapter at all counts as nobody listening and is not reported; only an adapter of the wrong
  // kind is.
  EXPECT_THAT(ZAVGetCheckFailures(), IsEmpty());
}

// ---- the other field kinds ----

TEST_F(Items, DefaultsAndDisplayOrderOfADeclaredItem) {
  ZAVBaseUnknown_var made = MadeByTheFramework("ZAVTestGaugeItem");
  // The plain pointer is valid only while the smart pointer above holds the item.
  auto* gauge = ZAVSysDynamicCast<ZAVTestGaugeItem>(made.get());
  ASSERT_NE(gauge, nullptr);
  EXPECT_EQ(gauge->GetRatio(), 1.0f);
  EXPECT_EQ(gauge->GetWidth(), 210.0f);
  EXPECT_EQ(gauge->GetLevel(), ZAVTestGaugeHigh);
  EXPECT_EQ(gauge->GetCount(), 3);
  EXPECT_EQ(gauge->GetHidden(), 0);
  EXPECT_EQ(gauge->GetTitle().Str(), "Gauge");
  ZAVListValZAVString order;
  EXPECT_EQ(gauge->SortProperties(order), 0);
  EXPECT_THAT(order.Items(), ElementsAre("Ratio", "Width", "Level", "Count", "Hidden", "Title", "Enabled"));

  // The builder files the groups boxed, int, text, each in display order.
  auto* builder = static_cast<ZAVSYPMetaClassBuilder*>(fctCreateZAVTestGaugeItemSYPMetaClassBuilder());
  ASSERT_NE(builder, nullptr);
  std::vector<std::string> filed;
  for (const ZAVSYPPropertyRecord& r : builder->GetProperties()) filed.push_back(r.name + ":" + r.storage);
  // The enumeration is filed with the boxed group despite being an integer underneath. Enabled
  // comes last in the display order but ahead of Title, because the int group precedes the text
  // group.
  EXPECT_THAT(filed, ElementsAre("Ratio:float", "Width:double", "Level:enum--ZAVPrtEnumDeclare::ZAVTestGaugeEnum",
                                 "Count:int", "Hidden:int", "Enabled:int", "Title:ZAVUnicodeString"));
  EXPECT_THAT(builder->GetGroupOrder(),
              ElementsAre(ZAVSYPPropertyGroup::Boxed, ZAVSYPPropertyGroup::Int, ZAVSYPPropertyGroup::Text));
  EXPECT_NE(builder->GetMetaClass(), ZAVSYPMetaClass::Find("ZAVTestGaugeItem"));  // a new one each time
}

TEST_F(Items, ANaNIsAlwaysStoredAndAnnouncedAndAFloatBoxIsNoDoubleBox) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  ZAVTestGaugeItem gauge;
  gauge.SetRatio(nan);
  // NaN is unequal even to itself, so a comparison with the held value finds a change each time
  // and the repeat is announced.
  gauge.SetRatio(nan);
  EXPECT_TRUE(std::isnan(gauge.GetRatio()));
  EXPECT_THAT(Announced(&gauge), ElementsAre("Ratio", "Ratio"));
  ASSERT_EQ(ZAVItemPanel(&gauge).Set("Ratio", ZAVBoxingOffloat::Box(nan)), S_OK);
  EXPECT_EQ(Announced(&gauge).size(), 3u);
  ZAVBaseUnknown_var read;
  ASSERT_EQ(ZAVItemPanel(&gauge).Get("Ratio", read), S_OK);
  float unboxed = 0.f;
  ASSERT_EQ(ZAVBoxingOffloat::Unbox(read, unboxed), 0);
  EXPECT_TRUE(std::isnan(unboxed));

  // "Width" travels as a double and is held as a float.
  ASSERT_EQ(ZAVItemPanel(&gauge).Set("Width", ZAVBoxingOfdouble::Box(210.00000001)), S_OK);
  // Floats near 210 lie about 0.000015 apart, so the extra 0.00000001 disappears when the double
  // is narrowed. The comparison happens on the narrowed value and sees no change.
  EXPECT_EQ(Announced(&gauge).size(), 3u);  // rounds to the held 210
  ASSERT_EQ(ZAVItemPanel(&gauge).Set("Width", ZAVBoxingOffloat::Box(297.f)), S_OK);  // not a double box
  EXPECT_EQ(gauge.GetWidth(), 210.f);
  ASSERT_EQ(ZAVItemPanel(&gauge).Set("Width", ZAVBoxingOfdouble::Box(1e300)), S_OK);
  // 1e300 is beyond the largest float, about 3.4e38, and is held as infinity instead of being
  // refused.
  EXPECT_EQ(gauge.GetWidth(), std::numeric_limits<float>::infinity());
  ASSERT_EQ(ZAVItemPanel(&gauge).Get("Width", read), S_OK);
  double wide = 0;
  ASSERT_EQ(ZAVBoxingOfdouble::Unbox(read, wide), 0);
  EXPECT_EQ(wide, std::numeric_limits<double>::infinity());
  // Of the three writes to Width only the last is announced: the first rounds to the held value
  // and the second comes in a box of the wrong type.
  EXPECT_THAT(Announced(&gauge), ElementsAre("Ratio", "Ratio", "Ratio", "Width"));
}

TEST_F(Items, AnEnumerationKeepsAnyValueAndTheModesAnnounceAsDeclared) {
  ZAVTestGaugeItem gauge;
  // The enumeration has int as its fixed underlying type, so 99 is a valid value of it although no
  // enumerator has that number. No range check stands in the way, and code switching on the level
  // must expect such values.
  ASSERT_EQ(ZAVItemPanel(&gauge).Set("Level", 99), S_OK);
  EXPECT_EQ(static_cast<int>(gauge.GetLevel()), 99);
  int read = 0;
  ASSERT_EQ(ZAVItemPanel(&gauge).Get("Level", read), S_OK);
  EXPECT_EQ(read, 99);
  ASSERT_EQ(ZAVItemPanel(&gauge).Set("Level", 99), S_OK);  // held: on change says nothing
  gauge.SetCount(3);                                          // held, but always
  gauge.SetHidden(5);                                         // silent
  EXPECT_EQ(gauge.GetHidden(), 5);
  gauge.SetTitle("Gauge");
  ASSERT_EQ(ZAVItemPanel(&gauge).Set("Enabled", 256), S_OK);  // the low byte: 0, held
  EXPECT_EQ(gauge.GetEnabled(), 0);
  ASSERT_EQ(ZAVItemPanel(&gauge).Set("Enabled", 2), S_OK);
  EXPECT_EQ(gauge.GetEnabled(), 2);
  // Five of the nine writes leave no entry or would repeat one: the second 99 and the 256 equal
  // what is held, and Hidden is silent. Count and Title appear although their values did not
  // change.
  EXPECT_THAT(Announced(&gauge), ElementsAre("Level", "Count", "Title", "Enabled"));
}

TEST_F(Items, AnObjectPropertyIsReadAsTheObjectAndWrittenOnlyWithOneOfItsClass) {
  auto* builder = static_cast<ZAVSYPMetaClassBuilder*>(fctCreateZAVTestPointerItemSYPMetaClassBuilder());
  ASSERT_NE(builder, nullptr);
  ASSERT_EQ(builder->GetProperties().size(), 1u);
  EXPECT_EQ(builder->GetProperties()[0].storage, "ZAVCommand");
  EXPECT_EQ(builder->GetProperties()[0].published, 0);
  EXPECT_EQ(builder->GetProperties()[0].group, ZAVSYPPropertyGroup::Boxed);

  ZAVTestPointerItem item;
  ZAVTestTarget target;
  item.SetViewer(nullptr);
  EXPECT_THAT(Announced(&item), IsEmpty());
  ASSERT_EQ(ZAVItemPanel(&item).Set("Viewer", ZAVBaseUnknown_var(&target)), S_OK);
  EXPECT_EQ(item.GetViewer(), &target);
  // The temporary smart pointer has released its reference by now, so a count of 1 shows that the
  // item took none.
  EXPECT_EQ(target.GetRefCount(), 1u);  // not held by the item
  ASSERT_EQ(ZAVItemPanel(&item).Set("Viewer", ZAVBoxingOfint::Box(1)), S_OK);  // not a target
  // A box of another type is ignored although the call succeeded. An empty pointer, further down,
  // is different: it clears the property.
  EXPECT_EQ(item.GetViewer(), &target);
  ZAVBaseUnknown_var read;
  ASSERT_EQ(ZAVItemPanel(&item).Get("Viewer", read), S_OK);
  EXPECT_EQ(read.get(), &target);
  // The smart pointer still refers to the target on the stack, so its reference is given back
  // before the test goes on.
  read = ZAVBaseUnknown_var();
  ASSERT_EQ(ZAVItemPanel(&item).Set("Viewer", ZAVBaseUnknown_var()), S_OK);  // empty: cleared
  EXPECT_EQ(item.GetViewer(), nullptr);
  EXPECT_THAT(Announced(&item), ElementsAre("Viewer", "Viewer"));

  // An object that goes away while held reads as gone, through the getter and the panel.
  {
    ZAVTestTarget passing;
    item.SetViewer(&passing);
    EXPECT_EQ(item.GetViewer(), &passing);
  }
  // The weak reference notices that the target has left its scope, so the getter gives null and
  // not a dangling pointer.
  EXPECT_EQ(item.GetViewer(), nullptr);
  ASSERT_EQ(ZAVItemPanel(&item).Get("Viewer", read), S_OK);
  EXPECT_FALSE(read);
  item.SetViewer(nullptr);  // already null: nothing to announce
  // The third entry is from setting the passing object. Its disappearance announces nothing, and
  // clearing afterwards finds null already held.
  EXPECT_THAT(Announced(&item), ElementsAre("Viewer", "Viewer", "Viewer"));
}
