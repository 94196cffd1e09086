#include "ZAVCommand.h"

#include <algorithm>
#include <deque>
#include <unordered_set>

ZAV_IMPLEMENT_CLASS(ZAVCommand, ZAVBaseUnknown, "CommandKernel")

namespace {

struct Tree {
  std::unordered_set<const ZAVCommand*> alive;
  std::deque<ZAVCommand*> delayed;
  ZAVCommand::Observer observer;
  ZAVCommand::DestructionHook destructionHook = nullptr;
  ZAVCommandCallbackId nextId = 1;
};

Tree& TheTree() {
  static Tree* tree = new Tree;
  return *tree;
}

}  // namespace

ZAVCommand::ZAVCommand(ZAVCommand* father, const ZAVString& name) : _name(name) {
  TheTree().alive.insert(this);
  SetFather(father);
}

ZAVCommand::~ZAVCommand() {
  Tree& t = TheTree();
  if (t.destructionHook) t.destructionHook(this);
  t.alive.erase(this);
  std::erase(t.delayed, this);
  for (ZAVCommand* son : _sons) son->_father = nullptr;
  if (_father) std::erase(_father->_sons, this);
  for (const ZAVCommand* c : t.alive) {
    auto* other = const_cast<ZAVCommand*>(c);
    std::erase_if(other->_subscriptions, [this](const Subscription& s) { return s.publisher == this; });
  }
}

ZAVString ZAVCommand::GetPath() const {
  std::vector<const ZAVCommand*> chain;
  for (const ZAVCommand* c = this; c; c = c->_father) chain.push_back(c);
  std::string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!path.empty()) path += "/";
    path += (*it)->_name.Str();
  }
  return ZAVString(path);
}

void ZAVCommand::SetFather(ZAVCommand* father) {
  // A command never becomes its own ancestor: the travel of notifications must end.
  for (ZAVCommand* c = father; c; c = c->_father)
    if (c == this) return;
  if (_father) std::erase(_father->_sons, this);
  _father = father;
  if (_father) _father->_sons.push_back(this);
}

void ZAVCommand::SendNotification(ZAVCommand* destination, ZAVNotification* n) {
  if (!n) return;
  Tree& t = TheTree();
  if (t.observer) t.observer(Step::Sent, this, destination, n);
  // Hold the notification: a callback may release the last other reference to it.
  n->AddRef();
  for (ZAVCommand* c = destination; c && IsAlive(c); c = c->_father)
    if (c->AnalyseNotification(this, n)) break;
  // The sender may be gone: a callback may have destroyed it.
  if (t.observer) t.observer(Step::Ended, IsAlive(this) ? this : nullptr, nullptr, n);
  n->Release();
}

ZAVCommandCallbackId ZAVCommand::AddAnalyseNotificationCB(ZAVCommand* publisher, const char* notificationClass,
                                                          Method method, void* data) {
  if (!publisher || !notificationClass || !method) return 0;
  ZAVCommandCallbackId id = TheTree().nextId++;
  _subscriptions.push_back({id, publisher, notificationClass, std::move(method), data});
  return id;
}

void ZAVCommand::RemoveAnalyseNotificationCB(ZAVCommand* publisher, ZAVNotification* n) {
  std::string cls = n ? n->IsA() : "";
  std::erase_if(_subscriptions, [&](const Subscription& s) {
    return s.publisher == publisher && (cls.empty() || s.notificationClass == cls);
  });
}

void ZAVCommand::RemoveAnalyseNotificationCB(ZAVCommandCallbackId id) {
  std::erase_if(_subscriptions, [id](const Subscription& s) { return s.id == id; });
}

int ZAVCommand::AnalyseNotification(ZAVCommand* sender, ZAVNotification* n) {
  std::vector<ZAVCommandCallbackId> due;
  for (const Subscription& s : _subscriptions)
    if (s.publisher == sender && n->IsAKindOf(s.notificationClass.c_str())) due.push_back(s.id);
  int ran = 0;
  for (ZAVCommandCallbackId id : due) {
    // A callback may end later subscriptions, or destroy this command outright.
    if (!IsAlive(this)) break;
    auto it = std::find_if(_subscriptions.begin(), _subscriptions.end(), [id](const Subscription& s) { return s.id == id; });
    if (it == _subscriptions.end()) continue;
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
  if (std::find(delayed.begin(), delayed.end(), this) == delayed.end()) delayed.push_back(this);
}

int ZAVCommand::RunDelayedDestructions() {
  auto& delayed = TheTree().delayed;
  int n = 0;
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
