// The preview panel on its own: the paper laid out to scale in its viewer, the
// object's coloured parts and unprintable strips, rotation, "Origin" and "Center",
// dragging and corner resizing as the user's mouse does them, the active and
// inactive states, the origin-axes mode, and layouts that cannot be made.
#include "ZAV2DManipulator.h"
#include "ZAV2DViewer.h"
#include "ZAVPrint2DShapeRep.h"
#include "ZAVPrintPreviewDialog.h"
#include "ZAVTestSupport.h"
#include "ZAVViewerControlTestControl.h"

#include <cmath>
#include <memory>
#include <string>

namespace {

// Feeds a ZAVPrintPreviewDialog paper, margin and object sizes in millimetres and checks what its
// viewer then holds, as overlay rectangles or rendered pixels. Make builds the window and panel;
// PixelOf and HandlePixel turn paper points and corner handles into pointer pixels for simulated
// drags, whose results come back through the panel's position, size and notifications. The tests
// depend on the overlay order: shadow, sheet, outline, margin frame, object group, then four
// handles. PreviewPanelDrag starts from a paper already laid out at 0.6 viewer units per
// millimetre.
constexpr ZAVColorRGBA kRed{255, 50, 50, 255}, kLightRed{255, 150, 150, 255}, kGrey{190, 190, 190, 255},
    kMagenta{183, 2, 138, 255}, kWhite{255, 255, 255, 255};
// The values are child indexes in the object group, so they must follow the order in which the
// panel fills it. They do not hold in the origin-axes mode, whose group is made up differently.
enum GroupChild { Whole, OnPaper, InsideMargins, Outline, StripBottom, StripTop, StripLeft, StripRight };

struct Rect {
  float x0, y0, x1, y1;  // viewer units, lower-left and upper-right
};

class PreviewPanel : public ZAVTestFixture {
protected:
  void TearDown() override {
    // The window goes before the base fixture is torn down, and while the counter its callback
    // writes to still exists.
    _window.reset();
    ZAVTestFixture::TearDown();
  }
  ZAVPrintPreviewDialog* Make(int mode = 0) {
    _window = std::make_unique<ZAVDlgDialog>(nullptr, "Window", 0);
    // Mode 1 gives the origin-axes variant. The panel is handed to its parent window and goes when
    // _window is reset.
    _panel = new ZAVPrintPreviewDialog(_window.get(), "PreviewFrame", 0x40000, mode);
    _window->AddAnalyseNotificationCB(_panel, ZAVPrintPreviewDialog::GetModifyNotification()->IsA(),
                                      [this](ZAVCommand*, ZAVNotification*, void*) { ++_notified; }, nullptr);
    _window->SetVisibility(ZAVDlgShow);
    return _panel;
  }
  ZAV2DViewer* Viewer() const { return _panel->GetViewer(); }
  // The rectangle of a representation, as the viewer has it.
  static Rect RectOf(const ZAV2DRep* rep) {
    auto* shape = dynamic_cast<const ZAVPrint2DShapeRep*>(rep);
    auto* r = shape ? dynamic_cast<const ZAV2DRectangleGP*>(shape->GetPrimitive()) : nullptr;
    // Anything that is not a rectangle, null included, gives NaN corners, so the comparisons in
    // the calling test fail instead of the helper crashing.
    if (!r) return {NAN, NAN, NAN, NAN};
    return {r->GetCorner1().x, r->GetCorner1().y, r->GetCorner2().x, r->GetCorner2().y};
  }
  Rect Child(GroupChild which) const {
    return RectOf(static_cast<ZAV2DBag*>(Viewer()->GetOverlay(4))->GetChild(which));
  }
  // The pointer pixel of a handle (0 lower-left ... 3 upper-left).
  ZAVMathPoint2Df HandlePixel(int corner) const {
    // The handles follow the object group at overlay 4, so corner 2 is overlay 7. Markers hold
    // viewer units and have to be converted before they can serve as pointer positions.
    auto* marker = dynamic_cast<const ZAV2DMarkerGP*>(
        static_cast<ZAVPrint2DShapeRep*>(Viewer()->GetOverlay(5 + corner))->GetPrimitive());
    float px, py;
    Viewer()->ComputePixelFromModel(marker->GetPoint().x, marker->GetPoint().y, px, py);
    return {px, py};
  }
  // The pointer pixel of a point of the paper (mm).
  ZAVMathPoint2Df PixelOf(float xMm, float yMm) const {
    float ox, oy, px, py;
    _panel->GetOffset(ox, oy);
    // Scale first, then offset: at scale 0.6 and offset 15, a paper x of 65 mm lies at 54 viewer
    // units.
    Viewer()->ComputePixelFromModel(xMm * _panel->GetScale() + ox, yMm * _panel->GetScale() + oy, px, py);
    return {px, py};
  }
  ZAVColorRGBA ColourAt(const ZAVViewerPicture& picture, float xMm, float yMm) const {
    const ZAVMathPoint2Df p = PixelOf(xMm, yMm);
    // The coordinates are cut to whole pixels, so a probe should lie well inside its band and not
    // on an edge.
    return picture.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
  }
  void Position(float& x, float& y) const { _panel->GetObjectPosition(x, y); }
  void Size(float& w, float& h) const { _panel->GetObjectSize(w, h); }

