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

// Enters a late type. Answers 1 when entered, 0 when the name is empty, the factory
// null, or the name already entered (the first registration stays).
ZAV_EXPORT int ZAVFillDictionary(const char* lateType, ZAVLateTypeFactory factory);
// Enters the implementation of interface iid for objects of implClass and its kinds.
ZAV_EXPORT int ZAVFillDictionary(const char* implClass, const IID& iid, ZAVInterfaceFactory factory);

// The factory of a late type, or null.
ZAV_EXPORT ZAVLateTypeFactory ZAVFindLateType(const char* lateType);
// A new object of the late type, made by its factory with the argument; null when
// the name is unknown or the factory answers null.
ZAV_EXPORT void* ZAVCreateLateType(const char* lateType, void* argument = nullptr);
ZAV_EXPORT ZAVInterfaceFactory ZAVFindInterfaceImplementation(const char* implClass, const IID& iid);

// Every registration in order: late-type names, and "implClass/interface" entries.
ZAV_EXPORT std::vector<std::string> ZAVDictionaryOrder();
ZAV_EXPORT size_t ZAVDictionarySize();
// Drops the registrations made after the first `size` ones.
ZAV_EXPORT void ZAVDictionaryTruncate(size_t size);
