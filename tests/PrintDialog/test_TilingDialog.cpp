// The tiling dialog and its tile viewers, as the user meets them from the print
// dialog: the counts, the refused rectangle, the modes, the removal clicks, OK and
// Cancel, and the pages the print then writes.
#include "PrintDialogFixture.h"
#include "ZAV2DViewpoint.h"
#include "ZAVNavigation2DViewer.h"
#include "ZAVPrintLengthEditor.h"
#include "PrintDialog/ZAVPrintTileViewer.h"
#include "ZAVPrintTileParameters.h"
#include "ZAVTestProgram.h"
#include "PrintDialog/l_ZAVPrintDialog.h"

#include <gmock/gmock.h>

#include <cmath>

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

class TilingDialog : public PrintDialogTest {
protected:
  void TearDown() override {
    if (_doc) _doc->Release();
    PrintDialogTest::TearDown();
  }
  // The print dialog on sheets of that size at their own size, tiling on, on A4
  // with 5 mm margins (tiles of 196 x 283 at (7, 7)); then the tiling dialog.
  ZAVDialog* OpenTiling(int sheets = 1, float width = 450.f, float height = 300.f,
                        const char* printer = "PostScript file") {
    _doc = new ZAVPrintDocument("Drawing");
    for (int i = 1; i <= sheets; ++i) _doc->AddPage(ZAVFormat("Plan.%d", i), width, height);
    _print = new ZAVPrintDialog(InteractiveApplication(), "PrintDialog", _doc, 0);
    _print->SetVisibility(ZAVDlgShow);
    ZAVCommand::RunDelayedDestructions();
    SetWindow(_print);
    EXPECT_TRUE(SelectText("Printer/PrinterList", printer));
    EXPECT_TRUE(Check("NoFitting", true));
    EXPECT_TRUE(Check("Tiling", true));
    return ReopenTiling();
  }
  ZAVDialog* ReopenTiling() {
    SetWindow(_print);
    EXPECT_TRUE(Press("TilingDialog"));
    ZAVDialog* tile = ZAVDlgUser::Find(_print, "Tile");
    EXPECT_NE(tile, nullptr);
    SetWindow(tile);
    return tile;
  }
  ZAVPrintTileParameters* Caller() const {
    return static_cast<l_ZAVPrintDialog*>(Implementation(_print))->GetTileParameters();
  }
  static std::vector<int> Removed(const ZAVPrintTileParameters* p) {
    int n = 0;
    const int* flags = p->GetRemoveTilesPrintout(n);
    return flags ? std::vector<int>(flags, flags + n) : std::vector<int>{};
  }
  static std::vector<int> Counts(const ZAVPrintTileParameters* p) {
    int n = 0;
    const int* counts = p->GetCountTiles(n);
    return counts ? std::vector<int>(counts, counts + n) : std::vector<int>{};
  }
  float Length(const std::string& path) const { return Control<ZAVPrintLengthEditor>(path)->GetValue(); }
  // The user's click at a point of the sheet image (mm) in the viewer at that path.
  bool ClickAt(const std::string& viewerPath, float x, float y) {
    auto* viewer = Control<ZAVNavigation2DViewer>(viewerPath);
    if (!viewer) return false;
    float px, py;
    viewer->GetMain2DViewpoint()->ComputePixelFromModel(x, y, px, py);
    const int taken = viewer->ClickBackground(px, py);
    ZAVCommand::RunDelayedDestructions();
    return taken == 1;
  }

  ZAVPrintDocument* _doc = nullptr;
  ZAVPrintDialog* _print = nullptr;
};

TEST_F(TilingDialog, TheCountSpinnersRunFromTheSheetsTheImageNeedsToAHundredTimesThat) {
  OpenTiling();
  double min, max;
  int steps;
  Control<ZAVDlgSpinner>("NbTileHorSpinner")->GetRange(min, max, steps);
  EXPECT_EQ(min, 3.0);
  EXPECT_EQ(max, 300.0);
  Control<ZAVDlgSpinner>("NbtileVertSpinner")->GetRange(min, max, steps);
  EXPECT_EQ(min, 2.0);
  EXPECT_EQ(max, 200.0);
  Control<ZAVDlgSpinner>("OverlapHorSpinner")->GetRange(min, max, steps);
  EXPECT_EQ(max, 49.0);
  // The editors show the print dialog's tile rectangle.
  EXPECT_FLOAT_EQ(Length("xPosEditor"), 7.f);
  EXPECT_FLOAT_EQ(Length("WidthEditor"), 196.f);
  EXPECT_FLOAT_EQ(Length("HeightEditor"), 283.f);
}

