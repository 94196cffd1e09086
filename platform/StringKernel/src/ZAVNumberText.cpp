// Number texts: ZAVUnicodeString::BuildFromNum and ConvertToNum.
//
// Map:
//   NumberFormat / ParseFormat    one checked conversion between literal texts; both
//                                 directions accept exactly the same formats
//   Build (BuildFromNum)          printf of the one conversion, within kMaxOutput bytes
//   MatchLiteral / NumberField    the format's literal texts and the number's field
//   ScanMagnitude / ScanFloating  the number itself (from_chars: no locale, no UB)
//   KindOf / Convert              which conversion fits each output type; the whole text
//   (ConvertToNum)                consumed, the output written only on success
//
// Formats come from the program, texts from the user and from files, so neither is
// handed to the C library's scanf: a conversion that does not fit its argument, an
// out-of-range integer or a non-finite number is refused here instead.
#include "ZAVUnicodeString.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <locale.h>
#include <optional>
#include <string_view>
#include <type_traits>

namespace {

// Longest text BuildFromNum answers; a wider field or precision is refused.
constexpr size_t kMaxOutput = 256;

enum class Kind { Signed, Unsigned, Floating };

struct NumberFormat {
  std::string_view prefix, suffix;  // literal texts, "%%" still written twice
  std::string_view length;          // "", "l", "ll", "h", "L", ...
  char conversion = 0;
  int width = -1;                   // -1 when none
  int precision = -1;
  Kind kind = Kind::Signed;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads a field width or precision; none above kMaxOutput is accepted.
bool ReadCount(std::string_view f, size_t& i, int& out) {
  out = 0;
  size_t start = i;
  while (i < f.size() && IsDigit(f[i])) {
    out = out * 10 + (f[i] - '0');
    if (out > static_cast<int>(kMaxOutput)) {
      out = INT_MAX;
      return false;
    }
    ++i;
  }
  return i > start;
}

// Finds the one conversion of a format; anything else ("%s", "*", "$", two conversions,
// a stray "%" at the end, a NUL) refuses the format.
std::optional<NumberFormat> ParseFormat(const char* format) {
  if (!format) return std::nullopt;
  std::string_view f(format);
  NumberFormat n;
  size_t begin = std::string_view::npos, end = 0;
  for (size_t i = 0; i < f.size(); ++i) {
    if (f[i] != '%') continue;
    if (i + 1 < f.size() && f[i + 1] == '%') { ++i; continue; }
    if (begin != std::string_view::npos) return std::nullopt;  // a second conversion
    begin = i++;
    while (i < f.size() && std::string_view("-+ #0").find(f[i]) != std::string_view::npos) ++i;
    if (i < f.size() && IsDigit(f[i]) && !ReadCount(f, i, n.width)) return std::nullopt;
    if (i < f.size() && f[i] == '.') {
      ++i;
      ReadCount(f, i, n.precision);  // "%.f" is a precision of 0
      if (n.precision > static_cast<int>(kMaxOutput)) return std::nullopt;
    }
    size_t lengthStart = i;
    while (i < f.size() && std::string_view("hlLqjzt").find(f[i]) != std::string_view::npos) ++i;
    n.length = f.substr(lengthStart, i - lengthStart);
    if (i == f.size()) return std::nullopt;
    n.conversion = f[i];
    if (std::string_view("di").find(n.conversion) != std::string_view::npos) n.kind = Kind::Signed;
    else if (std::string_view("uoxX").find(n.conversion) != std::string_view::npos) n.kind = Kind::Unsigned;
    else if (std::string_view("eEfFgGaA").find(n.conversion) != std::string_view::npos) n.kind = Kind::Floating;
    else return std::nullopt;
    end = i + 1;
    i = end - 1;
  }
  if (begin == std::string_view::npos) return std::nullopt;
  // The argument is an int, an unsigned or a double: no modifier fits an integer, and
  // only "l" (which printf ignores for floating conversions) fits a double.
  if (n.kind == Kind::Floating ? !(n.length.empty() || n.length == "l") : !n.length.empty()) return std::nullopt;
  n.prefix = f.substr(0, begin);
  n.suffix = f.substr(end);
  return n;
}

// The one place where a number is handed to printf: the format was checked, so the
// argument always matches its conversion.
template <class T>
ZAVUnicodeString Print(const char* format, T value) {
  char buffer[kMaxOutput + 1];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  int n = std::snprintf(buffer, sizeof buffer, format, value);
#pragma GCC diagnostic pop
  if (n < 0 || static_cast<size_t>(n) > kMaxOutput) return {};
  return ZAVUnicodeString(std::string(buffer, static_cast<size_t>(n)));
}

struct ScopedCNumeric {
  locale_t previous;
  ScopedCNumeric() {
    static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    previous = uselocale(c);
  }
  ~ScopedCNumeric() { uselocale(previous); }
};

ZAVUnicodeString Build(double value, const char* format) {
  std::optional<NumberFormat> n = ParseFormat(format);
  if (!n) return {};
  ScopedCNumeric c;
  switch (n->kind) {
    case Kind::Floating:
      return Print(format, value);
    case Kind::Signed:
      // The value is cut towards zero, as a C conversion would, but only when it fits.
      if (!std::isfinite(value) || value <= static_cast<double>(INT_MIN) - 1. || value >= static_cast<double>(INT_MAX) + 1.)
        return {};
      return Print(format, static_cast<int>(value));
    case Kind::Unsigned:
      if (!std::isfinite(value) || value <= -1. || value >= static_cast<double>(UINT_MAX) + 1.) return {};
      return Print(format, static_cast<unsigned>(value));
  }
  return {};
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Matches a literal part of the format as scanf does: a blank matches any run of
// blanks (none included), "%%" matches "%", any other character itself.
bool MatchLiteral(std::string_view literal, std::string_view text, size_t& pos) {
  for (size_t i = 0; i < literal.size(); ++i) {
    char c = literal[i];
    if (IsBlank(c)) {
      while (pos < text.size() && IsBlank(text[pos])) ++pos;
      continue;
    }
    if (c == '%') {
      ++i;  // "%%": blanks before it are skipped, as for a conversion
      while (pos < text.size() && IsBlank(text[pos])) ++pos;
    }
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
  }
  return true;
}

// The number field, as scanf delimits it: after blanks, at most `width` characters
// (all that is left without one). The scanners below read the longest number at its
// start and answer how many characters it took, 0 when it holds none.
std::string_view NumberField(std::string_view text, size_t& pos, int width) {
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  return text.substr(pos, width > 0 ? static_cast<size_t>(width) : std::string_view::npos);
}

// Sign, base prefix ("%i" and "%x") and digits of an integer.
size_t ScanMagnitude(std::string_view field, char conversion, bool& negative, unsigned long long& magnitude) {
  size_t i = 0;
  negative = false;
  if (i < field.size() && (field[i] == '+' || field[i] == '-')) negative = field[i++] == '-';
  int base = conversion == 'o' ? 8 : (conversion == 'x' || conversion == 'X') ? 16 : 10;
  bool hexPrefix = i + 1 < field.size() && field[i] == '0' && (field[i + 1] == 'x' || field[i + 1] == 'X');
  if (conversion == 'i') base = hexPrefix ? 16 : (i + 1 < field.size() && field[i] == '0') ? 8 : 10;
  if (base == 16 && hexPrefix) i += 2;
  std::string_view digits = field.substr(i);
  if (digits.empty() || digits[0] == '+' || digits[0] == '-') return 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, base);
  if (error != std::errc()) return 0;  // no digit, or more than any integer holds
  return i + static_cast<size_t>(end - digits.data());
}

size_t ScanFloating(std::string_view field, double& out) {
  size_t i = 0;
  bool negative = false;
  if (i < field.size() && (field[i] == '+' || field[i] == '-')) negative = field[i++] == '-';
  std::chars_format format = std::chars_format::general;
  if (i + 1 < field.size() && field[i] == '0' && (field[i + 1] == 'x' || field[i + 1] == 'X')) {
    format = std::chars_format::hex;
    i += 2;
  }
  std::string_view digits = field.substr(i);
  if (digits.empty() || digits[0] == '+' || digits[0] == '-') return 0;
  double value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, format);
  if (error != std::errc() || !std::isfinite(value)) return 0;  // out of range, "inf", "nan"
  out = negative ? -value : value;
  return i + static_cast<size_t>(end - digits.data());
}

// What each output type reads: an int a signed conversion, an unsigned an unsigned one,
// a double a floating one.
template <class T>
constexpr Kind KindOf() {
  if constexpr (std::is_same_v<T, double>) return Kind::Floating;
  else if constexpr (std::is_same_v<T, unsigned>) return Kind::Unsigned;
  else return Kind::Signed;
}

template <class T>
int Convert(const std::string& text, const char* format, T* out) {
  std::optional<NumberFormat> n = ParseFormat(format);
  if (!out || !n || n->kind != KindOf<T>()) return 0;
  size_t pos = 0;
  if (!MatchLiteral(n->prefix, text, pos)) return 0;
  std::string_view field = NumberField(text, pos, n->width);
  T value{};
  size_t used = 0;
  if constexpr (std::is_same_v<T, double>) {
    used = ScanFloating(field, value);
  } else {
    bool negative = false;
    unsigned long long magnitude = 0;
    used = ScanMagnitude(field, n->conversion, negative, magnitude);
    if constexpr (std::is_same_v<T, unsigned>) {
      if ((negative && magnitude != 0) || magnitude > UINT_MAX) return 0;  // no minus sign for an unsigned value
      value = static_cast<unsigned>(magnitude);
    } else {
      unsigned long long limit = negative ? static_cast<unsigned long long>(INT_MAX) + 1 : INT_MAX;
      if (magnitude > limit) return 0;
      value = negative ? static_cast<int>(-static_cast<long long>(magnitude)) : static_cast<int>(magnitude);
    }
  }
  if (used == 0) return 0;
  pos += used;
  if (!MatchLiteral(n->suffix, text, pos)) return 0;
  // Trailing blanks are tolerated, anything else is not a number.
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
  if (pos != text.size()) return 0;
  *out = value;
  return 1;
}

}  // namespace

ZAVUnicodeString ZAVUnicodeString::BuildFromNum(int value, const char* format) {
  return Build(static_cast<double>(value), format);
}
ZAVUnicodeString ZAVUnicodeString::BuildFromNum(double value, const char* format) { return Build(value, format); }

int ZAVUnicodeString::ConvertToNum(int* out, const char* format) const { return Convert(_text, format, out); }
int ZAVUnicodeString::ConvertToNum(double* out, const char* format) const { return Convert(_text, format, out); }
int ZAVUnicodeString::ConvertToNum(unsigned* out, const char* format) const { return Convert(_text, format, out); }
