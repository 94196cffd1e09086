/*
 * Drives the print dialog through the fixture's OK, Apply, Cancel and window close, and checks
 * what that leaves in shared state: the default printer, the default print parameters, the journal
 * of print jobs and the "Print" settings. A test puts printers, defaults or settings in place
 * first and opens the dialog afterwards, because the dialog takes its starting paper, margins and
 * tile settings at opening. The working parameters are observed indirectly: OK or Cancel stores
 * them, wholly or in part, and the test then reads the defaults.
 */
#include "PrintDialogFixture.h"
#include "ZAVPrintCoreTestControl.h"
#include "ZAVPrintVisuParameters.h"
#include "ZAVPrinterDevice.h"
#include "ZAVPrintersStore.h"
#include "ZAVSettingRepository.h"
#include "ZAVTrace.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Two printers with different paper: the default one lists A4 and A3.
ZAVPrinter Printer(const char* name, const char* defaultForm, std::vector<const char*> forms, float margin) {
  ZAVPrinter p(name, ZAVPrinterSettingName(name), "PDF", 1);
  ZAVListValZAVPrintForm list;
  // The forms are named with a size of 0 by 0; an A3 made this way still comes out of the dialog
  // with a width above 0, as the test without printers checks.
  for (const char* f : forms) list.Append(ZAVPrintForm(f, 0.f, 0.f));
  p.SetFormsList(list);
  p.SetDefaultForm(ZAVPrintForm(defaultForm, 0.f, 0.f));
  // Four different values, so that a swapped side shows: a margin of 5 gives 5, 6, 7 and 8, in the
  // order in which GetMargins hands them back.
  p.SetDefaultMargins(margin, margin + 1, margin + 2, margin + 3);
  return p;
}

void UseTwoPrinters() {
  // The last 0 makes Office the default printer. The two lists share no paper, so the form found
  // after a step tells which printer it came from.
  ZAVPrintCoreTestControl::SetPrinters({Printer("Office", "A4", {"A4", "A3"}, 5.f), Printer("Plotter", "A1", {"A1", "A0"}, 10.f)}, 0);
}

void DefaultFormIs(const ZAVPrintForm& form) {
  ZAVPrintParameters defaults = ZAVPrinterManager::GetDefaultParameters();
  // The form is changed on a copy of the defaults which is then stored, so scale, margins and the
  // rest are carried over.
  defaults.SetCurrentForm(form);
  ZAVPrinterManager::SetDefaultParameters(defaults);
}

const ZAVPrintJobRecord* LastJob() {
  // Null when nothing was printed. The pointer leads into the journal, so ask again after a
  // further print instead of keeping it.
  const auto& journal = ZAVPrintDevice::GetJournal();
  return journal.empty() ? nullptr : &journal.back();
}

}  // namespace

class PrintDialogForms : public PrintDialogTest {
protected:
  void SetUp() override {
    PrintDialogTest::SetUp();
    // Comes after the base set-up, so that the two printers replace the list in force until then.
    UseTwoPrinters();
  }
  // The form the dialog started with: after OK the working parameters are the defaults.
  ZAVPrintForm FormAfterOK() {
    Open();
    // EXPECT, because the fatal ASSERT form can't be used in a function that returns a value. If
    // OK fails, the caller compares whatever form the defaults still hold.
    EXPECT_TRUE(OK());
    return ZAVPrinterManager::GetDefaultParameters().GetCurrentForm();
  }
};

TEST_F(PrintDialogForms, AUserFormIsKeptEvenWhenThePrinterDoesNotListIt) {
  DefaultFormIs(ZAVPrintForm("My roll cut", 333.f, 444.f));
  // Pins the starting point: the form has code 256 before the dialog sees it. Like the A0 further
  // down it is missing from Office's list, but this one survives and A0 is replaced.
  ASSERT_EQ(ZAVPrinterManager::GetDefaultParameters().GetCurrentForm().GetCode(), 256);
  ZAVPrintForm form = FormAfterOK();
  EXPECT_EQ(form.GetCode(), 256);
  EXPECT_EQ(form.GetUnicodeName().Str(), "My roll cut");
  EXPECT_FLOAT_EQ(form.GetWidth(), 333.f);
}

