// Setting repositories: the open repositories of the process, the file format, and the
// save that merges under a lock.
//
// Map:
//   OpenRepositories        the process's shared repositories and the files reported once
//   Escape / Unescape       the value and key texts of a line
//   ParseText / FormatText  the whole file: a header line, then "type<TAB>key<TAB>value"
//                           lines, and in version 2 "l<TAB>name<TAB>lock" lines
//   ReadFile                one read of the file: absent, read, damaged or unreadable
//   Load / LoadReference    the user's level and the administrator's reference level
//   Find / GetInfo          what a read sees of the two levels; a setting's lock
//   SaveLock / Sweep        the lock file and the leftovers of killed saves
//   KeepDamagedCopy         a numbered copy of a damaged file, never overwriting one
//   SaveRepository          lock, read again, merge this process's changes, write, rename
#include "ZAVSettingRepository.h"
#include "ZAVCheckFailure.h"
#include "ZAVClassReset.h"
#include "ZAVEnvironment.h"

#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

ZAV_IMPLEMENT_CLASS(ZAVSettingRepository, ZAVBaseUnknown, "ObjectKernel")

namespace {

constexpr std::string_view kHeader1 = "ZAVSettingRepository 1";  // values only
constexpr std::string_view kHeader2 = "ZAVSettingRepository 2";  // values and locks
// A setting file above this size is not a setting file (it is read as damaged).
constexpr off_t kMaxFileBytes = 16 << 20;
// Numbered copies of damaged files kept beside one repository at most.
constexpr int kMaxDamagedCopies = 1000;

struct OpenRepositories {
  std::map<std::string, ZAVSettingRepository*> byName;  // each holds one reference
  std::set<std::string> reported;                       // files reported damaged or unreadable
};

OpenRepositories& Open() {
  static OpenRepositories* open = new OpenRepositories;
  return *open;
}

std::string Escape(const std::string& s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\0': out += "\\0"; break;
      default: out += c;
    }
  }
  return out;
}

bool Unescape(std::string_view s, std::string& out) {
  out.clear();
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\') { out += s[i]; continue; }
    if (++i == s.size()) return false;
    switch (s[i]) {
      case '\\': out += '\\'; break;
      case 't': out += '\t'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case '0': out += '\0'; break;
      default: return false;
    }
  }
  return true;
}

