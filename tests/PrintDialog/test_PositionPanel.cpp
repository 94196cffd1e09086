// The position panel: map-to-paper radios, the scale and size rules, the standard
// form combo, the sensitivity of the fields.
#include "ZAVDlgDialog.h"
#include "ZAVPrintForm.h"
#include "ZAVPrintLengthEditor.h"
#include "ZAVPrintPositionDialog.h"
#include "ZAVPrinterManager.h"
#include "ZAVTestSupport.h"

#include <cmath>

namespace {
// Opens a ZAVPrintPositionDialog in a shown window and drives it through its setters and through
// simulated typing and selecting. Each outcome is checked in up to three places: the value the
// panel stores, the value its field shows, and the number of modify notifications. SetUp opens a
// panel with the size controls visible, and a test that needs other construction conditions calls
// Open again. UserPlacement then sets a known state and zeroes the counter, so later counts cover
// just the test's own actions.
class PositionPanelTest : public ZAVTestFixture {
protected:
  void SetUp() override {
    ZAVTestFixture::SetUp();
    Open(0);
  }
  // A second call puts a new window and panel in place, so control pointers taken earlier must not
  // be reused. The counter is not reset here; UserPlacement does that.
  void Open(int sizeHidden) {
    auto* window = new ZAVDlgDialog(nullptr, "W");
    window->SetVisibility(ZAVDlgShow);
    panel = new ZAVPrintPositionDialog(window, "Position", 0xc0000, sizeHidden);
    SetWindow(window);
    window->AddAnalyseNotificationCB(
        panel, ZAVPrintPositionDialog::GetModifyNotification()->IsA(),
        [this](ZAVCommand*, ZAVNotification*, void*) { ++notified; }, nullptr);
  }
  // Reads the editor, not the panel, so a test can tell the displayed value from the stored one.
  float Shown(const char* editor) { return Control<ZAVPrintLengthEditor>(std::string("Position/") + editor)->GetValue(); }
  double Percent() { return Control<ZAVDlgSpinner>("Position/scaleSpin")->GetValue(); }
  ZAVDlgCombo* Combo() { return Control<ZAVDlgCombo>("Position/scaleCombo"); }
  // The free line comes after the standard forms: with n forms its index is n.
  int FreeLine() { return Combo()->GetLineCount() - 1; }
  // The user's own placement, as the print dialog opens it.
  void UserPlacement(float width, float height) {
    // State 0 is the one in which the size and position fields can be edited. Choosing it
    // notifies, so the counter has to be cleared last.
    panel->SetMapToPaperState(0);
    panel->SetImageSize(width, height, 0);
    panel->SetScale(1.f);
    notified = 0;
  }

  ZAVPrintPositionDialog* panel = nullptr;
  int notified = 0;
};
}  // namespace

TEST_F(PositionPanelTest, ItOpensFittingInPageWithEveryFormAndTheFreeLine) {
  EXPECT_EQ(panel->GetMapToPaperState(), 1);
  // The stored scale is -1 here while the spinner shows 100, so in this state neither can be
  // derived from the other.
  EXPECT_EQ(panel->GetScale(), -1.f);
  EXPECT_DOUBLE_EQ(Percent(), 100.);
  const ZAVListValZAVPrintForm& forms = ZAVPrintForm::GetStandardForms();
  ASSERT_EQ(Combo()->GetLineCount(), forms.Size() + 1);
  ZAVUnicodeString line;
  ASSERT_TRUE(Combo()->GetLine(line, FreeLine()));
  EXPECT_EQ(line.Str(), "NONE");
  EXPECT_EQ(panel->GetFormatFreeText().Str(), "NONE");
  EXPECT_EQ(panel->GetResourceFilename(0).Str(), "ZAVPrintPositionDialog");
  // The panel answers index 0 with its own resource and shifts the base class's by one.
  EXPECT_EQ(panel->GetResourceFilename(1).Str(), panel->ZAVDlgFrame::GetResourceFilename(0).Str());
}

TEST_F(PositionPanelTest, MapToPaperCodesSelectTheirRadioAsAClickWould) {
  struct Row { int code; int state; unsigned long fieldSensitivity; };
  // The rows run on one panel, each from the state the row before left. Codes 3 and -1 come after
  // 1, so the state stays 1 and nothing is notified.
  const Row rows[] = {{0, 0, ZAVDlgEnable}, {2, 2, ZAVDlgDisable}, {1, 1, ZAVDlgDisable}, {3, 1, ZAVDlgDisable},
                      {-1, 1, ZAVDlgDisable}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.code);
    notified = 0;
    panel->SetMapToPaperState(row.code);
    EXPECT_EQ(panel->GetMapToPaperState(), row.state);
    EXPECT_EQ(notified, row.code == row.state ? 1 : 0);
    for (const char* field : {"leftEdit", "bottomEdit", "widthEdit", "heightEdit", "scaleSpin", "scaleCombo"})
      EXPECT_EQ(Control(std::string("Position/") + field)->GetSensitivity(), row.fieldSensitivity) << field;
  }
}

