// The margins frame: the kept margins follow the editors, in both layouts.
#include "ZAVCheckFailure.h"
#include "ZAVDlgDialog.h"
#include "ZAVPrintLengthEditor.h"
#include "ZAVPrintMarginsDialog.h"
#include "ZAVPrinterManager.h"
#include "ZAVTestSupport.h"

#include <array>
#include <limits>

namespace {
class MarginsFrameTest : public ZAVTestFixture {
protected:
  ZAVPrintMarginsDialog* Open(int layout, uint64_t style = 0) {
    auto* window = new ZAVDlgDialog(nullptr, "W");  // the fixture destroys the windows
    window->SetVisibility(ZAVDlgShow);
    frame = new ZAVPrintMarginsDialog(window, "Margins", style, layout);
    SetWindow(window);
    return frame;
  }
  std::array<float, 4> Kept() const {
    std::array<float, 4> m{};
    frame->GetMargins(m[0], m[1], m[2], m[3]);
    return m;
  }
  ZAVDialog::Grid Cell(const char* name) { return Control(std::string("Margins/") + name)->GetGridConstraints(); }
  ZAVPrintMarginsDialog* frame = nullptr;
};
}  // namespace

TEST_F(MarginsFrameTest, ANewFrameKeepsTenMillimetresEachWithItsTitles) {
  Open(ZAVPrintMarginsDialog::OneColumn);
  EXPECT_EQ(Kept(), (std::array<float, 4>{10.f, 10.f, 10.f, 10.f}));
  const char* labels[][2] = {{"Left", "Left"}, {"Right", "Right"}, {"Top", "Top"}, {"Bottom", "Bottom"},
                             {"Space1", "     "}, {"Space2", "   "}};
  for (const auto& label : labels) EXPECT_EQ(Control(std::string("Margins/") + label[0])->GetTitle().Str(), label[1]);
  for (const char* edit : {"leftEdit", "rightEdit", "topEdit", "bottomEdit"}) {
    auto* editor = Control<ZAVPrintLengthEditor>(std::string("Margins/") + edit);
    ASSERT_NE(editor, nullptr);
    EXPECT_FLOAT_EQ(editor->GetValue(), 10.f);
  }
  EXPECT_EQ(frame->GetResourceFilename(0).Str(), "ZAVPrintMarginsDialog");
  EXPECT_STREQ(frame->IsA(), "ZAVDlgFrame");  // the toolkit's type identity
}

TEST_F(MarginsFrameTest, SetMarginsKeepsWhatTheEditorsHoldAndAnEditRefreshesAllFour) {
  Open(ZAVPrintMarginsDialog::OneColumn);
  frame->SetMargins(5.f, 6.f, 7.f, 8.f);
  const std::array<float, 4> set = Kept();
  const std::array<float, 4> expected{5.f, 6.f, 7.f, 8.f};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(set[i], expected[i], 1e-5f);
  EXPECT_FLOAT_EQ(set[0], Control<ZAVPrintLengthEditor>("Margins/leftEdit")->GetValue());

  // Editors changed silently are read back, all four, on the next edit of any one.
  Control<ZAVPrintLengthEditor>("Margins/leftEdit")->SetValue(1.f, 0);
  Control<ZAVPrintLengthEditor>("Margins/bottomEdit")->SetValue(4.f, 0);
  EXPECT_NEAR(Kept()[0], 5.f, 1e-5f);
  ASSERT_TRUE(Type("Margins/topEdit", "3 mm"));
  const std::array<float, 4> typed = Kept();
  const std::array<float, 4> now{1.f, 6.f, 3.f, 4.f};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(typed[i], now[i], 1e-5f);
}

TEST_F(MarginsFrameTest, ValuesAreKeptUncheckedButNeverNonFinite) {
  Open(ZAVPrintMarginsDialog::TwoByTwo, 0x40000);
  ASSERT_TRUE(Type("Margins/rightEdit", "-4 mm"));  // the owners judge the values
  EXPECT_NEAR(Kept()[1], -4.f, 1e-5f);
  frame->SetMargins(2.f, 900000.f, 3.f, 4.f);
  EXPECT_NEAR(Kept()[1], 900000.f, 0.1f);

  frame->SetMargins(std::numeric_limits<float>::quiet_NaN(), 1.f, std::numeric_limits<float>::infinity(), 2.f);
  EXPECT_EQ(ZAVGetCheckFailures().size(), 2u);  // the editors refused both and said so
  const std::array<float, 4> kept = Kept();
  EXPECT_NEAR(kept[0], 2.f, 1e-5f);  // the editor refused NaN and kept its value
  EXPECT_NEAR(kept[1], 1.f, 1e-5f);
  EXPECT_NEAR(kept[2], 3.f, 1e-5f);
  EXPECT_NEAR(kept[3], 2.f, 1e-5f);
}

TEST_F(MarginsFrameTest, TheLayoutsPlaceTheControlsInTheirCells) {
  struct Row { const char* name; int row, column; };
  Open(ZAVPrintMarginsDialog::OneColumn);
  const Row column[] = {{"Left", 0, 0},   {"Space1", 0, 1},    {"leftEdit", 0, 2},  {"Right", 1, 0},
                        {"Space2", 1, 1}, {"rightEdit", 1, 2}, {"Top", 2, 0},       {"topEdit", 2, 2},
                        {"Bottom", 3, 0}, {"bottomEdit", 3, 2}};
  for (const Row& row : column) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Cell(row.name).row, row.row);
    EXPECT_EQ(Cell(row.name).column, row.column);
  }
  Open(ZAVPrintMarginsDialog::TwoByTwo, 0x40000);
  const Row twoByTwo[] = {{"Left", 0, 0}, {"leftEdit", 0, 1}, {"Right", 0, 2},  {"rightEdit", 0, 3},
                          {"Top", 1, 0},  {"topEdit", 1, 1},  {"Bottom", 1, 2}, {"bottomEdit", 1, 3},
                          {"Space1", -1, -1}, {"Space2", -1, -1}};
  for (const Row& row : twoByTwo) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Cell(row.name).row, row.row);
    EXPECT_EQ(Cell(row.name).column, row.column);
  }
  Open(7);
  EXPECT_EQ(Cell("leftEdit").row, -1);
  EXPECT_EQ(Kept(), (std::array<float, 4>{10.f, 10.f, 10.f, 10.f}));
}

TEST_F(MarginsFrameTest, TheEditorsShowTheManagersUnit) {
  ZAVPrinterManager::SetDefaultUnit(5);  // inches
  Open(ZAVPrintMarginsDialog::OneColumn);
  EXPECT_EQ(Control<ZAVPrintLengthEditor>("Margins/topEdit")->GetUnit(), 48);
  ASSERT_TRUE(Type("Margins/topEdit", "1 in"));
  EXPECT_NEAR(Kept()[2], 25.4f, 1e-4f);
}