bool MakeFolders(const std::string& folder) {
  std::string path;
  if (!folder.empty() && folder[0] == '/') path = "/";
  size_t start = 0;
  while (start < folder.size()) {
    size_t end = folder.find('/', start);
    if (end == std::string::npos) end = folder.size();
    if (end > start) {
      path.append(folder, start, end - start).append("/");
      if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    start = end + 1;
  }
  return true;
}

std::string ErrorText(int error) { return std::strerror(error); }

struct Fd {
  int fd = -1;
  explicit Fd(int f) : fd(f) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() { if (fd >= 0) close(fd); }
};

struct ReadResult {
  enum Status { Absent, Read, Damaged, Unreadable } status = Absent;
  std::map<std::string, ZAVSettingRepository::Value> values;
  ZAVSettingRepository::Locks locks;
  std::string reason;  // why it is unreadable
};

ReadResult Unreadable(std::string reason) {
  ReadResult r;
  r.status = ReadResult::Unreadable;
  r.reason = std::move(reason);
  return r;
}

ReadResult ReadFile(const std::string& path) {
  ReadResult r;
  if (int refused = ZAVCheckFileAccessHook(path, 4)) return Unreadable(ErrorText(refused));
  // Non-blocking, so that a FIFO put in the file's place cannot hang the open.
  Fd in(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (in.fd < 0) return errno == ENOENT ? r : Unreadable(ErrorText(errno));
  struct stat st;
  if (fstat(in.fd, &st) != 0) return Unreadable(ErrorText(errno));
  if (!S_ISREG(st.st_mode)) return Unreadable(S_ISDIR(st.st_mode) ? ErrorText(EISDIR) : "not a regular file");
  r.status = ReadResult::Damaged;
  if (st.st_size > kMaxFileBytes) return r;
  std::string text;
  char buffer[65536];
  for (;;) {
    ssize_t n = read(in.fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Unreadable(ErrorText(errno));
    if (n == 0) break;
    text.append(buffer, static_cast<size_t>(n));
    if (text.size() > static_cast<size_t>(kMaxFileBytes)) return r;  // grew while being read
  }
  if (ZAVSettingRepository::ParseText(text, r.values, r.locks)) r.status = ReadResult::Read;
  return r;
}

// Writes all of `text`; false with errno set when it cannot.
bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t n = write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    text.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// The save lock of one repository, held while the object lives. The system releases
// an flock when the process dies, so a killed save never leaves the lock taken.
struct SaveLock {
  int fd = -1;
  int error = 0;
  explicit SaveLock(const std::string& path) {
    fd = open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
      error = errno;
      return;
    }
    int rc;
    while ((rc = flock(fd, LOCK_EX)) != 0 && errno == EINTR) {}
    if (rc != 0) error = errno;
  }
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;
  ~SaveLock() { if (fd >= 0) close(fd); }  // closing releases the lock
};

// "<prefix><pid>.<count>" exactly: never the file of another repository, which ends in
// ".ZAVSettings" whatever its name.
bool IsTemporaryName(std::string_view name, std::string_view prefix) {
  if (name.substr(0, prefix.size()) != prefix) return false;
  name.remove_prefix(prefix.size());
  size_t dot = name.find('.');
  auto digits = [](std::string_view d) {
    return !d.empty() && d.find_first_not_of("0123456789") == std::string_view::npos;
  };
  return dot != std::string_view::npos && digits(name.substr(0, dot)) && digits(name.substr(dot + 1));
}

// Removes the temporary files of saves that were killed. Called under the lock: a save
// makes its temporary file only while it holds the lock, so none of them is in use.
void SweepTemporaryFiles(const std::string& folder, const std::string& fileName) {
  DIR* dir = opendir(folder.c_str());
  if (!dir) return;
  const std::string prefix = fileName + ".tmp.";
  while (dirent* e = readdir(dir))
    if (IsTemporaryName(e->d_name, prefix)) unlinkat(dirfd(dir), e->d_name, 0);
  closedir(dir);
}

// Keeps the damaged file as "<file>.damaged.<n>" with the first free n, as a hard link
// so that its bytes are kept whatever they are. Empty, with errno set, when it cannot.
std::string KeepDamagedCopy(const std::string& path) {
  for (int n = 1; n <= kMaxDamagedCopies; ++n) {
    std::string copy = path + ".damaged." + std::to_string(n);
    if (link(path.c_str(), copy.c_str()) == 0) return copy;
    if (errno != EEXIST) return {};
  }
  errno = EMLINK;
  return {};
}

void SyncFolder(const std::string& folder) {
  Fd dir(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.fd >= 0) fsync(dir.fd);
}

}  // namespace

int ZAVSettingRepository::ParseText(std::string_view text, std::map<std::string, Value>& values) {
  Locks locks;
  return ParseText(text, values, locks);
}

int ZAVSettingRepository::ParseText(std::string_view text, std::map<std::string, Value>& values, Locks& locks) {
  values.clear();
  locks.clear();
  auto nextLine = [&text](std::string_view& line) {
    if (text.empty()) return false;
    size_t end = text.find('\n');
    line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // CRLF line ends
    return true;
  };
  std::string_view line;
  if (!nextLine(line) || (line != kHeader1 && line != kHeader2)) return 0;
  const bool withLocks = line == kHeader2;
  std::string key, value;
  while (nextLine(line)) {
    if (line.empty()) continue;
    size_t t1 = line.find('\t'), t2 = t1 == std::string_view::npos ? t1 : line.find('\t', t1 + 1);
    bool ok = t2 != std::string_view::npos && Unescape(line.substr(t1 + 1, t2 - t1 - 1), key) && !key.empty() &&
              key.find('\0') == std::string::npos && Unescape(line.substr(t2 + 1), value);
    std::string_view type = ok ? line.substr(0, t1) : std::string_view();
    ZAVUnicodeString number(value);
    int i;
    double d;
    if (ok && withLocks && type == "l" && value.size() == 1 && IsLockCharacter(value[0])) locks[key] = value[0];
    else if (ok && type == "i" && number.ConvertToNum(&i, "%d")) values[key] = i;
    else if (ok && type == "f" && number.ConvertToNum(&d, "%le")) values[key] = d;  // finite only
    else if (ok && type == "s") values[key] = value;
    else {
      values.clear();
      locks.clear();
      return 0;
    }
  }
  return 1;
}

std::string ZAVSettingRepository::FormatText(const std::map<std::string, Value>& values, const Locks& locks) {
  std::string out(locks.empty() ? kHeader1 : kHeader2);
  out += '\n';
  for (auto& [key, value] : values) {
    if (std::holds_alternative<int>(value)) out += "i\t" + Escape(key) + '\t' + std::to_string(std::get<int>(value));
    else if (std::holds_alternative<double>(value))
      out += "f\t" + Escape(key) + '\t' + ZAVFormat("%.17g", std::get<double>(value)).Str();
    else out += "s\t" + Escape(key) + '\t' + Escape(std::get<std::string>(value));
    out += '\n';
  }
  for (auto& [name, lock] : locks) {
    out += "l\t" + Escape(name) + '\t';
    out += lock;
    out += '\n';
  }
  return out;
}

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
  if (!name || !ZAVIsPlainFileName(name)) return nullptr;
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
  open.reported.clear();
}

