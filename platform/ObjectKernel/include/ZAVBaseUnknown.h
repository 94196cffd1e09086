#pragma once
// The object model of the platform: interface identifiers, meta-classes and the
// reference-counted base object every platform and library object derives from.
//
// Reference counting: an object starts with one reference, owned by whoever made
// it; the last Release deletes it through the virtual destructor. Objects owned by
// a parent (dialogs, frames) are never released, their parent deletes them.
// Copies do not copy the count.
#include "ZAVExport.h"
#include <cstdint>
#include <cstring>

using HRESULT = int32_t;
constexpr HRESULT S_OK = 0;
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
inline bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
inline bool FAILED(HRESULT hr) { return hr < 0; }

// An interface identifier; interfaces are told apart by name.
struct ZAV_EXPORT IID {
  const char* name;
  friend bool operator==(const IID& a, const IID& b) { return std::strcmp(a.name, b.name) == 0; }
};

// A meta-class: the run-time description of a class. Made once per class name by
// fct_RetrieveMetaObject and kept for the life of the process.
class ZAV_EXPORT ZAVMetaClass {
public:
  ZAVMetaClass(const char* className, int kind, const ZAVMetaClass* base, const char* extendedClass,
               const char* framework, unsigned classId);
  const char* GetClassName() const { return _className; }
  int GetKind() const { return _kind; }  // 1 class, 2 extension
  const ZAVMetaClass* GetBase() const { return _base; }
  const char* GetExtendedClass() const { return _extendedClass; }  // "ZAVNull" when none
  const char* GetFramework() const { return _framework; }
  unsigned ClassId() const { return _classId; }
  // 1 when this class or one of its bases is named className.
  int IsAKindOf(const char* className) const;

private:
  const char* _className;
  int _kind;
  const ZAVMetaClass* _base;
  const char* _extendedClass;
  const char* _framework;
  unsigned _classId;
};

// The meta-class of className, made on the first call; later calls with the same
// name answer the same object whatever their other arguments.
ZAV_EXPORT ZAVMetaClass* fct_RetrieveMetaObject(const char* className, int kind, const ZAVMetaClass* base,
                                                const char* extendedClass, const char* framework,
                                                unsigned size = 0);
// The meta-class made under that name, or null.
ZAV_EXPORT const ZAVMetaClass* QueryMetaObject(const char* className);

class ZAV_EXPORT ZAVBaseUnknown {
public:
  ZAVBaseUnknown() = default;
  ZAVBaseUnknown(const ZAVBaseUnknown&) {}
  ZAVBaseUnknown& operator=(const ZAVBaseUnknown&) { return *this; }
  virtual ~ZAVBaseUnknown();

  virtual unsigned AddRef();
  virtual unsigned Release();
  unsigned GetRefCount() const { return _refCount; }

  // Answers in *out an interface pointer with one reference for the caller, or
  // E_NOINTERFACE. The base looks for an interface implementation registered in the
  // dictionary for this object's class or one of its bases.
  virtual HRESULT QueryInterface(const IID& iid, void** out);
  // The object that implements this one: itself unless it is an adapter.
  virtual ZAVBaseUnknown* GetImpl(int flag = 0);

  virtual const ZAVMetaClass* GetMetaObject() const;
  virtual const char* IsA() const;
  virtual int IsAKindOf(const char* className) const;

  static const ZAVMetaClass* MetaObject();
  static const char* ClassName() { return "ZAVBaseUnknown"; }
  unsigned ClassId() const { return GetMetaObject()->ClassId(); }

private:
  unsigned _refCount = 1;
};

// Meta-class boilerplate for one class: ZAV_DECLARE_CLASS inside the class body,
// ZAV_IMPLEMENT_CLASS(Class, Base, "Framework") in its source file.
#define ZAV_DECLARE_CLASS(Class)                               \
public:                                                        \
  static const ZAVMetaClass* MetaObject();                     \
  static const char* ClassName() { return #Class; }            \
  const ZAVMetaClass* GetMetaObject() const override;          \
                                                               \
private:

#define ZAV_IMPLEMENT_CLASS_KIND(Class, Base, Framework, Kind)                                   \
  const ZAVMetaClass* Class::MetaObject() {                                                      \
    static const ZAVMetaClass* meta =                                                            \
        fct_RetrieveMetaObject(#Class, Kind, Base::MetaObject(), "ZAVNull", Framework, sizeof(Class)); \
    return meta;                                                                                 \
  }                                                                                              \
  const ZAVMetaClass* Class::GetMetaObject() const { return Class::MetaObject(); }

#define ZAV_IMPLEMENT_CLASS(Class, Base, Framework) ZAV_IMPLEMENT_CLASS_KIND(Class, Base, Framework, 1)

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
