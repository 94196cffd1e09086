// The boxing classes of the panel's custom value types: one scheme, ten classes,
// their exported functions and their entry in the dictionary.
#include "PanelModel/ZAVPrtBoxingList.h"
#include "ZAVBoxingOfint.h"
#include "ZAVBaseUnknown_WR.h"
#include "ZAVTestSupport.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// The plain fixture for checks that pick out particular boxes or walk the rows. Checks repeated
// for each box type run in the typed suite EveryBox further down.
class Boxing : public ZAVTestFixture {};

// Hands back a bare pointer, so the var passed in must outlast its use. A temporary box lives to
// the end of the full expression, which is enough for Values(Box(a))->Equals(Box(b)), but the
// pointer must not be stored beyond that.
ZAVISYPValues* Values(const ZAVBaseUnknown_var& box) { return ZAVSysDynamicCast<ZAVISYPValues>(box.get()); }

}  // namespace

TEST_F(Boxing, EveryBoxIsAClassBelowTheValueInterfaceWithItsExportedFunctions) {
  // A null name opens the running program itself, so dlsym below finds a function only if it is
  // exported under exactly the name built for it.
  void* self = dlopen(nullptr, RTLD_NOW);
  ASSERT_NE(self, nullptr);
  EXPECT_EQ(std::size(ZAVPrtBoxingRows), 10u);
  // Starting from 0 with a strict comparison means positions begin at 1 or higher, and two rows
  // sharing a position fail just as two swapped rows do.
  int previous = 0;
  for (const ZAVPrtBoxingRow& row : ZAVPrtBoxingRows) {
    SCOPED_TRACE(row.boxClass);
    EXPECT_GT(row.listPosition, previous);  // the rows run in the list's order
    previous = row.listPosition;
    const ZAVMetaClass* meta = row.metaObject();
    // An ASSERT, because the next lines go through the pointer; an EXPECT would carry on into a
    // null.
    ASSERT_NE(meta, nullptr);
    EXPECT_STREQ(meta->GetClassName(), row.boxClass);
    EXPECT_EQ(meta->GetKind(), ZAVMetaKind_Class);
    EXPECT_EQ(meta->GetBase(), ZAVISYPValues::MetaObject());
    EXPECT_STREQ(meta->GetExtendedClass(), "ZAVNull");
    EXPECT_STREQ(meta->GetFramework(), "Velorin");
    EXPECT_EQ(row.metaObject(), meta);  // made once, kept
    EXPECT_EQ(std::string("ZAVBoxingOf") + row.typeName, row.boxClass);

    ZAVSYPCodedInputStream in;
    EXPECT_EQ(row.unstreamer(in), nullptr);
    const std::string create = std::string("CreateBOAZAVISYPValues") + row.boxClass;
    const std::string unstreamer = std::string("ZAVSYP") + row.typeName + "BinaryUnstreamer";
    // Comparing addresses shows that the exported name and the row lead to the same function, not
    // just that some symbol exists. For ZAVPrtSheetRange the two names are
    // CreateBOAZAVISYPValuesZAVBoxingOfZAVPrtSheetRange and
    // ZAVSYPZAVPrtSheetRangeBinaryUnstreamer.
    EXPECT_EQ(dlsym(self, create.c_str()), reinterpret_cast<void*>(row.create));
    EXPECT_EQ(dlsym(self, unstreamer.c_str()), reinterpret_cast<void*>(row.unstreamer));
  }
  dlclose(self);
}

TEST_F(Boxing, EnteredForTheValueInterfaceTheBoxServesItself) {
  ZAVPrtSheetRange range;
  range.SetSheetsToPrint("4-6");
  ZAVBaseUnknown_var box = ZAVBoxingOfZAVPrtSheetRange::Box(range);
  // Entered once: by the library's load where its panel block has run, else here.
  for (const ZAVPrtBoxingRow& row : ZAVPrtBoxingRows) ZAVPrtRegisterBoxing(row);
  // The first pass ignores its results, since they depend on what was entered before. By now each
  // row is present, so a repeated entry must answer 0, and so must the macro form for a single
  // type.
  for (const ZAVPrtBoxingRow& row : ZAVPrtBoxingRows) EXPECT_EQ(ZAVPrtRegisterBoxing(row), 0) << row.boxClass;
  EXPECT_EQ(ZAV_PRT_REGISTER_BOXING(ZAVPrtSheetRange), 0);

  void* out = nullptr;
  ASSERT_EQ(box->QueryInterface(IID_ZAVISYPValues, &out), S_OK);
  EXPECT_EQ(out, box.get());
  // One reference is the var's and one came with the query. The address is the box's own, so no
  // separate adapter object stands between them.
  EXPECT_EQ(box->GetRefCount(), 2u);
  static_cast<ZAVBaseUnknown*>(out)->Release();
  ZAVInterfaceVar<ZAVISYPValues> values(box.get());
  ASSERT_TRUE(values);
  EXPECT_STREQ(values->GetType(), "ZAVPrtSheetRange");

  // The dictionary holds them in the order of the list.
  std::vector<std::string> order = ZAVDictionaryOrder();
  // The search resumes just past the previous hit: after a hit at index 7 it starts at 8. Other
  // entries may lie in between, but a row that stands earlier than its predecessor is not found.
  size_t at = 0;
  for (const ZAVPrtBoxingRow& row : ZAVPrtBoxingRows) {
    std::string entry = std::string(row.boxClass) + "/ZAVISYPValues";
    auto it = std::find(order.begin() + at, order.end(), entry);
    ASSERT_NE(it, order.end()) << entry;
    at = static_cast<size_t>(it - order.begin()) + 1;
  }
}

