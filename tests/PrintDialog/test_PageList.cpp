// The page-list parser, read as a user types the numbers of the documents or sheets
// to print. A pure function: no dialog is needed.
#include "ZAVPrintPageList.h"

#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <vector>

namespace {

std::vector<int> Counting(int from, int to) {
  std::vector<int> v;
  for (int n = from; from <= to ? n <= to : n >= to; n += from <= to ? 1 : -1) v.push_back(n);
  return v;
}

std::vector<int> Cat(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct Row {
  const char* text;
  int max;
  std::vector<int> numbers;
  int ok;
};

TEST(PageList, ReadsEveryShapeOfGroupAndReportsWhatIsInvalid) {
  const Row rows[] = {
      {"1,2,5-12", 20, Cat({1, 2}, Counting(5, 12)), 1},
      {"-3", 10, {1, 2, 3}, 1},
      {"8-", 10, {8, 9, 10}, 1},
      {"5-2", 10, {5, 4, 3, 2}, 1},
      {"3-3", 10, {3}, 1},
      {"", 10, {}, 1},
      {"1,", 10, {1}, 1},
      {",1", 10, {1}, 0},
      {"1,,2", 10, {1, 2}, 0},
      {",", 10, {}, 0},
      {"1;2", 10, {1, 2}, 1},
      {"1, 2", 10, {1, 2}, 0},
      {" 1", 10, {1}, 0},
      {"0", 10, {}, 0},
      {"11", 10, {}, 0},
      {"10", 10, {10}, 1},
      {"5-99", 10, Counting(5, 10), 0},
      {"5-99", 12, Counting(5, 12), 0},
      {"0-5", 10, Counting(1, 5), 0},
      {"2 3", 10, {}, 0},
      {"1-2-3", 10, {}, 0},
      {"3--", 10, {}, 0},
      {"-", 10, {}, 0},
      {"1,x", 10, {1}, 0},
      {"007", 10, {7}, 1},
      {"2,2,1-2", 10, {2, 2, 1, 2}, 1},
      // A number no int holds is out of range, not a wrapped value that lands in it.
      {"4294967297", 10, {}, 0},
      {"1-99999999999999999999", 3, {1, 2, 3}, 0},
      {"2147483647", 2147483647, {2147483647}, 1},
      // With nothing to print every number is out of range.
      {"1", 0, {}, 0},
      {"-1", -5, {}, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string("\"") + row.text + "\" of " + std::to_string(row.max));
    int ok = -1;
    std::unique_ptr<ZAVRawCollint> list(StringAnalyzeForMultiDocPrinting(row.text, row.max, ok));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Items(), row.numbers);
    EXPECT_EQ(ok, row.ok);
  }
}

}  // namespace
