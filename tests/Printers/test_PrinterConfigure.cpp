// The printer configuration dialog: how it opens (new, stored, locked), its combos,
// its sensitivity rules, Cancel and the name check.
#include "PrinterConfigureFixture.h"
#include "ZAVPrintCoreTestControl.h"
#include "ZAVPrintDriverManager.h"
#include "ZAVPrintForm.h"
#include "ZAVWinSpooler.h"

namespace {

using Config = PrinterConfigureTest;

// Covers the opening on a stored printer: fields filled from the store, both custom radios
// checked, and the controls of the default scripts turned off.
TEST_F(Config, AStoredPrinterOpensOnWhatIsStoredWithItsCustomScripts) {
  TwoPrinters();
  Printer(1)->SetDescription("Not saved");  // the dialog shows what is stored
  Open(Printer(1));
  EXPECT_EQ(_dialog->GetStyle(), 0x41E00u);
  EXPECT_EQ(_dialog->IsNewPrinter(), 0);
  EXPECT_EQ(_dialog->IsLocked(), 0);
  EXPECT_EQ(_dialog->GetOKSensitivity(), ZAVDlgEnable);
  EXPECT_EQ(Control<ZAVDlgEditor>("Printer/DescEdit")->GetText().Str(), "Plan SVG");
  EXPECT_EQ(Selected("Printer/Language/LangCombo"), ZAVPrintDriverManager::GetDescription("SVG").Str());
  // The combo offers all the available languages, not just the printer's own, so the language can
  // still be changed.
  EXPECT_EQ(ComboLines("Printer/Language/LangCombo").size(),
            static_cast<size_t>(ZAVPrintDriverManager::GetAvailableLanguages().Size()));
  EXPECT_TRUE(IsChecked("Scripts/Scripts1/RunTimeCustom"));
  EXPECT_TRUE(IsChecked("Scripts/Scripts2/ExecutionCustom"));
  // The file name and the queue belong to the default scripts, the two edit buttons to the custom
  // ones. With both custom radios checked, the first pair is off and the second is on.
  EXPECT_FALSE(IsSensitive("Scripts/FileNameEdit"));
  EXPECT_FALSE(IsSensitive("Scripts/QueueCombo"));
  EXPECT_TRUE(IsSensitive("Scripts/RunTimeEdit"));
  EXPECT_TRUE(IsSensitive("Scripts/ExecutionEdit"));
}

TEST_F(Config, EachControlSitsInTheRowAndColumnOfItsFrame) {
  TwoPrinters();
  Open(Printer(1));
  // Rows and columns counted from 0, top left; the controls in the order made.
  EXPECT_EQ(ZAVDlgUser::RenderLayout(_dialog),
            "Window \"PrinterConfigureDialog\"\n"
            "  Frame \"Printer\" row=0 column=0\n"
            "    Label \"Description\" row=0 column=0\n"
            "    Editor \"DescEdit\" row=0 column=1\n"
            "    Label \"Driver\" row=1 column=0\n"
            "    Frame \"Language\" row=1 column=1\n"
            "      Combo \"LangCombo\" row=0 column=0\n"
            "      PushButton \"AdvancedConfiguration\" row=0 column=1\n"
            "  Frame \"PaperFormat\" row=1 column=0\n"
            "    Label \"DefaultFormat\" row=0 column=0\n"
            "    Label \"Maximum\" row=1 column=0\n"
            "    Combo \"DefaultPaperCombo\" row=0 column=1\n"
            "    Combo \"MaxPaperCombo\" row=1 column=1\n"
            "    Frame \"Orientation\" row=0 column=2\n"
            "      RadioButton \"Portrait\" row=0 column=0\n"
            "      RadioButton \"Landscape\" row=0 column=1\n"
            "    PushButton \"DefaultMargins\" row=1 column=2\n"
            "  Frame \"Scripts\" row=2 column=0\n"
            "    Frame \"Scripts1\" row=0 column=1 rows=2\n"
            "      RadioButton \"RunTimeDefault\" row=0 column=0\n"
            "      RadioButton \"RunTimeCustom\" row=1 column=0\n"
            "    Frame \"Scripts2\" row=2 column=1 rows=2\n"
            "      RadioButton \"ExecutionDefault\" row=0 column=0\n"
            "      RadioButton \"ExecutionCustom\" row=1 column=0\n"
            "    Label \"Declaration\" row=0 column=0 rows=2\n"
            "    Label \"OutputFileName\" row=0 column=2\n"
            "    Editor \"FileNameEdit\" row=0 column=3\n"
            "    PushButton \"RunTimeEdit\" row=1 column=3\n"
            "    Label \"Execution\" row=2 column=0 rows=2\n"
            "    Label \"Queue\" row=2 column=2\n"
            "    Combo \"QueueCombo\" row=2 column=3\n"
            "    PushButton \"ExecutionEdit\" row=3 column=3\n");
}

TEST_F(Config, ANewPrinterOpensOnTheDefaultScriptsAndProposesAQueue) {
  TwoPrinters();
  ZAVWinSpooler::AddQueue("Office PDF");
  ZAVWinSpooler::AddQueue("PRN1");
  auto fresh = ZAVPrinter_var::Adopt(new ZAVPrinter(Stored("Fresh", "PDF")));  // no entry in the store yet
  {
    // The printer is not in the store, and Cancel stores nothing, so the same object can be opened
    // again as new in the loop below.
    Open(fresh.get());
    EXPECT_EQ(_dialog->IsNewPrinter(), 1);
    EXPECT_TRUE(IsChecked("Scripts/Scripts1/RunTimeDefault"));
    EXPECT_TRUE(IsChecked("Scripts/Scripts2/ExecutionDefault"));
    EXPECT_TRUE(IsSensitive("Scripts/FileNameEdit"));
    EXPECT_TRUE(IsSensitive("Scripts/QueueCombo"));
    EXPECT_FALSE(IsSensitive("Scripts/RunTimeEdit"));
    EXPECT_FALSE(IsSensitive("Scripts/ExecutionEdit"));
    // The lines are exactly the two queues added above, in that order.
    EXPECT_EQ(ComboLines("Scripts/QueueCombo"), (std::vector<std::string>{"Office PDF", "PRN1"}));
    EXPECT_EQ(Selected("Scripts/QueueCombo"), "Office PDF") << "the default printer's description";
    ASSERT_TRUE(Cancel());
  }
  for (const char* lpdest : {"PRN1", "Elsewhere"}) {
    SCOPED_TRACE(lpdest);
    // The variable is set before the dialog opens, because the proposal is made at that moment.
    // The guard lives for one pass, so the second value does not mix with the first.
    ScopedEnv env("LPDEST", lpdest);
    Open(fresh.get());
    // "PRN1" is a known queue and wins over the default printer's description. "Elsewhere" is not
    // in the combo, so nothing is selected, and there is no return to "Office PDF".
    EXPECT_EQ(Selected("Scripts/QueueCombo"), std::string(lpdest) == "PRN1" ? "PRN1" : "");
    ASSERT_TRUE(Cancel());
  }
}

// Each group of radios is switched to default and then to custom, and its own controls must change
// each time, whatever state the dialog opened in.
TEST_F(Config, TheSensitivitiesFollowTheScriptRadios) {
  TwoPrinters();
  Open(Printer(0));
  ASSERT_TRUE(Check("Scripts/Scripts1/RunTimeDefault", true));
  EXPECT_TRUE(IsSensitive("Scripts/OutputFileName"));
  EXPECT_TRUE(IsSensitive("Scripts/FileNameEdit"));
  EXPECT_FALSE(IsSensitive("Scripts/RunTimeEdit"));
  ASSERT_TRUE(Check("Scripts/Scripts1/RunTimeCustom", true));
  EXPECT_FALSE(IsSensitive("Scripts/FileNameEdit"));
  EXPECT_TRUE(IsSensitive("Scripts/RunTimeEdit"));
  // The second group follows the same rule for the execution script: default enables the queue and
  // its label, custom enables the edit button.
  ASSERT_TRUE(Check("Scripts/Scripts2/ExecutionDefault", true));
  EXPECT_TRUE(IsSensitive("Scripts/Queue"));
  EXPECT_TRUE(IsSensitive("Scripts/QueueCombo"));
  EXPECT_FALSE(IsSensitive("Scripts/ExecutionEdit"));
  ASSERT_TRUE(Check("Scripts/Scripts2/ExecutionCustom", true));
  EXPECT_FALSE(IsSensitive("Scripts/QueueCombo"));
  EXPECT_TRUE(IsSensitive("Scripts/ExecutionEdit"));
}

// With no device name there is no store entry or file to ask about, so the printer counts neither
// as new nor as locked, and OK stays enabled.
TEST_F(Config, AnEmptyDeviceNameOpensNeitherNewNorLocked) {
  auto p = ZAVPrinter_var::Adopt(new ZAVPrinter("Loose", "", "PDF", 1));
  // The queue comes from the text after "Default:" in the script. "PRN1" is also added to the
  // spooler's queues, so the combo has a line to select.
  p->SetWindowsExecutionScript(List({"rem Default:PRN1"}));
  ZAVWinSpooler::AddQueue("PRN1");
  Open(p.get());
  EXPECT_EQ(_dialog->IsNewPrinter(), 0);
  EXPECT_EQ(_dialog->IsLocked(), 0);
  EXPECT_EQ(_dialog->GetOKSensitivity(), ZAVDlgEnable);
  EXPECT_TRUE(IsChecked("Scripts/Scripts1/RunTimeCustom"));
  EXPECT_EQ(Selected("Scripts/QueueCombo"), "PRN1") << "the execution default";
}

TEST_F(Config, OnlyTheAdministratorsLockMakesTheDialogReadOnly) {
  TwoPrinters();
  struct Row { unsigned char state; bool locked; };
  // States 0 and 1 leave the dialog open to changes; only 2 locks it. State 1 still matters
  // elsewhere, since it protects the printer's name from being taken over.
  for (const Row& row : {Row{0, false}, Row{1, false}, Row{2, true}}) {
    SCOPED_TRACE(static_cast<int>(row.state));
    Lock(0, row.state);
    Open(Printer(0));
    EXPECT_EQ(_dialog->IsLocked(), row.locked ? 1 : 0);
    EXPECT_EQ(_dialog->GetOKSensitivity(), row.locked ? ZAVDlgDisable : ZAVDlgEnable);
    EXPECT_EQ(_dialog->GetTitle().Str(),
              row.locked ? "Printer Properties     Parameters cannot be changed" : "Printer Properties");
    // A press on a disabled OK button reports failure, so the result must be the opposite of the
    // lock.
    EXPECT_EQ(ZAVDlgUser::PressOK(_dialog) != 0, !row.locked);
    // In the unlocked passes OK may have closed the dialog already. One still alive is cancelled,
    // so that the next pass opens a new one.
    if (Alive()) {
      ASSERT_TRUE(Cancel());
    }
  }
}

TEST_F(Config, AnEntryNamedWithoutTheBlankIsAStoreEntryToo) {
  // The device name is written out by hand, not built by ZAVPrinterSettingName. The dialog must
  // still recognise it as a store entry, and so find both the entry and its lock.
  ZAVPrintCoreTestControl::SetPrinters({ZAVPrinter("Old", "Setting :Old", "PDF", 1)}, 0);
  ZAVPrinterManager::SavePrinterList();
  Lock(0, 2);
  Open(Printer(0));
  EXPECT_EQ(_dialog->IsNewPrinter(), 0);
  EXPECT_EQ(_dialog->IsLocked(), 1);
}

TEST_F(Config, ADescriptionFileThatCannotBeWrittenLocksAndAMissingOneIsNew) {
  const std::string path = SettingFolder() + "/plotter.xml";
  // Here the device name is the path of a description file, so the file decides: missing means
  // new, present but not writable means locked.
  auto p = ZAVPrinter_var::Adopt(new ZAVPrinter("Plotter", path, "HPGL2", 1));
  Open(p.get());
  EXPECT_EQ(_dialog->IsNewPrinter(), 1);
  EXPECT_EQ(_dialog->IsLocked(), 0);
  ASSERT_TRUE(Cancel());

  // Saving creates the file, which changes the answer of IsNewPrinter from 1 to 0 at the second
  // opening.
  ASSERT_EQ(p->SaveDescription(), S_OK);
  // The hook reports EACCES for this one file and for mode 2 only, and 0 for anything else, so the
  // file is still found and can be read. The path is captured by value, so the hook does not
  // depend on the local variable.
  ZAVSetFileAccessHook([path](const std::string& file, int mode) { return file == path && mode == 2 ? EACCES : 0; });
  Open(p.get());
  EXPECT_EQ(_dialog->IsNewPrinter(), 0);
  EXPECT_EQ(_dialog->IsLocked(), 1);
  EXPECT_EQ(_dialog->GetOKSensitivity(), ZAVDlgDisable);
}

TEST_F(Config, ReadOnlyReachesTheMarginsBoxAndBothScriptEditors) {
  TwoPrinters();
  // State 0 is the control case: it shows that the OK buttons are enabled without a lock, so the
  // disabled ones in the second pass come from the lock.
  for (unsigned char state : {0, 2}) {
    SCOPED_TRACE(static_cast<int>(state));
    Lock(0, state);
    Open(Printer(0));
    // The three windows are opened before any is checked. The buttons that open them must work in
    // a locked dialog too, since its contents may still be looked at.
    ASSERT_TRUE(Press("PaperFormat/DefaultMargins"));
    ASSERT_TRUE(Press("Scripts/RunTimeEdit"));
    ASSERT_TRUE(Press("Scripts/ExecutionEdit"));
    for (const char* window : {"DefaultMargins", "RunTimeEditor", "ExecutionEditor"}) {
      SCOPED_TRACE(window);
      ZAVDlgDialog* sub = Sub(window);
      ASSERT_NE(sub, nullptr);
      EXPECT_EQ(sub->GetVisibility(), ZAVDlgShow);
      EXPECT_EQ(sub->GetOKSensitivity(), state == 2 ? ZAVDlgDisable : ZAVDlgEnable);
      EXPECT_TRUE(ZAVDlgUser::PressCancel(sub)) << "Cancel stays available";
    }
    ASSERT_TRUE(Cancel());
  }
}

TEST_F(Config, CancelAndWindowCloseWriteNothingAndTellTheFather) {
  TwoPrinters();
  // Cancel and the window's close button must lead to the same result, so both go through the same
  // checks.
  for (int viaClose = 0; viaClose < 2; ++viaClose) {
    SCOPED_TRACE(viaClose ? "window close" : "Cancel");
    // The count of cancels starts again in each pass, while the count of OKs is left alone and
    // must stay 0 through both.
    _fatherCancels = 0;
    Open(Printer(0));
    // Both changes live in the dialog's controls alone; the printer's own description is compared
    // afterwards to show that nothing reached it.
    ASSERT_TRUE(Type("Printer/DescEdit", "Renamed"));
    ASSERT_TRUE(Select("PaperFormat/MaxPaperCombo", 0));
    ASSERT_TRUE(viaClose ? CloseWindow() : Cancel());
    EXPECT_FALSE(Alive());
    EXPECT_EQ(_fatherCancels, 1);
    EXPECT_EQ(_fatherOKs, 0);
    EXPECT_EQ(Printer(0)->GetDescription().Str(), "Office PDF");
  }
}

// ---------------------------------------------------------------- default margins

class MarginsTest : public PrinterConfigureTest {
protected:
  void SetUp() override {
    PrinterConfigureTest::SetUp();
    ZAVPrinter p = Stored("Office PDF", "PDF");
    // Four different values make a swapped margin visible in the comparisons.
    p.SetDefaultMargins(1.f, 2.f, 3.f, 4.f);
    ZAVPrintCoreTestControl::SetPrinters({p}, 0);
    ZAVPrinterManager::SavePrinterList();
    Open(Printer(0));
  }
  // The result is null when the box did not open. EXPECT is used since the function returns a
  // value.
  ZAVDlgDialog* OpenBox() {
    EXPECT_TRUE(Press("PaperFormat/DefaultMargins"));
    return Sub("DefaultMargins");
  }
  // The editors sit inside the "Margins" frame, so "leftEdit" is looked up as "Margins/leftEdit".
  // The result is false when the text could not be typed.
  static bool TypeMargin(ZAVDlgDialog* box, const char* editor, const char* text) {
    return ZAVDlgUser::Type(ZAVDlgUser::Find(box, std::string("Margins/") + editor), text) != 0;
  }
  // Reads the margins from the printer and not from the box: left comes first and bottom last, so
  // m[0] and m[3] are the two that the tests change.
  std::vector<float> PrinterMargins() const {
    std::vector<float> m(4);
    Printer(0)->GetDefaultMargins(m[0], m[1], m[2], m[3]);
    return m;
  }
};

// The margins pass through three places: the box, the configuration dialog and the printer. Cancel
// in the box drops the 9, OK in the box hands 5 and 8 to the dialog, and the dialog's OK writes
// them to the printer.
TEST_F(MarginsTest, TheBoxShowsTheMarginsAndOnlyItsOKReplacesThem) {
  ZAVDlgDialog* box = OpenBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetStyle(), 0x40E00u);
  EXPECT_EQ(box->GetTitle().Str(), "Default Margins") << "not the title of the button that opens it";
  // The button and the box share the name "DefaultMargins", but one is found inside "PaperFormat"
  // and the other as a window of its own.
  EXPECT_EQ(Control("PaperFormat/DefaultMargins")->GetTitle().Str(), "Margins...");
  auto* frame = ZAVDlgUser::Find(box, "Margins");
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->GetStyle(), 0x40000u);
  ASSERT_TRUE(TypeMargin(box, "leftEdit", "9"));
  ASSERT_TRUE(ZAVDlgUser::PressCancel(box));
  EXPECT_EQ(Sub("DefaultMargins"), nullptr);

  box = OpenBox();
  ASSERT_TRUE(TypeMargin(box, "leftEdit", "5"));
  ASSERT_TRUE(TypeMargin(box, "bottomEdit", "8"));
  ASSERT_TRUE(ZAVDlgUser::PressOK(box));
  EXPECT_EQ(Sub("DefaultMargins"), nullptr);
  EXPECT_EQ(PrinterMargins(), (std::vector<float>{1.f, 2.f, 3.f, 4.f})) << "the printer gets them at the dialog's OK";
  ASSERT_TRUE(OK());
  const std::vector<float> m = PrinterMargins();
  // The margins were typed as text and converted, so they are compared with a small tolerance.
  EXPECT_NEAR(m[0], 5.f, 1e-4);
  EXPECT_NEAR(m[1], 2.f, 1e-4);
  EXPECT_NEAR(m[2], 3.f, 1e-4);
  EXPECT_NEAR(m[3], 8.f, 1e-4);
}

