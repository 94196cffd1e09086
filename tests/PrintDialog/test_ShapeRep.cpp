// The previews' shape representation: its bounding rule, its one primitive, culling.
#include "ZAVPrint2DShapeRep.h"
#include "ZAVTestSupport.h"

#include <memory>

namespace {
// A representation without a bounding element yields a far-off box, so a comparison with a real
// box fails instead of reading an empty optional.
ZAV2DBoundingBox Box(const ZAVPrint2DShapeRep& rep) {
  return rep.GetBoundingElement().value_or(ZAV2DBoundingBox(-1e30f, -1e30f, -1e30f, -1e30f));
}
}  // namespace

// The boxes list the x range first and then the y range. For the plain row, x runs from 10 to 110
// and gains 10 on each side, giving 0 to 120; y runs from 20 to 70 and gains 5, giving 15 to 75.
// With a width of -50 from 100 the ends are first ordered to 50 and 100, then widened by 5.
TEST(ShapeRep, ARectangleIsBoundedByATenthOfItsSizeOnEverySide) {
  struct Row { const char* name; float x, y, w, h; ZAV2DBoundingBox expected; };
  const Row rows[] = {
      {"plain", 10.f, 20.f, 100.f, 50.f, {0.f, 120.f, 15.f, 75.f}},
      {"empty is the point", 7.f, -3.f, 0.f, 0.f, {7.f, 7.f, -3.f, -3.f}},
      {"negative width is ordered", 100.f, 0.f, -50.f, 10.f, {45.f, 105.f, -1.f, 11.f}},
      {"negative height is ordered", 0.f, 0.f, 10.f, -20.f, {-1.f, 11.f, -22.f, 2.f}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Filling must not change the box or the corners, so each row is run both ways.
    for (int fill : {0, 1}) {
      ZAVPrint2DShapeRep rep(row.x, row.y, row.w, row.h, fill);
      EXPECT_EQ(Box(rep), row.expected);
      // The primitive keeps the corners as given, the negative size included.
      const auto* rect = dynamic_cast<const ZAV2DRectangleGP*>(rep.GetPrimitive());
      ASSERT_NE(rect, nullptr);
      EXPECT_EQ(rect->GetCorner1(), ZAVMathPoint2Df(row.x, row.y));
      EXPECT_EQ(rect->GetCorner2(), ZAVMathPoint2Df(row.x + row.w, row.y + row.h));
      EXPECT_EQ(rect->GetFill(), fill);
    }
  }
}

TEST(ShapeRep, AMarkerKeepsTheBoundingElementItFinds) {
  ZAVPrint2DShapeRep fresh(3.f, 4.f);
  EXPECT_FALSE(fresh.GetBoundingElement().has_value());
  const auto* marker = dynamic_cast<const ZAV2DMarkerGP*>(fresh.GetPrimitive());
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->GetPoint(), ZAVMathPoint2Df(3.f, 4.f));
  EXPECT_EQ(marker->GetSymbol(), 6);

  ZAVPrint2DShapeRep rep(0.f, 0.f, 10.f, 10.f, 0);
  // The marker at (50, 50) lies outside the rectangle's box, yet the box stays at -1 to 11. Only a
  // new rectangle replaces it: 100 to 120 widened by 2, and a height of 0 with no margin at all.
  rep.SetMarker(50.f, 50.f);
  EXPECT_EQ(Box(rep), ZAV2DBoundingBox(-1.f, 11.f, -1.f, 11.f));
  ASSERT_NE(dynamic_cast<const ZAV2DMarkerGP*>(rep.GetPrimitive()), nullptr);
  rep.SetRectangle(100.f, 0.f, 20.f, 0.f, 1);
  EXPECT_EQ(Box(rep), ZAV2DBoundingBox(98.f, 122.f, 0.f, 0.f));
}

