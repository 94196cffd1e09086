// A 2D viewer's overlays: what Draw renders (order, culling, the line and arc
// representations), the pointer's drag through manipulators, and the picture
// painted by the printing core's painter.
#include "ZAV2DIndicator.h"
#include "ZAV2DManipulator.h"
#include "ZAV2DViewpoint.h"
#include "ZAV2DViewer.h"
#include "ZAVCheckFailure.h"
#include "ZAVEnvironment.h"
#include "ZAVTestSupport.h"

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

// A filled or outlined rectangle of the scene graph, coloured.
class Box : public ZAV2DRep {
public:
  // The corners are kept as given for drawing, while the bounding element is sorted into x min, x
  // max, y min, y max, so corners passed in reverse still give a valid box. The alpha of the
  // colour passed in is ignored: a box is opaque.
  Box(float x0, float y0, float x1, float y1, int fill, ZAVColorRGBA c) : _c1(x0, y0), _c2(x1, y1), _fill(fill) {
    SetColor(255);
    SetColorRGBA(c.red, c.green, c.blue, 255);
    SetBoundingElement({std::min(x0, x1), std::max(x0, x1), std::min(y0, y1), std::max(y0, y1)});
  }
  // The representation decides for itself whether it is drawn: it hands its bounding element, or
  // null when it has none, to the renderer and emits the rectangle only on a yes. The culling test
  // relies on this question being asked before the draw call.
  void DrawShading(ZAVRender& render, int) override {
    const auto& box = GetBoundingElement();
    if (render.IsToDraw2D(box ? &*box : nullptr, this, 0)) render.DrawRectangle(_c1, _c2, _fill);
  }

private:
  ZAVMathPoint2Df _c1, _c2;
  int _fill;
};

constexpr ZAVColorRGBA kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255};

// The window owns the frame and the frame the viewer, so the viewer is a plain pointer that is
// valid only while the window lives. The tests count on its size of 100 by 80 pixels and its
// mid-grey background.
class Viewer2D : public ZAVTestFixture {
protected:
  void SetUp() override {
    ZAVTestFixture::SetUp();
    _window = std::make_unique<ZAVDlgDialog>(nullptr, "Window", 0);
    _viewer = new ZAV2DViewer(new ZAVDlgFrame(_window.get(), "Frame", 0), "Viewer", 0xc0000, 100, 80, 0);
    _viewer->SetBackgroundColor(0.5f, 0.5f, 0.5f, 1.f);
  }
  void TearDown() override {
    // The window goes before the base class destroys the top windows still open; otherwise the
    // unique_ptr would be left holding a window already destroyed and would delete it again.
    _window.reset();
    ZAVTestFixture::TearDown();
  }
  // The colour the picture shows at a point in viewer units.
  ZAVColorRGBA At(const ZAVViewerPicture& picture, float x, float y) const {
    float px, py;
    // The conversion turns y over and the casts below cut off fractions: (50.5, 12) becomes column
    // 50, row 80 - 12 = 68.
    _viewer->ComputePixelFromModel(x, y, px, py);
    return picture.GetPixel(static_cast<int>(px), static_cast<int>(py));
  }

  std::unique_ptr<ZAVDlgDialog> _window;
  ZAV2DViewer* _viewer = nullptr;
};

