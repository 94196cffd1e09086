// The print dialog's page setup and options requests: what the page setup's OK
// judges and applies (working parameters, the printer, a system printer's
// device-mode block), and the options dialog editing the working parameters.
#include "PrintDialogFixture.h"
#include "ZAV3DViewer.h"
#include "ZAVEnvironment.h"
#include "ZAVPrintOptionsDialog.h"
#include "ZAVPrintCoreTestControl.h"
#include "ZAVPrintPageSetupDialog.h"
#include "ZAVPrintSupportImage.h"
#include "ZAVPrintViewerImage.h"
#include "ZAVPrintVisuParameters.h"
#include "ZAVWinSpooler.h"
#include "PrintDialog/l_ZAVPrintDialog.h"

namespace {

class PageSetupRequestTest : public PrintDialogTest {
protected:
  // A system printer with a spooler queue (A4 and A3), and an own-driver printer
  // whose largest paper is A3.
  void SetUp() override {
    PrintDialogTest::SetUp();
    ZAVListValZAVPrintForm forms;
    forms.Append(ZAVPrintForm("A4", 0.f, 0.f));
    forms.Append(ZAVPrintForm("A3", 0.f, 0.f));
    ZAVPrinter office("Office Laser", "Office Laser", "", 0);
    office.SetFormsList(forms);
    office.SetDefaultForm(ZAVPrintForm("A4", 0.f, 0.f));
    ZAVPrinter plotter("Plotter", "Setting : Plotter", "PDF", 1);
    plotter.SetFormsList(forms);
    plotter.SetDefaultForm(ZAVPrintForm("A4", 0.f, 0.f));
    plotter.SetMaxForm(ZAVPrintForm("A3", 0.f, 0.f));
    ZAVPrintCoreTestControl::SetPrinters({office, plotter}, 0);
    ZAVWinSpooler::AddQueue("Office Laser");
  }

  // The print dialog opened on a printer, then its page setup, which the user acts on.
  ZAVPrintPageSetupDialog* OpenPageSetup(int printer = 0) {
    ZAVPrinterManager::SetDefaultPrinterIndex(printer);
    _dialog = Open();
    EXPECT_TRUE(Press("General/Buttons/PageSetup"));
    auto* pageSetup = static_cast<ZAVPrintPageSetupDialog*>(ZAVDlgUser::Find(_dialog, "PageSetup:Window"));
    EXPECT_NE(pageSetup, nullptr);
    SetWindow(pageSetup);
    return pageSetup;
  }
  const ZAVPrintParameters& Working() const {
    return static_cast<l_ZAVPrintDialog*>(Implementation(_dialog))->GetParameters();
  }
  static std::vector<float> Margins(const ZAVPrintParameters& p) {
    float l, r, t, b;
    p.GetMargins(l, r, t, b);
    return {l, r, t, b};
  }

