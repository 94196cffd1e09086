// The path helpers on any text: split, join, expand, validate and look up. The input
// is a path, a newline, then a folder list.
#include "ZAVEnvironment.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {
void Check(bool ok) {
  if (!ok) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4096) return 0;  // paths are short; the look-up touches the file system
  std::string input(reinterpret_cast<const char*>(data), size);
  size_t nl = input.find('\n');
  ZAVUnicodeString path(input.substr(0, nl));
  std::string list = nl == std::string::npos ? std::string() : input.substr(nl + 1);
  const bool hasNul = path.Str().find('\0') != std::string::npos;

  ZAVUnicodeString folder, name;
  ZAVSplitPath(path, folder, name);
  Check(name.Str().find('/') == std::string::npos);
  Check(folder.GetLengthInByte() + name.GetLengthInByte() <= path.GetLengthInByte());

  ZAVUnicodeString joined = ZAVMakePath(folder, name);
  if (hasNul) Check(joined.IsEmpty());
  Check(ZAVIsValidPath(path) == (!path.IsEmpty() && !hasNul ? 1 : 0));
  if (ZAVIsPlainFileName(path.Str())) Check(path.Str().find('/') == std::string::npos && !hasNul);

  for (const std::string& f : ZAVSplitFolderList(list))
    Check(!f.empty() && f.find(';') == std::string::npos && f.find(':') == std::string::npos);
  ZAVUnicodeString found = ZAVFindPath(path, ZAVUnicodeString(list));
  if (hasNul) Check(found.IsEmpty());
  if (hasNul) Check(ZAVFileStat(path) == -1 && _ZAVFileAccess(path, 0) == -1 && ZAVGetRealPath(path).IsEmpty());
  ZAVExpandString(path);
  return 0;
}
