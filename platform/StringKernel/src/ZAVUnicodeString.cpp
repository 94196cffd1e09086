/*
 * Searches, cuts and rewrites the UTF-8 text by byte offset, and formats printf-style text under a
 * C locale. ZAVFormat only gathers its arguments; VFormat does the work, with a scope object
 * holding the locale switched until it returns. Of the methods working on an existing text, only
 * ReplaceSubString changes it; the others answer new values.
 */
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

// uselocale switches the calling thread only, so other threads keep their locale; the destructor
// restores the previous one on every return path.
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
  // A va_list can be walked only once: the measuring pass uses the copy and leaves args for the
  // second pass.
  va_copy(copy, args);
  int n = std::vsnprintf(buffer, sizeof buffer, format, copy);
  va_end(copy);
  if (n < 0) return {};
  // n excludes the terminating NUL: 511 bytes still fit the buffer, 512 take the exact-size second
  // pass.
  if (static_cast<size_t>(n) < sizeof buffer) return ZAVUnicodeString(std::string(buffer, n));
  std::string big(static_cast<size_t>(n) + 1, '\0');
  std::vsnprintf(big.data(), big.size(), format, args);
  big.resize(n);
  return ZAVUnicodeString(std::move(big));
#pragma GCC diagnostic pop
}

}  // namespace

ZAVUnicodeString::ZAVUnicodeString(const char* utf8) : _text(utf8 ? utf8 : "") {}

int ZAVUnicodeString::GetLengthInChar() const {
  int n = 0;
  // Skips UTF-8 continuation bytes (10xxxxxx), so "é" (C3 A9) counts as 1.
  for (unsigned char c : _text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

int ZAVUnicodeString::SearchSubString(const ZAVUnicodeString& what, int start, int fromEnd) const {
  if (start < 0) start = 0;
  if (static_cast<size_t>(start) > _text.size()) return -1;
  size_t pos;
  if (fromEnd) {
    // This is the last match in the whole text; if even that begins before start, none lies at or
    // after it.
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
  // An empty pattern would match without advancing from, and the loop would never end.
  if (what._text.empty()) return 0;
  // One pass into a new text: the cost is linear in the text, whatever the count.
  std::string out;
  int count = 0;
  size_t from = 0, pos;
  // The search resumes in the old text just after each match: "aa" to "a" turns "aaaa" into "aa"
  // with count 2.
  while ((pos = _text.find(what._text, from)) != std::string::npos) {
    if (count == 0) out.reserve(_text.size());
    out.append(_text, from, pos - from).append(with._text);
    from = pos + what._text.size();
    ++count;
    if (firstOnly) break;
  }
  if (count == 0) return 0;
  out.append(_text, from, std::string::npos);
  _text = std::move(out);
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

ZAVUnicodeString ZAVFormat(const char* format, ...) {
  va_list args;
  va_start(args, format);
  ZAVUnicodeString text = VFormat(format, args);
  va_end(args);
  return text;
}
