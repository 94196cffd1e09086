// The print image preview: the parameters it adapts, the sheet it draws (shadow,
// torn edge of roll paper, frames), where the image lands, and the viewer it fills.
#include "ZAVPrtImagePreview.h"

#include "ZAVPrint2DShapeRep.h"
#include "ZAVPrintVisuParameters.h"
#include "ZAVTestSupport.h"

#include <filesystem>

namespace {

// Drives the preview through ComputeViewer, the step that adapts the parameters, builds what the
// viewer shows and fixes the image area, so results are read after it. Adapted parameters and the
// area come back through getters, while shapes are checked by drawing a rep into a ZAVRender and
// reading its item list in drawing order, in millimetres. The tests address reps by index: 0 holds
// the sheets, 1 the pages, 2 the printable-area frame and 3 the margin frame. Changing that order,
// or the order of shapes in the sheet cell, breaks the expectations even if the picture looks
// alike.
class PrtImagePreview : public ZAVTestFixture {
protected:
  ZAVSmartPtr<ZAVPrintImage> Image(float w, float h) {
    auto image = ZAVSmartPtr<ZAVPrintImage>::Adopt(new ZAVPrintImage("drawing", w, h));
    image->AddRectangle(0, 0, w, h, {});
    return image;
  }
  // The neutral starting point: scale 1, position 0, no rotation and one margin for all four
  // sides, so a test changes just what it is about. The form is given with zero width and height,
  // yet the sheet comes out as 210 by 297, so its size follows from the name.
  static ZAVPrintParameters A4(int mapToPaper, float margin = 0) {
    ZAVPrintParameters p;
    p.SetCurrentForm(ZAVPrintForm("A4", 0, 0));
    p.SetMargins(margin, margin, margin, margin);
    p.SetMapToPaper(mapToPaper);
    p.SetScale(1);
    p.SetPosition(0, 0);
    p.SetRotation(0);
    return p;
  }
  // The sheet shapes of the one sheet cell, in the order drawn.
  static std::vector<ZAVRenderedItem> SheetItems(ZAVVidCtl2DViewer* viewer) {
    // A fresh render starts with an empty list, so index 0 of the result is the first shape of the
    // sheet. The viewer must already be computed, since rep 0 is dereferenced at once.
    ZAVRender render;
    render.Draw(*viewer->GetRep(0));
    return render.GetItems();
  }
};

// The pixel count is the longer side in millimetres / 25.4 * DPI. The 169 and 170 mm rows bracket
// the limit: 169 / 25.4 * 300 = 1996.06 keeps its 300 DPI, 170 gives 2007.87 and drops to 50. The
// last two rows are far over the limit (11811 pixels) but lack one of the two conditions, so they
// stay at 300.
TEST_F(PrtImagePreview, TheDpiOfALargeCustomQualityImageIsCappedAt50) {
  struct Case {
    const char* name;
    bool visu, custom;
    int dpi;
    float longSide;
    int expected;
  } cases[] = {{"51 DPI, 1000 mm: 2007.87 pixels", true, true, 51, 1000, 50},
               {"300 DPI, 169 mm: 1996.06 pixels", true, true, 300, 169, 300},
               {"300 DPI, 170 mm: 2007.87 pixels", true, true, 300, 170, 50},
               {"50 DPI is never changed", true, true, 50, 5000, 50},
               {"no visualisation parameters", false, true, 300, 1000, 300},
               {"no custom quality", true, false, 300, 1000, 300}};
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    ZAVPrintParameters p = A4(2);
    ZAVPrintVisuParameters visu;
    p.SetVisuParameters(row.visu ? &visu : nullptr);
    p.SetUseCustomQuality(row.custom ? 1 : 0);
    p.SetDPI(row.dpi);
    // The height is the long side here, so a check that looked at the width alone would see half
    // the pixels and miss the cap.
    ZAVSmartPtr<ZAVPrintImage> image = Image(row.longSide / 2, row.longSide);
    ZAVPrtImagePreview preview(image.get(), p);
    preview.ComputeViewer();
    EXPECT_EQ(preview.GetPrintParameters().GetDPI(), row.expected);
  }
}