TEST_F(Viewer2D, OverlaysDrawInTheirOrderCulledByTheDrawingArea) {
  Box first(10, 10, 30, 30, 1, kRed), second(20, 20, 40, 40, 0, kBlue), away(200, 200, 300, 300, 1, kRed);
  ZAV2DLineRep line({0.f, 0.f}, {50.f, 10.f});
  // The radius is negative on purpose: the drawn item must report 5, and the bounding element must
  // still be 50 ± 5 by 40 ± 5 with its minima first.
  ZAV2DArcCircleRep circle({50.f, 40.f}, -5.f, 0.f, 6.2831853f);
  for (ZAV2DRep* rep : std::initializer_list<ZAV2DRep*>{&first, &second, &away, &line, &circle, &first})
    _viewer->AddRepOverlay(rep);
  EXPECT_EQ(_viewer->GetOverlayCount(), 5);  // the second &first is not added again
  _viewer->Draw();
  const auto& items = _viewer->GetDrawnItems();
  ASSERT_EQ(items.size(), 4u);  // the box outside the drawing area is culled
  // Items come in the order in which the overlays were added: the filled red box, the blue
  // outline, the line, the circle. Five overlays less the culled one leave four.
  EXPECT_EQ(items[0].attributes.color, kRed);
  EXPECT_EQ(items[1].kind, ZAVRenderedItem::Rectangle);
  EXPECT_EQ(items[1].fill, 0);
  EXPECT_EQ(items[2].kind, ZAVRenderedItem::Line);
  EXPECT_EQ(items[3].kind, ZAVRenderedItem::Arc);
  EXPECT_EQ(items[3].radius, 5.f);
  EXPECT_EQ(*circle.GetBoundingElement(), ZAV2DBoundingBox(45, 55, 35, 45));
  EXPECT_EQ(*line.GetBoundingElement(), ZAV2DBoundingBox(0, 50, 0, 10));
  EXPECT_EQ(_viewer->GetDrawnItemsOf(&second).size(), 1u);
  EXPECT_EQ(_viewer->RemoveRepOverlay(&second), 1);
  EXPECT_EQ(_viewer->RemoveRepOverlay(&second), 0);
  // Removing an overlay also takes away its drawn items at once, without another Draw, which is
  // why the draw count below is still 1.
  EXPECT_TRUE(_viewer->GetDrawnItemsOf(&second).empty());
  EXPECT_EQ(_viewer->GetDrawCount(), 1);
}

TEST_F(Viewer2D, PixelsCountFromTheUpperLeftCornerAndViewerUnitsFromTheLowerLeft) {
  float x, y, px, py;
  _viewer->ComputeModelFromPixel(10.f, 5.f, x, y);
  EXPECT_EQ(x, 10.f);
  // The viewer is 80 pixels high, so pixel row 5 is 80 - 5 = 75 units up. The way back gives 80 -
  // 75 = 5, so the two conversions are inverses.
  EXPECT_EQ(y, 75.f);
  _viewer->ComputePixelFromModel(x, y, px, py);
  EXPECT_EQ(px, 10.f);
  EXPECT_EQ(py, 5.f);
}

TEST_F(Viewer2D, ADragMovesTheTopmostTakeableManipulatorByTheDistanceDragged) {
  Box under(10, 10, 60, 60, 1, kRed), over(40, 40, 50, 50, 1, kBlue);
  _viewer->AddRepOverlay(&under);
  _viewer->AddRepOverlay(&over);
  auto* moveUnder = new ZAV2DManipulator(_viewer, "Under", &under, 2, 0);
  auto* moveOver = new ZAV2DManipulator(_viewer, "Over", &over, 2, 0);
  _viewer->Draw();
  std::vector<ZAVMathPoint2D> seen;
  // The notification travels up from the manipulator through the viewer to the window.
  _window->AddAnalyseNotificationCB(moveOver, ZAV2DManipulator::GetManipulateNotification()->IsA(),
                                    [&](ZAVCommand* sender, ZAVNotification*, void*) {
                                      // The callback is registered for moveOver alone, so the
                                      // sender can be cast without a check. Each notification
                                      // stores the origin as it stands at that moment.
                                      seen.push_back(static_cast<ZAV2DManipulator*>(sender)->GetPosition().GetOrigin());
                                    },
                                    nullptr);
  // (45, 45) in viewer units is pixel (45, 35): both boxes lie there, the later one on top.
  ASSERT_EQ(_viewer->DragPointer({45.f, 35.f}, {55.f, 25.f}, 2), 1);
  // Two steps give two notifications. The pointer goes 10 pixels right and 10 pixels up the
  // screen, which is +10 in both viewer axes as y turns over, so the halfway point is (5, 5) and
  // the end (10, 10).
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], ZAVMathPoint2D(5, 5));
  EXPECT_EQ(seen[1], ZAVMathPoint2D(10, 10));  // the origin is absolute
  EXPECT_EQ(moveUnder->GetPosition().GetOrigin(), ZAVMathPoint2D(0, 0));

  // An inert or hidden representation cannot be taken: the one below it is.
  over.SetGraphicAttributeSet(1);
  EXPECT_EQ(_viewer->PickManipulator(45.f, 45.f), moveUnder);
  // The attribute is put back first, so that the next check fails or passes on the show mode
  // alone.
  over.SetGraphicAttributeSet(0);
  over.SetShowMode(1);
  EXPECT_EQ(_viewer->PickManipulator(45.f, 45.f), moveUnder);
  // Nothing under the pointer, or a pointer that is not a number: no drag.
  EXPECT_EQ(_viewer->DragPointer({90.f, 5.f}, {95.f, 5.f}), 0);
  EXPECT_EQ(_viewer->DragPointer({45.f, NAN}, {55.f, 25.f}), 0);
  // The refused drags above sent no notification either, so the count from the first drag stands.
  EXPECT_EQ(seen.size(), 2u);
  ZAVCommandDeletion(moveOver);
  ZAVCommandDeletion(moveUnder);
  // Both boxes are still overlays at this point, but without a manipulator there is nothing to
  // pick.
  EXPECT_EQ(_viewer->PickManipulator(45.f, 45.f), nullptr);
}

