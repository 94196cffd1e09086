// The sheet the image viewer lays a page on: its size, turned and grown on rolls,
// the torn edge, the frames, the image area, and the pieces drawn in their order.
#include "ZAVPrintPageRep.h"

#include "ZAVPrint2DShapeRep.h"
#include "ZAVPrintImage.h"
#include "ZAVPrinter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Case {
  float formWidth, formHeight;
  int orientation, rotation, mapToPaper;
  float imageWidth, imageHeight, margin;
  float x = 0, y = 0;
};

ZAVPrintParameters Parameters(const Case& s) {
  ZAVPrintParameters p;
  p.SetCurrentForm(ZAVPrintForm("USER", s.formWidth, s.formHeight, 0, s.orientation));
  p.SetRotation(s.rotation);
  p.SetMapToPaper(s.mapToPaper);
  p.SetScale(1.f);
  p.SetPosition(s.x, s.y);
  p.SetMargins(s.margin, s.margin, s.margin, s.margin);
  return p;
}

ZAVPrintPageLayout Layout(const Case& s, const ZAVPrinter* printer = nullptr) {
  ZAVSmartPtr<ZAVPrintImage> image =
      ZAVSmartPtr<ZAVPrintImage>::Adopt(new ZAVPrintImage("Page", s.imageWidth, s.imageHeight));
  return ZAVPrintPageLayout::Compute(Parameters(s), image.get(), printer);
}

