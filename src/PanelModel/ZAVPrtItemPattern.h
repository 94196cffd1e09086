#pragma once
// The settings item pattern, inside the library: what ZAV_PRT_DEFINE_ITEM makes of an
// item's property table (include/ZAVPrtSettingsItem.h).
//
//   piece                         made by
//   meta-class, ClassName, IsA    ZAV_PRT_DEFINE_ITEM (kind 1, "ZAVNull", "Velorin")
//   accessors                     ZAV_PRT_SETTER_<Announce>, the getters
//   thunks                        ZAVPrtThunks<Item, group, getter, setter> (boxes: ZAVBoxFor)
//   builder factory               ZAVPrtCreateBuilder<Item> over the item's rows
//   element-behaviours adaptor    ZAVPrtElementBehaviorsTie<Adaptor, Item> + the named class
//                                 (on ZAVPrtTie, which other interface adaptors share)
//   reflection adapter         the named "<Item>SYPIntro" class (kind 2, extends the item)
//   registration                  ZAVPrtRegister<Item>() (src/PanelModel/ZAVPrtPanelModelList.h)
//
// A setter stores first and then announces; a failed announcement never undoes the store.
#include "ZAVPrtSettingsItem.h"

#include "ZAVBoxingOfdouble.h"
#include "ZAVBoxingOffloat.h"
#include "ZAVDictionary.h"
#include "ZAVExtension.h"
#include "ZAVICAfrElementBehaviors.h"
#include "ZAVSYPReflectableAdapter.h"
#include "ZAVSYPCheck.h"
#include "ZAVSYPMetaClassBuilder.h"
#include "ZAVTie.h"

#include <cfloat>
#include <cmath>
#include <new>
#include <span>
#include <type_traits>
#include <vector>

// ---- storage groups ----

enum class ZAVPrtStorage : int { Text, Int, Float, Double, Value, Object };

constexpr bool ZAVPrtStartsWith(const char* s, const char* prefix) {
  for (; *prefix; ++s, ++prefix)
    if (*s != *prefix) return false;
  return true;
}
constexpr bool ZAVPrtSame(const char* a, const char* b) {
  for (; *a && *a == *b; ++a, ++b) {
  }
  return *a == *b;
}
// The storage name decides how the value travels: "int" and the enumerations as ints,
// texts as texts, everything else boxed; a command ("ZAVCommand") travels as the object
// itself, not owned by the item and not kept with the framework's documents.
constexpr ZAVPrtStorage ZAVPrtStorageOf(const char* storage) {
  if (ZAVPrtSame(storage, "ZAVCommand")) return ZAVPrtStorage::Object;
  if (ZAVPrtSame(storage, "ZAVUnicodeString")) return ZAVPrtStorage::Text;
  if (ZAVPrtSame(storage, "int") || ZAVPrtStartsWith(storage, "enum--")) return ZAVPrtStorage::Int;
  if (ZAVPrtSame(storage, "float")) return ZAVPrtStorage::Float;
  if (ZAVPrtSame(storage, "double")) return ZAVPrtStorage::Double;
  return ZAVPrtStorage::Value;
}

template <class T>
struct ZAVPrtIsWeakRef : std::false_type {};
template <class T>
struct ZAVPrtIsWeakRef<ZAVPrtWeakRef<T>> : std::true_type {};

// Whether a row's storage text fits its field (include/ZAVPrtSettingsItem.h): checked
// for every row when the item is defined, so a mistyped row does not build.
template <class Field>
constexpr bool ZAVPrtStorageFits(const char* storage) {
  if constexpr (std::is_same_v<Field, unsigned char> || std::is_same_v<Field, int>)
    return ZAVPrtSame(storage, "int");
  else if constexpr (std::is_same_v<Field, float>)
    return ZAVPrtSame(storage, "float") || ZAVPrtSame(storage, "double");
  else if constexpr (std::is_same_v<Field, ZAVUnicodeString>)
    return ZAVPrtSame(storage, "ZAVUnicodeString");
  else if constexpr (std::is_enum_v<Field>)
    return sizeof(Field) == sizeof(int) && ZAVPrtSame(storage, ZAVPrtEnumStorage<Field>::value);
  else if constexpr (ZAVPrtIsWeakRef<Field>::value)
    return ZAVPrtSame(storage, "ZAVCommand");
  else if constexpr (std::is_class_v<Field>)
    return ZAVPrtSame(storage, ZAVBoxFor<Field>::TypeName());
  else
    return false;  // no other field type travels: a double is held as a float
}

