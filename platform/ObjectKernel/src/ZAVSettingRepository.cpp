// Setting repositories: the open repositories of the process, the file format, and the
// save that merges under a lock.
//
// Map:
//   OpenRepositories        the process's shared repositories and the files reported once
//   Escape / Unescape       the value and key texts of a line
//   ParseText / FormatText  the whole file: a header line, then "type<TAB>key<TAB>value"
//                           lines, and in version 2 "l<TAB>name<TAB>lock" lines
//   ReadFile                one read of the file: absent, read, damaged (its good lines
//                           read) or unreadable; ReportDamage names the lines left out
//   Load / LoadReference    the user's level and the administrator's reference level
//   Find / GetInfo          what a read sees of the two levels; a setting's lock
//   SaveLock                the lock file (temporary files: ZAVTemporaryFiles.h)
//   KeepDamagedCopy         a numbered copy of a damaged file, never overwriting one
//   SaveRepository          lock, read again, merge this process's changes, write, rename
#include "ZAVSettingRepository.h"
#include "ZAVCheckFailure.h"
#include "ZAVClassReset.h"
#include "ZAVEnvironment.h"
#include "ZAVObjectKernelTestControl.h"
#include "ZAVTemporaryFiles.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

ZAV_IMPLEMENT_CLASS(ZAVSettingRepository, ZAVBaseUnknown, "ObjectKernel")

