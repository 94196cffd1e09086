// The page setup dialog: defaults, the image's own format and its raster check,
// and how it closes.
#include "ZAVCheckFailure.h"
#include "ZAVClassReset.h"
#include "ZAVEnvironment.h"
#include "ZAVMsgCatalog.h"
#include "ZAVPrintFormDialog.h"
#include "ZAVPrintLengthEditor.h"
#include "ZAVPrintMarginsDialog.h"
#include "ZAVPrintPageSetupDialog.h"
#include "ZAVPrinterManager.h"
#include "ZAVTestSupport.h"
#include "ZAVWinSpooler.h"

#include <array>
#include <gmock/gmock.h>

namespace {
// Opens the page setup dialog on a printer taken from the manager, or on none, and operates it
// through control paths as a user would. The tests follow a paper form and four margins from the
// printer or the image size into the dialog, and check which frames stay usable. Calls by the
// father and actions of the user are kept apart, since only a user's check of "ImageFormat" is
// reported to the father. The raster data must be set before the image size, because unchecking
// with a size runs the check. The last tests cover what outlives the dialog: the printer's maximum
// form and the system printer's device mode.
constexpr const char* kCheckImageForm = "ZAVPrintCheckImageFormNotification";

class PageSetupDialogTest : public ZAVTestFixture {
protected:
  // Leaves the new dialog in `dialog` and makes it the window in which control paths are looked
  // up. A second call overwrites the pointer, so tests that open in a loop delete the old dialog
  // first.
  ZAVPrintPageSetupDialog* Open(ZAVPrinter* printer) {
    dialog = new ZAVPrintPageSetupDialog(nullptr, "PageSetup", printer, 0x40200);
    dialog->SetVisibility(ZAVDlgShow);
    SetWindow(dialog);
    return dialog;
  }
  // A missing printer is reported as a failure but does not stop the test: the null pointer is
  // still returned, and the dialog would then open as if without a printer.
  static ZAVPrinter* Printer(const char* description = "PDF file") {
    ZAVPrinter* printer = ZAVPrinterManager::GetPrinterFromName(description);
    EXPECT_NE(printer, nullptr) << description;
    return printer;
  }
  // The order is left, right, top, bottom, the same as in SetPhysicalMargins, so both can be
  // compared index by index.
  std::array<float, 4> Margins() const {
    std::array<float, 4> m{};
    dialog->GetMargins(m[0], m[1], m[2], m[3]);
    return m;
  }
  static void ExpectMargins(const std::array<float, 4>& actual, const std::array<float, 4>& expected) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << "margin " << i;
  }
  unsigned long Sensitivity(const char* path) { return Control(path)->GetSensitivity(); }
  std::string ImageFormatHelp() { return Control("ImageFormat")->GetShortHelp().Str(); }
  // Paper, Margins and Defaults are switched together: they are disabled while the image dictates
  // the format and enabled otherwise.
  void ExpectFramesSensitivity(unsigned long sensitivity) {
    for (const char* path : {"Paper", "Margins", "Defaults"}) EXPECT_EQ(Sensitivity(path), sensitivity) << path;
  }

  // Dangles once the dialog is destroyed; after Cancel or a window close it is only handed to
  // IsAlive.
  ZAVPrintPageSetupDialog* dialog = nullptr;
};
}  // namespace

TEST_F(PageSetupDialogTest, TheDialogShowsItsFramesWithTheirNamesAndTitles) {
  Open(Printer());
  EXPECT_EQ(dialog->GetStyle(), 0xc0e00u);  // whatever style was asked
  EXPECT_STREQ(dialog->IsA(), "ZAVPrintPageSetupDialog");
  EXPECT_EQ(dialog->GetResourceFilename(0).Str(), "ZAVPrintPageSetupDialog");
  // Index 1 gives the parent class's resource name, which is what a plain ZAVDlgDialog answers for
  // index 0.
  EXPECT_EQ(dialog->GetResourceFilename(1).Str(), ZAVDlgDialog(nullptr, "X").GetResourceFilename(0).Str());
  EXPECT_EQ(ImageFormatHelp(), "Set the paper size to the image size");
  EXPECT_EQ(dialog->GetImageFormatState(), ZAVDlgUncheck);
  ExpectMargins(Margins(), {10.f, 10.f, 10.f, 10.f});
  const std::string text = Render();
  for (const char* shown : {"\"Page Setup\"", "Paper", "Margins", "Defaults", "ImageFormat", "\"Image format\"",
                            "Combo", "widthEdit", "heightEdit", "leftEdit", "rightEdit", "topEdit", "bottomEdit"})
    EXPECT_NE(text.find(shown), std::string::npos) << shown << " in\n" << text;
  EXPECT_EQ(Control("Margins/leftEdit")->GetGridConstraints().column, 2);  // one column
}

