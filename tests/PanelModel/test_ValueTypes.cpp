// The panel's custom value types: defaults, copy versus assignment, equality.
#include "ZAVEnvironment.h"
#include "ZAVMsgCatalog.h"
#include "ZAVPrtAdvancedConfigurationK7PrintPluginDriverPath.h"
#include "ZAVPrtFilePathLogo.h"
#include "ZAVPrtFilePathPrintToFile.h"
#include "ZAVPrtHPGLThicknessPrinting.h"
#include "ZAVPrtIcon.h"
#include "ZAVPrtMarginLayout.h"
#include "ZAVPrtPaperOrientation.h"
#include "ZAVPrtPreviewCtl.h"
#include "ZAVPrtPrinterPropertiesCustomScript.h"
#include "ZAVPrtSheetRange.h"
#include "ZAVTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// Builds a value in one expression for the tables below. The range is taken as an int, so a row
// can also hold a number that has no enumerator.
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
  // 99 comes back unchanged: the setter neither clamps nor rejects, so code that reads the range
  // must cope with values outside the enumeration.
  r.SetRange(static_cast<ZAVPrtRangeEnum>(99));
  EXPECT_EQ(static_cast<int>(r.GetRange()), 99);
  // The flag is a plain byte and keeps 7 as it is. Code that compares it with 1 would miss such a
  // value.
  r.SetEnableRangeLabel(7);
  EXPECT_EQ(r.GetEnableRangeLabel(), 7);
}

TEST(SheetRange, AssignmentAndEqualityLeaveOutTheLabelStateTheCopyTakesIt) {
  ZAVPrtSheetRange source = Range(2, "1,2,5-12", 1);
  // Differs from the source in all three fields, so the checks after the assignment show which
  // were taken over and which one stayed.
  ZAVPrtSheetRange destination = Range(0, "", 0);
  destination = source;
  EXPECT_EQ(destination.GetRange(), ZAVPrtRangeNumbered);
  EXPECT_STREQ(destination.GetSheetsToPrint().ConvertToChar(), "1,2,5-12");
  // Still the destination's own 0, although the source has 1. The two values nevertheless compare
  // equal just below, so equality does not mean that all fields agree.
  EXPECT_EQ(destination.GetEnableRangeLabel(), 0);
  EXPECT_TRUE(destination == source);
  EXPECT_FALSE(destination != source);

  // Copy construction has no earlier label state to preserve and takes the source's 1.
  ZAVPrtSheetRange copy(source);
  EXPECT_EQ(copy.GetEnableRangeLabel(), 1);
  // Containers copy-construct: the label state travels with a copy.
  std::vector<ZAVPrtSheetRange> held{source};
  // This holds for elements that are constructed. Assigning over an element already in the
  // container goes through operator= and leaves that element's label state in place.
  EXPECT_EQ(held[0].GetEnableRangeLabel(), 1);

  // Each row but "same" changes a single field against the source, so a failure names the field
  // that the comparison treats wrongly.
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
    // Checked separately from ==, so that the two operators cannot drift apart when a field is
    // added to one of them.
    EXPECT_EQ(source != row.other, !row.equal);
  }
}

// --- ZAVPrtMarginLayout ---

