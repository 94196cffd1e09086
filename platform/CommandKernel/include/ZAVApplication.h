#pragma once
// The application object. There is at most one main application; it may be a
// plain ZAVApplication (batch) or a ZAVInteractiveApplication (a user at a screen),
// or there may be none. The host makes it; tests switch between the three kinds.
#include "ZAVCommand.h"

class ZAV_EXPORT ZAVApplication : public ZAVCommand {
  ZAV_DECLARE_CLASS(ZAVApplication)
public:
  explicit ZAVApplication(const ZAVString& name = "ZAVApplication");
  ~ZAVApplication() override;
  // The main application, or null.
  static ZAVApplication* MainApplication();
};

class ZAV_EXPORT ZAVInteractiveApplication : public ZAVApplication {
  ZAV_DECLARE_CLASS(ZAVInteractiveApplication)
public:
  using TimeOutCallback = void (*)(ZAVCommand* client, int milliseconds, void* data);

  explicit ZAVInteractiveApplication(const ZAVString& name = "ZAVInteractiveApplication");
  ~ZAVInteractiveApplication() override;

  // The busy cursor a long callback switches on lasts until the user's action ends
  // (EndUserAction), as an event loop puts the cursor back when it is idle again.
  void SetBusyCursor(int on) { _busy = on; }
  int GetBusyCursor() const { return _busy; }
  // Called by the toolkit when a user action (or a round of time-outs) has been
  // handled: the busy cursor goes back to normal.
  void EndUserAction();
  void UpdateDisplay() { ++_displayUpdates; }
  int GetDisplayUpdateCount() const { return _displayUpdates; }

  // One-shot time-out: after the delay the callback runs once with the client.
  // A client that is destroyed loses its pending time-outs.
  void AddTimeOut(int milliseconds, ZAVCommand* client, void* data, TimeOutCallback callback);
  // Removes the client's pending time-outs of that delay; nothing pending is fine.
  void RemoveTimeOut(int milliseconds, ZAVCommand* client);
  int CountTimeOuts() const { return static_cast<int>(_timeOuts.size()); }
  // The stand-in has no clock: the host and the tests let time pass by firing
  // what is pending (those added by the callbacks wait for the next call).
  // Answers the number fired.
  int FireTimeOuts();

  void DropTimeOutsOf(ZAVCommand* client);

private:
  struct TimeOut {
    int milliseconds;
    ZAVCommand* client;
    void* data;
    TimeOutCallback callback;
  };
  std::vector<TimeOut> _timeOuts;
  int _busy = 0;
  int _displayUpdates = 0;
};
