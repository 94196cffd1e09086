// The framework's own boxes: one scheme (ZAVBoxingOf.h), strict per class.
#include "ZAVBoxingOfZAVMathPoint2Df.h"
#include "ZAVBoxingOfZAVUnicodeString.h"
#include "ZAVBoxingOfdouble.h"
#include "ZAVBoxingOffloat.h"
#include "ZAVBoxingOfint.h"
#include "ZAVTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <type_traits>

// Checked while compiling: a wrong box for one of these types stops the build instead of failing a
// test.
static_assert(std::is_same_v<ZAVBoxFor<int>, ZAVBoxingOfint>);
static_assert(std::is_same_v<ZAVBoxFor<float>, ZAVBoxingOffloat>);
static_assert(std::is_same_v<ZAVBoxFor<ZAVMathPoint2Df>, ZAVBoxingOfZAVMathPoint2Df>);

namespace {

class Boxes : public ZAVTestFixture {};

// The class comes as a template argument because its meta-object and class id are static. A failed
// ASSERT leaves just this helper, so the remaining classes are still examined.
template <class Box>
void ExpectMetaClass(const char* className, const char* typeName, const ZAVBaseUnknown_var& box) {
  SCOPED_TRACE(className);
  const ZAVMetaClass* meta = Box::MetaObject();
  ASSERT_NE(meta, nullptr);
  EXPECT_STREQ(meta->GetClassName(), className);
  EXPECT_EQ(meta->GetKind(), ZAVMetaKind_Class);
  EXPECT_EQ(meta->GetBase(), ZAVISYPValues::MetaObject());
  EXPECT_STREQ(meta->GetExtendedClass(), "ZAVNull");
  // The lookup by name must find the very same meta-object, not an equal one.
  EXPECT_EQ(QueryMetaObject(className), meta);
  EXPECT_EQ(Box::ClassId(), meta->ClassId());
  EXPECT_STREQ(box->IsA(), className);
  EXPECT_EQ(box->IsAKindOf("ZAVISYPValues"), 1);
  // The box comes in by reference, so the caller's temporary holds the one count; passing it by
  // value would make this 2.
  EXPECT_EQ(box->GetRefCount(), 1u);
  auto* values = ZAVSysDynamicCast<ZAVISYPValues>(box.get());
  ASSERT_NE(values, nullptr);
  EXPECT_STREQ(values->GetType(), typeName);
}

}  // namespace

TEST_F(Boxes, EachIsAClassOfItsOwnBelowTheValueInterface) {
  ExpectMetaClass<ZAVBoxingOfint>("ZAVBoxingOfint", "int", ZAVBoxingOfint::Box(3));
  ExpectMetaClass<ZAVBoxingOffloat>("ZAVBoxingOffloat", "float", ZAVBoxingOffloat::Box(1.5f));
  ExpectMetaClass<ZAVBoxingOfdouble>("ZAVBoxingOfdouble", "double", ZAVBoxingOfdouble::Box(2.5));
  ExpectMetaClass<ZAVBoxingOfZAVUnicodeString>("ZAVBoxingOfZAVUnicodeString", "ZAVUnicodeString",
                                               ZAVBoxingOfZAVUnicodeString::Box("text"));
  ExpectMetaClass<ZAVBoxingOfZAVMathPoint2Df>("ZAVBoxingOfZAVMathPoint2Df", "ZAVMathPoint2Df",
                                              ZAVBoxingOfZAVMathPoint2Df::Box(ZAVMathPoint2Df(1.f, 2.f)));
}

