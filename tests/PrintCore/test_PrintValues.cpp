// The pure values of the printing core: length units, paper forms, print and
// visualisation parameters. No application, no dialog.
#include "ZAVPrintForm.h"
#include "ZAVPrintParameters.h"
#include "ZAVPrintUnits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <set>
#include <vector>

namespace {

// --- Length units ---

TEST(PrintUnits, RoundTripOverEveryCode) {
  // Zero, a negative length and a very large one are included, as a conversion must be a plain
  // factor without clamping or rounding.
  const double values[] = {0.0, 1.0, -3.5, 25.4, 1234.5678, 1.0e7};
  for (const ZAVLengthUnit& unit : ZAVLengthUnits) {
    SCOPED_TRACE(unit.name);
    // The tolerance is relative above 1 mm and absolute below it: for 1.0e7 mm a difference of
    // 1e-5 is allowed, for 0 only 1e-12.
    for (double mm : values)
      EXPECT_NEAR(ZAVMmFromUnit(ZAVUnitFromMm(mm, unit.code), unit.code), mm, 1e-12 * std::fmax(1.0, std::fabs(mm)));
    // Compares addresses, so the search must give back this very table row. Two rows sharing a
    // code would fail for the second.
    EXPECT_EQ(ZAVFindLengthUnit(unit.code), &unit);
  }
}

TEST(PrintUnits, PinnedFactors) {
  // The toolkit's factors per metre, as the length editor applies them.
  struct Row { int code; double perMetre; };
  // Each factor is what 1000 mm becomes in that unit, for example 39.37 for code 48 and 0.001 for
  // code 47.
  const Row rows[] = {{43, 1.0}, {45, 1000.0}, {46, 100.0}, {47, 0.001}, {48, 39.370078740157},
                      {49, 3.2808398950131}, {50, 3.2808398950131}, {51, 3.2808398950131}, {52, 3.2808398950131}};
  // Ties the rows to the table's size, so a unit added to the table fails here until its factor is
  // pinned as well.
  ASSERT_EQ(std::size(rows), std::size(ZAVLengthUnits));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.code);
    EXPECT_NEAR(ZAVUnitFromMm(1000.0, row.code), row.perMetre, 1e-11 * row.perMetre);
  }
  EXPECT_DOUBLE_EQ(ZAVUnitFromMm(25.4, 48), 1.0);
  EXPECT_DOUBLE_EQ(ZAVUnitFromMm(304.8, 49), 1.0);
  // Code 44 and other unknown codes convert as millimetres.
  EXPECT_EQ(ZAVFindLengthUnit(44), nullptr);
  EXPECT_DOUBLE_EQ(ZAVUnitFromMm(7.0, 44), 7.0);
  EXPECT_DOUBLE_EQ(ZAVMmFromUnit(7.0, 0), 7.0);
}

TEST(PrintUnits, PrintUnitToToolkitCode) {
  struct Row { ZAVPrintUnit unit; int code; };
  // Print units and toolkit codes are different numberings, and not in the same order: 4 gives 49
  // but 5 gives 48. Unknown units fall back to 45, millimetres. The row with 43 shows that a
  // toolkit code passed by mistake is not taken as one, or it would mean metres.
  const Row rows[] = {{0, 45}, {1, 43}, {2, 46}, {3, 47}, {4, 49}, {5, 48},
                      {6, 50}, {7, 51}, {8, 52}, {-1, 45}, {9, 45}, {43, 45}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.unit);
    EXPECT_EQ(ZAVLengthUnitCodeFromPrintUnit(row.unit), row.code);
  }
  // Unit 5 maps to code 48, so one of it is 25.4 mm.
  EXPECT_DOUBLE_EQ(ZAVMmFromPrintUnit(1.0, 5), 25.4);
  EXPECT_DOUBLE_EQ(ZAVPrintUnitFromMm(20.0, 2), 2.0);
  EXPECT_DOUBLE_EQ(ZAVPrintUnitFromMm(20.0, 99), 20.0);
}

TEST(PrintUnits, MetresCrossing) {
  EXPECT_DOUBLE_EQ(ZAVMetresFromMm(1000.0), 1.0);
  EXPECT_DOUBLE_EQ(ZAVMmFromMetres(0.001), 1.0);
  // A float length survives the trip through the toolkit's double metres.
  for (float mm : {0.f, 9.99f, 10.f, 210.07f, -42.5f, 4470.4f})
    EXPECT_EQ(static_cast<float>(ZAVMmFromMetres(ZAVMetresFromMm(mm))), mm);
}

