// The boxing classes of the panel's custom value types: one scheme, ten classes,
// their exported functions and their entry in the dictionary.
#include "PanelModel/ZAVPrtBoxingList.h"
#include "ZAVBoxingOfint.h"
#include "ZAVBaseUnknown_WR.h"
#include "ZAVTestSupport.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class Boxing : public ZAVTestFixture {};

ZAVISYPValues* Values(const ZAVBaseUnknown_var& box) { return ZAVSysDynamicCast<ZAVISYPValues>(box.get()); }

}  // namespace

TEST_F(Boxing, EveryBoxIsAClassBelowTheValueInterfaceWithItsExportedFunctions) {
  void* self = dlopen(nullptr, RTLD_NOW);
  ASSERT_NE(self, nullptr);
  for (const ZAVPrtBoxingRow& row : ZAVPrtBoxingRows) {
    SCOPED_TRACE(row.boxClass);
    const ZAVMetaClass* meta = row.metaObject();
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
    EXPECT_EQ(dlsym(self, create.c_str()), reinterpret_cast<void*>(row.create));
    EXPECT_EQ(dlsym(self, unstreamer.c_str()), reinterpret_cast<void*>(row.unstreamer));
  }
  dlclose(self);
}

TEST_F(Boxing, EnteredForTheValueInterfaceTheBoxServesItself) {
  ZAVPrtSheetRange range;
  range.SetSheetsToPrint("4-6");
  ZAVBaseUnknown_var box = ZAVBoxingOfZAVPrtSheetRange::Box(range);
  void* out = nullptr;
  EXPECT_EQ(box->QueryInterface(IID_ZAVISYPValues, &out), E_NOINTERFACE);  // not entered yet

  for (const ZAVPrtBoxingRow& row : ZAVPrtBoxingRows) EXPECT_EQ(ZAVPrtRegisterBoxing(row), 1) << row.boxClass;
  EXPECT_EQ(ZAV_PRT_REGISTER_BOXING(ZAVPrtSheetRange), 0);  // once only

  ASSERT_EQ(box->QueryInterface(IID_ZAVISYPValues, &out), S_OK);
  EXPECT_EQ(out, box.get());
  EXPECT_EQ(box->GetRefCount(), 2u);
  static_cast<ZAVBaseUnknown*>(out)->Release();
  ZAVInterfaceVar<ZAVISYPValues> values(box.get());
  ASSERT_TRUE(values);
  EXPECT_STREQ(values->GetType(), "ZAVPrtSheetRange");

  // The dictionary holds them in the order of the list.
  std::vector<std::string> order = ZAVDictionaryOrder();
  size_t at = 0;
  for (const ZAVPrtBoxingRow& row : ZAVPrtBoxingRows) {
    std::string entry = std::string(row.boxClass) + "/ZAVISYPValues";
    auto it = std::find(order.begin() + at, order.end(), entry);
    ASSERT_NE(it, order.end()) << entry;
    at = static_cast<size_t>(it - order.begin()) + 1;
  }
}

TEST_F(Boxing, TheVarHoldsTheOnlyReference) {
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
  out.SetEnableRangeLabel(0);
  ASSERT_EQ(ZAVBoxingOfZAVPrtSheetRange::Unbox(box, out), S_OK);
  EXPECT_EQ(out.GetRange(), ZAVPrtRangeNumbered);
  EXPECT_STREQ(out.GetSheetsToPrint().ConvertToChar(), "1,2,5-12");
  EXPECT_EQ(out.GetEnableRangeLabel(), 0);  // assignment keeps the destination's

  ZAVPrtSheetRange other = source;  // assigned form: label 1 from the copy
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
