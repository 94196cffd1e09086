/*
 * Checks the conversion between numbers and text in ZAVUnicodeString, in both directions, through
 * tables of accepted and refused rows. BuildFromNum takes a printf-like format and answers an
 * empty text when it refuses; ConvertToNum takes a scanf-like format, answers 1 or 0, and leaves
 * the target untouched on failure. The target's type decides which conversions are accepted, so
 * the int, unsigned and double targets have tables of their own. The last test joins both
 * directions by reading back what was built.
 */
#include "ZAVUnicodeString.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {
// Used only as an input: NaN is unequal even to itself, so its result is compared as text.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
}  // namespace

// The value is a double and the format decides how it is shown. Integer conversions cut toward
// zero, so 3.9 gives 3 and -3.9 gives -3, and the value must fit 32 bits: 2147483647 passes with
// %d and 2147483648 is refused. %u and %x reach 4294967295 but take no negative value.
TEST(NumberText, BuildFromNumFormatsOnlyWhatFitsItsConversion) {
  struct Row { double value; const char* format; const char* text; };
  // Width and literal text are kept: %5d pads 42 with three blanks. With %6.0f the value 0.5 is a
  // tie and rounds to the even 0, which is then padded to six places.
  const Row rows[] = {
      {2.5, "%.2f %%", "2.50 %"},    {-7, "%d", "-7"},        {3.9, "%d", "3"},          {-3.9, "%i", "-3"},
      {255, "%x", "ff"},             {8, "%o", "10"},         {1.5, "%lf", "1.500000"},  {42, "%5d|", "   42|"},
      {0.5, "     [%6.0f %%]   ", "     [     0 %]   "},     {2147483647., "%d", "2147483647"},
      {-2147483648., "%d", "-2147483648"},                    {4294967295., "%u", "4294967295"},
      {kNaN, "%g", "nan"},           {kInf, "%f", "inf"},     // a floating conversion shows what it has
      // Refused: no conversion, a conversion that is not a number, a length modifier
      // that does not fit the argument, two conversions, a width taken from an argument.
      {1, "", ""},                   {1, "plain", ""},        {1, "%s", ""},             {1, "%c", ""},
      {1, "%n", ""},                 {1, "%p", ""},           {1, "%ld", ""},            {1, "%lld", ""},
      {1, "%hd", ""},                {1, "%zu", ""},          {1, "%Lf", ""},            {1, "%d %d", ""},
      {1, "%*d", ""},                {1, "%1$d", ""},         {1, "%", ""},              {1, "50%", ""},
      // Refused: a non-finite or out-of-range value for an integer conversion.
      {kNaN, "%d", ""},              {kInf, "%d", ""},        {-kInf, "%u", ""},         {2147483648., "%d", ""},
      {-2147483649., "%d", ""},      {-1, "%u", ""},          {4294967296., "%x", ""},   {1e300, "%d", ""},
      // Refused: output beyond the cap.
      {1, "%300d", ""},              {1, "%.300f", ""},       {1, "%99999999999999999999d", ""},
      {1e300, "%f", ""},             {1, "%257d", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.format);
    EXPECT_EQ(ZAVUnicodeString::BuildFromNum(r.value, r.format).Str(), r.text);
  }
  EXPECT_EQ(ZAVUnicodeString::BuildFromNum(3, "%f").Str(), "3.000000");  // the kind follows the format
  // A negative value is refused for %u and does not wrap round to 2147483648.
  EXPECT_EQ(ZAVUnicodeString::BuildFromNum(INT_MIN, "%u").Str(), "");
  EXPECT_EQ(ZAVUnicodeString::BuildFromNum(1, nullptr).Str(), "");
  // A text of 250 bytes is still built while the table has 257 refused, so the cap lies between
  // them.
  EXPECT_EQ(ZAVUnicodeString::BuildFromNum(7, "%250d").GetLengthInByte(), 250);
}

// The whole text must match the format. Blanks around the number are allowed, and literal text
// such as "Sheet." must be there. %i takes the base from the prefix: 017 is 1 * 8 + 7 = 15 and
// 0x1f is 31. With %3d, 123456 is refused, as three digits leave 456 unread.
TEST(NumberText, ConvertToNumReadsIntegersInRangeOnly) {
  struct Row { const char* text; const char* format; bool ok; int value; };
  const Row rows[] = {
      {"42", "%d", true, 42},          {" 42 ", "%d", true, 42},       {"+42", "%d", true, 42},
      {"-42", "%d", true, -42},        {"2147483647", "%d", true, INT_MAX},
      {"-2147483648", "%d", true, INT_MIN},                            {"0x1f", "%i", true, 31},
      {"017", "%i", true, 15},         {"-0x10", "%i", true, -16},     {"0", "%i", true, 0},
      {"Sheet.7", "Sheet.%d", true, 7}, {"50 %", "%d%%", true, 50},    {"50%", "%d%%", true, 50},
      {"12 mm", "%d mm", true, 12},    {"12mm", "%d mm", true, 12},    {"000000000000000000042", "%d", true, 42},
      {"2147483648", "%d", false, 0},  {"-2147483649", "%d", false, 0}, {"99999999999999999999999", "%d", false, 0},
      {"42x", "%d", false, 0},         {"4 2", "%d", false, 0},        {"", "%d", false, 0},
      {"-", "%d", false, 0},           {"+-4", "%d", false, 0},        {"--4", "%d", false, 0},
      {"1.5", "%d", false, 0},         {"0x", "%i", false, 0},         {"Page.7", "Sheet.%d", false, 0},
      {"12 cm", "%d mm", false, 0},    {"42", "%ld", false, 0},        {"42", "%hd", false, 0},
      {"42", "%s", false, 0},          {"42", "%u", false, 0},         {"42", "%f", false, 0},
      {"123456", "%3d", false, 0},     {"123", "%3d", true, 123},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.text) + " with " + r.format);
    // No row expects -1234, so a write on failure would be seen.
    int v = -1234;
    EXPECT_EQ(ZAVUnicodeString(r.text).ConvertToNum(&v, r.format), r.ok ? 1 : 0);
    EXPECT_EQ(v, r.ok ? r.value : -1234);  // untouched on failure
  }
  int v = -1;
  // The explicit length keeps all three bytes: 4, NUL and 2. Code that stopped at the NUL would
  // read 4 and succeed. The literal is split so that the 2 does not become part of the octal
  // escape.
  EXPECT_EQ(ZAVUnicodeString(std::string("4\0" "2", 3)).ConvertToNum(&v), 0);  // a NUL ends nothing
  // The cast selects the int overload, which a bare nullptr could not do among several pointer
  // types.
  EXPECT_EQ(ZAVUnicodeString("4").ConvertToNum(static_cast<int*>(nullptr)), 0);
  EXPECT_EQ(ZAVUnicodeString("4").ConvertToNum(&v, nullptr), 0);
}

