/*
 * Exercises the Tie_ functions, through which a separate adaptor object serves an interface for an
 * item that does not derive from it. A query on the item reaches the creator registered in SetUp,
 * which returns the adaptor already linked to the item or builds one with Tie_Construct. The
 * adaptor then passes its _impl, _count and _link to the Tie_ functions and deletes itself when
 * Tie_Release reports the last reference. The deaths counter is static and shared by the tests, so
 * SetUp sets it back to zero.
 */
#include "ZAVDictionary.h"
#include "ZAVTie.h"
#include "ZAVTestSupport.h"

#include <gtest/gtest.h>

// An interface, a class, and the adaptor that serves the interface for the class,
// written the way the library's adaptors are.
const IID IID_TieBehaviors = {"TieBehaviors"};
const IID IID_TieOther = {"TieOther"};

class TieBehaviors : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(TieBehaviors)
public:
  virtual long SortProperties() = 0;
};
ZAV_IMPLEMENT_INTERFACE(TieBehaviors, ZAVBaseUnknown, IID_TieBehaviors, "Velorin")

class TieItem : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(TieItem)
public:
  long SortProperties() { return 42; }
};
ZAV_IMPLEMENT_CLASS(TieItem, ZAVBaseUnknown, "Velorin")

class TIETieBehaviorsTieItem : public TieBehaviors {
  ZAV_DECLARE_CLASS(TIETieBehaviorsTieItem)
public:
  static int deaths;
  // Passed into Tie_Construct and overwritten with its result, so what one construction returns is
  // handed to the next.
  static const void* construction;
  ~TIETieBehaviorsTieItem() override {
    Tie_Destruct(this, &_impl, MetaObject()->GetKind(), _count);
    ++deaths;
  }
  HRESULT QueryInterface(const IID& iid, void** out) override {
    return Tie_Query(this, _impl, _link, MetaObject(), 1, iid, out);
  }
  unsigned AddRef() override { return Tie_AddRef(_impl, MetaObject()->GetKind(), &_count); }
  unsigned Release() override {
    // The decision to delete comes from last, not from left. Releasing a count that is already 0
    // also returns 0 but sets last to 0, so a test on left would delete there too.
    int last = 0;
    uint32_t left = Tie_Release(&last, &_impl, _link, MetaObject()->GetKind(), &_count);
    if (last) delete this;
    return left;
  }
  ZAVBaseUnknown* GetImpl(int) override { return _impl; }
  // The adaptor can outlive its item. Once the item is deleted _impl is null, and -1 is the answer
  // instead of a call through it.
  long SortProperties() override { return _impl ? static_cast<TieItem*>(_impl)->SortProperties() : -1; }

  ZAVBaseUnknown* _impl = nullptr;
  // Starts at 1 for the reference handed to whoever made the first query, so one Release ends an
  // adaptor that was queried once.
  uint32_t _count = 1;
  ZAVBaseUnknown* _link = nullptr;
};
ZAV_IMPLEMENT_IMPLEMENTATION(TIETieBehaviorsTieItem, TieBehaviors, TieItem, ZAVMetaKind_ChainedImplementation)
int TIETieBehaviorsTieItem::deaths = 0;
const void* TIETieBehaviorsTieItem::construction = nullptr;

namespace {

void* CreateTIETieBehaviorsTieItem(ZAVBaseUnknown* obj, ZAVBaseUnknown* second) {
  // A repeated query for the same item leaves here with the existing adaptor and one more
  // reference for the caller to release.
  if (ZAVBaseUnknown* linked = Tie_Link(obj, second, IID_TieBehaviors)) return linked;
  auto* adaptor = new TIETieBehaviorsTieItem;
  TIETieBehaviorsTieItem::construction =
      Tie_Construct(adaptor, TIETieBehaviorsTieItem::MetaObject(), &adaptor->_impl, 1, obj, TieItem::ClassId(),
                    TieItem::MetaObject()->GetKind(), TIETieBehaviorsTieItem::construction, &TieItem::CreateItself,
                    second, &adaptor->_link);
  // The cast comes before the conversion to void* because Query turns the void* back into a
  // ZAVBaseUnknown*, and the two types must match.
  return static_cast<ZAVBaseUnknown*>(adaptor);
}

ZAVBaseUnknown* ServeOther(ZAVBaseUnknown* obj) {
  obj->AddRef();
  return obj;
}

class Tie : public ZAVTestFixture {
protected:
  void SetUp() override {
    ZAVTestFixture::SetUp();
    TIETieBehaviorsTieItem::deaths = 0;
    ASSERT_EQ(ZAVFillDictionary(TieItem::MetaObject(), TieBehaviors::MetaObject(), &CreateTIETieBehaviorsTieItem,
                                nullptr, 1),
              1);
  }

  // Returns null when the query fails; otherwise the caller owns one reference and must release
  // it.
  static TieBehaviors* Query(ZAVBaseUnknown* obj) {
    void* out = nullptr;
    if (FAILED(obj->QueryInterface(IID_TieBehaviors, &out))) return nullptr;
    return ZAVSysDynamicCast<TieBehaviors>(static_cast<ZAVBaseUnknown*>(out));
  }
};

}  // namespace

