#pragma once
// The settings items of the styled print panel: what every item class declares.
//
// An item is declared once, by a property table, an X-macro taking (P, C) whose rows
// are, in display order,
//
//   P(C, Name, Field, "storage", "tag", Default, Announce, SetterArgument, GetterResult, GetterQualifier)
//
//   Name             the property name: meta-class name, display-order text, announced
//                    name, and the accessor stem (GetName, SetName); the field is m_Name
//   Field            unsigned char (tags "bool", "Radio"), int, an int-sized enumeration,
//                    float, ZAVUnicodeString, a custom value type, or a weak reference
//                    (ZAVPrtWeakRef) to an object the item does not own (storage
//                    "ZAVCommand")
//   storage, tag     the builder record's storage name and tag
//   Default          the field's initial value (empty: the type's zero or empty value)
//   Announce         OnChange, Always, Silent, or Custom (the setter is written by hand)
//   SetterArgument   how SetName takes its value (by value, reference, const reference)
//   GetterResult     what GetName returns (a copy of the field, possibly const)
//   GetterQualifier  const, or empty for a non-const getter
//
// The header then writes, for an item deriving from ZAVBaseUnknown,
//
//   class ZAV_EXPORT ZAVPrtRangeAreaItem : public ZAVBaseUnknown {
//     ZAV_PRT_ITEM(ZAVPrtRangeAreaItem, ZAVPrtRangeAreaItem_PROPERTIES)
//   };
//   ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtRangeAreaItem)
//
// and the item's source ZAV_PRT_DEFINE_ITEM(ZAVPrtRangeAreaItem, ZAVBaseUnknown,
// ZAVPrtRangeAreaItem_PROPERTIES) (src/PanelModel/ZAVPrtItemPattern.h), which makes the
// accessors, thunks, builder records, element-behaviours adaptor (the class
// TIEZAVICAfrElementBehaviors<item class>, whose MetaObject is exported), reflection
// adapter, the exported functions and the item's registration. Members an item needs
// beyond its properties are written by hand after ZAV_PRT_ITEM.
//
// The fields are declared in the order of the rows. An item whose fields are declared
// in another order than its display order gives that order as a list of the property
// names, F(Name) each, and writes ZAV_PRT_ITEM_IN_FIELD_ORDER(Class, PROPERTIES,
// FIELD_ORDER) instead: the list must name every property once, or the class does not
// build.
//
// The storage text of a row must fit its field, or the item's source does not build:
// "int" for unsigned char and int, "enum--" and the qualified name for an enumeration
// (ZAVPrtEnumStorage), "float" or "double" for float, "ZAVUnicodeString" for a text,
// the value type's name for a custom value, "ZAVCommand" for a weak reference.
//
// Copying and assigning an item copy and assign its fields with their own types' rules
// (a custom value's assignment may leave fields out) and announce nothing.
#include "ZAVBaseUnknown_WR.h"
#include "ZAVCollections.h"
#include "ZAVUnicodeString.h"

#include <cstddef>

// A pointer to an object that its holder does not own and never writes through after
// the object is gone: it answers the object while it lives and null from its
// destruction on. No reference is taken.
template <class T>
class ZAVPrtWeakRef {
public:
  ZAVPrtWeakRef() = default;
  ZAVPrtWeakRef(std::nullptr_t) {}
  ZAVPrtWeakRef& operator=(T* object) {
    _ref.Bind(object);
    return *this;
  }
  T* Get() const { return static_cast<T*>(_ref.Get()); }
  operator T*() const { return Get(); }

private:
  ZAVBaseUnknown_WR _ref;
};

#define ZAV_PRT_ITEM_ACCESSORS(C, Name, Field, Storage, Tag, Default, Announce, SetArg, GetRet, GetQual) \
  GetRet Get##Name() GetQual;                                                                         \
  void Set##Name(SetArg value);

#define ZAV_PRT_ITEM_FIELD(C, Name, Field, Storage, Tag, Default, Announce, SetArg, GetRet, GetQual) \
  Field m_##Name{Default};

// For ZAV_PRT_ITEM_IN_FIELD_ORDER: each property's initial value, and its field by name.
#define ZAV_PRT_ITEM_INITIAL(C, Name, Field, Storage, Tag, Default, Announce, SetArg, GetRet, GetQual) \
  static Field ZAVPrtInitial##Name() {                                                                \
    Field initial{Default};                                                                           \
    return initial;                                                                                   \
  }
#define ZAV_PRT_ITEM_FIELD_NAMED(Name) decltype(ZAVPrtInitial##Name()) m_##Name{ZAVPrtInitial##Name()};

// The enumeration storage text of an int-sized enumeration E: "enum--" followed by its
// qualified name. Declared with each enumeration an item may hold.
template <class E>
struct ZAVPrtEnumStorage;

// The members every item has but its fields. Leaves the class body private.
#define ZAV_PRT_ITEM_MEMBERS(Class, PROPERTIES)                             \
public:                                                                     \
  Class();                                                                  \
  Class(const Class&) = default;                                            \
  Class& operator=(const Class&) = default;                                 \
  ~Class() override;                                                        \
  /* Replaces the list's contents with the property names in display order; 0. */ \
  virtual long SortProperties(ZAVListValZAVString& properties);             \
  static unsigned ClassId();                                                \
  static const char* ClassName();                                           \
  static const ZAVMetaClass* MetaObject();                                  \
  const ZAVMetaClass* GetMetaObject() const override;                       \
  const char* IsA() const override;                                         \
  int IsAKindOf(const char* className) const override;                      \
  /* Items are made by their creation function: null. */                  \
  static ZAVBaseUnknown* CreateItself();                                    \
  PROPERTIES(ZAV_PRT_ITEM_ACCESSORS, Class)                                 \
                                                                            \
private:                                                                    \
  static const ZAVMetaClass* meta_object;

// The members every item has; the fields in the order of the rows.
#define ZAV_PRT_ITEM(Class, PROPERTIES) \
  ZAV_PRT_ITEM_MEMBERS(Class, PROPERTIES) \
  PROPERTIES(ZAV_PRT_ITEM_FIELD, Class)

// The same, the fields in the order of FIELD_ORDER.
#define ZAV_PRT_ITEM_IN_FIELD_ORDER(Class, PROPERTIES, FIELD_ORDER) \
  ZAV_PRT_ITEM_MEMBERS(Class, PROPERTIES)                           \
  PROPERTIES(ZAV_PRT_ITEM_INITIAL, Class)                           \
  FIELD_ORDER(ZAV_PRT_ITEM_FIELD_NAMED)

// The item's exported plain-named functions: its element-behaviours adaptor and
// reflection adapter creation functions (the queried object and the kernel's second
// object; the interface pointer with one reference, or null), and its builder factory
// (a new ZAVSYPMetaClassBuilder, or null).
#define ZAV_PRT_ITEM_FUNCTIONS(Class)                                                                        \
  extern "C" ZAV_EXPORT IUnknown* CreateTIEZAVICAfrElementBehaviors##Class(ZAVBaseUnknown* obj,             \
                                                                         ZAVBaseUnknown* second);          \
  extern "C" ZAV_EXPORT IUnknown* CreateBOAZAVISYPReflectable##Class##SYPIntro(ZAVBaseUnknown* obj,      \
                                                                                 ZAVBaseUnknown* second);  \
  extern "C" ZAV_EXPORT void* fctCreate##Class##SYPMetaClassBuilder();
