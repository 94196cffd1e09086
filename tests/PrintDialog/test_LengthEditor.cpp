// The length editor and spinner: the unit of the printer manager's default unit,
// millimetres outside and metres inside, the editor's precision rule.
#include "ZAVCheckFailure.h"
#include "ZAVDlgDialog.h"
#include "ZAVPrintLengthEditor.h"
#include "ZAVPrinterManager.h"
#include "ZAVTestSupport.h"

#include <cmath>
#include <limits>

namespace {
// Builds length editors and spinners under different default units and checks their unit,
// precision, range and stored value. Make puts a control into the fixture's window, and the tests
// set lengths in millimetres and read them back, also through the base editor, which holds metres.
// The default unit must be set before Make, because a control takes it when it is built and keeps
// it.
class LengthEditorTest : public ZAVTestFixture {
protected:
  void SetUp() override {
    ZAVTestFixture::SetUp();
    window = new ZAVDlgDialog(nullptr, "W");  // the fixture destroys the windows
  }
  // The new control is given to the window as its parent; the tests get a reference and do not
  // delete it.
  template <class Control>
  Control& Make(const char* name) { return *new Control(window, name); }
  ZAVDlgDialog* window = nullptr;
};
}  // namespace

TEST_F(LengthEditorTest, EachDefaultUnitChoosesItsCodesPrecisionAndStep) {
  struct Row { int defaultUnit, editorUnit, spinnerUnit, spinnerPrecision; double stepMm; };
  // The editor and the spinner differ in unit only for default 4, where they take 49 and 52. The
  // values 9 and -1, on either side of 0 to 8, give the same as 0.
  const Row rows[] = {
      {0, 45, 45, 1, 0.1},  {1, 43, 43, 4, 0.1},      {2, 46, 46, 2, 0.1},     {3, 47, 47, 7, 0.1},
      {4, 49, 52, 5, 0.1},  {5, 48, 48, 4, 0.1},      {6, 50, 50, 5, 0.396875}, {7, 51, 51, 5, 1.5875},
      {8, 52, 52, 5, 0.1},  {9, 45, 45, 1, 0.1},      {-1, 45, 45, 1, 0.1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.defaultUnit);
    ZAVPrinterManager::SetDefaultUnit(row.defaultUnit);
    auto& editor = Make<ZAVPrintLengthEditor>("E");
    EXPECT_EQ(editor.GetUnit(), row.editorUnit);
    EXPECT_EQ(editor.GetLengthUnit(), row.editorUnit);
    EXPECT_EQ(editor.GetPrecision(), 6);
    EXPECT_EQ(editor.GetPrecisionFlag(), 0);
    EXPECT_EQ(editor.IsRealValued(), 1);

    auto& spinner = Make<ZAVPrintLengthSpinner>("S");
    EXPECT_EQ(spinner.GetUnit(), row.spinnerUnit);
    EXPECT_EQ(spinner.GetPrecision(), row.spinnerPrecision);
    EXPECT_EQ(spinner.GetPrecisionFlag(), 1);
    // The step is held in metres and the table gives millimetres, hence the factor 1000.
    EXPECT_NEAR(spinner.GetStep() * 1000.0, row.stepMm, 1e-9);
    double min = 0, max = 0;
    int steps = 0;
    spinner.GetRange(min, max, steps);
    // In metres again: 0.1 mm to 10 mm, whatever the unit. That is why 0 becomes 0.1 and 50
    // becomes 10 below.
    EXPECT_DOUBLE_EQ(min, 0.0001);
    EXPECT_DOUBLE_EQ(max, 0.01);
    // The range holds every value: a value below or above it is brought into it.
    spinner.SetValue(0.f, 0);
    EXPECT_NEAR(spinner.GetValue(), 0.1f, 1e-6f);
    spinner.SetValue(50.f, 0);
    EXPECT_NEAR(spinner.GetValue(), 10.f, 1e-5f);
  }
}

