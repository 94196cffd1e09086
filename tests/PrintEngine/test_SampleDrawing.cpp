// The sample drawing is a real drawing: printed at full size on A3 it is one page of
// that size whose texts a PDF reader finds.
#include "ZAVPrintDocument.h"
#include "ZAVPrintViewerImage.h"
#include "ZAVViewer.h"
#include "ZAVPrinterDevice.h"
#include "ZAVTestProgram.h"
#include "ZAVTestSupport.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

// Inspects the built-in sample drawing in memory first and then as a printed PDF, read back with
// pdfinfo and pdftotext.
class SampleDrawing : public ZAVTestFixture {};

TEST_F(SampleDrawing, StaysOnItsSheetAndHoldsPathsShapesAndTexts) {
  ZAVPrintDocument* sample = ZAVPrintDocument::CreateSampleDrawing();
  const ZAVPrintImage* sheet = sample->GetPage(1);
  // Counted by the primitive's kind as index, so a new kind beyond 2 needs a longer array.
  int kinds[3] = {0, 0, 0};
  for (const ZAVPrintPrimitiveView& p : sheet->GetPrimitives()) {
    ++kinds[p.kind];
    for (const ZAVPrintPoint& point : p.points) {
      EXPECT_GE(point.x, 0.f);
      EXPECT_LE(point.x, sheet->GetWidth());
      EXPECT_GE(point.y, 0.f);
      EXPECT_LE(point.y, sheet->GetHeight());
    }
  }
  EXPECT_GT(kinds[ZAVPrintPrimitive::Path], 10);
  EXPECT_GE(kinds[ZAVPrintPrimitive::Polygon], 1);
  EXPECT_GE(kinds[ZAVPrintPrimitive::Text], 3);
  // The page was not given a reference of its own here, so it is used only before the document is
  // released.
  sample->Release();
}

TEST_F(SampleDrawing, HasTheSheetsAskedForEachNumberedInItsNameAndTitleBlock) {
  const struct {
    int asked, made;
  } rows[] = {{3, 3}, {1, 1}, {0, 1}, {-5, 1}, {ZAVPrintDocument::kMaxSampleSheets + 1, ZAVPrintDocument::kMaxSampleSheets}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.asked);
    ZAVPrintDocument* sample = ZAVPrintDocument::CreateSampleDrawing(row.asked);
    ASSERT_EQ(sample->GetPageCount(), row.made);
    const ZAVPrintImage* last = sample->GetPage(row.made);
    EXPECT_EQ(last->GetDescription().Str(), "Sample drawing.Sheet." + std::to_string(row.made));
    // The last sheet's number equals the total, so for three sheets the text is "Sheet 3 / 3
    // A3". The whole text must match, blanks included.
    const std::string title = "Sheet " + std::to_string(row.made) + " / " + std::to_string(row.made) + "   A3";
    EXPECT_TRUE(std::any_of(last->GetPrimitives().begin(), last->GetPrimitives().end(),
                            [&](const ZAVPrintPrimitiveView& p) { return p.text.Str() == title; }));
    sample->Release();
  }
}

TEST_F(SampleDrawing, PrintsAtFullSizeOnA3) {
  ZAVPrintDocument* sample = ZAVPrintDocument::CreateSampleDrawing();
  ZAVPrintParameters p;
  p.SetCurrentForm(ZAVPrintForm("A3", 0, 0, 0, 1));
  p.SetMapToPaper(2);
  const std::string path = SettingFolder() + "/sample.pdf";
  // The device still exists when the PDF is read below, so Print itself has to leave a finished
  // file behind.
  ZAVPrinterDevice device(ZAVPrinter("PDF file", "Setting : PDF file", "PDF", 1), path);
  ASSERT_EQ(sample->GetPage(1)->Print(&device, p), 1);
  sample->Release();
  const std::string info = ZAVRunProgram(SettingFolder(), {"pdfinfo", path}).out;
  EXPECT_THAT(info, testing::HasSubstr("Pages:           1"));
  // The page is A3 on its long side, in points: 420 / 25.4 * 72 = 1190.55 and 297 / 25.4 * 72 =
  // 841.89.
  EXPECT_THAT(info, testing::ContainsRegex("Page size: +1190.55 x 841.89"));
  // The "-" makes pdftotext write to its standard output, where the run collects it. Finding the
  // words shows that they were printed as text and not as drawn shapes.
  const std::string text = ZAVRunProgram(SettingFolder(), {"pdftotext", path, "-"}).out;
  for (const char* expected : {"Sample drawing", "Scale 1:1", "220"}) EXPECT_THAT(text, testing::HasSubstr(expected));
}

}  // namespace

namespace {

TEST_F(SampleDrawing, AViewerImageHoldsWhatTheViewerShows) {
  ZAVViewer viewer("Viewer", 300, 200);
  // These colour parts are exact in binary, so the pen can be compared for equality below.
  viewer.SetBackgroundColor(0.5f, 0.25f, 1.f, 1.f);
  auto* image = new ZAVPrintViewerImage(&viewer, 300, 200);
  // Nothing was added to the viewer, so its image holds the background alone: a polygon in the
  // background colour, whose third point is the corner opposite the origin at the full 300 x 200.
  ASSERT_EQ(image->GetPrimitives().size(), 1u);
  const ZAVPrintPrimitiveView background = image->GetPrimitives()[0];
  EXPECT_EQ(background.kind, ZAVPrintPrimitive::Polygon);
  EXPECT_EQ(background.pen, (ZAVPrintPen{0.5f, 0.25f, 1.f, 0}));
  EXPECT_EQ(background.points[2], (ZAVPrintPoint{300, 200}));
  image->Release();
}

}  // namespace
