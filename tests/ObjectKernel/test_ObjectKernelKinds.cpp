/*
 * Checks the meta-classes that the class macros build and the look-ups that rest on them. The
 * small classes below cover the kinds in use: class, extension, interface, and plain and chained
 * implementation. One test enters creators in the dictionary and follows a query from the object's
 * class up to the nearest base with an entry. The others compare what the meta-classes say of
 * themselves, walk their bases, and try the dynamic cast with agreeing, conflicting and absent
 * arguments.
 */
#include "ZAVBaseUnknown.h"
#include "ZAVDictionary.h"
#include "ZAVTestSupport.h"

#include <gtest/gtest.h>

// Named classes (not in an anonymous namespace): their meta-class operations are
// reached through the meta-classes, not always called.
const IID IID_KindsValues = {"KindsValues"};
const IID IID_KindsMore = {"KindsMore"};

// An interface, an interface derived from it, a class, an extension of the class and
// two adaptors that serve the interface for the class.
class KindsValues : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(KindsValues)
public:
  virtual int Count() const = 0;
};
ZAV_IMPLEMENT_INTERFACE(KindsValues, ZAVBaseUnknown, IID_KindsValues, "Velorin")

class KindsMore : public KindsValues {
  ZAV_DECLARE_CLASS(KindsMore)
};
ZAV_IMPLEMENT_INTERFACE(KindsMore, KindsValues, IID_KindsMore, "Velorin")

class KindsItem : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(KindsItem)
};
ZAV_IMPLEMENT_CLASS(KindsItem, ZAVBaseUnknown, "Velorin")

class KindsDerivedItem : public KindsItem {
  ZAV_DECLARE_CLASS(KindsDerivedItem)
};
ZAV_IMPLEMENT_CLASS(KindsDerivedItem, KindsItem, "Velorin")

class KindsItemIntro : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(KindsItemIntro)
public:
  // Keeps the pointer without adding a reference, so the item has to outlive this object.
  explicit KindsItemIntro(KindsItem* item) : _item(item) {}
  // Flag 0 answers the extended item, any other flag the extension itself.
  ZAVBaseUnknown* GetImpl(int flag) override { return flag == 0 ? static_cast<ZAVBaseUnknown*>(_item) : this; }

private:
  KindsItem* _item;
};
ZAV_IMPLEMENT_EXTENSION(KindsItemIntro, ZAVBaseUnknown, KindsItem, "Velorin")

class KindsTie : public KindsValues {
  ZAV_DECLARE_CLASS(KindsTie)
public:
  int Count() const override { return 1; }
};
// The chained kind keeps the interface as its base, so a search through the bases goes on to
// KindsValues and the root.
ZAV_IMPLEMENT_IMPLEMENTATION(KindsTie, KindsValues, KindsItem, ZAVMetaKind_ChainedImplementation)

class KindsLooseTie : public KindsValues {
  ZAV_DECLARE_CLASS(KindsLooseTie)
public:
  int Count() const override { return 2; }
};
// The plain kind has no base in its meta-class, although the C++ class derives from the same
// interface as KindsTie.
ZAV_IMPLEMENT_IMPLEMENTATION(KindsLooseTie, KindsValues, KindsItem, ZAVMetaKind_Implementation)

namespace {

// Starts as a non-null marker that is never followed. The later comparison with null therefore
// proves that the creator ran and was given a null second argument.
ZAVBaseUnknown* s_lastSecond = reinterpret_cast<ZAVBaseUnknown*>(1);
void* CreateKindsTie(ZAVBaseUnknown*, ZAVBaseUnknown* second) {
  s_lastSecond = second;
  // The query's answer is cast from void* back to ZAVBaseUnknown*, so the pointer must become that
  // type before it turns into void*.
  return static_cast<ZAVBaseUnknown*>(new KindsTie);
}
void* CreateNothing(ZAVBaseUnknown*, ZAVBaseUnknown*) { return nullptr; }

class InterfaceRegistration : public ZAVTestFixture {};

}  // namespace

