/*
 * Gives a bound principal object access to properties and event handlers by name. Each access
 * locks the principal, finds the metaclass nearest to its class and forwards the call there.
 * Attached properties live in the adapter's own map and need no principal, and modification
 * notices are logged and passed to the observer.
 */
#include "ZAVSYPReflectableAdapter.h"

#include "ZAVSYPMetaClass.h"

ZAV_IMPLEMENT_CLASS(ZAVSYPReflectableAdapter, ZAVISYPReflectable, "Reflection")

ZAVSYPReflectableAdapter::ZAVSYPReflectableAdapter() = default;
ZAVSYPReflectableAdapter::~ZAVSYPReflectableAdapter() = default;

// Flag 0 answers the principal, any other flag the adapter itself.
ZAVBaseUnknown* ZAVSYPReflectableAdapter::GetImpl(int flag) { return flag == 0 ? _principal.Get() : this; }

// A bound principal is not replaced: offering the same one again answers 1, a different one 0.
int ZAVSYPReflectableAdapter::SetImpl(ZAVBaseUnknown* principal) {
  if (_principal.Get()) return _principal.Get() == principal ? 1 : 0;
  return _principal.Bind(principal);
}

// Climbs from the principal's own class through its bases and stops at the first with a metaclass.
// If C derives from B and B from A, and only A has one, C and B are passed over and A's is
// returned.
const ZAVSYPMetaClass* ZAVSYPReflectableAdapter::GetSYPMetaClass() {
  ZAVBaseUnknown* principal = _principal.Get();
  if (!principal) return nullptr;
  for (const ZAVMetaClass* m = principal->GetMetaObject(); m; m = m->GetBase())
    if (const ZAVSYPMetaClass* syp = ZAVSYPMetaClass::Obtain(m->GetClassName())) return syp;
  return nullptr;
}

namespace {

// The type of the value selects the SetProperty overload of the metaclass; without a metaclass the
// result is E_FAIL.
template <class Value>
HRESULT Set(ZAVSYPReflectableAdapter& a, ZAVBaseUnknown* principal, const char* name, const Value& v) {
  const ZAVSYPMetaClass* m = a.GetSYPMetaClass();
  return m ? m->SetProperty(principal, name, v) : E_FAIL;
}

template <class Value>
HRESULT Get(ZAVSYPReflectableAdapter& a, ZAVBaseUnknown* principal, const char* name, Value& v) {
  const ZAVSYPMetaClass* m = a.GetSYPMetaClass();
  return m ? m->GetProperty(principal, name, v) : E_FAIL;
}

}  // namespace

// The principal is held for the call: a setter may release what holds it.
#define ZAV_SYP_ACCESS(Fn, value)                               \
  ZAVBaseUnknown_var principal = _principal.Lock();             \
  return principal ? Fn(*this, principal.get(), name, value) : E_FAIL;

// The macro declares a local and returns, so it has to be the whole body. An unavailable principal
// gives E_FAIL.
HRESULT ZAVSYPReflectableAdapter::SetProperty(const char* name, int value) { ZAV_SYP_ACCESS(Set, value) }
HRESULT ZAVSYPReflectableAdapter::SetProperty(const char* name, const ZAVUnicodeString& value) {
  ZAV_SYP_ACCESS(Set, value)
}
HRESULT ZAVSYPReflectableAdapter::SetProperty(const char* name, const ZAVBaseUnknown_var& value) {
  ZAV_SYP_ACCESS(Set, value)
}
HRESULT ZAVSYPReflectableAdapter::GetProperty(const char* name, int& value) { ZAV_SYP_ACCESS(Get, value) }
HRESULT ZAVSYPReflectableAdapter::GetProperty(const char* name, ZAVUnicodeString& value) {
  ZAV_SYP_ACCESS(Get, value)
}
HRESULT ZAVSYPReflectableAdapter::GetProperty(const char* name, ZAVBaseUnknown_var& value) {
  ZAV_SYP_ACCESS(Get, value)
}

#undef ZAV_SYP_ACCESS

ZAVSYPEventHandler* ZAVSYPReflectableAdapter::GetEventHandler(const char* eventName) {
  // Held until the return, so the principal stays alive while the handler factory runs on it.
  ZAVBaseUnknown_var principal = _principal.Lock();
  // Each lookup runs only if the one before succeeded, so a missing principal, name, metaclass,
  // event or factory ends in null.
  const ZAVSYPMetaClass* meta = principal && eventName ? GetSYPMetaClass() : nullptr;
  const ZAVSYPEventRecord* event = meta ? meta->FindEvent(eventName) : nullptr;
  return event && event->handlerFactory ? event->handlerFactory(principal.get()) : nullptr;
}

HRESULT ZAVSYPReflectableAdapter::SetAttachedProperty(const char* name, const ZAVBaseUnknown_var& value) {
  if (!name || !*name) return E_FAIL;
  // A null value removes the entry, so the map holds no null values; removing an absent name still
  // succeeds.
  if (value)
    _attached[name] = value;
  else
    _attached.erase(name);
  return S_OK;
}

HRESULT ZAVSYPReflectableAdapter::GetAttachedProperty(const char* name, ZAVBaseUnknown_var& value) {
  if (!name) return E_FAIL;
  auto it = _attached.find(name);
  // On failure the caller's value is left untouched.
  if (it == _attached.end()) return E_FAIL;
  value = it->second;
  return S_OK;
}

HRESULT ZAVSYPReflectableAdapter::DispatchModifyProperty(const ZAVUnicodeString& name) {
  // Logged before the observer runs, so a notice dispatched from inside the observer is listed
  // after this one.
  _dispatched.push_back(name);
  if (_observer) _observer(_principal.Get(), name);
  return S_OK;
}
