/*
 * Carries notifications up the chain of fathers and keeps the records that let commands be
 * destroyed on the way. SendNotification asks the commands from the destination upwards, and
 * AnalyseNotification runs the subscriptions that match the sender. All commands share one Tree,
 * which knows who is alive, who waits for destruction and who subscribes to whom. A subscription
 * is recorded both in its subscriber and in subscribersOf, and the two must change together.
 */
#include "ZAVCommand.h"
#include "ZAVRecord.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <unordered_map>
#include <unordered_set>

ZAV_IMPLEMENT_CLASS(ZAVCommand, ZAVBaseUnknown, "CommandKernel")

namespace {

struct Tree {
  // Searched by address alone, so IsAlive can answer for a pointer without reading through it.
  std::unordered_set<const ZAVCommand*> alive;
  std::deque<ZAVCommand*> delayed;
  ZAVCommand::Observer observer;
  ZAVCommand::DestructionHook destructionHook = nullptr;
  // Starts at 1 because 0 is the answer for a refused subscription.
  ZAVCommandCallbackId nextId = 1;
  // For each publisher, the subscribers that hold subscriptions naming it: a
  // destroyed publisher visits only those, so destroying a dialog costs its own
  // size, not its size times every command alive.
  std::unordered_map<const ZAVCommand*, std::unordered_set<ZAVCommand*>> subscribersOf;
};

Tree& TheTree() {
  // Never freed, so commands destroyed while the program exits still find it.
  static Tree* tree = new Tree;
  return *tree;
}

void ForgetSubscriber(Tree& t, const ZAVCommand* publisher, ZAVCommand* subscriber) {
  auto it = t.subscribersOf.find(publisher);
  if (it == t.subscribersOf.end()) return;
  it->second.erase(subscriber);
  if (it->second.empty()) t.subscribersOf.erase(it);
}

// Sons mostly go newest first: searched from the end, each is found at once.
void RemoveSon(std::vector<ZAVCommand*>& sons, const ZAVCommand* son) {
  auto it = std::find(sons.rbegin(), sons.rend(), son);
  // A reverse iterator's base() is one element further on, hence the next. With sons A, B, C and B
  // found, next(it) stands on A and its base() is B, the one to erase.
  if (it != sons.rend()) sons.erase(std::next(it).base());
}

}  // namespace

ZAVCommand::ZAVCommand(ZAVCommand* father, const ZAVString& name) : _name(name) {
  TheTree().alive.insert(this);
  SetFather(father);
}

ZAVCommand::~ZAVCommand() {
  Tree& t = TheTree();
  // The command still counts as alive here, but its derived parts are already destroyed.
  if (t.destructionHook) t.destructionHook(this);
  t.alive.erase(this);
  std::erase(t.delayed, this);
  // Sons are not destroyed with their father; each is left as a root.
  for (ZAVCommand* son : _sons) son->_father = nullptr;
  if (_father) RemoveSon(_father->_sons, this);
  // The subscriptions of others that name this command, then its own.
  if (auto it = t.subscribersOf.find(this); it != t.subscribersOf.end()) {
    // The set is moved out so that its map entry can go before the loop. A command subscribed to
    // itself is in this set too, so its own entry is gone before the last loop runs.
    const std::unordered_set<ZAVCommand*> subscribers = std::move(it->second);
    t.subscribersOf.erase(it);
    for (ZAVCommand* subscriber : subscribers) {
      auto own = subscriber->_subscriptions.find(this);
      if (own == subscriber->_subscriptions.end()) continue;
      subscriber->_subscriptionCount -= static_cast<int>(own->second.size());
      subscriber->_subscriptions.erase(own);
    }
  }
  for (const auto& [publisher, subscriptions] : _subscriptions) ForgetSubscriber(t, publisher, this);
}

ZAVString ZAVCommand::GetPath() const {
  std::vector<const ZAVCommand*> chain;
  for (const ZAVCommand* c = this; c; c = c->_father) chain.push_back(c);
  std::string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    // A separator is added only once the path has text: an unnamed root with a son "B" gives "B",
    // while "A", an unnamed son and "C" give "A//C".
    if (!path.empty()) path += "/";
    path += (*it)->_name.Str();
  }
  return ZAVString(path);
}

void ZAVCommand::SetFather(ZAVCommand* father) {
  // A command never becomes its own ancestor: the travel of notifications must end.
  for (ZAVCommand* c = father; c; c = c->_father)
    if (c == this) return;
  if (_father) RemoveSon(_father->_sons, this);
  _father = father;
  if (_father) _father->_sons.push_back(this);
}

void ZAVCommand::SendNotification(ZAVCommand* destination, ZAVNotification* n) {
  if (!n) return;
  Tree& t = TheTree();
  if (t.observer) t.observer(Step::Sent, this, destination, n);
  // Hold the notification: a callback may release the last other reference to it.
  n->AddRef();
  // Each step reads the father only after the command answered 0, which in the base
  // AnalyseNotification means that no callback ran. Once one has run, this command may be gone, so
  // the code below no longer uses its members.
  for (ZAVCommand* c = destination; c && IsAlive(c); c = c->_father)
    if (c->AnalyseNotification(this, n)) break;
  // The sender may be gone: a callback may have destroyed it.
  if (t.observer) t.observer(Step::Ended, IsAlive(this) ? this : nullptr, nullptr, n);
  n->Release();
}