TEST_F(PageSetupDialogTest, DefaultsBringThePhysicalMarginsAndTheDefaultForm) {
  ZAVPrinter* printer = Printer("CGM file");
  // Four different values, so that two swapped margins would show; equal ones would hide the
  // mistake.
  printer->SetPhysicalMargins(1.f, 2.f, 3.f, 4.f);
  Open(printer);
  // Moves the margins and the form away from the printer's values first, otherwise pressing
  // Defaults could do nothing and still pass.
  dialog->SetMargins(20.f, 21.f, 22.f, 23.f);
  dialog->SetCurrentForm(ZAVPrintForm("USER", 100.f, 120.f));
  ExpectMargins(Margins(), {20.f, 21.f, 22.f, 23.f});
  EXPECT_EQ(dialog->GetCurrentForm().GetUnicodeName().Str(), "USER");

  ASSERT_TRUE(Press("Defaults"));
  ExpectMargins(Margins(), {1.f, 2.f, 3.f, 4.f});
  EXPECT_EQ(dialog->GetCurrentForm(), printer->GetDefaultForm());
  EXPECT_EQ(dialog->GetCurrentForm().GetUnicodeName().Str(), "A3");
}

TEST_F(PageSetupDialogTest, WithoutAPrinterDefaultsAndTheToggleDoNothing) {
  ZAVNotificationRecorder sent({kCheckImageForm});
  Open(nullptr);
  dialog->SetCurrentForm(ZAVPrintForm("A4", 0.f, 0.f));
  // The size is a usable one, which leaves the missing printer as the only reason for the toggle
  // to have no effect.
  dialog->SetImageFormatState(ZAVDlgUncheck, 300.f, 200.f);
  ASSERT_TRUE(Press("Defaults"));
  ASSERT_TRUE(Check("ImageFormat", true));
  EXPECT_EQ(dialog->GetCurrentForm().GetUnicodeName().Str(), "A4");
  ExpectMargins(Margins(), {10.f, 10.f, 10.f, 10.f});
  ExpectFramesSensitivity(ZAVDlgEnable);
  EXPECT_TRUE(sent.Entries().empty());

  dialog->SetImageFormatState(ZAVDlgCheck, 300.f, 200.f);  // only the check and the sensitivities
  EXPECT_EQ(dialog->GetCurrentForm().GetUnicodeName().Str(), "A4");
  ExpectFramesSensitivity(ZAVDlgDisable);
}