TEST(PageRep, SheetAndImageAreaFollowFormRotationFittingAndRolls) {
  struct Row {
    const char* name;
    Case setup;
    float sheetWidth, sheetHeight;
    int roll, edgeOnTop;
    ZAVMathPoint2Df low, high;
  } rows[] = {
      // Landscape turns the sheet; the image lies at its position, clamped to the margins.
      {"A4 landscape", {210, 297, 1, 0, 0, 100, 50, 10, 20, 30}, 297, 210, 0, 0, {19, 29}, {121, 81}},
      // Best rotation turns a wide image on a portrait sheet.
      {"best rotation", {210, 297, 0, 4, 0, 300, 100, 0}, 210, 297, 0, 0, {-1, -1}, {101, 298}},
      // A roll grows along its length: 2000 x 1.1 + 2 x 10, torn at the top.
      {"roll", {610, 1000, 0, 0, 2, 500, 2000, 10}, 610, 2220, 1, 1, {9, 9}, {501, 2001}},
      // An unrolled square grows in height but tears on the right.
      {"square roll", {610, 610, 0, 0, 2, 500, 500, 0}, 610, 550, 1, 0, {-1, -1}, {501, 501}},
      // Fit in page: k = 190 / 100 on 190 x 277, centred vertically: y = 10 + 43.5.
      {"fit", {210, 297, 0, 0, 1, 100, 100, 10}, 210, 297, 0, 0, {9, 52.5f}, {201, 244.5f}},
      // Fit on a roll keeps the image at the margins.
      {"fit on a roll", {610, 1000, 0, 0, 1, 100, 400, 10}, 610, 460, 1, 1, {9, 9}, {121, 451}},
      // An image reaching past the margins is clamped before the 1 mm.
      {"clamped", {210, 297, 0, 0, 0, 300, 400, 10, -5, -5}, 210, 297, 0, 0, {9, 9}, {201, 288}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const ZAVPrintPageLayout layout = Layout(row.setup);
    EXPECT_FLOAT_EQ(layout.sheetWidth, row.sheetWidth);
    EXPECT_FLOAT_EQ(layout.sheetHeight, row.sheetHeight);
    EXPECT_EQ(layout.roll, row.roll);
    EXPECT_EQ(layout.edgeOnTop, row.edgeOnTop);
    EXPECT_FLOAT_EQ(layout.imageAreaLow.x, row.low.x);
    EXPECT_FLOAT_EQ(layout.imageAreaLow.y, row.low.y);
    EXPECT_FLOAT_EQ(layout.imageAreaHigh.x, row.high.x);
    EXPECT_FLOAT_EQ(layout.imageAreaHigh.y, row.high.y);
    EXPECT_FLOAT_EQ(layout.shadowOffset, std::max(row.sheetWidth, row.sheetHeight) / 30.f);
  }
}

TEST(PageRep, TheTornEdgeWavesFromTwiceTheDepthDownAndBackToIt) {
  const ZAVPrintPageLayout top = Layout({610, 1000, 0, 0, 2, 500, 2000, 10});
  const float a = 610.f / 25.f;
  EXPECT_EQ(top.edge[0], ZAVMathPoint2Df(0.f, 2220.f - a));
  EXPECT_FLOAT_EQ(top.edge[1].x, 0.f);
  EXPECT_FLOAT_EQ(top.edge[1].y, 2220.f + 2 * a);
  EXPECT_FLOAT_EQ(top.edge[50].x, 610.f);
  EXPECT_NEAR(top.edge[50].y, 2220.f + a, 1e-3);
  // The wave's lowest point, a quarter turn past the half: cos = -1 at i = 49 * 2 / 3.
  float lowest = top.edge[1].y;
  for (int i = 1; i <= 50; ++i) lowest = std::min(lowest, top.edge[i].y);
  EXPECT_NEAR(lowest, 2220.f, 0.05f);
  EXPECT_EQ(top.edge[51], ZAVMathPoint2Df(610.f, 2220.f - a));

  const ZAVPrintPageLayout right = Layout({610, 610, 0, 0, 2, 500, 500, 0});
  const float b = 550.f / 25.f;
  EXPECT_EQ(right.edge[0], ZAVMathPoint2Df(610.f - b, 0.f));
  EXPECT_FLOAT_EQ(right.edge[1].x, 610.f + 2 * b);
  EXPECT_FLOAT_EQ(right.edge[50].y, 550.f);
  EXPECT_EQ(right.edge[51], ZAVMathPoint2Df(610.f - b, 550.f));
}

TEST(PageRep, AnAutomaticOrientationTakesTheDefaultPrintersAndAsksForBestRotation) {
  ZAVPrinter printer("Plotter", "plotter", "PDF", 1);
  printer.SetDefaultForm(ZAVPrintForm("A3", 0, 0, 0, 1));
  printer.SetPhysicalMargins(3, 4, 5, 6);
  const ZAVPrintPageLayout layout = Layout({210, 297, 2, 0, 0, 100, 300, 0}, &printer);
  EXPECT_EQ(layout.bestRotation, 1);
  EXPECT_FLOAT_EQ(layout.sheetWidth, 297.f);  // landscape, from the printer
  EXPECT_FLOAT_EQ(layout.imageAreaHigh.x, 298.f);  // turned: 300 across, clamped to the sheet
  // The printable area: left 3, bottom 6, inside the right 4 and the top 5.
  EXPECT_FLOAT_EQ(layout.printableArea.x, 3.f);
  EXPECT_FLOAT_EQ(layout.printableArea.y, 6.f);
  EXPECT_FLOAT_EQ(layout.printableArea.width, 297.f - 7.f);
  EXPECT_FLOAT_EQ(layout.printableArea.height, 210.f - 11.f);
}

TEST(PageRep, ARollIsDrawnShadowEdgeShadowSheetOutlineEdgeThenTheViewersFrames) {
  const ZAVPrintPageLayout layout = Layout({610, 1000, 0, 0, 2, 500, 2000, 10});
  ZAV2DBagRep areaFrames, marginFrames;
  std::unique_ptr<ZAV2DBagRep> page = ZAVPrintPageRep::Build(layout, areaFrames, marginFrames);
  ASSERT_EQ(page->GetChildCount(), 8);
  const auto colour = [&](int i) { return page->GetChild(i)->GetAttributes().color; };
  const ZAVColorRGBA black{0, 0, 0, 255}, white{255, 255, 255, 255};
  EXPECT_EQ(colour(0), black);  // shadow
  EXPECT_EQ(colour(1), black);  // the edge's shadow
  EXPECT_EQ(colour(2), white);  // sheet
  EXPECT_EQ(colour(3), black);  // outline
  EXPECT_EQ(colour(4), white);  // the edge, hiding the outline's straight side
  EXPECT_EQ(colour(5), black);  // the edge's line
  EXPECT_EQ(page->GetChild(6), &areaFrames);
  EXPECT_EQ(page->GetChild(7), &marginFrames);

  ZAVRender render;
  render.Draw(*page);
  const auto& items = render.GetItems();
  ASSERT_EQ(items.size(), 8u);
  const float d = 2220.f / 30.f;
  EXPECT_EQ(items[0].corner1, ZAVMathPoint2Df(d, -d));
  ASSERT_EQ(items[1].kind, ZAVRenderedItem::Polygon);
  ASSERT_EQ(items[1].points.size(), 52u);
  EXPECT_FLOAT_EQ(items[1].points[0].x, layout.edge[0].x + d);
  EXPECT_FLOAT_EQ(items[1].points[0].y, layout.edge[0].y - d);
  EXPECT_EQ(items[4].kind, ZAVRenderedItem::Polygon);
  EXPECT_EQ(items[5].kind, ZAVRenderedItem::Polyline);
  EXPECT_EQ(items[5].points.size(), 52u);
  // The frames: dashed, the printable area in purple, the margins in pink.
  EXPECT_EQ(items[6].attributes.lineType, 6);
  EXPECT_EQ(items[6].attributes.color, (ZAVColorRGBA{183, 2, 138, 255}));
  EXPECT_EQ(items[7].attributes.color, (ZAVColorRGBA{255, 150, 150, 255}));
  EXPECT_EQ(items[7].corner1, ZAVMathPoint2Df(10.f, 10.f));
  EXPECT_EQ(items[7].corner2, ZAVMathPoint2Df(600.f, 2210.f));
  page.reset();  // the frames were shared, not owned
  EXPECT_EQ(areaFrames.GetChildCount(), 1);
}

TEST(PageRep, APlainSheetHasNoEdge) {
  ZAV2DBagRep areaFrames, marginFrames;
  EXPECT_EQ(ZAVPrintPageRep::Build(Layout({210, 297, 1, 0, 0, 100, 50, 10}), areaFrames, marginFrames)->GetChildCount(),
            5);
}

}  // namespace
