#pragma once
// The command tree. Every dialog, control and controller is a ZAVCommand with a
// father (not an owner). A command sends a notification to a destination; when
// the destination has no subscription for that publisher and notification, the
// notification travels up to the destination's father, and so on, until one takes
// it or the root is passed. The sender stays the command that sent it.
//
// A subscription is held by the subscriber (the command whose method runs) and
// names a publisher and a notification class: a notification of that class or a
// kind of it, sent by that publisher, runs the method when it reaches the subscriber.
// Several subscriptions of one subscriber may take the same notification; all run.
//
// Destruction: RequestDelayedDestruction queues the command; the queue runs after
// the current user action (ZAVCommand::RunDelayedDestructions). ZAVCommandDeletion
// destroys at once. A destroyed command leaves no subscription naming it behind.
#include "ZAVNotification.h"
#include "ZAVString.h"
#include <functional>
#include <unordered_map>
#include <vector>

class ZAVCommand;
using ZAVCommandCallbackId = unsigned;  // 0: none

class ZAV_EXPORT ZAVCommand : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVCommand)
public:
  using Method = std::function<void(ZAVCommand* sender, ZAVNotification*, void* data)>;

  explicit ZAVCommand(ZAVCommand* father = nullptr, const ZAVString& name = ZAVString());
  ZAVCommand(const ZAVCommand&) = delete;
  ZAVCommand& operator=(const ZAVCommand&) = delete;
  ~ZAVCommand() override;

  const ZAVString& GetName() const { return _name; }
  void SetName(const ZAVString& name) { _name = name; }
  // The names from the root down to this command, joined by "/".
  ZAVString GetPath() const;

  void SetFather(ZAVCommand* father);
  ZAVCommand* GetFather() const { return _father; }

  // Sends n from this command to destination (null: nowhere).
  void SendNotification(ZAVCommand* destination, ZAVNotification* n);

  // Subscribes a method of this command (this must be a Subscriber).
  template <class Subscriber>
  ZAVCommandCallbackId AddAnalyseNotificationCB(ZAVCommand* publisher, ZAVNotification* n,
                                                void (Subscriber::*method)(ZAVCommand*, ZAVNotification*, void*),
                                                void* data) {
    Subscriber* self = static_cast<Subscriber*>(this);
    return AddAnalyseNotificationCB(publisher, n ? n->IsA() : nullptr,
                                    Method([self, method](ZAVCommand* s, ZAVNotification* m, void* d) { (self->*method)(s, m, d); }),
                                    data);
  }
  ZAVCommandCallbackId AddAnalyseNotificationCB(ZAVCommand* publisher, const char* notificationClass, Method method,
                                                void* data);
  // Ends the subscriptions of this command to that publisher's notification class
  // (null notification: all of that publisher's).
  void RemoveAnalyseNotificationCB(ZAVCommand* publisher, ZAVNotification* n);
  void RemoveAnalyseNotificationCB(ZAVCommandCallbackId id);
  int CountSubscriptions() const { return _subscriptionCount; }

  // Runs the matching subscriptions; 1 when at least one ran (the travel stops).
  virtual int AnalyseNotification(ZAVCommand* sender, ZAVNotification* n);

  // Non-zero while a test run is captured / replayed: the recorder's mode
  // (ZAVRecord.h), 0 when there is no recorder.
  int IsCapture() const;
  int IsReplay() const;

  void RequestDelayedDestruction();
  // Destroys the queued commands; answers how many.
  static int RunDelayedDestructions();
  static int CountDelayedDestructions();
  // 1 while the command exists (it may be asked of a dangling pointer).
  static int IsAlive(const ZAVCommand* command);

  // Observes the travel of every notification, for the test recorders and the host.
  // Each SendNotification reports Sent (command: the destination, may be null), then
  // Taken when a command takes it, just before that command's subscriptions run
  // (command: the taker; nothing when nobody takes it), then Ended (command: null;
  // the taker may be gone by then). Notifications sent by the taker's subscriptions
  // travel in between, so every Taken and Ended belongs to the latest Sent still open.
  // Answers the previous observer.
  enum class Step { Sent, Taken, Ended };
  using Observer = std::function<void(Step, ZAVCommand* sender, ZAVCommand* command, ZAVNotification*)>;
  static Observer SetNotificationObserver(Observer observer);

  // A hook run by every command's destructor; the application uses it to drop the
  // time-outs of a client that is gone.
  using DestructionHook = void (*)(ZAVCommand*);
  static void SetDestructionHook(DestructionHook hook);

private:
  struct Subscription {
    ZAVCommandCallbackId id;
    ZAVCommand* publisher;
    std::string notificationClass;
    Method method;
    void* data;
  };
  ZAVString _name;
  ZAVCommand* _father = nullptr;
  std::vector<ZAVCommand*> _sons;
  // By publisher, each in the order subscribed: a notification looks up its sender
  // and a destroyed publisher drops its own entry, whatever the number of others.
  std::unordered_map<ZAVCommand*, std::vector<Subscription>> _subscriptions;
  int _subscriptionCount = 0;
};

// Destroys a command at once (null does nothing).
ZAV_EXPORT void ZAVCommandDeletion(ZAVCommand* command);
