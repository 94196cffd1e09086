// What a viewpoint shows of the bags it holds: children moved by their bag's
// matrix, a child shared by several bags drawn under each and destroyed by its
// owner only, and a clipped viewport that cuts what lies outside it.
#include "ZAV2DViewpoint.h"
#include "ZAV2DViewer.h"
#include "ZAVDlgDialog.h"
#include "ZAVTestSupport.h"

#include <memory>

namespace {

class ViewpointsAndBags : public ZAVTestFixture {
protected:
  // A viewer of 200 x 100 pixels at zoom 1, origin 0: model units are pixels.
  void SetUp() override {
    ZAVTestFixture::SetUp();
    _window = std::make_unique<ZAVDlgDialog>(nullptr, "Window", 0);
    _viewerPtr = new ZAV2DViewer(_window.get(), "Viewer", 0xc0000, 200, 100, 0);
  }
  void TearDown() override {
    _window.reset();
    ZAVTestFixture::TearDown();
  }
  std::unique_ptr<ZAVDlgDialog> _window;
  ZAV2DViewer* _viewerPtr = nullptr;
};

TEST_F(ViewpointsAndBags, ACellDrawsItsSharedChildMovedByItsMatrixAndLeavesItToItsOwner) {
  auto line = std::make_unique<ZAV2DLineRep>(ZAVMathPoint2Df(0, 0), ZAVMathPoint2Df(10, 5));
  ZAV2DBagRep grid;
  for (double dx : {0.0, 50.0}) {
    auto cell = std::make_unique<ZAV2DBagRep>();
    cell->AddSharedChild(line.get());
    cell->SetMatrix(ZAV3x3Matrix(ZAVMathVector2D(dx, 20)));
    grid.AddChild(std::move(cell));
  }
  _viewerPtr->GetMain2DViewpoint()->AddRep(&grid);
  _viewerPtr->Draw();
  ASSERT_EQ(_viewerPtr->GetDrawnItems().size(), 2u);
  EXPECT_EQ(_viewerPtr->GetDrawnItems()[1].corner1, ZAVMathPoint2Df(50, 20));
  EXPECT_EQ(_viewerPtr->GetDrawnItems()[1].corner2, ZAVMathPoint2Df(60, 25));
  // The grid's box is its cells' boxes, moved.
  ASSERT_TRUE(grid.GetBoundingBox().has_value());
  EXPECT_EQ(*grid.GetBoundingBox(), ZAV2DBoundingBox(0, 60, 20, 25));
  grid.RemoveChild(grid.GetChild(0));
  EXPECT_EQ(line->GetPoint2(), ZAVMathPoint2Df(10, 5));  // still alive: the cell only shared it
  _viewerPtr->GetMain2DViewpoint()->RemoveRep(&grid);
}

TEST_F(ViewpointsAndBags, AClippedViewportCutsLinesAndPolygonsAndDropsWhatLiesOutside) {
  ZAV2DBagRep bag;
  bag.AddChild(std::make_unique<ZAV2DLineRep>(ZAVMathPoint2Df(0, 10), ZAVMathPoint2Df(100, 10)));
  const ZAVMathPoint2Df square[] = {{40, 0}, {80, 0}, {80, 40}, {40, 40}};
  bag.AddChild(std::make_unique<ZAV2DCustomRep>(ZAVGraphicPrimitivePtr(new ZAV2DPolygonGP(square, 4, 1))));
  bag.AddChild(std::make_unique<ZAV2DTextRep>(ZAVMathPoint2Df(90, 90), "outside", 5.f, 0));
  ZAV2DViewpoint* main = _viewerPtr->GetMain2DViewpoint();
  main->AddRep(&bag);
  main->CreateClippedViewport({0, 0}, {50, 50}, 1);
  _viewerPtr->Draw();
  const auto& items = _viewerPtr->GetDrawnItems();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].corner2, ZAVMathPoint2Df(50, 10));
  ASSERT_EQ(items[1].kind, ZAVRenderedItem::Polygon);
  for (const ZAVMathPoint2Df& p : items[1].points) EXPECT_LE(p.x, 50.f);
  main->ResetClippedViewport();
  _viewerPtr->Draw();
  EXPECT_EQ(_viewerPtr->GetDrawnItems().size(), 3u);
  main->RemoveRep(&bag);
}

}  // namespace