TEST_F(InterfaceRegistration, AQueryCallsTheCreatorEnteredForTheClassOrItsNearestBase) {
  EXPECT_EQ(ZAVFillDictionary(KindsItem::MetaObject(), KindsValues::MetaObject(), &CreateKindsTie, nullptr, 1), 1);
  // Refused in turn: a second creator for the same pair, a target that is a class and not an
  // interface, no class at all, and no creator.
  EXPECT_EQ(ZAVFillDictionary(KindsItem::MetaObject(), KindsValues::MetaObject(), &CreateNothing, nullptr, 1), 0);
  EXPECT_EQ(ZAVFillDictionary(KindsItem::MetaObject(), KindsItem::MetaObject(), &CreateKindsTie, nullptr, 1), 0);
  EXPECT_EQ(ZAVFillDictionary(nullptr, KindsValues::MetaObject(), &CreateKindsTie, nullptr, 1), 0);
  EXPECT_EQ(ZAVFillDictionary(KindsItem::MetaObject(), KindsMore::MetaObject(), nullptr, nullptr, 1), 0);
  // The last entry is still the first one made, so the refused calls added nothing.
  EXPECT_EQ(ZAVDictionaryOrder().back(), "KindsItem/KindsValues");

  // The derived class has no entry yet, so the query has to go on to its base KindsItem.
  KindsDerivedItem item;
  void* out = nullptr;
  ASSERT_EQ(item.QueryInterface(IID_KindsValues, &out), S_OK);
  auto* values = ZAVSysDynamicCast<KindsValues>(static_cast<ZAVBaseUnknown*>(out));
  ASSERT_NE(values, nullptr);
  EXPECT_EQ(values->Count(), 1);
  EXPECT_EQ(s_lastSecond, nullptr);
  values->Release();

  // The nearest class with an entry decides, even when its creator answers nothing.
  ASSERT_EQ(ZAVFillDictionary(KindsDerivedItem::MetaObject(), KindsValues::MetaObject(), &CreateNothing, nullptr, 1), 1);
  // KindsItem still has a working creator, but the search stops at the entry of KindsDerivedItem.
  EXPECT_EQ(item.QueryInterface(IID_KindsValues, &out), E_NOINTERFACE);
  // out still held the address of the tie released above; a failed query must overwrite it with
  // null.
  EXPECT_EQ(out, nullptr);
  // The entries made for KindsValues do not answer for KindsMore, although KindsMore derives from
  // it.
  EXPECT_EQ(item.QueryInterface(IID_KindsMore, &out), E_NOINTERFACE);
}

TEST(MetaClassKinds, EachMacroDescribesItsKind) {
  struct Row {
    const ZAVMetaClass* meta;
    const char* name;
    int kind;
    const ZAVMetaClass* base;
    const char* extended;
    const ZAVMetaClass* implemented;
    const IID* iid;
  };
  // The kinds are 1 for a class, 2 for an extension, 3 for an interface, 6 for an implementation
  // and 7 for a chained one. Implementations carry the name and identifier of their interface, and
  // "ZAVNull" is answered where no class is extended.
  const Row rows[] = {
      {KindsItem::MetaObject(), "KindsItem", 1, ZAVBaseUnknown::MetaObject(), "ZAVNull", nullptr, nullptr},
      {KindsItemIntro::MetaObject(), "KindsItemIntro", 2, ZAVBaseUnknown::MetaObject(), "KindsItem", nullptr, nullptr},
      {KindsValues::MetaObject(), "KindsValues", 3, ZAVBaseUnknown::MetaObject(), "ZAVNull", nullptr, &IID_KindsValues},
      {KindsMore::MetaObject(), "KindsMore", 3, KindsValues::MetaObject(), "ZAVNull", nullptr, &IID_KindsMore},
      {KindsTie::MetaObject(), "KindsValues", 7, KindsValues::MetaObject(), "ZAVNull", KindsItem::MetaObject(),
       &IID_KindsValues},
      {KindsLooseTie::MetaObject(), "KindsValues", 6, nullptr, "ZAVNull", KindsItem::MetaObject(), &IID_KindsValues},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ASSERT_NE(r.meta, nullptr);
    EXPECT_STREQ(r.meta->GetClassName(), r.name);
    EXPECT_EQ(r.meta->GetKind(), r.kind);
    EXPECT_EQ(r.meta->GetBase(), r.base);
    EXPECT_STREQ(r.meta->GetExtendedClass(), r.extended);
    EXPECT_EQ(r.meta->GetImplementedClass(), r.implemented);
    EXPECT_STREQ(r.meta->GetFramework(), "Velorin");
    if (r.iid) {
      // Stops the test before the next line would follow a null pointer. The identifiers are then
      // compared by value, not by address.
      ASSERT_NE(r.meta->GetIID(), nullptr);
      EXPECT_EQ(*r.meta->GetIID(), *r.iid);
    } else {
      EXPECT_EQ(r.meta->GetIID(), nullptr);
    }
  }
  // Interfaces are found by name and by identifier; implementations are not kept by name,
  // so the interface's name still answers the interface.
  EXPECT_EQ(QueryMetaObject("KindsValues"), KindsValues::MetaObject());
  EXPECT_EQ(QueryInterfaceMetaObject(IID_KindsMore), KindsMore::MetaObject());
  EXPECT_EQ(QueryInterfaceMetaObject(IID{"NoSuchInterface"}), nullptr);
  // Both ties bear the same name and serve the same interface for the same class, so the class
  // identifier is what tells them apart.
  EXPECT_NE(KindsTie::MetaObject()->ClassId(), KindsLooseTie::MetaObject()->ClassId());
  EXPECT_EQ(KindsItem::ClassId(), KindsItem::MetaObject()->ClassId());
  EXPECT_NE(KindsItem::ClassId(), KindsDerivedItem::ClassId());
  EXPECT_EQ(KindsItem::CreateItself(), nullptr);
  EXPECT_TRUE(KindsTie::MetaObject()->IsImplementation());
  EXPECT_TRUE(KindsMore::MetaObject()->IsInterface());
}

