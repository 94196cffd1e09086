#pragma once
// Event callbacks: a publisher (a viewer, the printer manager, a capture button, the
// print dialog) carries a ZAVCallbackManager and dispatches named events through it;
// a client adds a callback for one event and removes it by identifier, or all of its
// callbacks at once. A client must remove its callbacks before it goes away; one that
// may outlive its publisher keeps a weak reference to it (ZAVBaseUnknown_WR.h).
//
// Any object carries one on demand: ZAVBaseUnknown::GetCallbackManager makes it (the
// manager then belongs to the object), QueryCallbackManager answers it or null. A
// callback may destroy the publisher, and with it the manager (a last Release, a
// parent's delete): the dispatch then stops there.
#include "ZAVNotification.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

using ZAVCallbackEvent = const char*;
using ZAVCallbackId = unsigned;  // 0: none

class ZAV_EXPORT ZAVCallbackManager {
public:
  using Function = std::function<void(ZAVCallbackEvent, void* publisher, ZAVNotification*, void* clientData,
                                      ZAVCallbackId)>;

  ZAVCallbackManager() = default;
  // The manager carried by owner (made by ZAVBaseUnknown::GetCallbackManager).
  explicit ZAVCallbackManager(ZAVBaseUnknown* owner) : _owner(owner) {}
  ~ZAVCallbackManager();
  // The object that carries this manager, or null for a free-standing one.
  ZAVBaseUnknown* GetOwner() const { return _owner; }
  ZAVCallbackManager(const ZAVCallbackManager&) = delete;
  ZAVCallbackManager& operator=(const ZAVCallbackManager&) = delete;

  ZAVCallbackId AddCallback(const void* client, ZAVCallbackEvent event, Function f, void* clientData);
  // Binds a method of the client: void Client::cb(ZAVCallbackEvent, void*, ZAVNotification*, void*, ZAVCallbackId).
  template <class Client>
  ZAVCallbackId AddCallback(Client* client, ZAVCallbackEvent event,
                            void (Client::*method)(ZAVCallbackEvent, void*, ZAVNotification*, void*, ZAVCallbackId),
                            void* clientData) {
    return AddCallback(static_cast<const void*>(client), event,
                       [client, method](ZAVCallbackEvent e, void* p, ZAVNotification* n, void* d, ZAVCallbackId id) {
                         (client->*method)(e, p, n, d, id);
                       },
                       clientData);
  }
  // Removal of an unknown identifier does nothing.
  void RemoveCallback(ZAVCallbackId id);
  void RemoveCallbacksOf(const void* client);
  // Every callback of every client (a publisher's class-wide reset).
  void RemoveAllCallbacks() { _entries.clear(); }
  // Runs every callback of the event, in the order added; a callback removed by an
  // earlier one does not run, one added during the dispatch does not run in it, and
  // none runs after one that destroyed the manager. Answers the number run.
  int DispatchCallbacks(ZAVCallbackEvent event, void* publisher, ZAVNotification* n, void* data = nullptr);
  int CountCallbacks(ZAVCallbackEvent event) const;
  int CountCallbacksOf(const void* client) const;

private:
  struct Entry {
    ZAVCallbackId id;
    const void* client;
    std::string event;
    Function f;
    void* clientData;
  };
  ZAVBaseUnknown* _owner = nullptr;
  std::vector<Entry> _entries;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);  // false once destroyed
  ZAVCallbackId _next = 1;
};