TEST_F(PageSetupDialogTest, CheckingImageFormatShowsTheImagesFormAndTellsTheFather) {
  struct Row { const char* name; float width, height; std::string form; float formWidth, formHeight; };
  // The shorter side becomes the width, whichever way the image lies: 300 x 200 gives a form of
  // 200 x 300. A size close to a standard form takes that form's name and exact size, so 210.4 x
  // 296.6 becomes A4 with 210 x 297.
  const Row rows[] = {
      {"wide image", 300.f, 200.f, "USER", 200.f, 300.f},
      {"square image", 250.f, 250.f, "USER", 250.f, 250.f},
      {"an A3 image lying", 420.f, 297.f, "A3", 297.f, 420.f},
      {"nearly A4", 210.4f, 296.6f, "A4", 210.f, 297.f},
  };
  ZAVPrinter* printer = Printer();
  // The default form is landscape, so the orientation 1 expected below can't come from the image,
  // whose form is upright in every row.
  printer->SetDefaultForm(ZAVPrintForm("A4", 0.f, 0.f, 0, 1));
  printer->SetPhysicalMargins(4.f, 3.f, 2.f, 1.f);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Open(printer);
    // No row expects A0, so a form left unchanged is noticed.
    dialog->SetCurrentForm(ZAVPrintForm("A0", 0.f, 0.f));
    dialog->SetImageFormatState(ZAVDlgUncheck, row.width, row.height);
    // A new recorder for each row starts with no entries, which lets the row expect exactly one.
    ZAVNotificationRecorder sent({kCheckImageForm});
    ASSERT_TRUE(Check("ImageFormat", true));
    const ZAVPrintForm& form = dialog->GetCurrentForm();
    EXPECT_EQ(form.GetUnicodeName().Str(), row.form);
    EXPECT_FLOAT_EQ(form.GetWidth(), row.formWidth);
    EXPECT_FLOAT_EQ(form.GetHeight(), row.formHeight);
    EXPECT_EQ(form.GetOrientation(), 1);  // the default form's
    // A check by the user also brings the printer's physical margins; SetImageFormatState leaves
    // the margins alone.
    ExpectMargins(Margins(), {4.f, 3.f, 2.f, 1.f});
    ExpectFramesSensitivity(ZAVDlgDisable);
    EXPECT_EQ(dialog->GetImageFormatState(), ZAVDlgCheck);
    EXPECT_THAT(sent.Entries(), testing::ElementsAre("PageSetup ZAVPrintCheckImageFormNotification"));

    ASSERT_TRUE(Check("ImageFormat", false));
    ExpectFramesSensitivity(ZAVDlgEnable);
    EXPECT_EQ(sent.Entries().size(), 1u);  // only checking tells the father
    ZAVCommandDeletion(dialog);
  }
}

TEST_F(PageSetupDialogTest, AnImageWithoutSizeLeavesTheToggleWithoutEffect) {
  Open(Printer());
  dialog->SetCurrentForm(ZAVPrintForm("A4", 0.f, 0.f));
  ZAVNotificationRecorder sent({kCheckImageForm});
  // Zero, negative, NaN and infinite sides, in either position: one bad side is enough to make the
  // size unusable.
  const std::array<float, 2> sizes[] = {{0.f, 200.f}, {300.f, 0.f}, {NAN, 200.f}, {300.f, -INFINITY}, {-300.f, 200.f}};
  for (const std::array<float, 2>& size : sizes) {
    SCOPED_TRACE(testing::Message() << size[0] << " x " << size[1]);
    // Unchecks the toggle again, so that the Check below is a real change in each round.
    dialog->SetImageFormatState(ZAVDlgUncheck, size[0], size[1]);
    ASSERT_TRUE(Check("ImageFormat", true));
    EXPECT_EQ(dialog->GetCurrentForm().GetUnicodeName().Str(), "A4");
    ExpectMargins(Margins(), {10.f, 10.f, 10.f, 10.f});
    ExpectFramesSensitivity(ZAVDlgEnable);
  }
  // Set by the father, a size that is not finite is one of 0: never a form of NaN.
  dialog->SetImageFormatState(ZAVDlgCheck, NAN, 200.f);
  // The NaN counts as 0 and is then the shorter side, hence 0 x 200.
  EXPECT_EQ(dialog->GetCurrentForm().GetWidth(), 0.f);
  EXPECT_EQ(dialog->GetCurrentForm().GetHeight(), 200.f);
  EXPECT_TRUE(sent.Entries().empty());
}

TEST_F(PageSetupDialogTest, SettingTheImageFormatStateShowsTheFormWithoutTellingTheFather) {
  ZAVPrinter* printer = Printer();
  Open(printer);
  dialog->SetCurrentForm(ZAVPrintForm("A4", 0.f, 0.f));
  // Listens for the check button's own modify notification too, so a setter that worked by
  // simulating a click would be caught.
  ZAVNotificationRecorder sent({kCheckImageForm, "ZAVDlgChkBModifyNotification"});
  dialog->SetImageFormatState(ZAVDlgCheck, 420.f, 297.f);
  EXPECT_EQ(dialog->GetImageFormatState(), ZAVDlgCheck);
  EXPECT_EQ(dialog->GetCurrentForm().GetUnicodeName().Str(), "A3");
  ExpectMargins(Margins(), {10.f, 10.f, 10.f, 10.f});  // the margins stay as the father set them
  ExpectFramesSensitivity(ZAVDlgDisable);
  dialog->SetImageFormatState(ZAVDlgUncheck, 420.f, 297.f);
  ExpectFramesSensitivity(ZAVDlgEnable);
  // Unchecking gives the frames back but does not restore the earlier A4.
  EXPECT_EQ(dialog->GetCurrentForm().GetUnicodeName().Str(), "A3");
  EXPECT_TRUE(sent.Entries().empty());
}