TEST_F(PrintDialogForms, AFormThePrinterListsStaysUnchanged) {
  ZAVPrintForm a3("A3", 0.f, 0.f);
  a3.SetDescription("my own A3 description");
  a3.SetSize(300.f, 421.f);  // not the printer's own entry: kept as it is
  // Office lists A3, so the form is accepted. Replacing it by the printer's entry would leave the
  // code equal and lose just the description and the width of 300, hence the checks on those two.
  DefaultFormIs(a3);
  ZAVPrintForm form = FormAfterOK();
  EXPECT_EQ(form.GetCode(), a3.GetCode());
  EXPECT_EQ(form.GetUnicodeDescription().Str(), "my own A3 description");
  EXPECT_FLOAT_EQ(form.GetWidth(), 300.f);
}

TEST_F(PrintDialogForms, AnotherFormFallsBackToTheDefaultPrintersFormAndMargins) {
  // A0 is in the plotter's list but not in that of Office, and the default printer's list decides.
  // The form becomes the A4 of Office, and the margins 5 to 8 come from the 5 given to Printer.
  DefaultFormIs(ZAVPrintForm("A0", 0.f, 0.f));
  ZAVPrintForm form = FormAfterOK();
  EXPECT_EQ(form.GetUnicodeName().Str(), "A4");
  float l, r, t, b;
  ZAVPrinterManager::GetDefaultParameters().GetMargins(l, r, t, b);
  EXPECT_THAT((std::vector<float>{l, r, t, b}), ElementsAre(5.f, 6.f, 7.f, 8.f));
}

TEST_F(PrintDialogForms, TheFormTakesThePrintersDefaultOrientation) {
  ZAVPrinter landscape = Printer("Office", "A4", {"A4"}, 0.f);
  ZAVPrintForm a4 = landscape.GetDefaultForm();
  a4.SetOrientation(1);
  // GetDefaultForm filled a local copy, so the turned form has to be set back. The A4 in the
  // printer's list and the one in the defaults are not turned; the 1 can be traced to the
  // printer's default form.
  landscape.SetDefaultForm(a4);
  ZAVPrintCoreTestControl::SetPrinters({landscape}, 0);
  DefaultFormIs(ZAVPrintForm("A4", 0.f, 0.f));
  EXPECT_EQ(FormAfterOK().GetOrientation(), 1);
}

TEST_F(PrintDialogTest, OKPrintsStoresTheDefaultsAndClosesTowardsTheFather) {
  ZAVPrintDialog* dialog = Open(2);
  // Created after Open, so it holds what OK sends and nothing from the opening.
  ZAVNotificationRecorder closes({"ZAVDlgWindCloseNotification"});
  ASSERT_TRUE(SetValue("CopiesSpinner", 2));
  ASSERT_TRUE(OK());
  ASSERT_NE(LastJob(), nullptr);
  EXPECT_EQ(LastJob()->printer.Str(), ZAVPrinterManager::GetDefaultPrinter()->GetDescription().Str());
  // Pages make jobs and copies do not: two pages with two copies give two jobs, the last of them
  // carrying 2 copies, and not four jobs.
  EXPECT_EQ(LastJob()->copies, 2);
  // Sheet by sheet: one job per image.
  EXPECT_EQ(ZAVPrintDevice::GetJournal().size(), 2u);
  EXPECT_FALSE(IsOpen(dialog));
  EXPECT_THAT(closes.Entries(), ElementsAre("ZAVInteractiveApplication/PrintDialog ZAVDlgWindCloseNotification"));
}

TEST_F(PrintDialogTest, ApplyPrintsAndKeepsTheDialogOpen) {
  ZAVPrintDialog* dialog = Open();
  ASSERT_TRUE(Apply());
  EXPECT_EQ(ZAVPrintDevice::GetJournal().size(), 1u);
  EXPECT_TRUE(IsOpen(dialog));
  // The first Apply must leave the dialog able to print again. The journal adds up, so the count
  // goes from 1 to 2.
  ASSERT_TRUE(Apply());
  EXPECT_EQ(ZAVPrintDevice::GetJournal().size(), 2u);
}

