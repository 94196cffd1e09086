#pragma once
// ZAVVidCtlTweakerOf: what every value editor of the styled print panel shares, over
// the edited value type. An editor holds one value (made by the type's default
// constructor) and exchanges it boxed with the panel through its properties "Value"
// and "TweakerData"; its fields are further properties, each with a getter and a
// setter named after it.
//
//   entry                  compares           stores             then
//   SetData(box)           unbox, ==          the type's =       InternalSetData; unless the base's
//                                                                internal-update flag is set,
//                                                                OnInternalValueChanged(0) and
//                                                                ZAVSYPModifyEditedProperties
//   SetTweakerData(v)      ==                 the type's =       the same
//   SetValue(v)            ==                 v, corrected by    OnInternalValueChanged(1),
//                                             the base when its  ZAVSYPModifyEditedProperties
//                                             range or exhaus-
//                                             tive list is on
//   a field setter         the field          the type's setter  OnInternalValueChanged(1) (not for
//                                                                the margin bounds); announces
//                                                                the field, "Value", "TweakerData"
//
// SetData answers the unbox's result: 0, or E_FAIL (negative: results are 32-bit) for
// an object that is not a box of the editor's type, which changes nothing.
//
// An editor is declared by its field table, an X-macro taking (F, C) whose rows are
//
//   F(C, Name, Kind, "storage", SetterArgument, GetterResult, Mode)
//
//   Kind     how the property travels: Text, Int, or Value (boxed: a point, a double)
//   Mode     Notify     a field of the value (GetName/SetName of the value type), compared
//                       before it is stored, OnInternalValueChanged(1), three announcements
//            Announce   the same without OnInternalValueChanged
//            Custom     getter and setter written by hand
// and by its event table, an X-macro taking (E, C) with one E(C, EventName) per event:
// the member EventName(event name, sender, in-out object) is called by the event's
// handler. The editor's header writes
//
//   class ZAV_EXPORT ZAVVidCtlTweakerZAVPrtIcon
//       : public ZAVVidCtlTweakerOf<ZAVVidCtlTweakerZAVPrtIcon, ZAVPrtIcon> {
//     ZAV_VID_TWEAKER(ZAVVidCtlTweakerZAVPrtIcon, FIELDS, EVENTS)
//   };
//   ZAV_VID_TWEAKER_FUNCTIONS(ZAVVidCtlTweakerZAVPrtIcon)
//
// and its source one line, ZAV_VID_DEFINE_TWEAKER (src/PanelEditors/ZAVVidTweakerPattern.h).
#include "ZAVUnicodeString.h"
#include "ZAVVidCtlTweaker.h"

template <class Self, class Value>
class ZAVVidCtlTweakerOf : public ZAVVidCtlTweaker {
public:
  using ValueType = Value;

  ZAVUnicodeString GetType() override;
  int GetValueTypeFlag() const override { return 1; }
  ZAVBaseUnknown_var GetData() override;
  HRESULT SetData(const ZAVBaseUnknown_var& data) override;

  const Value& GetValue() const { return _value; }
  const Value& GetTweakerData() const { return _value; }
  void SetValue(const Value& value);
  void SetTweakerData(const Value& value);

protected:
  ZAVVidCtlTweakerOf() = default;
  ~ZAVVidCtlTweakerOf() override = default;

  // Announces the property through the editor's reflection adapter (nothing when it
  // has none; an adapter of another class is reported and nothing is announced).
  void Announce(const char* property);
  // A field changed: OnInternalValueChanged(1) when notify, then the field, "Value" and
  // "TweakerData" announced.
  void FieldChanged(const char* field, bool notify);

  // The editor's style sheet: "Tweaker" followed by the value type's name and ".sypstyle".
  static ZAVUnicodeString StyleSheet();

  Value _value;

private:
  void Take(const Value& value);
};

#define ZAV_VID_TWEAKER_ACCESSORS(C, Name, Kind, Storage, SetArg, GetRet, Mode) \
  GetRet Get##Name() const;                                                    \
  void Set##Name(SetArg value);
#define ZAV_VID_TWEAKER_EVENT(C, Event) \
  void Event(const ZAVUnicodeString& event, const ZAVBaseUnknown_var& sender, ZAVBaseUnknown_var& inOut);
#define ZAV_VID_NO_EVENTS(E, C)

// The members every editor declares; leaves the class body public.
#define ZAV_VID_TWEAKER(Class, FIELDS, EVENTS) \
  ZAV_DECLARE_CLASS(Class)                     \
public:                                        \
  Class();                                     \
  void ZAVSYPModifyEditedProperties() override; \
  FIELDS(ZAV_VID_TWEAKER_ACCESSORS, Class)     \
  EVENTS(ZAV_VID_TWEAKER_EVENT, Class)         \
                                               \
protected:                                     \
  ~Class() override;                           \
                                               \
public:

// The editor's exported builder factory: a new ZAVSYPMetaClassBuilder that has made the
// editor's reflection meta-class, or null.
#define ZAV_VID_TWEAKER_FUNCTIONS(Class) extern "C" ZAV_EXPORT void* fctCreate##Class##SYPMetaClassBuilder();