std::string ZAVSettingRepository::GetReferenceFolder() { return ZAVGetEnv("ZAVReferenceSettingPath"); }

void ZAVSettingRepository::LoadReference() {
  _refValues.clear();
  _refLocks.clear();
  _viewStale = true;
  const std::string folder = GetReferenceFolder();
  if (folder.empty()) return;
  const std::string path = folder + "/" + _name + ".ZAVSettings";
  ReadResult r = ReadFile(path);
  if (r.status == ReadResult::Read) {
    _refValues = std::move(r.values);
    _refLocks = std::move(r.locks);
  } else if (r.status != ReadResult::Absent && Open().reported.insert(path).second) {
    std::fprintf(stderr, "ZAVSettingRepository: the reference file %s is %s; it is read as empty\n", path.c_str(),
                 r.status == ReadResult::Damaged ? "damaged" : ("unreadable (" + r.reason + ")").c_str());
  }
}

void ZAVSettingRepository::Load() {
  _values.clear();
  _changed.clear();
  _locks.clear();
  _changedLocks.clear();
  _removeAll = false;
  _readError.clear();
  LoadReference();
  const std::string path = GetFilePath();
  ReadResult r = ReadFile(path);
  bool first = r.status != ReadResult::Read && r.status != ReadResult::Absent && Open().reported.insert(path).second;
  if (r.status == ReadResult::Damaged && first)
    std::fprintf(stderr, "ZAVSettingRepository: the file %s is damaged; its settings are read as empty\n",
                 path.c_str());
  if (r.status == ReadResult::Unreadable) {
    _readError = r.reason;
    if (first)
      std::fprintf(stderr, "ZAVSettingRepository: the file %s cannot be read (%s); it will not be replaced\n",
                   path.c_str(), r.reason.c_str());
  }
  if (r.status == ReadResult::Read) {
    _values = std::move(r.values);
    _locks = std::move(r.locks);
  }
}

namespace {
bool IsLocking(char lock) { return lock == 'R' || lock == 'r'; }
// A field is what follows the last "." of a key, so a name may hold dots itself: the
// keys of "Plan v1.2" ("Plan v1.2.Description") are no fields of "Plan v1".
// 1 when the key is a field "<name>.<field>" of the entry `name`.
bool IsFieldOf(const std::string& name, const std::string& key) {
  return key.size() > name.size() + 1 && key.compare(0, name.size(), name) == 0 && key[name.size()] == '.' &&
         key.find('.', name.size() + 1) == std::string::npos;
}
// 1 when the values have the key `name` or a key "<name>.<field>".
bool HoldsAny(const std::map<std::string, ZAVSettingRepository::Value>& values, const std::string& name) {
  if (values.count(name)) return true;
  const std::string prefix = name + ".";
  for (auto it = values.lower_bound(prefix); it != values.end() && it->first.compare(0, prefix.size(), prefix) == 0;
       ++it)
    if (IsFieldOf(name, it->first)) return true;
  return false;
}
}  // namespace