TEST_F(Boxing, TheVarHoldsTheOnlyReference) {
  // Declared outside the block so that it can be asked after the var has gone. One reference too
  // many from Box would keep the box alive, and this would still test true at the end.
  ZAVBaseUnknown_WR weak;
  {
    ZAVBaseUnknown_var box = ZAVBoxingOfZAVPrtSheetRange::Box(ZAVPrtSheetRange());
    EXPECT_EQ(box->GetRefCount(), 1u);
    weak.Bind(box.get());
    EXPECT_TRUE(weak);
  }
  EXPECT_FALSE(weak);
}

TEST_F(Boxing, SheetRangeBoxCarriesTheWholeValueUnboxAssigns) {
  ZAVPrtSheetRange source;
  source.SetRange(ZAVPrtRangeNumbered);
  source.SetSheetsToPrint("1,2,5-12");
  source.SetEnableRangeLabel(1);
  ZAVBaseUnknown_var box = ZAVBoxingOfZAVPrtSheetRange::Box(source);

  ZAVPrtSheetRange out;
  // Set to differ from the source's 1, so the check after Unbox can tell a kept label from a
  // copied one.
  out.SetEnableRangeLabel(0);
  ASSERT_EQ(ZAVBoxingOfZAVPrtSheetRange::Unbox(box, out), S_OK);
  EXPECT_EQ(out.GetRange(), ZAVPrtRangeNumbered);
  EXPECT_STREQ(out.GetSheetsToPrint().ConvertToChar(), "1,2,5-12");
  EXPECT_EQ(out.GetEnableRangeLabel(), 0);  // assignment keeps the destination's

  ZAVPrtSheetRange other = source;  // assigned form: label 1 from the copy
  // Now only the label differs from the boxed value, and Equals still gives 1. Changing the sheets
  // text as well then turns the answer to 0.
  other.SetEnableRangeLabel(0);
  EXPECT_EQ(Values(box)->Equals(ZAVBoxingOfZAVPrtSheetRange::Box(other)), 1);
  other.SetSheetsToPrint("1");
  EXPECT_EQ(Values(box)->Equals(ZAVBoxingOfZAVPrtSheetRange::Box(other)), 0);
  EXPECT_EQ(Values(box)->Equals(ZAVBoxingOfint::Box(2)), 0);

  // A box of another class changes nothing, and the failure is negative.
  ZAVPrtSheetRange kept = out;
  HRESULT hr = ZAVBoxingOfZAVPrtSheetRange::Unbox(ZAVBoxingOfint::Box(1), out);
  EXPECT_LT(hr, 0);
  EXPECT_EQ(hr, E_FAIL);
  EXPECT_TRUE(out == kept);
  EXPECT_EQ(ZAVBoxingOfZAVPrtSheetRange::Unbox(ZAVBaseUnknown_var(), out), E_FAIL);
}

// --- What every box of the ten does, on a value that differs from the default ---

