// Page lists typed in the range panel: the first two bytes give the number of
// documents (0 to 1023), the rest is the text. The parser always answers a list, every
// number in it is one of the documents, and a text it calls valid holds only digits,
// dashes and separators.
#include "ZAVPrintPageList.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {
void Check(bool ok) {
  if (!ok) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const int max = ((data[0] << 8) | data[1]) & 0x3ff;
  const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
  int ok = -1;
  std::unique_ptr<ZAVRawCollint> list(StringAnalyzeForMultiDocPrinting(text, max, ok));
  Check(list != nullptr);
  Check(ok == 0 || ok == 1);
  for (int n : list->Items()) Check(n >= 1 && n <= max);
  if (ok == 1) Check(text.find_first_not_of("0123456789-,;") == std::string::npos);
  return 0;
}
