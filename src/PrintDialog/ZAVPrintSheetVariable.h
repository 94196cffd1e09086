#pragma once
// The sheet number in output paths. A stored path carries the variable
// "${ZAVPRT_DOC_SHEETS_NUM}"; the printer panel's editor shows it as "*" and the
// names dialog as "#".
#include "ZAVUnicodeString.h"

inline constexpr const char* ZAVPrintSheetVariable = "${ZAVPRT_DOC_SHEETS_NUM}";

// Replaces every occurrence of what by with (left to right, never inside what was
// put in). At most `passes` occurrences when passes > 0, every one when passes is 0.
inline ZAVUnicodeString ZAVPrintReplaceText(const ZAVUnicodeString& text, const ZAVUnicodeString& what,
                                           const ZAVUnicodeString& with, int passes = 0) {
  const std::string& in = text.Str();
  const std::string& w = what.Str();
  if (w.empty()) return text;
  std::string out;
  size_t from = 0;
  for (int done = 0; passes <= 0 || done < passes; ++done) {
    size_t at = in.find(w, from);
    if (at == std::string::npos) break;
    out.append(in, from, at - from);
    out += with.Str();
    from = at + w.size();
  }
  out.append(in, from, std::string::npos);
  return ZAVUnicodeString(std::move(out));
}
