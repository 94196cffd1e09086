#pragma once
// ZAVVidEventHandler: a handler for a widget's named event (ZAVVidWidget::AddHandler)
// that calls a member of an object, the way a control handles the events of the
// widgets it made:
//
//     AddHandler(ZAVVidCtlButton::Click(),
//                ZAVVidMakeEventHandler(this, &MyCtl::OnClick).get());
//     void MyCtl::OnClick(ZAVBaseUnknown* sender, ZAVSYPEventArgs* args);
//
// The handler refers to its object weakly: it never keeps it alive, and once the
// object is gone the handler does nothing (and says its target is gone, so the widget
// drops it). Args may be ZAVSYPEventArgs or a subclass (ZAVVidMouseEventArgs, ...):
// arguments of another class are passed as null, for the member to report.
#include "ZAVSYPEvents.h"

template <class Target, class Args = ZAVSYPEventArgs>
class ZAVVidEventHandler : public ZAVSYPEventHandler {
public:
  using Member = void (Target::*)(ZAVBaseUnknown* sender, Args* args);

  // target must be its own object (not an extension); member not null.
  ZAVVidEventHandler(Target* target, Member member) : _target(target), _member(member) {}

  void Handle(ZAVBaseUnknown* sender, ZAVSYPEventArgs* args) override {
    ZAVBaseUnknown_var held = _target.Lock();
    if (!held || !_member) return;
    Target* target = dynamic_cast<Target*>(held.get());
    if (!target) return;
    (target->*_member)(sender, args ? SYPEventDynamicCast<Args>(args) : nullptr);
  }
  const ZAVMetaClass* GetHandledArgumentsMetaObject() const override { return Args::MetaObject(); }
  int IsTargetGone() const override { return _target.IsNull(); }

private:
  ZAVBaseUnknown_WR _target;
  Member _member;
};

// A new handler (held by the answer) calling member of target.
template <class Target, class Args>
ZAVSmartPtr<ZAVSYPEventHandler> ZAVVidMakeEventHandler(Target* target, void (Target::*member)(ZAVBaseUnknown*, Args*)) {
  return ZAVSmartPtr<ZAVSYPEventHandler>::Adopt(new ZAVVidEventHandler<Target, Args>(target, member));
}
