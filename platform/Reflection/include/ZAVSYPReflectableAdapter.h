#pragma once
// ZAVSYPReflectableAdapter: the base of every reflection adapter. An adapter is an
// extension of the object it reflects (its principal): made on demand by
// ToCreateBOA, kept by the principal, referring to it weakly. GetImpl(0) answers the
// principal while it lives, GetImpl(1) the adapter itself.
//
// Property access by name goes through the principal's reflection meta-class
// (ZAVSYPMetaClass::Obtain of the principal's class or, failing that, of its bases).
// Once the principal is gone every access answers E_FAIL.
//
// DispatchModifyProperty is how an object announces that a property changed: the
// adapter keeps the names announced, in order, and tells its observer if it has one.
#include "ZAVISYPReflectable.h"
#include "ZAVBaseUnknown_WR.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class ZAV_EXPORT ZAVSYPReflectableAdapter : public ZAVISYPReflectable {
  ZAV_DECLARE_CLASS(ZAVSYPReflectableAdapter)
public:
  ZAVSYPReflectableAdapter();
  ~ZAVSYPReflectableAdapter() override;

  ZAVBaseUnknown* GetImpl(int flag = 0) override;
  // Binds the principal (once: a bound adapter refuses another).
  int SetImpl(ZAVBaseUnknown* principal) override;

  const ZAVSYPMetaClass* GetSYPMetaClass() override;
  HRESULT SetProperty(const char* name, int value) override;
  HRESULT SetProperty(const char* name, const ZAVUnicodeString& value) override;
  HRESULT SetProperty(const char* name, const ZAVBaseUnknown_var& value) override;
  HRESULT GetProperty(const char* name, int& value) override;
  HRESULT GetProperty(const char* name, ZAVUnicodeString& value) override;
  HRESULT GetProperty(const char* name, ZAVBaseUnknown_var& value) override;
  HRESULT SetAttachedProperty(const char* name, const ZAVBaseUnknown_var& value) override;
  HRESULT GetAttachedProperty(const char* name, ZAVBaseUnknown_var& value) override;
  // Null also once the principal is gone.
  ZAVSYPEventHandler* GetEventHandler(const char* eventName) override;
  ZAVISYPReflectable* GetReflectableEx() override { return this; }

  // The announcement that property `name` changed. Answers 0.
  HRESULT DispatchModifyProperty(const ZAVUnicodeString& name);
  // The names announced so far, oldest first.
  const std::vector<ZAVUnicodeString>& GetDispatchedProperties() const { return _dispatched; }
  void ClearDispatchedProperties() { _dispatched.clear(); }
  // Called with the principal and the name after every announcement (empty: nobody).
  using Observer = std::function<void(ZAVBaseUnknown* principal, const ZAVUnicodeString& name)>;
  void SetObserver(Observer observer) { _observer = std::move(observer); }

private:
  ZAVBaseUnknown_WR _principal;
  std::vector<ZAVUnicodeString> _dispatched;
  std::map<std::string, ZAVBaseUnknown_var> _attached;
  Observer _observer;
};