TEST_F(Boxes, UnboxAnswersTheCopyOnlyFromItsOwnClass) {
  ZAVBaseUnknown_var i = ZAVBoxingOfint::Box(-7);
  ZAVBaseUnknown_var f = ZAVBoxingOffloat::Box(0.25f);
  // The start value differs from the boxed one, so that -7 can only come from the copy.
  int n = 99;
  EXPECT_EQ(ZAVBoxingOfint::Unbox(i, n), S_OK);
  EXPECT_EQ(n, -7);

  // A float box is no double box, an int box no float box; the value is untouched.
  double d = 4.0;
  // There is no widening: a float box is refused for a double, although 0.25 would fit exactly.
  HRESULT hr = ZAVBoxingOfdouble::Unbox(f, d);
  EXPECT_TRUE(FAILED(hr));
  EXPECT_EQ(hr, E_FAIL);
  EXPECT_EQ(d, 4.0);
  float x = 8.f;
  EXPECT_EQ(ZAVBoxingOffloat::Unbox(i, x), E_FAIL);
  EXPECT_EQ(x, 8.f);
  EXPECT_EQ(ZAVBoxingOffloat::Unbox(ZAVBaseUnknown_var(), x), E_FAIL);
  // An object that is no box at all is refused like an empty reference or a box of another class,
  // and n keeps its -7.
  ZAVBaseUnknown_var plain = ZAVBaseUnknown_var::Adopt(new ZAVBaseUnknown);
  EXPECT_EQ(ZAVBoxingOfint::Unbox(plain, n), E_FAIL);
  EXPECT_EQ(n, -7);

  ZAVUnicodeString text = "old";
  EXPECT_EQ(ZAVBoxingOfZAVUnicodeString::Unbox(ZAVBoxingOfZAVUnicodeString::Box("new"), text), S_OK);
  EXPECT_STREQ(text.ConvertToChar(), "new");
  ZAVMathPoint2Df p;
  EXPECT_EQ(ZAVBoxingOfZAVMathPoint2Df::Unbox(ZAVBoxingOfZAVMathPoint2Df::Box(ZAVMathPoint2Df(3.f, -4.f)), p), S_OK);
  EXPECT_EQ(p.x, 3.f);
  EXPECT_EQ(p.y, -4.f);
}

TEST_F(Boxes, EqualsComparesValuesOfOneClassOnly) {
  // The first argument must hold a box, since the result of the cast is used without a test; the
  // second may be empty.
  auto equals = [](const ZAVBaseUnknown_var& a, const ZAVBaseUnknown_var& b) {
    return ZAVSysDynamicCast<ZAVISYPValues>(a.get())->Equals(b);
  };
  EXPECT_EQ(equals(ZAVBoxingOfint::Box(2), ZAVBoxingOfint::Box(2)), 1);
  EXPECT_EQ(equals(ZAVBoxingOfint::Box(2), ZAVBoxingOfint::Box(3)), 0);
  // Both hold the number 2, but the classes differ, and that decides before any value is compared.
  EXPECT_EQ(equals(ZAVBoxingOffloat::Box(2.f), ZAVBoxingOfdouble::Box(2.0)), 0);
  EXPECT_EQ(equals(ZAVBoxingOfint::Box(2), ZAVBaseUnknown_var()), 0);
  // A NaN equals nothing, not even its own box.
  ZAVBaseUnknown_var nan = ZAVBoxingOffloat::Box(std::nanf(""));
  // Both sides are the same object, so a shortcut that compares pointers first would answer 1 here
  // and break the rule.
  EXPECT_EQ(equals(nan, nan), 0);
  // One NaN coordinate is enough: x is 1 on both sides, y still makes the points unequal.
  ZAVBaseUnknown_var point = ZAVBoxingOfZAVMathPoint2Df::Box(ZAVMathPoint2Df(1.f, std::nanf("")));
  EXPECT_EQ(equals(point, point), 0);
  EXPECT_EQ(equals(ZAVBoxingOfZAVUnicodeString::Box("a"), ZAVBoxingOfZAVUnicodeString::Box("a")), 1);
  EXPECT_EQ(equals(ZAVBoxingOfZAVUnicodeString::Box("a"), ZAVBoxingOfZAVUnicodeString::Box("A")), 0);
}

TEST_F(Boxes, StreamNothing) {
  ZAVBaseUnknown_var box = ZAVBoxingOfint::Box(1);
  ZAVSYPCodedOutputStream out;
  ZAVSYPCodedInputStream in;
  // Writing a box answers 0, and neither reading one nor CreateItself yields an object, so the
  // tests make their boxes through Box.
  EXPECT_EQ(ZAVSysDynamicCast<ZAVISYPValues>(box.get())->BinaryStream(out), 0);
  EXPECT_EQ(ZAVBoxingOfint::BinaryUnstream(in), nullptr);
  EXPECT_EQ(ZAVBoxingOfint::CreateItself(), nullptr);
}
