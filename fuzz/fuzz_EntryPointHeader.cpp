// The entry-point service's header check on arbitrary bytes (a user-chosen library file).
#include "ZAVEntryPoint.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ZAVIsLoadableLibraryHeader(data, size);
  return 0;
}
