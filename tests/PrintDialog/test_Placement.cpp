// The print dialog's placement: the fit rule on the working parameters, best
// rotation resolved, the refit band after the dialog stands, a stored user
// placement kept at opening, the position panel in step.
#include "PrintDialog/l_ZAVPrintDialog.h"
#include "PrintDialogFixture.h"
#include "ZAVPrintPositionDialog.h"

#include <algorithm>
#include <cmath>

namespace {
class PlacementTest : public PrintDialogTest {
protected:
  void TearDown() override {
    if (_image) _image->Release();
    _image = nullptr;
    PrintDialogTest::TearDown();
  }
  // Opens the dialog on one image of that size, with these defaults.
  l_ZAVPrintDialog* OpenOn(float width, float height, const ZAVPrintParameters& defaults) {
    ZAVPrinterManager::SetDefaultParameters(defaults);
    _image = new ZAVPrintDocument("Image");
    _image->AddPage(ZAVUnicodeString("Image.Sheet.1"), width, height);
    auto* dialog = new ZAVPrintDialog(InteractiveApplication(), "PrintDialog", _image, 0);
    dialog->SetVisibility(ZAVDlgShow);
    SetWindow(dialog);
    return static_cast<l_ZAVPrintDialog*>(Implementation(dialog));
  }
  ZAVPrintPositionDialog* Panel() { return Control<ZAVPrintPositionDialog>("Position"); }
  // The fitting scale and the centred position on A4 portrait for an image lying
  // w across and h along.
  static void Fit(const ZAVPrintParameters& p, float w, float h, float& fit, float& x, float& y) {
    float l, r, t, b;
    p.GetMargins(l, r, t, b);
    const float sx = (210.f - l - r) / w, sy = (297.f - t - b) / h;
    fit = std::min(sx, sy);
    x = l + (sy > sx ? 0.f : (210.f - l - r - fit * w) * 0.5f);
    y = b + (sy > sx ? (297.f - t - b - fit * h) * 0.5f : 0.f);
  }

  ZAVPrintDocument* _image = nullptr;
};

ZAVPrintParameters Defaults(int mapToPaper, int rotation, float scale = 1.f) {
  ZAVPrintParameters p;
  p.SetCurrentForm(ZAVPrintForm("A4", 0.f, 0.f));
  p.SetMapToPaper(mapToPaper);
  p.SetRotation(rotation);
  p.SetScale(scale);
  p.SetPosition(5.f, 7.f);
  return p;
}
}  // namespace

TEST_F(PlacementTest, BestRotationTurnsAWideImageOnPortraitPaperAndFitsIt) {
  l_ZAVPrintDialog* impl = OpenOn(100.f, 50.f, Defaults(1, 4));
  ASSERT_NE(impl, nullptr);
  const ZAVPrintParameters& p = impl->GetWorkingParameters();
  EXPECT_EQ(p.GetRotation(), 1);
  float fit, x, y;
  Fit(p, 50.f, 100.f, fit, x, y);  // turned: 50 across, 100 along
  EXPECT_FLOAT_EQ(p.GetScale(), fit);
  float px, py;
  p.GetPosition(px, py);
  EXPECT_FLOAT_EQ(px, x);
  EXPECT_FLOAT_EQ(py, y);
  EXPECT_FLOAT_EQ(Panel()->GetScale(), fit);
  Panel()->GetPosition(px, py);
  EXPECT_FLOAT_EQ(px, x);
  EXPECT_FLOAT_EQ(py, y);
}

TEST_F(PlacementTest, WithoutRotationTheWidthLimitsAndTheImageIsCentredVertically) {
  l_ZAVPrintDialog* impl = OpenOn(100.f, 50.f, Defaults(1, 0));
  const ZAVPrintParameters& p = impl->GetWorkingParameters();
  EXPECT_EQ(p.GetRotation(), 0);
  float fit, x, y, px, py;
  Fit(p, 100.f, 50.f, fit, x, y);
  float l, r, t, b;
  p.GetMargins(l, r, t, b);
  EXPECT_FLOAT_EQ(fit, (210.f - l - r) / 100.f);
  p.GetPosition(px, py);
  EXPECT_FLOAT_EQ(px, l);
  EXPECT_FLOAT_EQ(py, y);
}

