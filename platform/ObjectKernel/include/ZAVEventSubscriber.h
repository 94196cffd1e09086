#pragma once
// ZAVEventSubscriber: an object that adds callbacks on other objects (publishers) and
// keeps track of them, so that it can remove them by publisher, by identifier, or all
// at once; its destructor removes every one still in place. It holds its publishers
// by weak reference: a publisher that dies first takes its callbacks with it, and the
// subscriber then has nothing to remove there.
//
//   call                                   on a live publisher            on a gone one
//   AddCallback(publisher, event, f, data) added to its callback manager   (null publisher: 0)
//   RemoveCallback(publisher, id)          that callback removed          nothing
//   RemoveCallbacksOn(publisher)           this subscriber's removed      nothing
//   RemoveSubscriberCallbacks()            every one of this subscriber's removed
//
// A copy subscribes to nothing; assignment keeps the target's own callbacks.
#include "ZAVBaseUnknown_WR.h"
#include "ZAVCallbackManager.h"
#include <vector>

class ZAV_EXPORT ZAVEventSubscriber : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVEventSubscriber)
public:
  ZAVEventSubscriber() = default;
  ZAVEventSubscriber(const ZAVEventSubscriber& o);
  ZAVEventSubscriber& operator=(const ZAVEventSubscriber& o);
  ~ZAVEventSubscriber() override;

  // Adds f for event on publisher's callback manager (made when it has none), with this
  // subscriber as client. Answers the callback's identifier, or 0 when the publisher is
  // null or an extension (which cannot be referred to weakly), or the event null.
  virtual ZAVCallbackId AddCallback(ZAVBaseUnknown* publisher, ZAVCallbackEvent event,
                                    ZAVCallbackManager::Function f, void* clientData);
  // Binds a method of the subscriber's class:
  // void Class::cb(ZAVCallbackEvent, void* publisher, ZAVNotification*, void* data, ZAVCallbackId).
  template <class Client>
  ZAVCallbackId AddCallback(ZAVBaseUnknown* publisher, ZAVCallbackEvent event,
                            void (Client::*method)(ZAVCallbackEvent, void*, ZAVNotification*, void*, ZAVCallbackId),
                            void* clientData) {
    Client* client = static_cast<Client*>(this);
    return AddCallback(publisher, event,
                       [client, method](ZAVCallbackEvent e, void* p, ZAVNotification* n, void* d, ZAVCallbackId id) {
                         (client->*method)(e, p, n, d, id);
                       },
                       clientData);
  }
  virtual void RemoveCallback(ZAVBaseUnknown* publisher, ZAVCallbackId id);
  virtual void RemoveCallbacksOn(ZAVBaseUnknown* publisher);
  virtual void RemoveSubscriberCallbacks();

  // The callbacks this subscriber keeps track of on publishers that still live.
  int CountSubscriberCallbacks() const;

private:
  struct Subscription {
    ZAVBaseUnknown_WR publisher;
    ZAVCallbackId id;
  };
  void ForgetGonePublishers();
  std::vector<Subscription> _subscriptions;
};
