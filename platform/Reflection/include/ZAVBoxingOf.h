#pragma once
// ZAVBoxingOf: the one scheme of every box, the framework's own (int, float, double,
// texts, 2D points) and the custom values of the libraries that use the framework.
//
// A box is a reference-counted ZAVISYPValues holding one copy of a value. It is made
// only by Box and never changed afterwards: a new value gets a new box.
//
//   Box(v)            a var holding the only reference to a new box; the member is
//                     copy-constructed, so it holds the whole value
//   Unbox(var, out)   0 after out = member (the value type's assignment), or E_FAIL
//                     (negative) when the var holds no box of this very class: out
//                     is then untouched
//   Equals(var)       1 when var holds a box of this very class whose member equals
//                     this one's (the value type's operator==), else 0
//   GetType()         the bare value type name ("int", "ZAVPrtIcon")
//   BinaryStream      writes nothing, answers 0; BinaryUnstream and CreateItself
//                     answer null (binary streaming of values is not supported)
//
// Boxes are strict per class: a float box is no double box, and two value types of
// identical fields have boxes that never unbox into each other.
//
// A boxing class is declared with one line in its header and one in a source:
//
//     ZAV_DECLARE_BOXING(ZAVPrtIcon)                  // class ZAVBoxingOfZAVPrtIcon
//     ZAV_IMPLEMENT_BOXING(ZAVPrtIcon, "Velorin")     // its destructor (vtable anchor)
//
// Its meta-class (kind 1, base ZAVISYPValues, late type "ZAVNull", the framework
// given) is made on the first MetaObject call and kept for the life of the process.
//
// Generic code (property thunks, editors) finds the box of a value type as
// ZAVBoxFor<T> (ZAVBoxFor<int> is ZAVBoxingOfint); ZAV_DECLARE_BOXING declares it.
#include "ZAVISYPValues.h"

template <class T>
struct ZAVBoxingForType;  // ::type, the boxing class of T; declared with the class
template <class T>
using ZAVBoxFor = typename ZAVBoxingForType<T>::type;

template <class T, class Self>
class ZAV_EXPORT ZAVBoxingOf : public ZAVISYPValues {
public:
  using ValueType = T;

  static ZAVBaseUnknown_var Box(const T& value) { return ZAVBaseUnknown_var::Adopt(new Self(value)); }

  static HRESULT Unbox(const ZAVBaseUnknown_var& box, T& out) {
    const Self* self = Cast(box.get());
    if (!self) return E_FAIL;
    out = self->_value;
    return S_OK;
  }

  int Equals(const ZAVBaseUnknown_var& other) const override {
    const Self* that = Cast(other.get());
    return that && that->_value == _value ? 1 : 0;
  }
  const char* GetType() const override { return Self::TypeName(); }
  int BinaryStream(ZAVSYPCodedOutputStream&) override { return 0; }

  static ZAVISYPValues* BinaryUnstream(ZAVSYPCodedInputStream&) { return nullptr; }
  static ZAVBaseUnknown* CreateItself() { return nullptr; }

  static const ZAVMetaClass* MetaObject() {
    static const ZAVMetaClass* meta = fct_RetrieveMetaObject(Self::ClassName(), ZAVMetaKind_Class,
                                                             ZAVISYPValues::MetaObject(), "ZAVNull",
                                                             Self::FrameworkName(), sizeof(Self));
    return meta;
  }
  static unsigned ClassId() { return MetaObject()->ClassId(); }
  const ZAVMetaClass* GetMetaObject() const override { return MetaObject(); }

  ZAVBoxingOf(const ZAVBoxingOf&) = delete;
  ZAVBoxingOf& operator=(const ZAVBoxingOf&) = delete;

protected:
  explicit ZAVBoxingOf(const T& value) : _value(value) {}

private:
  // The object as a box of this class, or null (no object, another class).
  static const Self* Cast(ZAVBaseUnknown* obj) {
    return dynamic_cast<const Self*>(ZAVSysDynamicCast(MetaObject(), obj, Self::ClassName()));
  }

  const T _value;
};

// The boxing class of Type, ZAVBoxingOf<Type>, exported.
#define ZAV_DECLARE_BOXING(Type)                                                           \
  class ZAV_EXPORT ZAVBoxingOf##Type final : public ZAVBoxingOf<Type, ZAVBoxingOf##Type> { \
    friend class ZAVBoxingOf<Type, ZAVBoxingOf##Type>;                                     \
    explicit ZAVBoxingOf##Type(const Type& value) : ZAVBoxingOf(value) {}                  \
                                                                                           \
  public:                                                                                  \
    ~ZAVBoxingOf##Type() override;                                                         \
    static const char* ClassName() { return "ZAVBoxingOf" #Type; }                         \
    static constexpr const char* TypeName() { return #Type; }                                  \
    static const char* FrameworkName();                                                    \
  };                                                                                       \
  template <>                                                                              \
  struct ZAVBoxingForType<Type> {                                                          \
    using type = ZAVBoxingOf##Type;                                                        \
  };

#define ZAV_IMPLEMENT_BOXING(Type, Framework)                                 \
  ZAVBoxingOf##Type::~ZAVBoxingOf##Type() = default;                          \
  const char* ZAVBoxingOf##Type::FrameworkName() { return Framework; }
