// The preview request and its windows: the print preview window with a viewer per
// sheet, the tile preview window with a page per printed tile, their closing, and
// the viewer's publishing kept balanced whatever becomes of the window.
#include "PrintDialogFixture.h"

#include "ZAVPrintImageViewerDialog.h"
#include "ZAVPrintTilePreviewDialog.h"
#include "ZAVPrintTileViewer.h"
#include "l_ZAVPrintDialog.h"

#include "ZAV2DIndicator.h"
#include "ZAV2DViewpoint.h"
#include "ZAVNavigation2DViewer.h"
#include "ZAVPrintCoreTestControl.h"
#include "ZAVPrintTileParameters.h"
#include "ZAVPrintViewerDialog.h"
#include "ZAVPrinterDevice.h"
#include "ZAVViewer.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// Builds the two kinds of preview window, either directly or through the dialog's Preview button,
// and checks their pages, their viewers and how they close. OpenWithViewer attaches the dialog to
// _viewer, whose publish events are collected in _events, so one list shows whether each begin got
// its end. SetWindow decides which window Control, Press, OK and CloseWindow act on, so it has to
// follow the opening of a window and precede the presses meant for it. Images and drawings belong
// to the fixture and are released in TearDown. TilePreview adds a host dialog and a known tile
// grid on top of this.
class Previews : public PrintDialogTest {
protected:
  void SetUp() override {
    PrintDialogTest::SetUp();
    // One callback serves both events and tells them apart by its event argument. It is added
    // before any dialog exists, so the first publish of a test is recorded too.
    for (ZAVCallbackEvent event : {ZAVViewer::VIEWER_BEGIN_PUBLISH, ZAVViewer::VIEWER_END_PUBLISH})
      _viewer.GetCallbackManager().AddCallback(
          &_events, event,
          [this](ZAVCallbackEvent e, void*, ZAVNotification*, void*, ZAVCallbackId) {
            _events.push_back(e == ZAVViewer::VIEWER_BEGIN_PUBLISH ? "begin" : "end");
          },
          nullptr);
  }
  // Images gathered over the whole test are released here. The drawing is null when a test opened
  // no dialog on one, or has already released it itself.
  void TearDown() override {
    for (ZAVPrintImage* image : _images) image->Release();
    if (_drawing) _drawing->Release();
    PrintDialogTest::TearDown();
  }
  // Images pile up in _images over several calls, but the returned list holds just those of this
  // call, and the numbering restarts at "Sheet 1". The default size is an A4 page in mm.
  ZAVListPtrZAVPrintImage Images(int count, float width = 210, float height = 297) {
    ZAVListPtrZAVPrintImage list;
    for (int i = 1; i <= count; ++i) {
      _images.push_back(new ZAVPrintImage(ZAVFormat("Sheet %d", i), width, height));
      list.Append(_images.back());
    }
    return list;
  }
  // Gives a new list on each call. It is handed to the window under test, and the tests do not
  // delete it.
  static ZAVListValZAVString* Names(std::initializer_list<const char*> names) {
    auto* list = new ZAVListValZAVString;
    for (const char* name : names) list->Append(name);
    return list;
  }
  // The dialog on a drawing of sheets of that size, with a viewer attached whose
  // publish events are recorded.
  ZAVPrintDialog* OpenWithViewer(int sheets, float width = 210, float height = 297) {
    // The pointer is overwritten without a release, so a test that opens a second dialog must
    // first release the drawing and set _drawing to null.
    _drawing = new ZAVPrintDocument("Drawing");
    for (int i = 1; i <= sheets; ++i) _drawing->AddPage(ZAVFormat("Drawing.Sheet.%d", i), width, height);
    auto* dialog = new ZAVPrintDialog(InteractiveApplication(), "PrintDialog", _drawing, &_viewer, 0, 0);
    dialog->SetVisibility(ZAVDlgShow);
    ZAVCommand::RunDelayedDestructions();
    SetWindow(dialog);
    return dialog;
  }
  template <class Window>
  Window* Opened(ZAVPrintDialog* dialog, const char* name) {
    // The result is null both when no window has that name and when the window is of another
    // class, so a non-null result proves the name and the type together.
    ZAVDialog* window = ZAVDlgUser::Find(dialog, name);
    return window ? dynamic_cast<Window*>(window) : nullptr;
  }
  static std::vector<std::string> PageNames(ZAVDialog* container) {
    std::vector<std::string> names;
    // The cast is unchecked: the argument must be an existing tab container, never null.
    for (ZAVDlgTabPage* page : static_cast<ZAVDlgTabContainer*>(container)->GetPages()) names.push_back(page->GetName().Str());
    return names;
  }

