#pragma once
// Objects made by a shared library of the installation, loaded when first asked for.
//
// Library "Name" is the file "lib<Name>.so" in the installation's library folder
// (ZAVGetLibraryFolder, ZAVEnvironment.h) and nowhere else: no search path, no folder
// of the caller's. It makes class "C" through the function it exports as
//   extern "C" ZAVBaseUnknown* fctCreateC(void* argument)
// which answers a new object with one reference for the caller, or null.
//
//   refused (null, reported as a check failure)        answered null, nothing reported
//   an empty library name or one with "/", "\", ".."   the factory answers null
//   a NUL in either name                               the object does not serve the interface
//   a class name that is not an identifier
//   no such library, or it does not load
//   the library exports no factory of that class
//
// A loaded library stays loaded: the objects it made run its code.
#include "ZAVBaseUnknown.h"
#include <string_view>

// A new object of className made by the library, with one reference for the caller
// (release it, or delete it through its virtual destructor). With an interface, the
// object's answer to QueryInterface for it instead (the object itself is released).
ZAV_EXPORT ZAVBaseUnknown* ZAVCreateExternalObject(std::string_view className, const IID* itf,
                                                   std::string_view libraryName, void* argument);
inline ZAVBaseUnknown* ZAVCreateExternalObject(const char* className, const IID* itf, const char* libraryName,
                                               void* argument) {
  return ZAVCreateExternalObject(std::string_view(className ? className : ""), itf,
                                 std::string_view(libraryName ? libraryName : ""), argument);
}

// The file the library name stands for, or empty when the name is refused (as above).
ZAV_EXPORT std::string ZAVExternalLibraryPath(std::string_view libraryName);
