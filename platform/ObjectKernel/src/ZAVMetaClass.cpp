/*
 * Holds the run-time descriptions of classes and answers questions about them. Classes, extensions
 * and interfaces sit in one table by name, made by the two retrieve functions on first request and
 * handed out again after that; implementations made by Make go to a separate list that the lookups
 * do not search. Each description points to its base, and the IsAKindOf calls, which
 * ZAVSysDynamicCast relies on, walk that chain. The registry owns these descriptions for the life
 * of the process.
 */
#include "ZAVBaseUnknown.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

struct MetaRegistry {
  std::map<std::string, std::unique_ptr<ZAVMetaClass>, std::less<>> byName;  // classes, extensions, interfaces
  std::vector<std::unique_ptr<ZAVMetaClass>> implementations;
  // Map nodes do not move, so the pointers Intern hands out stay valid as texts are added. Equal
  // texts share one copy, and null counts as "".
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

unsigned NextId() { return Registry().nextId++; }

}  // namespace

// Keeps the text pointers as given, so they must outlive the object; fct_RetrieveMetaObject passes
// interned ones.
ZAVMetaClass::ZAVMetaClass(const char* className, int kind, const ZAVMetaClass* base, const char* extendedClass,
                           const char* framework, unsigned classId)
    : _className(className), _kind(kind), _base(base), _extendedClass(extendedClass), _framework(framework),
      _classId(classId) {}

// The texts are interned, so the caller's may go away after the call. Without a framework, that of
// implMeta is taken, then that of interfaceMeta, then "".
ZAVMetaClass::ZAVMetaClass(const IID* iid, const char* interfaceName, const ZAVMetaClass* interfaceMeta,
                           const ZAVMetaClass* implMeta, int kind, const char* framework)
    : _className(Intern(interfaceName)), _kind(kind), _base(interfaceMeta), _extendedClass(Intern("ZAVNull")),
      _framework(Intern(framework           ? framework
                        : implMeta          ? implMeta->GetFramework()
                        : interfaceMeta     ? interfaceMeta->GetFramework()
                                            : "")),
      _classId(NextId()), _iid{iid && iid->name ? Intern(iid->name) : nullptr}, _implementation(implMeta) {}

// Each successful call adds a new description, even for equal arguments, and the registry owns it.
// Another kind or a missing name gives null.
const ZAVMetaClass* ZAVMetaClass::Make(const IID* iid, const char* interfaceName, const ZAVMetaClass* interfaceMeta,
                                       const ZAVMetaClass* implMeta, int kind) {
  if (kind != ZAVMetaKind_Interface && kind != ZAVMetaKind_Implementation && kind != ZAVMetaKind_ChainedImplementation)
    return nullptr;
  if (!iid || !iid->name || !interfaceName || !*interfaceName) return nullptr;
  auto& list = Registry().implementations;
  list.push_back(std::make_unique<ZAVMetaClass>(iid, interfaceName, interfaceMeta, implMeta, kind));
  return list.back().get();
}

int ZAVMetaClass::IsAKindOf(const char* className) const {
  if (!className) return 0;
  for (const ZAVMetaClass* m = this; m; m = m->_base)
    if (std::strcmp(m->_className, className) == 0) return 1;
  return 0;
}

// Compares addresses, so a separate description with the same name does not match here.
int ZAVMetaClass::IsAKindOf(const ZAVMetaClass* meta) const {
  if (!meta) return 0;
  for (const ZAVMetaClass* m = this; m; m = m->_base)
    if (m == meta) return 1;
  return 0;
}

ZAVMetaClass* fct_RetrieveMetaObject(const char* className, int kind, const ZAVMetaClass* base,
                                     const char* extendedClass, const char* framework, unsigned) {
  if (!className || !*className) return nullptr;
  MetaRegistry& r = Registry();
  auto it = r.byName.find(className);
  // The first call decides: later ones for the same name get this description, whatever kind, base
  // or framework they pass.
  if (it != r.byName.end()) return it->second.get();
  if (kind != ZAVMetaKind_Extension) kind = ZAVMetaKind_Class;
  const char* name = Intern(className);
  auto meta = std::make_unique<ZAVMetaClass>(name, kind, base, Intern(extendedClass ? extendedClass : "ZAVNull"),
                                             Intern(framework), NextId());
  return r.byName.emplace(name, std::move(meta)).first->second.get();
}

const ZAVMetaClass* fct_RetrieveInterfaceMetaObject(const char* interfaceName, const IID& iid,
                                                    const ZAVMetaClass* baseInterface, const char* framework) {
  if (!interfaceName || !*interfaceName || !iid.name) return nullptr;
  MetaRegistry& r = Registry();
  auto it = r.byName.find(interfaceName);
  if (it != r.byName.end()) return it->second.get();
  auto meta = std::make_unique<ZAVMetaClass>(&iid, interfaceName, baseInterface, nullptr, ZAVMetaKind_Interface,
                                             framework ? framework : "");
  const char* name = meta->GetClassName();
  return r.byName.emplace(name, std::move(meta)).first->second.get();
}

const ZAVMetaClass* QueryMetaObject(const char* className) {
  if (!className) return nullptr;
  auto& byName = Registry().byName;
  auto it = byName.find(className);
  return it == byName.end() ? nullptr : it->second.get();
}

const ZAVMetaClass* QueryInterfaceMetaObject(const IID& iid) {
  if (!iid.name) return nullptr;
  // The table is ordered by name, not by iid, so it is walked; of two interfaces with equal iids
  // the first by name is returned.
  for (const auto& [name, meta] : Registry().byName)
    if (meta->IsInterface() && *meta->GetIID() == iid) return meta.get();
  return nullptr;
}

ZAVBaseUnknown* ZAVSysDynamicCast(const ZAVMetaClass* meta, ZAVBaseUnknown* obj, const char* className) {
  if (!obj) return nullptr;
  // When both meta and className are given they must agree.
  if (meta && className && std::strcmp(meta->GetClassName(), className) != 0) return nullptr;
  const ZAVMetaClass* own = obj->GetMetaObject();
  if (!own) return nullptr;
  // The name is tried after the address, so a separate description of the same class still
  // matches. obj comes back without an added reference.
  if (meta) return own->IsAKindOf(meta) || own->IsAKindOf(meta->GetClassName()) ? obj : nullptr;
  return className && own->IsAKindOf(className) ? obj : nullptr;
}