// ---- equality of the on-change setters ----

// Texts are equal when Compare answers 2; every other field type is unchanged unless its
// != says so (a float NaN is never unchanged; a custom value compares what its equality
// covers).
inline bool ZAVPrtUnchanged(const ZAVUnicodeString& held, const ZAVUnicodeString& value) {
  return held.Compare(value) == 2;
}
template <class T>
bool ZAVPrtUnchanged(const T& held, const T& value) {
  return !(held != value);
}
// An object held weakly is unchanged when it is the one given (one that is gone is null).
template <class T>
bool ZAVPrtUnchanged(const ZAVPrtWeakRef<T>& held, T* value) {
  return held.Get() == value;
}

// The announcement of a property by an item: its reflection adapter (made on first
// demand through the item's registration) is told the name. No adapter: nothing, silently.
// An adapter of another class is a broken contract: reported with the setter's name
// ("<item class>::Set<property>") as its place, and nothing is announced. The caller
// has stored the value already.
inline void ZAVPrtAnnounce(ZAVBaseUnknown* item, const char* property, const char* setter, int line) {
  ZAVISYPReflectable_var reflectable(item);
  if (!reflectable) return;
  auto* adapter = ZAVSysDynamicCast<ZAVSYPReflectableAdapter>(reflectable->GetImpl(1));
  if (!adapter) {
    CheckFailure__("Bad Reflectable implementation!", setter, line, nullptr);
    return;
  }
  adapter->DispatchModifyProperty(ZAVUnicodeString(property));
}

// A double written to a property held as float: rounded to nearest; a finite value
// beyond float's range becomes the infinity of its sign, as IEEE rounding gives it.
inline float ZAVPrtNarrow(double v) {
  if (v > static_cast<double>(FLT_MAX)) return INFINITY;
  if (v < -static_cast<double>(FLT_MAX)) return -INFINITY;
  return static_cast<float>(v);
}

// ---- thunks ----

template <class M>
struct ZAVPrtSetterArgument;
template <class C, class A>
struct ZAVPrtSetterArgument<void (C::*)(A)> {
  using type = std::remove_cvref_t<A>;
};

// The item the framework hands a thunk, or null for any other object.
template <class Item>
Item* ZAVPrtItemOf(ZAVBaseUnknown* obj) {
  return ZAVSysDynamicCast<Item>(obj);
}

template <class Item, ZAVPrtStorage S, auto Get, auto Set>
struct ZAVPrtThunks;

template <class Item, auto Get, auto Set>
struct ZAVPrtThunks<Item, ZAVPrtStorage::Text, Get, Set> {
  static ZAVUnicodeString Getter(ZAVBaseUnknown* obj) {
    Item* item = ZAVPrtItemOf<Item>(obj);
    return item ? ZAVUnicodeString((item->*Get)()) : ZAVUnicodeString();
  }
  static void Setter(ZAVBaseUnknown* obj, ZAVUnicodeString value) {
    if (Item* item = ZAVPrtItemOf<Item>(obj)) (item->*Set)(value);
  }
};

// An unsigned char keeps the int's low eight bits; an enumeration any value.
template <class Item, auto Get, auto Set>
struct ZAVPrtThunks<Item, ZAVPrtStorage::Int, Get, Set> {
  using Field = typename ZAVPrtSetterArgument<decltype(Set)>::type;
  static int Getter(ZAVBaseUnknown* obj) {
    Item* item = ZAVPrtItemOf<Item>(obj);
    return item ? static_cast<int>((item->*Get)()) : 0;
  }
  static void Setter(ZAVBaseUnknown* obj, int value) {
    if (Item* item = ZAVPrtItemOf<Item>(obj)) (item->*Set)(static_cast<Field>(value));
  }
};

