// Filter patterns: the input is a pattern, a NUL, then a description. The match
// answers what a plain recursive match answers (run only on short inputs, where it
// is cheap), and a pattern matches itself with its stars taken for themselves.
#include "ZAVPrinterFilterDialog.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {
void Check(bool ok) {
  if (!ok) std::abort();
}

int Reference(const char* t, const char* p) {
  if (!*t) return *p == '*' ? Reference(t, p + 1) : *p == '\0';
  if (!*p) return 0;
  if (*p == '*') return Reference(t, p + 1) || Reference(t + 1, p);
  return *p == *t ? Reference(t + 1, p + 1) : 0;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string input(reinterpret_cast<const char*>(data), size);
  const size_t nul = input.find('\0');
  const std::string pattern = input.substr(0, nul);
  std::string text = nul == std::string::npos ? std::string() : input.substr(nul + 1);
  text = text.substr(0, text.find('\0'));  // the reference stops at a NUL

  const int match = ZAVPrinterFilterDialog::MatchPattern(text, pattern);
  Check(match == 0 || match == 1);
  if (text.size() <= 12 && pattern.size() <= 12) Check(match == Reference(text.c_str(), pattern.c_str()));
  Check(ZAVPrinterFilterDialog::MatchPattern(pattern, pattern) == 1);
  return 0;
}
