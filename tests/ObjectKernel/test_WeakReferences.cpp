/*
 * Covers two things an object carries: weak references, which yield it without keeping it alive,
 * and a callback manager made on demand. The tests turn on how the object ends, by its last
 * Release, by a plain delete or by leaving scope, and on what weak references then yield. Target
 * counts its own destructions and can record what its weak reference gives from inside its
 * destructor. The dispatch tests use the same means to show that a publisher destroyed by its own
 * callback is really gone.
 */
#include "ZAVBaseUnknown_WR.h"
#include "ZAVCallbackManager.h"
#include "ZAVCheckFailure.h"
#include "ZAVTestSupport.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class Target : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(Target)
public:
  explicit Target(int* deaths = nullptr) : _deaths(deaths) {}
  ~Target() override {
    if (_deaths) ++*_deaths;
    // Members still exist in the destructor's body, so self can be read here. What it yields shows
    // whether the link was cut before the derived destructor ran or only in the base's.
    if (_seenFromDestructor) *_seenFromDestructor = self.Get();
  }
  ZAVBaseUnknown_WR self;
  ZAVBaseUnknown** _seenFromDestructor = nullptr;

private:
  int* _deaths;
};
ZAV_IMPLEMENT_CLASS(Target, ZAVBaseUnknown, "Velorin")

// An object whose implementation is another one, as an extension's is.
class Extension : public ZAVBaseUnknown {
public:
  explicit Extension(ZAVBaseUnknown* impl) : _impl(impl) {}
  // Answers with a different object, which is how Bind recognises an extension; it accepts an
  // object whose GetImpl is the object itself.
  ZAVBaseUnknown* GetImpl(int) override { return _impl; }

private:
  ZAVBaseUnknown* _impl;
};

class WeakReference : public ZAVTestFixture {};
class CarriedCallbacks : public ZAVTestFixture {};

using Cb = ZAVCallbackManager::Function;
// The callback keeps a reference to ran and the bare pointer what, so both must outlive every
// dispatch that may run it. The callers pass string literals and a local vector.
Cb Record(std::vector<std::string>& ran, const char* what) {
  return [&ran, what](ZAVCallbackEvent, void*, ZAVNotification*, void*, ZAVCallbackId) { ran.push_back(what); };
}

}  // namespace

TEST_F(WeakReference, YieldsTheObjectUntilItsLastReleaseAndKeepsNoReference) {
  int deaths = 0;
  auto* obj = new Target(&deaths);
  ZAVBaseUnknown_WR weak(obj);
  ZAVBaseUnknown_WR copy = weak;
  // Moving empties copy but leaves weak alone, as each reference has its own state. With all three
  // made, the object's count is still 1.
  ZAVBaseUnknown_WR moved = std::move(copy);
  EXPECT_EQ(weak.Get(), obj);
  EXPECT_EQ(moved.Get(), obj);
  EXPECT_EQ(copy.Get(), nullptr);
  EXPECT_EQ(obj->GetRefCount(), 1u);
  {
    // Lock takes the count from 1 to 2, the creator's Release brings it to 1, and the object dies
    // when locked leaves the block.
    ZAVBaseUnknown_var locked = weak.Lock();  // a counted reference keeps it alive
    EXPECT_EQ(obj->GetRefCount(), 2u);
    obj->Release();
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(weak.Get(), obj);
  }
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(weak.Get(), nullptr);
  EXPECT_TRUE(moved.IsNull());
  EXPECT_FALSE(weak.Lock());
  EXPECT_FALSE(static_cast<bool>(weak));
}

TEST_F(WeakReference, IsSafeWhicheverDiesFirst) {
  // The reference dies first: the object lives on and frees the link itself.
  auto* obj = new Target;
  { ZAVBaseUnknown_WR shortLived(obj); }
  // A second reference to the same object must work after an earlier one has come and gone.
  ZAVBaseUnknown_WR later(obj);
  EXPECT_EQ(later.Get(), obj);
  obj->Release();
  EXPECT_EQ(later.Get(), nullptr);

  // An object deleted by its owner, not released: null afterwards too.
  ZAVBaseUnknown_WR outlives;
  {
    Target onStack;
    outlives.Bind(&onStack);
    EXPECT_EQ(outlives.Get(), &onStack);
  }
  EXPECT_EQ(outlives.Get(), nullptr);

  // Rebinding and assignment leave the old link and take the new one.
  Target a, b;
  ZAVBaseUnknown_WR ra(&a), rb(&b);
  ra = rb;
  EXPECT_EQ(ra.Get(), &b);
  ZAVBaseUnknown_WR& alias = ra;
  // Self-assignment through an alias. An assignment that dropped its old link before reading the
  // source would leave ra null.
  ra = alias;
  EXPECT_EQ(ra.Get(), &b);
  ra.Bind(&a);
  EXPECT_EQ(ra.Get(), &a);
  ra.Reset();
  EXPECT_EQ(ra.Get(), nullptr);
}

