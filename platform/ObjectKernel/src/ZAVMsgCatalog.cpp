#include "ZAVMsgCatalog.h"
#include "ZAVClassReset.h"
#include "ZAVEnvironment.h"

#include <fstream>
#include <map>
#include <sstream>

// Where the resources are, relative to the folder of the platform's libraries: the
// same in an installed tree and in a build tree, so no checkout path is compiled in.
#ifndef ZAV_RESOURCE_FROM_LIBDIR
#define ZAV_RESOURCE_FROM_LIBDIR "../share/zavprint/resources"
#endif

namespace {

struct Catalog {
  bool found = false;
  std::map<std::string, std::string> texts;
};

std::map<std::string, Catalog>& Catalogs() {
  static auto* catalogs = new std::map<std::string, Catalog>;
  return *catalogs;
}

// Parses one `Key = "Text";` line; false when the line holds no entry.
bool ParseLine(const std::string& line, std::string& key, std::string& text) {
  size_t i = line.find_first_not_of(" \t\r");
  if (i == std::string::npos || line.compare(i, 2, "//") == 0) return false;
  size_t eq = line.find('=', i);
  if (eq == std::string::npos) return false;
  key = line.substr(i, eq - i);
  key.erase(key.find_last_not_of(" \t") + 1);
  size_t q = line.find('"', eq);
  if (key.empty() || q == std::string::npos) return false;
  text.clear();
  for (size_t j = q + 1; j < line.size(); ++j) {
    char c = line[j];
    if (c == '"') return true;
    if (c == '\\' && j + 1 < line.size()) {
      char e = line[++j];
      text += e == 'n' ? '\n' : e == 't' ? '\t' : e;
    } else {
      text += c;
    }
  }
  return false;  // unterminated
}

bool IsPlainName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
}

Catalog& Load(const char* name) {
  auto& catalogs = Catalogs();
  auto it = catalogs.find(name);
  if (it != catalogs.end()) return it->second;
  Catalog& c = catalogs[name];
  if (!IsPlainName(name)) return c;
  for (const std::string& folder : ZAVMsgCatalog::GetResourceFolders()) {
    std::ifstream in(folder + "/msgcatalog/" + name + ".ZAVNls");
    if (!in) continue;
    c.found = true;
    std::string line, key, text;
    while (std::getline(in, line))
      if (ParseLine(line, key, text)) c.texts.emplace(key, text);  // the first folder wins
  }
  return c;
}

ZAVUnicodeString Substitute(ZAVUnicodeString text, const ZAVUnicodeString* params, int nParams) {
  // From the highest number down, so that /p1 never eats the start of /p10.
  for (int i = nParams; i >= 1 && params; --i)
    text.ReplaceSubString(ZAVFormat("/p%d", i), params[i - 1]);
  return text;
}

}  // namespace

std::vector<std::string> ZAVMsgCatalog::GetResourceFolders() {
  std::string list = ZAVGetEnv("ZAVResourcePath");
  if (list.empty()) {
    // One folder, never split: the library's own path may hold a ":".
    std::string libraries = ZAVGetLibraryFolder();
    if (libraries.empty()) return {};
    ZAVUnicodeString folder = ZAVMakePath(ZAVUnicodeString(libraries), ZAV_RESOURCE_FROM_LIBDIR);
    ZAVUnicodeString real = ZAVGetRealPath(folder);
    return {real.IsEmpty() ? folder.Str() : real.Str()};
  }
  std::vector<std::string> folders;
  std::stringstream parts(list);
  std::string folder;
  while (std::getline(parts, folder, ':'))
    if (!folder.empty()) folders.push_back(folder);
  return folders;
}

int ZAVMsgCatalog::LoadCatalog(const char* catalog) {
  if (!catalog) return 0;
  Catalog& c = Load(catalog);
  return c.found || !c.texts.empty() ? 1 : 0;
}

int ZAVMsgCatalog::GetText(const char* catalog, const char* key, ZAVUnicodeString& text) {
  if (!catalog || !key) return 0;
  Catalog& c = Load(catalog);
  auto it = c.texts.find(key);
  if (it == c.texts.end()) return 0;
  text = ZAVUnicodeString(it->second);
  return 1;
}

ZAVUnicodeString ZAVMsgCatalog::BuildMessage(const char* catalog, const char* key, const ZAVUnicodeString* params,
                                             int nParams, const ZAVUnicodeString& defaultText) {
  ZAVUnicodeString text = defaultText;
  GetText(catalog, key, text);
  return Substitute(text, params, nParams);
}

void ZAVMsgCatalog::SetEntry(const char* catalog, const char* key, const ZAVUnicodeString& text) {
  if (!catalog || !key) return;
  Load(catalog).texts[key] = text.Str();
}

void ZAVMsgCatalog::Reset() { Catalogs().clear(); }

namespace {
const ZAVClassReset s_reset("ZAVMsgCatalog", [] { ZAVMsgCatalog::Reset(); });
}  // namespace