TEST(ShapeRep, ReplacingOrDestroyingDestroysTheOnePrimitive) {
  // The count covers primitives of the whole program, so the test compares with its value at the
  // start and not with zero.
  const int before = ZAVGraphicPrimitive::GetLiveCount();
  {
    ZAVPrint2DShapeRep rep(0.f, 0.f, 1.f, 1.f, 0);
    rep.SetRectangle(1.f, 1.f, 2.f, 2.f, 0);
    rep.SetRectangle(2.f, 2.f, 3.f, 3.f, 1);
    rep.SetMarker(0.f, 0.f);
    // One primitive is left after a constructor and three replacements, so each replacement must
    // have released the one before.
    EXPECT_EQ(ZAVGraphicPrimitive::GetLiveCount(), before + 1);
  }
  EXPECT_EQ(ZAVGraphicPrimitive::GetLiveCount(), before);
}

TEST(ShapeRep, TheRenderDrawsWhatItsCullingTestAccepts) {
  ZAVRender render(ZAV2DBoundingBox(0.f, 100.f, 0.f, 100.f));
  ZAVPrint2DShapeRep inside(10.f, 10.f, 20.f, 20.f, 1);
  inside.SetColor(255);
  inside.SetColorRGBA(10, 20, 30, 255);
  inside.SetLineType(6);
  ZAVPrint2DShapeRep outside(200.f, 200.f, 5.f, 5.f, 0);
  // Only the enlarged box reaches the viewport: 101..., minus a tenth of 10 is 100.
  ZAVPrint2DShapeRep byItsMargin(101.f, 50.f, 10.f, 10.f, 0);
  // This rectangle lies well inside the viewport, so only its show mode can keep it from being
  // drawn.
  ZAVPrint2DShapeRep hidden(10.f, 10.f, 5.f, 5.f, 0);
  hidden.SetShowMode(1, 0);
  ZAVPrint2DShapeRep marker(500.f, 500.f);  // no bounding element: never culled

  for (ZAV2DRep* rep : std::initializer_list<ZAV2DRep*>{&inside, &outside, &byItsMargin, &hidden, &marker}) render.Draw(*rep);
  const auto& items = render.GetItems();
  // The rectangle inside, the one that reaches the edge by its margin and the marker are drawn, in
  // the order given. A box that merely touches the viewport at 100 counts as visible.
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].kind, ZAVRenderedItem::Rectangle);
  EXPECT_EQ(items[0].fill, 1);
  EXPECT_EQ(items[0].attributes.colorIndex, 255);
  EXPECT_EQ(items[0].attributes.color, (ZAVColorRGBA{10, 20, 30, 255}));
  EXPECT_EQ(items[0].attributes.lineType, 6);
  // The drawn corner is 101 and not 100: the margin serves the culling test and never the drawing.
  EXPECT_EQ(items[1].corner1, ZAVMathPoint2Df(101.f, 50.f));
  EXPECT_EQ(items[2].kind, ZAVRenderedItem::Marker);
  EXPECT_EQ(items[2].corner1, ZAVMathPoint2Df(500.f, 500.f));
}

TEST(ShapeRep, ABagDrawsItsChildrenInOrderAndOwnsThem) {
  const int before = ZAVGraphicPrimitive::GetLiveCount();
  {
    ZAV2DBag bag;
    auto* first = bag.AddChild(std::make_unique<ZAVPrint2DShapeRep>(0.f, 0.f, 10.f, 10.f, 1));
    auto* second = bag.AddChild(std::make_unique<ZAVPrint2DShapeRep>(5.f, 5.f));
    // A null child is refused and not counted, so the bag still has two children.
    EXPECT_EQ(bag.AddChild(nullptr), nullptr);
    ASSERT_EQ(bag.GetChildCount(), 2);
    EXPECT_EQ(bag.GetChild(0), first);
    EXPECT_EQ(bag.GetChild(2), nullptr);
    ZAVRender render;
    render.Draw(bag);
    ASSERT_EQ(render.GetItems().size(), 2u);
    EXPECT_EQ(render.GetItems()[1].kind, ZAVRenderedItem::Marker);
    // Removing a child also destroys it. The second call passes an address that no longer belongs
    // to a child, so the bag may only compare it; it finds none and returns 0.
    EXPECT_EQ(bag.RemoveChild(second), 1);
    EXPECT_EQ(bag.RemoveChild(second), 0);
    EXPECT_EQ(ZAVGraphicPrimitive::GetLiveCount(), before + 1);
  }
  EXPECT_EQ(ZAVGraphicPrimitive::GetLiveCount(), before);
}