  std::vector<ZAVPrintImage*> _images;
  // Null while no drawing is held; TearDown relies on this to release it at most once.
  ZAVPrintDocument* _drawing = nullptr;
  // As a member it outlives the dialogs that the tests delete in their bodies.
  ZAVViewer _viewer;
  std::vector<std::string> _events;
};

// Three names for three images are used as they are. Two names for three images are dropped
// altogether, rather than naming the first two pages, and every page becomes "Sheet.n" counted
// from 1.
TEST_F(Previews, SheetPagesAreNamedAfterTheNamesOnlyWhenThereAreAsManyAsImages) {
  ZAVListPtrZAVPrintImage images = Images(3);
  auto* named = new ZAVPrintViewerDialog(InteractiveApplication(), "Named", &images, {}, Names({"A", "B", "C"}));
  SetWindow(named);
  EXPECT_THAT(PageNames(Control("Container")), ElementsAre("A", "B", "C"));
  auto* unnamed = new ZAVPrintViewerDialog(InteractiveApplication(), "Unnamed", &images, {}, Names({"A", "B"}));
  // Both windows are alive now; from here Control looks in the second one.
  SetWindow(unnamed);
  EXPECT_THAT(PageNames(Control("Container")), ElementsAre("Sheet.1", "Sheet.2", "Sheet.3"));
  EXPECT_EQ(unnamed->GetViewerCount(), 3);
  EXPECT_NE(ZAVDlgUser::Find(unnamed, "Sheet.2/Viewer"), nullptr);
  ZAVCommandDeletion(named);
  ZAVCommandDeletion(unnamed);
}

// With one image there is no tab container: the viewer is a direct child of the window, and the
// name given has no page to label. With no image the window still opens, and asking for viewer 0
// gives null.
TEST_F(Previews, OneImageFillsTheWindowAndAnEmptyListGivesAnEmptyWindow) {
  ZAVListPtrZAVPrintImage one = Images(1);
  auto* single = new ZAVPrintViewerDialog(InteractiveApplication(), "Single", &one, {}, Names({"Only"}));
  EXPECT_EQ(ZAVDlgUser::Find(single, "Container"), nullptr);
  ASSERT_NE(single->GetImageViewer(0), nullptr);
  EXPECT_EQ(single->GetImageViewer(0)->GetFather(), single);
  ZAVCommandDeletion(single);  // the names go with it, unshown

  ZAVListPtrZAVPrintImage none;
  auto* empty = new ZAVPrintViewerDialog(InteractiveApplication(), "Empty", &none, {}, nullptr);
  empty->SetVisibility(ZAVDlgShow);
  EXPECT_EQ(empty->GetViewerCount(), 0);
  EXPECT_EQ(empty->GetImageViewer(0), nullptr);
  SetWindow(empty);
  // OK destroys the window, so this one needs no ZAVCommandDeletion.
  ASSERT_TRUE(OK());
  EXPECT_FALSE(ZAVCommand::IsAlive(empty));
}

TEST_F(Previews, PreviewShowsEverySheetAndClosingByOkOrCloseBoxEndsThePublishingOnce) {
  for (bool byCloseBox : {false, true}) {
    SCOPED_TRACE(byCloseBox ? "close box" : "OK");
    // The list lasts for the whole test, so the second pass would otherwise start with the first
    // pass's "begin" and "end".
    _events.clear();
    ZAVPrintDialog* dialog = OpenWithViewer(2);
    ASSERT_TRUE(Press("General/Buttons/Preview"));
    auto* preview = Opened<ZAVPrintViewerDialog>(dialog, "ViewerDialog");
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetVisibility(), ZAVDlgShow);
    EXPECT_THAT(PageNames(ZAVDlgUser::Find(preview, "Container")), ElementsAre("Drawing.Sheet.1", "Drawing.Sheet.2"));
    // The press has returned, yet publishing is still open: it ends when the preview closes, not
    // when the preview has been built.
    EXPECT_THAT(_events, ElementsAre("begin"));
    SetWindow(preview);
    ASSERT_TRUE(byCloseBox ? CloseWindow() : OK());
    EXPECT_FALSE(ZAVCommand::IsAlive(preview));
    EXPECT_THAT(_events, ElementsAre("begin", "end"));
    ZAVCommandDeletion(dialog);
    // Makes room for the drawing of the next pass; the null keeps TearDown from releasing it
    // again.
    _drawing->Release();
    _drawing = nullptr;
  }
}

