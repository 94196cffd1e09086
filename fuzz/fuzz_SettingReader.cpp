// The setting file reader: any bytes are either refused whole or read into values and
// locks that format back to a text that reads back equal.
#include "ZAVSettingRepository.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::map<std::string, ZAVSettingRepository::Value> values, again;
  ZAVSettingRepository::Locks locks, locksAgain;
  if (!ZAVSettingRepository::ParseText(text, values, locks)) {
    if (!values.empty() || !locks.empty()) std::abort();  // refused whole
    return 0;
  }
  for (auto& [name, lock] : locks)
    if (name.empty() || !ZAVSettingRepository::IsLockCharacter(lock)) std::abort();
  std::string formatted = ZAVSettingRepository::FormatText(values, locks);
  if (!ZAVSettingRepository::ParseText(formatted, again, locksAgain) || again != values || locksAgain != locks)
    std::abort();
  if (ZAVSettingRepository::FormatText(again, locksAgain) != formatted) std::abort();
  return 0;
}
