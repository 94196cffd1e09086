#pragma once
// The styled-panel framework's events. A style file raises a named event on an object
// (a button of an editor's style raises "ButtonFilePathPressed" on the editor); the
// object's reflection meta-class lists, per event, the factory of a handler object
// (ZAVSYPMetaClassBuilder::SetEventHandlers), and the framework hands the handler the
// sender and the event's arguments (ZAVSYPRaiseEvent, ZAVSYPMetaClass.h).
//
//   class                     holds
//   ZAVSYPEvent               the event's name
//   ZAVSYPEventArgs           the origin (the object the event was raised on, not held)
//                             and the event (held); consumed or not
//   ZAVSYPEventHandler        what a handler answers: handle, its argument class,
//                             whether its target is gone
//   ZAVSYPEventCompatHandler  a handler calling a member of its target, which it refers
//                             to weakly; every broken contract is reported through the
//                             checks of ZAVSYPCheck.h and the handling stops
#include "ZAVBaseUnknown_WR.h"
#include "ZAVSYPCheck.h"
#include "ZAVUnicodeString.h"

class ZAV_EXPORT ZAVSYPEvent : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVSYPEvent)
public:
  explicit ZAVSYPEvent(ZAVUnicodeString name) : _name(std::move(name)) {}
  const ZAVUnicodeString& GetName() const { return _name; }

private:
  ZAVUnicodeString _name;
};

class ZAV_EXPORT ZAVSYPEventArgs : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVSYPEventArgs)
public:
  // origin is not held: arguments live while their event is handled.
  ZAVSYPEventArgs(ZAVBaseUnknown* origin, ZAVSYPEvent* event) : _origin(origin), _event(event) {}
  ZAVBaseUnknown* GetOrigin() const { return _origin; }
  ZAVSYPEvent* GetEvent() const { return _event.get(); }
  // A handler that took the event for itself says so; later handlers may look.
  void Consume() { _consumed = 1; }
  int IsConsumed() const { return _consumed; }

private:
  ZAVBaseUnknown* _origin;
  ZAVSmartPtr<ZAVSYPEvent> _event;
  int _consumed = 0;
};

class ZAV_EXPORT ZAVSYPEventHandler : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVSYPEventHandler)
public:
  virtual void Handle(ZAVBaseUnknown* sender, ZAVSYPEventArgs* args) = 0;
  // The meta-class of the argument class it handles.
  virtual const ZAVMetaClass* GetHandledArgumentsMetaObject() const = 0;
  // 1 when the object it acts on is gone.
  virtual int IsTargetGone() const = 0;
};

// The object as a kind of T, or null (T a class with its meta-class).
template <class T>
T* SYPDynamicCast(ZAVBaseUnknown* obj) {
  return ZAVSysDynamicCast<T>(obj);
}
// The event arguments as a kind of T (ZAVSYPEventArgs or a subclass), or null.
template <class T>
T* SYPEventDynamicCast(ZAVSYPEventArgs* args) {
  return ZAVSysDynamicCast<T>(args);
}

// A handler for an event of Target's class. Call is the function that calls the
// target's event member with the event's name, the sender and an in-out value; it is
// handed the target (never null here).
template <class Target>
class ZAVSYPEventCompatHandler : public ZAVSYPEventHandler {
public:
  using Call = void (*)(Target* target, const ZAVUnicodeString& event, const ZAVBaseUnknown_var& sender,
                        ZAVBaseUnknown_var& inOut);

  // The handler factory's work: null (reported) for a null object or one of another
  // class; a handler without target (reported) for an extension, which cannot be
  // referred to weakly; else a handler of obj. One reference for the caller.
  static ZAVSYPEventHandler* Make(ZAVBaseUnknown* obj, Call call) {
    if (!obj) {
      Check_Pointer_Failed__("i_pObj", __FILE__, __LINE__, nullptr);
      return nullptr;
    }
    Target* target = SYPDynamicCast<Target>(obj);
    if (!target) {
      Check_Pointer_Failed__("pObj", __FILE__, __LINE__, nullptr);
      return nullptr;
    }
    auto* handler = new ZAVSYPEventCompatHandler(call);
    if (obj->GetImpl(0) != obj) {
      Check_TRUE_Failed__("i_pObj->GetImpl() == i_pObj", __FILE__, __LINE__,
                          "i_pObj may be an extension; referencing an extension with a weak-ref is not possible.");
      return handler;
    }
    handler->_target.Bind(obj);
    return handler;
  }

  void Handle(ZAVBaseUnknown* sender, ZAVSYPEventArgs* args) override {
    if (!sender) return Check_Pointer_Failed__("i_pSender", __FILE__, __LINE__, nullptr);
    if (!args) return Check_Pointer_Failed__("i_pArgs", __FILE__, __LINE__, nullptr);
    if (!_call) return Check_TRUE_Failed__("_pFunc != NULL", __FILE__, __LINE__, nullptr);
    ZAVBaseUnknown_var held = _target.Lock();
    if (!held) return;  // the target is gone: nothing to do
    Target* target = SYPDynamicCast<Target>(held.get());
    if (!target) return Check_Pointer_Failed__("pObj", __FILE__, __LINE__, nullptr);
    if (!sender->IsEqual(args->GetOrigin())) return;  // raised on another object
    ZAVSYPEvent* event = args->GetEvent();
    if (!event) return Check_Pointer_Failed__("pEvent", __FILE__, __LINE__, nullptr);
    ZAVBaseUnknown_var inOut;
    _call(target, event->GetName(), ZAVBaseUnknown_var(sender), inOut);
  }
  const ZAVMetaClass* GetHandledArgumentsMetaObject() const override { return ZAVSYPEventArgs::MetaObject(); }
  int IsTargetGone() const override { return _target.IsNull(); }

private:
  explicit ZAVSYPEventCompatHandler(Call call) : _call(call) {}
  ZAVBaseUnknown_WR _target;
  Call _call;
};