  std::unique_ptr<ZAVDlgDialog> _window;
  ZAVPrintPreviewDialog* _panel = nullptr;
  int _notified = 0;
};

TEST_F(PreviewPanel, ThePaperIsScaledIntoTheViewerWithItsShadowAndDashedMarginFrame) {
  Make();
  // The arguments run left, right, top, bottom, as the expected frame below shows.
  _panel->SetMargins(10, 20, 5, 15);
  _panel->SetFormSize(200, 100, 1);
  // (150 - 2 x 15) / 200 across and / 100 up: the width limits.
  EXPECT_FLOAT_EQ(_panel->GetScale(), 0.6f);
  float ox, oy;
  _panel->GetOffset(ox, oy);
  // The scaled paper is centred: it is 120 by 60 units in a viewer of 150, which leaves 15 at each
  // side and 45 above and below.
  EXPECT_FLOAT_EQ(ox, 15.f);
  EXPECT_FLOAT_EQ(oy, 45.f);
  const Rect shadow = RectOf(Viewer()->GetOverlay(0)), sheet = RectOf(Viewer()->GetOverlay(1)),
             outline = RectOf(Viewer()->GetOverlay(2)), margins = RectOf(Viewer()->GetOverlay(3));
  EXPECT_FLOAT_EQ(sheet.x0, 15.f);
  EXPECT_FLOAT_EQ(sheet.y1, 105.f);
  EXPECT_FLOAT_EQ(sheet.x1, outline.x1);
  EXPECT_FLOAT_EQ(shadow.x0, 25.f);  // 2000 / 200 to the right and down
  EXPECT_FLOAT_EQ(shadow.y0, 35.f);
  // The margin frame starts at 15 + 10 x 0.6 = 21 across and 45 + 15 x 0.6 = 54 up. Its sides are
  // what the margins leave of the paper, 200 - 30 and 100 - 20.
  EXPECT_FLOAT_EQ(margins.x0, 21.f);
  EXPECT_FLOAT_EQ(margins.y0, 54.f);
  EXPECT_FLOAT_EQ(margins.x1 - margins.x0, 170 * 0.6f);
  EXPECT_FLOAT_EQ(margins.y1 - margins.y0, 80 * 0.6f);
  EXPECT_EQ(Viewer()->GetOverlay(3)->GetAttributes().lineType, 6);
}

TEST_F(PreviewPanel, OnlyAChangedOrForcedFormSizeLaysOutAndMarginsWaitForTheNextLayout) {
  Make();
  _panel->SetFormSize(200, 100, 1);
  // The draw count shows whether a layout took place. The last argument of SetFormSize forces one
  // even when the size is unchanged.
  const int draws = Viewer()->GetDrawCount();
  _panel->SetFormSize(200, 100, 0);
  EXPECT_EQ(Viewer()->GetDrawCount(), draws);
  _panel->SetFormSize(200, 100, 1);
  EXPECT_EQ(Viewer()->GetDrawCount(), draws + 1);
  const Rect before = RectOf(Viewer()->GetOverlay(3));
  // Both margin setters only store their values; nothing is redrawn and the frame stays where it
  // was.
  _panel->SetMargins(30, 30, 30, 30);
  _panel->SetPhysicalMargins(1, 1, 1, 1);
  EXPECT_EQ(Viewer()->GetDrawCount(), draws + 1);
  EXPECT_FLOAT_EQ(RectOf(Viewer()->GetOverlay(3)).x0, before.x0);
  // Placing the object lays everything out again, and the waiting left margin now shows at 15 + 18
  // = 33.
  _panel->SetObjectPosition(0, 0);
  EXPECT_FLOAT_EQ(RectOf(Viewer()->GetOverlay(3)).x0, 15.f + 30 * 0.6f);
}

TEST_F(PreviewPanel, AnObjectLeavingThePaperShowsEachPartInItsColour) {
  Make();
  Viewer()->SetGraphicSize(600, 600);  // large enough to probe each band
  _panel->SetMargins(20, 0, 0, 0);
  _panel->SetPhysicalMargins(10, 10, 10, 10);
  _panel->SetFormSize(200, 100, 1);
  _panel->SetObjectSize(80, 40);
  // The object covers x from -30 to 50 and y from 30 to 70, so the probes at y 45 cross it. They
  // meet the part off the paper (below 0), the unprintable strip (0 to 10), the rest of the margin
  // (10 to 20), the printable part (20 to 50) and bare paper.
  _panel->SetObjectPosition(-30, 30);
  ZAVViewerPicture picture;
  ASSERT_EQ(Viewer()->RenderPicture(picture), 0);
  struct Probe {
    float x;
    ZAVColorRGBA colour;
  } const probes[] = {{-3, kRed}, {5, kMagenta}, {15, kLightRed}, {40, kGrey}, {60, kWhite}};
  for (const Probe& p : probes) {
    SCOPED_TRACE(p.x);
    EXPECT_EQ(ColourAt(picture, p.x, 45), p.colour);
  }
  float x, y;
  Position(x, y);
  EXPECT_EQ(x, -30.f);  // what is reported back is the position, not its visible part
  EXPECT_EQ(y, 30.f);
}

TEST_F(PreviewPanel, AnObjectInsideTheBottomBorderGetsAStripAsHighAsItself) {
  Make();
  _panel->SetPhysicalMargins(10, 10, 10, 10);
  _panel->SetFormSize(200, 100, 1);
  _panel->SetObjectSize(20, 5);
  _panel->SetObjectPosition(50, 2);
  // The object spans y 2 to 7, wholly within the 10 mm bottom band. The strip must stop at the
  // object's top, 5 mm high, and not run on to the edge of the band.
  const Rect bottom = Child(StripBottom), whole = Child(Whole), top = Child(StripTop);
  EXPECT_FLOAT_EQ(bottom.y0, whole.y0);
  EXPECT_FLOAT_EQ(bottom.y1, whole.y1);
  EXPECT_FLOAT_EQ(bottom.x1 - bottom.x0, 20 * 0.6f);
  EXPECT_FLOAT_EQ(top.y1 - top.y0, 0.f);  // it does not reach the top band
}

TEST_F(PreviewPanel, TheRotationTurnsWhatIsDrawnButNotTheStoredSize) {
  struct Case {
    const char* name;
    float paperW, paperH, objectW, objectH;
    ZAVPrintRotation rotation;
    float shownW, shownH;
  } const cases[] = {
      {"quarter turn", 297, 210, 100, 50, 1, 50, 100},
      {"three quarters", 297, 210, 100, 50, 3, 50, 100},
      {"half turn keeps", 297, 210, 100, 50, 2, 100, 50},
      {"best on a portrait sheet, wide object", 210, 297, 100, 50, 4, 50, 100},
      {"best on a landscape sheet, tall object", 297, 210, 50, 100, 4, 100, 50},
      {"best on a landscape sheet, wide object", 297, 210, 100, 50, 4, 100, 50},
      {"best on a square sheet never turns", 200, 200, 100, 50, 4, 100, 50},
      {"best with a square object never turns", 210, 297, 60, 60, 4, 60, 60},
  };
  Make();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    _panel->SetFormSize(c.paperW, c.paperH, 1);
    _panel->SetObjectSize(c.objectW, c.objectH);
    // One panel serves all the rows, so the size calls above still run under the previous row's
    // rotation. The rectangle is valid for this row only after this call.
    _panel->SetObjectRotation(c.rotation);
    const Rect whole = Child(Whole);
    // Dividing by the current scale brings the drawn size back to millimetres, so sheets laid out
    // at different scales can be compared.
    EXPECT_NEAR((whole.x1 - whole.x0) / _panel->GetScale(), c.shownW, 1e-3);
    EXPECT_NEAR((whole.y1 - whole.y0) / _panel->GetScale(), c.shownH, 1e-3);
    float w, h;
    Size(w, h);
    EXPECT_EQ(w, c.objectW);
    EXPECT_EQ(h, c.objectH);
  }
}