// The adaptor is counted 1 by the first Query, 2 by the second and 3 by the query made through it,
// so it takes three releases to go. It holds one reference on the item for its whole life.
TEST_F(Tie, OneAdaptorPerObjectKeepsItsObjectAliveUntilTheLastRelease) {
  int itemRefsBefore = 0;
  auto* item = new TieItem;
  itemRefsBefore = static_cast<int>(item->GetRefCount());
  TieBehaviors* first = Query(item);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->SortProperties(), 42);
  EXPECT_EQ(first->GetImpl(0), item);
  EXPECT_EQ(static_cast<int>(item->GetRefCount()), itemRefsBefore + 1);
  EXPECT_EQ(Query(item), first);  // the same adaptor, one more reference
  EXPECT_NE(TIETieBehaviorsTieItem::construction, nullptr);

  // Queried through the adaptor: its own interface is itself, another the item's.
  void* out = nullptr;
  EXPECT_EQ(first->QueryInterface(IID_TieBehaviors, &out), S_OK);
  EXPECT_EQ(out, first);
  EXPECT_EQ(first->QueryInterface(IID_TieOther, &out), E_NOINTERFACE);
  // The query that has just failed succeeds once the item's class has an entry, so a failed lookup
  // must not be remembered.
  ASSERT_EQ(ZAVFillDictionary("TieItem", IID_TieOther, &ServeOther), 1);
  EXPECT_EQ(first->QueryInterface(IID_TieOther, &out), S_OK);
  EXPECT_EQ(out, item);
  // Gives back the reference ServeOther added.
  item->Release();

  item->Release();  // the creator's reference: the adaptor still holds the item
  first->Release();
  first->Release();
  EXPECT_EQ(TIETieBehaviorsTieItem::deaths, 0);
  first->Release();  // the last: the adaptor goes and gives the item back
  EXPECT_EQ(TIETieBehaviorsTieItem::deaths, 1);
}

TEST_F(Tie, AnAdaptorOutlivingItsDeletedObjectForgetsIt) {
  auto* item = new TieItem;
  TieBehaviors* adaptor = Query(item);
  ASSERT_NE(adaptor, nullptr);
  delete item;  // deleted by an owner, whatever its count
  EXPECT_EQ(adaptor->GetImpl(0), nullptr);
  EXPECT_EQ(adaptor->SortProperties(), -1);
  void* out = nullptr;
  EXPECT_EQ(adaptor->QueryInterface(IID_TieOther, &out), E_NOINTERFACE);
  adaptor->Release();
  EXPECT_EQ(TIETieBehaviorsTieItem::deaths, 1);

  // A fresh object gets an adaptor of its own.
  TieItem other;
  TieBehaviors* second = Query(&other);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->GetImpl(0), &other);
  second->Release();
}

TEST_F(Tie, AnInterfaceVarHoldsTheQueriesReference) {
  TieItem item;
  {
    ZAVInterfaceVar<TieBehaviors> behaviors(&item);
    ASSERT_TRUE(behaviors);
    EXPECT_EQ(behaviors->SortProperties(), 42);
    ZAVInterfaceVar<TieBehaviors> again(&item);
    EXPECT_EQ(again.get(), behaviors.get());
  }
  // Both holders shared one adaptor, counted 2, and let go at the closing brace: one death, and
  // the item is back to its own single reference.
  EXPECT_EQ(TIETieBehaviorsTieItem::deaths, 1);
  EXPECT_EQ(item.GetRefCount(), 1u);
  ZAVBaseUnknown plain;
  EXPECT_FALSE(ZAVInterfaceVar<TieBehaviors>(&plain));
  EXPECT_FALSE(ZAVInterfaceVar<TieBehaviors>(nullptr));
}

TEST_F(Tie, CountsRefuseToGoBelowZeroAndConstructRefusesWhatIsMissing) {
  uint32_t count = 0;
  // Starts at 7 so that reading 0 afterwards proves the flag is written even when the release is
  // refused.
  int last = 7;
  EXPECT_EQ(Tie_Release(&last, nullptr, nullptr, 7, &count), 0u);
  EXPECT_EQ(last, 0);
  EXPECT_EQ(Tie_AddRef(nullptr, 7, &count), 1u);
  EXPECT_EQ(Tie_Release(&last, nullptr, nullptr, 7, &count), 0u);
  EXPECT_EQ(last, 1);
  ZAVBaseUnknown* impl = reinterpret_cast<ZAVBaseUnknown*>(1);
  int marker = 0;
  // With no adaptor and no object, the call hands back the construction value it was given, here
  // the address of marker, and overwrites the made-up impl pointer with null. That pointer is
  // never followed.
  EXPECT_EQ(Tie_Construct(nullptr, TIETieBehaviorsTieItem::MetaObject(), &impl, 1, nullptr, 0, 1, &marker, nullptr,
                          nullptr, nullptr),
            &marker);
  EXPECT_EQ(impl, nullptr);
  EXPECT_EQ(Tie_Link(nullptr, nullptr, IID_TieBehaviors), nullptr);
}