ZAVCommandCallbackId ZAVCommand::AddAnalyseNotificationCB(ZAVCommand* publisher, const char* notificationClass,
                                                          Method method, void* data) {
  if (!publisher || !notificationClass || !method) return 0;
  Tree& t = TheTree();
  ZAVCommandCallbackId id = t.nextId++;
  // Subscribing the same method twice is not merged: each call gets its own id and both run.
  _subscriptions[publisher].push_back({id, publisher, notificationClass, std::move(method), data});
  ++_subscriptionCount;
  t.subscribersOf[publisher].insert(this);
  return id;
}

void ZAVCommand::RemoveAnalyseNotificationCB(ZAVCommand* publisher, ZAVNotification* n) {
  auto it = _subscriptions.find(publisher);
  if (it == _subscriptions.end()) return;
  // Class names must be equal here, while delivery also accepts derived classes. Passing a derived
  // notification therefore leaves a subscription to its base class in place.
  std::string cls = n ? n->IsA() : "";
  _subscriptionCount -= static_cast<int>(
      std::erase_if(it->second, [&](const Subscription& s) { return cls.empty() || s.notificationClass == cls; }));
  if (!it->second.empty()) return;
  _subscriptions.erase(it);
  ForgetSubscriber(TheTree(), publisher, this);
}

void ZAVCommand::RemoveAnalyseNotificationCB(ZAVCommandCallbackId id) {
  for (auto it = _subscriptions.begin(); it != _subscriptions.end(); ++it) {
    const size_t removed = std::erase_if(it->second, [id](const Subscription& s) { return s.id == id; });
    if (!removed) continue;
    _subscriptionCount -= static_cast<int>(removed);
    if (it->second.empty()) {
      // Copied first, because erasing the entry destroys the key that holds it.
      ZAVCommand* publisher = it->first;
      _subscriptions.erase(it);
      ForgetSubscriber(TheTree(), publisher, this);
    }
    return;
  }
}

int ZAVCommand::AnalyseNotification(ZAVCommand* sender, ZAVNotification* n) {
  auto found = _subscriptions.find(sender);
  if (found == _subscriptions.end()) return 0;
  // Ids are collected first because callbacks may change the lists. With 4, 5 and 6 due, if 4 ends
  // 5, then 5 is skipped and 6 still runs; a subscription added meanwhile waits for the next
  // notification.
  std::vector<ZAVCommandCallbackId> due;
  for (const Subscription& s : found->second)
    if (n->IsAKindOf(s.notificationClass.c_str())) due.push_back(s.id);
  int ran = 0;
  for (ZAVCommandCallbackId id : due) {
    // A callback may end later subscriptions, or destroy this command outright.
    if (!IsAlive(this)) break;
    // Searched again for each id: if a callback destroyed the sender, its destructor removed this
    // entry and the loop ends.
    auto subscriptions = _subscriptions.find(sender);
    if (subscriptions == _subscriptions.end()) break;
    auto it = std::find_if(subscriptions->second.begin(), subscriptions->second.end(),
                           [id](const Subscription& s) { return s.id == id; });
    if (it == subscriptions->second.end()) continue;
    // Run from a copy, since the callback may remove its own subscription and with it the stored
    // function.
    Method method = it->method;
    void* data = it->data;
    if (!ran && TheTree().observer) TheTree().observer(Step::Taken, sender, this, n);
    method(sender, n, data);
    ran = 1;
  }
  return ran;
}

void ZAVCommand::RequestDelayedDestruction() {
  auto& delayed = TheTree().delayed;
  // Queued at most once, so the queue run deletes a command only once.
  if (std::find(delayed.begin(), delayed.end(), this) == delayed.end()) delayed.push_back(this);
}

int ZAVCommand::RunDelayedDestructions() {
  auto& delayed = TheTree().delayed;
  int n = 0;
  // Runs until the queue is empty, so commands queued by the destructors go in the same call. A
  // queued command deleted by another's destructor leaves the queue and is not counted.
  while (!delayed.empty()) {
    ZAVCommand* c = delayed.front();
    delayed.pop_front();
    delete c;  // its destructor removes any of its sons from the queue
    ++n;
  }
  return n;
}

int ZAVCommand::CountDelayedDestructions() { return static_cast<int>(TheTree().delayed.size()); }

int ZAVCommand::IsAlive(const ZAVCommand* command) { return command && TheTree().alive.count(command) ? 1 : 0; }

ZAVCommand::Observer ZAVCommand::SetNotificationObserver(Observer observer) {
  Observer previous = std::move(TheTree().observer);
  TheTree().observer = std::move(observer);
  return previous;
}

void ZAVCommand::SetDestructionHook(DestructionHook hook) { TheTree().destructionHook = hook; }

void ZAVCommandDeletion(ZAVCommand* command) { delete command; }

int ZAVCommand::IsCapture() const {
  const ZAVRecord* record = ZAVRecord::GetMain();
  return record ? record->IsCapture() : 0;
}

int ZAVCommand::IsReplay() const {
  const ZAVRecord* record = ZAVRecord::GetMain();
  return record ? record->IsReplay() : 0;
}