// --- Paper forms ---

const ZAVListValZAVPrintForm& Standard() { return ZAVPrintForm::GetStandardForms(); }

// Searches the list from position 1 and returns a copy. A missing name records a test failure but
// does not stop the test; the caller goes on with an empty form.
ZAVPrintForm StandardNamed(const char* name) {
  const ZAVListValZAVPrintForm& list = Standard();
  for (int pos = 1; pos <= list.Size(); ++pos)
    if (list[pos].GetUnicodeName() == ZAVUnicodeString(name)) return list[pos];
  ADD_FAILURE() << "no standard form " << name;
  return ZAVPrintForm();
}

TEST(PrintForm, StandardTableSanity) {
  const ZAVListValZAVPrintForm& list = Standard();
  ASSERT_EQ(list.Size(), ZAVPrintForm::GetStandardCount());
  std::set<int> codes;
  for (int pos = 1; pos <= list.Size(); ++pos) {
    const ZAVPrintForm& form = list[pos];
    SCOPED_TRACE(form.GetUnicodeName().Str());
    // The list counts from 1 and GetStandardName from 0, hence the shift by one. The first name
    // outside at either end is checked after the loop.
    EXPECT_EQ(form.GetUnicodeName(), ZAVPrintForm::GetStandardName(pos - 1));
    EXPECT_NE(form.GetCode(), ZAVPrintFormUserCode);
    // The insert reports false in second when the code is already in the set, which is how a
    // duplicate shows up.
    EXPECT_TRUE(codes.insert(form.GetCode()).second) << "duplicate code " << form.GetCode();
    EXPECT_GT(form.GetWidth(), 0.f);
    // Standard forms are stored upright, the shorter side as the width, with orientation 0; a form
    // in the other orientation is matched by size, not by a second table entry.
    EXPECT_LE(form.GetWidth(), form.GetHeight());
    EXPECT_EQ(form.GetOrientation(), 0);
    EXPECT_FALSE(form.GetUnicodeDescription().IsEmpty());
    // No two standard forms are similar: each one finds itself first.
    EXPECT_EQ(ZAVPrintForm::GetSimilarFormat(form, list), pos);
  }
  EXPECT_TRUE(ZAVPrintForm::GetStandardName(-1).IsEmpty());
  EXPECT_TRUE(ZAVPrintForm::GetStandardName(list.Size()).IsEmpty());
}

TEST(PrintForm, PinnedStandardForms) {
  struct Row { const char* name; int code; float width, height; int roll, envelope; };
  const Row rows[] = {
      {"A4", 9, 210.f, 297.f, 0, 0},          {"A3", 8, 297.f, 420.f, 0, 0},
      {"A0", 257, 841.f, 1189.f, 0, 0},       {"Letter", 1, 215.9f, 279.4f, 0, 0},
      {"Legal", 5, 215.9f, 355.6f, 0, 0},     {"Ledger", 4, 279.4f, 431.8f, 0, 0},
      {"ANSI E", 26, 863.6f, 1117.6f, 0, 0},  {"J U.S.Standard", 273, 863.6f, 1397.f, 0, 0},
      {"Envelope DL", 27, 110.f, 220.f, 0, 1}, {"Roll 24 in", 274, 609.6f, 1219.2f, 1, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const ZAVPrintForm form = StandardNamed(row.name);
    EXPECT_EQ(form.GetCode(), row.code);
    // Unit 0 is millimetres, so the getters are asked for the stored size without conversion.
    EXPECT_FLOAT_EQ(form.GetWidth(0), row.width);
    EXPECT_FLOAT_EQ(form.GetHeight(0), row.height);
    EXPECT_EQ(form.IsARoll(), row.roll);
    EXPECT_EQ(form.IsAnEnvelope(), row.envelope);
  }
}

TEST(PrintForm, SimilarFormat) {
  struct Row { const char* name; float width, height; const char* expected; };
  // Both sides may be off a little: 210.9 x 296.1 is 0.9 mm away from A4 on each side and matches,
  // while 211.2 is 1.2 mm away and does not. Swapped sides match as well.
  const Row rows[] = {
      {"same size", 210.f, 297.f, "A4"},
      {"other orientation", 297.f, 210.f, "A4"},
      {"rounded to whole mm", 216.f, 279.f, "Letter"},
      {"within tolerance", 210.9f, 296.1f, "A4"},
      {"just outside tolerance", 211.2f, 297.f, nullptr},
      {"no such size", 200.f, 200.f, nullptr},
  };
  const ZAVListValZAVPrintForm& list = Standard();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const int pos = ZAVPrintForm::GetSimilarFormat(ZAVPrintForm("USER", row.width, row.height, 0, 1), list);
    // Position 0 means nothing was found. Reading the list at 0 gives an empty form, so a failed
    // search ends in a name mismatch here, not in a bad access.
    if (row.expected)
      EXPECT_EQ(list[pos].GetUnicodeName(), ZAVUnicodeString(row.expected));
    else
      EXPECT_EQ(pos, 0);
  }
  EXPECT_EQ(ZAVPrintForm::GetSimilarFormat(StandardNamed("A4"), ZAVListValZAVPrintForm()), 0);
}

