// The image viewer: pages laid out in a grid of sheets, the clipped view of a
// one-page image, the zoom shown, the image's own format, the banner's eye point,
// and printing straight from the viewer.
#include "ZAVPrintImageViewerDialog.h"

#include "ZAV2DViewpoint.h"
#include "ZAV3DViewer.h"
#include "ZAVDlgDialog.h"
#include "ZAVNavigation2DViewer.h"
#include "ZAVPrint2DRep.h"
#include "ZAVPrintCoreTestControl.h"
#include "ZAVPrintViewerImage.h"
#include "ZAVPrinterDevice.h"
#include "ZAVTestSupport.h"
#include "ZAVVizDisplayContext.h"

#include <gmock/gmock.h>

#include <cmath>

namespace {

// Opens the image viewer on images built in memory and checks what it lays out, clips, labels and
// prints. SetUp gives one printer and a visible window; A4 and Image build the input, and Open
// puts a viewer into that window. The tests then read the viewer's representations, viewpoints and
// parameters, or press its Print icon and look at the print journal and the message boxes.
// Printers and parameters have to be ready before Open, since the viewer is built from them.
class ImageViewer : public ZAVTestFixture {
protected:
  void SetUp() override {
    ZAVTestFixture::SetUp();
    ZAVPrintCoreTestControl::SetPrinters({ZAVPrinter("Office laser", "\\\\server\\laser", "", 0)});
    _window = new ZAVDlgDialog(InteractiveApplication(), "Window", 0);
    _window->SetVisibility(ZAVDlgShow);
    SetWindow(_window);
  }
  // The window is deleted first and the put-off destructions are run at once, so that both are
  // over before the base fixture takes down its own state.
  void TearDown() override {
    ZAVCommandDeletion(_window);
    ZAVCommand::RunDelayedDestructions();
    ZAVTestFixture::TearDown();
  }
  // An A4 portrait view without margins, the image at the origin.
  static ZAVPrintParameters A4() {
    ZAVPrintParameters parameters;
    parameters.SetCurrentForm(ZAVPrintForm("A4", 0, 0, 0, 0));
    parameters.SetMargins(0, 0, 0, 0);
    parameters.SetMapToPaper(2);
    return parameters;
  }
  // An image of that many pages (each 100 x 50 mm with a line across).
  static ZAVSmartPtr<ZAVPrintImage> Image(int pages = 1) {
    auto image = ZAVSmartPtr<ZAVPrintImage>::Adopt(new ZAVPrintImage("Drawing", 100, 50));
    image->AddLine(0, 0, 100, 50, {});
    // Starts at 2 because the image itself is the first page: Image(3) adds "Page 2" and "Page 3",
    // and Image(1) adds none. The added pages have a size but no line.
    for (int i = 2; i <= pages; ++i) {
      auto page = ZAVSmartPtr<ZAVPrintImage>::Adopt(new ZAVPrintImage(ZAVFormat("Page %d", i), 100, 50));
      image->AddPage(page.get());
    }
    return image;
  }
  // The name "ImageViewer" is the first part of the paths that Control and Press use, such as
  // "ImageViewer/Icons/Print".
  ZAVPrintImageViewerDialog* Open(ZAVPrintImage* image, const ZAVPrintParameters& parameters) {
    return new ZAVPrintImageViewerDialog(_window, "ImageViewer", image, parameters, nullptr);
  }

