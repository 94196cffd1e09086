#pragma once
// Meta-classes: the run-time description of a class, an extension, an interface, or
// an object that implements an interface for a class. Meta-classes live for the whole
// process (they are asked for during static destruction too) and are never copied.
//
//   kind                       made by                        name         base                   also
//   1 class                    fct_RetrieveMetaObject         class        base class             extended = "ZAVNull"
//   2 extension                fct_RetrieveMetaObject         class        base class             extended = the class it extends
//   3 interface                fct_RetrieveInterfaceMetaObject interface   base interface         IID
//   6 implementation           ZAVMetaClass::Make             interface    none (null)            IID, implemented class
//   7 chained implementation   ZAVMetaClass::Make             interface    the interface's meta   IID, implemented class
//
// Kinds 6 and 7 describe an adaptor that serves an interface on behalf of an object
// of the implemented class. Classes, extensions and interfaces are kept by name
// (QueryMetaObject finds them); implementations are not, since one interface has
// one per implementing class.
//
// In a class: ZAV_DECLARE_CLASS(Class) in the body (every kind), then in the source one of
//   ZAV_IMPLEMENT_CLASS(Class, Base, Framework)
//   ZAV_IMPLEMENT_EXTENSION(Class, Base, ExtendedClass, Framework)
//   ZAV_IMPLEMENT_INTERFACE(Interface, BaseInterface, Iid, Framework)
//   ZAV_IMPLEMENT_IMPLEMENTATION(Adaptor, Interface, ImplClass, Kind)
// The library's own classes use the framework "Velorin".
#include "ZAVExport.h"
#include <cstring>

// An interface identifier; interfaces are told apart by name.
struct ZAV_EXPORT IID {
  const char* name;
  friend bool operator==(const IID& a, const IID& b) {
    return a.name && b.name && std::strcmp(a.name, b.name) == 0;
  }
};

enum ZAVMetaKind : int {
  ZAVMetaKind_Class = 1,
  ZAVMetaKind_Extension = 2,
  ZAVMetaKind_Interface = 3,
  ZAVMetaKind_Implementation = 6,
  ZAVMetaKind_ChainedImplementation = 7,
};

class ZAV_EXPORT ZAVMetaClass {
public:
  // A class or an extension (see fct_RetrieveMetaObject). Texts must outlive the meta-class.
  ZAVMetaClass(const char* className, int kind, const ZAVMetaClass* base, const char* extendedClass,
               const char* framework, unsigned classId);
  // An interface (kind 3) or an implementation of one (kinds 6, 7): the identifier, the
  // interface's name, the interface meta-class as base (or null), the implemented class
  // (null for an interface). The texts are copied; the identifier too. The framework is
  // the implemented class's unless given.
  ZAVMetaClass(const IID* iid, const char* interfaceName, const ZAVMetaClass* interfaceMeta,
               const ZAVMetaClass* implMeta, int kind, const char* framework = nullptr);
  ZAVMetaClass(const ZAVMetaClass&) = delete;
  ZAVMetaClass& operator=(const ZAVMetaClass&) = delete;

  // A new meta-class of an implementation (or interface), kept by the kernel for the
  // life of the process; the constructor's arguments. Null for a kind that is not 3, 6 or 7,
  // a null identifier or an empty name.
  static const ZAVMetaClass* Make(const IID* iid, const char* interfaceName, const ZAVMetaClass* interfaceMeta,
                                  const ZAVMetaClass* implMeta, int kind);

  const char* GetClassName() const { return _className; }
  int GetKind() const { return _kind; }
  const ZAVMetaClass* GetBase() const { return _base; }
  // The class an extension extends; "ZAVNull" for every other kind.
  const char* GetExtendedClass() const { return _extendedClass; }
  // The class an implementation serves its interface for; null for other kinds.
  const ZAVMetaClass* GetImplementedClass() const { return _implementation; }
  // The identifier of an interface or implementation; null for classes and extensions.
  const IID* GetIID() const { return _iid.name ? &_iid : nullptr; }
  const char* GetFramework() const { return _framework; }
  unsigned ClassId() const { return _classId; }
  // 1 when this meta-class or one of its bases is named className.
  int IsAKindOf(const char* className) const;
  // 1 when meta is this meta-class or one of its bases.
  int IsAKindOf(const ZAVMetaClass* meta) const;
  bool IsInterface() const { return _kind == ZAVMetaKind_Interface; }
  bool IsImplementation() const {
    return _kind == ZAVMetaKind_Implementation || _kind == ZAVMetaKind_ChainedImplementation;
  }

private:
  const char* _className;
  int _kind;
  const ZAVMetaClass* _base;
  const char* _extendedClass;
  const char* _framework;
  unsigned _classId;
  IID _iid{nullptr};
  const ZAVMetaClass* _implementation = nullptr;
};

