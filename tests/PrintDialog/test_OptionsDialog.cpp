// The options dialog: what it shows of the print parameters, what OK writes back,
// the quality and maximum-DPI rules, the render mode written at once (and put back on
// Cancel), the banner's sensitivities, and what it remembers between openings.
#include "ZAVClassReset.h"
#include "ZAVColorOptionsFrame.h"
#include "ZAVDlgUser.h"
#include "ZAVEnvironment.h"
#include "ZAVMsgCatalog.h"
#include "ZAVPrintImage.h"
#include "ZAVPrintLengthEditor.h"
#include "ZAVPrintOptionsDialog.h"
#include "ZAVPrintResolution.h"
#include "ZAVPrinterManager.h"
#include "ZAVRecord.h"
#include "ZAVSettingRepository.h"
#include "ZAVTestSupport.h"

#include <cmath>
#include <limits>

namespace {

class OptionsDialogTest : public ZAVTestFixture {
protected:
  void SetUp() override {
    ZAVTestFixture::SetUp();
    printDialog = new ZAVDlgDialog(nullptr, "PrintDialog");
    printDialog->SetVisibility(ZAVDlgShow);
  }

  // Opens the dialog on `parameters` as the print dialog does: its father is the
  // print dialog, which takes the OK the dialog sends on.
  ZAVPrintOptionsDialog* Open(int layoutMode = 0, ZAVPrintImage* image = nullptr) {
    dialog = new ZAVPrintOptionsDialog(printDialog, "Options", image, parameters, 0x40200, layoutMode);
    dialog->SetFather(printDialog);
    printDialog->AddAnalyseNotificationCB(
        dialog, dialog->GetDiaOKNotification()->IsA(),
        [this](ZAVCommand* sender, ZAVNotification*, void*) {
          if (sender == dialog) ++forwardedOKs;
        },
        nullptr);
    dialog->SetVisibility(ZAVDlgShow);
    SetWindow(dialog);
    return dialog;
  }
  bool IsOpen() const { return ZAVCommand::IsAlive(dialog); }

  int Selected(const char* combo) { return Control<ZAVDlgCombo>(combo)->GetSelect(); }
  bool Enabled(const char* path) { return Control(path)->GetSensitivity() == ZAVDlgEnable; }
  bool Checked(const char* path) { return Control<ZAVDlgCheckButton>(path)->GetState() == ZAVDlgCheck; }
  ZAVDialog* Warning() { return Control("QualityWarning"); }
  int RenderMode() const { return parameters.GetVisuParameters()->GetPrintRenderMode(); }

  static int PrintOnScreen() {
    ZAVSettingRepository* repo = ZAVSettingRepository::GetRepository("Print");
    const int value = repo->ReadInt("PrintOnScreen", -1);
    repo->Release();
    return value;
  }
  static void SetPrintOnScreen(int value) {
    ZAVSettingRepository* repo = ZAVSettingRepository::GetRepository("Print");
    repo->WriteSetting("PrintOnScreen", value);
    repo->Release();
  }

  ZAVDlgDialog* printDialog = nullptr;
  ZAVPrintOptionsDialog* dialog = nullptr;
  ZAVPrintParameters parameters;
  int forwardedOKs = 0;
};

const ZAVPrintForm kA0("A0", 841, 1189);

}  // namespace

TEST_F(OptionsDialogTest, TheDialogShowsItsThreePagesUnderTheirNames) {
  Open();
  EXPECT_EQ(dialog->GetStyle(), 0x10c0e00u);
  EXPECT_EQ(dialog->GetResourceFilename(0).Str(), "ZAVPrintOptionsDialog");
  EXPECT_EQ(dialog->GetResourceFilename(1).Str(), "ZAVDlgDialog");
  EXPECT_TRUE(Control("Container/ColorPage/ColorCorrection")->IsAKindOf(ZAVColorOptionsFrame::ClassName()));
  EXPECT_EQ(ComboLines("BannerCombo"),
            (std::vector<std::string>{"None", "Top Horizontal", "Bottom Horizontal", "Left Vertical", "Right Vertical"}));
  EXPECT_EQ(ComboLines("RenderModeCombo"),
            (std::vector<std::string>{"Default", "Wireframe", "Hidden Line Removal", "Shading with Triangles",
                                      "Dynamic Hidden Line Removal", "Rasterization"}));
  EXPECT_EQ(ComboLines("LineWidthCombo"), (std::vector<std::string>{"Absolute", "Scaled", "No thickness"}));
  EXPECT_EQ(ComboLines("LineTypeCombo"), (std::vector<std::string>{"Absolute", "Scaled"}));
  EXPECT_EQ(ComboLines("LineCapCombo"), (std::vector<std::string>{"Flat", "Square", "Round"}));
  ZAVString icon;
  ASSERT_TRUE(Control<ZAVDlgCombo>("LineCapCombo")->GetLineIcon(icon, 2));
  EXPECT_EQ(icon.Str(), "I_RoundCap");
  EXPECT_EQ(Control("QualityWarning")->GetIconName().Str(), "I_QualityWarning");
  const std::string text = Render();
  for (const char* name : {"ColorPage", "BannerPage", "VariousPage", "ColorCorrection", "TrueColor", "GammaSpinner",
                           "BannerEdit", "LogoFileNameEdit", "dpiSpinner", "LTOCheck", "HLRCheck", "No2DPoint"})
    EXPECT_NE(text.find(name), std::string::npos) << name << "\n" << text;
  EXPECT_NE(text.find("Render mode:"), std::string::npos) << text;
}