TEST_F(MarginsTest, ANegativeMarginIsRefusedAndTheBoxStaysOpen) {
  ZAVDlgDialog* box = OpenBox();
  ASSERT_TRUE(TypeMargin(box, "topEdit", "-3"));
  Answer("BadMargins", ZAVDlgNotifyOK);
  ASSERT_TRUE(ZAVDlgUser::PressOK(box));
  // The same box must still be there, not a new one, so the user can correct the value.
  EXPECT_EQ(Sub("DefaultMargins"), box);
  ASSERT_TRUE(ZAVDlgUser::PressCancel(box));
  // The refused -3 must not have reached the dialog either: its OK writes the margins, and they
  // are still 1, 2, 3 and 4.
  ASSERT_TRUE(OK());
  EXPECT_EQ(PrinterMargins(), (std::vector<float>{1.f, 2.f, 3.f, 4.f}));
}

// ---------------------------------------------------------------- forms

TEST_F(Config, TheDefaultFormsAreTheStandardFormsNoLargerThanTheMaximum) {
  ZAVPrinter p = Stored("Office PDF", "PDF");
  p.SetMaxForm(ZAVPrintForm("A4", 0.f, 0.f));
  // The final argument, 1, is the orientation, which the dialog shows as Landscape.
  p.SetDefaultForm(ZAVPrintForm("A5", 0.f, 0.f, 0, 1));
  ZAVPrintCoreTestControl::SetPrinters({p}, 0);
  Open(Printer(0));
  const std::vector<std::string> all = ComboLines("PaperFormat/MaxPaperCombo");
  // The list of maximum forms is not filtered; it has a line for each standard form.
  ASSERT_EQ(static_cast<int>(all.size()), ZAVPrintForm::GetStandardCount());
  EXPECT_EQ(Selected("PaperFormat/MaxPaperCombo"), "A4");
  std::vector<std::string> fitting;
  for (int i = 0; i < ZAVPrintForm::GetStandardCount(); ++i) {
    const ZAVPrintForm f(ZAVPrintForm::GetStandardName(i), 0.f, 0.f);
    // Both sides must fit, and equality counts: A4 at 210 x 297 is kept, while A3 at 297 x 420 is
    // not. Forms are compared without turning them, so one wider than 210 is dropped even if it
    // would fit sideways.
    if (f.GetWidth() <= 210.f && f.GetHeight() <= 297.f) fitting.push_back(f.GetUnicodeName().Str());
  }
  // The vectors are compared whole, so the combo must also keep the order of the standard forms.
  EXPECT_EQ(ComboLines("PaperFormat/DefaultPaperCombo"), fitting);
  EXPECT_EQ(Selected("PaperFormat/DefaultPaperCombo"), "A5");
  EXPECT_TRUE(IsChecked("PaperFormat/Orientation/Landscape"));
  EXPECT_FALSE(IsChecked("PaperFormat/Orientation/Portrait"));
}