TEST_F(PrintDialogTest, CancelRestoresTheDefaultPrinterChosenBeforeTheFirstChange) {
  ZAVPrinterManager::SetDefaultPrinterIndex(1);
  Open();
  ASSERT_TRUE(Select("Printer/PrinterList", 3));
  EXPECT_EQ(ZAVPrinterManager::GetDefaultPrinterIndex(), 3);  // every choice at once
  // With two choices in a row, Cancel has to return to 1, the printer before the first change, and
  // not to 3, the one before the last.
  ASSERT_TRUE(Select("Printer/PrinterList", 4));
  ASSERT_TRUE(Cancel());
  EXPECT_EQ(ZAVPrinterManager::GetDefaultPrinterIndex(), 1);
  EXPECT_TRUE(ZAVPrintDevice::GetJournal().empty());
}

TEST_F(PrintDialogTest, AfterApplyCancelKeepsThePrinterChosenBeforeApply) {
  Open();
  ASSERT_TRUE(Select("Printer/PrinterList", 2));
  // Apply moves the point Cancel goes back to: printer 2 has been printed on and is no longer
  // undone.
  ASSERT_TRUE(Apply());
  ASSERT_TRUE(Cancel());
  EXPECT_EQ(ZAVPrinterManager::GetDefaultPrinterIndex(), 2);
  EXPECT_EQ(LastJob()->printer.Str(), ZAVPrinterManager::GetPrinterFromIndex(2)->GetDescription().Str());
}

TEST_F(PrintDialogTest, CancelStoresThePaperFormButNothingElseOfTheWorkingParameters) {
  UseTwoPrinters();
  ZAVPrintParameters defaults;
  defaults.SetCurrentForm(ZAVPrintForm("A0", 0.f, 0.f));  // the dialog falls back to A4
  defaults.SetScale(0.5f);
  defaults.SetMargins(1.f, 1.f, 1.f, 1.f);
  ZAVPrinterManager::SetDefaultParameters(defaults);
  Open();
  // At this point the working state holds A4 and the Office margins 5 to 8. Cancel writes back the
  // form alone, so A4 reaches the defaults while the scale stays 0.5 and the left margin 1.
  ASSERT_TRUE(Cancel());
  const ZAVPrintParameters& after = ZAVPrinterManager::GetDefaultParameters();
  EXPECT_EQ(after.GetCurrentForm().GetUnicodeName().Str(), "A4");
  EXPECT_FLOAT_EQ(after.GetScale(), 0.5f);
  float l, r, t, b;
  after.GetMargins(l, r, t, b);
  EXPECT_FLOAT_EQ(l, 1.f);  // the printer's margins were not stored
}