TEST_F(Previews, APreviewDiscardedForItsProblemsShowsThemAndEndsThePublishing) {
  // 200 m wide at its own size: no paper takes it.
  ZAVPrintDialog* dialog = OpenWithViewer(1, 200000, 100);
  ASSERT_TRUE(Check("NoFitting", true));
  // The answer is set before the press because the message box comes up while the press is being
  // handled.
  Answer("PrintFailed", ZAVDlgNotifyOK);
  ASSERT_TRUE(Press("General/Buttons/Preview"));
  EXPECT_THAT(BoxesShown(), ElementsAre("PrintFailed"));
  EXPECT_EQ(ZAVDlgUser::Find(dialog, "ViewerDialog"), nullptr);
  // No preview window is left to close here, so the request itself has to send the "end".
  EXPECT_THAT(_events, ElementsAre("begin", "end"));
  ZAVCommandDeletion(dialog);
}

// A drawing without sheets gives no window, but publishing has begun by then and must still be
// closed, as with a discarded preview.
TEST_F(Previews, NothingToPreviewStillEndsThePublishing) {
  ZAVPrintDialog* dialog = OpenWithViewer(0);
  ASSERT_TRUE(Press("General/Buttons/Preview"));
  EXPECT_EQ(ZAVDlgUser::Find(dialog, "ViewerDialog"), nullptr);
  EXPECT_THAT(_events, ElementsAre("begin", "end"));
  ZAVCommandDeletion(dialog);
}

TEST_F(Previews, PrintInThePreviewPrintsAsTheDialogsOkDoes) {
  ZAVPrinter laser("Office laser", "\\\\server\\laser", "", 0);
  laser.SetDefaultForm(ZAVPrintForm("A4", 0, 0));
  ZAVListValZAVPrintForm forms;
  // A4 is both the printer's default form and the one form in its list.
  forms.Append(laser.GetDefaultForm());
  laser.SetFormsList(forms);
  ZAVPrintCoreTestControl::SetPrinters({laser});
  ZAVPrintDialog* dialog = OpenWithViewer(2);
  ASSERT_TRUE(Press("General/Buttons/Preview"));
  SetWindow(Opened<ZAVPrintViewerDialog>(dialog, "ViewerDialog"));
  // Emptied after the preview is open, so the single entry expected below can come only from the
  // Print icon.
  ZAVPrintDevice::ClearJournal();
  // The icon is pressed in the second sheet's viewer, but the whole request prints: one job
  // holding both sheets, in order. The dialog stays open afterwards.
  ASSERT_TRUE(Press("Container/Drawing.Sheet.2/Viewer/Icons/Print"));
  ASSERT_EQ(ZAVPrintDevice::GetJournal().size(), 1u);
  EXPECT_EQ(ZAVPrintDevice::GetJournal()[0].printer, ZAVPrinterManager::GetDefaultPrinter()->GetDescription());
  EXPECT_THAT(ZAVPrintDevice::GetJournal()[0].images,
              ElementsAre(ZAVUnicodeString("Drawing.Sheet.1"), ZAVUnicodeString("Drawing.Sheet.2")));
  EXPECT_TRUE(ZAVCommand::IsAlive(dialog));
  ZAVCommandDeletion(dialog);
}

