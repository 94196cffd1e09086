/*
 * Wraps one std::string and converts to and from ZAVUnicodeString. Null pointers are turned into
 * empty text on the way in, so the other methods need no null checks.
 */
#pragma once
// ZAVString: a narrow identifier (control names, resource and catalog keys).
// Equality is exact and case-sensitive.
#include "ZAVUnicodeString.h"

class ZAV_EXPORT ZAVString {
public:
  ZAVString() = default;
  ZAVString(const char* text) : _text(text ? text : "") {}
  ZAVString(std::string text) : _text(std::move(text)) {}
  explicit ZAVString(const ZAVUnicodeString& text) : _text(text.Str()) {}

  const char* CastToCharPtr() const { return _text.c_str(); }
  // The pointer lasts only until the string is changed or destroyed.
  operator const char*() const { return _text.c_str(); }
  const std::string& Str() const { return _text; }
  int GetLengthInChar() const { return static_cast<int>(_text.size()); }
  // Null here means empty, so a string made from a null pointer gives 1.
  int IsNull() const { return _text.empty() ? 1 : 0; }
  ZAVUnicodeString ToUnicode() const { return ZAVUnicodeString(_text); }

  ZAVString& operator+=(const ZAVString& o) { _text += o._text; return *this; }
  friend ZAVString operator+(ZAVString a, const ZAVString& b) { return a += b; }
  friend bool operator==(const ZAVString& a, const ZAVString& b) { return a._text == b._text; }
  // A null b equals an empty string.
  friend bool operator==(const ZAVString& a, const char* b) { return a._text == (b ? b : ""); }
  friend bool operator<(const ZAVString& a, const ZAVString& b) { return a._text < b._text; }

private:
  std::string _text;
};