namespace {

// Has no general body, so a type added to BoxTypes without its own Sample does not build. A sample
// must differ from the default in a field that the value's equality compares; a button label alone
// would not count.
template <class V>
V Sample();
template <>
ZAVPrtAdvancedConfigurationK7PrintPluginDriverPath Sample() {
  ZAVPrtAdvancedConfigurationK7PrintPluginDriverPath v;
  v.SetDriverPath("/opt/k7/libdriver.so");
  return v;
}
template <>
ZAVPrtFilePathLogo Sample() {
  ZAVPrtFilePathLogo v;
  v.SetFilePath("/tmp/logo.bmp");
  return v;
}
template <>
ZAVPrtFilePathPrintToFile Sample() {
  ZAVPrtFilePathPrintToFile v;
  v.SetFilePath("/tmp/out.pdf");
  return v;
}
template <>
ZAVPrtHPGLThicknessPrinting Sample() {
  ZAVPrtHPGLThicknessPrinting v;
  // A default thickness has the model flag at 1 and the pen flag at 0, so setting the pen flag
  // moves it off the default.
  v.SetPenWidth(1);
  return v;
}
template <>
ZAVPrtIcon Sample() {
  ZAVPrtIcon v;
  ZAVMathPoint2Df size(16.f, 24.f);
  v.SetMinDimension(size);
  v.SetTextureName("printer.png");
  v.SetIsDisplay(0);
  return v;
}
template <>
ZAVPrtMarginLayout Sample() {
  ZAVPrtMarginLayout v;
  v.SetLeftMargin(5.f);
  v.SetMaxBottom(40.f);
  return v;
}
template <>
ZAVPrtPaperOrientation Sample() {
  ZAVPrtPaperOrientation v;
  v.SetLandscape(1);
  return v;
}
template <>
ZAVPrtPreviewCtl Sample() {
  ZAVPrtPreviewCtl v;
  v.SetNbPages(12);
  v.SetCurrentPageIdx(3);
  v.SetUpdatePreview(1);
  return v;
}
template <>
ZAVPrtPrinterPropertiesCustomScript Sample() {
  ZAVPrtPrinterPropertiesCustomScript v;
  v.SetWindowsText("print /d:q");
  v.SetUnixText("lp -d q");
  return v;
}
template <>
ZAVPrtSheetRange Sample() {
  ZAVPrtSheetRange v;
  v.SetRange(ZAVPrtRangeNumbered);
  v.SetSheetsToPrint("1,2,5-12");
  return v;
}

template <class Box>
class EveryBox : public ZAVTestFixture {};
using BoxTypes = ::testing::Types<
    ZAVBoxingOfZAVPrtAdvancedConfigurationK7PrintPluginDriverPath, ZAVBoxingOfZAVPrtFilePathLogo,
    ZAVBoxingOfZAVPrtFilePathPrintToFile, ZAVBoxingOfZAVPrtHPGLThicknessPrinting, ZAVBoxingOfZAVPrtIcon,
    ZAVBoxingOfZAVPrtMarginLayout, ZAVBoxingOfZAVPrtPaperOrientation, ZAVBoxingOfZAVPrtPreviewCtl,
    ZAVBoxingOfZAVPrtPrinterPropertiesCustomScript, ZAVBoxingOfZAVPrtSheetRange>;
// A new box type needs an entry in the list above, a Sample, and a higher row count in the first
// test.
TYPED_TEST_SUITE(EveryBox, BoxTypes);

}  // namespace

TYPED_TEST(EveryBox, RoundTripsItsValueAndRefusesEveryOtherBox) {
  using Value = typename TypeParam::ValueType;
  // The map from value type to box must lead back to this very box; a mismatch stops the build.
  static_assert(std::is_same_v<ZAVBoxFor<Value>, TypeParam>);
  const Value sample = Sample<Value>();
  // Guards the rest of the test: with a sample equal to the default, an Unbox that wrote nothing
  // would still look right.
  ASSERT_TRUE(sample != Value());
  ZAVBaseUnknown_var box = TypeParam::Box(sample);
  EXPECT_EQ(box->GetRefCount(), 1u);
  EXPECT_STREQ(box->IsA(), TypeParam::ClassName());
  EXPECT_EQ(box->IsAKindOf("ZAVISYPValues"), 1);
  EXPECT_STREQ(Values(box)->GetType(), TypeParam::TypeName());

  Value out;
  EXPECT_EQ(TypeParam::Unbox(box, out), S_OK);
  EXPECT_TRUE(out == sample);
  EXPECT_EQ(Values(box)->Equals(TypeParam::Box(sample)), 1);
  EXPECT_EQ(Values(box)->Equals(TypeParam::Box(Value())), 0);
  EXPECT_EQ(Values(box)->Equals(ZAVBoxingOfint::Box(0)), 0);
  EXPECT_EQ(Values(box)->Equals(ZAVBaseUnknown_var()), 0);

  // A framework box never unboxes here; the value is untouched.
  Value kept = sample;
  EXPECT_EQ(TypeParam::Unbox(ZAVBoxingOfint::Box(1), kept), E_FAIL);
  EXPECT_TRUE(kept == sample);

  ZAVSYPCodedOutputStream stream;
  // Streaming out answers 0, while reading back and CreateItself both give null, so a caller of
  // those two has to expect no box.
  EXPECT_EQ(Values(box)->BinaryStream(stream), 0);
  ZAVSYPCodedInputStream in;
  EXPECT_EQ(TypeParam::BinaryUnstream(in), nullptr);
  EXPECT_EQ(TypeParam::CreateItself(), nullptr);
}

