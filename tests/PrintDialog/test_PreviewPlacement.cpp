// The preview panel inside the print dialog: it shows the working placement, the
// user drags and resizes the image in it, and the position panel, the preview and
// the working parameters agree after every change of fitting, rotation, printer
// and area.
#include "PrintDialog/l_ZAVPrintDialog.h"
#include "PrintDialogFixture.h"
#include "ZAV2DViewer.h"
#include "ZAV2DViewpoint.h"
#include "ZAVPrint2DShapeRep.h"
#include "ZAVPlacementExpect.h"
#include "ZAVPrintPositionDialog.h"
#include "ZAVPrintPreviewDialog.h"
#include "ZAVPrintRangeDialog.h"

#include <algorithm>
#include <cmath>

namespace {

class PreviewInDialog : public PrintDialogTest {
protected:
  void TearDown() override {
    if (_image) _image->Release();
    _image = nullptr;
    PrintDialogTest::TearDown();
  }
  void OpenOn(float width, float height, int mapToPaper, ZAVPrintRotation rotation, float scale = 1.f) {
    ZAVPrintParameters p;
    p.SetCurrentForm(ZAVPrintForm("A4", 0.f, 0.f));
    p.SetMapToPaper(mapToPaper);
    p.SetRotation(rotation);
    p.SetScale(scale);
    p.SetPosition(5.f, 7.f);
    ZAVPrinterManager::SetDefaultParameters(p);
    _image = new ZAVPrintDocument("Image");
    _image->AddPage(ZAVUnicodeString("Image.Sheet.1"), width, height);
    _width = width;
    _height = height;
    _dialog = new ZAVPrintDialog(InteractiveApplication(), "PrintDialog", _image, 0);
    _dialog->SetVisibility(ZAVDlgShow);
    SetWindow(_dialog);
  }
  ZAVPrintPositionDialog* Position() { return Control<ZAVPrintPositionDialog>("Position"); }
  ZAVPrintPreviewDialog* Preview() { return Control<ZAVPrintPreviewDialog>("PreviewFrame"); }
  const ZAVPrintParameters& Parameters() {
    return static_cast<l_ZAVPrintDialog*>(Implementation(_dialog))->GetParameters();
  }
  // Position panel, preview and working parameters show one placement.
  void ExpectInStep() { ZAVExpectPlacementInStep(Position(), Preview(), Parameters(), _width, _height); }
  ZAV2DViewer* Viewer() { return Preview()->GetViewer(); }
  // The pointer pixel of a point of the paper (mm).
  ZAVMathPoint2Df PixelOf(float xMm, float yMm) {
    float ox, oy, px, py;
    Preview()->GetOffset(ox, oy);
    Viewer()->ComputePixelFromModel(xMm * Preview()->GetScale() + ox, yMm * Preview()->GetScale() + oy, px, py);
    return {px, py};
  }
  // Drags the image by (dx, dy) mm of the paper, from its centre.
  int DragImage(float dxMm, float dyMm) {
    float x, y, w, h;
    Preview()->GetObjectPosition(x, y);
    Preview()->GetObjectSize(w, h);
    const ZAVMathPoint2Df from = PixelOf(x + w / 3, y + h / 4);  // off the diagonals' crossing
    const float s = Preview()->GetScale();
    return Viewer()->DragPointer(from, {from.x + dxMm * s, from.y - dyMm * s}, 2);
  }
  // Drags the upper-right handle of an unrotated image by (dx, dy) mm.
  int DragUpperRight(float dxMm, float dyMm) {
    float x, y, w, h;
    Preview()->GetObjectPosition(x, y);
    Preview()->GetObjectSize(w, h);
    const ZAVMathPoint2Df from = PixelOf(x + w, y + h);
    const float s = Preview()->GetScale();
    return Viewer()->DragPointer(from, {from.x + dxMm * s, from.y - dyMm * s}, 1);
  }
  bool PreviewActive() { return Control("PreviewFrame/Origin")->GetSensitivity() == ZAVDlgEnable; }