TEST_F(PrtImagePreview, AnImageOnItsOwnFormatGetsTheStandardFormOfItsSize) {
  // Every setting checked below starts at a value other than the expected one (A4, margins 10,
  // scale 3, position 5, one rotation step, mapping 0), so a setting left untouched fails the
  // test.
  ZAVPrintParameters p = A4(0, 10);
  p.SetImageFormatUse(1);
  p.SetScale(3);
  p.SetPosition(5, 5);
  p.SetRotation(1);
  ZAVSmartPtr<ZAVPrintImage> image = Image(297, 420);  // A3
  ZAVPrtImagePreview preview(image.get(), p);
  preview.ComputeViewer();
  const ZAVPrintParameters& adapted = preview.GetPrintParameters();
  EXPECT_EQ(adapted.GetCurrentForm().GetUnicodeName().Str(), "A3");
  float l, r, t, b, x, y;
  adapted.GetMargins(l, r, t, b);
  adapted.GetPosition(x, y);
  EXPECT_EQ(std::vector<float>({l, r, t, b, x, y}), std::vector<float>(6, 0.f));
  EXPECT_EQ(adapted.GetScale(), 1.f);
  EXPECT_EQ(adapted.GetMapToPaper(), 1);
  EXPECT_EQ(adapted.GetRotation(), 0);
}

TEST_F(PrtImagePreview, TheSheetHasItsShadowOutlineAndFrames) {
  ZAVPrintParameters p = A4(2, 20);
  ZAVSmartPtr<ZAVPrintImage> image = Image(100, 100);
  ZAVPrtImagePreview preview(image.get(), p);
  // The order is left, right, top, bottom. The printable frame therefore runs from (left, bottom)
  // = (5, 8) to (210 - right, 297 - top) = (204, 290), with y growing upwards.
  preview.SetPhysicalMargins(5, 6, 7, 8);
  ZAVVidCtl2DViewer* viewer = preview.ComputeViewer();
  ASSERT_TRUE(viewer);
  ASSERT_EQ(viewer->GetRepCount(), 4) << "sheets, pages, printable-area frame, margin frame";
  for (int i = 0; i < 4; ++i) EXPECT_EQ(viewer->GetRepRole(i), 1);

  const std::vector<ZAVRenderedItem> sheet = SheetItems(viewer);
  ASSERT_EQ(sheet.size(), 3u) << "shadow, sheet, outline";
  // The shadow's offset is a thirtieth of the sheet's height, here 9.9 mm to the right and down:
  // it spans (9.9, -9.9) to (219.9, 287.1). It has to be drawn first so that the white sheet
  // covers all but the strip at the right and bottom.
  const float d = 297.f / 30.f;
  EXPECT_EQ(sheet[0].corner1, ZAVMathPoint2Df(d, -d));
  EXPECT_EQ(sheet[0].corner2, ZAVMathPoint2Df(d + 210, -d + 297));
  EXPECT_EQ(sheet[0].attributes.color, (ZAVColorRGBA{0, 0, 0, 255}));
  EXPECT_EQ(sheet[1].fill, 1);
  EXPECT_EQ(sheet[1].attributes.color, (ZAVColorRGBA{255, 255, 255, 255}));
  EXPECT_EQ(sheet[2].fill, 0);
  EXPECT_EQ(sheet[2].corner2, ZAVMathPoint2Df(210, 297));

  // Both frames go into one render, whose items add up across Draw calls, so item 0 is the
  // printable area and item 1 the margins.
  ZAVRender frames;
  frames.Draw(*viewer->GetRep(2));
  frames.Draw(*viewer->GetRep(3));
  ASSERT_EQ(frames.GetItems().size(), 2u);
  const ZAVRenderedItem& printable = frames.GetItems()[0];
  EXPECT_EQ(printable.corner1, ZAVMathPoint2Df(5, 8));
  EXPECT_EQ(printable.corner2, ZAVMathPoint2Df(210 - 6, 297 - 7));
  EXPECT_EQ(printable.attributes.color, (ZAVColorRGBA{183, 2, 138, 255}));
  EXPECT_EQ(printable.attributes.lineType, 6);
  const ZAVRenderedItem& margin = frames.GetItems()[1];
  EXPECT_EQ(margin.corner1, ZAVMathPoint2Df(20, 20));
  EXPECT_EQ(margin.corner2, ZAVMathPoint2Df(190, 277));
  EXPECT_EQ(margin.attributes.color, (ZAVColorRGBA{255, 150, 150, 255}));

  // A second computation replaces what the viewer shows.
  preview.ComputeViewer();
  // The pointer from the first call is still used, so the preview must refill the same viewer.
  // Appending instead of replacing would give 8 reps.
  EXPECT_EQ(viewer->GetRepCount(), 4);

  ZAVViewerPicture picture;
  ASSERT_EQ(viewer->RenderPicture(picture), 0);
  EXPECT_EQ(picture.GetPixel(picture.width / 2, picture.height / 2 + 20), (ZAVColorRGBA{255, 255, 255, 255}))
      << "the sheet";
  EXPECT_EQ(picture.GetPixel(1, 1), (ZAVColorRGBA{0, 0, 0, 255})) << "the viewer's background";
  const std::string png = (std::filesystem::path(SettingFolder()) / "preview.png").string();
  EXPECT_EQ(viewer->SavePicture(png), 0);
  EXPECT_TRUE(std::filesystem::exists(png));
}

