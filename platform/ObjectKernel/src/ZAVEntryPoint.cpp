/*
 * Checks whether a file is a shared library this build can load and, on request, loads it and
 * looks up an entry by name. ZAVGetEntryPoint reads only the ELF header at first; with no entry
 * name it stops there, otherwise the file must lie in the library folder before dlopen may run its
 * code. A refused path gives back the handler just as it was default-constructed.
 */
#include "ZAVEntryPoint.h"
#include "ZAVEnvironment.h"

#include <cstring>
#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

#if UINTPTR_MAX == 0xffffffffffffffffu
using Ehdr = Elf64_Ehdr;
constexpr unsigned char kClass = ELFCLASS64;
#else
using Ehdr = Elf32_Ehdr;
constexpr unsigned char kClass = ELFCLASS32;
#endif

#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
constexpr unsigned char kData = ELFDATA2LSB;
#else
constexpr unsigned char kData = ELFDATA2MSB;
#endif

#if defined(__x86_64__)
constexpr uint16_t kMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr uint16_t kMachine = EM_AARCH64;
#elif defined(__i386__)
constexpr uint16_t kMachine = EM_386;
#elif defined(__arm__)
constexpr uint16_t kMachine = EM_ARM;
#elif defined(__riscv)
constexpr uint16_t kMachine = EM_RISCV;
#else
#error "the machine of this build is not known to the entry-point service"
#endif

// The token a loadable but unloaded library answers.
const char kLoadable = 0;

// Reads the header of a regular file without following it anywhere else; 0 when it
// cannot be read whole.
bool ReadHeader(const char* path, Ehdr& header) {
  // O_NONBLOCK keeps open from waiting on a FIFO that has no writer; the S_ISREG check below then
  // turns it away.
  int fd = open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat st{};
  bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= static_cast<off_t>(sizeof(Ehdr));
  if (ok) ok = pread(fd, &header, sizeof header, 0) == static_cast<ssize_t>(sizeof header);
  close(fd);
  return ok;
}

bool InLibraryFolder(const std::string& path) {
  std::string folder = ZAVGetLibraryFolder();
  if (folder.empty()) return false;
  // Links are resolved before the folders are compared, so a link in the folder that leads
  // elsewhere is refused.
  ZAVUnicodeString real = ZAVGetRealPath(ZAVUnicodeString(path));
  ZAVUnicodeString realFolder, name;
  ZAVSplitPath(real, realFolder, name);
  return !real.Str().empty() && realFolder.Str() == folder;
}

}  // namespace

int ZAVIsLoadableLibraryHeader(const uint8_t* data, size_t size) {
  if (!data || size < sizeof(Ehdr)) return 0;
  Ehdr h;
  // Copied out because data need not be aligned for an Ehdr.
  std::memcpy(&h, data, sizeof h);
  if (std::memcmp(h.e_ident, ELFMAG, SELFMAG) != 0) return 0;
  // Class and byte order come first: the wider fields below only read right when both match this
  // build.
  if (h.e_ident[EI_CLASS] != kClass || h.e_ident[EI_DATA] != kData || h.e_ident[EI_VERSION] != EV_CURRENT) return 0;
  if (h.e_version != EV_CURRENT) return 0;
  return h.e_type == ET_DYN && h.e_machine == kMachine ? 1 : 0;
}

ZAVEntryPointHandler ZAVGetEntryPoint(const char* path, const char* entryName, const char* otherName, int, int, int) {
  ZAVEntryPointHandler handler;
  if (!path || !*path) return handler;
  Ehdr header;
  if (!ReadHeader(path, header) ||
      !ZAVIsLoadableLibraryHeader(reinterpret_cast<const uint8_t*>(&header), sizeof header))
    return handler;
  if (!entryName || !*entryName) {
    // A marker address, not a dlopen handle: it only says "loadable" and must not go to dlsym or
    // dlclose.
    handler.library = &kLoadable;
    return handler;
  }
  if (!InLibraryFolder(path)) return handler;
  // The library stays loaded: the entry answered runs its code.
  void* library = dlopen(path, RTLD_NOW | RTLD_LOCAL);
  if (!library) return handler;
  void* entry = dlsym(library, entryName);
  // otherName is tried only when the first lookup fails. If both fail, library is set but entry is
  // null, so callers must test entry.
  if (!entry && otherName && *otherName) entry = dlsym(library, otherName);
  handler.library = library;
  handler.entry = entry;
  return handler;
}