// Boxed: the getter boxes a copy; the setter sets only what unboxes (a "double" held as
// float is widened on the way out and narrowed on the way in).
template <class Item, ZAVPrtStorage S, auto Get, auto Set>
struct ZAVPrtBoxedThunks {
  using Field = typename ZAVPrtSetterArgument<decltype(Set)>::type;
  using Boxed = std::conditional_t<S == ZAVPrtStorage::Double, double, Field>;
  using Box = ZAVBoxFor<Boxed>;  // a custom value's box header comes with its item's source
  static ZAVBaseUnknown_var Getter(ZAVBaseUnknown* obj) {
    Item* item = ZAVPrtItemOf<Item>(obj);
    if (!item) return ZAVBaseUnknown_var();
    return Box::Box(static_cast<Boxed>((item->*Get)()));
  }
  static void Setter(ZAVBaseUnknown* obj, const ZAVBaseUnknown_var& value) {
    Item* item = ZAVPrtItemOf<Item>(obj);
    if (!item) return;
    Boxed unboxed{};
    if (Box::Unbox(value, unboxed) != 0) return;
    if constexpr (S == ZAVPrtStorage::Double)
      (item->*Set)(ZAVPrtNarrow(unboxed));
    else
      (item->*Set)(unboxed);
  }
};
template <class Item, auto Get, auto Set>
struct ZAVPrtThunks<Item, ZAVPrtStorage::Float, Get, Set> : ZAVPrtBoxedThunks<Item, ZAVPrtStorage::Float, Get, Set> {};
template <class Item, auto Get, auto Set>
struct ZAVPrtThunks<Item, ZAVPrtStorage::Double, Get, Set> : ZAVPrtBoxedThunks<Item, ZAVPrtStorage::Double, Get, Set> {};
template <class Item, auto Get, auto Set>
struct ZAVPrtThunks<Item, ZAVPrtStorage::Value, Get, Set> : ZAVPrtBoxedThunks<Item, ZAVPrtStorage::Value, Get, Set> {};

// An object pointer: read as a var holding the object (empty for none); written from a
// var: empty sets null, an object of the field's class sets it, any other object nothing.
template <class Item, auto Get, auto Set>
struct ZAVPrtThunks<Item, ZAVPrtStorage::Object, Get, Set> {
  using Field = typename ZAVPrtSetterArgument<decltype(Set)>::type;
  using Object = std::remove_pointer_t<Field>;
  static ZAVBaseUnknown_var Getter(ZAVBaseUnknown* obj) {
    Item* item = ZAVPrtItemOf<Item>(obj);
    return item ? ZAVBaseUnknown_var((item->*Get)()) : ZAVBaseUnknown_var();
  }
  static void Setter(ZAVBaseUnknown* obj, const ZAVBaseUnknown_var& value) {
    Item* item = ZAVPrtItemOf<Item>(obj);
    if (!item) return;
    if (!value) return (item->*Set)(nullptr);
    if (Object* o = ZAVSysDynamicCast<Object>(value.get())) (item->*Set)(o);
  }
};

// ---- builder records ----

// One property of an item as its builder factory declares it.
struct ZAVPrtPropertyRow {
  const char* name;
  const char* storage;
  const char* tag;
  int published;
  ZAVSYPPropertyGroup group;
  ZAVSYPGetter getter;
  ZAVSYPSetter setter;
  ZAVSYPGetter_int getterInt;
  ZAVSYPSetter_int setterInt;
  ZAVSYPGetter_ZAVUnicodeString getterText;
  ZAVSYPSetter_ZAVUnicodeString setterText;
};

template <class Item, ZAVPrtStorage S, auto Get, auto Set>
constexpr ZAVPrtPropertyRow ZAVPrtRow(const char* name, const char* storage, const char* tag) {
  using T = ZAVPrtThunks<Item, S, Get, Set>;
  ZAVPrtPropertyRow row{name, storage, tag, 1, ZAVSYPPropertyGroup::Boxed, nullptr, nullptr, nullptr, nullptr,
                        nullptr, nullptr};
  if constexpr (S == ZAVPrtStorage::Text) {
    row.group = ZAVSYPPropertyGroup::Text;
    row.getterText = &T::Getter;
    row.setterText = &T::Setter;
  } else if constexpr (S == ZAVPrtStorage::Int) {
    row.group = ZAVSYPPropertyGroup::Int;
    row.getterInt = &T::Getter;
    row.setterInt = &T::Setter;
  } else {
    row.getter = &T::Getter;
    row.setter = &T::Setter;
    if constexpr (S == ZAVPrtStorage::Object) row.published = 0;
  }
  return row;
}