TEST_F(Viewer2D, ThePicturePaintsTheBackgroundAndTheOverlaysUpright) {
  // The outline's left edge is at 50.5 so that it runs through the middle of pixel column 50, the
  // column At reads once the fraction is cut off.
  Box low(10, 5, 40, 20, 1, kRed), frame(50.5f, 10, 90, 70, 0, kWhite);
  frame.SetLineType(6);
  _viewer->AddRepOverlay(&low);
  _viewer->AddRepOverlay(&frame);
  ZAVViewerPicture picture;
  ASSERT_EQ(_viewer->RenderPicture(picture), 0);
  ASSERT_EQ(picture.width, 100);
  ASSERT_EQ(picture.height, 80);
  // The point (95, 75) is outside both boxes and shows the background: 0.5 of 255 is 127.5,
  // rounded up to 128.
  EXPECT_EQ(At(picture, 95.f, 75.f), (ZAVColorRGBA{128, 128, 128, 255}));
  EXPECT_EQ(At(picture, 25.f, 12.f), kRed);
  // The red box is near the bottom of the picture: y runs up.
  EXPECT_EQ(picture.GetPixel(25, 80 - 12), kRed);
  // Row 12 is 68 units up, far above the red box, so a picture painted upside down would fail
  // here.
  EXPECT_NE(picture.GetPixel(25, 12), kRed);
  // The dashed outline has both dashes and gaps along its left side.
  int white = 0, grey = 0;
  // The samples stop two units short of the corners at 10 and 70, so the horizontal sides don't
  // add white pixels. Whatever isn't exactly white is counted as grey.
  for (int y = 12; y < 68; ++y) (At(picture, 50.5f, static_cast<float>(y)) == kWhite ? white : grey)++;
  EXPECT_GT(white, 10);
  EXPECT_GT(grey, 10);
}

TEST_F(Viewer2D, SavingThePictureWritesAPngOnlyWhereItMay) {
  Box box(10, 10, 30, 30, 1, kRed);
  _viewer->AddRepOverlay(&box);
  const std::string path = SettingFolder() + "/preview.png";
  ASSERT_EQ(_viewer->SavePicture(path), 0);
  std::ifstream in(path, std::ios::binary);
  char signature[8] = {};
  in.read(signature, 8);
  // A PNG file begins with a non-text byte followed by these three letters, hence the offset of 1.
  EXPECT_EQ(std::string(signature + 1, 3), "PNG");

  const std::string refused = SettingFolder() + "/refused.png";
  // The hook answers with an errno value: EACCES for this one path, 0 to let the others through.
  // The remaining names in the list below must therefore be refused on their own account.
  ZAVSetFileAccessHook([&](const std::string& p, int) { return p == refused ? EACCES : 0; });
  // These are a path the hook denies, an extension other than png, a name that is only an
  // extension, and a name with a NUL inside. The length 7 keeps what follows the NUL in the
  // string; the existence check then looks for "a", the name cut at the NUL.
  for (const std::string& bad : {refused, SettingFolder() + "/preview.svg", std::string(".png"), std::string("a\0b.png", 7)}) {
    SCOPED_TRACE(bad);
    EXPECT_LT(_viewer->SavePicture(bad), 0);
    EXPECT_FALSE(std::filesystem::exists(bad));
  }
  // With a width of zero there is no picture to paint, and the call must report that with a
  // negative result.
  _viewer->SetGraphicSize(0, 10);
  ZAVViewerPicture picture;
  EXPECT_LT(_viewer->RenderPicture(picture), 0);
}

}  // namespace

