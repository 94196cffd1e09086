#include "ZAVSettingRepository.h"
#include "ZAVClassReset.h"
#include "ZAVEnvironment.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

ZAV_IMPLEMENT_CLASS(ZAVSettingRepository, ZAVBaseUnknown, "ObjectKernel")

namespace {

constexpr const char* kHeader = "ZAVSettingRepository 1";

struct OpenRepositories {
  std::map<std::string, ZAVSettingRepository*> byName;  // each holds one reference
  std::set<std::string> reportedDamaged;
};

OpenRepositories& Open() {
  static OpenRepositories* open = new OpenRepositories;
  return *open;
}

bool IsPlainName(const char* name) {
  if (!name || !*name) return false;
  std::string n(name);
  return n != "." && n != ".." && n.find('/') == std::string::npos && n.find('\0') == std::string::npos;
}

std::string Escape(const std::string& s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out;
}

bool Unescape(const std::string& s, std::string& out) {
  out.clear();
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\') { out += s[i]; continue; }
    if (++i == s.size()) return false;
    switch (s[i]) {
      case '\\': out += '\\'; break;
      case 't': out += '\t'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      default: return false;
    }
  }
  return true;
}

bool MakeFolders(const std::string& folder) {
  std::string path;
  std::stringstream parts(folder);
  std::string part;
  if (!folder.empty() && folder[0] == '/') path = "/";
  while (std::getline(parts, part, '/')) {
    if (part.empty()) continue;
    path += part + "/";
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  return true;
}

}  // namespace

ZAVSettingRepository::ZAVSettingRepository(std::string name) : _name(std::move(name)) {}

std::string ZAVSettingRepository::GetSettingFolder() {
  std::string folder = ZAVGetEnv("ZAVUserSettingPath");
  if (!folder.empty()) return folder;
  std::string xdg = ZAVGetEnv("XDG_CONFIG_HOME");
  if (!xdg.empty()) return xdg + "/zavprint";
  std::string home = ZAVGetEnv("HOME");
  return (home.empty() ? std::string(".") : home) + "/.config/zavprint";
}

std::string ZAVSettingRepository::GetFilePath() const { return GetSettingFolder() + "/" + _name + ".ZAVSettings"; }

ZAVSettingRepository* ZAVSettingRepository::GetRepository(const char* name, int, int, void*) {
  if (!IsPlainName(name)) return nullptr;
  auto& open = Open().byName;
  auto it = open.find(name);
  if (it == open.end()) {
    auto* repo = new ZAVSettingRepository(name);
    repo->Load();
    it = open.emplace(name, repo).first;
  }
  it->second->AddRef();
  return it->second;
}

void ZAVSettingRepository::ResetAll() {
  auto& open = Open();
  for (auto& [name, repo] : open.byName) repo->Release();
  open.byName.clear();
  open.reportedDamaged.clear();
}

void ZAVSettingRepository::Load() {
  _values.clear();
  std::ifstream in(GetFilePath(), std::ios::binary);
  if (!in) return;  // a repository not saved yet is empty
  std::map<std::string, Value> values;
  std::string line;
  bool damaged = !std::getline(in, line) || line != kHeader;
  while (!damaged && std::getline(in, line)) {
    if (line.empty()) continue;
    size_t t1 = line.find('\t'), t2 = t1 == std::string::npos ? t1 : line.find('\t', t1 + 1);
    if (t2 == std::string::npos) { damaged = true; break; }
    std::string type = line.substr(0, t1), key, text;
    if (!Unescape(line.substr(t1 + 1, t2 - t1 - 1), key) || !Unescape(line.substr(t2 + 1), text) || key.empty()) {
      damaged = true;
      break;
    }
    ZAVUnicodeString number(text);
    if (type == "i") {
      int v;
      if (!number.ConvertToNum(&v, "%d")) { damaged = true; break; }
      values[key] = v;
    } else if (type == "f") {
      double v;
      if (!number.ConvertToNum(&v, "%le")) { damaged = true; break; }
      values[key] = v;
    } else if (type == "s") {
      values[key] = text;
    } else {
      damaged = true;
    }
  }
  if (damaged) {
    _damaged = true;
    if (Open().reportedDamaged.insert(GetFilePath()).second)
      std::fprintf(stderr, "ZAVSettingRepository: the file %s is damaged; its settings are read as empty\n",
                   GetFilePath().c_str());
    return;
  }
  _values = std::move(values);
}