TEST_F(PositionPanelTest, NoFittingPlacesTheImageAtTheOriginAtFullScale) {
  UserPlacement(100.f, 50.f);
  panel->SetPosition(12.f, 34.f);
  // Position and scale are moved off their defaults first, so that the reset by state 2 is
  // visible: the width field goes from 200 back to 100.
  panel->SetScale(2.f);
  panel->SetMapToPaperState(2);
  float x = -1.f, y = -1.f;
  panel->GetPosition(x, y);
  EXPECT_EQ(x, 0.f);
  EXPECT_EQ(y, 0.f);
  EXPECT_EQ(Shown("leftEdit"), 0.f);
  EXPECT_EQ(panel->GetScale(), 1.f);
  EXPECT_FLOAT_EQ(Shown("widthEdit"), 100.f);
}

TEST_F(PositionPanelTest, WidthHeightAndPercentKeepTheProportions) {
  UserPlacement(100.f, 40.f);
  ASSERT_TRUE(Select("Position/scaleCombo", 4));  // A4: away from the free line
  notified = 0;
  ASSERT_TRUE(Type("Position/widthEdit", "200"));
  // The typed width over the image width gives the scale, 200 / 100 = 2, and the height follows as
  // 40 x 2 = 80. The form chosen before no longer describes the size, so the combo falls back to
  // the free line.
  EXPECT_FLOAT_EQ(panel->GetScale(), 2.f);
  EXPECT_FLOAT_EQ(Shown("heightEdit"), 80.f);
  EXPECT_DOUBLE_EQ(Percent(), 200.);
  EXPECT_EQ(Combo()->GetSelect(), FreeLine());
  EXPECT_EQ(notified, 1);

  // The height works the same way: 20 / 40 = 0.5, which makes the width 50.
  ASSERT_TRUE(Type("Position/heightEdit", "20"));
  EXPECT_FLOAT_EQ(panel->GetScale(), 0.5f);
  EXPECT_FLOAT_EQ(Shown("widthEdit"), 50.f);

  ASSERT_TRUE(SetValue("Position/scaleSpin", 0.));
  // Zero percent is raised to the lowest scale, 0.01, and the spinner is rewritten to match.
  EXPECT_FLOAT_EQ(panel->GetScale(), 0.01f);
  EXPECT_NEAR(Percent(), 1., 1e-6);
  EXPECT_EQ(Control<ZAVDlgSpinner>("Position/scaleSpin")->GetDisplayedText().Str(), "1.00 %");
}

TEST_F(PositionPanelTest, ASizeTypedForAnEmptyImageOnlyNotifies) {
  UserPlacement(0.f, 0.f);
  ASSERT_TRUE(Type("Position/widthEdit", "200"));
  ASSERT_TRUE(Type("Position/heightEdit", "100"));
  // An image size of zero cannot be divided by, so the scale stays, yet each of the two edits is
  // still announced.
  EXPECT_EQ(panel->GetScale(), 1.f);
  EXPECT_EQ(notified, 2);
}

TEST_F(PositionPanelTest, ASizeNoFloatCanHoldKeepsTheScale) {
  UserPlacement(100.f, 100.f);
  // The text parses as a double but lies far beyond the float range of about 3.4e38; the resulting
  // scale is refused and the edit still notifies.
  ASSERT_TRUE(Type("Position/widthEdit", "1e300"));
  EXPECT_EQ(panel->GetScale(), 1.f);
  EXPECT_EQ(notified, 1);
}

TEST_F(PositionPanelTest, TheStoredScaleAgainLeavesTheFieldsAsTyped) {
  UserPlacement(100.f, 100.f);
  // 333 is deliberately out of step with scale 1, which would show 100. It survives only if
  // setting an equal scale returns without refreshing the fields.
  Control<ZAVPrintLengthEditor>("Position/widthEdit")->SetValue(333.f, 0);
  panel->SetScale(1.f);
  EXPECT_FLOAT_EQ(Shown("widthEdit"), 333.f);
  // NaN is refused and the old scale kept, whereas a negative number is raised to the minimum.
  panel->SetScale(std::nanf(""));
  EXPECT_EQ(panel->GetScale(), 1.f);
  panel->SetScale(-3.f);
  EXPECT_FLOAT_EQ(panel->GetScale(), 0.01f);
}

