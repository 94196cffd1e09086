/*
 * Lets an object subscribe to the events of publishers and takes its callbacks back when it is
 * destroyed. Each subscription pairs a weak reference to the publisher with the id its callback
 * manager gave; the subscriber is recorded there as the client. A publisher may die first: its
 * weak reference then reads null and removal has nothing to do for it.
 */
#include "ZAVEventSubscriber.h"

#include <algorithm>

ZAV_IMPLEMENT_CLASS(ZAVEventSubscriber, ZAVBaseUnknown, "ObjectKernel")

namespace {

// The manager a live publisher carries, or null.
ZAVCallbackManager* ManagerOf(const ZAVBaseUnknown_WR& publisher) {
  ZAVBaseUnknown* p = publisher.Get();
  return p ? p->QueryCallbackManager() : nullptr;
}

}  // namespace

// Subscriptions are not copied: the callbacks belong to o, and with shared ids one object could
// remove the other's.
ZAVEventSubscriber::ZAVEventSubscriber(const ZAVEventSubscriber& o) : ZAVBaseUnknown(o) {}

ZAVEventSubscriber& ZAVEventSubscriber::operator=(const ZAVEventSubscriber& o) {
  ZAVBaseUnknown::operator=(o);
  return *this;
}

ZAVEventSubscriber::~ZAVEventSubscriber() { RemoveSubscriberCallbacks(); }

ZAVCallbackId ZAVEventSubscriber::AddCallback(ZAVBaseUnknown* publisher, ZAVCallbackEvent event,
                                              ZAVCallbackManager::Function f, void* clientData) {
  if (!publisher || !event || !f) return 0;
  ZAVBaseUnknown_WR weak;
  // The weak reference is bound before the callback is registered, so a failed bind leaves nothing
  // behind in the manager.
  if (!weak.Bind(publisher)) return 0;
  // Records of dead publishers are swept here, so they do not pile up as publishers come and go.
  ForgetGonePublishers();
  ZAVCallbackId id = publisher->GetCallbackManager().AddCallback(static_cast<const void*>(this), event,
                                                                 std::move(f), clientData);
  if (id) _subscriptions.push_back({std::move(weak), id});
  return id;
}

void ZAVEventSubscriber::RemoveCallback(ZAVBaseUnknown* publisher, ZAVCallbackId id) {
  if (!publisher) return;
  // The id is matched together with its publisher, since another manager may hand out the same
  // number.
  auto it = std::find_if(_subscriptions.begin(), _subscriptions.end(),
                         [&](const Subscription& s) { return s.id == id && s.publisher.Get() == publisher; });
  if (it == _subscriptions.end()) return;
  if (ZAVCallbackManager* callbacks = ManagerOf(it->publisher)) callbacks->RemoveCallback(id);
  _subscriptions.erase(it);
}

void ZAVEventSubscriber::RemoveCallbacksOn(ZAVBaseUnknown* publisher) {
  if (!publisher) return;
  std::erase_if(_subscriptions, [&](const Subscription& s) {
    if (s.publisher.Get() != publisher) return false;
    if (ZAVCallbackManager* callbacks = ManagerOf(s.publisher)) callbacks->RemoveCallback(s.id);
    return true;
  });
}

void ZAVEventSubscriber::RemoveSubscriberCallbacks() {
  // Taken out first: a removal never runs a callback, but keep the list consistent anyway.
  std::vector<Subscription> all = std::move(_subscriptions);
  _subscriptions.clear();
  for (const Subscription& s : all)
    if (ZAVCallbackManager* callbacks = ManagerOf(s.publisher)) callbacks->RemoveCallback(s.id);
}

int ZAVEventSubscriber::CountSubscriberCallbacks() const {
  // Records of dead publishers can stay in the list until the next AddCallback, so they are left
  // out of the count.
  return static_cast<int>(std::count_if(_subscriptions.begin(), _subscriptions.end(),
                                        [](const Subscription& s) { return s.publisher.Get() != nullptr; }));
}

void ZAVEventSubscriber::ForgetGonePublishers() {
  std::erase_if(_subscriptions, [](const Subscription& s) { return s.publisher.Get() == nullptr; });
}
