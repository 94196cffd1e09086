// The colour options frame: colour mode radios, gamma spinner, the two switches, and
// its class.
#include "ZAVColorOptionsFrame.h"
#include "ZAVDlgDialog.h"
#include "ZAVTestSupport.h"

#include <limits>

namespace {
// The frame is built inside a shown window and reached in two ways: through its own getters and
// setters, and through its child controls by path, as a user would. The tests compare the two.
class ColorOptionsFrameTest : public ZAVTestFixture {
protected:
  void SetUp() override {
    ZAVTestFixture::SetUp();
    auto* window = new ZAVDlgDialog(nullptr, "W");
    window->SetVisibility(ZAVDlgShow);
    frame = new ZAVColorOptionsFrame(window, "ColorCorrection");
    SetWindow(window);
  }
  // The path starts with the name the frame was given in SetUp, so the two have to change
  // together.
  unsigned long State(const char* radio) { return Control<ZAVDlgRadioButton>(std::string("ColorCorrection/") + radio)->GetState(); }
  ZAVDlgSpinner* Gamma() { return Control<ZAVDlgSpinner>("ColorCorrection/GammaSpinner"); }

  ZAVColorOptionsFrame* frame = nullptr;
};
}  // namespace

// A new frame has no radio checked, and its mode is then read as 2, the same as for Monochrome.
TEST_F(ColorOptionsFrameTest, NoRadioCheckedIsMonochrome) {
  for (const char* radio : {"TrueColor", "GreyScale", "Monochrome"}) EXPECT_EQ(State(radio), ZAVDlgUncheck);
  EXPECT_EQ(frame->GetColorMode(), 2);
}

TEST_F(ColorOptionsFrameTest, EachModeChecksItsRadioAndAnyOtherMeansMonochrome) {
  struct Row { ZAVPrintColorMode set; const char* radio; ZAVPrintColorMode got; };
  // The order matters. The second TrueColor row takes the check away from Monochrome, so the -1
  // row has to bring it back; straight after the 7 row it would pass even if SetColorMode ignored
  // it.
  const Row rows[] = {{1, "GreyScale", 1}, {0, "TrueColor", 0}, {2, "Monochrome", 2},
                      {7, "Monochrome", 2}, {0, "TrueColor", 0}, {-1, "Monochrome", 2}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.set);
    frame->SetColorMode(row.set);
    // All three radios are looked at, so a previous one left checked is noticed.
    for (const char* radio : {"TrueColor", "GreyScale", "Monochrome"})
      EXPECT_EQ(State(radio), std::string(radio) == row.radio ? ZAVDlgCheck : ZAVDlgUncheck) << radio;
    EXPECT_EQ(frame->GetColorMode(), row.got);
  }
  ASSERT_TRUE(Check("ColorCorrection/GreyScale", true));  // the user's click too
  EXPECT_EQ(frame->GetColorMode(), 1);
}

TEST_F(ColorOptionsFrameTest, SwitchesAreOnForAnyNonZeroValue) {
  // 5 reads back as 1: the getter tells whether the switch is on, not the number that was set.
  frame->SetWhitePixel(5);
  frame->SetTextBlanking(1);
  EXPECT_EQ(Control<ZAVDlgCheckButton>("ColorCorrection/WhitePixel")->GetState(), ZAVDlgCheck);
  EXPECT_EQ(frame->GetWhitePixel(), 1);
  EXPECT_EQ(frame->GetTextBlanking(), 1);
  frame->SetWhitePixel(0);
  ASSERT_TRUE(Check("ColorCorrection/TextBlanking", false));
  EXPECT_EQ(frame->GetWhitePixel(), 0);
  EXPECT_EQ(frame->GetTextBlanking(), 0);
}

TEST_F(ColorOptionsFrameTest, GammaRunsFromPointOneToFiveWithOneDecimal) {
  EXPECT_FLOAT_EQ(frame->GetGammaValue(), 1.0f);
  double min = 0, max = 0;
  int steps = 0;
  Gamma()->GetRange(min, max, steps);
  EXPECT_DOUBLE_EQ(min, 0.1);
  EXPECT_DOUBLE_EQ(max, 5.0);
  // (5.0 - 0.1) / 0.1 = 49 steps, one for each decimal the spinner can show above its minimum.
  EXPECT_EQ(steps, 49);

  struct Row { float set; float got; const char* shown; };
  // Values outside the range go to the nearest end: 7 becomes 5.0 and 0 becomes 0.1. The NaN row
  // relies on the row before it, since its expected 0.1 is the value that one left in the spinner.
  const Row rows[] = {{5.0f, 5.0f, "5.0"}, {0.1f, 0.1f, "0.1"}, {2.5f, 2.5f, "2.5"},
                      {7.f, 5.0f, "5.0"}, {0.f, 0.1f, "0.1"},
                      {std::numeric_limits<float>::quiet_NaN(), 0.1f, "0.1"}};  // not a number: kept
  for (const Row& row : rows) {
    SCOPED_TRACE(row.set);
    frame->SetGammaValue(row.set);
    EXPECT_NEAR(frame->GetGammaValue(), row.got, 1e-6);
    EXPECT_EQ(Gamma()->GetDisplayedText().Str(), row.shown);
  }
  // Typed text goes to the closest step, so 2.34 becomes 2.3.
  ASSERT_TRUE(Type("ColorCorrection/GammaSpinner", "2.34"));  // the user reaches the steps only
  // The getter returns a float, and 2.3 as a float differs from the double by about 5e-8, hence a
  // tolerance and not equality.
  EXPECT_NEAR(frame->GetGammaValue(), 2.3, 1e-6);
  EXPECT_EQ(Gamma()->GetDisplayedText().Str(), "2.3");
}

TEST_F(ColorOptionsFrameTest, ItsOwnClassBelowTheToolkitFrameWithItsTitles) {
  EXPECT_STREQ(frame->IsA(), "ZAVColorOptionsFrame");
  EXPECT_STREQ(ZAVColorOptionsFrame::ClassName(), "ZAVColorOptionsFrame");
  EXPECT_TRUE(frame->IsAKindOf("ZAVDlgFrame"));
  const ZAVMetaClass* meta = ZAVColorOptionsFrame::MetaObject();
  EXPECT_EQ(frame->GetMetaObject(), meta);
  // Pointers are compared: each class has one meta object, and the frame's leads to the toolkit
  // frame's as its base.
  EXPECT_EQ(meta->GetBase(), ZAVDlgFrame::MetaObject());
  EXPECT_STREQ(meta->GetExtendedClass(), "ZAVNull");
  EXPECT_STREQ(meta->GetFramework(), "Velorin");
  EXPECT_EQ(ZAVColorOptionsFrame::ClassId(), meta->ClassId());
  // SetUp passes no style, so this is the constructor's default.
  EXPECT_EQ(frame->GetStyle(), 0xc0000u);
  EXPECT_EQ(frame->GetResourceFilename(0).Str(), "ZAVColorOptionsFrame");
  // Level 1 is the base class's level 0, so the resource names follow the chain of classes. A bare
  // toolkit frame supplies the expected name.
  EXPECT_EQ(frame->GetResourceFilename(1).Str(), ZAVDlgFrame(nullptr, "F").GetResourceFilename(0).Str());
  EXPECT_EQ(Control("ColorCorrection/GreyScale")->GetTitle().Str(), "Grey Scale");
  EXPECT_EQ(Control("ColorCorrection/Gamma")->GetTitle().Str(), "Gamma:");
}