TEST_F(TilingDialog, ARectangleOffTheSheetOrBelowAMillimetreIsRefusedAndTheOpeningValuesComeBack) {
  OpenTiling();
  for (const char* width : {"250", "0.001"}) {
    SCOPED_TRACE(width);
    Answer("TileDefinitionFailed", ZAVDlgNotifyOK);
    ASSERT_TRUE(Type("WidthEditor", width));
    EXPECT_FLOAT_EQ(Length("WidthEditor"), 196.f);
    EXPECT_FLOAT_EQ(Length("xPosEditor"), 7.f);
  }
  const ZAVDlgBoxRecord& box = ZAVDlgBoxes::Shown().back();
  EXPECT_EQ(box.text, "Tile Definition Error.");
  EXPECT_EQ(box.title, "Error");
  // A rectangle that fits is taken.
  ASSERT_TRUE(Type("WidthEditor", "150"));
  EXPECT_FLOAT_EQ(Length("WidthEditor"), 150.f);
  EXPECT_EQ(Control<ZAVDlgSpinner>("NbTileHorSpinner")->GetValue(), 3.0);  // 450 / 150
}

TEST_F(TilingDialog, CentreModeRecomputesAtOnceAndOverlapModeWaitsForItsSpinners) {
  OpenTiling();
  ASSERT_TRUE(Check("TileOverlapButton", true));
  EXPECT_FLOAT_EQ(Length("xPosEditor"), 7.f);  // nothing else changed yet
  EXPECT_EQ(Control("TilePosFrame")->GetSensitivity(), ZAVDlgDisable);
  EXPECT_EQ(Control("TileOverlapFrame")->GetSensitivity(), ZAVDlgEnable);
  ASSERT_TRUE(Check("TileCenterButton", true));
  // 3 x 2 tiles of 450 x 300: 150 x 150, in the middle of the sheet.
  EXPECT_FLOAT_EQ(Length("WidthEditor"), 150.f);
  EXPECT_FLOAT_EQ(Length("xPosEditor"), 30.f);
  EXPECT_FLOAT_EQ(Length("yPosEditor"), 73.5f);
  EXPECT_EQ(Control("TilePosFrame")->GetSensitivity(), ZAVDlgDisable);
  EXPECT_EQ(Control("TileOverlapFrame")->GetSensitivity(), ZAVDlgDisable);
}

TEST_F(TilingDialog, ARemovalClickTogglesItsCellAndOkHandsTheFlagsToThePrintDialog) {
  OpenTiling();
  ASSERT_TRUE(Check("RemoveTileRadioB", true));
  // Removing tiles: the parameter controls wait.
  EXPECT_EQ(Control("TileCenterButton")->GetSensitivity(), ZAVDlgDisable);
  EXPECT_EQ(Control("PrintTileOutLine")->GetSensitivity(), ZAVDlgDisable);
  ASSERT_TRUE(ClickAt("Viewer", 450.f, 350.f));  // column 2, row 1: cell 5
  ASSERT_TRUE(ClickAt("Viewer", 100.f, 100.f));  // cell 0
  ASSERT_TRUE(ClickAt("Viewer", 100.f, 100.f));  // and back
  ASSERT_TRUE(ClickAt("Viewer", 700.f, 100.f));  // outside the grid: nothing
  // The cross of cell 5 is drawn in red.
  int red = 0;
  for (const ZAVRenderedItem& item : Control<ZAVNavigation2DViewer>("Viewer")->GetDrawnItems())
    if (item.attributes.color == ZAVColorRGBA{214, 0, 0, 255}) ++red;
  EXPECT_EQ(red, 2);
  ASSERT_TRUE(Check("SelectionRadioB", true));
  EXPECT_EQ(Control("TileCenterButton")->GetSensitivity(), ZAVDlgEnable);
  ASSERT_TRUE(OK());
  EXPECT_EQ(ZAVDlgUser::Find(_print, "Tile"), nullptr);
  EXPECT_THAT(Removed(Caller()), ElementsAre(0, 0, 0, 0, 0, 1));
  EXPECT_THAT(Counts(Caller()), ElementsAre(6));

  // The next opening shows the cross again; Cancel after more removals keeps the
  // print dialog's flags.
  ReopenTiling();
  ASSERT_TRUE(Check("RemoveTileRadioB", true));
  ASSERT_TRUE(ClickAt("Viewer", 10.f, 10.f));
  ASSERT_TRUE(Cancel());
  EXPECT_THAT(Removed(Caller()), ElementsAre(0, 0, 0, 0, 0, 1));
}