char ZAVSettingRepository::ReferenceLockOf(const std::string& key) const {
  if (_refLocks.empty()) return 0;
  // The key itself, then the entry it is a field of ("a.b.c" is a field of "a.b" only).
  auto it = _refLocks.find(key);
  if (it != _refLocks.end() && IsLocking(it->second)) return it->second;
  const size_t dot = key.rfind('.');
  if (dot == std::string::npos) return 0;
  it = _refLocks.find(key.substr(0, dot));
  return it != _refLocks.end() && IsLocking(it->second) ? it->second : 0;
}

const ZAVSettingRepository::Value* ZAVSettingRepository::Find(const char* key) const {
  if (!key) return nullptr;
  if (_refValues.empty()) {
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : &it->second;
  }
  auto ref = _refValues.find(key);
  if (ref != _refValues.end() && ReferenceLockOf(key)) return &ref->second;
  auto it = _values.find(key);
  if (it != _values.end()) return &it->second;
  return ref == _refValues.end() ? nullptr : &ref->second;
}

const std::map<std::string, ZAVSettingRepository::Value>& ZAVSettingRepository::GetValues() const {
  if (_refValues.empty()) return _values;
  if (_viewStale) {
    _view = _refValues;
    for (auto& [key, value] : _values)
      if (!_view.count(key) || !ReferenceLockOf(key)) _view[key] = value;
    _viewStale = false;
  }
  return _view;
}

HRESULT ZAVSettingRepository::GetInfo(const char* name, ZAVSettingInfo& info, int) const {
  if (!name || !*name) return E_FAIL;
  const std::string n = name;
  auto own = _locks.find(n);
  auto ref = _refLocks.find(n);
  const bool user = own != _locks.end() || HoldsAny(_values, n);
  const bool reference = ref != _refLocks.end() || HoldsAny(_refValues, n);
  if (!user && !reference) return E_FAIL;
  char lock = 'V';
  if (ref != _refLocks.end() && IsLocking(ref->second)) lock = user ? 'R' : 'r';
  else if (own != _locks.end()) lock = own->second;
  else if (ref != _refLocks.end()) {
    const char c = ref->second;
    lock = c == 'O' || c == 'o' ? 'o' : c == 'V' || c == 'v' ? 'v' : c;
  }
  info._name = n;
  info._lock = lock;
  info._hasLock = own != _locks.end() || ref != _refLocks.end();
  info._fromReference = reference;
  return S_OK;
}

HRESULT ZAVSettingRepository::SetLock(const char* name, char lock) {
  if (!name || !*name || !IsLockCharacter(lock)) return E_FAIL;
  auto ref = _refLocks.find(name);
  if (ref != _refLocks.end() && IsLocking(ref->second)) return E_FAIL;
  _locks[name] = lock;
  _changedLocks.insert(name);
  return S_OK;
}

void ZAVSettingRepository::RemoveLock(const char* name) {
  if (!name || !*name) return;
  _locks.erase(name);
  _changedLocks.insert(name);
}

int ZAVSettingRepository::ReadSetting(const char* key, int& value) const {
  const Value* v = Find(key);
  if (!v || !std::holds_alternative<int>(*v)) return 0;
  value = std::get<int>(*v);
  return 1;
}

int ZAVSettingRepository::ReadSetting(const char* key, double& value) const {
  const Value* v = Find(key);
  if (!v) return 0;
  if (std::holds_alternative<double>(*v)) value = std::get<double>(*v);
  else if (std::holds_alternative<int>(*v)) value = std::get<int>(*v);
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
  const Value* v = Find(key);
  if (!v || !std::holds_alternative<std::string>(*v)) return 0;
  value = ZAVUnicodeString(std::get<std::string>(*v));
  return 1;
}

void ZAVSettingRepository::Changed(const char* key) {
  _changed.insert(key);
  _viewStale = true;
}

void ZAVSettingRepository::WriteSetting(const char* key, int value) {
  if (!key || !*key) return;
  _values[key] = value;
  Changed(key);
}

void ZAVSettingRepository::WriteSetting(const char* key, float value) { WriteSetting(key, static_cast<double>(value)); }

