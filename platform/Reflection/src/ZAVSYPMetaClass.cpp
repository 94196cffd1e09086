/*
 * Finds reflection meta-classes by class name and uses their records to reach properties, events
 * and new objects. Make enters a meta-class in a process-wide registry, and Obtain looks there
 * first, then has the late type of the class's builder created and looks again. Property and event
 * lookups share one walk from a class along its base names, obtaining the bases as they are
 * needed. The accessors then check the record's group and thunk before they call into the object.
 */
#include "ZAVSYPMetaClass.h"

#include "ZAVBoxingOfZAVUnicodeString.h"
#include "ZAVBoxingOfint.h"
#include "ZAVDictionary.h"

#include <map>
#include <memory>

namespace {

struct Registry {
  std::vector<std::unique_ptr<ZAVSYPMetaClass>> all;  // every one made, never freed
  std::map<std::string, const ZAVSYPMetaClass*> byName;  // the first of each name
};

// Never destroyed: meta-classes are asked for during static destruction too.
Registry& Metas() {
  static auto* r = new Registry;
  return *r;
}

}  // namespace

// Constructing a meta-class does not register it; Make does that, and Find sees what Make entered.
ZAVSYPMetaClass::ZAVSYPMetaClass(std::string className, std::vector<ZAVSYPPropertyRecord> properties,
                                 ZAVSYPCreateFunction create, std::string baseClassName,
                                 std::vector<ZAVSYPEventRecord> events)
    : _className(std::move(className)),
      _properties(std::move(properties)),
      _create(create),
      _baseClassName(std::move(baseClassName)),
      _events(std::move(events)) {}

const ZAVSYPMetaClass* ZAVSYPMetaClass::Make(std::string className, std::vector<ZAVSYPPropertyRecord> properties,
                                             ZAVSYPCreateFunction create, std::string baseClassName,
                                             std::vector<ZAVSYPEventRecord> events) {
  Registry& r = Metas();
  // The name is copied here because it is still needed as the map key below; the other arguments
  // can be moved.
  r.all.push_back(std::make_unique<ZAVSYPMetaClass>(className, std::move(properties), create, std::move(baseClassName),
                                                    std::move(events)));
  const ZAVSYPMetaClass* made = r.all.back().get();
  // emplace leaves an existing entry alone, so a second meta-class of the same name is kept in the
  // list but Find goes on answering the first.
  r.byName.emplace(std::move(className), made);
  return made;
}

const ZAVSYPMetaClass* ZAVSYPMetaClass::Find(const char* className) {
  if (!className) return nullptr;
  const Registry& r = Metas();
  auto it = r.byName.find(className);
  return it == r.byName.end() ? nullptr : it->second;
}

const ZAVSYPMetaClass* ZAVSYPMetaClass::Obtain(const char* className) {
  if (!className || !*className) return nullptr;
  if (const ZAVSYPMetaClass* m = Find(className)) return m;
  // The builder makes the meta-class and is kept by the process (ZAVSYPMetaClassBuilder.h).
  ZAVCreateLateType((std::string(className) + "SYPMetaClassBuilder").c_str());
  // The late type's result is not used: success shows in the registry. For "Foo" the type created
  // is "FooSYPMetaClassBuilder". A miss is not remembered, so the next Obtain tries again.
  return Find(className);
}

ZAVBaseUnknown* ZAVSYPCreateInstance(const char* className) {
  const ZAVSYPMetaClass* m = ZAVSYPMetaClass::Obtain(className);
  return m ? m->CreateInstance() : nullptr;
}

namespace {

// The first record of that name along the class and its bases. The walk is bounded: a
// class that names itself or a cycle of bases stops it.
template <class Record, class Records>
const Record* AlongTheBases(const ZAVSYPMetaClass* m, const char* name, Records records) {
  if (!name) return nullptr;
  // The limit counts classes, the starting one included. If A names B as base and B names A, the
  // walk alternates between them for 64 rounds and then answers null.
  for (int depth = 0; m && depth < 64; ++depth) {
    // The records argument is a member function pointer, which lets the same walk serve properties
    // and events.
    for (const Record& r : (m->*records)())
      if (r.name == name) return &r;
    if (m->GetBaseClassName().empty() || m->GetBaseClassName() == m->GetClassName()) break;
    // This may create the base's builder; a base that cannot be obtained ends the walk as if there
    // were no more bases.
    m = ZAVSYPMetaClass::Obtain(m->GetBaseClassName().c_str());
  }
  return nullptr;
}

}  // namespace

const ZAVSYPPropertyRecord* ZAVSYPMetaClass::FindProperty(const char* name) const {
  return AlongTheBases<ZAVSYPPropertyRecord>(this, name, &ZAVSYPMetaClass::GetProperties);
}

const ZAVSYPEventRecord* ZAVSYPMetaClass::FindEvent(const char* name) const {
  return AlongTheBases<ZAVSYPEventRecord>(this, name, &ZAVSYPMetaClass::GetEvents);
}

