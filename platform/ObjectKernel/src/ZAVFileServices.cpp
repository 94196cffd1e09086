/*
 * Reads file facts, lists and makes folders, copies files and reads parts of them through POSIX
 * calls. Opening a folder, making one, copying and reading ask the file access hook before they
 * act; ZAVGetFileInfo does not. A folder is listed by ZAVOpenDirectory and then ZAVReadDirectory
 * until end is 1. Guard objects hold the open descriptors, so an early return closes them.
 */
#include "ZAVFileServices.h"
#include "ZAVEnvironment.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int ZAVGetFileInfo(const ZAVUnicodeString& path, ZAVFileInfo& info) {
  struct stat st;
  if (!ZAVIsValidPath(path) || stat(path.ConvertToChar(), &st) != 0) return -1;
  info.size = static_cast<int64_t>(st.st_size);
  info.modificationTime = static_cast<int64_t>(st.st_mtime);
  return 0;
}

ZAVUnicodeString ZAVTime::ConvertToString(const char* format) const {
  if (!format || !*format) return {};
  const time_t t = static_cast<time_t>(_seconds);
  struct tm local;
  if (static_cast<int64_t>(t) != _seconds || !localtime_r(&t, &local)) return {};
  char text[256];
  const size_t n = std::strftime(text, sizeof text, format, &local);
  // strftime gives 0 when the text and its NUL do not fit in the 256 bytes, so a longer result
  // comes back empty.
  return n ? ZAVUnicodeString(std::string(text, n)) : ZAVUnicodeString();
}

// ------------------------------------------------------------------ folders

class ZAVDirectory {
public:
  explicit ZAVDirectory(DIR* dir) : dir(dir) {}
  ~ZAVDirectory() { closedir(dir); }
  ZAVDirectory(const ZAVDirectory&) = delete;
  ZAVDirectory& operator=(const ZAVDirectory&) = delete;
  DIR* dir;
};

void ZAVDirectoryCloser::operator()(ZAVDirectory* directory) const { delete directory; }

ZAVDirectoryPtr ZAVOpenDirectory(const ZAVUnicodeString& folder) {
  if (!ZAVIsValidPath(folder) || ZAVCheckFileAccessHook(folder.Str(), 4) != 0) return nullptr;
  DIR* dir = opendir(folder.ConvertToChar());
  return dir ? ZAVDirectoryPtr(new ZAVDirectory(dir)) : nullptr;
}

// Gives one name per call. It returns 0 with a name, 0 with end set to 1 and an empty name after
// the last entry, or -1 on an error or a null directory.
int ZAVReadDirectory(ZAVDirectory* directory, ZAVUnicodeString& name, int& end) {
  name.Empty();
  end = 0;
  if (!directory) return -1;
  for (;;) {
    // readdir returns null both at the end and on an error; only errno tells them apart, and only
    // if it was cleared first.
    errno = 0;
    const dirent* entry = readdir(directory->dir);
    if (!entry) {
      if (errno != 0) return -1;
      end = 1;
      return 0;
    }
    if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
    name = ZAVUnicodeString(entry->d_name);
    return 0;
  }
}

int ZAVMakeDirectories(const ZAVUnicodeString& folder, std::string* why) {
  auto fail = [why](const std::string& reason) {
    if (why) *why = reason;
    return -1;
  };
  if (!ZAVIsValidPath(folder)) return fail("not a valid path");
  const std::string& path = folder.Str();
  // Each missing folder from the top down.
  for (size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
    // For "/a/b" part is "/a" and then, once find gives npos, the whole "/a/b". Starting the
    // search at 1 passes over the root slash.
    const std::string part = path.substr(0, end);
    struct stat st;
    if (!part.empty() && stat(part.c_str(), &st) != 0) {
      if (const int refused = ZAVCheckFileAccessHook(part, 2)) return fail(std::strerror(refused));
      // EEXIST is no failure: another process may have made the folder since the stat.
      if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return fail(std::strerror(errno));
    } else if (!part.empty() && !S_ISDIR(st.st_mode)) {
      return fail(part + " is not a folder");
    }
    if (end == std::string::npos) break;
  }
  return 0;
}

