/*
 * Checks the base of the object model: class descriptions, reference counting, the dictionary and
 * the callback manager. Probe stands for an ordinary class and can report its own destruction
 * through a counter. In the dictionary tests, creators are entered first and then reached by late
 * type name or by an interface query on the object. The callback test calls the manager directly,
 * without a publisher.
 */
#include "ZAVBaseUnknown.h"
#include "ZAVCallbackManager.h"
#include "ZAVDictionary.h"
#include "ZAVNotification.h"
#include "ZAVTestSupport.h"

#include <gtest/gtest.h>

namespace {

class Probe : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(Probe)
public:
  // The counter belongs to the caller and has to outlive the probe, since the destructor writes to
  // it.
  explicit Probe(int* deaths = nullptr) : _deaths(deaths) {}
  ~Probe() override { if (_deaths) ++*_deaths; }

private:
  int* _deaths;
};
ZAV_IMPLEMENT_CLASS(Probe, ZAVBaseUnknown, "Velorin")

ZAV_DECLARE_NOTIFICATION(, ProbeNotification)
ZAV_IMPLEMENT_NOTIFICATION(ProbeNotification, "Velorin")

const IID IID_Probe = {"IProbe"};

void* MakeProbe(void*) { return new Probe; }
void* MakeNothing(void*) { return nullptr; }
// Adds the reference that the caller of QueryInterface gives back with Release.
ZAVBaseUnknown* ServeProbe(ZAVBaseUnknown* obj) { obj->AddRef(); return obj; }

}  // namespace

TEST(MetaClass, IsMadeOnceAndDescribesItsClass) {
  const ZAVMetaClass* meta = Probe::MetaObject();
  // Asking again with another kind, base and framework answers the existing meta-class. The checks
  // below show that its first description, such as kind 1, was not overwritten.
  EXPECT_EQ(meta, fct_RetrieveMetaObject("Probe", 2, nullptr, "Other", "Other"));
  EXPECT_EQ(meta, QueryMetaObject("Probe"));
  EXPECT_STREQ(meta->GetClassName(), "Probe");
  EXPECT_EQ(meta->GetKind(), 1);
  EXPECT_EQ(meta->GetBase(), ZAVBaseUnknown::MetaObject());
  EXPECT_STREQ(meta->GetExtendedClass(), "ZAVNull");
  EXPECT_STREQ(meta->GetFramework(), "Velorin");
  EXPECT_NE(meta->ClassId(), ZAVBaseUnknown::MetaObject()->ClassId());
  EXPECT_EQ(QueryMetaObject("NoSuchClass"), nullptr);
}

TEST(MetaClass, IsAAndIsAKindOfFollowTheBases) {
  Probe probe;
  ProbeNotification n;
  EXPECT_STREQ(probe.IsA(), "Probe");
  EXPECT_TRUE(probe.IsAKindOf("Probe"));
  EXPECT_TRUE(probe.IsAKindOf("ZAVBaseUnknown"));
  EXPECT_FALSE(probe.IsAKindOf("ZAVNotification"));
  // A null name is no match and must not be followed.
  EXPECT_FALSE(probe.IsAKindOf(nullptr));
  EXPECT_TRUE(n.IsAKindOf(ZAVNotification::ClassName()));
  EXPECT_STREQ(ProbeNotification::ClassName(), "ProbeNotification");
}

TEST(BaseUnknown, LastReleaseDeletesAndCopiesDoNotShareTheCount) {
  int deaths = 0;
  auto* p = new Probe(&deaths);
  p->AddRef();
  EXPECT_EQ(p->Release(), 1u);
  EXPECT_EQ(deaths, 0);
  // The copy takes over the pointer to deaths as well, and its own destruction raises the counter
  // to 2. That happens at the end of the scope, after the last check.
  Probe copy(*p);
  EXPECT_EQ(copy.GetRefCount(), 1u);
  p->Release();
  EXPECT_EQ(deaths, 1);
}

class Dictionary : public ZAVTestFixture {};

