// The print dialog's placement: the fit rule on the working parameters, best
// rotation resolved, the refit band after the dialog stands, a stored user
// placement kept at opening, the position panel in step.
#include "PrintDialogFixture.h"
#include "ZAVPrintCoreTestControl.h"
#include "ZAVPrintPageLayoutDialog.h"
#include "ZAVPrintPositionDialog.h"
#include "ZAVPrintPreviewDialog.h"
#include "ZAVPrintRangeDialog.h"
#include "ZAVPrintVisuParameters.h"
#include "ZAVPrinterDevice.h"
#include "PrintDialog/l_ZAVPrintDialog.h"

#include <algorithm>
#include <cmath>

namespace {
class PlacementTest : public PrintDialogTest {
protected:
  void TearDown() override {
    if (_image) _image->Release();
    _image = nullptr;
    PrintDialogTest::TearDown();
  }
  // Opens the dialog on one image of that size, with these defaults.
  void OpenOn(float width, float height, const ZAVPrintParameters& defaults) {
    ZAVPrinterManager::SetDefaultParameters(defaults);
    _image = new ZAVPrintDocument("Image");
    _image->AddPage(ZAVUnicodeString("Image.Sheet.1"), width, height);
    auto* dialog = new ZAVPrintDialog(InteractiveApplication(), "PrintDialog", _image, 0);
    dialog->SetVisibility(ZAVDlgShow);
    SetWindow(dialog);
  }
  l_ZAVPrintDialog* Impl() {
    return static_cast<l_ZAVPrintDialog*>(Implementation(static_cast<ZAVPrintDialog*>(Window())));
  }
  // The position panel holds the working placement after every step.
  ZAVPrintPositionDialog* Panel() { return Control<ZAVPrintPositionDialog>("Position"); }
  static void Margins(float& l, float& r, float& t, float& b) {
    ZAVPrinterManager::GetDefaultPrinter()->GetDefaultMargins(l, r, t, b);
  }
  // The name of the form in use, as the orientation panel shows it.
  std::string Form() {
    std::string name = Control("Orientation/formInfo")->GetTitle().Str();
    return name.substr(0, name.find(' '));
  }
  // The fitting scale and the centred position on A4 portrait for an image lying
  // w across and h along.
  static void Fit(float w, float h, float& fit, float& x, float& y) {
    float l, r, t, b;
    Margins(l, r, t, b);
    const float sx = (210.f - l - r) / w, sy = (297.f - t - b) / h;
    fit = std::min(sx, sy);
    x = l + (sy > sx ? 0.f : (210.f - l - r - fit * w) * 0.5f);
    y = b + (sy > sx ? (297.f - t - b - fit * h) * 0.5f : 0.f);
  }

  ZAVPrintDocument* _image = nullptr;
};

ZAVPrintParameters Defaults(int mapToPaper, int rotation, float scale = 1.f) {
  ZAVPrintParameters p;
  p.SetCurrentForm(ZAVPrintForm("A4", 0.f, 0.f));
  p.SetMapToPaper(mapToPaper);
  p.SetRotation(rotation);
  p.SetScale(scale);
  p.SetPosition(5.f, 7.f);
  return p;
}
}  // namespace

TEST_F(PlacementTest, BestRotationTurnsAWideImageOnPortraitPaperAndFitsIt) {
  OpenOn(100.f, 50.f, Defaults(1, 4));
  EXPECT_EQ(Panel()->GetRotation(), 1);
  // The orientation panel still offers the choice the user made.
  EXPECT_EQ(Control<ZAVPrintPageLayoutDialog>("Orientation")->GetRotation(), 4);
  float fit, x, y;
  Fit(50.f, 100.f, fit, x, y);  // turned: 50 across, 100 along
  EXPECT_FLOAT_EQ(Panel()->GetScale(), fit);
  float px, py;
  Panel()->GetPosition(px, py);
  EXPECT_FLOAT_EQ(px, x);
  EXPECT_FLOAT_EQ(py, y);
}