TEST_F(PreviewPanel, OriginAndCenterSnapTheObjectToTheMarginsAndAnnounceIt) {
  Make();
  _panel->SetMargins(10, 20, 5, 15);
  _panel->SetFormSize(210, 297, 1);
  _panel->SetObjectSize(100, 50);
  ASSERT_TRUE(ZAVDlgUser::Press(ZAVDlgUser::Find(_panel, "Center")));
  float x, y;
  Position(x, y);
  // The object is centred between the margins, not on the sheet. The free width runs from 10 to
  // 190, and 100 of it is taken, so x is 10 + 40 = 50.
  EXPECT_FLOAT_EQ(x, (210 + 10 - 20 - 100) / 2.f);
  EXPECT_FLOAT_EQ(y, (15 + 297 - 5 - 50) / 2.f);
  ASSERT_TRUE(ZAVDlgUser::Press(ZAVDlgUser::Find(_panel, "Origin")));
  Position(x, y);
  EXPECT_EQ(x, 10.f);
  EXPECT_EQ(y, 15.f);
  // One notification for each button press; the setters called before them send none.
  EXPECT_EQ(_notified, 2);

  // On a roll wider than tall the object goes to the left margin and is centred
  // across the roll.
  _panel->SetFormSize(3000, 914.4f, 1);
  _panel->SetObjectSize(500, 200);
  ASSERT_TRUE(ZAVDlgUser::Press(ZAVDlgUser::Find(_panel, "Center")));
  Position(x, y);
  // Centring between the margins as on the sheet above would have given (3000 + 10 - 20 - 500) / 2
  // = 1245.
  EXPECT_EQ(x, 10.f);
  EXPECT_FLOAT_EQ(y, (15 + 914.4f - 5 - 200) / 2.f);
}

