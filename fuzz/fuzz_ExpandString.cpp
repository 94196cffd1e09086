// ZAVExpandString on any text: "$NAME" and "${NAME}" with set, unset, empty and
// self-referring variables, unterminated braces and stray dollars. A text without
// "$" comes back unchanged, and a variable's value is never expanded again.
#include "ZAVEnvironment.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// The variables the inputs may name; a value holding "$" shows a second pass.
const char* const kVariables[][2] = {
    {"ZAVFUZZ_A", "alpha"}, {"ZAVFUZZ_EMPTY", ""}, {"ZAVFUZZ_SELF", "$ZAVFUZZ_SELF"}, {"ZAVFUZZ_B", "${ZAVFUZZ_A}"}};
constexpr size_t kLongestValue = 13;

bool SetVariables() {
  for (const auto& v : kVariables) setenv(v[0], v[1], 1);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = SetVariables();
  (void)ready;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string out = ZAVExpandString(ZAVUnicodeString(text)).Str();
  if (text.find('$') == std::string::npos && out != text) std::abort();
  // Each "$" of the input stands for at most one value: nothing grows without bound.
  if (out.size() > text.size() * (kLongestValue + 1)) std::abort();
  // Self-reference stays as written: one pass only.
  if (text == "$ZAVFUZZ_SELF" && out != "$ZAVFUZZ_SELF") std::abort();
  // A name holding a NUL names no variable.
  if (text.size() > 3 && text.rfind("${", 0) == 0 && text.back() == '}' && text.find('\0') != std::string::npos &&
      text.find('}') == text.size() - 1 && out != text)
    std::abort();
  return 0;
}