TEST_F(WeakReference, SeesNothingFromTheDyingObjectsDestructor) {
  // Seeded with a non-null address, never followed, so the final null can only have been written
  // by the destructor.
  ZAVBaseUnknown* seen = reinterpret_cast<ZAVBaseUnknown*>(1);
  auto* obj = new Target;
  obj->self.Bind(obj);
  obj->_seenFromDestructor = &seen;
  obj->Release();
  EXPECT_EQ(seen, nullptr);
}

TEST_F(WeakReference, RefusesAnExtension) {
  Target impl;
  Extension ext(&impl);
  ZAVBaseUnknown_WR weak;
  // A refused Bind returns 0, leaves the reference null and records one check failure instead of
  // stopping the program.
  EXPECT_EQ(weak.Bind(&ext), 0);
  EXPECT_EQ(weak.Get(), nullptr);
  ASSERT_EQ(ZAVGetCheckFailures().size(), 1u);
  EXPECT_EQ(ZAVGetCheckFailures()[0].where, "i_pObj->GetImpl() == i_pObj");
  EXPECT_EQ(ZAVGetCheckFailures()[0].what,
            "i_pObj may be an extension; referencing an extension with a weak-ref is not possible.");
  EXPECT_EQ(weak.Bind(ext.GetImpl(0)), 1);
  EXPECT_EQ(weak.Get(), &impl);
  // The failure was expected, so it is taken off the record before the test ends.
  ZAVClearCheckFailures();
}

TEST_F(CarriedCallbacks, AnObjectHasAManagerOnlyOnceAsked) {
  Target publisher;
  // Asking with QueryCallbackManager never makes a manager; the first GetCallbackManager does, and
  // later calls return that same one.
  EXPECT_EQ(publisher.QueryCallbackManager(), nullptr);
  ZAVCallbackManager& made = publisher.GetCallbackManager();
  EXPECT_EQ(&publisher.GetCallbackManager(), &made);
  EXPECT_EQ(publisher.QueryCallbackManager(), &made);
  Target copy(publisher);  // a copy carries no callbacks of the original
  EXPECT_EQ(copy.QueryCallbackManager(), nullptr);
}

TEST_F(CarriedCallbacks, ACallbackMayDestroyThePublisherAndTheDispatchStopsThere) {
  // Released by its last owner, or deleted by its parent: both end the manager.
  for (bool counted : {true, false}) {
    SCOPED_TRACE(counted ? "released" : "deleted");
    int deaths = 0;
    auto* publisher = new Target(&deaths);
    ZAVBaseUnknown_WR weak(publisher);
    std::vector<std::string> ran;
    ZAVCallbackManager& callbacks = publisher->GetCallbackManager();
    callbacks.AddCallback(nullptr, "BeginSelection",
                          [&ran, counted](ZAVCallbackEvent, void* p, ZAVNotification*, void*, ZAVCallbackId) {
                            ran.push_back("destroy");
                            // The second callback argument is the publisher given to
                            // DispatchCallbacks. Its count is 1, so the Release below is the last
                            // one.
                            auto* obj = static_cast<ZAVBaseUnknown*>(p);
                            if (counted) obj->Release();
                            else delete obj;
                          },
                          nullptr);
    callbacks.AddCallback(nullptr, "BeginSelection", Record(ran, "after"), nullptr);
    // The manager goes with the publisher during this call, so callbacks must not be used
    // afterwards. The result is 1 because the second callback never ran.
    EXPECT_EQ(callbacks.DispatchCallbacks("BeginSelection", publisher, nullptr), 1);
    EXPECT_EQ(ran, (std::vector<std::string>{"destroy"}));
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(weak.Get(), nullptr);
  }
}

TEST_F(CarriedCallbacks, ACallbackAddedDuringADispatchWaitsForTheNext) {
  Target publisher;
  std::vector<std::string> ran;
  ZAVCallbackManager& callbacks = publisher.GetCallbackManager();
  callbacks.AddCallback(nullptr, "EndSelection",
                        [&](ZAVCallbackEvent, void*, ZAVNotification*, void*, ZAVCallbackId) {
                          ran.push_back("first");
                          // The list grows while it is being dispatched. Since the new entry is
                          // not run, a callback that keeps adding others cannot make one dispatch
                          // endless.
                          callbacks.AddCallback(nullptr, "EndSelection", Record(ran, "added"), nullptr);
                        },
                        nullptr);
  EXPECT_EQ(callbacks.DispatchCallbacks("EndSelection", &publisher, nullptr), 1);
  EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
}