class PreviewPanelDrag : public PreviewPanel {
protected:
  // Leaves an object covering x 50 to 90 and y 25 to 45 on the paper, which the drags below reckon
  // from.
  void SetUp() override {
    PreviewPanel::SetUp();
    Make();
    _panel->SetFormSize(200, 100, 1);  // scale 0.6
    _panel->SetObjectSize(40, 20);
    _panel->SetObjectPosition(50, 25);
    _notified = 0;
  }
  // Drags a corner handle by (dx, dy) millimetres of the paper, in one move.
  int DragCorner(int corner, float dxMm, float dyMm) {
    const ZAVMathPoint2Df from = HandlePixel(corner);
    const float s = _panel->GetScale();
    // Pixel rows count downwards while paper y counts upwards, so dy is subtracted. A move of 40
    // mm becomes 24 pixels.
    return Viewer()->DragPointer(from, {from.x + dxMm * s, from.y - dyMm * s}, 1);
  }
};

TEST_F(PreviewPanelDrag, DraggingTheObjectMovesItByTheDistanceOnThePaper) {
  const ZAVMathPoint2Df centre = PixelOf(65, 35);
  // The grabbed point is inside the object and clear of its corner handles, so the drag moves it
  // and does not resize. Going up 6 pixels adds 6 / 0.6 = 10 mm to y. A result of 1 means that
  // something took the drag.
  ASSERT_EQ(Viewer()->DragPointer(centre, {centre.x + 12, centre.y - 6}, 3), 1);
  float x, y;
  Position(x, y);
  EXPECT_NEAR(x, 70.f, 1e-3);  // 12 pixels at 0.6 per mm
  EXPECT_NEAR(y, 35.f, 1e-3);
  EXPECT_EQ(_notified, 3);  // each step of the drag
  const Rect whole = Child(Whole);
  EXPECT_NEAR(whole.x0, 15 + 70 * 0.6f, 1e-3);  // redrawn where it now is
}

