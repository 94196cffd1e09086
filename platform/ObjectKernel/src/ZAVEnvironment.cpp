/*
 * Wraps the process environment, path handling and file probes. Functions that hand a path to the
 * system first test it with ZAVIsValidPath, since a C call would cut the text short at an embedded
 * NUL; they report failure as an empty result or -1. One process-wide hook can refuse file access:
 * _ZAVFileAccess asks it before the system, ZAVFileStat does not, and a class-state reset removes
 * it.
 */
#include "ZAVEnvironment.h"
#include "ZAVClassReset.h"

#include <algorithm>
#include <climits>
#include <dlfcn.h>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

// Unset and empty both give ""; ZAVIsEnvSet tells them apart.
std::string ZAVGetEnv(const char* name) {
  const char* v = name ? std::getenv(name) : nullptr;
  return v ? v : "";
}

int ZAVIsEnvSet(const char* name) { return name && std::getenv(name) ? 1 : 0; }

void ZAVSetEnv(const char* name, const char* value) {
  if (!name || !*name) return;
  // A null value removes the variable, while "" sets it to empty.
  if (value) setenv(name, value, 1);
  else unsetenv(name);
}

namespace {
bool IsNameChar(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; }
}  // namespace

// Replaces $NAME and ${NAME} in one pass; a value put in is not expanded again. A name that is not
// set keeps its text: with A=1 and B unset, "$A/${B}x" gives "1/${B}x".
ZAVUnicodeString ZAVExpandString(const ZAVUnicodeString& text) {
  const std::string& s = text.Str();
  std::string out;
  for (size_t i = 0; i < s.size();) {
    if (s[i] != '$') { out += s[i++]; continue; }
    size_t start, end, next;
    if (i + 1 < s.size() && s[i + 1] == '{') {
      start = i + 2;
      end = s.find('}', start);
      // Without a closing brace the rest of the text is copied as it stands.
      if (end == std::string::npos) { out += s.substr(i); break; }
      next = end + 1;
    } else {
      // A "$" with no name character after it yields an empty name and is copied through alone.
      start = end = i + 1;
      while (end < s.size() && IsNameChar(s[end])) ++end;
      next = end;
    }
    std::string name = s.substr(start, end - start);
    // Only a real variable name is looked up: "${A\0B}" or "${A B}" names no variable.
    bool valid = !name.empty() && std::all_of(name.begin(), name.end(), IsNameChar);
    const char* value = valid ? std::getenv(name.c_str()) : nullptr;
    out += value ? std::string(value) : s.substr(i, next - i);
    i = next;
  }
  return ZAVUnicodeString(std::move(out));
}

int ZAVIsValidPath(const ZAVUnicodeString& path) {
  return !path.IsEmpty() && path.Str().find('\0') == std::string::npos ? 1 : 0;
}

int ZAVIsPlainFileName(std::string_view name) {
  return !name.empty() && name.find('\0') == std::string_view::npos && name.find('/') == std::string_view::npos &&
                 name != "." && name != ".."
             ? 1
             : 0;
}

ZAVUnicodeString ZAVGetRealPath(const ZAVUnicodeString& path) {
  if (!ZAVIsValidPath(path)) return {};
  char buffer[PATH_MAX];
  // realpath needs the file to exist, so a missing one gives an empty path.
  return realpath(path.ConvertToChar(), buffer) ? ZAVUnicodeString(buffer) : ZAVUnicodeString();
}

void ZAVSplitPath(const ZAVUnicodeString& path, ZAVUnicodeString& folder, ZAVUnicodeString& name) {
  int slash = path.SearchSubString("/", 0, 1);
  if (slash < 0) {
    folder = ZAVUnicodeString();
    name = path;
    return;
  }
  // "/x" splits into "/" and "x"; an empty folder would lose the root.
  folder = slash == 0 ? ZAVUnicodeString("/") : path.SubString(0, slash);
  name = path.SubString(slash + 1);
}

ZAVUnicodeString ZAVMakePath(const ZAVUnicodeString& folder, const ZAVUnicodeString& name) {
  if (folder.Str().find('\0') != std::string::npos || name.Str().find('\0') != std::string::npos) return {};
  // With no folder the name comes back unchanged, leading slash included; otherwise "/a/" and "/b"
  // give "/a/b".
  if (folder.IsEmpty()) return name;
  std::string f = folder.Str();
  if (f.back() != '/') f += '/';
  std::string n = name.Str();
  size_t skip = 0;
  while (skip < n.size() && n[skip] == '/') ++skip;
  return ZAVUnicodeString(f + n.substr(skip));
}

std::vector<std::string> ZAVSplitFolderList(std::string_view folderList) {
  std::vector<std::string> folders;
  size_t start = 0;
  while (start <= folderList.size()) {
    size_t end = folderList.find_first_of(";:", start);
    if (end == std::string_view::npos) end = folderList.size();
    // Empty items are dropped: "a::b;" gives "a" and "b".
    if (end > start) folders.emplace_back(folderList.substr(start, end - start));
    start = end + 1;
  }
  return folders;
}

ZAVUnicodeString ZAVFindPath(const ZAVUnicodeString& fileName, const ZAVUnicodeString& folderList) {
  if (!ZAVIsValidPath(fileName)) return {};
  for (const std::string& folder : ZAVSplitFolderList(folderList.Str())) {
    ZAVUnicodeString candidate = ZAVMakePath(ZAVUnicodeString(folder), fileName);
    if (ZAVFileStat(candidate) == 0) return candidate;
  }
  return {};
}

namespace {
ZAVFileAccessHook& Hook() {
  static auto* hook = new ZAVFileAccessHook;
  return *hook;
}
const ZAVClassReset s_hookReset("ZAVFileAccessHook", [] { Hook() = nullptr; });
}  // namespace

void ZAVSetFileAccessHook(ZAVFileAccessHook hook) { Hook() = std::move(hook); }

// Without a hook the answer is 0, which callers take as allowed.
int ZAVCheckFileAccessHook(const std::string& path, int mode) { return Hook() ? Hook()(path, mode) : 0; }

int _ZAVFileAccess(const ZAVUnicodeString& path, int mode) {
  if (!ZAVIsValidPath(path)) return -1;
  if (ZAVCheckFileAccessHook(path.Str(), mode) != 0) return -1;
  return access(path.ConvertToChar(), mode) == 0 ? 0 : -1;
}

int ZAVFileStat(const ZAVUnicodeString& path) {
  struct stat st;
  return ZAVIsValidPath(path) && stat(path.ConvertToChar(), &st) == 0 ? 0 : -1;
}

std::string ZAVGetLibraryFolder() {
  Dl_info info{};
  // The address of this very function leads dladdr to the file that holds this code, whose folder
  // is the answer.
  if (!dladdr(reinterpret_cast<void*>(&ZAVGetLibraryFolder), &info) || !info.dli_fname) return {};
  ZAVUnicodeString real = ZAVGetRealPath(ZAVUnicodeString(info.dli_fname));
  ZAVUnicodeString folder, name;
  ZAVSplitPath(real, folder, name);
  return folder.Str();
}