// ------------------------------------------------------------------ copy

int ZAVFCopy(const ZAVUnicodeString& source, const ZAVUnicodeString& target, int replace, std::string* why) {
  auto fail = [why](const std::string& reason) {
    if (why) *why = reason;
    return -1;
  };
  if (!ZAVIsValidPath(source) || !ZAVIsValidPath(target)) return fail("not a valid path");
  if (const int refused = ZAVCheckFileAccessHook(source.Str(), 4)) return fail(std::strerror(refused));
  if (const int refused = ZAVCheckFileAccessHook(target.Str(), 2)) return fail(std::strerror(refused));
  struct stat st;
  // lstat makes a link count as existing even when it leads nowhere.
  if (!replace && lstat(target.ConvertToChar(), &st) == 0) return fail("the file exists already");

  const int in = open(source.ConvertToChar(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return fail(std::strerror(errno));
  struct Closer {
    int fd;
    ~Closer() { if (fd >= 0) close(fd); }
  } inGuard{in};
  if (fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) return fail("not a regular file");

  // The copy is written beside the target, so that rename or link stays on one file system and the
  // target's name does not show a half-written file.
  std::string temporary = target.Str() + ".XXXXXX";
  const int out = mkstemp(temporary.data());
  if (out < 0) return fail(std::strerror(errno));
  bool whole = false;
  struct Remover {
    const std::string& path;
    const bool& keep;
    ~Remover() { if (!keep) unlink(path.c_str()); }
  } removeGuard{temporary, whole};
  // Declared after removeGuard, so on an early return the file is closed before it is unlinked.
  Closer outGuard{out};

  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = read(in, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail(std::strerror(errno));
    if (n == 0) break;
    for (ssize_t done = 0; done < n;) {
      const ssize_t w = write(out, buffer + done, static_cast<size_t>(n - done));
      if (w < 0 && errno == EINTR) continue;
      if (w < 0) return fail(std::strerror(errno));
      done += w;
    }
  }
  // mkstemp makes the file private to its owner, hence the fchmod. fsync puts the data on disk
  // before the target's name leads to it.
  if (fchmod(out, 0644) != 0 || fsync(out) != 0) return fail(std::strerror(errno));
  // The guard lets go first so that the descriptor is not closed twice; close is called by hand
  // because it can still report a write error.
  outGuard.fd = -1;
  if (close(out) != 0) return fail(std::strerror(errno));
  // Without replace, link refuses a target that appeared meanwhile.
  if (replace ? rename(temporary.c_str(), target.ConvertToChar()) != 0
              : link(temporary.c_str(), target.ConvertToChar()) != 0)
    return fail(std::strerror(errno));
  // After link both names exist, so whole stays false and removeGuard unlinks the temporary one.
  whole = replace != 0;  // a renamed copy is gone from its temporary name
  return 0;
}

int ZAVReadFileHead(const ZAVUnicodeString& path, size_t maxBytes, std::string& bytes, uint64_t offset) {
  bytes.clear();
  if (!ZAVIsValidPath(path) || ZAVCheckFileAccessHook(path.Str(), 4) != 0) return -1;
  const int fd = open(path.ConvertToChar(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return -1;
  struct Closer {
    int fd;
    ~Closer() { close(fd); }
  } guard{fd};
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  if (offset >= static_cast<uint64_t>(st.st_size)) return 0;
  // With a file of 10 bytes, offset 8 and maxBytes 5, this leaves 2. The test above keeps the
  // subtraction from wrapping.
  maxBytes = static_cast<size_t>(std::min<uint64_t>(maxBytes, static_cast<uint64_t>(st.st_size) - offset));
  bytes.resize(maxBytes);
  size_t done = 0;
  while (done < maxBytes) {
    const ssize_t n = pread(fd, bytes.data() + done, maxBytes - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      bytes.clear();
      return -1;
    }
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  bytes.resize(done);
  return 0;
}