TEST_F(PlacementTest, WithoutRotationTheWidthLimitsAndTheImageIsCentredVertically) {
  OpenOn(100.f, 50.f, Defaults(1, 0));
  EXPECT_EQ(Panel()->GetRotation(), 0);
  float fit, x, y, px, py;
  Fit(100.f, 50.f, fit, x, y);
  float l, r, t, b;
  Margins(l, r, t, b);
  EXPECT_FLOAT_EQ(fit, (210.f - l - r) / 100.f);
  Panel()->GetPosition(px, py);
  EXPECT_FLOAT_EQ(px, l);
  EXPECT_FLOAT_EQ(py, y);
}

TEST_F(PlacementTest, AStoredUserPlacementSurvivesTheOpeningAndTheBandActsAfterIt) {
  struct Row { const char* name; float factor; bool tiling; bool refitOnRotation; };
  const Row rows[] = {
      {"inside the band", 1.4f, false, false},
      {"above the band", 1.6f, false, true},
      {"above the band with tiling", 1.6f, true, false},
      {"below the band", 0.05f, false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The fitting scale of a 100 x 100 image on A4 with the printer's margins.
    float fit = 0.f;
    {
      OpenOn(100.f, 100.f, Defaults(1, 0));
      fit = Panel()->GetScale();
      ASSERT_TRUE(Cancel());
      _image->Release();
      _image = nullptr;
    }
    ZAVPrintParameters stored = Defaults(0, 0, fit * row.factor);
    OpenOn(100.f, 100.f, stored);
    EXPECT_FLOAT_EQ(Panel()->GetScale(), fit * row.factor);  // kept at opening, whatever the band says
    float px, py;
    Panel()->GetPosition(px, py);
    EXPECT_EQ(px, 5.f);
    EXPECT_EQ(py, 7.f);
    EXPECT_FLOAT_EQ(Panel()->GetScale(), fit * row.factor);

    if (row.tiling) Control<ZAVDlgCheckButton>("General/Tiling")->SetState(ZAVDlgCheck, 0);
    ASSERT_TRUE(Select("Orientation/Rotation", 2));  // 90 degrees: the fit rule runs again
    EXPECT_EQ(Panel()->GetRotation(), 1);
    EXPECT_FLOAT_EQ(Panel()->GetScale(), row.refitOnRotation ? fit : fit * row.factor);
    // What prints is what the panel shows.
    ASSERT_TRUE(Apply());
    ASSERT_FALSE(ZAVPrintDevice::GetJournal().empty());
    const ZAVPrintParameters& printed = ZAVPrintDevice::GetJournal().back().parameters;
    // Tiles are cut from the image at its printed size and turn: they print as they are.
    EXPECT_FLOAT_EQ(printed.GetScale(), row.tiling ? 1.f : row.refitOnRotation ? fit : fit * row.factor);
    EXPECT_EQ(printed.GetRotation(), row.tiling ? 0 : 1);
    ASSERT_TRUE(Cancel());
    _image->Release();
    _image = nullptr;
  }
}

TEST_F(PlacementTest, NoFittingNeverChangesTheScale) {
  OpenOn(1000.f, 1000.f, Defaults(2, 0, 1.f));
  EXPECT_EQ(Panel()->GetScale(), 1.f);
  ASSERT_TRUE(Select("Orientation/Rotation", 0));  // best rotation
  EXPECT_EQ(Panel()->GetScale(), 1.f);
  EXPECT_EQ(Panel()->GetMapToPaperState(), 2);
}

TEST_F(PlacementTest, ChoosingFitInPageRefitsAndUserPlacementKeepsTheTypedScale) {
  OpenOn(100.f, 100.f, Defaults(2, 0, 1.f));
  ASSERT_TRUE(Check("Position/FitInPage", true));
  float fit, x, y;
  Fit(100.f, 100.f, fit, x, y);
  EXPECT_EQ(Panel()->GetMapToPaperState(), 1);
  EXPECT_FLOAT_EQ(Panel()->GetScale(), fit);
  ASSERT_TRUE(Check("Position/FitTo", true));
  ASSERT_TRUE(Type("Position/widthEdit", "30"));
  EXPECT_EQ(Panel()->GetMapToPaperState(), 0);
  EXPECT_FLOAT_EQ(Panel()->GetScale(), 0.3f);
  ASSERT_TRUE(Type("Position/leftEdit", "12"));
  float px, py;
  Panel()->GetPosition(px, py);
  EXPECT_FLOAT_EQ(px, 12.f);
}

TEST_F(PlacementTest, AnEmptyImageKeepsTheStoredScale) {
  OpenOn(0.f, 0.f, Defaults(1, 4, 0.5f));
  EXPECT_EQ(Panel()->GetScale(), 0.5f);
  EXPECT_TRUE(std::isfinite(Panel()->GetScale()));
}

TEST_F(PlacementTest, AnotherPrinterBringsItsDefaultFormAndMarginsAndTheImageIsRefitted) {
  ZAVPrinterManager::SetDefaultPrinterIndex(0);  // "PDF file": A4, no margins
  OpenOn(100.f, 100.f, Defaults(1, 0));
  ASSERT_TRUE(Select("Printer/PrinterList", 4));  // "CGM file": A3, 5 mm on every side
  EXPECT_EQ(Form(), "A3");
  float l, r, t, b;
  Margins(l, r, t, b);
  EXPECT_EQ(l, 5.f);
  EXPECT_EQ(b, 5.f);
  EXPECT_FLOAT_EQ(Panel()->GetScale(), (297.f - 10.f) / 100.f);
  EXPECT_EQ(Control("Orientation/formInfo")->GetTitle().Str(), "A3" + std::string(28, ' '));
  // Back on the first printer: its default form replaces the current one.
  ASSERT_TRUE(Select("Printer/PrinterList", 0));
  EXPECT_EQ(Form(), "A4");
  EXPECT_FLOAT_EQ(Panel()->GetScale(), 2.1f);
}

// The options' OK may change the current image (its render mode, its sheet): the
// image is taken again and refitted.
TEST_F(PlacementTest, TheOptionsOKTakesTheCurrentImageAgainAndRefitsIt) {
  ZAVPrinterManager::SetDefaultParameters(Defaults(1, 0));
  _image = new ZAVPrintDocument("Image");
  _image->AddPage(ZAVUnicodeString("Image.Sheet.1"), 100.f, 100.f);
  _image->AddPage(ZAVUnicodeString("Image.Sheet.2"), 50.f, 200.f);
  auto* dialog = new ZAVPrintDialog(InteractiveApplication(), "PrintDialog", _image, 0);
  dialog->SetVisibility(ZAVDlgShow);
  SetWindow(dialog);
  float fit, x, y;
  Fit(100.f, 100.f, fit, x, y);
  ASSERT_FLOAT_EQ(Panel()->GetScale(), fit);

  // Another sheet becomes the document's current one; the manager hears of it.
  _image->SetActivePage(2);
  Impl()->UpdatePrintableObjects();
  Impl()->cb_OptionsOK(nullptr, nullptr, nullptr);  // no notification: nothing happens
  EXPECT_FLOAT_EQ(Panel()->GetScale(), fit);
  Impl()->cb_OptionsOK(nullptr, dialog->GetDiaOKNotification(), nullptr);
  Fit(50.f, 200.f, fit, x, y);
  EXPECT_FLOAT_EQ(Panel()->GetScale(), fit);
  float px, py;
  Panel()->GetPosition(px, py);
  EXPECT_FLOAT_EQ(px, x);
  // The panel shows the new image's size at that scale.
  EXPECT_NEAR(Control<ZAVDlgEditor>("Position/widthEdit")->GetValue(), 50.f * fit / 1000.f, 1e-6);
  EXPECT_NEAR(Control<ZAVDlgEditor>("Position/heightEdit")->GetValue(), 200.f * fit / 1000.f, 1e-6);
  float ow, oh;
  Control<ZAVPrintPreviewDialog>("PreviewFrame")->GetObjectSize(ow, oh);
  EXPECT_FLOAT_EQ(ow, 50.f * fit);
  EXPECT_FLOAT_EQ(oh, 200.f * fit);
}

// A paper whose orientation is automatic lies as the image does in the preview.
TEST_F(PlacementTest, ThePreviewTurnsAnAutomaticPaperAsTheImageLies) {
  struct Row { const char* name; float width, height, paperWidth, paperHeight; };
  const Row rows[] = {
      {"a wide image", 200.f, 100.f, 297.f, 210.f},
      {"a tall image", 100.f, 200.f, 210.f, 297.f},
  };
  ZAVPrinter automatic = *ZAVPrinterManager::GetPrinterFromIndex(0);
  ZAVPrintForm form = automatic.GetDefaultForm();
  form.SetOrientation(2);
  automatic.SetDefaultForm(form);
  ZAVPrintCoreTestControl::SetPrinters({automatic}, 0);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    OpenOn(row.width, row.height, Defaults(1, 0));
    ASSERT_EQ(Impl()->GetParameters().GetCurrentForm().GetOrientation(), 2);
    float pw = 0.f, ph = 0.f;
    Control<ZAVPrintPreviewDialog>("PreviewFrame")->GetFormSize(pw, ph);
    EXPECT_EQ(pw, row.paperWidth);
    EXPECT_EQ(ph, row.paperHeight);
    ASSERT_TRUE(Cancel());
    _image->Release();
    _image = nullptr;
  }
}

