#pragma once
// File services: a file's facts, its modification time as text, folder listing,
// folder creation and file copy. Paths are checked as ZAVEnvironment.h says (a path
// holding NUL is never found nor written), and every write asks the file-access
// hook first (mode 2), every read of a file's content too (mode 4), so that tests
// running as root can refuse them.
#include "ZAVUnicodeString.h"
#include <cstdint>
#include <memory>
#include <string>

// What ZAVGetFileInfo tells: the size in bytes (64-bit: files reach past 2 GiB) and
// the last modification time in seconds since the epoch.
struct ZAVFileInfo {
  int64_t size = 0;
  int64_t modificationTime = 0;
};
// 0 and the facts when the path names an existing file or folder, else -1 (info left).
ZAV_EXPORT int ZAVGetFileInfo(const ZAVUnicodeString& path, ZAVFileInfo& info);

// A point in time (seconds since the epoch), written in local time.
class ZAV_EXPORT ZAVTime {
public:
  explicit ZAVTime(int64_t seconds) : _seconds(seconds) {}
  int64_t GetSeconds() const { return _seconds; }
  // The time written with a strftime format ("%Y - %m/%d - %H:%M"); empty when the
  // time cannot be written (out of the calendar's range, an empty format).
  ZAVUnicodeString ConvertToString(const char* format) const;

private:
  int64_t _seconds;
};

// Reading a folder: open, read names one after another, close (the reader's end).
// "." and ".." are never answered; the order is the system's.
class ZAVDirectory;
struct ZAV_EXPORT ZAVDirectoryCloser {
  void operator()(ZAVDirectory* directory) const;
};
using ZAVDirectoryPtr = std::unique_ptr<ZAVDirectory, ZAVDirectoryCloser>;
// The open folder, or null when it cannot be opened.
ZAV_EXPORT ZAVDirectoryPtr ZAVOpenDirectory(const ZAVUnicodeString& folder);
// The next name: 0 and the name (end 0), or 0 with end 1 and the name emptied after
// the last one; non-zero on a read failure (the name emptied). Test the result and
// the end flag before the name.
ZAV_EXPORT int ZAVReadDirectory(ZAVDirectory* directory, ZAVUnicodeString& name, int& end);

// Makes the folder and the missing folders above it. 0 when it exists afterwards,
// else -1 with the reason in why.
ZAV_EXPORT int ZAVMakeDirectories(const ZAVUnicodeString& folder, std::string* why = nullptr);

// Copies a regular file's content to target. With replace 0 an existing target is
// refused; with 1 it is replaced, never half-written: the copy goes to a new file
// beside the target, which is renamed over it when whole. 0 on success, else -1 with
// the reason in why (nothing at the target changed).
ZAV_EXPORT int ZAVFCopy(const ZAVUnicodeString& source, const ZAVUnicodeString& target, int replace,
                        std::string* why = nullptr);

// The bytes of a regular file from offset on (at most maxBytes; fewer at its end),
// for telling its kind by its content: 0 and the bytes, else -1 (bytes emptied).
// Asks the hook with mode 4.
ZAV_EXPORT int ZAVReadFileHead(const ZAVUnicodeString& path, size_t maxBytes, std::string& bytes,
                               uint64_t offset = 0);
