// The message catalog reader and the parameter substitution: any catalog text parses,
// and every entry's parameters are substituted once, whatever the parameters hold.
#include "ZAVMsgCatalog.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::map<std::string, std::string> texts;
  int count = ZAVMsgCatalog::ParseCatalogText(text, texts);
  if (count < static_cast<int>(texts.size())) std::abort();
  // Parameters that look like markers themselves must come out as they are.
  const ZAVUnicodeString params[] = {"/p2", "/p1/p1", "", "/p", "x/p12"};
  for (auto& [key, value] : texts) {
    if (key.find('\0') != std::string::npos || value.find('\0') != std::string::npos) std::abort();
    ZAVUnicodeString out = ZAVMsgCatalog::SubstituteParameters(ZAVUnicodeString(value), params, 5);
    // Each marker is at least 3 bytes and is replaced by at most 6.
    if (static_cast<size_t>(out.GetLengthInByte()) > value.size() * 2 + 1) std::abort();
    ZAVMsgCatalog::SubstituteParameters(ZAVUnicodeString(value), params, 1);
  }
  return 0;
}