TEST(MarginLayout, DefaultsAndEveryFieldInEquality) {
  // Const, so the test also needs the getters and the comparison to work on a constant value.
  const ZAVPrtMarginLayout a;
  EXPECT_EQ(a.GetLeftMargin(), 0.f);
  EXPECT_EQ(a.GetMinBottom(), 0.f);
  EXPECT_EQ(a.GetMaxLeft(), 100.f);
  EXPECT_EQ(a.GetMaxRight(), 100.f);
  EXPECT_EQ(a.GetMaxTop(), 100.f);
  EXPECT_EQ(a.GetMaxBottom(), 100.f);
  EXPECT_TRUE(a == ZAVPrtMarginLayout());

  using Setter = void (ZAVPrtMarginLayout::*)(float);
  using Getter = float (ZAVPrtMarginLayout::*)() const;
  // Pointers to the accessors let one loop treat all twelve fields alike. A new field needs a row
  // here, or its part in equality and assignment goes untested.
  struct Row { const char* name; Setter set; Getter get; };
  const Row rows[] = {
      {"LeftMargin", &ZAVPrtMarginLayout::SetLeftMargin, &ZAVPrtMarginLayout::GetLeftMargin},
      {"RightMargin", &ZAVPrtMarginLayout::SetRightMargin, &ZAVPrtMarginLayout::GetRightMargin},
      {"TopMargin", &ZAVPrtMarginLayout::SetTopMargin, &ZAVPrtMarginLayout::GetTopMargin},
      {"BottomMargin", &ZAVPrtMarginLayout::SetBottomMargin, &ZAVPrtMarginLayout::GetBottomMargin},
      {"MinLeft", &ZAVPrtMarginLayout::SetMinLeft, &ZAVPrtMarginLayout::GetMinLeft},
      {"MinRight", &ZAVPrtMarginLayout::SetMinRight, &ZAVPrtMarginLayout::GetMinRight},
      {"MinTop", &ZAVPrtMarginLayout::SetMinTop, &ZAVPrtMarginLayout::GetMinTop},
      {"MinBottom", &ZAVPrtMarginLayout::SetMinBottom, &ZAVPrtMarginLayout::GetMinBottom},
      {"MaxLeft", &ZAVPrtMarginLayout::SetMaxLeft, &ZAVPrtMarginLayout::GetMaxLeft},
      {"MaxRight", &ZAVPrtMarginLayout::SetMaxRight, &ZAVPrtMarginLayout::GetMaxRight},
      {"MaxTop", &ZAVPrtMarginLayout::SetMaxTop, &ZAVPrtMarginLayout::GetMaxTop},
      {"MaxBottom", &ZAVPrtMarginLayout::SetMaxBottom, &ZAVPrtMarginLayout::GetMaxBottom},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A fresh value for each row: a differs from it in the one field under test, so the inequality
    // below can come from no other.
    ZAVPrtMarginLayout b;
    (b.*row.set)(-3.5f);  // stored without any check against the limits
    // -3.5 has an exact binary form, so comparing floats with == is reliable here, and it differs
    // from both defaults, 0 and 100.
    EXPECT_EQ((b.*row.get)(), -3.5f);
    EXPECT_TRUE(a != b);
    ZAVPrtMarginLayout c;
    // If the assignment skipped the field, c would keep its default and the comparison on the next
    // line would fail.
    c = b;
    EXPECT_TRUE(c == b);
    (b.*row.set)(std::nanf(""));
    // NaN is unequal to itself, so this holds just as long as the fields are compared as floats. A
    // comparison of raw bytes, or a shortcut for the same address, would break it. Code that looks
    // for changes with this operator will find one each time while a margin is NaN.
    EXPECT_FALSE(b == b);
  }
}

// --- ZAVPrtPreviewCtl ---

namespace {

class PreviewCtl : public ZAVTestFixture {
protected:
  void TearDown() override {
    // Puts the resource path back so that later tests in the process do not look in the empty
    // folder. If the saved path was empty, null is passed instead of an empty string.
    if (_replacedResources) ZAVSetEnv("ZAVResourcePath", _savedResources.empty() ? nullptr : _savedResources.c_str());
    ZAVTestFixture::TearDown();
  }
  // Message catalogs from an empty folder: every text is the code's default.
  void UseNoCatalogs() {
    // Saved before the variable is overwritten below. Call this at most once in a test, because a
    // second call would save the empty folder as the path to restore.
    _savedResources = ZAVGetEnv("ZAVResourcePath");
    _replacedResources = true;
    std::filesystem::create_directories(SettingFolder() + "/empty");
    ZAVSetEnv("ZAVResourcePath", (SettingFolder() + "/empty").c_str());
    // Comes last, once the path points to the empty folder, so that lookups after the reset go by
    // the new path.
    ZAVMsgCatalog::Reset();
  }

private:
  std::string _savedResources;
  // Needed beside the saved string, because an empty string alone cannot tell a path that was
  // never replaced from one that was empty before.
  bool _replacedResources = false;
};

// The order of the setters matters: changing the count or the index rebuilds the page text, so the
// text has to be set after both. Otherwise Preview("page", "Update", 2, 5, 1) would end up with "
// Page 2 of 5" in place of "page". The label and the update flag leave the text alone.
ZAVPrtPreviewCtl Preview(const char* page, const char* label, int index, int count, unsigned char update) {
  ZAVPrtPreviewCtl p;
  p.SetNbPages(count);
  p.SetCurrentPageIdx(index);
  p.SetCurrentPage(page);
  p.SetButtonLabel(label);
  p.SetUpdatePreview(update);
  return p;
}

}  // namespace

