#pragma once
// The value editor pattern, inside the library: the members of ZAVVidCtlTweakerOf
// (include/ZAVVidCtlTweakerOf.h) and what ZAV_VID_DEFINE_TWEAKER makes of an editor's
// field and event tables.
//
//   piece                          made by
//   meta-class, ClassName, IsA     ZAV_IMPLEMENT_CLASS (kind 1, base ZAVVidCtlTweaker, "Velorin")
//   Notify and Announce accessors  ZAV_VID_FIELD_<Mode>
//   property thunks                the settings items' rows (ZAVPrtRow, ZAVPrtItemPattern.h)
//   event handler objects          ZAVVidEventHandlerFactory over ZAVSYPEventCompatHandler
//   builder factory                ZAVVidCreateTweakerBuilder: "Value", "TweakerData", then the
//                                  fields, grouped boxed, int, text; the events; the meta-class
//                                  with the editor's creation function and base "ZAVVidCtlTweaker"
// The editor's constructor, its ZAVSYPModifyEditedProperties and its Custom accessors
// are written by hand beside the line.
#include "ZAVPrtItemPattern.h"
#include "ZAVVidCtlTweakerOf.h"

#include <new>
#include <vector>

// ---- the shared members ----

template <class Self, class Value>
ZAVUnicodeString ZAVVidCtlTweakerOf<Self, Value>::GetType() {
  static const ZAVUnicodeString name(ZAVBoxFor<Value>::TypeName());
  return name;
}

template <class Self, class Value>
ZAVUnicodeString ZAVVidCtlTweakerOf<Self, Value>::StyleSheet() {
  return ZAVUnicodeString(std::string("Tweaker") + ZAVBoxFor<Value>::TypeName() + ".sypstyle");
}

template <class Self, class Value>
ZAVBaseUnknown_var ZAVVidCtlTweakerOf<Self, Value>::GetData() {
  return ZAVBoxFor<Value>::Box(_value);
}

template <class Self, class Value>
HRESULT ZAVVidCtlTweakerOf<Self, Value>::SetData(const ZAVBaseUnknown_var& data) {
  Value incoming;
  const HRESULT hr = ZAVBoxFor<Value>::Unbox(data, incoming);
  if (FAILED(hr)) return hr;
  Take(incoming);
  return hr;
}

template <class Self, class Value>
void ZAVVidCtlTweakerOf<Self, Value>::SetTweakerData(const Value& value) {
  Take(value);
}

template <class Self, class Value>
void ZAVVidCtlTweakerOf<Self, Value>::Take(const Value& value) {
  if (value == _value) return;
  _value = value;
  InternalSetData();
  // While the base hands the editor a value of its own, the change is the base's.
  if (_internalUpdate) return;
  OnInternalValueChanged(0);
  ZAVSYPModifyEditedProperties();
}

template <class Self, class Value>
void ZAVVidCtlTweakerOf<Self, Value>::SetValue(const Value& value) {
  if (value == _value) return;
  Value working(value);
  if (GetUseRangeState() || (GetUsePossibleValuesState() && GetExhaustiveListFlag()))
    ZAVBoxFor<Value>::Unbox(GetCorrectedValue(ZAVBoxFor<Value>::Box(value)), working);  // a failed unbox keeps value
  _value = working;
  OnInternalValueChanged(1);
  ZAVSYPModifyEditedProperties();
}

template <class Self, class Value>
void ZAVVidCtlTweakerOf<Self, Value>::Announce(const char* property) {
  ZAVISYPReflectable_var reflectable(this);
  if (!reflectable) return;
  auto* adapter = ZAVSysDynamicCast<ZAVSYPReflectableAdapter>(reflectable->GetImpl(1));
  if (!adapter) {
    CheckFailure__("Bad Reflectable implementation!", Self::ClassName(), __LINE__, nullptr);
    return;
  }
  adapter->DispatchModifyProperty(ZAVUnicodeString(property));
}

template <class Self, class Value>
void ZAVVidCtlTweakerOf<Self, Value>::FieldChanged(const char* field, bool notify) {
  if (notify) OnInternalValueChanged(1);
  Announce(field);
  Announce("Value");
  Announce("TweakerData");
}

// ---- field setters ----

// Texts are unchanged when Compare answers 2; numbers and points compare by value, a
// held float widened to the double given, a held byte widened to the int given.
inline bool ZAVVidSame(const ZAVUnicodeString& held, const ZAVUnicodeString& value) { return held.Compare(value) == 2; }
template <class Held, class Given>
bool ZAVVidSame(const Held& held, const Given& value) {
  return held == value;
}
// What the value type's setter takes of a given value: a double narrowed to float, an
// int's low byte, anything else as it is.
template <class Held, class Given>
decltype(auto) ZAVVidNarrowTo(const Given& value) {
  using H = std::remove_cvref_t<Held>;
  if constexpr (std::is_same_v<H, float> && std::is_same_v<Given, double>)
    return ZAVPrtNarrow(value);
  else if constexpr (std::is_same_v<H, unsigned char> && !std::is_same_v<Given, unsigned char>)
    return static_cast<unsigned char>(value);
  else
    return (value);
}