  ZAVPrintDialog* _dialog = nullptr;
};

TEST_F(PageSetupRequestTest, RefusedMarginsSayTheFirstRuleBrokenAndLeaveThePageSetupOpen) {
  struct Row {
    const char* name;
    ZAVPrintForm form;
    float left, right, top, bottom;
    const char* text;
  };
  const Row rows[] = {
      {"a negative margin is told before any other", ZAVPrintForm("A4", 0.f, 0.f), -1.f, 500.f, 0.f, 0.f,
       "Margins cannot be negative."},
      {"margins as wide as the form", ZAVPrintForm("USER", 20.f, 100.f), 10.f, 10.f, 10.f, 10.f,
       "Horizontal margins exceed form width."},
      {"margins as high as the form", ZAVPrintForm("A4", 0.f, 0.f), 5.f, 5.f, 150.f, 147.f,
       "Vertical margins exceed form height."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ZAVPrintPageSetupDialog* pageSetup = OpenPageSetup();
    const std::vector<float> before = Margins(Working());
    pageSetup->SetCurrentForm(row.form);
    pageSetup->SetMargins(row.left, row.right, row.top, row.bottom);
    Answer("MarginsError", ZAVDlgNotifyOK);
    ASSERT_TRUE(OK());
    ASSERT_FALSE(ZAVDlgBoxes::Shown().empty());
    const ZAVDlgBoxRecord& box = ZAVDlgBoxes::Shown().back();
    EXPECT_EQ(box.name, "MarginsError");
    EXPECT_EQ(box.title, "Error");
    EXPECT_EQ(box.text, row.text);
    EXPECT_TRUE(ZAVCommand::IsAlive(pageSetup));
    EXPECT_EQ(Margins(Working()), before);
    EXPECT_EQ(Working().GetCurrentForm().GetUnicodeName().Str(), "A4");
    ZAVCommandDeletion(_dialog);
  }
}

TEST_F(PageSetupRequestTest, OKAppliesAUserFormToTheJobThePrinterAndItsDeviceMode) {
  ZAVPrintPageSetupDialog* pageSetup = OpenPageSetup();
  // 210.07 mm is written in whole tenths, truncated; landscape turns the block.
  pageSetup->SetCurrentForm(ZAVPrintForm("USER", 210.07f, 430.f, 0, 1));
  pageSetup->SetMargins(3.f, 4.f, 5.f, 6.f);
  Answer("FormSizeWarning", ZAVDlgNotifyOK);
  ASSERT_TRUE(OK());
  EXPECT_FALSE(ZAVCommand::IsAlive(pageSetup));
  EXPECT_FLOAT_EQ(Working().GetCurrentForm().GetWidth(), 210.07f);
  EXPECT_EQ(Margins(Working()), (std::vector<float>{3.f, 4.f, 5.f, 6.f}));
  EXPECT_FLOAT_EQ(ZAVPrinterManager::GetDefaultParameters().GetCurrentForm().GetHeight(), 430.f);
  const ZAVPrinter* printer = ZAVPrinterManager::GetPrinterFromName("Office Laser");
  EXPECT_FLOAT_EQ(printer->GetDefaultForm().GetHeight(), 430.f);
  float l, r, t, b;
  printer->GetDefaultMargins(l, r, t, b);
  EXPECT_EQ((std::vector<float>{l, r, t, b}), (std::vector<float>{3.f, 4.f, 5.f, 6.f}));
  const ZAVDevMode* block = ZAVWinSpooler::GetDevMode("Office Laser");
  EXPECT_EQ(block->dmPaperSize, 256);
  EXPECT_EQ(block->dmPaperWidth, 2100);
  EXPECT_EQ(block->dmPaperLength, 4300);
  EXPECT_EQ(block->dmOrientation, 2);
  // No form of the printer holds 430 mm: the user was warned, and the form applied.
  ASSERT_EQ(BoxesShown(), std::vector<std::string>{"FormSizeWarning"});
  EXPECT_EQ(ZAVDlgBoxes::Shown()[0].text, "Form should not exceed maximum dimensions\nfor this printer ");
  EXPECT_EQ(ZAVDlgBoxes::Shown()[0].title, "Warning");
}

TEST_F(PageSetupRequestTest, AnOwnDriverPrinterWarnsOfAFormBeyondItsLargestAndKeepsItsMargins) {
  ZAVPrintPageSetupDialog* pageSetup = OpenPageSetup(1);
  pageSetup->SetCurrentForm(ZAVPrintForm("A2", 0.f, 0.f));
  pageSetup->SetMargins(1.f, 1.f, 1.f, 1.f);
  Answer("FormSizeWarning", ZAVDlgNotifyOK);
  ASSERT_TRUE(OK());
  EXPECT_EQ(ZAVDlgBoxes::Shown().back().text, "Form should not exceed maximum dimensions\nfor this printer A3");
  EXPECT_EQ(Working().GetCurrentForm().GetUnicodeName().Str(), "A2");
  const ZAVPrinter* plotter = ZAVPrinterManager::GetPrinterFromName("Plotter");
  EXPECT_EQ(plotter->GetDefaultForm().GetUnicodeName().Str(), "A2");
  float l, r, t, b;
  plotter->GetDefaultMargins(l, r, t, b);
  EXPECT_NE(l, 1.f);  // an own-driver printer's margins are its configuration's
}

TEST_F(PageSetupRequestTest, TheImageFormatAppliesAtOnceAndOnlyTheOKCloses) {
  ZAVPrintPageSetupDialog* pageSetup = OpenPageSetup();
  ASSERT_TRUE(Check("ImageFormat", true));
  // The document's A4 page brings its own paper: printed whole, unturned, unscaled.
  EXPECT_TRUE(ZAVCommand::IsAlive(pageSetup));
  EXPECT_EQ(Working().GetImageFormatUse(), 1);
  EXPECT_FLOAT_EQ(Working().GetScale(), 1.f);
  EXPECT_EQ(Working().GetRotation(), 0);
  EXPECT_EQ(ZAVPrinterManager::GetDefaultParameters().GetImageFormatUse(), 1);
  ASSERT_TRUE(OK());
  EXPECT_FALSE(ZAVCommand::IsAlive(pageSetup));
  SetWindow(_dialog);
  EXPECT_FALSE(Control("General/Tiling")->GetSensitivity() == ZAVDlgEnable);
}

TEST_F(PageSetupRequestTest, APageSetupCancelledLeavesEverythingAsItWas) {
  ZAVPrintPageSetupDialog* pageSetup = OpenPageSetup();
  pageSetup->SetCurrentForm(ZAVPrintForm("A3", 0.f, 0.f));
  ASSERT_TRUE(Cancel());
  EXPECT_FALSE(ZAVCommand::IsAlive(pageSetup));
  EXPECT_EQ(Working().GetCurrentForm().GetUnicodeName().Str(), "A4");
  EXPECT_EQ(ZAVWinSpooler::GetDevMode("Office Laser")->dmFields, 0u);
  // A second request opens a fresh page setup on the working form.
  SetWindow(_dialog);
  ASSERT_TRUE(Press("General/Buttons/PageSetup"));
  auto* again = static_cast<ZAVPrintPageSetupDialog*>(ZAVDlgUser::Find(_dialog, "PageSetup:Window"));
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetCurrentForm().GetUnicodeName().Str(), "A4");
}

TEST_F(PageSetupRequestTest, TheOptionsDialogEditsTheWorkingParametersOnItsOK) {
  _dialog = Open();
  ASSERT_TRUE(Press("General/Buttons/Options"));
  ZAVDialog* options = ZAVDlgUser::Find(_dialog, "Options:Window");
  ASSERT_NE(options, nullptr);
  SetWindow(options);
  ASSERT_TRUE(Select("VariousPage/QualityCombo", 3));  // the custom quality line
  ASSERT_TRUE(SetValue("VariousPage/dpiSpinner", 120));
  ASSERT_TRUE(OK());
  EXPECT_EQ(Working().GetUseCustomQuality(), 1);
  EXPECT_EQ(Working().GetDPI(), 120);
}

TEST_F(PageSetupRequestTest, ACaptureInTilesOfA3DViewerGivesTheOptionsTheCaptureLayout) {
  struct Row {
    bool env;
    int columns, rows;
    bool threeD;
    bool selection;  // "Selection" chosen in the area combo
    int layout;
  } rows[] = {
      {true, 2, 3, true, false, 2},   // the capture layout (no selection)
      {true, 2, 3, true, true, 3},    // the capture layout of a selection
      {false, 2, 3, true, true, 0},   // without the variable: the whole layout
      {true, 0, 3, true, false, 0},   // a capture in one piece
      {true, 2, 0, true, false, 0},
      {true, 2, 3, false, true, 0},   // a 2D viewer has no 3D viewpoint
  };
  _dialog = Open();
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << row.env << " " << row.columns << "x" << row.rows << " " << row.threeD << " "
                                      << row.selection);
    ZAVSetEnv("CAPTURE_WITHOUT_TILING", row.env ? "1" : nullptr);
    ZAV3DViewer model("Model", 400, 300);
    model.GetMain3DViewpoint().SetCaptureGrid(row.columns, row.rows);
    ZAVViewer flat("Document", 400, 300);
    SetWindow(_dialog);
    _dialog->AttachViewer(row.threeD ? static_cast<ZAVViewer*>(&model) : &flat);
    ASSERT_TRUE(Select("General/PrintArea/AreaCombo", row.selection ? 2 : 0));
    ASSERT_TRUE(Press("General/Buttons/Options"));
    auto* options = static_cast<ZAVPrintOptionsDialog*>(ZAVDlgUser::Find(_dialog, "Options:Window"));
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->GetLayoutMode(), row.layout);
    _dialog->AttachViewer(nullptr);
    SetWindow(options);
    ASSERT_TRUE(Cancel());
    ZAVCommand::RunDelayedDestructions();
  }
  ZAVSetEnv("CAPTURE_WITHOUT_TILING", nullptr);
}