TEST_F(PositionPanelTest, AStandardFormGivesTheScaleThatFitsIt) {
  UserPlacement(400.f, 200.f);
  // The image is wide and the sheet tall, so the fit is worked out with the image turned. Unturned
  // it would be min(210 / 400, 297 / 200) = 0.525.
  ASSERT_TRUE(Select("Position/scaleCombo", 4));  // A4 portrait, 210 x 297
  EXPECT_FLOAT_EQ(panel->GetScale(), 0.7425f);  // min(210 / 200, 297 / 400)
  EXPECT_EQ(Combo()->GetSelect(), 4);
  EXPECT_NEAR(Percent(), 74.25, 1e-4);
  EXPECT_EQ(notified, 1);
  ASSERT_TRUE(Select("Position/scaleCombo", 4));  // the same scale again still notifies
  EXPECT_EQ(notified, 2);

  notified = 0;
  // The free line stands for no paper size, so choosing it changes no scale and sends nothing.
  ASSERT_TRUE(Select("Position/scaleCombo", FreeLine()));
  EXPECT_FLOAT_EQ(panel->GetScale(), 0.7425f);
  EXPECT_EQ(notified, 0);
}

TEST_F(PositionPanelTest, AStandardFormLeavesTheScaleOfAnEmptyImage) {
  // One zero side is enough to rule out a fit, even with a height of 200.
  UserPlacement(0.f, 200.f);
  ASSERT_TRUE(Select("Position/scaleCombo", 4));
  EXPECT_EQ(panel->GetScale(), 1.f);
  EXPECT_EQ(notified, 1);
}

TEST_F(PositionPanelTest, TypedPositionIsStoredInMillimetres) {
  // The unit must be set before Open, because a panel already built keeps its own. Typing 2.5 then
  // stores 25 mm, and -1 stores -10 mm, as negative positions are allowed.
  ZAVPrinterManager::SetDefaultUnit(2);  // centimetres, for panels built from now on
  Open(0);
  UserPlacement(10.f, 10.f);
  ASSERT_TRUE(Type("Position/leftEdit", "2.5"));
  ASSERT_TRUE(Type("Position/bottomEdit", "-1"));
  float x = 0.f, y = 0.f;
  panel->GetPosition(x, y);
  EXPECT_FLOAT_EQ(x, 25.f);
  EXPECT_FLOAT_EQ(y, -10.f);
  EXPECT_EQ(notified, 2);
  // A position no float can hold keeps the one before.
  ASSERT_TRUE(Type("Position/leftEdit", "1e300"));
  panel->GetPosition(x, y);
  EXPECT_FLOAT_EQ(x, 25.f);
  EXPECT_FLOAT_EQ(y, -10.f);
  // The refused position still counts as an edit.
  EXPECT_EQ(notified, 3);
}

TEST_F(PositionPanelTest, PositionSensitivityReachesPositionAndRadiosOnly) {
  panel->SetPositionSensitity(ZAVDlgDisable);
  for (const char* name : {"leftEdit", "bottomEdit", "NoFitting", "FitInPage", "FitTo"})
    EXPECT_EQ(Control(std::string("Position/") + name)->GetSensitivity(), ZAVDlgDisable) << name;
  panel->SetPositionSensitity(ZAVDlgEnable);
  EXPECT_EQ(Control("Position/FitTo")->GetSensitivity(), ZAVDlgEnable);
}

TEST_F(PositionPanelTest, HiddenSizeControlsAreStillComputed) {
  Open(1);
  for (const char* name : {"Width", "Height", "widthEdit", "heightEdit", "scaleCombo"})
    EXPECT_EQ(Control(std::string("Position/") + name)->GetVisibility(), ZAVDlgHide) << name;
  // The percent spinner stays visible when the other size controls are hidden.
  EXPECT_EQ(Control("Position/scaleSpin")->GetVisibility(), ZAVDlgShow);
  UserPlacement(100.f, 50.f);
  panel->SetScale(3.f);
  // The hidden editors follow the scale all the same: 100 x 3 and 50 x 3.
  EXPECT_FLOAT_EQ(Shown("widthEdit"), 300.f);
  EXPECT_FLOAT_EQ(Shown("heightEdit"), 150.f);
}