// A printer chosen here brings its paper into the dialog; the printer that Cancel
// puts back gets back its own paper and parameters, those it had when it was the
// default (at the opening, or at the last Apply).
TEST_F(PrintDialogTest, CancelPutsBackTheDefaultParametersWithThePrinter) {
  UseTwoPrinters();
  ZAVPrintParameters defaults;
  defaults.SetCurrentForm(ZAVPrintForm("A4", 0.f, 0.f));
  defaults.SetScale(0.5f);
  ZAVPrinterManager::SetDefaultParameters(defaults);
  Open();
  // The choice makes the plotter the default and brings in its A1. Cancel must undo both,
  // otherwise Office would be left with a paper it does not list.
  ASSERT_TRUE(SelectText("Printer/PrinterList", "Plotter"));
  ASSERT_TRUE(Cancel());
  EXPECT_EQ(ZAVPrinterManager::GetDefaultPrinterIndex(), 0);
  EXPECT_EQ(ZAVPrinterManager::GetDefaultParameters().GetCurrentForm().GetUnicodeName().Str(), "A4");
  EXPECT_FLOAT_EQ(ZAVPrinterManager::GetDefaultParameters().GetScale(), 0.5f);

  Open();
  ASSERT_TRUE(SelectText("Printer/PrinterList", "Plotter"));
  ASSERT_TRUE(Apply());  // the plotter and its A1 are the defaults now
  // Since Apply the point of return is the plotter with A1, so Cancel ends at index 1 although
  // this dialog was opened on index 0.
  ASSERT_TRUE(SelectText("Printer/PrinterList", "Office"));
  ASSERT_TRUE(Cancel());
  EXPECT_EQ(ZAVPrinterManager::GetDefaultPrinterIndex(), 1);
  EXPECT_EQ(ZAVPrinterManager::GetDefaultParameters().GetCurrentForm().GetUnicodeName().Str(), "A1");

  // Back on the printer of the opening, the paper shown is the one chosen here.
  DefaultFormIs(ZAVPrintForm("A0", 0.f, 0.f));  // listed by the plotter, kept at the opening
  Open();
  // The default printer is still the plotter from the step above. Leaving it and coming back swaps
  // the A0 of the opening for the plotter's own A1, and Cancel keeps that form because the printer
  // did not change in the end.
  ASSERT_TRUE(SelectText("Printer/PrinterList", "Office"));
  ASSERT_TRUE(SelectText("Printer/PrinterList", "Plotter"));  // its own A1 now
  ASSERT_TRUE(Cancel());
  EXPECT_EQ(ZAVPrinterManager::GetDefaultPrinterIndex(), 1);
  EXPECT_EQ(ZAVPrinterManager::GetDefaultParameters().GetCurrentForm().GetUnicodeName().Str(), "A1");
}

TEST_F(PrintDialogTest, TheWindowCloseButtonBehavesLikeCancel) {
  ZAVPrinterManager::SetDefaultPrinterIndex(0);
  ZAVPrintDialog* dialog = Open();
  ZAVNotificationRecorder closes({"ZAVDlgWindCloseNotification"});
  ASSERT_TRUE(Select("Printer/PrinterList", 1));
  ASSERT_TRUE(CloseWindow());
  EXPECT_FALSE(IsOpen(dialog));
  EXPECT_EQ(ZAVPrinterManager::GetDefaultPrinterIndex(), 0);
  // Once from the window manager, once on to the father; no loop.
  EXPECT_EQ(closes.Entries().size(), 2u);
}

TEST_F(PrintDialogTest, WithoutPrintersOKAndApplyAreInsensitiveAndNoPrinterShowsOnFirstVisibilityOnly) {
  ZAVPrintCoreTestControl::SetPrinters({});
  // Has to be announced before Open, since the box appears as the dialog first becomes visible.
  ExpectBox("NoPrinter");
  ZAVPrintDialog* dialog = Open();
  EXPECT_EQ(dialog->GetOKSensitivity(), ZAVDlgDisable);
  EXPECT_EQ(dialog->GetAPPLYSensitivity(), ZAVDlgDisable);
  // A press on the insensitive button is refused and returns false, so nothing is printed or
  // closed.
  EXPECT_FALSE(ZAVDlgUser::PressOK(dialog));
  ASSERT_EQ(BoxesShown(), std::vector<std::string>{"NoPrinter"});
  EXPECT_EQ(ZAVDlgBoxes::Shown()[0].style, 0x4140200u);
  EXPECT_FALSE(ZAVDlgBoxes::Shown()[0].blocking);
  // The box does not block, so it is still open after Open has returned, as a child of the dialog,
  // and must be answered by hand.
  ZAVDialog* box = ZAVDlgUser::Find(dialog, "NoPrinter");
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(ZAVDlgUser::PressOK(box));
  EXPECT_EQ(ZAVDlgUser::Find(dialog, "NoPrinter"), nullptr);  // closed itself
  // BoxesShown keeps the boxes already closed, so a size of 1 after hiding and showing again means
  // that no second box came up.
  dialog->SetVisibility(ZAVDlgHide);
  dialog->SetVisibility(ZAVDlgShow);
  EXPECT_EQ(BoxesShown().size(), 1u);
  ASSERT_TRUE(Cancel());
}