// The item creation function: a new item with its first reference for the caller.
template <class Item>
ZAVBaseUnknown* ZAVPrtCreateItem() {
  return new (std::nothrow) Item;
}

// Declares the rows on the builder in three groups, boxed, int, text, each with its
// records in the rows' order; a group without rows is not declared.
inline void ZAVPrtDeclareProperties(ZAVSYPMetaClassBuilder& builder, const ZAVPrtPropertyRow* rows, size_t count) {
  std::vector<ZAVSYPMetaClassBuilderPropertyStruct> boxed;
  std::vector<ZAVSYPMetaClassBuilderPropertyStruct_int> ints;
  std::vector<ZAVSYPMetaClassBuilderPropertyStruct_ZAVUnicodeString> texts;
  for (const ZAVPrtPropertyRow& r : std::span(rows, count)) {
    switch (r.group) {
      case ZAVSYPPropertyGroup::Boxed:
        boxed.push_back({r.name, "", r.storage, 0, r.tag, r.published, r.getter, r.setter, 0});
        break;
      case ZAVSYPPropertyGroup::Int:
        ints.push_back({r.name, "", r.storage, 0, r.tag, r.published, r.getterInt, r.setterInt, 0});
        break;
      case ZAVSYPPropertyGroup::Text:
        texts.push_back({r.name, "", r.storage, 0, r.tag, r.published, r.getterText, r.setterText, 0});
        break;
    }
  }
  if (int n = static_cast<int>(boxed.size())) builder.SetProperties(n, boxed.data());
  if (int n = static_cast<int>(ints.size())) builder.SetProperties_int(n, ints.data());
  if (int n = static_cast<int>(texts.size())) builder.SetProperties_ZAVUnicodeString(n, texts.data());
}

// The builder factory of an item: its properties in display order, then the
// meta-class with the creation function, no base.
template <class Item, class Adapter, size_t N>
void* ZAVPrtCreateBuilder(const ZAVPrtPropertyRow (&rows)[N]) {
  auto* builder = new (std::nothrow) ZAVSYPMetaClassBuilder(Item::ClassName(), "", "");
  if (!builder) return nullptr;
  Adapter::MetaObject();
  ZAVPrtDeclareProperties(*builder, rows, N);
  builder->CreateMetaClass(&ZAVPrtCreateItem<Item>, nullptr);
  return builder;
}

// ---- interface adaptors ----

// An adaptor of Item for Interface. Self is the named adaptor class; its meta-class
// kind decides how it is made: 7 (chained, the element behaviours) finds the adaptor an
// object has already and passes 1 to the tie services, 6 makes a new adaptor on every
// request and passes 0.
template <class Self, class Interface, class Item>
class ZAVPrtTie : public Interface {
public:
  ~ZAVPrtTie() override { Tie_Destruct(this, &_impl, Kind(), _count); }
  HRESULT QueryInterface(const IID& iid, void** out) override {
    return Tie_Query(this, _impl, _link, Self::MetaObject(), Chained(), iid, out);
  }
  unsigned AddRef() override { return Tie_AddRef(_impl, Kind(), &_count); }
  unsigned Release() override {
    int last = 0;
    uint32_t left = Tie_Release(&last, &_impl, _link, Kind(), &_count);
    if (last) delete this;
    return left;
  }
  ZAVBaseUnknown* GetImpl(int) override { return _impl; }

  // The adaptor creation function.
  static IUnknown* Create(ZAVBaseUnknown* obj, ZAVBaseUnknown* second) {
    if (Chained())
      if (ZAVBaseUnknown* linked = Tie_Link(obj, second, *Interface::MetaObject()->GetIID())) return linked;
    auto* adaptor = new (std::nothrow) Self;
    if (!adaptor) return nullptr;
    const ZAVMetaClass* meta = Self::MetaObject();
    const void* construction = s_construction;
    const ZAVMetaClass* itemMeta = Item::MetaObject();
    s_construction = Tie_Construct(adaptor, meta, &adaptor->_impl, Chained(), obj, itemMeta->ClassId(),
                                   itemMeta->GetKind(), construction, &Item::CreateItself, second, &adaptor->_link);
    return adaptor;
  }

protected:
  // The object served, or null once it is gone.
  Item* Served() const { return _impl ? ZAVPrtItemOf<Item>(_impl) : nullptr; }

private:
  static int Kind() { return Self::MetaObject()->GetKind(); }
  static int Chained() { return Kind() == ZAVMetaKind_ChainedImplementation ? 1 : 0; }
  ZAVBaseUnknown* _impl = nullptr;
  uint32_t _count = 1;
  ZAVBaseUnknown* _link = nullptr;
  static inline const void* s_construction = nullptr;
};

