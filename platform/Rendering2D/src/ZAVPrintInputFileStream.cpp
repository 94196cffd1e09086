/*
 * Reads a whole print file into memory under a size limit. ReadAll validates the path, asks the
 * access hook, then opens the file and checks its type and size before allocating.
 */
#include "ZAVPrintInputFileStream.h"
#include "ZAVEnvironment.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

ZAV_IMPLEMENT_CLASS(ZAVPrintInputFileStream, ZAVBaseUnknown, "Rendering2D")

ZAVPrintInputFileStream::ZAVPrintInputFileStream(const ZAVUnicodeString& fileName, const ZAVString& kind)
    : _fileName(fileName), _kind(kind) {}

// Lengths are compared first so that the loop stays within both strings. The casts matter because
// tolower is undefined for negative char values.
int ZAVPrintInputFileStream::IsKind(const char* kind) const {
  if (!kind) return 0;
  const std::string& mine = _kind.Str();
  if (mine.size() != std::strlen(kind)) return 0;
  for (size_t i = 0; i < mine.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(mine[i])) != std::tolower(static_cast<unsigned char>(kind[i]))) return 0;
  return 1;
}

HRESULT ZAVPrintInputFileStream::ReadAll(std::string& bytes, size_t maxBytes, std::string& error) const {
  // Emptied here and resized only after the last check, so every failure leaves it empty.
  bytes.clear();
  auto fail = [&error](const std::string& why) {
    error = why;
    return E_FAIL;
  };
  if (!ZAVIsValidPath(_fileName)) return fail("not a valid path");
  if (const int refused = ZAVCheckFileAccessHook(_fileName.Str(), 4)) return fail(std::strerror(refused));
  // Opened without waiting, so that a pipe or a device is refused rather than read.
  const int fd = open(_fileName.ConvertToChar(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return fail(std::strerror(errno));
  struct Closer {
    int fd;
    ~Closer() { close(fd); }
  } guard{fd};
  struct stat st;
  // Tests the open descriptor rather than the path, so the file checked is the one read.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return fail("not a regular file");
  if (static_cast<uint64_t>(st.st_size) > maxBytes) return fail("the file is too large");
  bytes.resize(static_cast<size_t>(st.st_size));
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // the file shrank while read: what was there
    done += static_cast<size_t>(n);
  }
  // Cuts the unread tail: with 100 bytes expected and 60 read, 60 remain.
  bytes.resize(done);
  return S_OK;
}