#define ZAV_VID_FIELD_ACCESSORS(C, Name, SetArg, GetRet, notify)                    \
  GetRet C::Get##Name() const { return _value.Get##Name(); }                       \
  void C::Set##Name(SetArg value) {                                                \
    if (ZAVVidSame(_value.Get##Name(), value)) return;                             \
    _value.Set##Name(ZAVVidNarrowTo<decltype(_value.Get##Name())>(value));         \
    FieldChanged(#Name, notify);                                                   \
  }
#define ZAV_VID_FIELD_Notify(C, Name, SetArg, GetRet) ZAV_VID_FIELD_ACCESSORS(C, Name, SetArg, GetRet, true)
#define ZAV_VID_FIELD_Announce(C, Name, SetArg, GetRet) ZAV_VID_FIELD_ACCESSORS(C, Name, SetArg, GetRet, false)
#define ZAV_VID_FIELD_Custom(C, Name, SetArg, GetRet)
#define ZAV_VID_FIELD_DEF(C, Name, Kind, Storage, SetArg, GetRet, Mode) ZAV_VID_FIELD_##Mode(C, Name, SetArg, GetRet)

// ---- builder ----

template <class Self>
ZAVBaseUnknown* ZAVVidCreateTweaker() {
  return new (std::nothrow) Self;
}

// The function a handler object calls: the editor's event member with a copy of the
// in-out object.
template <class Self, auto Member>
void ZAVVidCallEvent(Self* editor, const ZAVUnicodeString& event, const ZAVBaseUnknown_var& sender,
                     ZAVBaseUnknown_var& inOut) {
  if (!editor) return Check_Pointer_Failed__("i_pObj", __FILE__, __LINE__, nullptr);
  ZAVBaseUnknown_var copy = inOut;
  (editor->*Member)(event, sender, copy);
}
template <class Self, auto Member>
ZAVSYPEventHandler* ZAVVidEventHandlerFactory(ZAVBaseUnknown* obj) {
  return ZAVSYPEventCompatHandler<Self>::Make(obj, &ZAVVidCallEvent<Self, Member>);
}

template <class Self>
void* ZAVVidCreateTweakerBuilder(const std::vector<ZAVPrtPropertyRow>& fields,
                                 const std::vector<ZAVSYPMetaClassBuilderEventHandlerStruct>& events) {
  auto* builder = new (std::nothrow) ZAVSYPMetaClassBuilder(Self::ClassName(), "", "");
  if (!builder) return nullptr;
  using Base = ZAVVidCtlTweakerOf<Self, typename Self::ValueType>;
  constexpr const char* type = ZAVBoxFor<typename Self::ValueType>::TypeName();
  std::vector<ZAVPrtPropertyRow> rows = {
      ZAVPrtRow<Self, ZAVPrtStorage::Value, &Base::GetValue, &Base::SetValue>("Value", type, ""),
      ZAVPrtRow<Self, ZAVPrtStorage::Value, &Base::GetTweakerData, &Base::SetTweakerData>("TweakerData", type, "")};
  rows.insert(rows.end(), fields.begin(), fields.end());
  ZAVPrtDeclareProperties(*builder, rows.data(), rows.size());
  if (int count = static_cast<int>(events.size())) builder->SetEventHandlers(count, events.data());
  builder->CreateMetaClass(&ZAVVidCreateTweaker<Self>, "ZAVVidCtlTweaker");
  return builder;
}

#define ZAV_VID_FIELD_ROW(C, Name, Kind, Storage, SetArg, GetRet, Mode) \
  ZAVPrtRow<C, ZAVPrtStorage::Kind, &C::Get##Name, &C::Set##Name>(#Name, Storage, ""),
#define ZAV_VID_EVENT_ROW(C, Event) \
  {ZAVUnicodeString(#Event), ZAVSYPEventArgs::MetaObject(), &ZAVVidEventHandlerFactory<C, &C::Event>},

// The editor's meta-class, destructor, generated accessors and exported builder factory.
#define ZAV_VID_DEFINE_TWEAKER(Class, FIELDS, EVENTS)                                     \
  template class ZAVVidCtlTweakerOf<Class, Class::ValueType>;                             \
  ZAV_IMPLEMENT_CLASS(Class, ZAVVidCtlTweaker, "Velorin")                                 \
  Class::~Class() = default;                                                              \
  FIELDS(ZAV_VID_FIELD_DEF, Class)                                                        \
  void* fctCreate##Class##SYPMetaClassBuilder() {                                         \
    return ZAVVidCreateTweakerBuilder<Class>({FIELDS(ZAV_VID_FIELD_ROW, Class)},          \
                                             {EVENTS(ZAV_VID_EVENT_ROW, Class)});         \
  }