TEST_F(Config, TheSmallestMaximumKeepsOnlyItselfAndANewMaximumBecomesTheDefault) {
  ZAVPrinter p = Stored("Office PDF", "PDF");
  p.SetMaxForm(ZAVPrintForm("A3", 0.f, 0.f));
  p.SetDefaultForm(ZAVPrintForm("A5", 0.f, 0.f));
  ZAVPrintCoreTestControl::SetPrinters({p}, 0);
  Open(Printer(0));
  // Choosing a maximum refills the list of default forms at once. A5 is larger than A10, so it
  // drops out and one line remains.
  ASSERT_TRUE(SelectText("PaperFormat/MaxPaperCombo", "A10"));
  EXPECT_EQ(ComboLines("PaperFormat/DefaultPaperCombo"), (std::vector<std::string>{"A10"}));
  // A5 still fits in A2, yet the new maximum becomes the default.
  ASSERT_TRUE(SelectText("PaperFormat/MaxPaperCombo", "A2"));
  EXPECT_EQ(Selected("PaperFormat/DefaultPaperCombo"), "A2");
}

TEST_F(Config, ADefaultFormNotAmongTheKeptFormsSelectsTheFirstLine) {
  ZAVPrinter p = Stored("Office PDF", "PDF");
  p.SetMaxForm(ZAVPrintForm("A4", 0.f, 0.f));
  p.SetDefaultForm(ZAVPrintForm("A0", 0.f, 0.f));
  ZAVPrintCoreTestControl::SetPrinters({p}, 0);
  Open(Printer(0));
  EXPECT_EQ(Control<ZAVDlgCombo>("PaperFormat/DefaultPaperCombo")->GetSelect(), 0);
}

