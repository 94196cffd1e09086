// Number texts: the input is a format, a NUL, then a text. Every conversion either
// refuses or answers a value in range, a built text never exceeds the cap, and what is
// built reads back.
#include "ZAVUnicodeString.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace {
void Check(bool ok) {
  if (!ok) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string input(reinterpret_cast<const char*>(data), size);
  size_t nul = input.find('\0');
  std::string format = input.substr(0, nul);  // a format never holds a NUL
  ZAVUnicodeString text(nul == std::string::npos ? input : input.substr(nul + 1));

  int i = 7;
  unsigned u = 7;
  double d = 7;
  if (!text.ConvertToNum(&i, format.c_str())) Check(i == 7);
  if (!text.ConvertToNum(&u, format.c_str())) Check(u == 7);
  if (text.ConvertToNum(&d, format.c_str())) Check(std::isfinite(d));
  else Check(d == 7);
  // The defaults, which the platform itself uses.
  if (text.ConvertToNum(&d, "%le")) {
    double back = 0;
    Check(ZAVUnicodeString::BuildFromNum(d, "%.17g").ConvertToNum(&back, "%le") && back == d);
  }
  if (text.ConvertToNum(&i, "%d")) {
    int back = 0;
    Check(ZAVUnicodeString::BuildFromNum(i, "%d").ConvertToNum(&back, "%d") && back == i);
  }
  text.ConvertToNum(&u, "%u");

  const double values[] = {d, static_cast<double>(i), static_cast<double>(u), std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::infinity(), -1e300, 2147483648.0, -0.0};
  for (double v : values) Check(ZAVUnicodeString::BuildFromNum(v, format.c_str()).GetLengthInByte() <= 256);
  Check(ZAVUnicodeString::BuildFromNum(i, format.c_str()).GetLengthInByte() <= 256);
  return 0;
}