TEST_F(PrtImagePreview, RollPaperGrowsWithTheImageAndIsTornAlongItsFreeEdge) {
  // "Roll 24 in" (609.6 mm wide), portrait; a 500 by 1000 mm image: the sheet is
  // 1000 * 1.1 = 1100 mm high, a = 609.6 / 25 = 24.384, d = 1100 / 30.
  ZAVPrintParameters p = A4(2);
  p.SetCurrentForm(ZAVPrintForm("Roll 24 in", 0, 0));
  ZAVSmartPtr<ZAVPrintImage> image = Image(500, 1000);
  ZAVPrtImagePreview preview(image.get(), p);
  const std::vector<ZAVRenderedItem> sheet = SheetItems(preview.ComputeViewer());
  ASSERT_EQ(sheet.size(), 6u) << "shadow, tear shadow, sheet, outline, torn paper, tear line";
  EXPECT_EQ(sheet[2].corner2, ZAVMathPoint2Df(609.6f, 1100.f));
  const ZAVRenderedItem& tear = sheet[5];
  ASSERT_EQ(tear.kind, ZAVRenderedItem::Polyline);
  // Point 0 and point 51 are the ends of the strip, at 1100 - a = 1075.616, and the 50 points
  // between them are the wave, so wave step i is point i + 1. The wave starts at 1100 + 2a =
  // 1148.768 and ends on the right edge at 1100 + a = 1124.384.
  ASSERT_EQ(tear.points.size(), 52u);
  EXPECT_NEAR(tear.points[0].y, 1075.616, 1e-3);
  EXPECT_NEAR(tear.points[1].y, 1148.768, 1e-3);
  EXPECT_NEAR(tear.points[50].x, 609.6, 1e-3);
  EXPECT_NEAR(tear.points[50].y, 1124.384, 1e-3);
  EXPECT_NEAR(tear.points[51].y, 1075.616, 1e-3);
  // The two end points are left out because they lie below the sheet's edge and would win. The
  // wave's own minimum, 1100.0125, stays just above the edge at 1100.
  const auto lowest = std::min_element(tear.points.begin() + 1, tear.points.end() - 1,
                                       [](const ZAVMathPoint2Df& a, const ZAVMathPoint2Df& b) { return a.y < b.y; });
  EXPECT_EQ(lowest - tear.points.begin(), 34) << "the wave's i = 33";
  EXPECT_NEAR(lowest->y, 1100.0125, 1e-3);
  EXPECT_EQ(sheet[4].kind, ZAVRenderedItem::Polygon);
  EXPECT_EQ(sheet[4].attributes.color, (ZAVColorRGBA{255, 255, 255, 255}));
  const float d = 1100.f / 30.f;
  EXPECT_NEAR(sheet[1].points[0].x, d, 1e-3) << "the tear's shadow is moved by (d, -d)";
  EXPECT_NEAR(sheet[1].points[0].y, 1075.616 - d, 1e-3);
}