// ---------------------------------------------------------------- the name check

class NameCheck : public PrinterConfigureTest {
protected:
  void SetUp() override {
    PrinterConfigureTest::SetUp();
    TwoPrinters();
    // The tests below start with the dialog open on "Office PDF", while "Plan SVG" is the name
    // already owned by the other printer.
    Open(Printer(0));
  }
};

TEST_F(NameCheck, AFreeNameIsAcceptedAndRenamesOnlyAGivenPrinter) {
  // A null printer asks for the check alone: the name is accepted with 1, but no printer receives
  // it. The flag pointer may be null too.
  EXPECT_EQ(_dialog->ValidatePrinterName(nullptr, "Free name", nullptr), 1);
  EXPECT_EQ(ZAVPrinterManager::GetPrinterFromName("Free name"), nullptr);
  unsigned char flag = 0;
  EXPECT_EQ(_dialog->ValidatePrinterName(Printer(0), "Free name", &flag), 1);
  EXPECT_EQ(Printer(0)->GetDescription().Str(), "Free name");
  // The flag stays 0 because no other printer had to give way to the name.
  EXPECT_EQ(flag, 0);
}

TEST_F(NameCheck, ThePrintersOwnNameAnswersZeroWithoutABox) {
  // The answer 0 is shared with refused names, so the missing box is what sets this case apart. OK
  // on an unchanged name still writes the other settings, as the margins tests show.
  EXPECT_EQ(_dialog->ValidatePrinterName(Printer(0), "Office PDF", nullptr), 0);
  EXPECT_TRUE(BoxesShown().empty());
}

