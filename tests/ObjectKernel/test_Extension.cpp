/*
 * Checks how an extension object is made on demand for a principal object and how long it lives. A
 * creator entered in the dictionary for ExtItem is reached through QueryInterface and hands over
 * to ToCreateBOA, which calls a factory the first time and answers the kept extension afterwards.
 * Static counters record how many extensions were made and destroyed. Further cases cover a
 * factory that is null, makes nothing or makes the wrong class.
 */
#include "ZAVDictionary.h"
#include "ZAVExtension.h"
#include "ZAVTestSupport.h"

#include <gtest/gtest.h>

const IID IID_ExtReflectable = {"ExtReflectable"};

class ExtItem : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ExtItem)
};
ZAV_IMPLEMENT_CLASS(ExtItem, ZAVBaseUnknown, "Velorin")

class ExtItemIntro : public ZAVBaseExtension {
  ZAV_DECLARE_CLASS(ExtItemIntro)
public:
  static int made;
  static int deaths;
  ExtItemIntro() { ++made; }
  ~ExtItemIntro() override { ++deaths; }
};
ZAV_IMPLEMENT_EXTENSION(ExtItemIntro, ZAVBaseExtension, ExtItem, "Velorin")
int ExtItemIntro::made = 0;
int ExtItemIntro::deaths = 0;

namespace {

ZAVBaseUnknown* MakeIntro() { return new ExtItemIntro; }
ZAVBaseUnknown* MakeItem() { return new ExtItem; }  // not of the asked class

// Passes the wanted meta-class along with the factory, so that ToCreateBOA can compare what the
// factory made with what was asked.
void* CreateBOAExtItemIntro(ZAVBaseUnknown* obj, ZAVBaseUnknown* second) {
  return ToCreateBOA(obj, second, ExtItemIntro::MetaObject(), IID_ExtReflectable, &MakeIntro);
}

class Extension : public ZAVTestFixture {
protected:
  void SetUp() override {
    ZAVTestFixture::SetUp();
    // The counters are static and would otherwise carry over from one test to the next.
    ExtItemIntro::made = ExtItemIntro::deaths = 0;
  }
};

}  // namespace

TEST_F(Extension, IsMadeOnceKeptByItsPrincipalAndGoesWithIt) {
  ASSERT_EQ(ZAVFillDictionary(ExtItem::MetaObject(), ZAVMetaClass::Make(&IID_ExtReflectable, "ExtReflectable",
                                                                         nullptr, nullptr, ZAVMetaKind_Interface),
                              &CreateBOAExtItemIntro, nullptr, 1),
            1);
  auto* item = new ExtItem;
  void* first = nullptr;
  void* again = nullptr;
  ASSERT_EQ(item->QueryInterface(IID_ExtReflectable, &first), S_OK);
  ASSERT_EQ(item->QueryInterface(IID_ExtReflectable, &again), S_OK);
  EXPECT_EQ(first, again);
  EXPECT_EQ(ExtItemIntro::made, 1);
  auto* intro = ZAVSysDynamicCast<ExtItemIntro>(static_cast<ZAVBaseUnknown*>(first));
  ASSERT_NE(intro, nullptr);
  EXPECT_EQ(intro->GetImpl(0), item);
  EXPECT_EQ(intro->GetImpl(1), intro);
  EXPECT_STREQ(intro->GetMetaObject()->GetExtendedClass(), "ExtItem");
  EXPECT_EQ(item->FindExtension(ExtItemIntro::MetaObject()), intro);
  EXPECT_EQ(intro->GetRefCount(), 3u);  // the principal's and the two answers'
  intro->Release();
  intro->Release();

  // The principal goes first while someone holds the extension: no principal then.
  intro->AddRef();
  // Two references are left here, the principal's and the one just added. Deleting the principal
  // gives back its own, so the extension survives until the last Release below.
  item->Release();
  EXPECT_EQ(ExtItemIntro::deaths, 0);
  // The extension must forget its principal, because a kept pointer would now lead to a deleted
  // object.
  EXPECT_EQ(intro->GetImpl(0), nullptr);
  intro->Release();
  EXPECT_EQ(ExtItemIntro::deaths, 1);
}

TEST_F(Extension, AnObjectWithoutAnExtensionServesTheInterfaceItself) {
  ExtItem box;
  // No factory, or one that makes nothing (CreateItself): the object itself.
  for (ZAVExtensionFactory factory : {ZAVExtensionFactory(nullptr), &ZAVBaseUnknown::CreateItself}) {
    ZAVBaseUnknown* served = ToCreateBOA(&box, nullptr, ExtItem::MetaObject(), IID_ExtReflectable, factory);
    EXPECT_EQ(served, &box);
    EXPECT_EQ(box.GetRefCount(), 2u);
    // Serving the object itself raises its count from 1 to 2. Without this Release the second pass
    // would find 3.
    box.Release();
  }
  EXPECT_EQ(ToCreateBOA(nullptr, nullptr, ExtItemIntro::MetaObject(), IID_ExtReflectable, &MakeIntro), nullptr);
  // A factory that makes another class than the one asked: nothing, and nothing kept.
  EXPECT_EQ(ToCreateBOA(&box, nullptr, ExtItemIntro::MetaObject(), IID_ExtReflectable, &MakeItem), nullptr);
  EXPECT_EQ(box.FindExtension(ExtItem::MetaObject()), nullptr);
  EXPECT_EQ(box.GetRefCount(), 1u);
}