namespace {

constexpr std::string_view kHeader1 = "ZAVSettingRepository 1";  // values only
constexpr std::string_view kHeader2 = "ZAVSettingRepository 2";  // values and locks
// The largest setting file read and written, unless a test sets another.
constexpr size_t kMaxFileBytes = size_t{256} << 20;
size_t g_maxFileBytes = 0;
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

// Appends the text escaped to `out`.
void EscapeTo(std::string& out, std::string_view s) {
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
}

std::string Escape(std::string_view s) {
  std::string out;
  EscapeTo(out, s);
  return out;
}

bool Unescape(std::string_view s, std::string& out) {
  out.clear();
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\') {  // the run up to the next escape, at once
      const size_t escape = std::min(s.find('\\', i), s.size());
      out.append(s.substr(i, escape - i));
      i = escape - 1;
      continue;
    }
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
  ZAVSettingValues values;  // damaged: what could be read
  ZAVSettingRepository::Locks locks;
  std::string reason;  // why it is unreadable, or why it is damaged when nothing is read
  ZAVSettingTextErrors errors;  // damaged: the lines left out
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
  const size_t limit = ZAVSettingRepository::GetMaxFileBytes();
  const std::string tooLarge = "larger than " + std::to_string(limit) + " bytes";
  if (static_cast<uintmax_t>(st.st_size) > limit) {
    r.reason = tooLarge;
    return r;
  }
  std::string text;
  text.reserve(static_cast<size_t>(st.st_size));
  char buffer[65536];
  for (;;) {
    ssize_t n = read(in.fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Unreadable(ErrorText(errno));
    if (n == 0) break;
    text.append(buffer, static_cast<size_t>(n));
    if (text.size() > limit) {  // grew while being read
      r.reason = tooLarge;
      return r;
    }
  }
  if (ZAVSettingRepository::ParseText(text, r.values, r.locks, &r.errors)) r.status = ReadResult::Read;
  return r;
}

// Names once, on standard error, what of a damaged file was left out.
void ReportDamage(const std::string& path, const ReadResult& r, const char* what) {
  if (!Open().reported.insert(path).second) return;
  if (r.errors.count == 0) {
    std::fprintf(stderr, "ZAVSettingRepository: the %s %s is damaged (%s); its settings are read as empty\n", what,
                 path.c_str(), r.reason.c_str());
    return;
  }
  for (const ZAVSettingTextErrors::Line& line : r.errors.lines)
    std::fprintf(stderr, "ZAVSettingRepository: %s:%zu: %s; the line is left out\n", path.c_str(), line.number,
                 line.reason.c_str());
  if (r.errors.count > r.errors.lines.size())
    std::fprintf(stderr, "ZAVSettingRepository: %s: %zu more lines are left out\n", path.c_str(),
                 r.errors.count - r.errors.lines.size());
  std::fprintf(stderr, "ZAVSettingRepository: the %s %s is damaged: %zu line(s) left out, the others are read\n", what,
               path.c_str(), r.errors.count);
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

int ZAVSettingRepository::ParseText(std::string_view text, Values& values, Locks& locks,
                                    ZAVSettingTextErrors* errors) {
  values.Clear();
  locks.clear();
  size_t refusedCount = 0, number = 0;
  auto refuse = [&](std::string why) {
    ++refusedCount;
    if (errors && errors->lines.size() < ZAVSettingTextErrors::MaxNamedLines)
      errors->lines.push_back({number, std::move(why)});
    if (errors) ++errors->count;
  };
  // A line and whether its line end was found; false when the text is over.
  bool ended = true;
  auto nextLine = [&](std::string_view& line) {
    if (text.empty()) return false;
    ++number;
    size_t end = text.find('\n');
    ended = end != std::string_view::npos;
    line = text.substr(0, end);
    text.remove_prefix(ended ? end + 1 : text.size());
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // CRLF line ends
    return true;
  };
  std::string_view line;
  if (!nextLine(line) || (line != kHeader1 && line != kHeader2)) {
    number = 1;
    refuse("no \"ZAVSettingRepository 1\" or \"ZAVSettingRepository 2\" header: not a setting file");
    return 0;
  }
  const bool withLocks = line == kHeader2;
  std::vector<ZAVSettingValues::Item> items;
  // One item a line at most: counted first, so that the items are never moved to a
  // larger block (twice their size) while the file is read.
  size_t lines = 1;
  for (size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1)) ++lines;
  items.reserve(lines);
  std::string key, value;
  while (nextLine(line)) {
    if (!ended) {  // what followed may be lost: a cut number or text would read as another
      refuse("the last line has no line end (the file was cut short)");
      break;
    }
    if (line.empty()) continue;
    const size_t t1 = line.find('\t'), t2 = t1 == std::string_view::npos ? t1 : line.find('\t', t1 + 1);
    if (t2 == std::string_view::npos) {
      refuse("not a type, a key and a value separated by tabs");
      continue;
    }
    const std::string_view type = line.substr(0, t1);
    if (!Unescape(line.substr(t1 + 1, t2 - t1 - 1), key)) refuse("the key holds an unknown escape");
    else if (key.empty()) refuse("the key is empty");
    else if (key.find('\0') != std::string::npos) refuse("the key holds NUL");
    else if (!Unescape(line.substr(t2 + 1), value)) refuse("the value holds an unknown escape");
    else if (type == "l") {
      if (!withLocks) refuse("a lock in a file of the first version");
      else if (value.size() != 1 || !IsLockCharacter(value[0])) refuse("the lock is not one printable character");
      else locks[key] = value[0];
    } else if (type == "i") {
      int i;
      if (ZAVUnicodeString(value).ConvertToNum(&i, "%d")) items.emplace_back(key, i);
      else refuse("not an integer from -2147483648 to 2147483647");
    } else if (type == "f") {
      double d;
      if (ZAVUnicodeString(value).ConvertToNum(&d, "%le")) items.emplace_back(key, d);  // finite only
      else refuse("not a finite number");
    } else if (type == "s") items.emplace_back(key, std::move(value));
    else refuse("an unknown type \"" + Escape(std::string(type)) + "\"");
  }
  values.Assign(std::move(items));
  return refusedCount == 0 ? 1 : 0;
}

namespace {

// Calls emit(line) for each line of a setting file's text, its line end included,
// the header first: the one formatting of FormatText and of a save, which writes the
// lines as they come.
template <class Emit>
void FormatLines(const ZAVSettingValues& values, const ZAVSettingRepository::Locks& locks, Emit emit) {
  std::string line(locks.empty() ? kHeader1 : kHeader2);
  line += '\n';
  emit(line);
  auto start = [&](std::string_view type, const std::string& key) {
    line.assign(type);
    EscapeTo(line, key);
    line += '\t';
  };
  for (auto& [key, value] : values) {
    if (const int* i = std::get_if<int>(&value)) start("i\t", key), line += std::to_string(*i);
    else if (const double* d = std::get_if<double>(&value)) start("f\t", key), line += ZAVFormat("%.17g", *d).Str();
    else start("s\t", key), EscapeTo(line, std::get<std::string>(value));
    line += '\n';
    emit(line);
  }
  for (auto& [name, lock] : locks) {
    start("l\t", name);
    line += lock;
    line += '\n';
    emit(line);
  }
}

}  // namespace

std::string ZAVSettingRepository::FormatText(const Values& values, const Locks& locks) {
  std::string out;
  FormatLines(values, locks, [&out](const std::string& line) { out += line; });
  return out;
}

size_t ZAVSettingRepository::GetMaxFileBytes() { return g_maxFileBytes ? g_maxFileBytes : kMaxFileBytes; }

void ZAVObjectKernelTestControl::SetSettingFileLimit(size_t bytes) { g_maxFileBytes = bytes; }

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
  _refValues.Clear();
  _refLocks.clear();
  _viewStale = true;
  const std::string folder = GetReferenceFolder();
  if (folder.empty()) return;
  const std::string path = folder + "/" + _name + ".ZAVSettings";
  ReadResult r = ReadFile(path);
  if (r.status == ReadResult::Damaged) ReportDamage(path, r, "reference file");
  if (r.status == ReadResult::Read || r.status == ReadResult::Damaged) {
    _refValues = std::move(r.values);
    _refLocks = std::move(r.locks);
  } else if (r.status == ReadResult::Unreadable && Open().reported.insert(path).second) {
    std::fprintf(stderr, "ZAVSettingRepository: the reference file %s is unreadable (%s); it is read as empty\n",
                 path.c_str(), r.reason.c_str());
  }
}

