/*
 * Gathers property and event records from C arrays and turns them into one metaclass. The three
 * property setters share AddGroup, which copies each record into a common form and passes it to
 * Add for checking, while events go straight into their own list. CreateMetaClass hands both lists
 * to ZAVSYPMetaClass::Make, so records have to be set before it is first called.
 */
#include "ZAVSYPMetaClassBuilder.h"

#include "ZAVSYPCheck.h"

#include <set>

namespace {

// The builders alive: the factories hand them out and nobody frees them, so the process
// keeps them reachable here until they are deleted (if ever).
std::set<const ZAVSYPMetaClassBuilder*>& Builders() {
  // Allocated once and never deleted, so a builder destroyed during process exit can still erase
  // itself from the set.
  static auto* b = new std::set<const ZAVSYPMetaClassBuilder*>;
  return *b;
}

// Building a std::string from a null pointer is undefined, so null becomes the empty string here.
std::string Text(const char* s) { return s ? s : ""; }

// A template because the record structs are distinct types that share these field names. Getter
// and setter differ in type, so AddGroup fills them in.
template <class Record>
ZAVSYPPropertyRecord Common(const Record& r, ZAVSYPPropertyGroup group) {
  ZAVSYPPropertyRecord p;
  p.name = Text(r.name);
  p.category = Text(r.category);
  p.storage = Text(r.storage);
  p.options = r.options;
  p.tag = Text(r.tag);
  p.published = r.published;
  p.reserved = r.reserved;
  p.group = group;
  return p;
}

}  // namespace

ZAVSYPMetaClassBuilder::ZAVSYPMetaClassBuilder(const char* className, const char* text2, const char* text3)
    : _texts{Text(className), Text(text2), Text(text3)} {
  Builders().insert(this);
}

ZAVSYPMetaClassBuilder::~ZAVSYPMetaClassBuilder() { Builders().erase(this); }

// A null array is accepted only with count 0; kMaxRecords itself is still within the limit.
bool ZAVSYPMetaClassBuilder::Accept(int count, const void* records) {
  return count >= 0 && count <= kMaxRecords && (count == 0 || records);
}

// Reports a bad record and drops it without telling the caller. The search covers all groups, so a
// name first set as Int and then as Boxed keeps the Int record.
void ZAVSYPMetaClassBuilder::Add(ZAVSYPPropertyRecord record) {
  if (record.name.empty()) {
    CheckFailure__("A property record has no name", __FILE__, __LINE__, _texts[0].c_str());
    return;
  }
  for (const ZAVSYPPropertyRecord& p : _properties)
    if (p.name == record.name) {
      CheckFailure__("A property is declared twice", __FILE__, __LINE__, record.name.c_str());
      return;
    }
  _properties.push_back(std::move(record));
}

template <class Getter, class Setter>
HRESULT ZAVSYPMetaClassBuilder::AddGroup(int count, const ZAVSYPMetaClassBuilderPropertyRecord<Getter, Setter> records[],
                                         ZAVSYPPropertyGroup group, Getter ZAVSYPPropertyRecord::*getter,
                                         Setter ZAVSYPPropertyRecord::*setter) {
  // Checked before anything is stored, so a refused call leaves the lists as they were.
  if (!Accept(count, records)) return E_FAIL;
  for (int i = 0; i < count; ++i) {
    ZAVSYPPropertyRecord p = Common(records[i], group);
    // The member pointers choose the accessor pair to fill: SetProperties_int, for example, writes
    // getterInt and setterInt and leaves the other pairs alone.
    p.*getter = records[i].getter;
    p.*setter = records[i].setter;
    Add(std::move(p));
  }
  // Added once per accepted call with records, even if Add dropped some of them; the result is
  // S_OK then too.
  if (count > 0) _groups.push_back(group);
  return S_OK;
}

HRESULT ZAVSYPMetaClassBuilder::SetProperties(int& count, const ZAVSYPMetaClassBuilderPropertyStruct records[]) {
  return AddGroup(count, records, ZAVSYPPropertyGroup::Boxed, &ZAVSYPPropertyRecord::getter,
                  &ZAVSYPPropertyRecord::setter);
}

HRESULT ZAVSYPMetaClassBuilder::SetProperties_int(int& count, const ZAVSYPMetaClassBuilderPropertyStruct_int records[]) {
  return AddGroup(count, records, ZAVSYPPropertyGroup::Int, &ZAVSYPPropertyRecord::getterInt,
                  &ZAVSYPPropertyRecord::setterInt);
}

HRESULT ZAVSYPMetaClassBuilder::SetProperties_ZAVUnicodeString(
    int& count, const ZAVSYPMetaClassBuilderPropertyStruct_ZAVUnicodeString records[]) {
  return AddGroup(count, records, ZAVSYPPropertyGroup::Text, &ZAVSYPPropertyRecord::getterText,
                  &ZAVSYPPropertyRecord::setterText);
}

HRESULT ZAVSYPMetaClassBuilder::SetEventHandlers(int& count, const ZAVSYPMetaClassBuilderEventHandlerStruct records[]) {
  if (!Accept(count, records)) return E_FAIL;
  for (int i = 0; i < count; ++i) {
    if (records[i].name.IsEmpty()) {
      CheckFailure__("An event record has no name", __FILE__, __LINE__, _texts[0].c_str());
      // Skips this record only; the rest of the array is still read.
      continue;
    }
    _events.push_back({records[i].name.Str(), records[i].argumentMeta, records[i].handlerFactory});
  }
  return S_OK;
}

const ZAVSYPMetaClass* ZAVSYPMetaClassBuilder::CreateMetaClass(ZAVSYPCreateFunction create, const char* baseClassName) {
  // Once a metaclass exists, later calls return it and ignore both arguments.
  if (!_meta) _meta = ZAVSYPMetaClass::Make(_texts[0], _properties, create, Text(baseClassName), _events);
  return _meta;
}
