/*
 * Checks that a listener and its publishers agree on which callbacks exist. A callback added
 * through the listener is kept in the publisher's callback manager and is also counted by the
 * listener. The tests add callbacks, dispatch an event, remove by identifier, by publisher or
 * altogether, and compare both sides after the steps. They also let either side be destroyed
 * first, and pass arguments that must be refused with identifier 0.
 */
#include "ZAVCheckFailure.h"
#include "ZAVEventSubscriber.h"
#include "ZAVTestSupport.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class Publisher : public ZAVBaseUnknown {};

class Listener : public ZAVEventSubscriber {
public:
  void cb_Heard(ZAVCallbackEvent event, void*, ZAVNotification*, void* data, ZAVCallbackId) {
    // The "+data" suffix appears when the client data given to AddCallback reaches the callback,
    // so one string checks both the event and the data.
    heard.push_back(std::string(event) + (data ? "+data" : ""));
  }
  std::vector<std::string> heard;
};

class EventSubscriber : public ZAVTestFixture {};

int Count(Publisher& p, const char* event) {
  // A publisher without a callback manager answers null here, which counts as no callbacks.
  ZAVCallbackManager* m = p.QueryCallbackManager();
  return m ? m->CountCallbacks(event) : 0;
}

}  // namespace

TEST_F(EventSubscriber, RemovesItsCallbacksByIdByPublisherOrAll) {
  Publisher a, b;
  Listener listener;
  int data = 0;
  ZAVCallbackId onA = listener.AddCallback(&a, "PrinterChanged", &Listener::cb_Heard, &data);
  ZAVCallbackId onA2 = listener.AddCallback(&a, "ExtendedOptionsInfoChanged", &Listener::cb_Heard, nullptr);
  listener.AddCallback(&b, "PrinterChanged", &Listener::cb_Heard, nullptr);
  ASSERT_NE(onA, 0u);
  EXPECT_EQ(listener.CountSubscriberCallbacks(), 3);
  a.GetCallbackManager().DispatchCallbacks("PrinterChanged", &a, nullptr);
  // b has a callback for the same event, but dispatching on a must not reach it: it would add a
  // second entry without "+data".
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"PrinterChanged+data"}));

  listener.RemoveCallback(&b, onA2);  // identifiers are the publisher's: b has no such one
  EXPECT_EQ(Count(b, "PrinterChanged"), 1);
  EXPECT_EQ(Count(a, "ExtendedOptionsInfoChanged"), 1);
  listener.RemoveCallback(&a, onA);
  EXPECT_EQ(Count(a, "PrinterChanged"), 0);
  EXPECT_EQ(Count(a, "ExtendedOptionsInfoChanged"), 1);
  listener.RemoveCallbacksOn(&a);
  EXPECT_EQ(Count(a, "ExtendedOptionsInfoChanged"), 0);
  EXPECT_EQ(Count(b, "PrinterChanged"), 1);
  listener.RemoveSubscriberCallbacks();
  EXPECT_EQ(Count(b, "PrinterChanged"), 0);
  EXPECT_EQ(listener.CountSubscriberCallbacks(), 0);
}

TEST_F(EventSubscriber, IsSafeWhicheverGoesFirst) {
  Publisher kept;
  {
    Listener shortLived;
    shortLived.AddCallback(&kept, "BeginSelection", &Listener::cb_Heard, nullptr);
    EXPECT_EQ(Count(kept, "BeginSelection"), 1);
  }
  EXPECT_EQ(Count(kept, "BeginSelection"), 0);  // its destructor removed it

  Listener listener;
  auto* gone = new Publisher;
  listener.AddCallback(gone, "EndSelection", &Listener::cb_Heard, nullptr);
  // This drops the sole reference and deletes the publisher; the listener's count must fall to 0
  // without a call on the listener.
  gone->Release();
  EXPECT_EQ(listener.CountSubscriberCallbacks(), 0);
  listener.RemoveCallbacksOn(gone);  // a stale pointer is only compared, never followed
  listener.RemoveSubscriberCallbacks();

  Listener copy(listener);  // a copy subscribes to nothing
  listener.AddCallback(&kept, "EndSelection", &Listener::cb_Heard, nullptr);
  EXPECT_EQ(copy.CountSubscriberCallbacks(), 0);
  EXPECT_EQ(ZAVEventSubscriber::MetaObject()->GetBase(), ZAVBaseUnknown::MetaObject());
}

TEST_F(EventSubscriber, RefusesWhatItCannotTrack) {
  Listener listener;
  EXPECT_EQ(listener.AddCallback(nullptr, "PrinterChanged", &Listener::cb_Heard, nullptr), 0u);
  Publisher p;
  EXPECT_EQ(listener.AddCallback(&p, nullptr, &Listener::cb_Heard, nullptr), 0u);
  // A refused subscription must not leave an empty callback manager behind on the publisher.
  EXPECT_EQ(p.QueryCallbackManager(), nullptr);
}