void ZAVSettingRepository::Load() {
  _values.Clear();
  _locks.clear();
  _changedLocks.clear();
  _removeAll = false;
  _readError.clear();
  LoadReference();
  const std::string path = GetFilePath();
  ReadResult r = ReadFile(path);
  if (r.status == ReadResult::Damaged) ReportDamage(path, r, "file");
  if (r.status == ReadResult::Unreadable) {
    _readError = r.reason;
    if (Open().reported.insert(path).second)
      std::fprintf(stderr, "ZAVSettingRepository: the file %s cannot be read (%s); it will not be replaced\n",
                   path.c_str(), r.reason.c_str());
  }
  if (r.status == ReadResult::Read || r.status == ReadResult::Damaged) {
    _values = std::move(r.values);
    _locks = std::move(r.locks);
  }
}

namespace {
bool IsLocking(char lock) { return lock == 'R' || lock == 'r'; }
// 1 when the values have the key `name` or a key "<name>.<field>". A field is what
// follows the last "." of a key, so a name may hold dots itself: the keys of
// "Plan v1.2" ("Plan v1.2.Description") are no fields of "Plan v1".
bool HoldsAny(const ZAVSettingValues& values, const std::string& name) {
  return values.HasEntry(name) || values.Has(name);  // mostly an entry, found in the entries' order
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
  if (_refValues.empty()) return _values.Find(key);
  const Value* ref = _refValues.Find(key);
  if (ref && ReferenceLockOf(key)) return ref;
  const Value* mine = _values.Find(key);
  return mine ? mine : ref;
}

const ZAVSettingValues& ZAVSettingRepository::GetValues() const {
  if (_refValues.empty()) return _values;
  if (_viewStale) {
    _view = _refValues;
    for (auto& [key, value] : _values)
      if (!_view.Has(key) || !ReferenceLockOf(key)) _view.Set(key, value);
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

void ZAVSettingRepository::Changed() { _viewStale = true; }

void ZAVSettingRepository::WriteSetting(const char* key, int value) {
  if (!key || !*key) return;
  _values.Set(key, value, true);
  Changed();
}

void ZAVSettingRepository::WriteSetting(const char* key, float value) { WriteSetting(key, static_cast<double>(value)); }

void ZAVSettingRepository::WriteSetting(const char* key, double value) {
  if (!key || !*key) return;
  if (!std::isfinite(value)) {
    ZAVReportCheckFailure("ZAVSettingRepository " + _name, std::string("a non-finite value for ") + key + " is not kept");
    return;
  }
  _values.Set(key, value, true);
  Changed();
}

void ZAVSettingRepository::WriteSetting(const char* key, const ZAVUnicodeString& value) {
  if (!key || !*key) return;
  _values.Set(key, value.Str(), true);
  Changed();
}

void ZAVSettingRepository::RemoveSetting(const char* key) {
  if (!key || !*key) return;
  _values.Remove(key, true);
  Changed();
}

void ZAVSettingRepository::RemoveAllSettings() {
  _values.Clear();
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
  for (auto& item : values) keys.push_back(item.first);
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
  // A save's temporary file "<file>.tmp.<pid>.<count>" is never the file of another
  // repository, which ends in ".ZAVSettings" whatever its name. A save makes one only
  // while it holds the lock, so under the lock none of them is in use.
  const std::string temporaryPrefix = _name + ".ZAVSettings.tmp.";
  const ZAVTemporaryFileForm temporary{temporaryPrefix, '.', ""};
  ZAVSweepTemporaryFiles(folder, temporary, ZAVSweep::All);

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
  // A store rewritten whole is what this process holds; else this process's changes
  // go over what the file holds.
  Values merged;
  if (!_removeAll) {
    merged = std::move(current.values);
    _values.ForEachMarked([&merged](const std::string& key, const Value* mine) {
      if (mine) merged.Set(key, *mine);
      else merged.Remove(key);
    });
  }
  Locks mergedLocks = _removeAll ? Locks() : std::move(current.locks);
  for (const std::string& name : _changedLocks) {
    auto mine = _locks.find(name);
    if (mine == _locks.end()) mergedLocks.erase(name);
    else mergedLocks[name] = mine->second;
  }
  static std::atomic<unsigned> s_counter{0};
  const std::string temp = folder + "/" + ZAVTemporaryFileName(temporary, ++s_counter);
  // O_EXCL with O_NOFOLLOW: the file is new and ours; no link planted there is followed.
  Fd out(open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (out.fd < 0) return fail(ErrorText(errno));
  // The text is written in pieces as it is formatted, never held whole: a large store
  // would take its size again in memory, mapped fresh at every save. Past the limit
  // the lines are only counted, for the message.
  constexpr size_t kPiece = 1 << 20;
  const size_t limit = GetMaxFileBytes();
  size_t bytes = 0;
  int error = 0;
  std::string piece;
  piece.reserve(kPiece + 4096);
  FormatLines(_removeAll ? _values : merged, mergedLocks, [&](const std::string& line) {
    bytes += line.size();
    if (bytes > limit || error) return;
    piece += line;
    if (piece.size() < kPiece) return;
    if (!WriteAll(out.fd, piece)) error = errno;
    piece.clear();
  });
  if (bytes <= limit && !error && (!WriteAll(out.fd, piece) || fsync(out.fd) != 0)) error = errno;
  if (close(out.fd) != 0 && !error) error = errno;
  out.fd = -1;
  if (bytes > limit) {
    unlink(temp.c_str());
    return fail("the settings take " + std::to_string(bytes) + " bytes, more than the " + std::to_string(limit) +
                " a setting file may hold; the file is kept as it was");
  }
  if (!error && rename(temp.c_str(), path.c_str()) != 0) error = errno;
  if (error) {
    unlink(temp.c_str());
    return fail(ErrorText(error));
  }
  SyncFolder(folder);
  if (!_removeAll) _values = std::move(merged);
  _values.ClearMarks();
  _locks = std::move(mergedLocks);
  _changedLocks.clear();
  _viewStale = true;
  _removeAll = false;
  _readError.clear();
  _lastSaveError.clear();
  return S_OK;
}

namespace {
const ZAVClassReset s_reset("ZAVSettingRepository", [] {
  ZAVSettingRepository::ResetAll();
  g_maxFileBytes = 0;
});
}  // namespace