// Rows and columns counted from 0, top left; the controls in the order made. The
// banner text lies above its frame, which holds the position, the size and the logo
// rows; the various page holds the render mode (unless left out), the quality, then
// the line width, the line type and the line cap each on a row of its own, then the
// four switches in one row.
TEST_F(OptionsDialogTest, EachControlSitsInTheRowAndColumnOfItsPage) {
  Open();
  const std::string layout = ZAVDlgUser::RenderLayout(dialog);
  EXPECT_NE(layout.find("\n  TabContainer \"Container\" row=0 column=0\n"), std::string::npos) << layout;
  EXPECT_NE(layout.find("\n      Frame \"ColorCorrection\" row=0 column=0\n"), std::string::npos) << layout;
  EXPECT_EQ(ZAVDlgUser::RenderLayout(Control("Container/BannerPage")),
            "TabPage \"BannerPage\"\n"
            "  Frame \"Frame\" row=1 column=0\n"
            "    Label \"BannerPosition\" row=0 column=0\n"
            "    Combo \"BannerCombo\" row=0 column=1 columns=2\n"
            "    CheckButton \"DefineBannerSize\" row=1 column=0\n"
            "    Label \"BannerSizeLabel\" row=1 column=1\n"
            "    Spinner \"BannerSize\" row=1 column=2\n"
            "    CheckButton \"InsertLogo\" row=2 column=0\n"
            "    Editor \"LogoFileNameEdit\" row=2 column=1\n"
            "    PushButton \"LogoFileName\" row=2 column=2\n"
            "  Editor \"BannerEdit\" row=0 column=0\n");
  dialog->RequestDelayedDestruction();
  ZAVCommand::RunDelayedDestructions();

  const struct {
    int layoutMode;
    const char* various;
  } rows[] = {
      {0,
       "TabPage \"VariousPage\"\n"
       "  Label \"RenderMode\" row=0 column=0\n"
       "  Combo \"RenderModeCombo\" row=0 column=1 columns=3\n"
       "  Label \"Quality\" row=1 column=0\n"
       "  Label \"QualityWarning\" row=1 column=1\n"
       "  Combo \"QualityCombo\" row=1 column=2\n"
       "  Spinner \"dpiSpinner\" row=1 column=3\n"
       "  Label \"LineWidthRule\" row=2 column=0\n"
       "  Combo \"LineWidthCombo\" row=2 column=1 columns=3\n"
       "  Label \"LineTypeRule\" row=3 column=0\n"
       "  Combo \"LineTypeCombo\" row=3 column=1 columns=3\n"
       "  Label \"LineCapRule\" row=4 column=0\n"
       "  Combo \"LineCapCombo\" row=4 column=1 columns=3\n"
       "  CheckButton \"ZoomText\" row=5 column=0\n"
       "  CheckButton \"LTOCheck\" row=5 column=1\n"
       "  CheckButton \"HLRCheck\" row=5 column=2\n"
       "  CheckButton \"No2DPoint\" row=5 column=3\n"},
      {1,
       "TabPage \"VariousPage\"\n"
       "  Label \"Quality\" row=0 column=0\n"
       "  Label \"QualityWarning\" row=0 column=1\n"
       "  Combo \"QualityCombo\" row=0 column=2\n"
       "  Spinner \"dpiSpinner\" row=0 column=3\n"
       "  Label \"LineWidthRule\" row=1 column=0\n"
       "  Combo \"LineWidthCombo\" row=1 column=1 columns=3\n"
       "  Label \"LineTypeRule\" row=2 column=0\n"
       "  Combo \"LineTypeCombo\" row=2 column=1 columns=3\n"
       "  Label \"LineCapRule\" row=3 column=0\n"
       "  Combo \"LineCapCombo\" row=3 column=1 columns=3\n"
       "  CheckButton \"ZoomText\" row=4 column=0\n"
       "  CheckButton \"LTOCheck\" row=4 column=1\n"
       "  CheckButton \"HLRCheck\" row=4 column=2\n"
       "  CheckButton \"No2DPoint\" row=4 column=3\n"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.layoutMode);
    Open(row.layoutMode);
    EXPECT_EQ(ZAVDlgUser::RenderLayout(Control("Container/VariousPage")), row.various);
    dialog->RequestDelayedDestruction();
    ZAVCommand::RunDelayedDestructions();
  }
}