TEST_F(PageSetupDialogTest, TheRasterCheckDisablesImageFormatForGoodAndSaysWhy) {
  const std::string plain = "Invalid option : the image dimensions are too large.";
  // The longer message is the plain one with advice added, and the highest usable dpi is appended
  // to it in the table.
  const std::string custom = plain + " Please choose first a custom rendering quality with a maximum dpi value of ";
  struct Row {
    const char* name;
    int mode;  // 1 DPI, 2 resolution
    float dpiX, dpiY;
    int resolution;
    unsigned char flag;
    float width, height;
    std::string help;  // empty: "ImageFormat" stays usable
  };
  // In DPI mode the pixels are millimetres / 25.4 x dpi: 200 mm at 300 dpi is 2362 and fits, 2000
  // mm is 23622 and does not. The 12700 offered for 20 mm is 20 / 25.4 x 12700 = 10000 pixels. The
  // last two rows differ only in the flag, which turns the same size from refused to accepted.
  const Row rows[] = {
      {"the flag off", 1, 300.f, 300.f, 0, 0, 5000.f, 5000.f, ""},
      {"fits at its DPI", 1, 300.f, 300.f, 0, 1, 200.f, 100.f, ""},
      // 20 mm at 20000 dpi is 15748 pixels; at the maximum it fits, up to 12700 dpi.
      {"fits at the maximum", 1, 20000.f, 300.f, 0, 1, 20.f, 10.f, custom + "12700"},
      {"too large even at the maximum", 1, 300.f, 300.f, 0, 1, 2000.f, 1000.f, plain},
      {"a DPI that is no number", 1, NAN, 300.f, 0, 1, 200.f, 100.f, plain},
      {"resolution fits", 2, 0.f, 0.f, 300, 1, 200.f, 100.f, ""},
      {"resolution too high", 2, 0.f, 0.f, 300, 1, 2000.f, 1000.f, plain},
      {"resolution check off", 2, 0.f, 0.f, 300, 0, 2000.f, 1000.f, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Open(Printer());
    if (row.mode == 1) dialog->SetDataForDpiCheck(row.dpiX, row.dpiY, row.flag);
    else dialog->SetDataForResolutionCheck(row.resolution, row.flag);
    // The check runs here, when the size arrives with the toggle unchecked, so the data for it has
    // to be in place already.
    dialog->SetImageFormatState(ZAVDlgUncheck, row.width, row.height);
    if (row.help.empty()) {
      EXPECT_EQ(Sensitivity("ImageFormat"), ZAVDlgEnable);
      EXPECT_EQ(ImageFormatHelp(), "Set the paper size to the image size");
    } else {
      EXPECT_EQ(Sensitivity("ImageFormat"), ZAVDlgDisable);
      EXPECT_EQ(ImageFormatHelp(), row.help);
      // It stays so: nothing the father sets enables it again.
      dialog->SetImageFormatState(ZAVDlgCheck, 10.f, 10.f);
      // At 300 dpi, 10 mm is only about 118 pixels, yet the toggle stays disabled: the refusal
      // lasts as long as the dialog.
      dialog->SetImageFormatState(ZAVDlgUncheck, 10.f, 10.f);
      EXPECT_EQ(Sensitivity("ImageFormat"), ZAVDlgDisable);
    }
    ZAVCommandDeletion(dialog);
  }
}

TEST_F(PageSetupDialogTest, TheRasterCheckRunsWhenTheUserUnchecksImageFormat) {
  Open(Printer());
  dialog->SetDataForResolutionCheck(600, 1);
  dialog->SetImageFormatState(ZAVDlgCheck, 1000.f, 800.f);
  EXPECT_EQ(Sensitivity("ImageFormat"), ZAVDlgEnable);  // no check while checked
  // Unchecking runs the check that was held back, on the size set earlier. The toggle locks in its
  // unchecked state while the frames become usable, so the user can still choose a paper.
  ASSERT_TRUE(Check("ImageFormat", false));
  EXPECT_EQ(Sensitivity("ImageFormat"), ZAVDlgDisable);
  ExpectFramesSensitivity(ZAVDlgEnable);
}

TEST_F(PageSetupDialogTest, TheMessagesComeFromTheCatalogAndAnEmptyOneGivesTheDefault) {
  // The /p1 in the entry is replaced by the text passed to ImageFormatLimitation.
  ZAVMsgCatalog::SetEntry("ZAVPrintPageSetupDialog", "UseImageFormatLimitationCustom",
                          "At most /p1 dpi, please.");
  ZAVMsgCatalog::SetEntry("ZAVPrintPageSetupDialog", "UseImageFormatLimitation", "");
  ZAVMsgCatalog::SetEntry("ZAVPrintPageSetupDialog", "ImageFormatShortHelp", "Paper as the image");
  const ZAVUnicodeString n("127");
  EXPECT_EQ(ZAVPrintPageSetupDialog::ImageFormatLimitation(&n).Str(), "At most 127 dpi, please.");
  // A null argument selects the message without a dpi value, whose entry was set empty above, so
  // the built-in text appears.
  EXPECT_EQ(ZAVPrintPageSetupDialog::ImageFormatLimitation(nullptr).Str(),
            "Invalid option : the image dimensions are too large.");
  // Opened only after the entry is set, since the dialog shows the help text it finds in the
  // catalog when it is built.
  Open(Printer());
  EXPECT_EQ(ImageFormatHelp(), "Paper as the image");
}

TEST_F(PageSetupDialogTest, CancelAndTheWindowCloseDestroyTheDialogAndOKLeavesItToTheFather) {
  ZAVPrinter* printer = Printer();
  // A copy, not a reference, so that a change to the printer's own form would show in the
  // comparison at the end.
  const ZAVPrintForm defaultForm = printer->GetDefaultForm();
  Open(printer);
  // OK leaves the dialog alive, which is why the same one can be cancelled next.
  ASSERT_TRUE(OK());
  EXPECT_TRUE(ZAVCommand::IsAlive(dialog));
  ASSERT_TRUE(Cancel());
  EXPECT_FALSE(ZAVCommand::IsAlive(dialog));

  Open(printer);
  // Changes the form before closing, so there is something that could wrongly be written back.
  ASSERT_TRUE(SelectText("Paper/Combo", "A2"));
  ASSERT_TRUE(CloseWindow());
  EXPECT_FALSE(ZAVCommand::IsAlive(dialog));
  EXPECT_EQ(printer->GetDefaultForm(), defaultForm);  // nothing was written back
}

TEST_F(PageSetupDialogTest, AJUSStandardHeightReachesTheManagersPrinterAndOutlivesCancelAndARestart) {
  Open(Printer("HP-GL/2 plotter file"));
  ASSERT_TRUE(SelectText("Paper/Combo", "J U.S.Standard"));
  ASSERT_TRUE(Type("Paper/heightEdit", "3000"));
  // The printer is asked for again by name, which shows that the height reached the manager's
  // printer and not just the dialog. It happens as the height is typed, before any OK.
  EXPECT_FLOAT_EQ(ZAVPrinterManager::GetPrinterFromName("HP-GL/2 plotter file")->GetMaxForm().GetHeight(), 3000.f);
  ASSERT_TRUE(Cancel());

  // Drops the state held in memory, so the 3000 found below must have been stored outside it. The
  // printer is looked up anew afterwards.
  ZAVResetClassState();  // as a new process would start
  const ZAVPrinter* read = ZAVPrinterManager::GetPrinterFromName("HP-GL/2 plotter file");
  ASSERT_NE(read, nullptr);
  EXPECT_FLOAT_EQ(read->GetMaxForm().GetHeight(), 3000.f);
}

TEST_F(PageSetupDialogTest, TheChosenFormIsWrittenIntoTheSystemPrintersDeviceMode) {
  const ZAVPrinter printer("Office Laser", "Office Laser", "", 0);
  // Must come before the first AddQueue: without a queue of that name there is no block to write
  // to, and the answer is 0.
  EXPECT_EQ(ZAVPrintPageSetupDialog::WriteFormToDevMode(printer, ZAVPrintForm("A3", 0.f, 0.f)), 0);  // no queue

  struct Row {
    const char* name;
    ZAVPrintForm form;
    bool paperSizeZero;
    int written;
    uint32_t fields;
    int16_t orientation, paperSize, width, length;
    int16_t orientationBefore = 1;  // the block's, before the row
  };
  // The block before each row: A4 with a user size left in it, portrait unless the
  // row says otherwise.
  ZAVDevMode before;
  // The size bits are set and the paper size bit is not. A standard form has to reverse that,
  // while the old 1000 and 2000 stay in the block without their bits.
  before.dmFields = ZAVDM_COPIES | ZAVDM_PAPERWIDTH | ZAVDM_PAPERLENGTH;
  before.dmPaperWidth = 1000;
  before.dmPaperLength = 2000;
  const uint32_t userSize = ZAVDM_COPIES | ZAVDM_PAPERSIZE | ZAVDM_PAPERWIDTH | ZAVDM_PAPERLENGTH;
  // Sizes are stored as whole tenths of a millimetre. 210.07 gives 2100, with the rest cut off,
  // but 0.7 must give 7 although its float lies slightly below. The length field has 16 bits, so
  // 4470.4, or 44704 tenths, is held at 32767, and so is 3276.8, just one tenth too long. A
  // negative side is refused and the block stays as it was.
  const Row rows[] = {
      {"a standard portrait form turns a landscape block back", ZAVPrintForm("A3", 0.f, 0.f, 0, 0), false, 1,
       ZAVDM_COPIES | ZAVDM_PAPERSIZE, 1, 8, 1000, 2000, 2},
      {"automatic leaves the block's orientation", ZAVPrintForm("A3", 0.f, 0.f, 0, 2), false, 1,
       ZAVDM_COPIES | ZAVDM_PAPERSIZE, 2, 8, 1000, 2000, 2},
      {"landscape turns the block", ZAVPrintForm("A3", 0.f, 0.f, 0, 1), false, 1, ZAVDM_COPIES | ZAVDM_PAPERSIZE, 2, 8,
       1000, 2000},
      {"a user form in tenths", ZAVPrintForm("USER", 210.07f, 297.f, 0, 2), false, 1, userSize, 1, 256, 2100, 2970},
      {"paper size zero asked", ZAVPrintForm("USER", 210.07f, 297.f, 0, 0), true, 1, userSize, 1, 0, 2100, 2970},
      {"whole tenths as typed", ZAVPrintForm("USER", 0.7f, 297.3f, 0, 0), false, 1, userSize, 1, 256, 7, 2973},
      {"a roll longer than the block holds", ZAVPrintForm("USER", 914.4f, 4470.4f, 0, 1), false, 1, userSize, 2, 256,
       9144, 32767},
      {"exactly the longest the block holds", ZAVPrintForm("USER", 3276.7f, 3276.8f, 0, 0), false, 1, userSize, 1, 256,
       32767, 32767},
      {"not a size", ZAVPrintForm("USER", -1.f, 297.f, 0, 1), false, 0, before.dmFields, 1, 9, 1000, 2000},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row starts from its own copy of the block, so what one row writes does not reach the
    // next.
    ZAVDevMode start = before;
    start.dmOrientation = row.orientationBefore;
    ZAVWinSpooler::AddQueue("Office Laser", start);
    // Set or removed in every row, so the row that asks for paper size 0 does not affect those
    // after it.
    ZAVSetEnv("ZAVDMPAPERSIZE_ZERO", row.paperSizeZero ? "" : nullptr);
    EXPECT_EQ(ZAVPrintPageSetupDialog::WriteFormToDevMode(printer, row.form), row.written);
    const ZAVDevMode* block = ZAVGetPrinterDevMode(printer);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->dmFields, row.fields);
    EXPECT_EQ(block->dmOrientation, row.orientation);
    EXPECT_EQ(block->dmPaperSize, row.paperSize);
    EXPECT_EQ(block->dmPaperWidth, row.width);
    EXPECT_EQ(block->dmPaperLength, row.length);
    // The number of copies belongs to the block, not to the form, and must survive each write.
    EXPECT_EQ(block->dmCopies, 1);
  }
  ZAVSetEnv("ZAVDMPAPERSIZE_ZERO", nullptr);
  // Only the negative size counts as a failure; the missing queue and the lengths cut to 32767 add
  // none.
  EXPECT_EQ(ZAVGetCheckFailures().size(), 1u);  // the refusal said why
}