TEST_F(PrintDialogTest, WithoutPrintersTheWorkingFormAndMarginsStayAsTheDefaultsHadThem) {
  ZAVPrintParameters defaults;
  defaults.SetCurrentForm(ZAVPrintForm("A3", 0.f, 0.f));
  // Four different margins again, so both a reset to a printer's values and a mix-up of the sides
  // would show.
  defaults.SetMargins(3.f, 4.f, 5.f, 6.f);
  ZAVPrinterManager::SetDefaultParameters(defaults);
  ZAVPrintCoreTestControl::SetPrinters({});
  ExpectBox("NoPrinter");
  Open();
  ASSERT_TRUE(Cancel());  // Cancel stores the working form
  const ZAVPrintParameters& after = ZAVPrinterManager::GetDefaultParameters();
  EXPECT_EQ(after.GetCurrentForm().GetUnicodeName().Str(), "A3");
  EXPECT_GT(after.GetCurrentForm().GetWidth(), 0.f);
  float l, r, t, b;
  after.GetMargins(l, r, t, b);
  EXPECT_THAT((std::vector<float>{l, r, t, b}), ElementsAre(3.f, 4.f, 5.f, 6.f));
}

TEST_F(PrintDialogTest, WithPrintersNoBoxIsShown) {
  Open();
  EXPECT_TRUE(BoxesShown().empty());
}

TEST_F(PrintDialogTest, ADocumentWithNothingToPrintLeavesOnlyCancel) {
  ZAVPrintDialog* dialog = Open(0);
  EXPECT_EQ(dialog->GetOKSensitivity(), ZAVDlgDisable);
  EXPECT_EQ(dialog->GetAPPLYSensitivity(), ZAVDlgDisable);
  EXPECT_TRUE(Cancel());
}

TEST_F(PrintDialogTest, PrintOnScreenFollowsTheRasterRenderMode) {
  // Mode 2 comes first, so the 0 that follows has to overwrite a stored 1. A setting written only
  // when it is 1 would fail in the second pass.
  for (int mode : {2, 0, 1}) {
    SCOPED_TRACE(mode);
    ZAVPrintParameters defaults;
    defaults.GetVisuParameters()->SetPrintRenderMode(mode);
    ZAVPrinterManager::SetDefaultParameters(defaults);
    Open();
    ZAVSettingRepository* repo = ZAVSettingRepository::GetRepository("Print");
    // The fallback of -1 tells a missing key from a stored 0. The value is read before Cancel, so
    // it must have been written at opening.
    EXPECT_EQ(repo->ReadInt("PrintOnScreen", -1), mode == 2 ? 1 : 0);
    repo->Release();
    ASSERT_TRUE(Cancel());
  }
  // Without visualisation parameters it is 0 too.
  ZAVPrintParameters plain;
  plain.SetVisuParameters(nullptr);
  ZAVPrinterManager::SetDefaultParameters(plain);
  Open();
  ZAVSettingRepository* repo = ZAVSettingRepository::GetRepository("Print");
  EXPECT_EQ(repo->ReadInt("PrintOnScreen", -1), 0);
  repo->Release();
}

TEST_F(PrintDialogTest, TileSettingsAreReadAtOpeningAndWrittenAfterAPrint) {
  ZAVSettingRepository* repo = ZAVSettingRepository::GetRepository("Print");
  repo->WriteSetting("Version", 8);
  repo->WriteSetting("TileMode", 2);
  repo->WriteSetting("TileXPos", 12.5f);
  repo->WriteSetting("TileHCount", 3);
  repo->WriteSetting("TileOutline", 1);
  // Release does not drop the values: they stay in memory for the dialog to read until ResetAll,
  // even without a save.
  repo->Release();
  Open();
  ASSERT_TRUE(OK());
  ZAVSettingRepository::ResetAll();  // what was saved, not what is in memory
  repo = ZAVSettingRepository::GetRepository("Print");
  EXPECT_EQ(repo->ReadInt("Version", 0), 8);
  EXPECT_EQ(repo->ReadInt("TileMode", 0), 2);
  EXPECT_FLOAT_EQ(repo->ReadFloat("TileXPos", 0), 12.5f);
  EXPECT_EQ(repo->ReadInt("TileHCount", 0), 3);
  // This key was not set above, so reading 0 instead of the fallback -1 shows that the print also
  // writes settings that still have their starting value.
  EXPECT_EQ(repo->ReadInt("TileVOverlap", -1), 0);
  EXPECT_EQ(repo->ReadInt("TileOutline", 0), 1);
  repo->Release();
}