int ZAVSYPRaiseEvent(ZAVBaseUnknown* sender, const char* eventName) {
  if (!sender || !eventName) return 0;
  // Climbs the kernel's class chain to the nearest class that has a reflection meta-class. That
  // one decides: FindEvent already covers its reflection bases, so a miss there answers 0 without
  // climbing further.
  for (const ZAVMetaClass* m = sender->GetMetaObject(); m; m = m->GetBase()) {
    const ZAVSYPMetaClass* syp = ZAVSYPMetaClass::Obtain(m->GetClassName());
    if (!syp) continue;
    const ZAVSYPEventRecord* e = syp->FindEvent(eventName);
    if (!e || !e->handlerFactory) return 0;
    // Adopt takes over the one reference the factory hands out, so the handler is released when
    // this scope ends.
    ZAVSmartPtr<ZAVSYPEventHandler> handler = ZAVSmartPtr<ZAVSYPEventHandler>::Adopt(e->handlerFactory(sender));
    if (!handler) return 0;
    auto event = ZAVSmartPtr<ZAVSYPEvent>::Adopt(new ZAVSYPEvent(ZAVUnicodeString(eventName)));
    ZAVSYPEventArgs args(sender, event.get());
    handler->Handle(sender, &args);
    return 1;
  }
  return 0;
}

// The group is checked after the name is resolved. A class's own text property "Size" therefore
// hides an int "Size" of its base, and int access to it finds nothing.
const ZAVSYPPropertyRecord* ZAVSYPMetaClass::Find(const char* name, ZAVSYPPropertyGroup group) const {
  const ZAVSYPPropertyRecord* p = FindProperty(name);
  return p && p->group == group ? p : nullptr;
}

HRESULT ZAVSYPMetaClass::SetProperty(ZAVBaseUnknown* obj, const char* name, int value) const {
  const ZAVSYPPropertyRecord* p = Find(name, ZAVSYPPropertyGroup::Int);
  if (!obj || !p || !p->setterInt) return E_FAIL;
  p->setterInt(obj, value);
  return S_OK;
}

HRESULT ZAVSYPMetaClass::SetProperty(ZAVBaseUnknown* obj, const char* name, const ZAVUnicodeString& value) const {
  const ZAVSYPPropertyRecord* p = Find(name, ZAVSYPPropertyGroup::Text);
  if (!obj || !p || !p->setterText) return E_FAIL;
  p->setterText(obj, value);
  return S_OK;
}

// Boxed access to an int or text property goes through the framework's own boxes: a box
// of another type sets nothing and answers E_FAIL.
HRESULT ZAVSYPMetaClass::SetProperty(ZAVBaseUnknown* obj, const char* name, const ZAVBaseUnknown_var& value) const {
  // Looked up without a group, since the record's group chooses how the box is handled.
  const ZAVSYPPropertyRecord* p = FindProperty(name);
  if (!obj || !p) return E_FAIL;
  switch (p->group) {
    case ZAVSYPPropertyGroup::Boxed:
      if (!p->setter) return E_FAIL;
      p->setter(obj, value);
      return S_OK;
    case ZAVSYPPropertyGroup::Int: {
      int v = 0;
      // Passing an int selects the int overload, which repeats the lookup and checks for a missing
      // setter. The box is opened first, so a wrong type never reaches the object.
      return ZAVBoxingOfint::Unbox(value, v) == S_OK ? SetProperty(obj, name, v) : E_FAIL;
    }
    case ZAVSYPPropertyGroup::Text: {
      ZAVUnicodeString v;
      return ZAVBoxingOfZAVUnicodeString::Unbox(value, v) == S_OK ? SetProperty(obj, name, v) : E_FAIL;
    }
  }
  // Reached when the group holds a value outside the enumeration.
  return E_FAIL;
}

HRESULT ZAVSYPMetaClass::GetProperty(ZAVBaseUnknown* obj, const char* name, int& value) const {
  const ZAVSYPPropertyRecord* p = Find(name, ZAVSYPPropertyGroup::Int);
  if (!obj || !p || !p->getterInt) return E_FAIL;
  // The output is written after the checks have passed, so a failed call leaves the caller's value
  // as it was.
  value = p->getterInt(obj);
  return S_OK;
}

HRESULT ZAVSYPMetaClass::GetProperty(ZAVBaseUnknown* obj, const char* name, ZAVUnicodeString& value) const {
  const ZAVSYPPropertyRecord* p = Find(name, ZAVSYPPropertyGroup::Text);
  if (!obj || !p || !p->getterText) return E_FAIL;
  value = p->getterText(obj);
  return S_OK;
}

HRESULT ZAVSYPMetaClass::GetProperty(ZAVBaseUnknown* obj, const char* name, ZAVBaseUnknown_var& value) const {
  const ZAVSYPPropertyRecord* p = FindProperty(name);
  if (!obj || !p) return E_FAIL;
  switch (p->group) {
    case ZAVSYPPropertyGroup::Boxed:
      if (!p->getter) return E_FAIL;
      value = p->getter(obj);
      return S_OK;
    case ZAVSYPPropertyGroup::Int:
      if (!p->getterInt) return E_FAIL;
      // The getter's plain result is wrapped in a new box: an int getter answering 7 gives the
      // caller a box of 7.
      value = ZAVBoxingOfint::Box(p->getterInt(obj));
      return S_OK;
    case ZAVSYPPropertyGroup::Text:
      if (!p->getterText) return E_FAIL;
      value = ZAVBoxingOfZAVUnicodeString::Box(p->getterText(obj));
      return S_OK;
  }
  return E_FAIL;
}
