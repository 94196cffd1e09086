#pragma once
// ZAVNotification: the base of every notification that commands send each other.
// Notifications are told apart by class (IsA / IsAKindOf).
#include "ZAVBaseUnknown.h"

class ZAV_EXPORT ZAVNotification : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVNotification)
public:
  explicit ZAVNotification(int flag = 0) : _flag(flag) {}
  int GetFlag() const { return _flag; }

private:
  int _flag;
};

// Declares a notification class with no payload: its own meta-class (framework
// "Velorin") and nothing else. Pair with ZAV_IMPLEMENT_NOTIFICATION in a source file.
#define ZAV_DECLARE_NOTIFICATION(Exported, Class)       \
  class Exported Class : public ZAVNotification {       \
    ZAV_DECLARE_CLASS(Class)                            \
  public:                                               \
    explicit Class(int flag = 0) : ZAVNotification(flag) {} \
  };
#define ZAV_IMPLEMENT_NOTIFICATION(Class, Framework) ZAV_IMPLEMENT_CLASS(Class, ZAVNotification, Framework)