  ZAVDlgDialog* _window = nullptr;
};

TEST_F(ImageViewer, PagesRunLeftToRightThenDownInCeilSqrtColumnsSpacedByNineTenthsOfTheSheetBox) {
  // An A4 sheet's box: the sheet and its shadow (d = 297 / 30) each enlarged by a
  // tenth: x from -21 to 231 + 9.9, y from -29.7 - 9.9 to 326.7.
  const float bw = 261.9f, bh = 366.3f;
  // The columns are the square root of the page count, rounded up: 4 pages need exactly 2, while 5
  // (2.24) need 3 and 10 (3.16) need 4.
  struct Row {
    int pages, columns;
  } rows[] = {{1, 1}, {2, 2}, {4, 2}, {5, 3}, {10, 4}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.pages);
    ZAVSmartPtr<ZAVPrintImage> image = Image(row.pages);
    ZAVPrintImageViewerDialog* viewer = Open(image.get(), A4());
    ASSERT_EQ(viewer->GetPageCount(), row.pages);
    ASSERT_EQ(viewer->GetPagesBag()->GetChildCount(), row.pages);
    ASSERT_EQ(viewer->GetSheetsBag()->GetChildCount(), row.pages);
    for (int i = 0; i < row.pages; ++i) {
      const auto* cell = static_cast<const ZAV2DBagRep*>(viewer->GetPagesBag()->GetChild(i));
      // For 5 pages in 3 columns, index 4 is in column 1 of row 1: tx = 0.9 * 261.9 = 235.71 and
      // ty = -0.9 * 366.3 = -329.67. The rows go down, hence the minus sign, and the factor 0.9
      // lets neighbouring boxes overlap by a tenth.
      EXPECT_NEAR(cell->GetMatrix().tx, (i % row.columns) * 0.9 * bw, 1e-2) << i;
      EXPECT_NEAR(cell->GetMatrix().ty, -(i / row.columns) * 0.9 * bh, 1e-2) << i;
      // Each cell shows its own page on a sheet of its own.
      EXPECT_EQ(cell->GetChild(0), viewer->GetPrintRep()->GetChild(i));
      const auto* sheet = static_cast<const ZAV2DBagRep*>(viewer->GetSheetsBag()->GetChild(i));
      // The same matrix keeps a sheet under its page. The sheets' cells differ only in place, as
      // they all hold the one page representation.
      EXPECT_EQ(sheet->GetMatrix(), cell->GetMatrix());
      EXPECT_EQ(sheet->GetChild(0), viewer->GetPageRep());
    }
    // Deleted within the pass, while its image is still held and before the next viewer takes the
    // same name.
    ZAVCommandDeletion(viewer);
  }
}

TEST_F(ImageViewer, AOnePageImageIsClippedToItsImageAreaAfterEveryViewChangeAndSeveralPagesNever) {
  ZAVSmartPtr<ZAVPrintImage> one = Image(1);
  ZAVPrintImageViewerDialog* viewer = Open(one.get(), A4());
  // The four values are low x, high x, low y and high y.
  const auto& clip = viewer->GetClippedViewpoint()->GetClippedViewport();
  ASSERT_TRUE(clip.has_value());
  // The image (100 x 50 at the origin) enlarged by 1 mm.
  EXPECT_THAT(*clip, testing::ElementsAre(-1.f, 101.f, -1.f, 51.f));
  ZAV2DViewpoint* main = viewer->GetViewer()->GetMain2DViewpoint();
  // The clip is taken away by hand, so that finding it again proves that the zoom change has set
  // it. Doubling the zoom makes sure that there is a change.
  viewer->GetClippedViewpoint()->ResetClippedViewport();
  main->SetZoom(main->GetZoom() * 2);
  EXPECT_TRUE(viewer->GetClippedViewpoint()->GetClippedViewport().has_value());
  EXPECT_EQ(viewer->GetClippedViewpoint()->GetZoom(), main->GetZoom());

  ZAVSmartPtr<ZAVPrintImage> three = Image(3);
  ZAVPrintImageViewerDialog* pages = Open(three.get(), A4());
  // A view change is made here too, because that is what would set a clip on a one-page image.
  pages->GetViewer()->GetMain2DViewpoint()->SetZoom(1.0);
  EXPECT_FALSE(pages->GetClippedViewpoint()->GetClippedViewport().has_value());
}