void ZAVSettingRepository::WriteSetting(const char* key, double value) {
  if (!key || !*key) return;
  if (!std::isfinite(value)) {
    ZAVReportCheckFailure("ZAVSettingRepository " + _name, std::string("a non-finite value for ") + key + " is not kept");
    return;
  }
  _values[key] = value;
  Changed(key);
}

void ZAVSettingRepository::WriteSetting(const char* key, const ZAVUnicodeString& value) {
  if (!key || !*key) return;
  _values[key] = value.Str();
  Changed(key);
}

void ZAVSettingRepository::RemoveSetting(const char* key) {
  if (!key || !*key) return;
  _values.erase(key);
  Changed(key);
}

void ZAVSettingRepository::RemoveAllSettings() {
  _values.clear();
  _changed.clear();
  _locks.clear();
  _changedLocks.clear();
  _removeAll = true;
  _viewStale = true;
}

int ZAVSettingRepository::HasSetting(const char* key) const { return Find(key) ? 1 : 0; }

std::vector<std::string> ZAVSettingRepository::GetKeys() const {
  const auto& values = GetValues();
  std::vector<std::string> keys;
  keys.reserve(values.size());
  for (auto& [k, v] : values) keys.push_back(k);
  return keys;
}

HRESULT ZAVSettingRepository::SaveRepository() {
  const std::string folder = GetSettingFolder();
  const std::string path = GetFilePath();
  auto fail = [&](const std::string& reason) {
    _lastSaveError = reason;
    std::fprintf(stderr, "ZAVSettingRepository: cannot save %s: %s\n", path.c_str(), reason.c_str());
    return E_FAIL;
  };
  if (int refused = ZAVCheckFileAccessHook(path, 2)) return fail(ErrorText(refused));
  if (!MakeFolders(folder)) return fail(ErrorText(errno));
  SaveLock lock(path);
  if (lock.error) return fail(ErrorText(lock.error));
  SweepTemporaryFiles(folder, _name + ".ZAVSettings");

  // What the file holds now, other processes' saves included.
  ReadResult current = ReadFile(path);
  if (current.status == ReadResult::Unreadable) {
    _readError = current.reason;
    return fail("the existing file cannot be read (" + current.reason + ") and is kept");
  }
  if (current.status == ReadResult::Damaged) {
    std::string copy = KeepDamagedCopy(path);
    if (copy.empty()) return fail("the damaged file cannot be kept (" + ErrorText(errno) + ")");
    std::fprintf(stderr, "ZAVSettingRepository: the damaged file %s is kept as %s\n", path.c_str(), copy.c_str());
  }
  std::map<std::string, Value> merged = _removeAll ? std::map<std::string, Value>() : std::move(current.values);
  for (const std::string& key : _changed) {
    auto mine = _values.find(key);
    if (mine == _values.end()) merged.erase(key);
    else merged[key] = mine->second;
  }
  Locks mergedLocks = _removeAll ? Locks() : std::move(current.locks);
  for (const std::string& name : _changedLocks) {
    auto mine = _locks.find(name);
    if (mine == _locks.end()) mergedLocks.erase(name);
    else mergedLocks[name] = mine->second;
  }
  const std::string text = FormatText(merged, mergedLocks);

  static std::atomic<unsigned> s_counter{0};
  const std::string temp = path + ".tmp." + std::to_string(getpid()) + "." + std::to_string(++s_counter);
  // O_EXCL with O_NOFOLLOW: the file is new and ours; no link planted there is followed.
  Fd out(open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (out.fd < 0) return fail(ErrorText(errno));
  int error = 0;
  if (!WriteAll(out.fd, text) || fsync(out.fd) != 0) error = errno;
  if (close(out.fd) != 0 && !error) error = errno;
  out.fd = -1;
  if (!error && rename(temp.c_str(), path.c_str()) != 0) error = errno;
  if (error) {
    unlink(temp.c_str());
    return fail(ErrorText(error));
  }
  SyncFolder(folder);
  _values = std::move(merged);
  _changed.clear();
  _locks = std::move(mergedLocks);
  _changedLocks.clear();
  _viewStale = true;
  _removeAll = false;
  _readError.clear();
  _lastSaveError.clear();
  return S_OK;
}

namespace {
const ZAVClassReset s_reset("ZAVSettingRepository", [] { ZAVSettingRepository::ResetAll(); });
}  // namespace