TEST(PrintForm, ConstructionAndNaming) {
  // A standard name with no size completes the form; the orientation is the caller's.
  const ZAVPrintForm a4("A4", 0.f, 0.f, 0, 1);
  EXPECT_EQ(a4.GetCode(), 9);
  EXPECT_FLOAT_EQ(a4.GetWidth(), 210.f);
  EXPECT_FLOAT_EQ(a4.GetHeight(), 297.f);
  EXPECT_EQ(a4.GetOrientation(), 1);
  EXPECT_EQ(a4.GetUnicodeDescription(), ZAVUnicodeString("210 x 297 mm"));

  // Naming a form "USER" makes it a user form of the same size.
  ZAVPrintForm user = a4;
  // Only the name, code and description change; size and orientation are kept, so the form no
  // longer finds itself by the A4 code 9.
  user.SetName("USER");
  EXPECT_EQ(user.GetCode(), ZAVPrintFormUserCode);
  EXPECT_TRUE(user.GetUnicodeDescription().IsEmpty());
  EXPECT_FLOAT_EQ(user.GetWidth(), 210.f);
  EXPECT_EQ(user.GetOrientation(), 1);

  // Sizes in another unit: inches in, millimetres kept.
  const ZAVPrintForm inches("USER", 10.f, 20.f, 5, 0);
  // The fourth argument 5 is inches: 10 and 20 become 254 and 508 mm on the way in, and asking for
  // the height in unit 5 divides again.
  EXPECT_FLOAT_EQ(inches.GetWidth(), 254.f);
  EXPECT_FLOAT_EQ(inches.GetHeight(), 508.f);
  EXPECT_FLOAT_EQ(inches.GetHeight(5), 20.f);

  const ZAVPrintForm none;
  EXPECT_TRUE(none.GetUnicodeName().IsEmpty());
  EXPECT_EQ(none.GetCode(), ZAVPrintFormUserCode);
  EXPECT_EQ(none.GetWidth(), 0.f);
}

TEST(PrintForm, RollIsDecidedBySize) {
  struct Row { const char* name; float width, height; int roll; };
  // Roll widths are compared with a small tolerance and on either side of the form. 24 in is 609.6
  // mm, so 610 is 0.4 mm off and counts, while 611 is 1.4 mm off and does not. In the landscape
  // row the 36 in, 914.4 mm, are in the height.
  const Row rows[] = {
      {"24 in roll width", 610.f, 1000.f, 1},  {"36 in roll, landscape", 2000.f, 914.4f, 1},
      {"A1 sheet", 594.f, 841.f, 0},           {"beside the roll width", 611.f, 1000.f, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ZAVPrintForm("USER", row.width, row.height).IsARoll(), row.roll);
  }
  // An envelope is known by its code: a user form of its size is not one.
  EXPECT_EQ(ZAVPrintForm("USER", 110.f, 220.f).IsAnEnvelope(), 0);
}

TEST(PrintForm, ListOutOfRangeAnswersAnEmptyForm) {
  const ZAVListValZAVPrintForm& list = Standard();
  // Covers both ends, including the 0 that GetSimilarFormat returns when nothing fits, so code
  // that indexes with it gets an empty user form.
  for (int pos : {0, -1, list.Size() + 1}) {
    EXPECT_TRUE(list[pos].GetUnicodeName().IsEmpty());
    EXPECT_EQ(list[pos].GetCode(), ZAVPrintFormUserCode);
  }
}

// --- Print parameters ---