TEST_F(OptionsDialogTest, TheImageIsHeldWhileTheDialogIsOpen) {
  auto image = ZAVSmartPtr<ZAVPrintImage>::Adopt(new ZAVPrintImage("Sheet.1", 210, 297));
  Open(0, image.get());
  EXPECT_EQ(image->GetRefCount(), 2u);
  ASSERT_TRUE(Cancel());
  EXPECT_EQ(image->GetRefCount(), 1u);
}

TEST_F(OptionsDialogTest, OnTheDefaultPrintersFormTheDialogShowsAndKeepsTheDefaults) {
  ZAVPrinter* printer = ZAVPrinterManager::GetDefaultPrinter();
  ASSERT_NE(printer, nullptr);
  parameters = ZAVPrinterManager::GetDefaultParameters();
  parameters.SetCurrentForm(printer->GetDefaultForm());
  const ZAVPrintForm& form = parameters.GetCurrentForm();
  const std::optional<float> maxDpi = ZAVGetMaxDPI(form.GetWidth(), form.GetHeight());
  ASSERT_TRUE(maxDpi);
  Open();
  EXPECT_EQ(ComboLines("QualityCombo").back(),
            "Custom: " + std::to_string(static_cast<int>(*maxDpi)) + " dpi max.");
  const ZAVPrintParameters before = parameters;
  ASSERT_TRUE(OK());
  // Nothing the user left alone changes.
  EXPECT_EQ(parameters.GetColorMode(), before.GetColorMode());
  EXPECT_FLOAT_EQ(parameters.GetGammaValue(), before.GetGammaValue());
  EXPECT_EQ(parameters.GetQuality(), before.GetQuality());
  EXPECT_EQ(parameters.GetUseCustomQuality(), before.GetUseCustomQuality());
  EXPECT_EQ(parameters.GetDPI(), before.GetDPI());
  EXPECT_EQ(parameters.GetBannerPosition(), before.GetBannerPosition());
  EXPECT_EQ(parameters.GetLineCap(), before.GetLineCap());
  EXPECT_EQ(parameters.GetVisuParameters()->GetZoomText(), before.GetVisuParameters()->GetZoomText());
}