// A rasterised print at a quality checks the image's paper at the resolutions the
// quality gives the image's support (at most 10,000 pixels a side): an image too
// large for them cannot take its own format.
TEST_F(PageSetupRequestTest, ARasterPrintAtAQualityChecksTheImageFormatAtItsSupportsResolutions) {
  struct Row {
    const char* name;
    bool viewerImage;    // a viewer's capture, else a support image
    float support;       // side of the square support, mm; 0: none
    int quality;
    bool formatAllowed;  // "ImageFormat" stays sensitive
  } rows[] = {
      // 1,000 mm at 300 dpi is 11,811 pixels.
      {"support at 300 dpi", false, 500.f, 100, false},
      // 72 dpi: 2,835 pixels.
      {"support at 72 dpi", false, 500.f, 0, true},
      // A 2,000 mm support is made at 127 dpi, where the image is 5,000 pixels.
      {"support lowered to 127 dpi", false, 2000.f, 100, true},
      {"viewer support at 300 dpi", true, 500.f, 100, false},
      {"viewer support at 150 dpi", true, 500.f, 50, true},  // 5,906 pixels
      {"viewer without support", true, 0.f, 100, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ZAVViewer viewer("Document", 1000, 1000);
    if (row.support > 0.f) viewer.SetSupport(row.support, row.support, 0.f, 1.f);
    ZAVPrintImage* page = row.viewerImage
                              ? static_cast<ZAVPrintImage*>(new ZAVPrintViewerImage(&viewer, 1000, 1000))
                              : new ZAVPrintSupportImage("Sheet", 1000.f, 1000.f, row.support, row.support);
    auto* document = new ZAVPrintDocument("Capture");
    document->AddPage(page);
    page->Release();
    ZAVPrintParameters defaults = ZAVPrinterManager::GetDefaultParameters();
    ZAVPrintVisuParameters visu;
    visu.SetPrintRenderMode(static_cast<ZAVPrintRenderMode>(2));
    defaults.SetVisuParameters(&visu);
    defaults.SetUseCustomQuality(0);
    defaults.SetQuality(row.quality);
    ZAVPrinterManager::SetDefaultParameters(defaults);

    auto* dialog = new ZAVPrintDialog(InteractiveApplication(), "PrintDialog", document, 0);
    dialog->SetVisibility(ZAVDlgShow);
    ZAVCommand::RunDelayedDestructions();
    SetWindow(dialog);
    ASSERT_TRUE(Press("General/Buttons/PageSetup"));
    auto* pageSetup = ZAVDlgUser::Find(dialog, "PageSetup:Window");
    ASSERT_NE(pageSetup, nullptr);
    SetWindow(pageSetup);
    const ZAVDialog* format = Control("ImageFormat");
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(format->GetSensitivity() == ZAVDlgEnable, row.formatAllowed);
    if (!row.formatAllowed) {
      EXPECT_EQ(format->GetShortHelp().Str(), "Invalid option : the image dimensions are too large.");
    }
    ASSERT_TRUE(Cancel());
    SetWindow(dialog);
    ASSERT_TRUE(Cancel());
    ZAVCommand::RunDelayedDestructions();
    document->Release();
  }
}

}  // namespace
