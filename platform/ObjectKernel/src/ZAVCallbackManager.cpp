/*
 * Keeps an ordered list of callbacks, each tied to a client and an event, and runs those of one
 * event when it is dispatched. Adding hands out an id, and both removal and a running dispatch use
 * that id to find the entry again. A callback may therefore add or remove entries while a dispatch
 * is running.
 */
#include "ZAVCallbackManager.h"

#include <algorithm>
#include <memory>
#include <string>

ZAVCallbackManager::~ZAVCallbackManager() { *_alive = false; }

ZAVCallbackId ZAVCallbackManager::AddCallback(const void* client, ZAVCallbackEvent event, Function f,
                                              void* clientData) {
  if (!event || !f) return 0;
  ZAVCallbackId id = _next++;
  _entries.push_back({id, client, event, std::move(f), clientData});
  return id;
}

void ZAVCallbackManager::RemoveCallback(ZAVCallbackId id) {
  std::erase_if(_entries, [id](const Entry& e) { return e.id == id; });
}

void ZAVCallbackManager::RemoveCallbacksOf(const void* client) {
  std::erase_if(_entries, [client](const Entry& e) { return e.client == client; });
}

int ZAVCallbackManager::DispatchCallbacks(ZAVCallbackEvent event, void* publisher, ZAVNotification* n, void* data) {
  if (!event) return 0;
  // A callback may destroy this manager (by releasing or deleting its publisher): the
  // token says so, and nothing of the manager is touched afterwards.
  std::shared_ptr<bool> alive = _alive;
  // Ids are collected, not iterators, because a callback may change _entries. One removed before
  // its turn is no longer found and is skipped; one added during the dispatch waits for the next.
  std::vector<ZAVCallbackId> due;
  for (const Entry& e : _entries)
    if (e.event == event) due.push_back(e.id);
  int run = 0;
  for (ZAVCallbackId id : due) {
    auto it = std::find_if(_entries.begin(), _entries.end(), [id](const Entry& e) { return e.id == id; });
    if (it == _entries.end()) continue;
    Function f = it->f;  // the callback may remove itself
    void* clientData = it->clientData;
    // The clientData given at registration wins; the dispatch's own data is passed only when that
    // is null.
    f(event, publisher, n, clientData ? clientData : data, id);
    ++run;
    if (!*alive) break;
  }
  return run;
}

int ZAVCallbackManager::CountCallbacks(ZAVCallbackEvent event) const {
  if (!event) return 0;
  return static_cast<int>(std::count_if(_entries.begin(), _entries.end(), [event](const Entry& e) { return e.event == event; }));
}

int ZAVCallbackManager::CountCallbacksOf(const void* client) const {
  return static_cast<int>(std::count_if(_entries.begin(), _entries.end(), [client](const Entry& e) { return e.client == client; }));
}