TEST_F(NameCheck, AnEmptyOrBlankNameIsRefusedWithABox) {
  for (const char* name : {"", "   "}) {
    SCOPED_TRACE(std::string("\"") + name + "\"");
    // An answer is given in each pass, as each name brings up its own box. A name of blanks counts
    // as empty.
    Answer("EmptyName", ZAVDlgNotifyOK);
    EXPECT_EQ(_dialog->ValidatePrinterName(Printer(0), name, nullptr), 0);
    EXPECT_EQ(Printer(0)->GetDescription().Str(), "Office PDF");
  }
  EXPECT_EQ(BoxesShown(), (std::vector<std::string>{"EmptyName", "EmptyName"}));
}

TEST_F(NameCheck, AnUnlockedOwnersNameIsTakenOnlyByTheOKAnswerAndReplacesIt) {
  // First case: the user answers Cancel, so the name is refused and both printers stay.
  Answer("SameName", ZAVDlgNotifyCancel);
  EXPECT_EQ(_dialog->ValidatePrinterName(Printer(0), "Plan SVG", nullptr), 0);
  ASSERT_EQ(ZAVDlgBoxes::Shown().back().style, 0x8240200u);
  EXPECT_EQ(ZAVDlgBoxes::Shown().back().title, "Warning");
  EXPECT_EQ(ZAVPrinterManager::GetPrinterCount(), 2);

  // Only checked (the printer manager's import): the other printer stays until
  // the import has succeeded.
  Answer("SameName", ZAVDlgNotifyOK);
  EXPECT_EQ(_dialog->ValidatePrinterName(nullptr, "Plan SVG", nullptr), 1);
  EXPECT_EQ(ZAVPrinterManager::GetPrinterCount(), 2);

  // The reference is held in a variable because the list changes during the call. It lets the test
  // check afterwards that the printer left at index 0 is this same object.
  ZAVPrinter_var configured = Printer(0);
  Answer("SameName", ZAVDlgNotifyOK);
  unsigned char flag = 0;
  EXPECT_EQ(_dialog->ValidatePrinterName(configured.get(), "Plan SVG", &flag), 1);
  // The flag becomes 1 only here, where another printer was removed to free the name.
  EXPECT_EQ(flag, 1);
  ASSERT_EQ(ZAVPrinterManager::GetPrinterCount(), 1) << "no two printers share a description";
  EXPECT_EQ(Printer(0), configured.get());
  EXPECT_EQ(Printer(0)->GetDescription().Str(), "Plan SVG");
}