// --- The boxes' own edge cases ---

TEST_F(Boxing, FilePathUnboxKeepsTheDestinationsLabelAndNeverCrossesToTheOtherPath) {
  ZAVPrtFilePathLogo logo;
  logo.SetFilePath("/img/logo.bmp");
  logo.SetButtonLabel("Boxed label");
  ZAVBaseUnknown_var box = ZAVBoxingOfZAVPrtFilePathLogo::Box(logo);

  ZAVPrtFilePathLogo out;
  out.SetFilePath("/other");
  out.SetButtonLabel("File Path...");
  ASSERT_EQ(ZAVBoxingOfZAVPrtFilePathLogo::Unbox(box, out), S_OK);
  EXPECT_STREQ(out.GetFilePath().ConvertToChar(), "/img/logo.bmp");
  EXPECT_STREQ(out.GetButtonLabel().ConvertToChar(), "File Path...");

  // The same fields, another class: refused, untouched.
  ZAVPrtFilePathPrintToFile toFile;
  toFile.SetFilePath("/out.prn");
  // Both path classes carry the same fields, so the refusal rests on the class of the box, not on
  // its contents.
  EXPECT_EQ(ZAVBoxingOfZAVPrtFilePathPrintToFile::Unbox(box, toFile), E_FAIL);
  EXPECT_STREQ(toFile.GetFilePath().ConvertToChar(), "/out.prn");
  ZAVPrtFilePathPrintToFile samePath;
  samePath.SetFilePath("/img/logo.bmp");
  EXPECT_EQ(Values(box)->Equals(ZAVBoxingOfZAVPrtFilePathPrintToFile::Box(samePath)), 0);
}

TEST_F(Boxing, EqualsLeavesOutWhatTheValuesEqualityLeavesOut) {
  ZAVPrtPreviewCtl a;
  a.SetNbPages(4);
  a.SetButtonLabel("Update Preview");
  ZAVPrtPreviewCtl b = a;
  b.SetButtonLabel("Refresh");
  EXPECT_EQ(Values(ZAVBoxingOfZAVPrtPreviewCtl::Box(a))->Equals(ZAVBoxingOfZAVPrtPreviewCtl::Box(b)), 1);

  ZAVPrtSheetRange r;
  r.SetEnableRangeLabel(1);
  ZAVPrtSheetRange s = r;
  s.SetEnableRangeLabel(0);
  EXPECT_EQ(Values(ZAVBoxingOfZAVPrtSheetRange::Box(r))->Equals(ZAVBoxingOfZAVPrtSheetRange::Box(s)), 1);

  // A NaN never equals, not even inside its own box.
  ZAVPrtIcon icon;
  ZAVMathPoint2Df nan(std::nanf(""), 0.f);
  icon.SetMinDimension(nan);
  ZAVBaseUnknown_var iconBox = ZAVBoxingOfZAVPrtIcon::Box(icon);
  // The box is compared with itself on purpose. A shortcut on equal pointers would answer 1, so
  // Equals has to reach the field comparison, where NaN differs from itself.
  EXPECT_EQ(Values(iconBox)->Equals(iconBox), 0);
  ZAVPrtMarginLayout margins;
  margins.SetTopMargin(std::nanf(""));
  ZAVBaseUnknown_var marginBox = ZAVBoxingOfZAVPrtMarginLayout::Box(margins);
  EXPECT_EQ(Values(marginBox)->Equals(marginBox), 0);
}

TEST_F(Boxing, UnboxCopiesFlagPairsAsTheyAre) {
  // A pair at (1, 1) travels unchanged: unboxing assigns, it does not set.
  struct BothSet : ZAVPrtPaperOrientation {
    // Writes the field directly: the default already has its first flag at 1, so this gives the
    // pair (1, 1) without going through a setter.
    BothSet() { _second = 1; }
  };
  ZAVBaseUnknown_var box = ZAVBoxingOfZAVPrtPaperOrientation::Box(BothSet());
  ZAVPrtPaperOrientation out;
  ASSERT_EQ(ZAVBoxingOfZAVPrtPaperOrientation::Unbox(box, out), S_OK);
  EXPECT_EQ(out.GetPortrait(), 1);
  EXPECT_EQ(out.GetLandscape(), 1);
  ZAVPrtHPGLThicknessPrinting thickness;
  // Thickness is also a pair of flags, but its class differs, so it is refused and keeps its
  // default of 1 and 0.
  EXPECT_EQ(ZAVBoxingOfZAVPrtHPGLThicknessPrinting::Unbox(box, thickness), E_FAIL);
  EXPECT_EQ(thickness.GetModelThickness(), 1);
  EXPECT_EQ(thickness.GetPenWidth(), 0);
}