TEST_F(PlacementTest, TheImagesOwnFormatLiesAsTheImageDoes) {
  struct Row { const char* name; float width, height; int orientation; float paperWidth, paperHeight; };
  const Row rows[] = {
      {"a wide image on landscape A4", 297.f, 210.f, 1, 297.f, 210.f},
      {"a tall image on portrait A4", 210.f, 297.f, 0, 210.f, 297.f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ZAVPrintParameters defaults = Defaults(1, 4);
    defaults.SetImageFormatUse(1);
    OpenOn(row.width, row.height, defaults);
    EXPECT_EQ(Form(), "A4");
    auto* preview = Control<ZAVPrintPreviewDialog>("PreviewFrame");
    float pw = 0.f, ph = 0.f;
    preview->GetFormSize(pw, ph);
    EXPECT_EQ(pw, row.paperWidth);
    EXPECT_EQ(ph, row.paperHeight);
    // At scale 1 from the paper's corner the image covers the sheet, and no more.
    EXPECT_EQ(Panel()->GetScale(), 1.f);
    float ow = 0.f, oh = 0.f;
    preview->GetObjectSize(ow, oh);
    EXPECT_EQ(preview->GetObjectRotation(), 0);
    EXPECT_LE(ow, pw);
    EXPECT_LE(oh, ph);
    ASSERT_TRUE(Cancel());
    EXPECT_EQ(ZAVPrinterManager::GetDefaultParameters().GetCurrentForm().GetOrientation(), row.orientation);
    _image->Release();
    _image = nullptr;
  }
}

TEST_F(PlacementTest, PrintingStoresBestRotationAsChosenNotAsResolved) {
  OpenOn(100.f, 50.f, Defaults(1, 4));
  EXPECT_EQ(Panel()->GetRotation(), 1);  // resolved for the portrait paper
  ASSERT_TRUE(Apply());
  EXPECT_EQ(ZAVPrinterManager::GetDefaultParameters().GetRotation(), 4);
  ASSERT_TRUE(Select("Orientation/Rotation", 3));  // 180 degrees
  ASSERT_TRUE(OK());
  EXPECT_EQ(ZAVPrinterManager::GetDefaultParameters().GetRotation(), 2);
}

namespace {
// A dialog on the sheets of a drawing: its range frame speaks of sheets and offers
// the clip-to-sheet and detail-sheets checks.
// With documentArea the area frame offers the document area too, as a drawing's does.
class SheetsImplementation : public l_ZAVPrintDialog {
public:
  SheetsImplementation(ZAVPrintDialog* envelope, const ZAVListValZAVBaseUnknown_var* sheets, int documentArea)
      : l_ZAVPrintDialog(envelope, "l_PrintDialog", sheets), _documentArea(documentArea) {}
  void CreateRangeFrame() override {
    if (ZAVDlgTabPage* page = GetSelectionPage())
      SetRangeFrame(new ZAVPrintRangeDialog(page, "Range", 1, nullptr, 0xc0000, 0));
  }
  void CreateAreaFrame(int withSelection) override { MakeAreaFrame(withSelection, _documentArea); }

private:
  int _documentArea;
};

class SheetsDialog : public ZAVPrintDialog {
public:
  SheetsDialog(ZAVDialog* parent, const ZAVListValZAVBaseUnknown_var* sheets, int documentArea = 0)
      : ZAVPrintDialog(parent, "PrintDialog", sheets, 0) {
    impl = new SheetsImplementation(this, sheets, documentArea);
    SetImplementation(impl);
    impl->BuildWindow(1);
  }
  SheetsImplementation* impl = nullptr;
};
}  // namespace

TEST_F(PlacementTest, ASheetsRangeReachesTheVisualisationParameters) {
  ZAVPrintParameters defaults = Defaults(1, 0);
  ZAVPrintVisuParameters visu;
  visu.SetClipToSheet(0);
  visu.SetPrintDetailSheets(1);
  visu.SetImageNumList({3, 4});
  defaults.SetVisuParameters(&visu);
  ZAVPrinterManager::SetDefaultParameters(defaults);
  ZAVListValZAVBaseUnknown_var sheets;
  sheets.Append(ZAVBaseUnknown_var(Document()));
  ZAVDlgDialog parent(nullptr, "Host", 0);
  auto* dialog = new SheetsDialog(&parent, &sheets);
  dialog->SetVisibility(ZAVDlgShow);
  SetWindow(dialog);
  auto numbers = [&] { return dialog->impl->GetParameters().GetVisuParameters()->GetImageNumList().Items(); };

  ASSERT_TRUE(Check("Range/AllSheets", true));
  ASSERT_TRUE(Check("Range/ClipToSheetFormat", true));
  const ZAVPrintVisuParameters* working = dialog->impl->GetParameters().GetVisuParameters();
  ASSERT_NE(working, nullptr);
  EXPECT_EQ(working->GetClipToSheet(), 1);
  EXPECT_EQ(working->GetPrintDetailSheets(), 1);
  EXPECT_EQ(numbers(), std::vector<int>{-1});  // all sheets

  ASSERT_TRUE(Check("Range/SheetsNumbers", true));
  ASSERT_TRUE(Check("Range/PrintDetailSheet", false));
  EXPECT_EQ(numbers(), std::vector<int>{-2});  // the sheets chosen
  EXPECT_EQ(dialog->impl->GetParameters().GetVisuParameters()->GetPrintDetailSheets(), 0);
  ASSERT_TRUE(Cancel());
}

TEST_F(PlacementTest, BestRotationChoosesAgainForAnotherPrintersPaper) {
  // Two printers alike but for the paper: portrait A4, then landscape A4.
  ZAVPrinter portrait = *ZAVPrinterManager::GetPrinterFromIndex(0);
  ZAVPrinter landscape = portrait;
  landscape.SetDescription(ZAVUnicodeString("Landscape"));
  landscape.SetDeviceName(ZAVUnicodeString("Setting : Landscape"));
  ZAVPrintForm form = portrait.GetDefaultForm();
  form.SetOrientation(1);
  landscape.SetDefaultForm(form);
  ZAVPrintCoreTestControl::SetPrinters({portrait, landscape}, 0);

  // What the preview shows is what the working parameters print.
  OpenOn(100.f, 50.f, Defaults(1, 4));
  auto* preview = Control<ZAVPrintPreviewDialog>("PreviewFrame");
  auto lying = [&] {
    return std::to_string(preview->GetObjectRotation()) + " at " + std::to_string(Panel()->GetScale());
  };
  const std::string turned = lying();
  EXPECT_EQ(preview->GetObjectRotation(), 1);  // the wide image turned on portrait paper
  ASSERT_TRUE(Select("Printer/PrinterList", 1));
  EXPECT_EQ(preview->GetObjectRotation(), 0) << lying();  // and lying as it is on landscape paper
  EXPECT_EQ(Panel()->GetRotation(), 0);
  ASSERT_TRUE(Select("Printer/PrinterList", 0));
  EXPECT_EQ(lying(), turned);

  // A rotation chosen by the user stays whatever the paper.
  ASSERT_TRUE(Select("Orientation/Rotation", 2));  // 90 degrees
  ASSERT_TRUE(Select("Printer/PrinterList", 1));
  EXPECT_EQ(preview->GetObjectRotation(), 1);
}

// The area modes decide what the range frame offers: the whole document and the
// document area (mode 3) keep every range, only the whole document clips to the
// sheet; the display and the selection print the active sheet alone.
TEST_F(PlacementTest, TheAreaModeDecidesWhatTheRangeFrameOffers) {
  ZAVPrinterManager::SetDefaultParameters(Defaults(1, 0));
  ZAVListValZAVBaseUnknown_var sheets;
  sheets.Append(ZAVBaseUnknown_var(Document()));
  ZAVDlgDialog parent(nullptr, "Host", 0);
  auto* dialog = new SheetsDialog(&parent, &sheets);
  dialog->SetVisibility(ZAVDlgShow);
  SetWindow(dialog);
  struct Row { int mode; unsigned long ranges, clip, detail; };
  const Row rows[] = {
      {0, ZAVDlgEnable, ZAVDlgEnable, ZAVDlgEnable},
      {3, ZAVDlgEnable, ZAVDlgDisable, ZAVDlgEnable},
      {1, ZAVDlgDisable, ZAVDlgDisable, ZAVDlgDisable},
      {2, ZAVDlgDisable, ZAVDlgDisable, ZAVDlgDisable},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.mode);
    dialog->impl->ApplyAreaModeToRange(row.mode);
    EXPECT_EQ(Control("Range/AllSheets")->GetSensitivity(), row.ranges);
    EXPECT_EQ(Control("Range/SheetsNumbers")->GetSensitivity(), row.ranges);
    EXPECT_EQ(Control("Range/ClipToSheetFormat")->GetSensitivity(), row.clip);
    EXPECT_EQ(Control("Range/PrintDetailSheet")->GetSensitivity(), row.detail);
  }
  ASSERT_TRUE(Cancel());
}

