/*
 * Maps text keys to factory functions, for late types by name and for interface implementations by
 * "class/interface". The fill functions check their arguments and pass an entry to Enter, which
 * appends it and indexes its position; the find and create functions build the same key and look
 * it up. Entries stay in registration order, so ZAVDictionaryTruncate can return to an earlier
 * size by dropping the newest.
 */
#include "ZAVDictionary.h"

#include <cstring>
#include <map>

namespace {

struct Entry {
  std::string key;    // late-type name, or "implClass/interface"
  std::string alias;  // "extendedClass/interface" for an extension's entry, else empty
  ZAVLateTypeFactory lateType = nullptr;
  ZAVInterfaceFactory itf = nullptr;
  ZAVInterfaceCreator creator = nullptr;
};

struct Dictionary {
  std::vector<Entry> entries;  // in registration order
  // Leads from a key or alias to a position in entries; positions stay right when the vector
  // grows, where pointers would not.
  std::map<std::string, size_t> index;
};

// Never destroyed: static registrations of other libraries may run after ours is gone.
Dictionary& Dict() {
  static Dictionary* d = new Dictionary;
  return *d;
}

std::string InterfaceKey(const char* implClass, const IID& iid) {
  return std::string(implClass) + "/" + (iid.name ? iid.name : "");
}

int Enter(Entry e) {
  Dictionary& d = Dict();
  // The first registration of a key wins; a second one, or a key already in use as an alias,
  // changes nothing and gives 0.
  if (d.index.count(e.key)) return 0;
  d.index.emplace(e.key, d.entries.size());
  // An alias that is already taken is cleared, so that ZAVDictionaryTruncate does not erase the
  // index entry of its real owner.
  if (!e.alias.empty() && !d.index.emplace(e.alias, d.entries.size()).second) e.alias.clear();
  d.entries.push_back(std::move(e));
  return 1;
}

const Entry* Find(const std::string& key) {
  Dictionary& d = Dict();
  auto it = d.index.find(key);
  return it == d.index.end() ? nullptr : &d.entries[it->second];
}

}  // namespace

int ZAVFillDictionary(const char* lateType, ZAVLateTypeFactory factory) {
  if (!lateType || !*lateType || !factory) return 0;
  return Enter({lateType, {}, factory, nullptr});
}

int ZAVFillDictionary(const char* implClass, const IID& iid, ZAVInterfaceFactory factory) {
  if (!implClass || !*implClass || !iid.name || !factory) return 0;
  return Enter({InterfaceKey(implClass, iid), {}, nullptr, factory});
}

int ZAVFillDictionary(const ZAVMetaClass* implMeta, const ZAVMetaClass* itfMeta, ZAVInterfaceCreator create,
                      void*, int) {
  if (!implMeta || !itfMeta || !itfMeta->GetIID() || !create) return 0;
  const IID& iid = *itfMeta->GetIID();
  std::string alias;
  // "ZAVNull" stands for no extended class, so such an extension gets no alias. An extension
  // PartExt of Part for IShape is entered as "PartExt/IShape" with the alias "Part/IShape".
  if (implMeta->GetKind() == ZAVMetaKind_Extension && std::strcmp(implMeta->GetExtendedClass(), "ZAVNull") != 0)
    alias = InterfaceKey(implMeta->GetExtendedClass(), iid);
  return Enter({InterfaceKey(implMeta->GetClassName(), iid), std::move(alias), nullptr, nullptr, create});
}

ZAVLateTypeFactory ZAVFindLateType(const char* lateType) {
  if (!lateType) return nullptr;
  const Entry* e = Find(lateType);
  return e ? e->lateType : nullptr;
}

void* ZAVCreateLateType(const char* lateType, void* argument) {
  ZAVLateTypeFactory f = ZAVFindLateType(lateType);
  return f ? f(argument) : nullptr;
}

ZAVInterfaceFactory ZAVFindInterfaceImplementation(const char* implClass, const IID& iid) {
  if (!implClass || !iid.name) return nullptr;
  const Entry* e = Find(InterfaceKey(implClass, iid));
  return e ? e->itf : nullptr;
}

ZAVBaseUnknown* ZAVCreateInterfaceImplementation(const char* implClass, const IID& iid, ZAVBaseUnknown* obj,
                                                 ZAVBaseUnknown* second, bool* found) {
  if (found) *found = false;
  if (!implClass || !iid.name || !obj) return nullptr;
  const Entry* e = Find(InterfaceKey(implClass, iid));
  if (!e || (!e->itf && !e->creator)) return nullptr;
  // Set before the factory runs, so a null result with found true means the factory gave nothing,
  // not that there is no entry.
  if (found) *found = true;
  if (e->itf) return e->itf(obj);
  return static_cast<ZAVBaseUnknown*>(e->creator(obj, second));
}

std::vector<std::string> ZAVDictionaryOrder() {
  std::vector<std::string> order;
  for (const Entry& e : Dict().entries) order.push_back(e.key);
  return order;
}

size_t ZAVDictionarySize() { return Dict().entries.size(); }

void ZAVDictionaryTruncate(size_t size) {
  Dictionary& d = Dict();
  // Only the tail goes, so the positions left in the index still hold: going from 5 entries to 3
  // removes positions 4 and 3.
  while (d.entries.size() > size) {
    if (!d.entries.back().alias.empty()) d.index.erase(d.entries.back().alias);
    d.index.erase(d.entries.back().key);
    d.entries.pop_back();
  }
}
