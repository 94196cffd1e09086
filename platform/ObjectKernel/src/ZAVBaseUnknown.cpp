#include "ZAVBaseUnknown.h"
#include "ZAVDictionary.h"
#include "ZAVNotification.h"

#include <map>
#include <memory>
#include <string>

namespace {

struct MetaRegistry {
  std::map<std::string, std::unique_ptr<ZAVMetaClass>, std::less<>> byName;
  std::map<std::string, std::string, std::less<>> texts;  // owned copies of the names
  unsigned nextId = 1;
};

// Never destroyed: meta-classes are asked for during static destruction too.
MetaRegistry& Registry() {
  static MetaRegistry* registry = new MetaRegistry;
  return *registry;
}

const char* Intern(const char* text) {
  if (!text) text = "";
  auto& texts = Registry().texts;
  auto it = texts.find(text);
  if (it == texts.end()) it = texts.emplace(text, text).first;
  return it->second.c_str();
}

}  // namespace

ZAVMetaClass::ZAVMetaClass(const char* className, int kind, const ZAVMetaClass* base, const char* extendedClass,
                           const char* framework, unsigned classId)
    : _className(className), _kind(kind), _base(base), _extendedClass(extendedClass), _framework(framework),
      _classId(classId) {}

int ZAVMetaClass::IsAKindOf(const char* className) const {
  if (!className) return 0;
  for (const ZAVMetaClass* m = this; m; m = m->_base)
    if (std::strcmp(m->_className, className) == 0) return 1;
  return 0;
}

ZAVMetaClass* fct_RetrieveMetaObject(const char* className, int kind, const ZAVMetaClass* base,
                                     const char* extendedClass, const char* framework, unsigned) {
  if (!className || !*className) return nullptr;
  MetaRegistry& r = Registry();
  auto it = r.byName.find(className);
  if (it != r.byName.end()) return it->second.get();
  const char* name = Intern(className);
  auto meta = std::make_unique<ZAVMetaClass>(name, kind, base, Intern(extendedClass ? extendedClass : "ZAVNull"),
                                             Intern(framework), r.nextId++);
  return r.byName.emplace(name, std::move(meta)).first->second.get();
}

const ZAVMetaClass* QueryMetaObject(const char* className) {
  if (!className) return nullptr;
  auto& byName = Registry().byName;
  auto it = byName.find(className);
  return it == byName.end() ? nullptr : it->second.get();
}

ZAVBaseUnknown::~ZAVBaseUnknown() = default;

unsigned ZAVBaseUnknown::AddRef() { return ++_refCount; }

unsigned ZAVBaseUnknown::Release() {
  if (_refCount == 0) return 0;  // not counted (owned by a parent): never delete twice
  unsigned left = --_refCount;
  if (left == 0) delete this;
  return left;
}

HRESULT ZAVBaseUnknown::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_FAIL;
  *out = nullptr;
  for (const ZAVMetaClass* m = GetMetaObject(); m; m = m->GetBase()) {
    if (ZAVInterfaceFactory create = ZAVFindInterfaceImplementation(m->GetClassName(), iid)) {
      ZAVBaseUnknown* itf = create(this);
      if (!itf) return E_NOINTERFACE;
      *out = itf;
      return S_OK;
    }
  }
  return E_NOINTERFACE;
}

ZAVBaseUnknown* ZAVBaseUnknown::GetImpl(int) { return this; }

const ZAVMetaClass* ZAVBaseUnknown::MetaObject() {
  static const ZAVMetaClass* meta = fct_RetrieveMetaObject("ZAVBaseUnknown", 1, nullptr, "ZAVNull", "ObjectKernel");
  return meta;
}
const ZAVMetaClass* ZAVBaseUnknown::GetMetaObject() const { return MetaObject(); }
const char* ZAVBaseUnknown::IsA() const { return GetMetaObject()->GetClassName(); }
int ZAVBaseUnknown::IsAKindOf(const char* className) const { return GetMetaObject()->IsAKindOf(className); }

ZAV_IMPLEMENT_CLASS(ZAVNotification, ZAVBaseUnknown, "ObjectKernel")
