// The setting file reader: any bytes are read line by line; what is read formats back
// to a text that reads back equal, and every line left out is counted and named in
// order.
#include "ZAVSettingRepository.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  ZAVSettingRepository::Values values, again;
  ZAVSettingRepository::Locks locks, locksAgain;
  ZAVSettingTextErrors errors;
  const int whole = ZAVSettingRepository::ParseText(text, values, locks, &errors);
  if (whole != (errors.count == 0 ? 1 : 0)) std::abort();
  if (errors.lines.size() != std::min(errors.count, ZAVSettingTextErrors::MaxNamedLines)) std::abort();
  for (size_t i = 0; i < errors.lines.size(); ++i)
    if (errors.lines[i].number == 0 || (i > 0 && errors.lines[i].number <= errors.lines[i - 1].number) ||
        errors.lines[i].reason.empty())
      std::abort();
  for (auto& [name, lock] : locks)
    if (name.empty() || !ZAVSettingRepository::IsLockCharacter(lock)) std::abort();
  for (auto& [key, value] : values)
    if (key.empty() || key.find('\0') != std::string::npos) std::abort();
  std::string formatted = ZAVSettingRepository::FormatText(values, locks);
  if (!ZAVSettingRepository::ParseText(formatted, again, locksAgain) || !(again == values) || locksAgain != locks)
    std::abort();
  if (ZAVSettingRepository::FormatText(again, locksAgain) != formatted) std::abort();
  return 0;
}
