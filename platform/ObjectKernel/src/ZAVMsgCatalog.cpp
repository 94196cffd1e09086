/*
 * Looks up message texts by catalog name and key, and puts parameters in place of their numbered
 * markers. A catalog is read from the resource folders when it is first asked for and then stays
 * in one process-wide map, which lookups and SetEntry share until Reset empties it. BuildMessage
 * joins the two halves: GetText finds the text, or leaves the default standing, and
 * SubstituteParameters fills it in.
 */
#include "ZAVMsgCatalog.h"
#include "ZAVClassReset.h"
#include "ZAVEnvironment.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>

// Where the resources are, relative to the folder of the platform's libraries: the
// same in an installed tree and in a build tree, so no checkout path is compiled in.
#ifndef ZAV_RESOURCE_FROM_LIBDIR
#define ZAV_RESOURCE_FROM_LIBDIR "../share/zavprint/resources"
#endif

namespace {

struct Catalog {
  // True once a file could be opened, even one too large to read, so a found catalog may have no
  // texts.
  bool found = false;
  std::map<std::string, std::string> texts;
};

std::map<std::string, Catalog>& Catalogs() {
  // Allocated once and never deleted, so the map stays usable while other static objects are
  // destroyed.
  static auto* catalogs = new std::map<std::string, Catalog>;
  return *catalogs;
}

// A catalog file larger than this is not read: catalogs are small, a huge file is a mistake.
constexpr std::streamoff kMaxCatalogBytes = 8 << 20;

// Parses one `Key = "Text";` line; false when the line holds no entry.
bool ParseLine(std::string_view line, std::string& key, std::string& text) {
  size_t i = line.find_first_not_of(" \t\r");
  if (i == std::string::npos || line.compare(i, 2, "//") == 0) return false;
  size_t eq = line.find('=', i);
  if (eq == std::string::npos) return false;
  key = std::string(line.substr(i, eq - i));
  // For a line such as `= "x"` the key is empty: npos + 1 wraps to 0, the erase does nothing, and
  // the check below refuses the line.
  key.erase(key.find_last_not_of(" \t") + 1);
  size_t q = line.find('"', eq);
  if (key.empty() || q == std::string::npos || key.find('\0') != std::string::npos) return false;
  text.clear();
  for (size_t j = q + 1; j < line.size(); ++j) {
    char c = line[j];
    // The closing quote ends the entry; whatever follows it, the semicolon included, is not
    // checked.
    if (c == '"') return text.find('\0') == std::string::npos;
    if (c == '\\' && j + 1 < line.size()) {
      // Taking the next character here keeps an escaped quote from ending the text. Characters
      // other than n and t stand for themselves.
      char e = line[++j];
      text += e == 'n' ? '\n' : e == 't' ? '\t' : e;
    } else {
      text += c;
    }
  }
  return false;  // unterminated
}

Catalog& Load(const char* name) {
  auto& catalogs = Catalogs();
  auto it = catalogs.find(name);
  if (it != catalogs.end()) return it->second;
  // The entry is made before anything is read, so a refused name or a missing file is remembered
  // too and the folders are not searched again.
  Catalog& c = catalogs[name];
  if (!ZAVIsPlainFileName(name)) return c;
  for (const std::string& folder : ZAVMsgCatalog::GetResourceFolders()) {
    std::string path = folder + "/msgcatalog/" + name + ".ZAVNls";
    // Opened at its end, so that tellg gives the size before anything is read.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) continue;
    c.found = true;
    if (in.tellg() > kMaxCatalogBytes) {
      std::fprintf(stderr, "ZAVMsgCatalog: %s is larger than 8 MiB and is not read\n", path.c_str());
      continue;
    }
    in.seekg(0);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ZAVMsgCatalog::ParseCatalogText(text, c.texts);  // the first folder wins
  }
  return c;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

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
  return ZAVSplitFolderList(list);
}

int ZAVMsgCatalog::ParseCatalogText(std::string_view text, std::map<std::string, std::string>& texts) {
  int count = 0;
  std::string key, value;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    if (ParseLine(text.substr(start, end - start), key, value)) {
      // emplace keeps a text already present, so the first of two equal keys stays, within a file
      // and across folders. Both lines are counted.
      texts.emplace(key, value);
      ++count;
    }
    start = end + 1;
  }
  return count;
}

ZAVUnicodeString ZAVMsgCatalog::SubstituteParameters(const ZAVUnicodeString& text, const ZAVUnicodeString* params,
                                                     int nParams) {
  if (!params || nParams <= 0) return text;
  const std::string& s = text.Str();
  std::string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    size_t marker = s.find("/p", i);
    if (marker == std::string::npos) break;
    out.append(s, i, marker - i);
    size_t digits = marker + 2;
    // The longest run of digits whose number names a parameter.
    int chosen = 0;
    size_t chosenEnd = digits;
    if (digits < s.size() && s[digits] != '0') {
      long long number = 0;
      for (size_t d = digits; d < s.size() && IsDigit(s[d]); ++d) {
        number = number * 10 + (s[d] - '0');
        // Stopping here keeps the last number that fitted: with 3 parameters "/p12" gives
        // parameter 1 followed by "2", with 12 it gives parameter 12. It also keeps a long run of
        // digits from overflowing.
        if (number > nParams) break;
        chosen = static_cast<int>(number);
        chosenEnd = d + 1;
      }
    }
    if (chosen >= 1) {
      out += params[chosen - 1].Str();
      // Scanning goes on behind the marker in the source text, so a "/p2" inside an inserted
      // parameter is not replaced.
      i = chosenEnd;
    } else {
      // No parameter matches, as in "/p0" or "/px": the marker is copied as it stands, and what
      // follows it is handled as ordinary text.
      out.append("/p");
      i = digits;
    }
  }
  if (i < s.size()) out.append(s, i, std::string::npos);
  return ZAVUnicodeString(std::move(out));
}

int ZAVMsgCatalog::LoadCatalog(const char* catalog) {
  if (!catalog) return 0;
  Catalog& c = Load(catalog);
  // Entries added by SetEntry make a catalog count as loaded even without a file.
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
  // The result can be ignored because GetText changes the text only on success.
  GetText(catalog, key, text);
  return SubstituteParameters(text, params, nParams);
}

void ZAVMsgCatalog::SetEntry(const char* catalog, const char* key, const ZAVUnicodeString& text) {
  if (!catalog || !key) return;
  // Loading first means the file's texts cannot arrive later; the assignment then replaces a text
  // of the same key.
  Load(catalog).texts[key] = text.Str();
}

void ZAVMsgCatalog::Reset() { Catalogs().clear(); }

namespace {
const ZAVClassReset s_reset("ZAVMsgCatalog", [] { ZAVMsgCatalog::Reset(); });
}  // namespace
