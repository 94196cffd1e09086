#pragma once
// ZAVSYPMetaClass: the reflection meta-class of a class, made by its meta-class
// builder (ZAVSYPMetaClassBuilder.h). It holds the class's property records and its
// creation function, so that the framework can create the class by name and reach
// each property through its getter and setter thunks.
//
// Reflection meta-classes live for the whole process, like the object kernel's
// meta-classes: nothing frees or resets them. Every CreateMetaClass makes a new one;
// looking a class up by name answers the first made for that name.
#include "ZAVSYPEvents.h"

#include <string>
#include <vector>

// Thunks: the framework calls them with the object as first argument.
using ZAVSYPGetter = ZAVBaseUnknown_var (*)(ZAVBaseUnknown* obj);
using ZAVSYPSetter = void (*)(ZAVBaseUnknown* obj, const ZAVBaseUnknown_var& value);
using ZAVSYPGetter_int = int (*)(ZAVBaseUnknown* obj);
using ZAVSYPSetter_int = void (*)(ZAVBaseUnknown* obj, int value);
using ZAVSYPGetter_ZAVUnicodeString = ZAVUnicodeString (*)(ZAVBaseUnknown* obj);
using ZAVSYPSetter_ZAVUnicodeString = void (*)(ZAVBaseUnknown* obj, ZAVUnicodeString value);
// Makes a new object of the class with one reference for the caller, or null.
using ZAVSYPCreateFunction = ZAVBaseUnknown* (*)();

// Makes the handler of an event for the object it is bound to (one reference), or null.
using ZAVSYPEventHandlerFactory = ZAVSYPEventHandler* (*)(ZAVBaseUnknown* obj);

struct ZAVSYPEventRecord {
  std::string name;
  const ZAVMetaClass* argumentMeta = nullptr;
  ZAVSYPEventHandlerFactory handlerFactory = nullptr;
};

// How a property's value travels: its builder group.
enum class ZAVSYPPropertyGroup : int { Boxed = 0, Int = 1, Text = 2 };

// One property as the builder declared it (see ZAVSYPMetaClassBuilderPropertyStruct).
struct ZAV_EXPORT ZAVSYPPropertyRecord {
  std::string name;
  std::string category;
  std::string storage;
  int options = 0;
  std::string tag;
  int published = 1;
  int reserved = 0;
  ZAVSYPPropertyGroup group = ZAVSYPPropertyGroup::Boxed;
  ZAVSYPGetter getter = nullptr;
  ZAVSYPSetter setter = nullptr;
  ZAVSYPGetter_int getterInt = nullptr;
  ZAVSYPSetter_int setterInt = nullptr;
  ZAVSYPGetter_ZAVUnicodeString getterText = nullptr;
  ZAVSYPSetter_ZAVUnicodeString setterText = nullptr;
};

class ZAV_EXPORT ZAVSYPMetaClass {
public:
  ZAVSYPMetaClass(std::string className, std::vector<ZAVSYPPropertyRecord> properties, ZAVSYPCreateFunction create,
                  std::string baseClassName, std::vector<ZAVSYPEventRecord> events = {});
  ZAVSYPMetaClass(const ZAVSYPMetaClass&) = delete;
  ZAVSYPMetaClass& operator=(const ZAVSYPMetaClass&) = delete;

  const std::string& GetClassName() const { return _className; }
  // The class whose properties this one inherits; empty for none.
  const std::string& GetBaseClassName() const { return _baseClassName; }
  // The class's own properties, in the order the builder was given them.
  const std::vector<ZAVSYPPropertyRecord>& GetProperties() const { return _properties; }
  // The property of that name, the class's own first, then its base's; null when none.
  const ZAVSYPPropertyRecord* FindProperty(const char* name) const;

  // The events the class handles, in the order given.
  const std::vector<ZAVSYPEventRecord>& GetEvents() const { return _events; }
  // The event of that name, the class's own first, then its base's; null when none.
  const ZAVSYPEventRecord* FindEvent(const char* name) const;

  // A new object of the class with one reference for the caller; null when the class
  // has no creation function or it makes nothing.
  ZAVBaseUnknown* CreateInstance() const { return _create ? _create() : nullptr; }

  // Property access on obj, an object of the class (the thunks check that themselves).
  // E_FAIL, with nothing changed, for a null object, an unknown name, a property of
  // another group or one without that thunk. The boxed forms also reach int and text
  // properties through ZAVBoxingOfint and ZAVBoxingOfZAVUnicodeString.
  HRESULT SetProperty(ZAVBaseUnknown* obj, const char* name, int value) const;
  HRESULT SetProperty(ZAVBaseUnknown* obj, const char* name, const ZAVUnicodeString& value) const;
  HRESULT SetProperty(ZAVBaseUnknown* obj, const char* name, const ZAVBaseUnknown_var& value) const;
  HRESULT GetProperty(ZAVBaseUnknown* obj, const char* name, int& value) const;
  HRESULT GetProperty(ZAVBaseUnknown* obj, const char* name, ZAVUnicodeString& value) const;
  HRESULT GetProperty(ZAVBaseUnknown* obj, const char* name, ZAVBaseUnknown_var& value) const;

  // Kept by the process; answers the meta-class (made by CreateMetaClass).
  static const ZAVSYPMetaClass* Make(std::string className, std::vector<ZAVSYPPropertyRecord> properties,
                                     ZAVSYPCreateFunction create, std::string baseClassName,
                                     std::vector<ZAVSYPEventRecord> events = {});
  // The first reflection meta-class made for that class name, or null.
  static const ZAVSYPMetaClass* Find(const char* className);
  // The class's reflection meta-class, made on demand: when none exists yet, the
  // class's builder late type ("<class>SYPMetaClassBuilder") is created, which makes it.
  static const ZAVSYPMetaClass* Obtain(const char* className);

private:
  const ZAVSYPPropertyRecord* Find(const char* name, ZAVSYPPropertyGroup group) const;

  std::string _className;
  std::vector<ZAVSYPPropertyRecord> _properties;
  ZAVSYPCreateFunction _create;
  std::string _baseClassName;
  std::vector<ZAVSYPEventRecord> _events;
};

// Raises the event on sender as a style file does: the handler made by the factory of
// the sender's class for that event handles it with sender as origin. Answers 1 when a
// handler was made and called, 0 when the sender is null, its class has no such event
// or the factory made no handler.
ZAV_EXPORT int ZAVSYPRaiseEvent(ZAVBaseUnknown* sender, const char* eventName);

// An object of the class by name: the class's reflection meta-class creates it
// (made on demand as Obtain does). Null when the class is unknown or makes nothing.
ZAV_EXPORT ZAVBaseUnknown* ZAVSYPCreateInstance(const char* className);