// The area frame of a drawing has four lines; its "Document Area" is mode 3, for the
// working parameters and the range frame alike, and a stored mode 3 chooses it again.
TEST_F(PlacementTest, TheDocumentAreaIsTheFourthAreaLineAndMode3) {
  ZAVListValZAVBaseUnknown_var sheets;
  sheets.Append(ZAVBaseUnknown_var(Document()));
  ZAVDlgDialog parent(nullptr, "Host", 0);
  auto* dialog = new SheetsDialog(&parent, &sheets, 1);
  dialog->SetVisibility(ZAVDlgShow);
  SetWindow(dialog);
  EXPECT_EQ(ComboLines("General/PrintArea/AreaCombo"),
            (std::vector<std::string>{"Whole Document", "Display", "Selection", "Document Area"}));
  ASSERT_TRUE(Select("General/PrintArea/AreaCombo", 3));
  EXPECT_EQ(dialog->impl->GetParameters().GetArea(), 3);
  EXPECT_EQ(Control("Range/AllSheets")->GetSensitivity(), ZAVDlgEnable);
  EXPECT_EQ(Control("Range/ClipToSheetFormat")->GetSensitivity(), ZAVDlgDisable);
  EXPECT_EQ(Control("Range/PrintDetailSheet")->GetSensitivity(), ZAVDlgEnable);
  ASSERT_TRUE(OK());

  ASSERT_EQ(ZAVPrinterManager::GetDefaultParameters().GetArea(), 3);
  dialog = new SheetsDialog(&parent, &sheets, 1);
  dialog->SetVisibility(ZAVDlgShow);
  SetWindow(dialog);
  EXPECT_EQ(Control<ZAVDlgCombo>("General/PrintArea/AreaCombo")->GetSelect(), 3);
  ASSERT_TRUE(Cancel());
}
