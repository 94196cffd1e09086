#pragma once
// ZAVUnicodeString: every text shown to or stored for the user, held as UTF-8.
// Positions and lengths count bytes of the UTF-8 form; the Parts only search
// for and cut at ASCII markers, so byte positions are exact for them.
// Numbers are formatted and parsed in the C locale whatever the process locale.
#include "ZAVExport.h"
#include <string>
#include <string_view>

class ZAV_EXPORT ZAVUnicodeString {
public:
  ZAVUnicodeString() = default;
  ZAVUnicodeString(const char* utf8);
  ZAVUnicodeString(std::string utf8) : _text(std::move(utf8)) {}
  ZAVUnicodeString(std::string_view utf8) : _text(utf8) {}

  // The narrow (UTF-8) form.
  const char* ConvertToChar() const { return _text.c_str(); }
  const std::string& Str() const { return _text; }
  operator std::string_view() const { return _text; }

  int GetLengthInByte() const { return static_cast<int>(_text.size()); }
  // Number of code points.
  int GetLengthInChar() const;
  int IsEmpty() const { return _text.empty() ? 1 : 0; }
  void Empty() { _text.clear(); }

  // 2 when both texts are identical, 0 otherwise (the platform's convention).
  int Compare(const ZAVUnicodeString& other) const { return _text == other._text ? 2 : 0; }

  // Position of the first (or, with fromEnd, last) occurrence of `what` at or after
  // `start`; -1 when absent.
  int SearchSubString(const ZAVUnicodeString& what, int start = 0, int fromEnd = 0) const;
  int Contains(const ZAVUnicodeString& what) const { return SearchSubString(what) >= 0 ? 1 : 0; }
  ZAVUnicodeString SubString(int start, int length = -1) const;

  // Replaces every occurrence (or only the first, with firstOnly), left to right without
  // looking again at what was put in; answers the count. Linear in the text.
  int ReplaceSubString(const ZAVUnicodeString& what, const ZAVUnicodeString& with, int firstOnly = 0);

  ZAVUnicodeString ToLower() const;  // ASCII letters only
  // Right-pads with spaces to `width` code points (never truncates).
  ZAVUnicodeString PaddedTo(int width) const;

  // Number texts, in the C locale. A number format holds exactly one conversion between
  // literal texts ("%d", "%.2f %%", "%1.2f mm"): d i (signed), u o x X (unsigned) or
  // e f g a and their capitals (floating), with flags, a width and a precision of at
  // most 256, and no length modifier except "l" on a floating conversion. Any other
  // format ("%s", "%ld", "%Lf", "%*d", two conversions) is refused.
  //
  // BuildFromNum formats the value with printf's rules; the value converts to the
  // format's kind (an integer conversion cuts a double towards zero). Answers an empty
  // text when the format is refused, when an integer conversion gets a non-finite or
  // out-of-range value (below 0 for an unsigned one), or when the text would be longer
  // than 256 bytes.
  static ZAVUnicodeString BuildFromNum(int value, const char* format = "%d");
  static ZAVUnicodeString BuildFromNum(double value, const char* format = "%f");
  // Parses the whole text with the format: its literal texts must be there (a blank in
  // the format matches any run of blanks), the number field as scanf reads it, trailing
  // blanks tolerated. The conversion must fit the output: signed for int, unsigned for
  // unsigned, floating for double ("%f" and "%lf" both read a double). Refused: an
  // integer out of the output's range, a minus sign for an unsigned value, a
  // non-finite or out-of-range floating number, any other character. Answers 1 and
  // sets *out on success; 0 leaves *out unchanged.
  int ConvertToNum(int* out, const char* format = "%d") const;
  int ConvertToNum(double* out, const char* format = "%le") const;
  int ConvertToNum(unsigned* out, const char* format = "%u") const;

  ZAVUnicodeString& operator+=(const ZAVUnicodeString& o) { _text += o._text; return *this; }
  friend ZAVUnicodeString operator+(ZAVUnicodeString a, const ZAVUnicodeString& b) { return a += b; }
  friend bool operator==(const ZAVUnicodeString& a, const ZAVUnicodeString& b) { return a._text == b._text; }
  friend bool operator<(const ZAVUnicodeString& a, const ZAVUnicodeString& b) { return a._text < b._text; }

private:
  std::string _text;
};

// printf-style formatting in the C locale of any arguments ("Sheet.%d", "%f, %f").
ZAV_EXPORT ZAVUnicodeString ZAVFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
