// The panel's custom value types: defaults, copy versus assignment, equality.
#include "ZAVPrtSheetRange.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

ZAVPrtSheetRange Range(int range, const char* sheets, unsigned char enable) {
  ZAVPrtSheetRange r;
  r.SetRange(static_cast<ZAVPrtRangeEnum>(range));
  r.SetSheetsToPrint(sheets);
  r.SetEnableRangeLabel(enable);
  return r;
}

}  // namespace

// --- ZAVPrtSheetRange ---

TEST(SheetRange, DefaultsAndAnyIntAsRange) {
  ZAVPrtSheetRange r;
  EXPECT_EQ(r.GetRange(), ZAVPrtRangeAll);
  EXPECT_STREQ(r.GetSheetsToPrint().ConvertToChar(), "");
  EXPECT_EQ(r.GetEnableRangeLabel(), 0);
  r.SetRange(static_cast<ZAVPrtRangeEnum>(99));
  EXPECT_EQ(static_cast<int>(r.GetRange()), 99);
  r.SetEnableRangeLabel(7);
  EXPECT_EQ(r.GetEnableRangeLabel(), 7);
}

TEST(SheetRange, AssignmentAndEqualityLeaveOutTheLabelStateTheCopyTakesIt) {
  ZAVPrtSheetRange source = Range(2, "1,2,5-12", 1);
  ZAVPrtSheetRange destination = Range(0, "", 0);
  destination = source;
  EXPECT_EQ(destination.GetRange(), ZAVPrtRangeNumbered);
  EXPECT_STREQ(destination.GetSheetsToPrint().ConvertToChar(), "1,2,5-12");
  EXPECT_EQ(destination.GetEnableRangeLabel(), 0);
  EXPECT_TRUE(destination == source);
  EXPECT_FALSE(destination != source);

  ZAVPrtSheetRange copy(source);
  EXPECT_EQ(copy.GetEnableRangeLabel(), 1);
  // Containers copy-construct: the label state travels with a copy.
  std::vector<ZAVPrtSheetRange> held{source};
  EXPECT_EQ(held[0].GetEnableRangeLabel(), 1);

  struct Row { const char* name; ZAVPrtSheetRange other; bool equal; };
  const Row rows[] = {
      {"same", Range(2, "1,2,5-12", 1), true},
      {"label only", Range(2, "1,2,5-12", 0), true},
      {"range", Range(1, "1,2,5-12", 1), false},
      {"sheets", Range(2, "1,2,5-13", 1), false},
      {"no sheets", Range(2, "", 1), false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(source == row.other, row.equal);
    EXPECT_EQ(source != row.other, !row.equal);
  }
}