TEST_F(LengthEditorTest, TheUnitIsFixedWhenTheControlIsBuilt) {
  ZAVPrinterManager::SetDefaultUnit(5);
  auto& before = Make<ZAVPrintLengthEditor>("Before");
  ZAVPrinterManager::SetDefaultUnit(1);
  auto& after = Make<ZAVPrintLengthEditor>("After");
  EXPECT_EQ(before.GetUnit(), 48);
  EXPECT_EQ(after.GetUnit(), 43);
}

// The size of the number shown decides, without its sign: below 10 gives 3, below 100 gives 4,
// below 1000 gives 5, and 1000 gives 8. So 1000 mm gives 8 in unit 45 but 3 in unit 43. In unit 48
// the step from 3 to 4 lies between 253 and 254 mm, which is 10 inches.
TEST_F(LengthEditorTest, ThePrecisionFollowsTheDisplayedMagnitude) {
  struct Row { float mm; int unit, precision; };
  const Row rows[] = {
      {0.f, 45, 3},     {9.99f, 45, 3},   {10.f, 45, 4},    {99.9f, 45, 4},    {100.f, 45, 5},
      {999.f, 45, 5},   {1000.f, 45, 8},  {1000.f, 43, 3},  {-150.f, 45, 5},   {-1000.f, 43, 3},
      {253.f, 48, 3},   {254.f, 48, 4},   {2540.f, 48, 5}, {3048.f, 49, 4}, {20.f, 46, 3},  {2000.f, 46, 5},
      {5e6f, 47, 3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.mm << " mm in " << row.unit);
    EXPECT_EQ(ZAVPrintLengthPrecision(row.mm, row.unit), row.precision);
  }
}

TEST_F(LengthEditorTest, TheEditorSpeaksMillimetresAndHoldsMetres) {
  ZAVPrinterManager::SetDefaultUnit(0);
  auto& editor = Make<ZAVPrintLengthEditor>("E");
  int notified = 0;
  window->AddAnalyseNotificationCB(
      &editor, editor.GetEditModifyNotification()->IsA(), [&](ZAVCommand*, ZAVNotification*, void*) { ++notified; },
      nullptr);
  for (float mm : {210.f, -12.5f, 0.f, 0.1f, 1189.f, 1e6f}) {
    SCOPED_TRACE(mm);
    editor.SetValue(mm, 0);
    // The qualified call passes by the length editor's own GetValue and reads the base class's
    // number: 210 mm is held as 0.21.
    EXPECT_DOUBLE_EQ(editor.ZAVDlgEditor::GetValue(), static_cast<double>(mm) / 1000.0);
    EXPECT_FLOAT_EQ(editor.GetValue(), mm);
    EXPECT_EQ(editor.GetPrecision(), ZAVPrintLengthPrecision(mm, 45));
  }
  // The second argument of SetValue decides: the six calls with 0 sent nothing, and the one with 1
  // below sends one notification.
  EXPECT_EQ(notified, 0);
  editor.SetValue(297.f, 1);
  EXPECT_EQ(notified, 1);
  EXPECT_EQ(editor.GetText().Str(), "297.00 mm");  // five significant digits
  editor.SetValue(-12.5f, 0);
  EXPECT_EQ(editor.GetText().Str(), "-12.50 mm");  // the sign kept, four digits
}

TEST_F(LengthEditorTest, ANonFiniteLengthIsRefusedAndChangesNothing) {
  auto& editor = Make<ZAVPrintLengthEditor>("E");
  auto& spinner = Make<ZAVPrintLengthSpinner>("S");
  editor.SetValue(150.f, 0);
  spinner.SetValue(2.f, 0);
  for (float bad : {std::nanf(""), std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()}) {
    SCOPED_TRACE(bad);
    // Notification is asked for, yet the old value must stay.
    editor.SetValue(bad, 1);
    spinner.SetValue(bad, 1);
    EXPECT_FLOAT_EQ(editor.GetValue(), 150.f);
    // 5 is what 150 mm gives in unit 45, so the refused value has not touched the precision
    // either.
    EXPECT_EQ(editor.GetPrecision(), 5);
    EXPECT_NEAR(spinner.GetValue(), 2.f, 1e-6f);
  }
  // The refusal is not silent: it leaves an entry among the check failures.
  EXPECT_FALSE(ZAVGetCheckFailures().empty());
}
