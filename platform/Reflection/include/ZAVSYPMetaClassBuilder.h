#pragma once
// ZAVSYPMetaClassBuilder: what a class's builder factory ("fctCreate<class>
// SYPMetaClassBuilder", registered as the late type "<class>SYPMetaClassBuilder")
// fills to describe the class to the framework: its property records, grouped by how
// their values travel, its event handlers, and its creation function.
//
//   record field   meaning
//   name           the property name (plain characters)
//   category       the framework's display category; "" for none
//   storage        the storage type name ("int", "ZAVUnicodeString", "float", ...)
//   options        framework options; 0 for none
//   tag            the semantic tag: "", "bool", "Radio", "Label"
//   published      1 when the framework may save the value with its documents, 0 for
//                  a value that only lives with the object (a command)
//   getter/setter  the thunks of the group (ZAVSYPMetaClass.h)
//   reserved       0
//
// Builders are never freed by the code that makes them: the framework keeps each one
// for the life of the process (the kernel keeps them reachable). Deleting one is safe.
#include "ZAVSYPMetaClass.h"

// One property record; the three record kinds differ only in their thunks' types.
template <class Getter, class Setter>
struct ZAVSYPMetaClassBuilderPropertyRecord {
  const char* name;
  const char* category;
  const char* storage;
  int options;
  const char* tag;
  int published;
  Getter getter;
  Setter setter;
  int reserved;
};
using ZAVSYPMetaClassBuilderPropertyStruct = ZAVSYPMetaClassBuilderPropertyRecord<ZAVSYPGetter, ZAVSYPSetter>;
using ZAVSYPMetaClassBuilderPropertyStruct_int = ZAVSYPMetaClassBuilderPropertyRecord<ZAVSYPGetter_int, ZAVSYPSetter_int>;
using ZAVSYPMetaClassBuilderPropertyStruct_ZAVUnicodeString =
    ZAVSYPMetaClassBuilderPropertyRecord<ZAVSYPGetter_ZAVUnicodeString, ZAVSYPSetter_ZAVUnicodeString>;

// An event the class handles: its name, the meta-class of its argument class and the
// factory of the handler object (given the object the event is bound to).
struct ZAVSYPMetaClassBuilderEventHandlerStruct {
  ZAVUnicodeString name;
  const ZAVMetaClass* argumentMeta;
  ZAVSYPEventHandlerFactory handlerFactory;
};

class ZAV_EXPORT ZAVSYPMetaClassBuilder {
public:
  // The class name and the framework's two further texts (the library passes "", "").
  ZAVSYPMetaClassBuilder(const char* className, const char* text2, const char* text3);
  ~ZAVSYPMetaClassBuilder();
  ZAVSYPMetaClassBuilder(const ZAVSYPMetaClassBuilder&) = delete;
  ZAVSYPMetaClassBuilder& operator=(const ZAVSYPMetaClassBuilder&) = delete;

  // Each declares count records of its group, in order. Answers 0; E_FAIL, declaring
  // nothing, for a negative count, more than kMaxRecords, or a null array with a
  // positive count. A record with a null or empty name, or a name already declared, is
  // left out and reported as a check failure.
  HRESULT SetProperties(int& count, const ZAVSYPMetaClassBuilderPropertyStruct records[]);
  HRESULT SetProperties_int(int& count, const ZAVSYPMetaClassBuilderPropertyStruct_int records[]);
  HRESULT SetProperties_ZAVUnicodeString(int& count, const ZAVSYPMetaClassBuilderPropertyStruct_ZAVUnicodeString records[]);
  HRESULT SetEventHandlers(int& count, const ZAVSYPMetaClassBuilderEventHandlerStruct records[]);

  // Makes the class's reflection meta-class from what was declared, with the
  // creation function and the base class's name (null: no base). A builder makes one
  // meta-class; a second call answers the first one.
  const ZAVSYPMetaClass* CreateMetaClass(ZAVSYPCreateFunction create, const char* baseClassName);

  const char* GetClassName() const { return _texts[0].c_str(); }
  // Leading text 1, 2 or 3 (1 is the class name); "" otherwise.
  const char* GetText(int i) const { return i >= 1 && i <= 3 ? _texts[i - 1].c_str() : ""; }
  // Every property declared so far, in the order of the calls.
  const std::vector<ZAVSYPPropertyRecord>& GetProperties() const { return _properties; }
  // The group of each SetProperties... call that declared records, in call order.
  const std::vector<ZAVSYPPropertyGroup>& GetGroupOrder() const { return _groups; }
  const std::vector<ZAVSYPEventRecord>& GetEventHandlers() const { return _events; }
  // The meta-class made by CreateMetaClass, or null before.
  const ZAVSYPMetaClass* GetMetaClass() const { return _meta; }

  static constexpr int kMaxRecords = 4096;

private:
  bool Accept(int count, const void* records);
  void Add(ZAVSYPPropertyRecord record);
  // Declares the records of one group, their thunks going to the record's members.
  template <class Getter, class Setter>
  HRESULT AddGroup(int count, const ZAVSYPMetaClassBuilderPropertyRecord<Getter, Setter> records[],
                   ZAVSYPPropertyGroup group, Getter ZAVSYPPropertyRecord::*getter,
                   Setter ZAVSYPPropertyRecord::*setter);

  std::string _texts[3];
  std::vector<ZAVSYPPropertyRecord> _properties;
  std::vector<ZAVSYPPropertyGroup> _groups;
  std::vector<ZAVSYPEventRecord> _events;
  const ZAVSYPMetaClass* _meta = nullptr;
};
