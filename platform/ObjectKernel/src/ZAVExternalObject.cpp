/*
 * Loads a library from the library folder by its plain name and has a factory function in it make
 * an object. Names are checked before they go into a path or a symbol; then the file is loaded,
 * its factory found and called, and the object asked for the wanted interface. Refusals before the
 * factory call are recorded through ZAVReportCheckFailure, while a factory that gives null or an
 * object without the interface just yields null.
 */
#include "ZAVExternalObject.h"
#include "ZAVCheckFailure.h"
#include "ZAVEnvironment.h"

#include <dlfcn.h>
#include <string>

namespace {

constexpr const char* kWhere = "ZAVCreateExternalObject";
constexpr size_t kMaxName = 255;

// A name shown in a message: NULs and control characters as "?".
std::string Shown(std::string_view name) {
  // At most 255 characters are shown, however long the refused name is.
  std::string shown(name.substr(0, kMaxName));
  for (char& c : shown)
    if (static_cast<unsigned char>(c) < 0x20) c = '?';
  return shown;
}

bool IsIdentifier(std::string_view name) {
  if (name.empty() || name.size() > kMaxName) return false;
  for (size_t i = 0; i < name.size(); ++i) {
    char c = name[i];
    bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    bool digit = c >= '0' && c <= '9';
    // A digit is accepted from the second character on: "A1" passes, "1A" does not.
    if (!letter && !(digit && i > 0)) return false;
  }
  return true;
}

// Why a library name is refused, or null when it is a plain name.
const char* LibraryNameFault(std::string_view name) {
  if (name.empty()) return "empty library name";
  if (name.size() > kMaxName) return "library name too long";
  if (name.find('\0') != std::string_view::npos) return "NUL in library name";
  if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos)
    return "path separator in library name";
  // Refused anywhere in the name, so "a..b" fails as well.
  if (name.find("..") != std::string_view::npos) return "\"..\" in library name";
  return nullptr;
}

// The real path of the file that holds address, or empty.
std::string FileOf(void* address) {
  Dl_info info{};
  if (!dladdr(address, &info) || !info.dli_fname) return {};
  return ZAVGetRealPath(ZAVUnicodeString(info.dli_fname)).Str();
}

}  // namespace

std::string ZAVExternalLibraryPath(std::string_view libraryName) {
  if (LibraryNameFault(libraryName)) return {};
  std::string folder = ZAVGetLibraryFolder();
  if (folder.empty()) return {};
  // With the folder "/opt/lib", "Shapes" becomes "/opt/lib/libShapes.so".
  return ZAVMakePath(ZAVUnicodeString(folder), ZAVUnicodeString("lib" + std::string(libraryName) + ".so")).Str();
}

ZAVBaseUnknown* ZAVCreateExternalObject(std::string_view className, const IID* itf, std::string_view libraryName,
                                        void* argument) {
  if (const char* fault = LibraryNameFault(libraryName)) {
    ZAVReportCheckFailure(kWhere, std::string(fault) + ": \"" + Shown(libraryName) + "\"");
    return nullptr;
  }
  if (!IsIdentifier(className)) {
    ZAVReportCheckFailure(kWhere, "class name is not an identifier: \"" + Shown(className) + "\"");
    return nullptr;
  }
  std::string path = ZAVExternalLibraryPath(libraryName);
  if (path.empty()) {
    ZAVReportCheckFailure(kWhere, "no library folder for \"" + Shown(libraryName) + "\"");
    return nullptr;
  }
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    // dlerror forgets its message once it is read, so it is called once and the result kept.
    const char* why = dlerror();
    ZAVReportCheckFailure(kWhere, "cannot load " + path + ": " + (why ? why : "unknown error"));
    return nullptr;
  }
  using Factory = ZAVBaseUnknown* (*)(void*);
  // An object of class "Box" is made by the symbol "fctCreateBox".
  std::string symbol = "fctCreate" + std::string(className);
  void* found = dlsym(library, symbol.c_str());
  // dlsym also searches what the library depends on: the factory must be its own.
  if (!found || FileOf(found) != ZAVGetRealPath(ZAVUnicodeString(path)).Str()) {
    ZAVReportCheckFailure(kWhere, path + " makes no " + std::string(className));
    dlclose(library);
    return nullptr;
  }
  ZAVBaseUnknown* made = reinterpret_cast<Factory>(found)(argument);
  if (!made) {
    // No object needs the library's code, so the reference dlopen took is given back.
    dlclose(library);
    return nullptr;
  }
  // The library stays loaded from here on: the object runs its code.
  if (!itf) return made;
  void* served = nullptr;
  // A served interface carries its own reference, so the one from the factory is released below
  // whether or not the query succeeds.
  HRESULT hr = made->QueryInterface(*itf, &served);
  made->Release();
  return SUCCEEDED(hr) ? static_cast<ZAVBaseUnknown*>(served) : nullptr;
}