TEST_F(PrintDialogTest, OldTileSettingsAreNotTrusted) {
  ZAVSettingRepository* repo = ZAVSettingRepository::GetRepository("Print");
  // Compare the 8 in the test before. The 7 is in memory only and goes with ResetAll, so a Version
  // found on file later could come only from the dialog, which must not write tile settings it
  // refused to read.
  repo->WriteSetting("Version", 7);
  repo->WriteSetting("TileMode", 2);
  repo->Release();
  Open();
  ASSERT_TRUE(OK());
  ZAVSettingRepository::ResetAll();
  repo = ZAVSettingRepository::GetRepository("Print");
  EXPECT_EQ(repo->ReadInt("Version", 0), 0);  // nothing was written
  repo->Release();
}

TEST_F(PrintDialogTest, TheInteractionTraceTellsOpeningOKApplyAndCancel) {
  ZAVSetDevelopmentStage(1);
  ZAVTrace::SetActive("ZAVPrintInteraction", 1);
  // Capturing starts before Open because the first expected line is written while the window is
  // built.
  testing::internal::CaptureStderr();
  Open();
  Apply();
  Cancel();
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_THAT(err, HasSubstr("\nZAVPrintInteraction : l_ZAVPrintDialog::BuildWindow : Print Dialog opening user interaction\n"));
  EXPECT_THAT(err, HasSubstr("\nZAVPrintInteraction : l_ZAVPrintDialog::cb_APPLY : Print Dialog APPLY pushbutton activation\n"));
  EXPECT_THAT(err, HasSubstr("\nZAVPrintInteraction : l_ZAVPrintDialog::cb_CANCEL : Print Dialog CANCEL pushbutton activation\n"));
  EXPECT_THAT(err, HasSubstr("Sending page number 1 to printer\n"));
}

TEST_F(PrintDialogTest, WithoutAnInteractiveApplicationTheDialogStillPrints) {
  UseApplication(ZAVTestApplicationKind::Plain);
  ZAVDlgDialog parent(nullptr, "Host", 0);
  auto* dialog = new ZAVPrintDialog(&parent, "PrintDialog", Document(), 0);
  dialog->SetVisibility(ZAVDlgShow);
  // Built by hand instead of through Open, so the fixture has to be told which window OK() acts
  // on.
  SetWindow(dialog);
  ASSERT_TRUE(OK());
  EXPECT_EQ(ZAVPrintDevice::GetJournal().size(), 1u);
}

TEST_F(PrintDialogTest, WithTheImagesOwnFormatTilingStartsInsensitiveAndThePaperIsTheImages) {
  ZAVPrintParameters defaults;
  defaults.SetImageFormatUse(1);
  defaults.SetCurrentForm(ZAVPrintForm("A0", 0.f, 0.f));
  ZAVPrinterManager::SetDefaultParameters(defaults);
  Open();
  EXPECT_EQ(Control("General/Tiling")->GetSensitivity(), ZAVDlgDisable);
  EXPECT_EQ(Control("Orientation/Rotation")->GetSensitivity(), ZAVDlgDisable);
  EXPECT_EQ(Control("Position/leftEdit")->GetSensitivity(), ZAVDlgDisable);
  EXPECT_EQ(Control<ZAVDlgRadioButton>("Position/NoFitting")->GetState(), ZAVDlgCheck);
  // Cancel stores the working form, which makes the paper taken from the image readable in the
  // defaults.
  ASSERT_TRUE(Cancel());
  // The paper is the similar form of the image's own size (the document is A4), placed
  // without fitting.
  EXPECT_EQ(ZAVPrinterManager::GetDefaultParameters().GetCurrentForm().GetUnicodeName().Str(), "A4");
}