int ZAVSettingRepository::ReadSetting(const char* key, int& value) const {
  auto it = key ? _values.find(key) : _values.end();
  if (it == _values.end() || !std::holds_alternative<int>(it->second)) return 0;
  value = std::get<int>(it->second);
  return 1;
}

int ZAVSettingRepository::ReadSetting(const char* key, double& value) const {
  auto it = key ? _values.find(key) : _values.end();
  if (it == _values.end()) return 0;
  if (std::holds_alternative<double>(it->second)) value = std::get<double>(it->second);
  else if (std::holds_alternative<int>(it->second)) value = std::get<int>(it->second);
  else return 0;
  return 1;
}

int ZAVSettingRepository::ReadSetting(const char* key, float& value) const {
  double v;
  if (!ReadSetting(key, v)) return 0;
  value = static_cast<float>(v);
  return 1;
}

int ZAVSettingRepository::ReadSetting(const char* key, ZAVUnicodeString& value) const {
  auto it = key ? _values.find(key) : _values.end();
  if (it == _values.end() || !std::holds_alternative<std::string>(it->second)) return 0;
  value = ZAVUnicodeString(std::get<std::string>(it->second));
  return 1;
}

void ZAVSettingRepository::WriteSetting(const char* key, int value) { if (key && *key) _values[key] = value; }
void ZAVSettingRepository::WriteSetting(const char* key, float value) { WriteSetting(key, static_cast<double>(value)); }
void ZAVSettingRepository::WriteSetting(const char* key, double value) { if (key && *key) _values[key] = value; }
void ZAVSettingRepository::WriteSetting(const char* key, const ZAVUnicodeString& value) {
  if (key && *key) _values[key] = value.Str();
}
void ZAVSettingRepository::RemoveSetting(const char* key) { if (key) _values.erase(key); }
int ZAVSettingRepository::HasSetting(const char* key) const { return key && _values.count(key) ? 1 : 0; }

std::vector<std::string> ZAVSettingRepository::GetKeys() const {
  std::vector<std::string> keys;
  for (auto& [k, v] : _values) keys.push_back(k);
  return keys;
}

HRESULT ZAVSettingRepository::SaveRepository() {
  std::string folder = GetSettingFolder();
  std::string path = GetFilePath();
  std::string temp = path + ".tmp." + std::to_string(getpid());
  std::ostringstream out;
  out << kHeader << '\n';
  for (auto& [key, value] : _values) {
    if (std::holds_alternative<int>(value)) out << "i\t" << Escape(key) << '\t' << std::get<int>(value) << '\n';
    else if (std::holds_alternative<double>(value))
      out << "f\t" << Escape(key) << '\t' << ZAVFormat("%.17g", std::get<double>(value)).Str() << '\n';
    else out << "s\t" << Escape(key) << '\t' << Escape(std::get<std::string>(value)) << '\n';
  }
  const std::string text = out.str();
  if (int refused = ZAVCheckFileAccessHook(path, 2)) {
    std::fprintf(stderr, "ZAVSettingRepository: cannot save %s: %s\n", path.c_str(), std::strerror(refused));
    return E_FAIL;
  }
  bool ok = MakeFolders(folder);
  if (ok) {
    FILE* f = std::fopen(temp.c_str(), "wb");
    ok = f && std::fwrite(text.data(), 1, text.size(), f) == text.size();
    if (f) {
      ok = std::fflush(f) == 0 && ok;
      ok = fsync(fileno(f)) == 0 && ok;
      ok = std::fclose(f) == 0 && ok;
    }
    // The damaged file is kept beside the new one: what it held may still be recovered.
    if (ok && _damaged) {
      std::rename(path.c_str(), (path + ".damaged").c_str());
      _damaged = false;
    }
    ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) std::remove(temp.c_str());
  }
  if (!ok) {
    std::fprintf(stderr, "ZAVSettingRepository: cannot save %s: %s\n", path.c_str(), std::strerror(errno));
    return E_FAIL;
  }
  return S_OK;
}

namespace {
const ZAVClassReset s_reset("ZAVSettingRepository", [] { ZAVSettingRepository::ResetAll(); });
}  // namespace