TEST_F(PreviewPanelDrag, DraggingTheUpperRightHandleByTheObjectsSizeDoublesIt) {
  // The handle goes from (90, 45) to (130, 65), so the object grows from 40 x 20 to 80 x 40.
  ASSERT_EQ(DragCorner(2, 40, 20), 1);
  float x, y, w, h;
  Position(x, y);
  Size(w, h);
  EXPECT_NEAR(w, 80.f, 1e-3);
  EXPECT_NEAR(h, 40.f, 1e-3);
  EXPECT_EQ(x, 50.f);  // the lower-left corner stays
  EXPECT_EQ(y, 25.f);
  EXPECT_EQ(_notified, 1);
}

TEST_F(PreviewPanelDrag, ACornerResizeKeepsTheOppositeCornerWhereItIs) {
  struct Case {
    const char* name;
    ZAVPrintRotation rotation;
    int corner;
    // Both factors have the same magnitude, so the drag follows the object's diagonal and keeps
    // its proportions: -1 outwards doubles the size, 0.5 inwards halves it.
    float dx, dy;  // the object's displayed size times these
  } const cases[] = {
      {"lower-left outwards", 0, 0, -1, -1},
      {"lower-right outwards", 0, 1, 1, -1},
      {"upper-left inwards", 0, 3, 0.5f, -0.5f},
      {"lower-left of a turned object", 1, 0, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each drag changes size and position, so all three are set again for every row.
    _panel->SetObjectRotation(c.rotation);
    _panel->SetObjectSize(40, 20);
    _panel->SetObjectPosition(50, 25);
    // A quarter turn swaps the displayed sides while the stored size stays 40 x 20; the handles
    // sit on the displayed ones.
    const float shownW = c.rotation == 1 ? 20.f : 40.f, shownH = c.rotation == 1 ? 40.f : 20.f;
    // Corners are numbered round the rectangle, so the opposite one is two further on: 0 with 2, 1
    // with 3.
    const int opposite = (c.corner + 2) % 4;
    const ZAVMathPoint2Df before = HandlePixel(opposite);
    ASSERT_EQ(DragCorner(c.corner, c.dx * shownW, c.dy * shownH), 1);
    const ZAVMathPoint2Df after = HandlePixel(opposite);
    EXPECT_NEAR(after.x, before.x, 1e-3);
    EXPECT_NEAR(after.y, before.y, 1e-3);
  }
}

// On a tiny object the four corner handles lie on one another: the mouse can take
// only the topmost, so each is reached by its name to show that it resizes from its
// own corner.
TEST_F(PreviewPanelDrag, EachCornerHandleResizesFromItsOwnCornerEvenWhereTheHandlesCoincide) {
  // The outward direction of each corner in paper axes; a positive sign also marks the right or
  // the upper side.
  static constexpr int kSigns[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  // At scale 0.6 this object is just 0.3 by 0.15 pixels.
  const float w = 0.5f, h = 0.25f, s = _panel->GetScale();
  for (int corner = 0; corner < 4; ++corner) {
    SCOPED_TRACE(corner);
    _panel->SetObjectSize(w, h);
    _panel->SetObjectPosition(50, 25);
    const int opposite = (corner + 2) % 4;
    // The point that has to stay put. For corner 0 it is the upper right, (50.5, 25.25); for
    // corner 1 the upper left, (50, 25.25).
    const float keptX = 50 + (kSigns[opposite][0] > 0 ? w : 0), keptY = 25 + (kSigns[opposite][1] > 0 ? h : 0);
    const ZAVMathPoint2Df from = HandlePixel(corner);
    const ZAVMathPoint2Df to{from.x + kSigns[corner][0] * w * s, from.y - kSigns[corner][1] * h * s};
    ASSERT_EQ(ZAVViewerControlTestControl::DragManipulator(*Viewer(), ("SizeManip" + std::to_string(corner)).c_str(),
                                                           from, to),
              1);
    float x, y, nw, nh;
    Position(x, y);
    Size(nw, nh);
    EXPECT_NEAR(nw, 2 * w, 1e-4);  // dragged outwards by its own size
    EXPECT_NEAR(nh, 2 * h, 1e-4);
    // The kept point is worked out again from the new position and size. After corner 0 the object
    // starts at 49.5 and is 1 mm wide, which ends at 50.5 as before.
    EXPECT_NEAR(x + (kSigns[opposite][0] > 0 ? nw : 0), keptX, 1e-4);
    EXPECT_NEAR(y + (kSigns[opposite][1] > 0 ? nh : 0), keptY, 1e-4);
  }
  // An unknown manipulator name gives 0, so the 1 expected above does show that the named handle
  // was found.
  EXPECT_EQ(ZAVViewerControlTestControl::DragManipulator(*Viewer(), "NoSuchManip", {0, 0}, {1, 1}), 0);
}

TEST_F(PreviewPanelDrag, AnInactivePanelCannotBeDraggedNorResizedAndAnEmptyObjectIsNotResized) {
  _panel->Deactivate();
  EXPECT_EQ(ZAVDlgUser::Find(_panel, "Origin")->GetSensitivity(), ZAVDlgDisable);
  EXPECT_EQ(ZAVDlgUser::Find(_panel, "Center")->GetSensitivity(), ZAVDlgDisable);
  EXPECT_EQ(Viewer()->GetOverlay(4)->GetGraphicAttributeSet(0) & 1u, 1u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Viewer()->GetOverlay(5 + i)->GetShowMode(), 1);
  const ZAVMathPoint2Df centre = PixelOf(65, 35);
  // The same grab succeeds on an active panel; here nothing takes it, and so nothing is notified.
  EXPECT_EQ(Viewer()->DragPointer(centre, {centre.x + 12, centre.y}), 0);
  EXPECT_EQ(_notified, 0);

  _panel->Activate();
  EXPECT_EQ(ZAVDlgUser::Find(_panel, "Center")->GetSensitivity(), ZAVDlgEnable);
  EXPECT_EQ(Viewer()->GetOverlay(4)->GetGraphicAttributeSet(0) & 1u, 0u);
  _panel->SetObjectSize(0, 20);
  // Whether a handle accepts this drag is left open. What counts is that a width of 0, which
  // allows no ratio, leaves the size and the counter alone.
  DragCorner(2, 10, 10);
  float w, h;
  Size(w, h);
  EXPECT_EQ(w, 0.f);
  EXPECT_EQ(h, 20.f);
  EXPECT_EQ(_notified, 0);
}

TEST_F(PreviewPanelDrag, ALayoutThatCannotBeMadeKeepsThePreviousScale) {
  // A paper without size gives nothing to divide by, so the last valid scale stays in use.
  _panel->SetFormSize(0, 0, 1);  // a paper of no size
  EXPECT_FLOAT_EQ(_panel->GetScale(), 0.6f);
  // Two borders of 15 use up all 30 units, which would bring the scale down to 0.
  Viewer()->SetGraphicSize(30, 30);  // no larger than its border
  EXPECT_FLOAT_EQ(_panel->GetScale(), 0.6f);
  // One bad coordinate rejects the pair: y stays 25 although 3 alone would be valid.
  _panel->SetObjectPosition(NAN, 3);
  float x, y;
  Position(x, y);
  EXPECT_EQ(x, 50.f);
  EXPECT_EQ(y, 25.f);
}

TEST_F(PreviewPanel, APanelWhoseViewerIsGoneStillStoresAndGoesWithoutHarm) {
  Make();
  // The viewer is deleted ahead of the panel that uses it. The panel must then report null and
  // skip drawing, while its setters and buttons go on working.
  ZAVCommandDeletion(Viewer());
  EXPECT_EQ(_panel->GetViewer(), nullptr);
  _panel->SetFormSize(200, 100, 1);
  _panel->SetObjectPosition(3, 4);
  ASSERT_TRUE(ZAVDlgUser::Press(ZAVDlgUser::Find(_panel, "Origin")));
  float x, y;
  Position(x, y);
  // No margins were set, so "Origin" takes x from 3 to 0, and the press is still announced.
  EXPECT_EQ(x, 0.f);
  EXPECT_EQ(_notified, 1);
  _window.reset();  // the manipulators and representations go with the panel
}

TEST_F(PreviewPanel, TheOriginAxesModeDrawsTwoAxesAndNoHandles) {
  Make(1);
  _panel->SetMargins(10, 10, 10, 10);
  _panel->SetFormSize(200, 100, 1);
  _panel->SetObjectSize(80, 40);
  _panel->SetObjectPosition(0, 20);  // its left part lies in the margin
  _panel->Activate();
  // Activating does not enable "Center" in this mode, though "Origin" is available.
  EXPECT_EQ(ZAVDlgUser::Find(_panel, "Center")->GetSensitivity(), ZAVDlgDisable);
  EXPECT_EQ(ZAVDlgUser::Find(_panel, "Origin")->GetSensitivity(), ZAVDlgEnable);
  // The count ends with the object group, so there are no handle overlays and HandlePixel cannot
  // be used here.
  EXPECT_EQ(Viewer()->GetOverlayCount(), 5);
  auto* group = static_cast<ZAV2DBag*>(Viewer()->GetOverlay(4));
  ASSERT_EQ(group->GetChildCount(), 7);
  auto* xAxis = static_cast<ZAV2DLineRep*>(group->GetChild(0));
  // The object spans 0 to 80 mm and the margin hides the first 10. The axis therefore starts at 21
  // units and is 70 mm long, or 42 units.
  EXPECT_FLOAT_EQ(xAxis->GetPoint1().x, 15 + 10 * 0.6f);  // clipped to the left margin
  EXPECT_FLOAT_EQ(xAxis->GetPoint2().x - xAxis->GetPoint1().x, 70 * 0.6f);
  auto* circle = static_cast<ZAV2DArcCircleRep*>(group->GetChild(6));
  // The radius is 5 percent of the mean of the visible sides: (70 + 40) / 2 = 55 mm, which gives
  // 1.65 units. The height counts in full because y 20 to 60 clears the margins.
  EXPECT_FLOAT_EQ(circle->GetRadius(), 0.05f * 0.6f * (70 + 40) / 2);
}

}  // namespace
