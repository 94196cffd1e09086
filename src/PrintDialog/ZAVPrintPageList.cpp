#include "ZAVPrintPageList.h"

#include <cstddef>
#include <string>
#include <vector>

namespace {

// A token of the page list: a number in range, or a dash. Separators cut the
// tokens into groups and leave no token of their own.
struct Token {
  bool dash = false;
  int number = 0;
};
using Group = std::vector<Token>;

// Appends from..to, counting down when to < from.
void AppendRun(ZAVRawCollint& list, int from, int to) {
  const int step = to < from ? -1 : 1;
  for (int n = from;; n += step) {
    list.Append(n);
    if (n == to) break;
  }
}

// One group's numbers; false for a shape that gives none.
bool AppendGroup(ZAVRawCollint& list, const Group& g, int max) {
  const auto number = [](const Token& t) { return !t.dash; };
  if (g.size() == 1 && number(g[0])) {
    list.Append(g[0].number);
  } else if (g.size() == 2 && g[0].dash && number(g[1])) {
    AppendRun(list, 1, g[1].number);
  } else if (g.size() == 2 && number(g[0]) && g[1].dash) {
    AppendRun(list, g[0].number, max);
  } else if (g.size() == 3 && number(g[0]) && g[1].dash && number(g[2])) {
    AppendRun(list, g[0].number, g[2].number);
  } else {
    return false;
  }
  return true;
}

}  // namespace

ZAVRawCollint* StringAnalyzeForMultiDocPrinting(const ZAVUnicodeString& text, int max, int& ok) {
  ok = 1;
  auto* list = new ZAVRawCollint;
  const std::string& s = text.Str();
  std::vector<Group> groups(1);
  bool closed = false;  // the last token was a separator
  for (size_t i = 0; i < s.size();) {
    const char c = s[i];
    if (c >= '0' && c <= '9') {
      // The value saturates above max: any longer run of digits is out of range.
      long long value = 0;
      for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
        if (value <= max) value = value * 10 + (s[i] - '0');
      if (value >= 1 && value <= max) {
        groups.back().push_back({false, static_cast<int>(value)});
        closed = false;
      } else {
        ok = 0;
      }
      continue;
    }
    if (c == '-') {
      groups.back().push_back({true, 0});
      closed = false;
    } else if (c == ',' || c == ';') {
      groups.emplace_back();
      closed = true;
    } else {
      ok = 0;
    }
    ++i;
  }
  // A separator that ends the tokens closes the last group: no empty group follows
  // it. Without any token or separator there is no group at all.
  if (closed) groups.pop_back();
  else if (groups.size() == 1 && groups[0].empty()) groups.clear();
  for (const Group& g : groups)
    if (!AppendGroup(*list, g, max)) ok = 0;
  return list;
}
