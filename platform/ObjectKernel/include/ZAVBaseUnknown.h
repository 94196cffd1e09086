#pragma once
// The reference-counted base object every platform and library object derives from,
// the owning smart pointers and ZAVSysDynamicCast. The rest of the object model:
//
//   ZAVMetaClass.h        meta-classes of every kind, the class macros
//   ZAVBaseUnknown_WR.h   weak references
//   ZAVCallbackManager.h  event callbacks (every object can carry a manager)
//   ZAVEventSubscriber.h  an object that tracks the callbacks it added on others
//   ZAVDictionary.h       late types and interface implementations by class
//   ZAVExtension.h        extensions made on demand (ToCreateBOA)
//   ZAVTie.h              tie adaptors' services
//   ZAVExternalObject.h   objects made by a library of the installation
//   ZAVEntryPoint.h       whether a file is a loadable library; entries of our own
//
// Reference counting: an object starts with one reference, owned by whoever made
// it; the last Release deletes it through the virtual destructor. Objects owned by
// a parent (dialogs, frames) are never released, their parent deletes them.
// Copies do not copy the count, the weak references, the callback manager or the
// extensions.
//
// Any object can carry a callback manager (ZAVCallbackManager.h): a publisher makes it
// on first demand with GetCallbackManager, a client that only wants to know asks
// QueryCallbackManager. The manager goes with the object.
#include "ZAVMetaClass.h"
#include <cstdint>
#include <memory>

class ZAVCallbackManager;
struct ZAVWeakLink;
struct ZAVExtensionList;

using HRESULT = int32_t;
constexpr HRESULT S_OK = 0;
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
inline bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
inline bool FAILED(HRESULT hr) { return hr < 0; }

class ZAV_EXPORT ZAVBaseUnknown {
public:
  ZAVBaseUnknown();
  ZAVBaseUnknown(const ZAVBaseUnknown&);
  ZAVBaseUnknown& operator=(const ZAVBaseUnknown&);
  virtual ~ZAVBaseUnknown();

  virtual unsigned AddRef();
  virtual unsigned Release();
  unsigned GetRefCount() const { return _refCount; }

  // Answers in *out an interface pointer with one reference for the caller, or
  // E_NOINTERFACE. The base looks for an interface implementation registered in the
  // dictionary for this object's class or one of its bases.
  virtual HRESULT QueryInterface(const IID& iid, void** out);
  // The object that implements this one: itself unless it is an adapter or extension.
  virtual ZAVBaseUnknown* GetImpl(int flag = 0);
  // Makes this object the extension of principal; answers 1 when it is one from now on.
  // A plain object is no extension and answers 0 (ZAVExtension.h).
  virtual int SetImpl(ZAVBaseUnknown* principal);
  // Identity: 1 when other is this very object.
  int IsEqual(const ZAVBaseUnknown* other) const { return other == this; }

  // This object's callback manager, made on the first call.
  ZAVCallbackManager& GetCallbackManager();
  // The callback manager if this object has one, else null.
  ZAVCallbackManager* QueryCallbackManager() const { return _callbacks.get(); }

  // The extensions attached to this object (ZAVExtension.h): the one of that
  // meta-class, or null (no reference added); attaching takes a reference of its own
  // and replaces nothing (answers 0 when one of that meta-class is attached already).
  ZAVBaseUnknown* FindExtension(const ZAVMetaClass* meta) const;
  int AttachExtension(ZAVBaseUnknown* extension);

  virtual const ZAVMetaClass* GetMetaObject() const;
  virtual const char* IsA() const;
  virtual int IsAKindOf(const char* className) const;

  static const ZAVMetaClass* MetaObject();
  static const char* ClassName() { return "ZAVBaseUnknown"; }
  static unsigned ClassId() { return MetaObject()->ClassId(); }
  // The class's own factory where one is needed: objects are made by their creation
  // functions, so it answers null unless a class says otherwise.
  static ZAVBaseUnknown* CreateItself() { return nullptr; }

private:
  friend class ZAVBaseUnknown_WR;
  friend struct ZAVTieAccess;
  void DetachWeakLink();

  unsigned _refCount = 1;
  ZAVWeakLink* _weak = nullptr;  // shared with the weak references, made on demand
  std::unique_ptr<ZAVCallbackManager> _callbacks;
  std::unique_ptr<ZAVExtensionList> _extensions;
};

// Owning smart pointer: holds one reference, may be empty.
template <class T>
class ZAVSmartPtr {
public:
  ZAVSmartPtr() = default;
  // Takes over the caller's reference.
  static ZAVSmartPtr Adopt(T* p) { ZAVSmartPtr s; s._p = p; return s; }
  // Adds a reference of its own.
  ZAVSmartPtr(T* p) : _p(p) { if (_p) _p->AddRef(); }
  ZAVSmartPtr(const ZAVSmartPtr& o) : ZAVSmartPtr(o._p) {}
  ZAVSmartPtr(ZAVSmartPtr&& o) noexcept : _p(o._p) { o._p = nullptr; }
  ZAVSmartPtr& operator=(ZAVSmartPtr o) { T* t = _p; _p = o._p; o._p = t; return *this; }
  ~ZAVSmartPtr() { if (_p) _p->Release(); }
  T* get() const { return _p; }
  T* operator->() const { return _p; }
  explicit operator bool() const { return _p != nullptr; }
  friend bool operator==(const ZAVSmartPtr& a, const ZAVSmartPtr& b) { return a._p == b._p; }

private:
  T* _p = nullptr;
};
using ZAVBaseUnknown_var = ZAVSmartPtr<ZAVBaseUnknown>;
// The root interface: interface pointers handed out by creation functions are objects.
using IUnknown = ZAVBaseUnknown;

// An interface pointer made from an object: the answer of obj's QueryInterface for the
// interface T (an interface class, whose meta-class holds the identifier), holding the
// query's reference; empty when obj is null or does not serve T. An interface's "_var".
template <class T>
class ZAVInterfaceVar : public ZAVSmartPtr<T> {
public:
  ZAVInterfaceVar() = default;
  explicit ZAVInterfaceVar(ZAVBaseUnknown* obj) : ZAVSmartPtr<T>(ZAVSmartPtr<T>::Adopt(Query(obj))) {}

private:
  static T* Query(ZAVBaseUnknown* obj) {
    const ZAVMetaClass* meta = T::MetaObject();
    if (!obj || !meta || !meta->GetIID()) return nullptr;
    void* out = nullptr;
    if (FAILED(obj->QueryInterface(*meta->GetIID(), &out)) || !out) return nullptr;
    auto* served = static_cast<ZAVBaseUnknown*>(out);
    T* typed = dynamic_cast<T*>(served);
    if (!typed) served->Release();  // answered by something that is not a T: refused
    return typed;
  }
};

// The object as a kind of the meta-class's class, or null (also for a null object).
// className, when given, must be the meta-class's name (or, with no meta-class, names
// the class alone). An object is a kind of a class when its meta-class or one of
// their bases is that class's.
ZAV_EXPORT ZAVBaseUnknown* ZAVSysDynamicCast(const ZAVMetaClass* meta, ZAVBaseUnknown* obj, const char* className);

// The typed form: T's meta-class, then the language's own check.
template <class T>
T* ZAVSysDynamicCast(ZAVBaseUnknown* obj) {
  return dynamic_cast<T*>(ZAVSysDynamicCast(T::MetaObject(), obj, T::ClassName()));
}