TEST_F(NameCheck, AnOKThatReplacesAnotherPrinterSaysSoToItsFather) {
  // Starting at -1 tells a callback that did not run from one that read 0.
  int replaced = -1;
  _owner->AddAnalyseNotificationCB(_dialog, _dialog->GetDiaOKNotification()->IsA(),
                                   [&](ZAVCommand* sender, ZAVNotification*, void*) {
                                     // The dialog closes after an accepted OK, so the father has
                                     // to ask it from inside the notification, while it is still
                                     // there.
                                     replaced = static_cast<ZAVPrinterConfigureDialog*>(sender)->HasReplacedPrinter();
                                   },
                                   nullptr);
  ASSERT_TRUE(Type("Printer/DescEdit", "Plan SVG"));
  Answer("SameName", ZAVDlgNotifyOK);
  ASSERT_TRUE(OK());
  EXPECT_EQ(replaced, 1);
  ASSERT_EQ(ZAVPrinterManager::GetPrinterCount(), 1);
  EXPECT_EQ(Printer(0)->GetDescription().Str(), "Plan SVG");
  // The language shows which printer is left: the configured one is "PDF", the replaced one was
  // "SVG".
  EXPECT_EQ(Printer(0)->GetLanguage().Str(), "PDF");
}

TEST_F(NameCheck, ALockedOwnersNameIsAlwaysRefused) {
  for (unsigned char state : {1, 2}) {
    SCOPED_TRACE(static_cast<int>(state));
    // The lock is set while the dialog is already open and still counts, so the owner's state is
    // read at each check and not remembered from the opening.
    Lock(1, state);
    Answer("SameName", ZAVDlgNotifyOK);
    // The box is answered with OK as in the accepted case, yet the name is refused: for a locked
    // owner the answer makes no difference. The box also has another style.
    EXPECT_EQ(_dialog->ValidatePrinterName(Printer(0), "Plan SVG", nullptr), 0);
    EXPECT_EQ(ZAVDlgBoxes::Shown().back().style, 0x8140200u);
    EXPECT_EQ(ZAVPrinterManager::GetPrinterCount(), 2);
  }
}