// The area is computed, clamped and then widened by 1 mm on every side. In the first row the space
// inside the margins is 190 by 277, so the square is scaled by 1.9 to 190 and centred at (297 -
// 190) / 2 = 53.5. In the portrait row the turned image is 300 high, is clamped to 297 and ends at
// 298.
TEST_F(PrtImagePreview, TheImageAreaFollowsFittingRotationAndPosition) {
  struct Case {
    const char* name;
    int mapToPaper, rotation, orientation;
    float w, h, margin;
    ZAVMathPoint2Df lower, upper;
  } cases[] = {
      // 190 by 190 at (10, 53.5), clamped to the margins, 1 mm larger.
      {"fit in page, A4, 10 mm margins, 100 by 100", 1, 0, 0, 100, 100, 10, {9, 52.5f}, {201, 244.5f}},
      {"best rotation on portrait: 300 by 200 stands as 200 by 300", 0, 4, 0, 300, 200, 0, {-1, -1}, {201, 298}},
      {"best rotation on landscape: it stays 300 by 200", 0, 4, 1, 300, 200, 0, {-1, -1}, {298, 201}},
      {"a quarter turn", 0, 1, 0, 100, 50, 0, {-1, -1}, {51, 101}},
      {"no size under fit in page: nothing to divide", 1, 0, 0, 0, 0, 10, {9, 9}, {11, 11}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    ZAVPrintParameters p = A4(row.mapToPaper, row.margin);
    // The form is a copy, so the new orientation reaches the parameters only when the form is set
    // again.
    ZAVPrintForm form = p.GetCurrentForm();
    form.SetOrientation(row.orientation);
    p.SetCurrentForm(form);
    p.SetRotation(row.rotation);
    ZAVSmartPtr<ZAVPrintImage> image = Image(row.w, row.h);
    ZAVPrtImagePreview preview(image.get(), p);
    preview.ComputeViewer();
    ZAVMathPoint2Df lower, upper;
    preview.GetImageArea(lower, upper);
    EXPECT_NEAR(lower.x, row.lower.x, 1e-3);
    EXPECT_NEAR(lower.y, row.lower.y, 1e-3);
    EXPECT_NEAR(upper.x, row.upper.x, 1e-3);
    EXPECT_NEAR(upper.y, row.upper.y, 1e-3);
  }
}

TEST_F(PrtImagePreview, OnePageIsOneSheetCellAndOnePageCellShowingThePage) {
  ZAVSmartPtr<ZAVPrintImage> image = Image(100, 50);
  // The parameters are a temporary that is gone after this line, so ComputeViewer works from what
  // the constructor kept.
  ZAVPrtImagePreview preview(image.get(), A4(0));
  ZAVVidCtl2DViewer* viewer = preview.ComputeViewer();
  EXPECT_EQ(preview.GetPageCount(), 1);
  auto* sheets = dynamic_cast<ZAV2DBagRep*>(viewer->GetRep(0));
  auto* pages = dynamic_cast<ZAV2DBagRep*>(viewer->GetRep(1));
  ASSERT_TRUE(sheets && pages);
  ASSERT_EQ(sheets->GetChildCount(), 1);
  ASSERT_EQ(pages->GetChildCount(), 1);
  EXPECT_EQ(static_cast<ZAV2DBagRep*>(sheets->GetChild(0))->GetMatrix(), ZAV3x3Matrix());
  ZAVRender render;
  render.Draw(*pages);
  ASSERT_EQ(render.GetItems().size(), 1u) << "the image's frame on the page";
  EXPECT_EQ(render.GetItems()[0].kind, ZAVRenderedItem::Polyline);
}

TEST_F(PrtImagePreview, WithoutAnImageTheGivenParametersAreIgnored) {
  ZAVPrintParameters p = A4(0);
  // 123 is a marker value: finding it again would show that the parameters were taken over
  // although the image is null.
  p.SetDPI(123);
  ZAVPrtImagePreview preview(nullptr, p);
  EXPECT_NE(preview.GetPrintParameters().GetDPI(), 123);
  ASSERT_TRUE(preview.GetCurrentViewer());
  ZAVSmartPtr<ZAVPrintImage> image = Image(10, 10);
  preview.SetPrintImage(image.get());
  preview.SetPrintImage(nullptr);
  ZAVRender render;
  render.Draw(*preview.ComputeViewer()->GetRep(1));
  EXPECT_EQ(render.GetItems().size(), 1u) << "a null image keeps the one set before";

  // Unlike the preview above, this one was given neither parameters nor an image, and computing it
  // yields null, so callers must check the result before drawing.
  ZAVPrtImagePreview bare;
  EXPECT_EQ(bare.ComputeViewer(), nullptr);
}

}  // namespace
