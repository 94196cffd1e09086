// ZAVExpandString on any text: "$NAME" and "${NAME}" with set, unset, empty and
// self-referring variables, unterminated braces and stray dollars, whatever else the
// environment the fuzzer runs in holds ($HOME, $PATH, ...). The output is compared
// with the expansion the header states, written out here on its own: a variable's
// value is never expanded again, and what names no set variable stays as written.
#include "ZAVEnvironment.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// The variables the corpus names; a value holding "$" shows a second pass.
const char* const kVariables[][2] = {
    {"ZAVFUZZ_A", "alpha"}, {"ZAVFUZZ_EMPTY", ""}, {"ZAVFUZZ_SELF", "$ZAVFUZZ_SELF"}, {"ZAVFUZZ_B", "${ZAVFUZZ_A}"}};

bool SetVariables() {
  for (const auto& v : kVariables) setenv(v[0], v[1], 1);
  return true;
}

bool IsNameCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// "${" up to the first "}", or "$" and the longest run of name characters, is the
// value of the variable so named when one is set (a name is one or more name
// characters); anything else, and an unterminated "${", is copied as it is.
std::string Expected(const std::string& text) {
  std::string out;
  size_t at = 0;
  while (at < text.size()) {
    const size_t dollar = text.find('$', at);
    if (dollar == std::string::npos) {
      out.append(text, at, std::string::npos);
      break;
    }
    out.append(text, at, dollar - at);
    std::string name;
    size_t next = dollar + 1;
    if (text.compare(dollar, 2, "${") == 0) {
      const size_t close = text.find('}', dollar + 2);
      if (close == std::string::npos) {
        out.append(text, dollar, std::string::npos);
        break;
      }
      name = text.substr(dollar + 2, close - dollar - 2);
      next = close + 1;
    } else {
      while (next < text.size() && IsNameCharacter(text[next])) ++next;
      name = text.substr(dollar + 1, next - dollar - 1);
    }
    bool valid = !name.empty();
    for (char c : name) valid = valid && IsNameCharacter(c);
    const char* value = valid ? std::getenv(name.c_str()) : nullptr;
    if (value) out += value;
    else out.append(text, dollar, next - dollar);
    at = next;
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = SetVariables();
  (void)ready;
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (ZAVExpandString(ZAVUnicodeString(text)).Str() != Expected(text)) std::abort();
  return 0;
}
