// Tiling in the print dialog: the tile rectangle for the paper, the sheet and tile
// images, and the tiles a print writes.
#include "PrintDialogFixture.h"
#include "ZAVListPtrZAVPrint2DRepSupportImage.h"
#include "ZAVPrint2DRepSupportImage.h"
#include "ZAVPrintTileParameters.h"
#include "ZAVPrintCoreTestControl.h"
#include "ZAVPrintPropertiesManager.h"
#include "ZAVPrinterDevice.h"
#include "ZAVSettingRepository.h"
#include "ZAVTestProgram.h"
#include "PrintDialog/l_ZAVPrintDialog.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <memory>

namespace {

// Each test opens the print dialog on a drawing of known size, or calls the tile functions of
// l_ZAVPrintDialog directly, and compares the result with rectangles and cell counts worked out by
// hand. Lengths are in millimetres.
class Tiling : public PrintDialogTest {
protected:
  void TearDown() override {
    // The documents that OpenAtFullSize made are held here until the end, because a test may open
    // several dialogs one after the other.
    for (ZAVPrintDocument* d : _documents) d->Release();
    PrintDialogTest::TearDown();
  }
  l_ZAVPrintDialog* Impl(ZAVPrintDialog* dialog) { return static_cast<l_ZAVPrintDialog*>(Implementation(dialog)); }
  // The dialog on one image of that size, printed at its own size on that printer.
  ZAVPrintDialog* OpenAtFullSize(float width, float height, const char* printer) {
    _documents.push_back(new ZAVPrintDocument("Drawing"));
    _documents.back()->AddPage("Plan", width, height);
    auto* dialog = new ZAVPrintDialog(InteractiveApplication(), "PrintDialog", _documents.back(), 0);
    dialog->SetVisibility(ZAVDlgShow);
    ZAVCommand::RunDelayedDestructions();
    SetWindow(dialog);
    // The paper follows from the printer, so the printer is chosen before a test switches tiling
    // on. EXPECT is used because ASSERT cannot stand in a function that returns a value.
    EXPECT_TRUE(SelectText("Printer/PrinterList", printer));
    EXPECT_TRUE(Check("NoFitting", true));
    return dialog;
  }
  static void ExpectRectangle(const ZAVPrintTileParameters* p, float x, float y, float w, float h) {
    // A null rectangle is recorded as a failure and leaves only this helper. The calling test goes
    // on, so it must not rely on the pointer afterwards.
    ASSERT_NE(p, nullptr);
    float px, py, pw, ph;
    p->GetPosition(px, py);
    p->GetSize(pw, ph);
    EXPECT_FLOAT_EQ(px, x);
    EXPECT_FLOAT_EQ(py, y);
    EXPECT_FLOAT_EQ(pw, w);
    EXPECT_FLOAT_EQ(ph, h);
  }
  // Writes the rectangle to the "Print" settings as an earlier session would have left it. It has
  // to run before the dialog opens to count for that dialog.
  static void StoreRectangle(float x, float y, float w, float h) {
    ZAVSettingRepository* repo = ZAVSettingRepository::GetRepository("Print", 0, 1, nullptr);
    repo->WriteSetting("Version", 8);
    repo->WriteSetting("TileXPos", x);
    repo->WriteSetting("TileYPos", y);
    repo->WriteSetting("TileWidth", w);
    repo->WriteSetting("TileHeight", h);
    repo->SaveRepository();
    repo->Release();
  }
  std::vector<ZAVPrintDocument*> _documents;
};

// Owns what BuildTileImages answers, tiles before their sheet.
struct Tiles {
  std::unique_ptr<ZAVListPtrZAVPrint2DRepSupportImage> list;
  ~Tiles() {
    // The list counts from 1 and holds plain pointers, so each tile is released here. The list
    // itself goes afterwards, when the member is destroyed.
    for (int i = 1; list && i <= list->Size(); ++i) (*list)[i]->Release();
  }
  // The answer -1 tells a missing list from an empty one, which gives 0. The tests of refused
  // input rely on that difference.
  int Size() const { return list ? list->Size() : -1; }
  ZAVPrint2DRepSupportImage* operator[](int i) const { return (*list)[i]; }
};

// Holds one reference to a sheet image, which may be null. Declare it before the Tiles cut from
// it: locals are destroyed in reverse order, so the tiles then go first.
struct SheetImage {
  ZAVPrint2DRepSupportImage* image;
  ~SheetImage() {
    if (image) image->Release();
  }
};

TEST_F(Tiling, TheFirstTileRectangleIsThePrintableArea2MmInside) {
  ZAVPrintDialog* dialog = OpenAtFullSize(450.f, 300.f, "PostScript file");  // A4, 5 mm margins
  ASSERT_TRUE(Check("Tiling", true));
  // A4 is 210 x 297. The 5 mm margins leave 200 x 287 starting at (5, 5), and 2 mm off each side
  // gives 196 x 283 starting at (7, 7).
  ExpectRectangle(Impl(dialog)->GetTileParameters(), 7.f, 7.f, 196.f, 283.f);
  // The image prints from the tile position, unfitted.
  float x, y;
  Impl(dialog)->GetParameters().GetPosition(x, y);
  EXPECT_FLOAT_EQ(x, 7.f);
  EXPECT_FLOAT_EQ(y, 7.f);
  EXPECT_EQ(Impl(dialog)->GetParameters().GetMapToPaper(), 0);
  EXPECT_EQ(Control<ZAVDlgPushButton>("TilingDialog")->GetSensitivity(), ZAVDlgEnable);
  ASSERT_TRUE(Check("Tiling", false));
  EXPECT_EQ(Control<ZAVDlgPushButton>("TilingDialog")->GetSensitivity(), ZAVDlgDisable);
}

TEST_F(Tiling, AStoredRectangleIsKeptOnlyWhenItFitsTheSheetAndIsAUsableSize) {
  struct Row {
    const char* name;
    float x, y, w, h;
    bool kept;
  } rows[] = {
      {"fits portrait A4", 10.f, 10.f, 190.f, 270.f, true},
      {"300 mm wide on A4", 7.f, 7.f, 300.f, 283.f, false},
      {"a negative position", -1.f, 7.f, 100.f, 100.f, false},
      {"0.001 mm wide", 7.f, 7.f, 0.001f, 100.f, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    StoreRectangle(row.x, row.y, row.w, row.h);
    ZAVPrintDialog* dialog = OpenAtFullSize(450.f, 300.f, "PostScript file");
    ASSERT_TRUE(Check("Tiling", true));
    if (row.kept) ExpectRectangle(Impl(dialog)->GetTileParameters(), row.x, row.y, row.w, row.h);
    else ExpectRectangle(Impl(dialog)->GetTileParameters(), 7.f, 7.f, 196.f, 283.f);
    // Closes this row's dialog, so that the next row's rectangle is met by a new one.
    ASSERT_TRUE(Cancel());
  }
}

TEST_F(Tiling, ALandscapeSheetTestsTheRectangleAgainst297By210) {
  ZAVPrintDialog* dialog = OpenAtFullSize(450.f, 300.f, "PostScript file");
  ZAVPrintParameters p = Impl(dialog)->GetParameters();
  ZAVPrintForm form = p.GetCurrentForm();
  // The form is a copy, so turning it leaves p alone until SetCurrentForm puts it back. The first
  // call therefore still answers the portrait width of 210, and the second answers 297 x 210.
  form.SetOrientation(1);
  float w, h;
  l_ZAVPrintDialog::GetTileSheetSize(p, 0.f, 0.f, w, h);
  EXPECT_FLOAT_EQ(w, 210.f);
  p.SetCurrentForm(form);
  l_ZAVPrintDialog::GetTileSheetSize(p, 0.f, 0.f, w, h);
  EXPECT_FLOAT_EQ(w, 297.f);
  EXPECT_FLOAT_EQ(h, 210.f);
}

TEST_F(Tiling, MarginsThatLeaveNoPrintableAreaLeaveNothingToTile) {
  for (const ZAVPrinter_var& printer : ZAVPrinterManager::GetDefaultPrinterSet()) {
    if (printer->GetDescription().Str() != "PostScript file") continue;
    // Changes a copy of the default printer and then makes it the only one in the set. This must
    // happen before the dialog opens and lists the printers. Left and right margins of 110 + 110 =
    // 220 exceed the 210 of A4.
    ZAVPrinter wide = *printer.get();
    wide.SetDefaultMargins(110.f, 110.f, 5.f, 5.f);  // wider than A4
    ZAVPrintCoreTestControl::SetPrinters({wide});
  }
  ZAVPrintDialog* dialog = OpenAtFullSize(450.f, 300.f, "PostScript file");
  ASSERT_TRUE(Check("Tiling", true));
  EXPECT_EQ(Impl(dialog)->GetTileParameters(), nullptr);
  // Emptied just before Apply, so that a job found afterwards could only come from this print. The
  // result of Apply is left unchecked, since the journal is what counts here.
  ZAVPrintDevice::ClearJournal();
  Apply();
  EXPECT_TRUE(ZAVPrintDevice::GetJournal().empty());
}

TEST_F(Tiling, ASheetImageIsTheImageAtItsPrintedSize) {
  ZAVSmartPtr<ZAVPrintImage> image = ZAVSmartPtr<ZAVPrintImage>::Adopt(new ZAVPrintImage("Plan", 300.f, 200.f));
  ZAVPrintParameters p;
  p.SetScale(1.5f);
  // The turn swaps the sides before the scale applies: 300 x 200 becomes 200 x 300, then 300 x
  // 450.
  p.SetRotation(1);
  SheetImage sheet{l_ZAVPrintDialog::Build2DRepImage(image.get(), p)};
  ASSERT_NE(sheet.image, nullptr);
  EXPECT_FLOAT_EQ(sheet.image->GetWidth(), 300.f);   // 200 turned, times 1.5
  EXPECT_FLOAT_EQ(sheet.image->GetHeight(), 450.f);
  EXPECT_EQ(sheet.image->GetDescription().Str(), "Plan");
  EXPECT_EQ(l_ZAVPrintDialog::Build2DRepImage(nullptr, p), nullptr);
  // A scale of zero would give a sheet without any size, so the answer is null, as it is for a
  // missing image.
  p.SetScale(0.f);
  EXPECT_EQ(l_ZAVPrintDialog::Build2DRepImage(image.get(), p), nullptr);
}

TEST_F(Tiling, TileImagesAreTheKeptCellsWithTheirOutline) {
  ZAVSmartPtr<ZAVPrintImage> image = ZAVSmartPtr<ZAVPrintImage>::Adopt(new ZAVPrintImage("Plan", 450.f, 300.f));
  image->AddLine(0.f, 100.f, 450.f, 100.f, {});  // across the bottom row
  ZAVPrintParameters p;
  SheetImage sheet{l_ZAVPrintDialog::Build2DRepImage(image.get(), p)};
  ZAVPrintTileParameters tiles;
  // The grid rounds up: 450 / 200 needs 3 columns and 300 / 200 needs 2 rows, so 6 cells. They run
  // from left to right, bottom row first.
  tiles.SetSize(200.f, 200.f);
  {
    Tiles all{std::unique_ptr<ZAVListPtrZAVPrint2DRepSupportImage>(
        l_ZAVPrintDialog::BuildTileImages(sheet.image, 0, tiles))};
    ASSERT_EQ(all.Size(), 6);
    float xmin, xmax, ymin, ymax;
    // The list counts from 1 and the cells from 0, so element 3 is cell 2, the last of the bottom
    // row. Its window keeps the full tile width, 400 to 600, although the image ends at 450.
    all[3]->GetWindow(xmin, xmax, ymin, ymax);
    EXPECT_FLOAT_EQ(xmin, 400.f);  // the last column reaches beyond the image
    EXPECT_FLOAT_EQ(xmax, 600.f);
    // The line of the bottom row, cut to the first tile and moved to its origin.
    ASSERT_EQ(all[1]->GetPrimitives().size(), 1u);
    const auto line = all[1]->GetPrimitives()[0].points;
    EXPECT_EQ(std::vector<ZAVPrintPoint>(line.begin(), line.end()),
              (std::vector<ZAVPrintPoint>{{0.f, 100.f}, {200.f, 100.f}}));
    EXPECT_TRUE(all[4]->GetPrimitives().empty());  // the top row holds nothing
    EXPECT_EQ(all[1]->GetDescription().Str(), "Plan");
  }

  // One flag for each cell in grid order, where 1 leaves the cell out. Cell 1 is the middle of the
  // bottom row, so the second tile left is cell 2.
  const int flags[] = {0, 1, 0, 0, 0, 0};
  tiles.SetRemoveTilesPrintout(flags, 6);
  tiles.SetTileOutline(1);
  Tiles kept{std::unique_ptr<ZAVListPtrZAVPrint2DRepSupportImage>(
      l_ZAVPrintDialog::BuildTileImages(sheet.image, 0, tiles))};
  ASSERT_EQ(kept.Size(), 5);
  float xmin, xmax, ymin, ymax;
  kept[2]->GetWindow(xmin, xmax, ymin, ymax);
  EXPECT_FLOAT_EQ(xmin, 400.f);  // cell 1 is missing
  // The outline: the cell's border, black, on the tile.
  const ZAVPrintPrimitiveView outline = kept[2]->GetPrimitives().back();
  EXPECT_EQ(outline.closed, 1);
  EXPECT_EQ(std::vector<ZAVPrintPoint>(outline.points.begin(), outline.points.end()),
            (std::vector<ZAVPrintPoint>{{0.f, 0.f}, {200.f, 0.f}, {200.f, 200.f}, {0.f, 200.f}}));
  EXPECT_EQ(outline.pen.red + outline.pen.green + outline.pen.blue, 0.f);
}

TEST_F(Tiling, TheSecondSheetReadsItsFlagsAfterTheFirstSheetsCells) {
  ZAVSmartPtr<ZAVPrintImage> image = ZAVSmartPtr<ZAVPrintImage>::Adopt(new ZAVPrintImage("Plan", 400.f, 200.f));
  SheetImage sheet{l_ZAVPrintDialog::Build2DRepImage(image.get(), ZAVPrintParameters())};
  ZAVPrintTileParameters tiles;
  tiles.SetSize(200.f, 100.f);  // 2 x 2
  const int counts[] = {6, 4};
  // The flags of all sheets stand in one array. The second sheet skips the 6 cells of the first
  // and reads 0, 1, 0, 0, which leaves 3 of its 4 tiles. Reading from the start would find four
  // ones and leave none.
  const int flags[] = {1, 1, 1, 1, 1, 1, 0, 1, 0, 0};
  tiles.SetCountTiles(counts, 2);
  tiles.SetRemoveTilesPrintout(flags, 10);
  Tiles second{std::unique_ptr<ZAVListPtrZAVPrint2DRepSupportImage>(
      l_ZAVPrintDialog::BuildTileImages(sheet.image, 1, tiles))};
  EXPECT_EQ(second.Size(), 3);
  Tiles none{std::unique_ptr<ZAVListPtrZAVPrint2DRepSupportImage>(
      l_ZAVPrintDialog::BuildTileImages(nullptr, 0, tiles))};
  EXPECT_EQ(none.Size(), -1);
  // A tile size that cannot be used gives an empty list, while a missing sheet gives no list at
  // all.
  tiles.SetSize(0.001f, 100.f);
  Tiles refused{std::unique_ptr<ZAVListPtrZAVPrint2DRepSupportImage>(
      l_ZAVPrintDialog::BuildTileImages(sheet.image, 0, tiles))};
  EXPECT_EQ(refused.Size(), 0);
}

TEST_F(Tiling, APrintWritesOnePageForEveryKeptTile) {
  const std::string out = SettingFolder() + "/tiles.pdf";
  ZAVPrintDialog* dialog = OpenAtFullSize(450.f, 300.f, "PDF file");  // A4, no margins: 206 x 293 tiles
  ASSERT_TRUE(Check("Printer/PrintToFile", true));
  ASSERT_TRUE(Check("Printer/PrintToOneFile", true));
  ASSERT_TRUE(Type("Printer/Editor", out));
  ASSERT_TRUE(Check("Tiling", true));
  // 450 / 206 rounds up to 3 and 300 / 293 to 2. Flag 2 is the last cell of the bottom row, so 5
  // of the 6 tiles are printed.
  const int flags[] = {0, 0, 1, 0, 0, 0};  // 3 x 2 cells, the lower right removed
  Impl(dialog)->GetTileParameters()->SetRemoveTilesPrintout(flags, 6);
  ASSERT_TRUE(Apply());
  const ZAVProgramRun info = ZAVRunProgram(SettingFolder(), {"pdfinfo", out});
  ASSERT_EQ(info.status, 0) << info.err;
  EXPECT_THAT(info.out, testing::HasSubstr("Pages:           5"));
  // Each tile is printed on a whole A4 page, 595 x 841 points, and not on a page cut to the tile's
  // 206 x 293.
  EXPECT_THAT(info.out, testing::ContainsRegex("Page size: +595.* x 841.*"));
  // The tiling switch is shared and not part of the dialog, so it has to be off again after the
  // print, or it would still apply to later ones.
  EXPECT_EQ(ZAVPrintPropertiesManager::GetTilingEnable(), 0);
}

}  // namespace