// Two A4 sheets of 3 by 2 tiles of 70 x 148.5 mm, named A and B.
class TilePreview : public Previews {
protected:
  // The default argument makes a fresh name list for each call. When given, removed holds one flag
  // per tile over both sheets, 12 in all: 210 / 70 = 3 columns by 297 / 148.5 = 2 rows make 6
  // tiles a sheet, which is what counts says.
  ZAVPrintTilePreviewDialog* Open(std::vector<int> removed = {}, ZAVListValZAVString* names = Names({"A", "B"})) {
    _sheets = Images(2);
    ZAVPrintParameters parameters;
    parameters.SetCurrentForm(ZAVPrintForm("A4", 0, 0));
    ZAVPrintTileParameters tiles;
    tiles.SetSize(70.f, 148.5f);
    if (!removed.empty()) {
      const int counts[] = {6, 6};
      tiles.SetCountTiles(counts, 2);
      tiles.SetRemoveTilesPrintout(removed.data(), static_cast<int>(removed.size()));
    }
    auto* window = new ZAVPrintTilePreviewDialog(_host, "TilePreviewDialog", &_sheets, parameters, tiles, names, nullptr);
    SetWindow(window);
    return window;
  }
  void SetUp() override {
    Previews::SetUp();
    _host = new ZAVDlgDialog(InteractiveApplication(), "Host", 0);
  }
  void TearDown() override {
    // The host goes and the queued deletions run before the base class releases the images that
    // the tile windows were built on.
    ZAVCommandDeletion(_host);
    ZAVCommand::RunDelayedDestructions();
    Previews::TearDown();
  }
  // The user clicks the grid cell (column, row) of sheet s.
  void Pick(int s, int column, int row) {
    // A sheet after the first gets its page selected before the click; a pick on sheet A leaves
    // the page selection as it is.
    if (s > 0) static_cast<ZAVDlgTabContainer*>(Control("ImageContainer"))->SetSelectedPage(
        static_cast<ZAVDlgTabContainer*>(Control("ImageContainer"))->GetPages()[static_cast<size_t>(s)], 1);
    auto* viewer = static_cast<ZAVNavigation2DViewer*>(
        Control(s == 0 ? "ImageContainer/A/ViewerFrame/Viewer" : "ImageContainer/B/ViewerFrame/Viewer"));
    float px, py;
    // Aims at the middle of the cell, away from the grid lines. Cell (1, 1) gives the model point
    // (105, 222.75) mm, which the viewpoint turns into the pixel to click.
    viewer->GetMain2DViewpoint()->ComputePixelFromModel((column + 0.5f) * 70.f, (row + 0.5f) * 148.5f, px, py);
    // The click counts as handled even on a removed cell. A failure here leaves Pick but does not
    // stop the calling test.
    ASSERT_EQ(viewer->ClickBackground(px, py), 1);
  }
  // Counts pages from 0, not tile numbers: the two drift apart once tiles are removed.
  int SelectedTile() { return static_cast<ZAVDlgTabContainer*>(Control("TileContainer"))->GetSelectedPageIndex(); }

  ZAVDlgDialog* _host = nullptr;
  // A member rather than a local of Open, because the windows are given its address.
  ZAVListPtrZAVPrintImage _sheets;
};

TEST_F(TilePreview, EveryTileGetsAPageNamedAfterItsSheetAndAPickShowsIt) {
  ZAVPrintTilePreviewDialog* window = Open();
  EXPECT_THAT(window->GetTileNames(), ElementsAre("A.tile1", "A.tile2", "A.tile3", "A.tile4", "A.tile5", "A.tile6",
                                                  "B.tile1", "B.tile2", "B.tile3", "B.tile4", "B.tile5", "B.tile6"));
  EXPECT_EQ(PageNames(Control("TileContainer")).size(), 12u);
  ZAVPrintImageViewerDialog* first = window->GetCurrentTileViewer();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetFather(), Control("TileContainer/A.tile1"));
  // Cell 5 of sheet B (column 1, row 1) is the eleventh page; its viewer replaces the first.
  Pick(1, 1, 1);
  // Sheet A takes indexes 0 to 5; cell (1, 1) is 1 * 3 + 1 = 4 within sheet B, so the index is 6 +
  // 4 = 10.
  EXPECT_EQ(SelectedTile(), 10);
  ASSERT_NE(window->GetCurrentTileViewer(), nullptr);
  EXPECT_EQ(window->GetCurrentTileViewer()->GetFather(), Control("TileContainer/B.tile5"));
  EXPECT_EQ(ZAVDlgUser::Find(window, "TileContainer/A.tile1/TileViewer"), nullptr);  // one viewer at a time
  // The tile shows at its size, as a tile prints.
  EXPECT_FLOAT_EQ(window->GetCurrentTileViewer()->GetParameters().GetScale(), 1.f);
}

