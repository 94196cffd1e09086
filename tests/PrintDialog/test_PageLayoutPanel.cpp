// The orientation panel: the rotation lines and codes, the form shown.
#include "ZAVDlgDialog.h"
#include "ZAVPrintForm.h"
#include "ZAVPrintPageLayoutDialog.h"
#include "ZAVTestSupport.h"

namespace {
// Runs the orientation panel inside a shown dialog window and checks its rotation list, its
// notifications and the form it displays. The fixture builds the window first, then the panel as
// its child, and registers a callback that counts notifications sent by the panel in `notified`.
// The tests call the panel's setters or select a line as a user would, then read the controls back
// by their path under "Orientation/", the name the panel is given.
class PageLayoutPanelTest : public ZAVTestFixture {
protected:
  void SetUp() override {
    ZAVTestFixture::SetUp();
    auto* window = new ZAVDlgDialog(nullptr, "W");
    window->SetVisibility(ZAVDlgShow);
    panel = new ZAVPrintPageLayoutDialog(window, "Orientation", 0xc0000, 0);
    SetWindow(window);
    window->AddAnalyseNotificationCB(
        panel, panel->GetModifyNotification()->IsA(),
        [this](ZAVCommand* sender, ZAVNotification*, void*) {
          if (sender == panel) ++notified;
        },
        nullptr);
  }
  ZAVDlgCombo* Combo() { return Control<ZAVDlgCombo>("Orientation/Rotation"); }
  std::string Title(const char* label) { return Control(std::string("Orientation/") + label)->GetTitle().Str(); }

  ZAVPrintPageLayoutDialog* panel = nullptr;
  int notified = 0;
};
}  // namespace

TEST_F(PageLayoutPanelTest, ANewPanelOffersBestRotationFirst) {
  EXPECT_EQ(panel->GetRotation(), 4);
  ASSERT_EQ(Combo()->GetLineCount(), 5);
  const char* texts[] = {"Best Rotation", "Rotation: 0", "Rotation: 90", "Rotation: 180", "Rotation: 270"};
  for (int i = 0; i < 5; ++i) {
    ZAVUnicodeString text;
    ASSERT_TRUE(Combo()->GetLine(text, i));
    EXPECT_EQ(text.Str(), texts[i]);
  }
  EXPECT_EQ(Title("Blank"), " ");
  EXPECT_EQ(panel->GetResourceFilename(0).Str(), "ZAVPrintPageLayoutDialog");
}

TEST_F(PageLayoutPanelTest, RotationCodesSelectTheirLinesAndNotifyFromThePanel) {
  struct Row { ZAVPrintRotation code; int line; };
  const Row rows[] = {{2, 3}, {4, 0}, {0, 1}, {1, 2}, {3, 4}, {7, 4}, {-1, 4}};
  int expected = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.code);
    panel->SetRotation(row.code);
    if (row.code >= 0 && row.code <= 4) ++expected;
    EXPECT_EQ(Combo()->GetSelect(), row.line);
    EXPECT_EQ(notified, expected);
  }
  EXPECT_EQ(panel->GetRotation(), 3);
  ASSERT_TRUE(Select("Orientation/Rotation", 2));  // the user's choice too
  EXPECT_EQ(panel->GetRotation(), 1);
  EXPECT_EQ(notified, expected + 1);
  panel->SetRotationSensitivity(ZAVDlgDisable);
  EXPECT_EQ(Combo()->GetSensitivity(), ZAVDlgDisable);
}

TEST_F(PageLayoutPanelTest, TheFormShowsItsPaddedNameOrientationAndIcon) {
  struct Row { std::string name; int orientation; std::string shownName, shownOrientation; };
  // The names lie around the padding width of 30: 29 characters gain one space, 30 and 40 stay as
  // they are, uncut.
  const std::string n29(29, 'x'), n30(30, 'y'), n40(40, 'z');
  const Row rows[] = {
      {n29, 0, n29 + " ", "      Portrait"},
      {n30, 1, n30, "      Landscape"},
      {n40, 2, n40, ""},
      {"A4", 0, "A4" + std::string(28, ' '), "      Portrait"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    panel->SetCurrentForm(ZAVPrintForm(ZAVUnicodeString(row.name), 100.f, 200.f, 0, row.orientation));
    EXPECT_EQ(Title("formInfo"), row.shownName);
    EXPECT_EQ(Title("orientationInfo"), row.shownOrientation);
    EXPECT_EQ(Control("Orientation/Icon")->GetIconName().Str(), "PaperPortrait");
  }
  const ZAVListValZAVPrintForm& forms = ZAVPrintForm::GetStandardForms();
  int envelopes = 0;
  // The list is indexed from 1, so the last form is at Size() itself.
  for (int i = 1; i <= forms.Size(); ++i) {
    ZAVPrintForm form = forms[i];
    if (!form.IsAnEnvelope()) continue;
    ++envelopes;
    for (int orientation : {0, 1}) {
      form.SetOrientation(orientation);
      panel->SetCurrentForm(form);
      EXPECT_EQ(Control("Orientation/Icon")->GetIconName().Str(), "Envelope");
    }
  }
  // Without this count the loop would pass even if no standard form were an envelope.
  EXPECT_GT(envelopes, 0);
}