// The C function strtoul accepts a minus sign and wraps the result, which would turn -1 into the
// largest value. Here only -0 passes, as zero.
TEST(NumberText, ConvertToNumRefusesAMinusSignForAnUnsignedValue) {
  struct Row { const char* text; const char* format; bool ok; unsigned value; };
  // The hexadecimal prefix is optional with %x and %X. 4294967296 is one above the 32-bit range,
  // and 18446744073709551616 is 2^64, too large even for a 64-bit intermediate.
  const Row rows[] = {
      {"4294967295", "%u", true, UINT_MAX}, {"+7", "%u", true, 7},     {"ff", "%x", true, 255},
      {"0xFF", "%X", true, 255},           {"17", "%o", true, 15},     {"-0", "%u", true, 0},
      {"-1", "%u", false, 0},              {"-7", "%x", false, 0},     {"4294967296", "%u", false, 0},
      {"18446744073709551616", "%u", false, 0}, {"1", "%lu", false, 0}, {"1", "%d", false, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.text) + " with " + r.format);
    unsigned v = 1234;
    EXPECT_EQ(ZAVUnicodeString(r.text).ConvertToNum(&v, r.format), r.ok ? 1 : 0);
    EXPECT_EQ(v, r.ok ? r.value : 1234u);
  }
}

TEST(NumberText, ConvertToNumReadsFiniteFloatingNumbersOnly) {
  struct Row { const char* text; const char* format; bool ok; double value; };
  // The target is a double, so %f and %lf mean the same, while %Lf is refused. 0x1p-2 is 1 * 2^-2
  // = 0.25. The largest finite double passes, but 1e999 would become infinity and is refused like
  // a spelled-out inf or nan.
  const Row rows[] = {
      {"1.5", "%f", true, 1.5},        {"1.5", "%lf", true, 1.5},     {"1.5", "%le", true, 1.5},
      {"-2.5e3", "%le", true, -2500},  {"+.5", "%lg", true, 0.5},     {"7", "%le", true, 7},
      {"0x1p-2", "%la", true, 0.25},   {"1e308", "%le", true, 1e308}, {"12.5 mm", "%f mm", true, 12.5},
      {"0.1", "%le", true, 0.1},       {"1.7976931348623157e308", "%le", true, 1.7976931348623157e308},
      {"nan", "%le", false, 0},        {"-nan", "%le", false, 0},     {"inf", "%le", false, 0},
      {"-infinity", "%le", false, 0},  {"1e999", "%le", false, 0},    {"-1e999", "%le", false, 0},
      {"1,5", "%le", false, 0},        {"1.5.2", "%le", false, 0},    {".", "%le", false, 0},
      {"e5", "%le", false, 0},         {"1.5", "%Lf", false, 0},      {"1.5", "%d", false, 0},
      {"1.5", "%s", false, 0},         {"", "%le", false, 0},         {"   ", "%le", false, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.text) + " with " + r.format);
    double v = -99;
    EXPECT_EQ(ZAVUnicodeString(r.text).ConvertToNum(&v, r.format), r.ok ? 1 : 0);
    // The comparison is exact, so 0.1 must be read as the same nearest double that the compiler
    // chose for the literal.
    EXPECT_EQ(v, r.ok ? r.value : -99);
  }
}

TEST(NumberText, EveryBuiltNumberReadsBack) {
  const int ints[] = {0, 1, -1, 7, INT_MAX, INT_MIN, 1000000};
  for (int i : ints) {
    int back = 0;
    EXPECT_TRUE(ZAVUnicodeString::BuildFromNum(i, "%d").ConvertToNum(&back, "%d"));
    EXPECT_EQ(back, i);
  }
  // The list holds both ends of the range: the largest double and the smallest subnormal one.
  // Parsers may report a range error for the latter although the result is usable, and it must
  // still be read.
  const double doubles[] = {0.0, -0.0, 0.1, 190.5, -1e-300, 1.7976931348623157e308, 4.9406564584124654e-324};
  for (double d : doubles) {
    double back = 1;
    // 17 significant digits are enough to tell any two doubles apart, so the text leads back to
    // exactly the same value. With fewer, some would return as a neighbour.
    EXPECT_TRUE(ZAVUnicodeString::BuildFromNum(d, "%.17g").ConvertToNum(&back, "%le")) << d;
    EXPECT_EQ(back, d);
  }
}