// The element-behaviours adaptor of an item.
template <class Self, class Item>
class ZAVPrtElementBehaviorsTie : public ZAVPrtTie<Self, ZAVICAfrElementBehaviors, Item> {
public:
  long SortProperties(ZAVListValZAVString& properties) override {
    Item* item = this->Served();
    return item ? item->SortProperties(properties) : E_FAIL;
  }
};

// ---- definitions ----

#define ZAV_PRT_GETTER_DEF(C, Name, Field, Storage, Tag, Default, Announce, SetArg, GetRet, GetQual) \
  GetRet C::Get##Name() GetQual { return m_##Name; }

#define ZAV_PRT_SETTER_OnChange(C, Name, SetArg)         \
  void C::Set##Name(SetArg value) {                      \
    if (ZAVPrtUnchanged(m_##Name, value)) return;        \
    m_##Name = value;                                    \
    ZAVPrtAnnounce(this, #Name, #C "::Set" #Name, __LINE__); \
  }
#define ZAV_PRT_SETTER_Always(C, Name, SetArg)           \
  void C::Set##Name(SetArg value) {                      \
    m_##Name = value;                                    \
    ZAVPrtAnnounce(this, #Name, #C "::Set" #Name, __LINE__); \
  }
#define ZAV_PRT_SETTER_Silent(C, Name, SetArg) \
  void C::Set##Name(SetArg value) { m_##Name = value; }
#define ZAV_PRT_SETTER_Custom(C, Name, SetArg)
#define ZAV_PRT_SETTER_DEF(C, Name, Field, Storage, Tag, Default, Announce, SetArg, GetRet, GetQual) \
  ZAV_PRT_SETTER_##Announce(C, Name, SetArg)

#define ZAV_PRT_APPEND(C, Name, Field, Storage, Tag, Default, Announce, SetArg, GetRet, GetQual) \
  properties.Append(ZAVString(#Name));

#define ZAV_PRT_ROW(C, Name, Field, Storage, Tag, Default, Announce, SetArg, GetRet, GetQual) \
  ZAVPrtRow<C, ZAVPrtStorageOf(Storage), &C::Get##Name, &C::Set##Name>(#Name, Storage, Tag),

#define ZAV_PRT_CHECK_STORAGE(C, Name, Field, Storage, Tag, Default, Announce, SetArg, GetRet, GetQual) \
  static_assert(ZAVPrtStorageFits<Field>(Storage), #C "." #Name ": its storage does not fit its field, " #Field);

// Registers the item (its element-behaviours adaptor, its reflection adapter and its
// builder late type, in that order); defined for each item by ZAV_PRT_DEFINE_ITEM.
template <class Item>
__attribute__((visibility("hidden"))) void ZAVPrtRegister();

#define ZAV_PRT_DEFINE_ITEM(Class, Base, PROPERTIES)                                                               \
  PROPERTIES(ZAV_PRT_CHECK_STORAGE, Class)                                                                         \
  const ZAVMetaClass* Class::meta_object = nullptr;                                                                \
  const ZAVMetaClass* Class::MetaObject() {                                                                        \
    if (!meta_object)                                                                                              \
      meta_object = fct_RetrieveMetaObject(#Class, 1, Base::MetaObject(), "ZAVNull", "Velorin", sizeof(Class));    \
    return meta_object;                                                                                            \
  }                                                                                                                \
  const ZAVMetaClass* Class::GetMetaObject() const { return MetaObject(); }                                        \
  unsigned Class::ClassId() { return MetaObject()->ClassId(); }                                                    \
  const char* Class::ClassName() { return MetaObject()->GetClassName(); }                                          \
  const char* Class::IsA() const { return ClassName(); }                                                           \
  int Class::IsAKindOf(const char* className) const { return MetaObject()->IsAKindOf(className); }                 \
  ZAVBaseUnknown* Class::CreateItself() { return nullptr; }                                                        \
  Class::Class() = default;                                                                                        \
  Class::~Class() = default;                                                                                       \
  long Class::SortProperties(ZAVListValZAVString& properties) {                                                    \
    properties.RemoveAll(1);                                                                                       \
    PROPERTIES(ZAV_PRT_APPEND, Class)                                                                              \
    return 0;                                                                                                      \
  }                                                                                                                \
  PROPERTIES(ZAV_PRT_GETTER_DEF, Class)                                                                            \
  PROPERTIES(ZAV_PRT_SETTER_DEF, Class)                                                                            \
                                                                                                                   \
  class TIEZAVICAfrElementBehaviors##Class final                                                                   \
      : public ZAVPrtElementBehaviorsTie<TIEZAVICAfrElementBehaviors##Class, Class> {                              \
  public:                                                                                                          \
    ZAV_EXPORT static const ZAVMetaClass* MetaObject();                                                            \
    static const char* ClassName() { return "TIEZAVICAfrElementBehaviors" #Class; }                               \
    const ZAVMetaClass* GetMetaObject() const override;                                                            \
  };                                                                                                               \
  ZAV_IMPLEMENT_IMPLEMENTATION(TIEZAVICAfrElementBehaviors##Class, ZAVICAfrElementBehaviors, Class,                \
                               ZAVMetaKind_ChainedImplementation)                                                  \
                                                                                                                   \
  class Class##SYPIntro final : public ZAVSYPReflectableAdapter {                                               \
    ZAV_DECLARE_CLASS(Class##SYPIntro)                                                                             \
  public:                                                                                                          \
    static ZAVBaseUnknown* Make() { return new (std::nothrow) Class##SYPIntro; }                                   \
  };                                                                                                               \
  ZAV_IMPLEMENT_EXTENSION(Class##SYPIntro, ZAVSYPReflectableAdapter, Class, "Velorin")                         \
                                                                                                                   \
  IUnknown* CreateTIEZAVICAfrElementBehaviors##Class(ZAVBaseUnknown* obj, ZAVBaseUnknown* second) {               \
    return TIEZAVICAfrElementBehaviors##Class::Create(obj, second);                                                \
  }                                                                                                                \
  IUnknown* CreateBOAZAVISYPReflectable##Class##SYPIntro(ZAVBaseUnknown* obj, ZAVBaseUnknown* second) {        \
    return ToCreateBOA(obj, second, Class##SYPIntro::MetaObject(), IID_ZAVISYPReflectable,                      \
                       &Class##SYPIntro::Make);                                                                    \
  }                                                                                                                \
  void* fctCreate##Class##SYPMetaClassBuilder() {                                                                  \
    static constexpr ZAVPrtPropertyRow rows[] = {PROPERTIES(ZAV_PRT_ROW, Class)};                                  \
    return ZAVPrtCreateBuilder<Class, Class##SYPIntro>(rows);                                                      \
  }                                                                                                                \
                                                                                                                   \
  template <>                                                                                                      \
  void ZAVPrtRegister<Class>() {                                                                                   \
    ZAVFillDictionary(                                                                                             \
        Class::MetaObject(), ZAVICAfrElementBehaviors::MetaObject(),                                               \
        [](ZAVBaseUnknown* o, ZAVBaseUnknown* s) -> void* { return CreateTIEZAVICAfrElementBehaviors##Class(o, s); }, \
        nullptr, 1);                                                                                               \
    ZAVFillDictionary(Class##SYPIntro::MetaObject(), ZAVISYPReflectable::MetaObject(),                         \
                      [](ZAVBaseUnknown* o, ZAVBaseUnknown* s) -> void* {                                          \
                        return CreateBOAZAVISYPReflectable##Class##SYPIntro(o, s);                              \
                      },                                                                                           \
                      nullptr, 1);                                                                                 \
    ZAVFillDictionary(#Class "SYPMetaClassBuilder", [](void*) { return fctCreate##Class##SYPMetaClassBuilder(); }); \
  }