TEST_F(ImageViewer, TheZoomLabelShowsTheMainViewpointsZoomInPerCent) {
  ZAVSmartPtr<ZAVPrintImage> image = Image();
  ZAVPrintImageViewerDialog* viewer = Open(image.get(), A4());
  ZAV2DViewpoint* main = viewer->GetViewer()->GetMain2DViewpoint();
  // Reads the control afresh at each call, so the same lambda serves before and after the zoom
  // change.
  const auto label = [this] { return Control("ImageViewer/Icons/Zoom")->GetTitle().Str(); };
  EXPECT_EQ(label(), ZAVFormat("     [%6.0f %%]   ", main->GetZoom() * 100).Str());
  // 1.234 is 123.4 per cent; the format rounds it to 123 and pads it to six places, which gives
  // the three blanks after the bracket.
  main->SetZoom(1.234);
  EXPECT_EQ(label(), "     [   123 %]   ");
  // rfind with position 0 can match only at the start, so this checks that the title begins with
  // "A4 ".
  EXPECT_EQ(Control("ImageViewer/Icons/Form")->GetTitle().Str().rfind("A4 ", 0), 0u);
}

TEST_F(ImageViewer, TheImagesOwnFormatIgnoresMarginsPositionAndScale) {
  auto image = ZAVSmartPtr<ZAVPrintImage>::Adopt(new ZAVPrintImage("Plan", 297, 210));
  ZAVPrintParameters parameters = A4();
  parameters.SetImageFormatUse(1);
  // Margins, scale and position all get values other than the expected 0 and 1, so the check below
  // shows that they were dropped and not just left unset.
  parameters.SetMargins(20, 20, 20, 20);
  parameters.SetScale(3);
  parameters.SetPosition(50, 50);
  ZAVPrintImageViewerDialog* viewer = Open(image.get(), parameters);
  // These are the parameters the viewer works with, not the ones passed in.
  const ZAVPrintParameters& view = viewer->GetParameters();
  EXPECT_EQ(view.GetCurrentForm().GetUnicodeName().Str(), "A4");
  EXPECT_EQ(view.GetCurrentForm().GetOrientation(), 1);  // wider than tall
  float l, r, t, b, x, y;
  view.GetMargins(l, r, t, b);
  view.GetPosition(x, y);
  EXPECT_EQ(std::vector<float>({l, r, t, b, x, y, view.GetScale()}), std::vector<float>({0, 0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(view.GetMapToPaper(), 2);
  ZAVMathPoint2Df low, high;
  viewer->GetImageArea(low, high);
  // The 297 x 210 sheet enlarged by 1 mm, as for the clip of a one-page image.
  EXPECT_EQ(high, ZAVMathPoint2Df(298.f, 211.f));  // the whole landscape sheet
}

// The word $EYE is replaced by coordinates with six decimals: the three of the eye point for a 3D
// viewer, the two of the viewpoint's origin for a flat one. A banner without $EYE stays as it is.
TEST_F(ImageViewer, TheBannersEyeIsWhereTheViewerOfAViewerImageLooksFrom) {
  ZAV3DViewer model;
  model.GetMain3DViewpoint().SetEyePoint(1.5, -2, 300);
  auto image = ZAVSmartPtr<ZAVPrintImage>::Adopt(new ZAVPrintViewerImage(&model, 200, 100));
  ZAVPrintParameters parameters = A4();
  parameters.SetBanner("Seen from $EYE");
  EXPECT_EQ(Open(image.get(), parameters)->GetBannerRep()->GetParameters().GetBanner().Str(),
            "Seen from 1.500000, -2.000000, 300.000000");

  ZAVViewer flat;
  flat.GetMain2DViewpoint()->SetOrigin(10, 20);
  auto flatImage = ZAVSmartPtr<ZAVPrintImage>::Adopt(new ZAVPrintViewerImage(&flat, 200, 100));
  EXPECT_EQ(Open(flatImage.get(), parameters)->GetBannerRep()->GetParameters().GetBanner().Str(),
            "Seen from 10.000000, 20.000000");
  parameters.SetBanner("No eye here");
  EXPECT_EQ(Open(flatImage.get(), parameters)->GetBannerRep()->GetParameters().GetBanner().Str(), "No eye here");
}

TEST_F(ImageViewer, PrintOnItsOwnPrintsTheImageOnTheDefaultPrinterAndGivesTheDisplayContextBack) {
  ZAVSmartPtr<ZAVPrintImage> image = Image();
  ZAVPrintImageViewerDialog* viewer = Open(image.get(), A4());
  ZAVVizDisplayContext* context = viewer->GetViewer()->GetDisplayContext();
  ASSERT_NE(context, nullptr);
  EXPECT_EQ(context->GetPixelThickness(63), ZAVGetPixelThickness(63, 0));
  EXPECT_EQ(Control("ImageViewer/Icons/Print")->GetShortHelp().Str(), "Office laser");
  // The journal is shared by all devices, so it is emptied for the count of 1 below to mean this
  // print alone.
  ZAVPrintDevice::ClearJournal();
  ASSERT_TRUE(Press("ImageViewer/Icons/Print"));
  ASSERT_EQ(ZAVPrintDevice::GetJournal().size(), 1u);
  const ZAVPrintJobRecord& job = ZAVPrintDevice::GetJournal()[0];
  EXPECT_EQ(job.printer.Str(), "Office laser");
  EXPECT_THAT(job.images, testing::ElementsAre(ZAVUnicodeString("Drawing")));
  // Compares pointers: after printing, the viewer must hold the very same context object, not an
  // equal one.
  EXPECT_EQ(viewer->GetViewer()->GetDisplayContext(), context);
  EXPECT_TRUE(BoxesShown().empty());
}

TEST_F(ImageViewer, ADirectPrintThatFailsSaysSo) {
  // Replaces the printer from SetUp with an empty list, which makes the print fail.
  ZAVPrintCoreTestControl::SetPrinters({});
  ZAVSmartPtr<ZAVPrintImage> image = Image();
  ZAVPrintImageViewerDialog* viewer = Open(image.get(), A4());
  ZAVVizDisplayContext* context = viewer->GetViewer()->GetDisplayContext();
  // Given ahead, since the box comes up while the icon is being pressed.
  Answer("PrintFailed", ZAVDlgNotifyOK);
  ASSERT_TRUE(Press("ImageViewer/Icons/Print"));
  ASSERT_EQ(ZAVDlgBoxes::Shown().size(), 1u);
  EXPECT_EQ(ZAVDlgBoxes::Shown()[0].text, "Cannot print image.");
  EXPECT_EQ(ZAVDlgBoxes::Shown()[0].title, "Print");
  // The context must come back on the failing path as well.
  EXPECT_EQ(viewer->GetViewer()->GetDisplayContext(), context);
}

TEST_F(ImageViewer, LinesAreDrawnWithTheContextsPixelWidthOfTheirPen) {
  auto image = ZAVSmartPtr<ZAVPrintImage>::Adopt(new ZAVPrintImage("Pens", 100, 50));
  image->AddLine(0, 0, 100, 0, {0, 0, 0, 0.1f});
  image->AddLine(0, 10, 100, 10, {0, 0, 0, 2.0f});
  ZAVPrintImageViewerDialog* viewer = Open(image.get(), A4());
  ZAVRender render;
  render.Draw(*viewer->GetPrintRep());
  ASSERT_EQ(render.GetItems().size(), 2u);
  // The index is ten times the pen's width: 0.1 gives 1 and 2.0 gives 20. The items come in the
  // order in which the lines were added.
  EXPECT_EQ(render.GetItems()[0].attributes.thickness, ZAVGetPixelThickness(1, 0));
  EXPECT_EQ(render.GetItems()[1].attributes.thickness, ZAVGetPixelThickness(20, 0));
}

// A null image is accepted, but GetViewer then returns null, so callers must check it. Reset has
// to cope with the missing viewer too.
TEST_F(ImageViewer, WithoutAnImageTheFrameStaysEmpty) {
  ZAVPrintImageViewerDialog* viewer = Open(nullptr, A4());
  EXPECT_EQ(viewer->GetViewer(), nullptr);
  EXPECT_EQ(viewer->GetPageCount(), 0);
  viewer->Reset();
}

}  // namespace
