#pragma once
// ZAVISYPReflectable: the styled-panel framework's access to an object's properties
// by name. An object answers it through an reflection adapter, an extension made on
// demand (ZAVExtension.h) whose class is "<object class>SYPIntro"; the adapter reaches
// the properties through the reflection meta-class that the object's meta-class
// builder made (ZAVSYPMetaClassBuilder.h).
//
// Values travel in the form of the property's storage group: ints for "int" and the
// enumerations, texts for "ZAVUnicodeString", boxes (ZAVISYPValues) for every other
// storage. Every property can also travel boxed: an int or text property in the
// framework's ZAVBoxingOfint or ZAVBoxingOfZAVUnicodeString. A call in another form, a
// box of another type for an int or text property, or a property the object does not
// have, answers E_FAIL and changes nothing. (A boxed property's own setter decides what
// a box of another type does: the library's items ignore it.)
#include "ZAVUnicodeString.h"
#include "ZAVBaseUnknown.h"

class ZAVSYPMetaClass;
class ZAVSYPEventHandler;

ZAV_EXPORT extern const IID IID_ZAVISYPReflectable;

class ZAV_EXPORT ZAVISYPReflectable : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVISYPReflectable)
public:
  // The reflection meta-class of the object, or null when it has none.
  virtual const ZAVSYPMetaClass* GetSYPMetaClass() = 0;

  virtual HRESULT SetProperty(const char* name, int value) = 0;
  virtual HRESULT SetProperty(const char* name, const ZAVUnicodeString& value) = 0;
  virtual HRESULT SetProperty(const char* name, const ZAVBaseUnknown_var& value) = 0;
  // On failure the out value is untouched.
  virtual HRESULT GetProperty(const char* name, int& value) = 0;
  virtual HRESULT GetProperty(const char* name, ZAVUnicodeString& value) = 0;
  virtual HRESULT GetProperty(const char* name, ZAVBaseUnknown_var& value) = 0;

  // Properties the framework attaches to the object (layout data of the panel and the
  // like): any name, any box; an empty box removes the property.
  virtual HRESULT SetAttachedProperty(const char* name, const ZAVBaseUnknown_var& value) = 0;
  virtual HRESULT GetAttachedProperty(const char* name, ZAVBaseUnknown_var& value) = 0;

  // The handler of the named event for the object, made by the factory that the
  // object's reflection meta-class lists for that event, with one reference for the
  // caller; null when the object has no such event or the factory makes nothing.
  virtual ZAVSYPEventHandler* GetEventHandler(const char* eventName) = 0;

  // The interface with its full access: this very object.
  virtual ZAVISYPReflectable* GetReflectableEx() = 0;
};

// The reflection interface of an object (queried, holding the query's reference), or
// empty when the object does not answer it.
using ZAVISYPReflectable_var = ZAVInterfaceVar<ZAVISYPReflectable>;
