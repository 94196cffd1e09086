// The setting file reader: any bytes are either refused whole or read into values that
// format back to a text that reads back equal.
#include "ZAVSettingRepository.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::map<std::string, ZAVSettingRepository::Value> values, again;
  if (!ZAVSettingRepository::ParseText(text, values)) {
    if (!values.empty()) std::abort();  // refused whole
    return 0;
  }
  std::string formatted = ZAVSettingRepository::FormatText(values);
  if (!ZAVSettingRepository::ParseText(formatted, again) || again != values) std::abort();
  if (ZAVSettingRepository::FormatText(again) != formatted) std::abort();
  return 0;
}