// The meta-class of className, made on the first call; later calls with the same
// name answer the same object whatever their other arguments (the first maker wins).
// Kind 1 or 2 (any other is taken as 1); a null extended class is "ZAVNull". Null for
// an empty name.
ZAV_EXPORT ZAVMetaClass* fct_RetrieveMetaObject(const char* className, int kind, const ZAVMetaClass* base,
                                                const char* extendedClass, const char* framework,
                                                unsigned size = 0);
// The meta-class of an interface (kind 3), made on the first call and kept by name
// like a class's. Null for an empty name or a null identifier name.
ZAV_EXPORT const ZAVMetaClass* fct_RetrieveInterfaceMetaObject(const char* interfaceName, const IID& iid,
                                                               const ZAVMetaClass* baseInterface,
                                                               const char* framework);
// The class, extension or interface meta-class made under that name, or null.
ZAV_EXPORT const ZAVMetaClass* QueryMetaObject(const char* className);
// The interface meta-class with that identifier, or null.
ZAV_EXPORT const ZAVMetaClass* QueryInterfaceMetaObject(const IID& iid);

// Inside the class body, for every kind: the class's meta-class, name and identifier
// (static), and the object's meta-class (virtual).
#define ZAV_DECLARE_CLASS(Class)                                      \
public:                                                               \
  static const ZAVMetaClass* MetaObject();                            \
  static const char* ClassName() { return #Class; }                   \
  static unsigned ClassId() { return MetaObject()->ClassId(); }       \
  const ZAVMetaClass* GetMetaObject() const override;                 \
                                                                      \
private:

// Any kind made by name: kind 1 or 2, the base class, the extended class's name.
#define ZAV_IMPLEMENT_CLASS_EX(Class, Kind, Base, ExtendedName, Framework)                              \
  const ZAVMetaClass* Class::MetaObject() {                                                              \
    static const ZAVMetaClass* meta =                                                                    \
        fct_RetrieveMetaObject(#Class, Kind, Base::MetaObject(), ExtendedName, Framework, sizeof(Class)); \
    return meta;                                                                                         \
  }                                                                                                      \
  const ZAVMetaClass* Class::GetMetaObject() const { return Class::MetaObject(); }

#define ZAV_IMPLEMENT_CLASS_KIND(Class, Base, Framework, Kind) \
  ZAV_IMPLEMENT_CLASS_EX(Class, Kind, Base, "ZAVNull", Framework)
#define ZAV_IMPLEMENT_CLASS(Class, Base, Framework) ZAV_IMPLEMENT_CLASS_EX(Class, 1, Base, "ZAVNull", Framework)
// An extension of ExtendedClass (a class name, written as a name).
#define ZAV_IMPLEMENT_EXTENSION(Class, Base, ExtendedClass, Framework) \
  ZAV_IMPLEMENT_CLASS_EX(Class, 2, Base, #ExtendedClass, Framework)

// An interface class: ZAV_DECLARE_CLASS in its body; Iid names its identifier (an IID
// object); BaseInterface is an interface or ZAVBaseUnknown.
#define ZAV_IMPLEMENT_INTERFACE(Interface, BaseInterface, Iid, Framework)                                 \
  const ZAVMetaClass* Interface::MetaObject() {                                                            \
    static const ZAVMetaClass* meta =                                                                      \
        fct_RetrieveInterfaceMetaObject(#Interface, Iid, BaseInterface::MetaObject(), Framework);          \
    return meta;                                                                                           \
  }                                                                                                        \
  const ZAVMetaClass* Interface::GetMetaObject() const { return Interface::MetaObject(); }

// An adaptor that serves Interface for objects of ImplClass: kind 7 has the interface's
// meta-class as base, kind 6 none. Its IsA answers the interface's name.
#define ZAV_IMPLEMENT_IMPLEMENTATION(Adaptor, Interface, ImplClass, Kind)                                    \
  const ZAVMetaClass* Adaptor::MetaObject() {                                                                \
    static const ZAVMetaClass* meta = ZAVMetaClass::Make(                                                    \
        Interface::MetaObject()->GetIID(), Interface::ClassName(),                                           \
        (Kind) == ZAVMetaKind_ChainedImplementation ? Interface::MetaObject() : nullptr, ImplClass::MetaObject(), \
        Kind);                                                                                               \
    return meta;                                                                                             \
  }                                                                                                          \
  const ZAVMetaClass* Adaptor::GetMetaObject() const { return Adaptor::MetaObject(); }