TEST_F(TilingDialog, APickedTileShowsTheSheetItPrintsOnAndAnUpdatePicksTheFirstAgain) {
  OpenTiling(1, 450.f, 300.f);  // 196 x 283 tiles at (7, 7) of a 210 x 297 sheet
  auto* frame = static_cast<ZAVPrintTileViewer*>(Control("ViewerFrame"));
  ASSERT_TRUE(ClickAt("Viewer", 250.f, 100.f));  // cell (1, 0)
  int column = -1, row = -1;
  frame->GetPickedTile(column, row);
  EXPECT_EQ(column, 1);
  EXPECT_EQ(row, 0);
  // The sheet's border: its lower-left corner at (196 - 7, 0 - 7), 210 x 297.
  auto* viewer = Control<ZAVNavigation2DViewer>("Viewer");
  double ox, oy;
  viewer->GetMain2DViewpoint()->GetOrigin(ox, oy);
  const double zoom = viewer->GetMain2DViewpoint()->GetZoom();
  bool sheetFound = false;
  for (const ZAVRenderedItem& item : viewer->GetDrawnItems()) {
    if (item.kind != ZAVRenderedItem::Rectangle || item.fill || !(item.attributes.color == ZAVColorRGBA{0, 0, 0, 255}))
      continue;
    const double x0 = ox + item.corner1.x / zoom, y0 = oy + item.corner1.y / zoom;
    const double x1 = ox + item.corner2.x / zoom, y1 = oy + item.corner2.y / zoom;
    if (std::abs(x0 - 189) < 0.01 && std::abs(y0 + 7) < 0.01 && std::abs(x1 - 399) < 0.01 && std::abs(y1 - 290) < 0.01)
      sheetFound = true;
  }
  EXPECT_TRUE(sheetFound);
  ASSERT_TRUE(Check("PrintTileOutLine", true));  // updates the viewer
  frame->GetPickedTile(column, row);
  EXPECT_EQ(column, 0);
  EXPECT_EQ(row, 0);
}

TEST_F(TilingDialog, APrinterChangeClosesTheTilingDialogOfTheOldPaper) {
  OpenTiling();
  SetWindow(_print);
  ASSERT_TRUE(SelectText("Printer/PrinterList", "PDF file"));
  // The dialog would have written tiles of the old paper into the remade ones.
  EXPECT_EQ(ZAVDlgUser::Find(_print, "Tile"), nullptr);
  float w, h;
  Caller()->GetSize(w, h);
  EXPECT_FLOAT_EQ(w, 206.f);  // A4 without margins
}

TEST_F(TilingDialog, StoredFlagsAreFittedToTheGrid) {
  OpenTiling();
  ASSERT_TRUE(Cancel());
  struct Row {
    const char* name;
    std::vector<int> flags, expected;
  } rows[] = {
      {"eight flags keep six", {1, 0, 0, 0, 0, 0, 1, 1}, {1, 0, 0, 0, 0, 0}},
      {"four flags get two zeros", {0, 1, 0, 1}, {0, 1, 0, 1, 0, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const int count = static_cast<int>(row.flags.size());
    Caller()->SetCountTiles(&count, 1);
    Caller()->SetRemoveTilesPrintout(row.flags.data(), count);
    ReopenTiling();
    ASSERT_TRUE(OK());
    EXPECT_THAT(Removed(Caller()), ElementsAreArray(row.expected));
  }
}

TEST_F(TilingDialog, OnASecondSheetOnlyThePositionIsOffered) {
  OpenTiling(2);
  ASSERT_TRUE(Select("Container", 1));
  EXPECT_EQ(Control<ZAVDlgRadioButton>("TilePosButton")->GetState(), ZAVDlgCheck);
  for (const char* radio : {"TileCenterButton", "TileOverlapButton", "TilePosButton"})
    EXPECT_EQ(Control(radio)->GetSensitivity(), ZAVDlgDisable) << radio;
  EXPECT_EQ(Control("TilePosFrame")->GetSensitivity(), ZAVDlgEnable);
  EXPECT_EQ(Control("TileCountFrame")->GetSensitivity(), ZAVDlgDisable);
  ASSERT_TRUE(Check("Container/Plan.2/RemoveTileRadioB", true));
  ASSERT_TRUE(ClickAt("Container/Plan.2/Viewer", 100.f, 10.f));  // the second sheet's cell 0
  ASSERT_TRUE(Select("Container", 0));
  EXPECT_EQ(Control("TileCenterButton")->GetSensitivity(), ZAVDlgEnable);
  ASSERT_TRUE(OK());
  EXPECT_THAT(Counts(Caller()), ElementsAre(6, 6));
  EXPECT_THAT(Removed(Caller()), ElementsAre(0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0));
}

TEST_F(TilingDialog, ThePrintWritesThePagesOfTheKeptTiles) {
  const std::string out = SettingFolder() + "/tiles.pdf";
  OpenTiling(2, 450.f, 300.f, "PDF file");  // 206 x 293 tiles: 3 x 2 a sheet
  ASSERT_TRUE(Check("RemoveTileRadioB", true));
  ASSERT_TRUE(ClickAt("Container/Plan.1/Viewer", 450.f, 10.f));
  ASSERT_TRUE(OK());
  SetWindow(_print);
  ASSERT_TRUE(Check("Printer/PrintToFile", true));
  ASSERT_TRUE(Check("Printer/PrintToOneFile", true));
  ASSERT_TRUE(Type("Printer/Editor", out));
  ASSERT_TRUE(Apply());
  const ZAVProgramRun info = ZAVRunProgram(SettingFolder(), {"pdfinfo", out});
  ASSERT_EQ(info.status, 0) << info.err;
  EXPECT_THAT(info.out, testing::HasSubstr("Pages:           11"));
}


}  // namespace