TEST(PrintParameters, Defaults) {
  const ZAVPrintParameters params;
  // Code 9 is A4, as pinned among the standard forms.
  EXPECT_EQ(params.GetCurrentForm().GetCode(), 9);
  EXPECT_EQ(params.GetCurrentForm().GetOrientation(), 0);
  EXPECT_FLOAT_EQ(params.GetScale(), 1.f);
  EXPECT_EQ(params.GetMapToPaper(), 1);
  // The variables start with values that are not the defaults, so a getter that leaves one
  // untouched is noticed.
  float l = -1, r = -1, t = -1, b = -1;
  params.GetMargins(l, r, t, b);
  EXPECT_EQ(ZAVPrintMargins({l, r, t, b}), ZAVPrintMargins{});
  unsigned char defined = 9;
  float size = 0;
  params.GetBannerSize(defined, size);
  EXPECT_EQ(defined, 0);
  EXPECT_FLOAT_EQ(size, 4.f);

  const ZAVPrintVisuParameters* visu = params.GetVisuParameters();
  ASSERT_NE(visu, nullptr);
  EXPECT_EQ(visu->GetPrintRenderMode(), 0);
  // AllImages is the single entry -1, a marker that stands for every image and not an image
  // number.
  EXPECT_EQ(visu->GetImageNumList().Items(), std::vector<int>{ZAVPrintVisuParameters::AllImages});
  EXPECT_EQ(visu->GetPrintDetailSheets(), 1);
}

TEST(PrintParameters, MarginsKeepTheirOrder) {
  ZAVPrintParameters params;
  // Four different values, so any two exchanged between the setter and the getter would show.
  params.SetMargins(1.f, 2.f, 3.f, 4.f);
  float l, r, t, b;
  params.GetMargins(l, r, t, b);
  EXPECT_EQ(ZAVPrintMargins({l, r, t, b}), (ZAVPrintMargins{1.f, 2.f, 3.f, 4.f}));
}

TEST(PrintParameters, CopyIsDeep) {
  ZAVPrintParameters original;
  original.GetVisuParameters()->SetPrintRenderMode(4);

  ZAVPrintParameters copy = original;
  // Different addresses are required before the writes below, which would otherwise change the
  // original through a shared object.
  ASSERT_NE(copy.GetVisuParameters(), original.GetVisuParameters());
  copy.GetVisuParameters()->SetPrintRenderMode(2);
  copy.GetVisuParameters()->SetImageNumList({3});
  EXPECT_EQ(original.GetVisuParameters()->GetPrintRenderMode(), 4);
  EXPECT_EQ(original.GetVisuParameters()->GetImageNumList().Items(), std::vector<int>{-1});

  ZAVPrintParameters assigned;
  // Assignment is tested apart from copying because the target already owns visualisation
  // parameters that have to be replaced, without being shared with the source.
  assigned = copy;
  assigned.GetVisuParameters()->SetClipToSheet(1);
  EXPECT_EQ(copy.GetVisuParameters()->GetClipToSheet(), 0);
  EXPECT_EQ(assigned.GetVisuParameters()->GetPrintRenderMode(), 2);
}

TEST(PrintParameters, VisuParametersCanBeRemovedAndGivenBack) {
  ZAVPrintParameters params;
  // Null is a legal state that means there are none, so code that reads the pointer must check it.
  // The copy constructor and the assignment below both have to carry it over.
  params.SetVisuParameters(nullptr);
  EXPECT_EQ(params.GetVisuParameters(), nullptr);
  EXPECT_EQ(ZAVPrintParameters(params).GetVisuParameters(), nullptr);

  ZAVPrintParameters withVisu;
  withVisu = params;  // assigning a value without them removes them
  EXPECT_EQ(withVisu.GetVisuParameters(), nullptr);

  ZAVPrintVisuParameters given;
  given.SetZoomText(0);
  // The address of a local object is passed, so the parameters must copy it and must not take
  // ownership.
  params.SetVisuParameters(&given);
  given.SetZoomText(7);  // the parameters hold their own copy
  ASSERT_NE(params.GetVisuParameters(), nullptr);
  EXPECT_EQ(params.GetVisuParameters()->GetZoomText(), 0);
}

// The setters store what they get, without clamping or refusing, so whoever reads these values has
// to cope with codes out of range. The 256 would come back as 0 if it were held in one byte.
TEST(PrintParameters, CodesOutsideTheirRangeAreKept) {
  ZAVPrintParameters params;
  params.SetRotation(-1);
  params.SetColorMode(3);
  params.SetWhitePixel(256);
  params.GetVisuParameters()->SetPrintRenderMode(7);
  EXPECT_EQ(params.GetRotation(), -1);
  EXPECT_EQ(params.GetColorMode(), 3);
  EXPECT_EQ(params.GetWhitePixel(), 256);
  EXPECT_EQ(params.GetVisuParameters()->GetPrintRenderMode(), 7);
}

}  // namespace