TEST(MetaClassKinds, MakeRefusesWhatIsNoInterfaceOrImplementation) {
  // Each of these calls has one thing wrong: the kind of a plain class, no identifier, and an
  // empty name.
  EXPECT_EQ(ZAVMetaClass::Make(&IID_KindsValues, "KindsValues", nullptr, KindsItem::MetaObject(), 1), nullptr);
  EXPECT_EQ(ZAVMetaClass::Make(nullptr, "KindsValues", nullptr, KindsItem::MetaObject(), 6), nullptr);
  EXPECT_EQ(ZAVMetaClass::Make(&IID_KindsValues, "", nullptr, KindsItem::MetaObject(), 6), nullptr);
  const ZAVMetaClass* made = ZAVMetaClass::Make(&IID_KindsValues, "KindsValues", KindsValues::MetaObject(),
                                                KindsItem::MetaObject(), 7);
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->IsAKindOf("ZAVBaseUnknown"));  // through the interface's bases
  EXPECT_FALSE(made->IsAKindOf("KindsItem"));       // it implements the class, it is not one
}

TEST(MetaClassKinds, IsAKindOfFollowsEveryKindsBases) {
  KindsTie tie;
  KindsDerivedItem item;
  // An implementation answers its interface's name, not "KindsTie".
  EXPECT_STREQ(tie.IsA(), "KindsValues");
  EXPECT_TRUE(tie.IsAKindOf("KindsValues"));
  EXPECT_TRUE(tie.IsAKindOf("ZAVBaseUnknown"));
  EXPECT_TRUE(KindsMore::MetaObject()->IsAKindOf(KindsValues::MetaObject()));
  EXPECT_FALSE(KindsValues::MetaObject()->IsAKindOf(KindsMore::MetaObject()));
  EXPECT_TRUE(item.IsAKindOf("KindsItem"));
  EXPECT_FALSE(item.IsAKindOf("KindsValues"));
}

TEST(SysDynamicCast, AnswersTheObjectOnlyWhenItIsAKindOf) {
  KindsDerivedItem derived;
  KindsItem item;
  // The extension is built on item, so GetImpl(0) would lead to a KindsItem. The cast must not
  // follow that link.
  KindsItemIntro intro(&item);
  KindsTie tie;
  struct Row {
    const char* what;
    const ZAVMetaClass* meta;
    ZAVBaseUnknown* obj;
    const char* className;
    bool cast;
  };
  // Meta-class and name may each stand alone. When both are given they must agree, so the valid
  // KindsItem meta-class with the name "KindsValues" yields null, and so does giving neither.
  const Row rows[] = {
      {"same class", KindsItem::MetaObject(), &item, "KindsItem", true},
      {"derived class", KindsItem::MetaObject(), &derived, "KindsItem", true},
      {"base to derived", KindsDerivedItem::MetaObject(), &item, "KindsDerivedItem", false},
      {"to the root", ZAVBaseUnknown::MetaObject(), &tie, "ZAVBaseUnknown", true},
      {"extension is not its class", KindsItem::MetaObject(), &intro, "KindsItem", false},
      {"implementation to its interface", KindsValues::MetaObject(), &tie, "KindsValues", true},
      {"unrelated", KindsValues::MetaObject(), &item, "KindsValues", false},
      {"null object", KindsItem::MetaObject(), nullptr, "KindsItem", false},
      {"name and meta disagree", KindsItem::MetaObject(), &item, "KindsValues", false},
      {"meta alone", KindsItem::MetaObject(), &derived, nullptr, true},
      {"name alone", nullptr, &derived, "KindsItem", true},
      {"neither", nullptr, &derived, nullptr, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    EXPECT_EQ(ZAVSysDynamicCast(r.meta, r.obj, r.className), r.cast ? r.obj : nullptr);
  }
  // The template form takes the meta-class from the target type and must give the same answers,
  // including null for a null object.
  EXPECT_EQ(ZAVSysDynamicCast<KindsItem>(&derived), &derived);
  EXPECT_EQ(ZAVSysDynamicCast<KindsDerivedItem>(&item), nullptr);
  EXPECT_EQ(ZAVSysDynamicCast<KindsValues>(&tie), &tie);
  EXPECT_EQ(ZAVSysDynamicCast<KindsItem>(nullptr), nullptr);
}