TEST_F(PreviewCtl, PageTextFollowsIndexAndCount) {
  UseNoCatalogs();
  ZAVPrtPreviewCtl p;
  EXPECT_STREQ(p.GetCurrentPage().ConvertToChar(), "");  // not built by the constructor
  p.SetCurrentPageIdx(3);
  // The index is not checked against the count, so page 3 of 0 is a valid text. Each of the two
  // setters rebuilds it at once from both stored numbers.
  EXPECT_STREQ(p.GetCurrentPage().ConvertToChar(), "      Page 3 of 0");
  p.SetNbPages(12);
  EXPECT_STREQ(p.GetCurrentPage().ConvertToChar(), "      Page 3 of 12");
  p.SetCurrentPageIdx(0);
  p.SetNbPages(0);
  EXPECT_STREQ(p.GetCurrentPage().ConvertToChar(), "      Page 0 of 0");
  // Written as a subtraction because 2147483648 does not fit an int, so the minus sign would be
  // applied to a wider type.
  p.SetCurrentPageIdx(-2147483647 - 1);  // shown as stored
  EXPECT_STREQ(p.GetCurrentPage().ConvertToChar(), "      Page -2147483648 of 0");

  // A free text lasts until the index or the count changes.
  p.SetCurrentPage("free text");
  p.SetUpdatePreview(1);
  p.SetButtonLabel("Go");
  EXPECT_STREQ(p.GetCurrentPage().ConvertToChar(), "free text");
  // Rebuilds the text from the stored index and count although neither has changed, and so
  // discards the free text.
  p.UpdateCurrentPage();
  EXPECT_STREQ(p.GetCurrentPage().ConvertToChar(), "      Page -2147483648 of 0");
}

TEST_F(PreviewCtl, PageTextFromTheCatalogIndexFirst) {
  ZAVPrtPreviewCtl p;
  p.SetNbPages(12);
  p.SetCurrentPageIdx(3);
  // The same wording as the built-in default of the test above, so this line alone does not tell
  // which of the two was used. The replaced entry below does.
  EXPECT_STREQ(p.GetCurrentPage().ConvertToChar(), "      Page 3 of 12");  // the shipped catalog
  // The placeholders go by number and not by position: /p1 is the index and /p2 the count,
  // wherever a translation puts them. With index 3 and count 12 the text starts with 12.
  ZAVMsgCatalog::SetEntry("ZAVVidCtlTweakerZAVPrtPreviewCtl", "currentPage.Title", "/p2 pages, this is /p1");
  // The text is stored when it is built, so the new catalog entry needs a rebuild to show.
  p.UpdateCurrentPage();
  EXPECT_STREQ(p.GetCurrentPage().ConvertToChar(), "12 pages, this is 3");
}