namespace {

TEST_F(Viewer2D, AViewpointTurnsPointerPixelsIntoModelCoordinatesThroughItsZoomAndOrigin) {
  ZAV2DViewpoint* main = _viewer->GetMain2DViewpoint();
  ASSERT_NE(main, nullptr);
  ASSERT_NE(_viewer->GetOverlay2DViewpoint(), nullptr);
  main->SetZoom(2);
  main->SetOrigin(10, 20);
  // Both this zoom and the origin that follows must leave the earlier values in place: the numbers
  // expected below hold only for zoom 2 and origin (10, 20).
  main->SetZoom(0);  // refused
  main->SetOrigin(NAN, 0);
  float x, y, px, py;
  main->ComputeModelFromPixel(20, 60, x, y);  // 20 pixels right of and 20 above the lower-left corner
  // Each coordinate is the origin plus the pixel distance divided by the zoom: 10 + 20 / 2 = 20,
  // and 20 + (80 - 60) / 2 = 30.
  EXPECT_EQ(x, 20.f);
  EXPECT_EQ(y, 30.f);
  main->ComputePixelFromModel(x, y, px, py);
  EXPECT_EQ(px, 20.f);
  EXPECT_EQ(py, 60.f);
  main->ComputeModelFromPixel(20, 60, x, y, 297, 210, 7, 0.5f);  // in the support's units
  // The model point (20, 30) is multiplied by the factor 0.5. The support's width, height and
  // third value do not change this result, but the viewpoint remembers them with the conversion.
  EXPECT_EQ(x, 10.f);
  EXPECT_EQ(y, 15.f);
  const auto& last = main->GetLastConversion();
  ASSERT_TRUE(last.has_value());
  EXPECT_EQ(last->supportWidth, 297.f);
  EXPECT_EQ(last->third, 7.f);
  EXPECT_EQ(last->factor, 0.5f);
  EXPECT_EQ(main->IsEmpty(), 1);
  Box box(0, 0, 1, 1, 1, kRed);
  main->AddRep(&box);
  EXPECT_EQ(main->IsEmpty(), 0);
  EXPECT_EQ(main->RemoveRep(&box), 1);

  float w, h, third, factor;
  EXPECT_EQ(_viewer->GetSupport(w, h, third, factor), 0);
  _viewer->SetSupport(297, 210, 0, 2);
  // The failures are compared with a count taken here, because refusals earlier in the test may
  // already have been recorded.
  const size_t failures = ZAVGetCheckFailures().size();
  _viewer->SetSupport(NAN, 210, 0, 2);  // refused, the support kept
  EXPECT_EQ(ZAVGetCheckFailures().size(), failures + 1);
  ASSERT_EQ(_viewer->GetSupport(w, h, third, factor), 1);
  EXPECT_EQ(w, 297.f);
  EXPECT_EQ(factor, 2.f);
  _viewer->ClearSupport();
  EXPECT_EQ(_viewer->GetSupport(w, h, third, factor), 0);
}

TEST_F(Viewer2D, AClickOfAnIndicatorReportsThePointInModelCoordinates) {
  ZAV2DViewpoint* main = _viewer->GetMain2DViewpoint();
  main->SetOrigin(100, 200);
  ZAV2DIndicator indicator("PosIndic", main, 1, 1);
  // The window becomes the indicator's father so that its notifications reach the callbacks
  // registered on the window.
  indicator.SetFather(_window.get());
  std::vector<std::string> heard;
  ZAVMathPoint2D point;
  for (ZAVNotification* n : {ZAV2DIndicator::GetBeginManipulateNotification(), ZAV2DIndicator::GetManipulateNotification(),
                             ZAV2DIndicator::GetEndManipulateNotification()})
    _window->AddAnalyseNotificationCB(&indicator, n->IsA(),
                                      [&](ZAVCommand* sender, ZAVNotification* m, void*) {
                                        heard.push_back(m->IsA());
                                        point = static_cast<ZAV2DIndicator*>(sender)->ApplyIndicationTransformation({0, 0});
                                      },
                                      nullptr);
  ASSERT_EQ(indicator.Click(30, 70), 1);
  EXPECT_EQ(heard, (std::vector<std::string>{"ZAVBeginManipulate", "ZAVManipulateNotification", "ZAVEndManipulate"}));
  // The viewpoint is still at zoom 1, so the click gives 100 + 30 = 130 and 200 + (80 - 70) = 210.
  // The point is overwritten by each notification, and the last one decides.
  EXPECT_EQ(point, ZAVMathPoint2D(130, 210));
  EXPECT_EQ(indicator.Click(NAN, 1), 0);
  // A click that is not a number is refused before the first notification, so not even a begin is
  // heard.
  EXPECT_EQ(heard.size(), 3u);
}

}  // namespace
