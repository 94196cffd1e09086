/*
 * Checks the text operations of ZAVUnicodeString: comparing, replacing, searching, cutting and
 * padding, and its conversions to and from numbers. Results are mostly compared through Str(),
 * while the counts, positions and codes returned are checked as numbers. One test changes the
 * numeric locale of the process and puts it back at its end, since the tests that follow share it.
 */
#include "ZAVString.h"
#include "ZAVUnicodeString.h"

#include <clocale>
#include <gtest/gtest.h>

TEST(UnicodeString, CompareAnswersTwoForIdenticalTexts) {
  // Unlike with strcmp, 0 means different here and 2 means identical. Case counts, and a
  // default-constructed text is identical to an empty one.
  EXPECT_EQ(ZAVUnicodeString("Sheet").Compare("Sheet"), 2);
  EXPECT_EQ(ZAVUnicodeString("Sheet").Compare("sheet"), 0);
  EXPECT_EQ(ZAVUnicodeString().Compare(""), 2);
}

TEST(UnicodeString, ReplaceSubStringReplacesAllOrFirst) {
  ZAVUnicodeString path("/out/plot_*_*.pdf");
  // The result is the number of replacements made. A third argument of 1 stops after the first
  // one.
  EXPECT_EQ(path.ReplaceSubString("*", "${ZAVPRT_DOC_SHEETS_NUM}"), 2);
  EXPECT_EQ(path.Str(), "/out/plot_${ZAVPRT_DOC_SHEETS_NUM}_${ZAVPRT_DOC_SHEETS_NUM}.pdf");
  EXPECT_EQ(path.ReplaceSubString("${ZAVPRT_DOC_SHEETS_NUM}", "#", 1), 1);
  EXPECT_EQ(path.Str(), "/out/plot_#_${ZAVPRT_DOC_SHEETS_NUM}.pdf");
  // A replacement holding the searched text does not loop.
  ZAVUnicodeString s("aa");
  // Each of the two original letters is doubled, giving four. The search goes on behind the
  // inserted text.
  EXPECT_EQ(s.ReplaceSubString("a", "aa"), 2);
  EXPECT_EQ(s.Str(), "aaaa");
  // An empty search text matches nowhere, so nothing changes.
  EXPECT_EQ(s.ReplaceSubString("", "x"), 0);
}

TEST(UnicodeString, SearchAndSubString) {
  ZAVUnicodeString name("plan.v2.ps");
  EXPECT_EQ(name.SearchSubString("."), 4);
  // The dots stand at 4 and 7. With 1 as third argument the last one is found, and an absent text
  // answers -1.
  EXPECT_EQ(name.SearchSubString(".", 0, 1), 7);
  EXPECT_EQ(name.SearchSubString("rt_x64"), -1);
  EXPECT_EQ(name.SubString(8).Str(), "ps");
  // A start beyond the end gives an empty text.
  EXPECT_EQ(name.SubString(42).Str(), "");
  // Characters are counted, not bytes: in UTF-8 this word takes 7 bytes.
  EXPECT_EQ(ZAVUnicodeString("Größe").GetLengthInChar(), 5);
  EXPECT_EQ(ZAVUnicodeString("ab").PaddedTo(4).Str(), "ab  ");
}

TEST(UnicodeString, NumbersUseTheCLocaleWhateverTheProcessLocale) {
  // A locale with a decimal comma, when the machine has one.
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  // Copied because a later setlocale call may overwrite the string it returned.
  std::string saved = previous ? previous : "C";
  bool comma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
  struct Row { double value; const char* format; const char* text; };
  // With a decimal comma in force, plain printf would write "2,50 %". 1.25 is an exact tie and
  // rounds to the even digit, 1.2.
  const Row rows[] = {{2.5, "%.2f %%", "2.50 %"}, {300, "%.0f  dpi", "300  dpi"}, {7, "%d", "7"}, {1.25, "%.1f", "1.2"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.format);
    EXPECT_EQ(ZAVUnicodeString::BuildFromNum(r.value, r.format).Str(), r.text);
  }
  double d = 0;
  EXPECT_TRUE(ZAVUnicodeString("0.125").ConvertToNum(&d, "%le"));
  EXPECT_DOUBLE_EQ(d, 0.125);
  // The checks above are EXPECT and not ASSERT, so a failure cannot skip this restoring.
  std::setlocale(LC_NUMERIC, saved.c_str());
  if (!comma) GTEST_LOG_(INFO) << "no decimal-comma locale on this machine; checked in the C locale only";
}

TEST(UnicodeString, FormatsThatDoNotFitTheValueAreRefused) {
  EXPECT_EQ(ZAVUnicodeString::BuildFromNum(3, "%f").Str(), "3.000000");  // the kind follows the format
  EXPECT_EQ(ZAVUnicodeString::BuildFromNum(3.9, "%d").Str(), "3");
  EXPECT_EQ(ZAVUnicodeString::BuildFromNum(3, "%s").Str(), "");
  EXPECT_EQ(ZAVUnicodeString::BuildFromNum(3, "%d %d").Str(), "");
  EXPECT_EQ(ZAVUnicodeString::BuildFromNum(3, nullptr).Str(), "");
}

TEST(UnicodeString, ConvertToNumNeedsTheWholeText) {
  int i = -1;
  EXPECT_TRUE(ZAVUnicodeString("42 ").ConvertToNum(&i));
  EXPECT_EQ(i, 42);
  EXPECT_FALSE(ZAVUnicodeString("42x").ConvertToNum(&i));
  EXPECT_FALSE(ZAVUnicodeString("").ConvertToNum(&i));
  // Still 42 after two refusals: a failed conversion does not write to its target.
  EXPECT_EQ(i, 42);
}