TEST_F(PreviewCtl, AssignmentAndEqualityLeaveOutTheButtonLabelTheCopyTakesIt) {
  const ZAVPrtPreviewCtl source = Preview("page", "Update", 2, 5, 1);
  ZAVPrtPreviewCtl destination = Preview("", "Mine", 0, 0, 0);
  destination = source;
  EXPECT_STREQ(destination.GetButtonLabel().ConvertToChar(), "Mine");
  // The text is copied as it stands. Rebuilding it from the copied index and count would have
  // given "      Page 2 of 5".
  EXPECT_STREQ(destination.GetCurrentPage().ConvertToChar(), "page");
  EXPECT_EQ(destination.GetCurrentPageIdx(), 2);
  EXPECT_EQ(destination.GetNbPages(), 5);
  EXPECT_EQ(destination.GetUpdatePreview(), 1);
  EXPECT_TRUE(destination == source);
  EXPECT_STREQ(ZAVPrtPreviewCtl(source).GetButtonLabel().ConvertToChar(), "Update");

  // The rows change one field at a time against the source. "Page" against "page" shows that the
  // text comparison respects case.
  struct Row { const char* name; ZAVPrtPreviewCtl other; bool equal; };
  const Row rows[] = {
      {"label only", Preview("page", "Other", 2, 5, 1), true},
      {"page text", Preview("Page", "Update", 2, 5, 1), false},
      {"index", Preview("page", "Update", 3, 5, 1), false},
      {"count", Preview("page", "Update", 2, 6, 1), false},
      {"update", Preview("page", "Update", 2, 5, 0), false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(source == row.other, row.equal);
    EXPECT_EQ(source != row.other, !row.equal);
  }
}

// --- The file paths ---

template <class Path>
class FilePath : public ::testing::Test {};
using FilePathTypes = ::testing::Types<ZAVPrtFilePathLogo, ZAVPrtFilePathPrintToFile>;
// Runs the tests below once for each of the two path types, which must therefore keep the same
// accessor names.
TYPED_TEST_SUITE(FilePath, FilePathTypes);

TYPED_TEST(FilePath, AssignmentAndEqualityLeaveOutTheButtonLabelTheCopyTakesIt) {
  TypeParam source;
  source.SetFilePath("/tmp/logo.bmp");
  source.SetButtonLabel("File Path...");
  TypeParam destination;
  destination.SetFilePath("/old");
  destination.SetButtonLabel("Mine");
  // Shows that the values differ before the assignment, so the equality after it is earned by the
  // copied path.
  EXPECT_TRUE(source != destination);
  destination = source;
  EXPECT_STREQ(destination.GetFilePath().ConvertToChar(), "/tmp/logo.bmp");
  EXPECT_STREQ(destination.GetButtonLabel().ConvertToChar(), "Mine");
  EXPECT_TRUE(destination == source);
  EXPECT_STREQ(TypeParam(source).GetButtonLabel().ConvertToChar(), "File Path...");
  // Differs from the source in the case of the extension alone: paths are compared as exact text,
  // with no folding of case.
  destination.SetFilePath("/tmp/logo.BMP");
  EXPECT_FALSE(destination == source);
}

// Checked at compile time. Both types have the same accessors, so a conversion or a shared base
// added later could let one pass for the other unnoticed. This line rules out assignment in one
// direction and the next rules out construction, explicit construction included, in the other.
static_assert(!std::is_assignable_v<ZAVPrtFilePathLogo&, const ZAVPrtFilePathPrintToFile&>,
              "the two file paths are never taken for one another");
static_assert(!std::is_constructible_v<ZAVPrtFilePathPrintToFile, const ZAVPrtFilePathLogo&>);

// --- Driver path, custom script, icon ---

TEST(DriverPathScriptIcon, DefaultsAndEquality) {
  ZAVPrtAdvancedConfigurationK7PrintPluginDriverPath driver;
  EXPECT_STREQ(driver.GetDriverPath().ConvertToChar(), "");
  ZAVPrtAdvancedConfigurationK7PrintPluginDriverPath other;
  other.SetDriverPath("/opt/k7/libdriver.so");
  EXPECT_TRUE(driver != other);
  driver = other;
  EXPECT_TRUE(driver == other);

  ZAVPrtPrinterPropertiesCustomScript script;
  EXPECT_STREQ(script.GetWindowsText().ConvertToChar(), "");
  EXPECT_STREQ(script.GetUnixText().ConvertToChar(), "");
  ZAVPrtPrinterPropertiesCustomScript unix;
  unix.SetUnixText("lp -d $QUEUE");
  EXPECT_TRUE(script != unix);
  ZAVPrtPrinterPropertiesCustomScript windows;
  windows.SetWindowsText("print /d:q");
  // Each of the two holds a single text, but in different fields, which must not be taken for one
  // another.
  EXPECT_TRUE(windows != unix);
  script = unix;
  EXPECT_TRUE(script == unix);
  // $QUEUE is kept literally: storing and assigning the script expands nothing.
  EXPECT_STREQ(script.GetUnixText().ConvertToChar(), "lp -d $QUEUE");

  ZAVPrtIcon icon;
  EXPECT_EQ(icon.GetMinDimension().x, 0.f);
  EXPECT_EQ(icon.GetMinDimension().y, 0.f);
  EXPECT_STREQ(icon.GetTextureName().ConvertToChar(), "");
  EXPECT_EQ(icon.GetIsDisplay(), 1);
  ZAVPrtIcon drawn;
  drawn.SetTextureName("printer.png");
  EXPECT_TRUE(icon != drawn);
  // Puts the texture name back to its default, so that the display flag is the one difference in
  // the next comparison.
  drawn.SetTextureName("");
  drawn.SetIsDisplay(2);
  // The flag is kept as 2, not reduced to 1, and equality compares the stored bytes: 1 and 2 count
  // as different although both are nonzero.
  EXPECT_EQ(drawn.GetIsDisplay(), 2);
  EXPECT_TRUE(icon != drawn);
  drawn.SetIsDisplay(1);
  // Two unequal coordinates, so that swapping x and y somewhere on the way would show in the check
  // of y below.
  ZAVMathPoint2Df size(16.f, 24.f);
  drawn.SetMinDimension(size);
  EXPECT_TRUE(icon != drawn);
  icon = drawn;
  EXPECT_TRUE(icon == drawn);
  EXPECT_EQ(icon.GetMinDimension().y, 24.f);
  // A NaN dimension is never equal, not even to itself.
  ZAVMathPoint2Df nan(std::nanf(""), 1.f);
  icon.SetMinDimension(nan);
  EXPECT_FALSE(icon == icon);
  // Asserted as well as the failed ==, since != must be the exact opposite of it for NaN too.
  EXPECT_TRUE(icon != icon);
}

// --- The flag pairs ---

namespace {

// A flag pair seen through its two accessor pairs.
struct PairView {
  // Named by position, not by meaning, so one table of rows can serve both pair types.
  unsigned char first, second;
};

// Declared without a body, so using it for a type that has no specialisation fails to compile. A
// new flag pair needs one here and an entry in FlagPairTypes.
template <class Pair>
struct PairAccess;
template <>
struct PairAccess<ZAVPrtPaperOrientation> {
  // Portrait is the first flag, the one that is 1 in a fresh value. The specialisation below puts
  // the model thickness in that place.
  static void SetFirst(ZAVPrtPaperOrientation& p, unsigned char v) { p.SetPortrait(v); }
  static void SetSecond(ZAVPrtPaperOrientation& p, unsigned char v) { p.SetLandscape(v); }
  static PairView Get(const ZAVPrtPaperOrientation& p) { return {p.GetPortrait(), p.GetLandscape()}; }
};
template <>
struct PairAccess<ZAVPrtHPGLThicknessPrinting> {
  static void SetFirst(ZAVPrtHPGLThicknessPrinting& p, unsigned char v) { p.SetModelThickness(v); }
  static void SetSecond(ZAVPrtHPGLThicknessPrinting& p, unsigned char v) { p.SetPenWidth(v); }
  static PairView Get(const ZAVPrtHPGLThicknessPrinting& p) { return {p.GetModelThickness(), p.GetPenWidth()}; }
};

// Any state, the ones the setters never make included (both 0), as a copy or an
// unboxing brings it.
template <class Pair>
struct RawPair : Pair {
  RawPair(unsigned char first, unsigned char second) {
    // Writes the members directly and so goes round the setters that keep the pair exclusive. The
    // this-> is required because the base class depends on the template parameter.
    this->_first = first;
    this->_second = second;
  }
};

template <class Pair>
Pair From(unsigned char first, unsigned char second) {
  // Returns just the Pair part of the derived object through Pair's copy constructor, so this also
  // relies on a copy taking both flags unchanged.
  return RawPair<Pair>(first, second);
}

}  // namespace

template <class Pair>
class FlagPair : public ::testing::Test {};
using FlagPairTypes = ::testing::Types<ZAVPrtPaperOrientation, ZAVPrtHPGLThicknessPrinting>;
TYPED_TEST_SUITE(FlagPair, FlagPairTypes);

TYPED_TEST(FlagPair, SettersKeepThePairExclusiveCopiesDoNot) {
  using Access = PairAccess<TypeParam>;
  TypeParam fresh;
  EXPECT_EQ(Access::Get(fresh).first, 1);
  EXPECT_EQ(Access::Get(fresh).second, 0);

  enum Which { First, Second };
  // States the setters' rule case by case. Setting one flag makes the other its opposite, and a
  // nonzero value other than 1 survives if the other flag was already 0: 2 on {1, 0} gives {2, 0}.
  // If the other flag had to change, the value becomes 1: 2 on {0, 1} gives {1, 0}. Setting a flag
  // to the value it already has changes nothing, so {0, 0} can stay as it is.
  struct Row { const char* name; PairView from; Which which; unsigned char v; PairView to; };
  const Row rows[] = {
      {"second to 1 clears first", {1, 0}, Second, 1, {0, 1}},
      {"first to 0 sets second", {1, 0}, First, 0, {0, 1}},
      {"first to 1 changes nothing", {1, 0}, First, 1, {1, 0}},
      {"first to 2, second had to change: normalised", {0, 1}, First, 2, {1, 0}},
      {"first to 2, second already 0: kept", {1, 0}, First, 2, {2, 0}},
      {"second to 2, first had to change: normalised", {1, 0}, Second, 2, {0, 1}},
      {"second to 255, first already 0: kept", {0, 1}, Second, 255, {0, 255}},
      {"from both 0, first to 1", {0, 0}, First, 1, {1, 0}},
      {"from both 0, second to 0 changes nothing", {0, 0}, Second, 0, {0, 0}},
      {"from both 0, second to 1", {0, 0}, Second, 1, {0, 1}},
      {"from both 1, first to 0", {1, 1}, First, 0, {0, 1}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Built raw for each row, since the setters could not produce the starting states {0, 0} and
    // {1, 1}.
    TypeParam pair = From<TypeParam>(row.from.first, row.from.second);
    if (row.which == First)
      Access::SetFirst(pair, row.v);
    else
      Access::SetSecond(pair, row.v);
    EXPECT_EQ(Access::Get(pair).first, row.to.first);
    EXPECT_EQ(Access::Get(pair).second, row.to.second);
  }

  // Assignment and copy take both flags as they are; equality compares both.
  TypeParam zero = From<TypeParam>(0, 0);
  // Starts as {1, 0}, so the first flag has to be overwritten with 0 for the checks below to pass.
  TypeParam assigned;
  assigned = zero;
  EXPECT_EQ(Access::Get(assigned).first, 0);
  EXPECT_EQ(Access::Get(assigned).second, 0);
  EXPECT_TRUE(assigned == zero);
  EXPECT_TRUE(assigned != fresh);
  // Against the fresh {1, 0} this differs in the second flag alone, and the zero pair above in the
  // first alone, so together they show that both are compared.
  EXPECT_TRUE(From<TypeParam>(1, 1) != fresh);
  EXPECT_TRUE(From<TypeParam>(1, 0) == fresh);
}

// The script flag has no accessor: a derived value reaches it, as copies carry it.
struct ScriptWithFlag : ZAVPrtPrinterPropertiesCustomScript {
  // Used by converting it to its base class, which copies the flag along and drops nothing, as no
  // member is added here.
  explicit ScriptWithFlag(unsigned char flag) { _scriptFlag = flag; }
};

TEST(CustomScript, TheScriptFlagTravelsAndCountsInEquality) {
  const ZAVPrtPrinterPropertiesCustomScript plain;
  const ZAVPrtPrinterPropertiesCustomScript flagged = ScriptWithFlag(0);
  // Both scripts have their default texts, so the flag alone makes them unequal. Unlike the button
  // labels above, it takes part in equality and in assignment.
  EXPECT_TRUE(plain != flagged);
  ZAVPrtPrinterPropertiesCustomScript assigned;
  assigned = flagged;
  EXPECT_TRUE(assigned == flagged);
  EXPECT_TRUE(ZAVPrtPrinterPropertiesCustomScript(flagged) == flagged);
  // Equal to a fresh value, which shows that the flag is 1 by default.
  EXPECT_TRUE(ZAVPrtPrinterPropertiesCustomScript(ScriptWithFlag(1)) == plain);
}
