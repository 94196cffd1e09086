#include "ZAVUnicodeString.h"

#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <locale.h>

namespace {

// A C locale object used for every number conversion, so that a user's locale
// (decimal comma) never changes what is written or read.
locale_t CLocale() {
  static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return loc;
}

struct ScopedCLocale {
  locale_t previous;
  ScopedCLocale() : previous(uselocale(CLocale())) {}
  ~ScopedCLocale() { uselocale(previous); }
};

ZAVUnicodeString VFormat(const char* format, va_list args) {
  if (!format) return {};
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  ScopedCLocale c;
  char buffer[512];
  va_list copy;
  va_copy(copy, args);
  int n = std::vsnprintf(buffer, sizeof buffer, format, copy);
  va_end(copy);
  if (n < 0) return {};
  if (static_cast<size_t>(n) < sizeof buffer) return ZAVUnicodeString(std::string(buffer, n));
  std::string big(static_cast<size_t>(n) + 1, '\0');
  std::vsnprintf(big.data(), big.size(), format, args);
  big.resize(n);
  return ZAVUnicodeString(std::move(big));
#pragma GCC diagnostic pop
}

template <class T>
int Scan(const std::string& text, const char* format, T* out) {
  if (!out || !format || text.empty()) return 0;
  ScopedCLocale c;
  std::string whole = std::string(format) + "%n";
  int consumed = 0;
  T value{};
  if (std::sscanf(text.c_str(), whole.c_str(), &value, &consumed) != 1) return 0;
  // Trailing blanks are tolerated, anything else is not a number.
  for (size_t i = static_cast<size_t>(consumed); i < text.size(); ++i)
    if (text[i] != ' ' && text[i] != '\t') return 0;
  *out = value;
  return 1;
}

}  // namespace

ZAVUnicodeString::ZAVUnicodeString(const char* utf8) : _text(utf8 ? utf8 : "") {}

int ZAVUnicodeString::GetLengthInChar() const {
  int n = 0;
  for (unsigned char c : _text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

int ZAVUnicodeString::SearchSubString(const ZAVUnicodeString& what, int start, int fromEnd) const {
  if (start < 0) start = 0;
  if (static_cast<size_t>(start) > _text.size()) return -1;
  size_t pos;
  if (fromEnd) {
    pos = _text.rfind(what._text);
    if (pos != std::string::npos && pos < static_cast<size_t>(start)) pos = std::string::npos;
  } else {
    pos = _text.find(what._text, static_cast<size_t>(start));
  }
  return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

ZAVUnicodeString ZAVUnicodeString::SubString(int start, int length) const {
  if (start < 0 || static_cast<size_t>(start) >= _text.size()) return {};
  return ZAVUnicodeString(_text.substr(static_cast<size_t>(start),
                                       length < 0 ? std::string::npos : static_cast<size_t>(length)));
}

int ZAVUnicodeString::ReplaceSubString(const ZAVUnicodeString& what, const ZAVUnicodeString& with,
                                       int firstOnly) {
  if (what._text.empty()) return 0;
  int count = 0;
  size_t pos = 0;
  while ((pos = _text.find(what._text, pos)) != std::string::npos) {
    _text.replace(pos, what._text.size(), with._text);
    pos += with._text.size();
    ++count;
    if (firstOnly) break;
  }
  return count;
}

ZAVUnicodeString ZAVUnicodeString::ToLower() const {
  std::string lower = _text;
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return ZAVUnicodeString(std::move(lower));
}

ZAVUnicodeString ZAVUnicodeString::PaddedTo(int width) const {
  ZAVUnicodeString padded = *this;
  for (int n = GetLengthInChar(); n < width; ++n) padded._text += ' ';
  return padded;
}

namespace {

// The kind of the one conversion in a number format: 'i' integer, 'f' floating, 0 when
// the format holds none or several (such a format is refused rather than misread).
char ConversionKind(const char* format) {
  if (!format) return 0;
  char kind = 0;
  for (const char* p = format; *p; ++p) {
    if (*p != '%') continue;
    if (p[1] == '%') { ++p; continue; }
    ++p;
    while (*p && std::string_view("-+ #0123456789.lhLqjzt").find(*p) != std::string_view::npos) ++p;
    if (!*p || kind) return 0;
    if (std::string_view("diouxXc").find(*p) != std::string_view::npos) kind = 'i';
    else if (std::string_view("eEfFgGaA").find(*p) != std::string_view::npos) kind = 'f';
    else return 0;
  }
  return kind;
}

ZAVUnicodeString FormatNumber(double value, const char* format) {
  switch (ConversionKind(format)) {
    case 'i': return ZAVFormat(format, static_cast<int>(value));
    case 'f': return ZAVFormat(format, value);
    default: return {};
  }
}

}  // namespace

ZAVUnicodeString ZAVUnicodeString::BuildFromNum(int value, const char* format) { return FormatNumber(value, format); }
ZAVUnicodeString ZAVUnicodeString::BuildFromNum(double value, const char* format) { return FormatNumber(value, format); }

int ZAVUnicodeString::ConvertToNum(int* out, const char* format) const { return Scan(_text, format, out); }
int ZAVUnicodeString::ConvertToNum(double* out, const char* format) const { return Scan(_text, format, out); }
int ZAVUnicodeString::ConvertToNum(unsigned* out, const char* format) const { return Scan(_text, format, out); }

ZAVUnicodeString ZAVFormat(const char* format, ...) {
  va_list args;
  va_start(args, format);
  ZAVUnicodeString text = VFormat(format, args);
  va_end(args);
  return text;
}
