#pragma once
// The entry-point service: tells whether a file is a shared library this machine can
// load, and finds entry points of the installation's own libraries.
//
// Asked for a library alone (no entry name), it loads nothing: a user-chosen file is
// never run to be checked. It reads the file's header: a regular, readable file whose
// ELF header says shared object (ET_DYN), of this process's class, byte order and
// machine. The handler's library is then non-null (a token, not a handle to call).
//
// Asked for an entry (a name), it loads the library, and only a library of the
// installation's library folder (ZAVGetLibraryFolder): the handler then holds the
// loaded library and the entry's address. Anything else answers an empty handler.
#include "ZAVExport.h"
#include <cstddef>
#include <cstdint>

struct ZAV_EXPORT ZAVEntryPointHandler {
  const void* library = nullptr;  // non-null when the library is loadable (or loaded)
  void* entry = nullptr;          // the entry point asked for, when found
};

// path: the library's file; entryName: null or empty for the library alone; the other
// arguments are the caller's (a second name tried when the first is not found, and
// three flags) and change nothing else.
ZAV_EXPORT ZAVEntryPointHandler ZAVGetEntryPoint(const char* path, const char* entryName, const char* otherName,
                                                 int flag1, int flag2, int flag3);

// 1 when the bytes start with the ELF header of a shared object that this process could
// load (class, byte order, version, type ET_DYN, machine), else 0. The header check of
// ZAVGetEntryPoint, on bytes read from a file.
ZAV_EXPORT int ZAVIsLoadableLibraryHeader(const uint8_t* data, size_t size);
