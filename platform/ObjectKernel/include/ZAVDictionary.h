#pragma once
// The late-type dictionary: objects made by late-type name through a factory
// registered at load, and interface implementations registered per class.
// Registrations are never removed by the library; the dictionary keeps their order
// so that it can be read back. Test code may drop what it added itself with
// ZAVDictionaryTruncate.
#include "ZAVBaseUnknown.h"
#include <string>
#include <vector>

// A late-type factory: answers a new object (or null when it cannot make one).
// The argument block is the late type's own (null for most).
using ZAVLateTypeFactory = void* (*)(void* argument);
// Makes the object that serves an interface for obj, with one reference for the caller.
using ZAVInterfaceFactory = ZAVBaseUnknown* (*)(ZAVBaseUnknown* obj);
// The same, as the library's exported creation functions have it: the queried object
// and a second object that the kernel passes on (null for a query made on obj itself);
// answers the interface pointer with one reference for the caller, or null.
using ZAVInterfaceCreator = void* (*)(ZAVBaseUnknown* obj, ZAVBaseUnknown* second);

// Enters a late type. Answers 1 when entered, 0 when the name is empty, the factory
// null, or the name already entered (the first registration stays).
ZAV_EXPORT int ZAVFillDictionary(const char* lateType, ZAVLateTypeFactory factory);
// Enters the implementation of interface iid for objects of implClass and its kinds.
ZAV_EXPORT int ZAVFillDictionary(const char* implClass, const IID& iid, ZAVInterfaceFactory factory);
// The same by meta-classes: implMeta's class, itfMeta an interface meta-class (its
// identifier is the one served). reserved is null and flag 1 as the library calls it;
// they are not used. Answers 0, entering nothing, for a null meta-class or creator, an
// itfMeta without identifier, or a pair already entered.
// An extension's meta-class (kind 2) registers what its extension serves for objects of
// the class it extends: the entry is recorded under the extension's name and found
// under the extended class's, unless that class has an entry of its own for iid.
ZAV_EXPORT int ZAVFillDictionary(const ZAVMetaClass* implMeta, const ZAVMetaClass* itfMeta,
                                 ZAVInterfaceCreator create, void* reserved, int flag);

// The factory of a late type, or null.
ZAV_EXPORT ZAVLateTypeFactory ZAVFindLateType(const char* lateType);
// A new object of the late type, made by its factory with the argument; null when
// the name is unknown or the factory answers null.
ZAV_EXPORT void* ZAVCreateLateType(const char* lateType, void* argument = nullptr);
ZAV_EXPORT ZAVInterfaceFactory ZAVFindInterfaceImplementation(const char* implClass, const IID& iid);
// Asks the implementation entered for implClass and iid (in either form) to serve obj:
// the interface pointer with one reference for the caller, or null when none is entered
// or it answers null. found tells whether one was entered.
ZAV_EXPORT ZAVBaseUnknown* ZAVCreateInterfaceImplementation(const char* implClass, const IID& iid,
                                                            ZAVBaseUnknown* obj, ZAVBaseUnknown* second,
                                                            bool* found = nullptr);

// Every registration in order: late-type names, and "implClass/interface" entries.
ZAV_EXPORT std::vector<std::string> ZAVDictionaryOrder();
ZAV_EXPORT size_t ZAVDictionarySize();
// Drops the registrations made after the first `size` ones.
ZAV_EXPORT void ZAVDictionaryTruncate(size_t size);