TEST_F(OptionsDialogTest, QualityShowsItsLineAndOKWritesTheLinesQualityBack) {
  struct Row {
    const char* name;
    unsigned char custom;
    int quality;
    int line;
    int writtenQuality;
  };
  const Row rows[] = {
      {"75 is medium, written back as 50", 0, 75, 1, 50},
      {"low", 0, 0, 0, 0},
      {"highest", 0, 100, 2, 100},
      {"custom whatever the quality", 1, 50, 3, 50},
      {"a stored quality above the lines is highest, never custom", 0, 150, 2, 100},
      {"a negative stored quality is low", 0, -80, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    parameters.SetUseCustomQuality(row.custom);
    parameters.SetQuality(row.quality);
    Open();
    EXPECT_EQ(Selected("QualityCombo"), row.line);
    EXPECT_EQ(Enabled("dpiSpinner"), row.line == 3);
    ASSERT_TRUE(OK());
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(parameters.GetQuality(), row.writtenQuality);
    EXPECT_EQ(parameters.GetUseCustomQuality(), row.custom);
  }
}

TEST_F(OptionsDialogTest, TheCustomLineShowsTheMaximumDpiOfTheForm) {
  struct Row {
    const char* name;
    ZAVPrintForm form;
    float maxDpi;
    const char* custom;
  };
  const Row rows[] = {
      // 10000 pixels x 304.8 / 12 / 1189 mm.
      {"A0", kA0, 213.6249f, "Custom: 213 dpi max."},
      {"A0 landscape", ZAVPrintForm("A0", 841, 1189, 0, 1), 213.6249f, "Custom: 213 dpi max."},
      {"A4", ZAVPrintForm("A4", 210, 297), 855.2189f, "Custom: 855 dpi max."},
      {"a form without size keeps 150", ZAVPrintForm("USER", 0, 0), 150.f, "Custom: 150 dpi max."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    parameters.SetCurrentForm(row.form);
    Open();
    EXPECT_NEAR(dialog->GetMaxDPI(), row.maxDpi, row.maxDpi * 1e-5f);
    ASSERT_EQ(ComboLines("QualityCombo"),
              (std::vector<std::string>{"Low (screen)", "Medium", "Highest", row.custom}));
    ASSERT_TRUE(Cancel());
  }
  // A maximum beyond an int's range is written whole.
  parameters.SetCurrentForm(ZAVPrintForm("USER", 1e-6f, 1e-6f));
  Open();
  EXPECT_NEAR(dialog->GetMaxDPI(), 2.54e11f, 1e6f);
  const std::string custom = ComboLines("QualityCombo").back();
  EXPECT_EQ(custom.rfind("Custom: 25400000", 0), 0u) << custom;
  EXPECT_EQ(custom.size(), std::string("Custom: 254000000000 dpi max.").size()) << custom;
  // A DPI chosen up there is more than the parameters hold: they keep the largest.
  ASSERT_TRUE(Select("QualityCombo", 3));
  ASSERT_TRUE(SetValue("dpiSpinner", 3e9));
  ASSERT_TRUE(OK());
  EXPECT_EQ(parameters.GetDPI(), std::numeric_limits<int>::max());
}

TEST_F(OptionsDialogTest, LayoutModesLeaveOutTheCustomLineOrTheRenderMode) {
  Open(3);
  EXPECT_EQ(ComboLines("QualityCombo"), (std::vector<std::string>{"Low (screen)", "Medium", "Highest"}));
  EXPECT_NE(ZAVDlgUser::Find(dialog, "RenderModeCombo"), nullptr);
  ASSERT_TRUE(Cancel());

  // A custom quality that layout 3 does not offer selects no line, and OK leaves it.
  parameters.SetUseCustomQuality(1);
  parameters.SetQuality(100);
  Open(3);
  EXPECT_EQ(Selected("QualityCombo"), -1);
  ASSERT_TRUE(OK());
  EXPECT_EQ(parameters.GetUseCustomQuality(), 1);
  EXPECT_EQ(parameters.GetQuality(), 100);

  Open(1);
  EXPECT_EQ(ZAVDlgUser::Find(dialog, "RenderModeCombo"), nullptr);
  EXPECT_EQ(ZAVDlgUser::Find(dialog, "RenderMode"), nullptr);
  EXPECT_EQ(ComboLines("QualityCombo").size(), 4u);
  ASSERT_TRUE(Cancel());
}

TEST_F(OptionsDialogTest, TestRunVariablesMakeTheCustomLineCustomized) {
  struct Unset {
    ~Unset() {
      ZAVSetEnv("WRX_QTV_IN", nullptr);
      ZAVSetEnv("TestRasterHLRToHRD", nullptr);
    }
  } unset;
  ZAVSetEnv("WRX_QTV_IN", "1");
  Open();
  EXPECT_EQ(ComboLines("QualityCombo").back(), "Custom: 855 dpi max.");  // one of the two is not enough
  ASSERT_TRUE(Cancel());
  ZAVSetEnv("TestRasterHLRToHRD", "1");
  Open();
  EXPECT_EQ(ComboLines("QualityCombo").back(), "Customized");
  ASSERT_TRUE(Cancel());
}

TEST_F(OptionsDialogTest, TheWarningShowsWhileACustomDpiIsAboveTheMaximum) {
  parameters.SetCurrentForm(kA0);
  parameters.SetUseCustomQuality(1);
  parameters.SetDPI(300);
  Open();
  auto* spinner = Control<ZAVDlgSpinner>("dpiSpinner");
  double min = 0, max = 0;
  int steps = 0;
  spinner->GetRange(min, max, steps);
  EXPECT_EQ(min, 1.);
  EXPECT_EQ(max, 300.);  // the larger of the DPI and the maximum
  EXPECT_EQ(steps, 100);
  EXPECT_EQ(spinner->GetDisplayedText().Str(), "300  dpi");
  EXPECT_EQ(Warning()->GetVisibility(), ZAVDlgShow);
  EXPECT_EQ(Warning()->GetShortHelp().Str(), "This dpi is too high in case the image covers most of the paper.");

  ASSERT_TRUE(SetValue("dpiSpinner", 200));
  EXPECT_EQ(Warning()->GetVisibility(), ZAVDlgHide);
  EXPECT_EQ(Warning()->GetShortHelp().Str(), "");
  ASSERT_TRUE(SetValue("dpiSpinner", 250));
  EXPECT_EQ(Warning()->GetVisibility(), ZAVDlgShow);
  ASSERT_TRUE(Select("QualityCombo", 1));  // a fixed quality: no DPI, no warning
  EXPECT_EQ(Warning()->GetVisibility(), ZAVDlgHide);
  EXPECT_FALSE(Enabled("dpiSpinner"));
  ASSERT_TRUE(Select("QualityCombo", 3));
  EXPECT_EQ(Warning()->GetVisibility(), ZAVDlgShow);
  EXPECT_TRUE(Enabled("dpiSpinner"));

  // The DPI typed is the DPI written, off the spinner's steps of 2.99.
  ASSERT_TRUE(Type("dpiSpinner", "250"));
  ASSERT_TRUE(OK());
  EXPECT_EQ(parameters.GetUseCustomQuality(), 1);
  EXPECT_EQ(parameters.GetDPI(), 250);
}

TEST_F(OptionsDialogTest, WithoutCustomQualityTheWarningStaysHiddenWhateverTheDpi) {
  parameters.SetCurrentForm(kA0);
  parameters.SetDPI(300);
  Open();
  EXPECT_EQ(Warning()->GetVisibility(), ZAVDlgHide);
  EXPECT_FALSE(Enabled("dpiSpinner"));
  ASSERT_TRUE(Cancel());
}

TEST_F(OptionsDialogTest, TheRenderModeIsWrittenAtOnceAndCancelPutsItBack) {
  SetPrintOnScreen(0);
  ZAVPrintVisuParameters visu;
  visu.SetPrintRenderMode(4);
  parameters.SetVisuParameters(&visu);
  Open();
  EXPECT_EQ(Selected("RenderModeCombo"), 2);
  EXPECT_TRUE(Enabled("HLRCheck"));

  struct Row {
    int line;
    int mode;
    int printOnScreen;
    bool hlr;
  };
  const Row rows[] = {{5, 2, 1, false}, {1, 1, 0, false}, {3, 5, 0, false}, {4, 6, 0, false},
                      {0, 0, 0, true},  {2, 4, 0, true},  {5, 2, 1, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    ASSERT_TRUE(Select("RenderModeCombo", row.line));
    EXPECT_EQ(RenderMode(), row.mode);
    EXPECT_EQ(PrintOnScreen(), row.printOnScreen);
    EXPECT_EQ(Enabled("HLRCheck"), row.hlr);
  }
  // Cancel puts back what the choice wrote, so the parameters and the image the
  // print dialog shows agree.
  ASSERT_TRUE(Cancel());
  EXPECT_EQ(RenderMode(), 4);
  EXPECT_EQ(PrintOnScreen(), 0);

  Open();
  ASSERT_TRUE(Select("RenderModeCombo", 5));
  ASSERT_TRUE(CloseWindow());  // the window close is a Cancel
  EXPECT_EQ(RenderMode(), 4);
  EXPECT_EQ(PrintOnScreen(), 0);

  Open();
  ASSERT_TRUE(Select("RenderModeCombo", 5));
  ASSERT_TRUE(OK());
  EXPECT_EQ(RenderMode(), 2);
  EXPECT_EQ(PrintOnScreen(), 1);
}

TEST_F(OptionsDialogTest, ACancelledRenderModeRemovesAPrintOnScreenThatWasNotThere) {
  Open();
  ASSERT_TRUE(Select("RenderModeCombo", 5));
  EXPECT_EQ(PrintOnScreen(), 1);
  ASSERT_TRUE(Cancel());
  EXPECT_EQ(PrintOnScreen(), -1);
  EXPECT_EQ(RenderMode(), 0);
}

TEST_F(OptionsDialogTest, UnknownRenderModesShowTheDefaultLine) {
  ZAVPrintVisuParameters visu;
  for (int mode : {3, 7, -1}) {
    SCOPED_TRACE(mode);
    visu.SetPrintRenderMode(mode);
    parameters.SetVisuParameters(&visu);
    Open();
    EXPECT_EQ(Selected("RenderModeCombo"), 0);
    EXPECT_FALSE(Enabled("HLRCheck"));
    ASSERT_TRUE(OK());
    EXPECT_EQ(RenderMode(), mode);  // written only when chosen
  }
}

TEST_F(OptionsDialogTest, WithoutVisualisationParametersTheRenderModeIsNotWritten) {
  parameters.SetVisuParameters(nullptr);
  SetPrintOnScreen(0);
  Open();
  EXPECT_TRUE(Checked("ZoomText"));
  EXPECT_FALSE(Checked("No2DPoint"));
  ASSERT_TRUE(Select("RenderModeCombo", 5));
  EXPECT_EQ(PrintOnScreen(), 0);
  ASSERT_TRUE(OK());
  EXPECT_EQ(parameters.GetVisuParameters(), nullptr);
}

TEST_F(OptionsDialogTest, OKWritesTheControlsAndSendsTheOKOnToTheFather) {
  ZAVPrintVisuParameters visu;
  visu.SetZoomText(0);
  visu.SetHLRPolyhedric(1);
  visu.SetPrintFilterElement(1);
  parameters.SetVisuParameters(&visu);
  parameters.SetColorMode(1);
  parameters.SetGammaValue(2.2f);
  parameters.SetWhitePixel(3);
  parameters.SetBanner("Draft");
  parameters.SetBannerPosition(3);
  parameters.SetBannerSize(1, 6.f);
  parameters.SetLogoVisibility(1);
  parameters.SetLogoFileNameUnicode("/logos/a.tif");
  parameters.SetLineWidthRuleMode(2);
  parameters.SetLineTypeRuleMode(1);
  parameters.SetLineCap(7);  // no line stands for it
  parameters.SetLTOCheck(1);
  Open();
  EXPECT_EQ(Control<ZAVDlgRadioButton>("GreyScale")->GetState(), ZAVDlgCheck);
  EXPECT_EQ(Control<ZAVDlgSpinner>("GammaSpinner")->GetDisplayedText().Str(), "2.2");
  EXPECT_TRUE(Checked("WhitePixel"));
  EXPECT_EQ(Control<ZAVDlgEditor>("BannerEdit")->GetText().Str(), "Draft");
  EXPECT_EQ(Selected("BannerCombo"), 3);
  EXPECT_TRUE(Checked("DefineBannerSize"));
  EXPECT_NEAR(Control<ZAVPrintLengthSpinner>("BannerSize")->GetValue(), 6.f, 1e-4);
  EXPECT_TRUE(Enabled("BannerSize"));
  EXPECT_TRUE(Checked("InsertLogo"));
  EXPECT_EQ(Control<ZAVDlgEditor>("LogoFileNameEdit")->GetText().Str(), "/logos/a.tif");
  EXPECT_EQ(Selected("LineWidthCombo"), 2);
  EXPECT_EQ(Selected("LineTypeCombo"), 1);
  EXPECT_EQ(Selected("LineCapCombo"), -1);
  EXPECT_FALSE(Checked("ZoomText"));
  EXPECT_TRUE(Checked("HLRCheck"));
  EXPECT_TRUE(Checked("No2DPoint"));
  EXPECT_TRUE(Checked("LTOCheck"));

  ASSERT_TRUE(Select("Container", 1));
  ASSERT_TRUE(Check("TrueColor", true));
  ASSERT_TRUE(Type("BannerEdit", "Final"));
  ASSERT_TRUE(Select("BannerCombo", 1));
  ASSERT_TRUE(Check("DefineBannerSize", false));
  ASSERT_TRUE(Check("InsertLogo", false));
  ASSERT_TRUE(Select("Container", 2));
  ASSERT_TRUE(Select("LineWidthCombo", 0));
  ASSERT_TRUE(Check("ZoomText", true));
  ASSERT_TRUE(Check("No2DPoint", false));
  ASSERT_TRUE(Check("LTOCheck", false));
  EXPECT_EQ(parameters.GetColorMode(), 1);  // nothing written before OK
  ASSERT_TRUE(OK());
  EXPECT_EQ(forwardedOKs, 1);
  EXPECT_FALSE(IsOpen());

  EXPECT_EQ(parameters.GetColorMode(), 0);
  EXPECT_NEAR(parameters.GetGammaValue(), 2.2f, 1e-5);
  EXPECT_EQ(parameters.GetWhitePixel(), 1);
  EXPECT_EQ(parameters.GetBanner().Str(), "Final");
  EXPECT_EQ(parameters.GetBannerPosition(), 1);
  unsigned char defined = 9;
  float size = 0;
  parameters.GetBannerSize(defined, size);
  EXPECT_EQ(defined, 0);
  EXPECT_NEAR(size, 6.f, 1e-4);
  EXPECT_EQ(parameters.GetLogoVisibility(), 0);
  EXPECT_EQ(parameters.GetLogoFileNameUnicode().Str(), "/logos/a.tif");
  EXPECT_EQ(parameters.GetLineWidthRuleMode(), 0);
  EXPECT_EQ(parameters.GetLineTypeRuleMode(), 1);
  EXPECT_EQ(parameters.GetLineCap(), 7);  // no line chosen: kept
  EXPECT_EQ(parameters.GetVisuParameters()->GetZoomText(), 1);
  EXPECT_EQ(parameters.GetVisuParameters()->GetPrintFilterElement(), 0);
  EXPECT_EQ(parameters.GetVisuParameters()->GetHLRPolyhedric(), 1);
  EXPECT_EQ(parameters.GetLTOCheck(), 0);
}

TEST_F(OptionsDialogTest, TheLTOCallbackWritesTheCheckAtOnceWhenCalled) {
  Open();
  ASSERT_TRUE(Check("LTOCheck", true));
  EXPECT_EQ(parameters.GetLTOCheck(), 0);  // not subscribed: the check alone writes nothing
  dialog->cb_ChangeLTOCheck(nullptr, nullptr, nullptr);
  EXPECT_EQ(parameters.GetLTOCheck(), 1);
  ASSERT_TRUE(Cancel());
}

TEST_F(OptionsDialogTest, CancelWritesNothingBack) {
  Open();
  const ZAVPrintParameters before = parameters;
  ASSERT_TRUE(Check("GreyScale", true));
  ASSERT_TRUE(Type("BannerEdit", "Changed"));
  ASSERT_TRUE(Select("LineCapCombo", 2));
  ASSERT_TRUE(Cancel());
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(forwardedOKs, 0);
  EXPECT_EQ(parameters.GetColorMode(), before.GetColorMode());
  EXPECT_EQ(parameters.GetBanner().Str(), before.GetBanner().Str());
  EXPECT_EQ(parameters.GetLineCap(), before.GetLineCap());
}

TEST_F(OptionsDialogTest, TheBannerPositionGovernsTheLogoAndSizeControls) {
  Open();
  EXPECT_EQ(Selected("BannerCombo"), 0);
  for (const char* off : {"InsertLogo", "DefineBannerSize", "BannerSizeLabel", "BannerSize", "LogoFileNameEdit",
                          "LogoFileName"})
    EXPECT_FALSE(Enabled(off)) << off;

  ASSERT_TRUE(Select("BannerCombo", 4));
  EXPECT_TRUE(Enabled("InsertLogo"));
  EXPECT_TRUE(Enabled("DefineBannerSize"));
  EXPECT_FALSE(Enabled("BannerSize"));
  ASSERT_TRUE(Check("DefineBannerSize", true));
  EXPECT_TRUE(Enabled("BannerSizeLabel"));
  EXPECT_TRUE(Enabled("BannerSize"));
  ASSERT_TRUE(Check("InsertLogo", true));
  EXPECT_TRUE(Enabled("LogoFileName"));
  ASSERT_TRUE(Check("InsertLogo", false));
  EXPECT_FALSE(Enabled("LogoFileNameEdit"));
  ASSERT_TRUE(Select("BannerCombo", 0));
  EXPECT_FALSE(Enabled("BannerSize"));
  EXPECT_FALSE(Enabled("InsertLogo"));
  ASSERT_TRUE(Cancel());
}

TEST_F(OptionsDialogTest, AConfidentialBannerStaysLockedFromTheStart) {
  parameters.SetBannerConfidential(1);
  parameters.SetBanner("Company confidential");
  parameters.SetBannerPosition(1);
  parameters.SetBannerSize(1, 5.f);
  parameters.SetLogoVisibility(1);
  Open();
  for (const char* locked : {"BannerEdit", "BannerCombo", "InsertLogo", "DefineBannerSize", "BannerSizeLabel",
                             "BannerSize", "LogoFileNameEdit", "LogoFileName"})
    EXPECT_FALSE(Enabled(locked)) << locked;
  ASSERT_TRUE(OK());
  EXPECT_EQ(parameters.GetBanner().Str(), "Company confidential");
  EXPECT_EQ(parameters.GetBannerPosition(), 1);
  EXPECT_EQ(parameters.GetLogoVisibility(), 1);
}

TEST_F(OptionsDialogTest, TheTabPageShownLastIsShownAtTheNextOpening) {
  auto shown = [this] { return Control<ZAVDlgTabContainer>("Container")->GetSelectedPageIndex(); };
  Open();
  EXPECT_EQ(shown(), 0);
  ASSERT_TRUE(Select("Container", 1));
  ASSERT_TRUE(Cancel());
  EXPECT_EQ(ZAVPrintOptionsDialog::_selectedPage, 1);
  Open();
  EXPECT_EQ(shown(), 1);
  ASSERT_TRUE(Select("Container", 2));
  ASSERT_TRUE(OK());
  Open();
  EXPECT_EQ(shown(), 2);
  ASSERT_TRUE(Select("Container", 0));
  ASSERT_TRUE(CloseWindow());
  Open();
  EXPECT_EQ(shown(), 0);
  ASSERT_TRUE(Select("Container", 2));
  ASSERT_TRUE(Cancel());

  // Kept from one dialog to the next, not from one test to the next.
  ZAVPrintOptionsDialog::_currentLogoDir = "/srv/logos";
  ZAVResetClassState();
  EXPECT_EQ(ZAVPrintOptionsDialog::_selectedPage, 0);
  EXPECT_TRUE(ZAVPrintOptionsDialog::_currentLogoDir.IsEmpty());
}

TEST_F(OptionsDialogTest, TheLogoBoxOpensInTheFolderLastConfirmed) {
  parameters.SetBannerPosition(2);
  parameters.SetLogoVisibility(1);
  Open();
  ASSERT_TRUE(Select("Container", 1));
  ZAVDlgBoxes::ScriptFile("LogoFileNameDialog", "/srv/logos/company.tif");
  ASSERT_TRUE(Press("LogoFileName"));
  EXPECT_EQ(Control<ZAVDlgEditor>("LogoFileNameEdit")->GetText().Str(), "/srv/logos/company.tif");
  EXPECT_EQ(ZAVPrintOptionsDialog::_currentLogoDir.Str(), "/srv/logos");
  EXPECT_EQ(ZAVDlgUser::Find(dialog, "LogoFileNameDialog"), nullptr);  // released

  const ZAVDlgBoxRecord& first = ZAVDlgBoxes::Shown().back();
  EXPECT_EQ(first.name, "LogoFileNameDialog");
  EXPECT_EQ(first.style, 0x200u);
  for (const char* filter : {"Windows Bitmap (*.bmp)", "TIFF Files (*.tif)", "JPEG Files (*.jpg)", "*.tif"})
    EXPECT_NE(first.text.find(filter), std::string::npos) << filter << " in " << first.text;
  ASSERT_TRUE(OK());
  EXPECT_EQ(parameters.GetLogoFileNameUnicode().Str(), "/srv/logos/company.tif");

  // The next box opens there; cancelling it keeps the folder and the file.
  Open();
  ZAVDlgBoxes::ScriptFileCancel("LogoFileNameDialog");
  ASSERT_TRUE(Press("LogoFileName"));
  EXPECT_NE(ZAVDlgBoxes::Shown().back().text.find("/srv/logos"), std::string::npos) << ZAVDlgBoxes::Shown().back().text;
  EXPECT_EQ(ZAVPrintOptionsDialog::_currentLogoDir.Str(), "/srv/logos");
  EXPECT_EQ(Control<ZAVDlgEditor>("LogoFileNameEdit")->GetText().Str(), "/srv/logos/company.tif");
  EXPECT_EQ(ZAVDlgUser::Find(dialog, "LogoFileNameDialog"), nullptr);
  ASSERT_TRUE(Cancel());
}

TEST_F(OptionsDialogTest, AnOlderLogoBoxAnswersForItself) {
  AllowUnscriptedBoxes();  // the user answers both boxes by hand
  parameters.SetBannerPosition(1);
  parameters.SetLogoVisibility(1);
  Open();
  ASSERT_TRUE(Press("LogoFileName"));
  auto* older = static_cast<ZAVDlgFile*>(ZAVDlgUser::Find(dialog, "LogoFileNameDialog"));
  ASSERT_NE(older, nullptr);
  ASSERT_TRUE(Press("LogoFileName"));
  ASSERT_TRUE(ZAVDlgUser::ChooseFile(older, "/a/older.bmp"));
  EXPECT_EQ(Control<ZAVDlgEditor>("LogoFileNameEdit")->GetText().Str(), "/a/older.bmp");
  auto* newer = static_cast<ZAVDlgFile*>(ZAVDlgUser::Find(dialog, "LogoFileNameDialog"));
  ASSERT_NE(newer, nullptr);
  EXPECT_NE(newer, older);
  ASSERT_TRUE(ZAVDlgUser::ChooseFile(newer, "/b/newer.jpg"));
  EXPECT_EQ(Control<ZAVDlgEditor>("LogoFileNameEdit")->GetText().Str(), "/b/newer.jpg");
  EXPECT_EQ(ZAVPrintOptionsDialog::_currentLogoDir.Str(), "/b");
  EXPECT_EQ(ZAVDlgUser::Find(dialog, "LogoFileNameDialog"), nullptr);
  ASSERT_TRUE(Cancel());
}

TEST_F(OptionsDialogTest, WhileARunIsRecordedTheBannerAndRenderLinesAreTheDefaults) {
  ZAVMsgCatalog::SetEntry("ZAVPrintOptionsDialog", "TopHorizontal", "Oben");
  ZAVMsgCatalog::SetEntry("ZAVPrintOptionsDialog", "NHRMode", "Draht");
  Open();
  EXPECT_EQ(ComboLines("BannerCombo")[1], "Oben");
  EXPECT_EQ(ComboLines("RenderModeCombo")[1], "Draht");
  ASSERT_TRUE(Cancel());
  ZAVRecord::SetMain(1, 0);
  Open();
  EXPECT_EQ(ComboLines("BannerCombo")[1], "Top Horizontal");
  EXPECT_EQ(ComboLines("RenderModeCombo")[1], "Wireframe");
  EXPECT_EQ(ComboLines("RenderModeCombo")[5], "On Screen");
  ASSERT_TRUE(Cancel());
}

TEST_F(OptionsDialogTest, ANonFiniteStoredBannerSizeShowsTheDefault) {
  parameters.SetBannerPosition(1);
  parameters.SetBannerSize(1, std::nanf(""));
  Open();
  EXPECT_NEAR(Control<ZAVPrintLengthSpinner>("BannerSize")->GetValue(), 4.f, 1e-4);
  ASSERT_TRUE(OK());
  unsigned char defined = 0;
  float size = 0;
  parameters.GetBannerSize(defined, size);
  EXPECT_EQ(defined, 1);
  EXPECT_NEAR(size, 4.f, 1e-4);
}