TEST_F(Dictionary, KeepsTheOrderAndTheFirstRegistration) {
  // The dictionary may already hold entries, so positions are counted from its present size.
  size_t before = ZAVDictionarySize();
  EXPECT_EQ(ZAVFillDictionary("TestLateTypeB", &MakeProbe), 1);
  EXPECT_EQ(ZAVFillDictionary("TestLateTypeA", &MakeNothing), 1);
  EXPECT_EQ(ZAVFillDictionary("TestLateTypeB", &MakeNothing), 0);  // no duplicate
  EXPECT_EQ(ZAVFillDictionary("", &MakeProbe), 0);
  EXPECT_EQ(ZAVFillDictionary("TestNull", nullptr), 0);
  std::vector<std::string> order = ZAVDictionaryOrder();
  ASSERT_EQ(order.size(), before + 2);
  EXPECT_EQ(order[before], "TestLateTypeB");
  EXPECT_EQ(order[before + 1], "TestLateTypeA");

  auto* made = static_cast<ZAVBaseUnknown*>(ZAVCreateLateType("TestLateTypeB"));
  ASSERT_NE(made, nullptr);
  // A Probe shows that the first creator was kept, since the refused MakeNothing would have given
  // null.
  EXPECT_STREQ(made->IsA(), "Probe");
  made->Release();
  EXPECT_EQ(ZAVCreateLateType("TestLateTypeA"), nullptr);
  EXPECT_EQ(ZAVCreateLateType("Unknown"), nullptr);
}

TEST_F(Dictionary, ServesInterfacesRegisteredForAClassAndItsKinds) {
  Probe probe;
  void* itf = nullptr;
  EXPECT_EQ(probe.QueryInterface(IID_Probe, &itf), E_NOINTERFACE);
  EXPECT_EQ(itf, nullptr);
  // The entry is made for the root class, and Probe is served because the look-up follows its
  // bases.
  ASSERT_EQ(ZAVFillDictionary("ZAVBaseUnknown", IID_Probe, &ServeProbe), 1);
  ASSERT_EQ(probe.QueryInterface(IID_Probe, &itf), S_OK);
  EXPECT_EQ(itf, &probe);
  static_cast<ZAVBaseUnknown*>(itf)->Release();
}

TEST(CallbackManager, DispatchesByEventAndRemovesByIdOrClient) {
  ZAVCallbackManager callbacks;
  // The variables lend their addresses as client keys; their values play no part.
  int clientA = 0, clientB = 0;
  std::vector<std::string> ran;
  ZAVCallbackId first = callbacks.AddCallback(&clientA, "Destroyed",
      [&](ZAVCallbackEvent, void*, ZAVNotification*, void*, ZAVCallbackId) { ran.push_back("A1"); }, nullptr);
  ZAVCallbackId second = callbacks.AddCallback(&clientA, "Destroyed",
      [&](ZAVCallbackEvent, void*, ZAVNotification*, void*, ZAVCallbackId) { ran.push_back("A2"); }, nullptr);
  callbacks.AddCallback(&clientB, "Destroyed",
      [&](ZAVCallbackEvent, void*, ZAVNotification*, void*, ZAVCallbackId) {
        ran.push_back("B");
      }, nullptr);
  // A callback that removes a later one: the later one does not run.
  callbacks.AddCallback(&clientB, "Published",
      [&](ZAVCallbackEvent, void*, ZAVNotification*, void*, ZAVCallbackId) { callbacks.RemoveCallback(second); }, nullptr);
  EXPECT_NE(first, second);
  // Runs the callback that removes A2, so two of the three "Destroyed" callbacks are left for the
  // next dispatch: A1 and B.
  EXPECT_EQ(callbacks.DispatchCallbacks("Published", nullptr, nullptr), 1);
  EXPECT_EQ(callbacks.DispatchCallbacks("Destroyed", nullptr, nullptr), 2);
  EXPECT_EQ(ran, (std::vector<std::string>{"A1", "B"}));
  callbacks.RemoveCallbacksOf(&clientA);
  EXPECT_EQ(callbacks.CountCallbacksOf(&clientA), 0);
  // With client A's callbacks gone, B is the last one for this event.
  EXPECT_EQ(callbacks.CountCallbacks("Destroyed"), 1);
  callbacks.RemoveCallback(9999);  // unknown: nothing
}