  ZAVPrintDocument* _image = nullptr;
  ZAVPrintDialog* _dialog = nullptr;
  float _width = 0, _height = 0;
};

TEST_F(PreviewInDialog, FittingInPageShowsTheFittedImageInAnInactivePreview) {
  ZAVPrinterManager::SetDefaultPrinterIndex(4);  // "CGM file": A3, 5 mm on every side
  OpenOn(100.f, 50.f, 1, 0);
  ExpectInStep();
  EXPECT_FALSE(PreviewActive());
  EXPECT_EQ(DragImage(10, 0), 0);  // the image cannot be dragged while it is fitted
  ASSERT_TRUE(Check("Position/FitTo", true));
  EXPECT_TRUE(PreviewActive());
  ASSERT_TRUE(Check("Position/NoFitting", true));
  EXPECT_FALSE(PreviewActive());
  ExpectInStep();
}

TEST_F(PreviewInDialog, DraggingTheImageMovesItInThePositionPanelAndTheParameters) {
  OpenOn(100.f, 100.f, 0, 0, 0.5f);
  EXPECT_TRUE(PreviewActive());
  ASSERT_EQ(DragImage(30, -4), 1);
  float x, y;
  Position()->GetPosition(x, y);
  EXPECT_NEAR(x, 35.f, 1e-2);
  EXPECT_NEAR(y, 3.f, 1e-2);
  EXPECT_FLOAT_EQ(Position()->GetScale(), 0.5f);
  ExpectInStep();
  // The typed position comes back into the preview.
  ASSERT_TRUE(Type("Position/leftEdit", "12"));
  ExpectInStep();
}

TEST_F(PreviewInDialog, ResizingByACornerGivesTheScaleAndTheBandActsAtTheNextChange) {
  OpenOn(100.f, 100.f, 0, 0, 0.5f);
  ASSERT_EQ(DragUpperRight(50, 50), 1);  // 50 x 50 becomes 100 x 100
  EXPECT_NEAR(Position()->GetScale(), 1.f, 1e-3);
  ExpectInStep();
  // Five times larger: beyond 1.5 times the fitting scale (about 2 on A4).
  ASSERT_EQ(DragUpperRight(400, 400), 1);
  const float big = Position()->GetScale();
  EXPECT_NEAR(big, 5.f, 1e-3);
  ExpectInStep();
  ASSERT_TRUE(Select("Orientation/Rotation", 1));  // rotation 0 again: the fit rule runs
  EXPECT_LT(Position()->GetScale(), big);          // refitted: the scale was out of the band
  ExpectInStep();
}

TEST_F(PreviewInDialog, APrinterOrRotationChangeKeepsPanelPreviewAndParametersInStep) {
  ZAVPrinterManager::SetDefaultPrinterIndex(0);  // "PDF file": A4, no margins
  OpenOn(100.f, 50.f, 1, 0);
  ExpectInStep();
  ASSERT_TRUE(Select("Printer/PrinterList", 4));  // "CGM file": A3
  float fw, fh;
  Preview()->GetFormSize(fw, fh);
  EXPECT_FLOAT_EQ(fw, 297.f);
  EXPECT_FLOAT_EQ(fh, 420.f);
  ExpectInStep();
  ASSERT_TRUE(Select("Orientation/Rotation", 0));  // best rotation: turned on portrait paper
  EXPECT_EQ(Preview()->GetObjectRotation(), 1);
  ExpectInStep();
}

TEST_F(PreviewInDialog, AnEmptyImageMovesInThePreviewWithoutChangingItsScale) {
  OpenOn(0.f, 0.f, 0, 0, 0.5f);
  ASSERT_TRUE(Press("PreviewFrame/Origin"));
  float x, y, wx, wy;
  Position()->GetPosition(x, y);
  Parameters().GetPosition(wx, wy);
  float l, r, t, b;
  Parameters().GetMargins(l, r, t, b);
  EXPECT_EQ(x, l);
  EXPECT_EQ(wy, b);
  EXPECT_EQ(Position()->GetScale(), 0.5f);
  EXPECT_TRUE(std::isfinite(Parameters().GetScale()));
}

TEST_F(PreviewInDialog, ChoosingTheDisplayAreaLimitsTheRangeToTheActiveSheet) {
  OpenOn(100.f, 100.f, 1, 0);
  auto* combo = Control<ZAVDlgCombo>("PrintArea/AreaCombo");
  ASSERT_NE(combo, nullptr);
  ASSERT_GE(combo->GetLineCount(), 2);
  ASSERT_TRUE(Select("PrintArea/AreaCombo", 1));  // the display
  EXPECT_EQ(Parameters().GetArea(), 1);
  EXPECT_EQ(Control<ZAVPrintRangeDialog>("Range")->GetRange(), 1);
  ExpectInStep();
  ASSERT_TRUE(Select("PrintArea/AreaCombo", 0));  // the whole document again
  EXPECT_EQ(Parameters().GetArea(), 0);
}

TEST_F(PreviewInDialog, AnAreaCapturedKeepsAUserPlacementAndAnEmptyOneChangesNothing) {
  OpenOn(100.f, 100.f, 0, 0, 0.5f);
  ASSERT_EQ(DragImage(10, 10), 1);
  float x, y;
  Parameters().GetPosition(x, y);
  _dialog->SetArea(ZAVMathPoint2Df(10, 10), ZAVMathPoint2Df(60, 40));
  float ax, ay;
  Parameters().GetPosition(ax, ay);
  EXPECT_EQ(ax, x);  // a user placement is not refitted by a new area
  EXPECT_EQ(ay, y);
  EXPECT_EQ(Parameters().GetScale(), 0.5f);
  ExpectInStep();
  _dialog->SetArea(ZAVMathPoint2Df(10, 10), ZAVMathPoint2Df(10, 40));
  EXPECT_EQ(Parameters().GetScale(), 0.5f);
  ExpectInStep();
}

TEST_F(PreviewInDialog, AnAreaGoesToTheManagerInTheModelCoordinatesOfTheDocumentsViewpoint) {
  OpenOn(100.f, 100.f, 1, 0);
  ZAVViewer viewer("Document", 400, 300);
  _dialog->AttachViewer(&viewer);
  ZAV2DViewpoint* main = viewer.GetMain2DViewpoint();
  ZAV2DViewpoint* overlay = viewer.GetOverlay2DViewpoint();
  main->SetZoom(2);
  // Without a support nothing is converted.
  _dialog->SetArea(ZAVMathPoint2Df(10, 20), ZAVMathPoint2Df(110, 220));
  EXPECT_FALSE(main->GetLastConversion().has_value());
  EXPECT_FALSE(overlay->GetLastConversion().has_value());
  // With a support but an empty main viewpoint: the overlay's, with the factor 1.
  viewer.SetSupport(297, 210, 3, 4);
  _dialog->SetArea(ZAVMathPoint2Df(10, 20), ZAVMathPoint2Df(110, 220));
  ASSERT_TRUE(overlay->GetLastConversion().has_value());
  EXPECT_EQ(overlay->GetLastConversion()->factor, 1.f);
  // The document shown: the main viewpoint, with the support's values and factor.
  ZAVPrint2DShapeRep sheet(0, 0, 297, 210, 1);
  main->AddRep(&sheet);
  _dialog->SetArea(ZAVMathPoint2Df(10, 20), ZAVMathPoint2Df(110, 220));
  const auto& last = main->GetLastConversion();
  ASSERT_TRUE(last.has_value());
  EXPECT_EQ(last->px, 110.f);  // the second corner is converted last
  EXPECT_EQ(last->supportWidth, 297.f);
  EXPECT_EQ(last->supportHeight, 210.f);
  EXPECT_EQ(last->third, 3.f);
  EXPECT_EQ(last->factor, 4.f);
  EXPECT_EQ(last->x, 110.f / 2 * 4);
  ExpectInStep();
  _dialog->DetachViewer();
}

}  // namespace