TEST_F(NameCheck, ARefusedNameAtOKKeepsTheDialogOpenWithNothingWritten) {
  Lock(1, 2);
  ASSERT_TRUE(Type("Printer/DescEdit", "Plan SVG"));
  // This change has nothing to do with the name. It shows that a refused name holds back the whole
  // OK and not just the description.
  ASSERT_TRUE(Check("PaperFormat/Orientation/Landscape", true));
  Answer("SameName", ZAVDlgNotifyOK);
  ASSERT_TRUE(OK());
  EXPECT_TRUE(Alive());
  EXPECT_EQ(_fatherOKs, 0);
  EXPECT_EQ(Printer(0)->GetDescription().Str(), "Office PDF");
  // Still 0: the name is checked before any of the other settings are written.
  EXPECT_EQ(Printer(0)->GetDefaultForm().GetOrientation(), 0);
  // The user corrects the name and confirms.
  ASSERT_TRUE(Type("Printer/DescEdit", "Office PDF 2"));
  ASSERT_TRUE(OK());
  EXPECT_FALSE(Alive());
  EXPECT_EQ(_fatherOKs, 1);
  EXPECT_EQ(Printer(0)->GetDescription().Str(), "Office PDF 2");
  // Landscape was chosen before the refusal and not touched again, so the open dialog kept it and
  // the second OK writes it.
  EXPECT_EQ(Printer(0)->GetDefaultForm().GetOrientation(), 1);
}

}  // namespace
