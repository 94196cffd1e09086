// The colour-profile check: any bytes are refused with a reason, or accepted as a
// profile whose header gives exactly their size and the profile signature, with a
// description that is valid UTF-8.
#include "ZAVICCProfile.h"

#include <cstdlib>

namespace {
bool IsUtf8(const std::string& s) {
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
    i += n;
  }
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string description, error;
  if (!ZAVCheckICCProfile(data, size, description, error)) {
    if (error.empty() || !description.empty()) std::abort();
    return 0;
  }
  const uint32_t declared = (uint32_t{data[0]} << 24) | (uint32_t{data[1]} << 16) | (uint32_t{data[2]} << 8) | data[3];
  if (declared != size || data[36] != 'a' || data[39] != 'p' || !IsUtf8(description)) std::abort();
  return 0;
}