TEST_F(PlacementTest, AStoredUserPlacementSurvivesTheOpeningAndTheBandActsAfterIt) {
  struct Row { const char* name; float factor; bool tiling; bool refitOnRotation; };
  const Row rows[] = {
      {"inside the band", 1.4f, false, false},
      {"above the band", 1.6f, false, true},
      {"above the band with tiling", 1.6f, true, false},
      {"below the band", 0.05f, false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The fitting scale of a 100 x 100 image on A4 with the printer's margins.
    ZAVPrintParameters probe = Defaults(0, 0);
    {
      l_ZAVPrintDialog* first = OpenOn(100.f, 100.f, Defaults(1, 0));
      probe = first->GetWorkingParameters();
      ASSERT_TRUE(Cancel());
      _image->Release();
      _image = nullptr;
    }
    const float fit = probe.GetScale();
    ZAVPrintParameters stored = Defaults(0, 0, fit * row.factor);
    l_ZAVPrintDialog* impl = OpenOn(100.f, 100.f, stored);
    const ZAVPrintParameters& p = impl->GetWorkingParameters();
    EXPECT_FLOAT_EQ(p.GetScale(), fit * row.factor);  // kept at opening, whatever the band says
    float px, py;
    p.GetPosition(px, py);
    EXPECT_EQ(px, 5.f);
    EXPECT_EQ(py, 7.f);
    EXPECT_FLOAT_EQ(Panel()->GetScale(), fit * row.factor);

    if (row.tiling) Control<ZAVDlgCheckButton>("General/Tiling")->SetState(ZAVDlgCheck, 0);
    ASSERT_TRUE(Select("Orientation/Rotation", 2));  // 90 degrees: the fit rule runs again
    EXPECT_EQ(p.GetRotation(), 1);
    EXPECT_FLOAT_EQ(p.GetScale(), row.refitOnRotation ? fit : fit * row.factor);
    EXPECT_FLOAT_EQ(Panel()->GetScale(), p.GetScale());
    EXPECT_EQ(Panel()->GetRotation(), 1);
    ASSERT_TRUE(Cancel());
    _image->Release();
    _image = nullptr;
  }
}

TEST_F(PlacementTest, NoFittingNeverChangesTheScale) {
  l_ZAVPrintDialog* impl = OpenOn(1000.f, 1000.f, Defaults(2, 0, 1.f));
  const ZAVPrintParameters& p = impl->GetWorkingParameters();
  EXPECT_EQ(p.GetScale(), 1.f);
  ASSERT_TRUE(Select("Orientation/Rotation", 0));  // best rotation
  EXPECT_EQ(p.GetScale(), 1.f);
  EXPECT_EQ(p.GetMapToPaper(), 2);
}

TEST_F(PlacementTest, ChoosingFitInPageRefitsAndUserPlacementKeepsTheTypedScale) {
  l_ZAVPrintDialog* impl = OpenOn(100.f, 100.f, Defaults(2, 0, 1.f));
  const ZAVPrintParameters& p = impl->GetWorkingParameters();
  ASSERT_TRUE(Check("Position/FitInPage", true));
  float fit, x, y;
  Fit(p, 100.f, 100.f, fit, x, y);
  EXPECT_EQ(p.GetMapToPaper(), 1);
  EXPECT_FLOAT_EQ(p.GetScale(), fit);
  ASSERT_TRUE(Check("Position/FitTo", true));
  ASSERT_TRUE(Type("Position/widthEdit", "30"));
  EXPECT_EQ(p.GetMapToPaper(), 0);
  EXPECT_FLOAT_EQ(p.GetScale(), 0.3f);
  ASSERT_TRUE(Type("Position/leftEdit", "12"));
  float px, py;
  p.GetPosition(px, py);
  EXPECT_FLOAT_EQ(px, 12.f);
}

TEST_F(PlacementTest, AnEmptyImageKeepsTheStoredScale) {
  l_ZAVPrintDialog* impl = OpenOn(0.f, 0.f, Defaults(1, 4, 0.5f));
  const ZAVPrintParameters& p = impl->GetWorkingParameters();
  EXPECT_EQ(p.GetScale(), 0.5f);
  EXPECT_TRUE(std::isfinite(Panel()->GetScale()));
}

TEST_F(PlacementTest, AnotherPrinterBringsItsDefaultFormAndMarginsAndTheImageIsRefitted) {
  ZAVPrinterManager::SetDefaultPrinterIndex(0);  // "PDF file": A4, no margins
  l_ZAVPrintDialog* impl = OpenOn(100.f, 100.f, Defaults(1, 0));
  const ZAVPrintParameters& p = impl->GetWorkingParameters();
  ASSERT_TRUE(Select("Printer/PrinterList", 4));  // "CGM file": A3, 5 mm on every side
  EXPECT_EQ(p.GetCurrentForm().GetUnicodeName().Str(), "A3");
  float l, r, t, b;
  p.GetMargins(l, r, t, b);
  EXPECT_EQ(l, 5.f);
  EXPECT_EQ(b, 5.f);
  EXPECT_FLOAT_EQ(p.GetScale(), (297.f - 10.f) / 100.f);
  EXPECT_EQ(Control("Orientation/formInfo")->GetTitle().Str(), "A3" + std::string(28, ' '));
  // Back on the first printer: its default form replaces the current one.
  ASSERT_TRUE(Select("Printer/PrinterList", 0));
  EXPECT_EQ(p.GetCurrentForm().GetUnicodeName().Str(), "A4");
  EXPECT_FLOAT_EQ(p.GetScale(), 2.1f);
}