TEST_F(TilePreview, EachSheetsGridShowsTheNumbersOfItsCellsRowByRowFromTheLowerLeft) {
  Open();
  auto* viewer = static_cast<ZAVNavigation2DViewer*>(Control("ImageContainer/B/ViewerFrame/Viewer"));
  // The items are read from the viewer after a draw, so this has to come first.
  viewer->Draw();
  std::vector<std::string> numbers;
  std::vector<ZAVMathPoint2Df> places;
  for (const ZAVRenderedItem& item : viewer->GetDrawnItems())
    if (item.kind == ZAVRenderedItem::Text) {
      numbers.push_back(item.text);
      places.push_back(item.corner1);
    }
  // Stops the test on a wrong count, since the places are indexed below. Sheet B starts again at
  // 1.
  ASSERT_THAT(numbers, ElementsAre("1", "2", "3", "4", "5", "6"));
  EXPECT_LT(places[0].x, places[1].x);  // along the row
  // Index 3 is number 4, the first cell of the second row in a grid of three columns.
  EXPECT_GT(places[3].y, places[0].y);  // the second row above the first
}

TEST_F(TilePreview, RemovedTilesKeepTheirNumbersGetNoPageAndCannotBePicked) {
  // The first flag removes tile 1 of sheet A, and the other eleven tiles keep their pages.
  ZAVPrintTilePreviewDialog* window = Open({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_THAT(std::vector<ZAVUnicodeString>(window->GetTileNames().begin(), window->GetTileNames().begin() + 6),
              ElementsAre("A.tile2", "A.tile3", "A.tile4", "A.tile5", "A.tile6", "B.tile1"));
  // Cell (2, 0) is tile 3. With tile 1 gone its page is the second, so the index is 1, not 2.
  Pick(0, 2, 0);
  EXPECT_EQ(SelectedTile(), 1);
  Pick(0, 0, 0);  // removed: the page stays
  EXPECT_EQ(SelectedTile(), 1);
}

TEST_F(TilePreview, WithoutSheetNamesTilesAreNumberedAndOneTileNeedsNoPages) {
  const std::vector<ZAVUnicodeString>& names = Open({}, nullptr)->GetTileNames();
  EXPECT_THAT(std::vector<ZAVUnicodeString>(names.begin(), names.begin() + 2), ElementsAre("tile1", "tile2"));
  // A sheet of 50 x 50 mm fits in one tile of 70 x 148.5 mm, so there is a single tile to show.
  _sheets = Images(1, 50, 50);
  ZAVPrintParameters parameters;
  parameters.SetCurrentForm(ZAVPrintForm("A4", 0, 0));
  ZAVPrintTileParameters tiles;
  tiles.SetSize(70.f, 148.5f);
  auto* single = new ZAVPrintTilePreviewDialog(_host, "Single", &_sheets, parameters, tiles, nullptr, nullptr);
  EXPECT_EQ(ZAVDlgUser::Find(single, "TileContainer"), nullptr);
  ASSERT_NE(single->GetCurrentTileViewer(), nullptr);
  // Without tile pages the viewer sits in the window under the name "Viewer"; on a tile page it is
  // called "TileViewer".
  EXPECT_EQ(single->GetCurrentTileViewer()->GetName().Str(), "Viewer");
}

// The Tiling toggle alone decides which window the same button opens. Only the first tile name is
// checked, as the tile size is left at the dialog's own value. Closing this window ends the
// publishing just as closing the sheet preview does.
TEST_F(Previews, WithTilingThePreviewIsTheTilePreview) {
  ZAVPrintDialog* dialog = OpenWithViewer(1);
  ASSERT_TRUE(Check("Tiling", true));
  ASSERT_TRUE(Press("General/Buttons/Preview"));
  EXPECT_EQ(ZAVDlgUser::Find(dialog, "ViewerDialog"), nullptr);
  auto* preview = Opened<ZAVPrintTilePreviewDialog>(dialog, "TilePreviewDialog");
  ASSERT_NE(preview, nullptr);
  ASSERT_FALSE(preview->GetTileNames().empty());
  EXPECT_EQ(preview->GetTileNames()[0].Str(), "Drawing.Sheet.1.tile1");
  SetWindow(preview);
  ASSERT_TRUE(OK());
  EXPECT_THAT(_events, ElementsAre("begin", "end"));
  ZAVCommandDeletion(dialog);
}

}  // namespace
