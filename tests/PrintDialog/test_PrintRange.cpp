// The range panel, its sheet chooser and the wrapped label.
#include "PrintDialog/ZAVDlgWrappedLabel.h"
#include "ZAVDlgUser.h"
#include "ZAVMsgCatalog.h"
#include "ZAVPrintRangeDialog.h"
#include "ZAVPrintVisuParameters.h"
#include "ZAVPrinterManager.h"
#include "ZAVTrace.h"
#include "ZAVTestSupport.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

// Each test builds a host window with Panel(), works its controls by path and reads the result
// from the panel. In a path such as "Range/Range/SheetEditor" the first "Range" is the panel and
// the second the frame inside it. Only one host is tracked, so a test that needs another panel
// deletes the current host first.
class PrintRange : public ZAVTestFixture {
protected:
  // The host goes before the base fixture takes down what it was built on. It may already be null,
  // when a test has deleted its window itself.
  void TearDown() override {
    if (_host) ZAVCommandDeletion(_host);
    _host = nullptr;
    ZAVTestFixture::TearDown();
  }
  // A shown window holding the panel "Range" of that type and names.
  ZAVPrintRangeDialog* Panel(ZAVDocumentType type, std::vector<std::string> names = {}, bool withNames = false,
                             int variant = 0) {
    _host = new ZAVDlgDialog(InteractiveApplication(), "Host", 0);
    // The panel takes the list over, as the print dialog hands it the manager's new one.
    ZAVListValZAVUnicodeString* list = nullptr;
    // A null list and an empty one are different cases: without names the panel gets null, unless
    // withNames asks for a list with nothing in it.
    if (withNames || !names.empty()) {
      list = new ZAVListValZAVUnicodeString;
      for (const std::string& n : names) list->Append(ZAVUnicodeString(n));
    }
    // From here on the panel owns the list, so nothing in the fixture deletes it.
    auto* panel = new ZAVPrintRangeDialog(_host, "Range", type, list, 0xc0000, variant);
    _host->SetVisibility(ZAVDlgShow);
    SetWindow(_host);
    return panel;
  }
  // To be called before the panel is made, which takes its starting range from these defaults. The
  // other default parameters are read first and written back as they were.
  static void DefaultImageNumbers(std::vector<int> numbers) {
    ZAVPrintParameters defaults = ZAVPrinterManager::GetDefaultParameters();
    ZAVPrintVisuParameters visu;
    visu.SetImageNumList(std::move(numbers));
    defaults.SetVisuParameters(&visu);
    ZAVPrinterManager::SetDefaultParameters(defaults);
  }
  // Names count from 1, so Sheets(2) gives "Sheet.1" and "Sheet.2", while Sheets(0) gives no
  // names.
  static std::vector<std::string> Sheets(int n) {
    std::vector<std::string> names;
    for (int i = 1; i <= n; ++i) names.push_back("Sheet." + std::to_string(i));
    return names;
  }
  // Looked up afresh at each call, so null tells that the chooser is not open.
  ZAVDlgDialog* Chooser() const { return static_cast<ZAVDlgDialog*>(ZAVDlgUser::Find(_host, "Range/ImagesSelectDialog")); }

  ZAVDlgDialog* _host = nullptr;
};

// Without names the chooser's button is made but hidden, whereas the two checks are not made at
// all. Their states can still be asked for: clipping answers unchecked and detail sheets checked.
TEST_F(PrintRange, APlainDocumentsPanelOffersPicturesWithoutChooserOrChecks) {
  ZAVPrintRangeDialog* panel = Panel(0);
  EXPECT_NE(ZAVDlgUser::Find(panel, "Range/AllPictures"), nullptr);
  EXPECT_NE(ZAVDlgUser::Find(panel, "Range/PictureEditor"), nullptr);
  EXPECT_EQ(Control("Range/Range/PicturesButton")->GetVisibility(), ZAVDlgHide);
  EXPECT_EQ(ZAVDlgUser::Find(panel, "Range/ClipToSheetFormat"), nullptr);
  EXPECT_EQ(ZAVDlgUser::Find(panel, "Range/PrintDetailSheet"), nullptr);
  EXPECT_EQ(panel->GetClipToSheetFormatState(), ZAVDlgUncheck);
  EXPECT_EQ(panel->GetPrintDetailSheetsState(), ZAVDlgCheck);
  EXPECT_EQ(panel->GetResourceFilename(0), ZAVString("ZAVPrintRangeDialog"));
}

// The print dialog hands the panel the new list the printable-object manager made:
// the panel keeps that very list and deletes it with itself (a copy leaves the
// handed list to leak, which the sanitizer run's leak check reports).
TEST_F(PrintRange, ThePanelTakesOverTheNamesItIsGiven) {
  // The host is built by hand because the test needs the list's address, which Panel() keeps to
  // itself.
  _host = new ZAVDlgDialog(InteractiveApplication(), "Host", 0);
  auto* names = new ZAVListValZAVUnicodeString;
  names->Append(ZAVUnicodeString("Sheet.1"));
  auto* panel = new ZAVPrintRangeDialog(_host, "Range", 1, names, 0xc0000, 0);
  SetWindow(_host);
  // Compares addresses, not contents: an equal copy would fail.
  EXPECT_EQ(panel->GetNames(), names);
  EXPECT_EQ(Control("Range/Range/SheetsButton")->GetVisibility(), ZAVDlgShow);
}

// The list must be exactly {-1} to start on all (0). {-1, 2} also begins with -1 but starts on the
// active sheet (1), as does an empty list.
TEST_F(PrintRange, ThePanelStartsOnAllOnlyForTheListMinusOne) {
  const struct {
    std::vector<int> numbers;
    ZAVRange range;
  } rows[] = {{{-1}, 0}, {{-2}, 1}, {{3, 4}, 1}, {{}, 1}, {{-1, 2}, 1}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.numbers.size());
    // Has to come before Panel(), as the range is settled while the panel is built.
    DefaultImageNumbers(row.numbers);
    ZAVPrintRangeDialog* panel = Panel(1, Sheets(2));
    EXPECT_EQ(panel->GetRange(), row.range);
    EXPECT_EQ(Control("Range/Range/SheetEditor")->GetSensitivity(), ZAVDlgDisable);
    EXPECT_TRUE(panel->GetText().IsEmpty());
    // The next Panel() call overwrites _host, so this round's window is deleted first; the null
    // keeps TearDown from deleting the last one twice.
    ZAVCommandDeletion(_host);
    _host = nullptr;
  }
}

TEST_F(PrintRange, TheRadiosDecideWhatCanBeReachedAndEachChangeIsNotified) {
  ZAVPrintRangeDialog* panel = Panel(1, Sheets(3));
  // Created after the panel, so that only the changes made below are counted.
  ZAVNotificationRecorder recorder({"ZAVPrintRangeModifyNotification"});
  ASSERT_TRUE(Check("Range/Range/SheetsNumbers", true));
  EXPECT_EQ(panel->GetRange(), 2);
  EXPECT_EQ(Control("Range/Range/SheetEditor")->GetSensitivity(), ZAVDlgEnable);
  EXPECT_EQ(Control("Range/Range/SheetsButton")->GetSensitivity(), ZAVDlgEnable);
  EXPECT_EQ(Control("Range/Range/PrintDetailSheet")->GetSensitivity(), ZAVDlgEnable);
  ASSERT_TRUE(Check("Range/Range/ActiveSheet", true));
  EXPECT_EQ(panel->GetRange(), 1);
  EXPECT_EQ(Control("Range/Range/SheetEditor")->GetSensitivity(), ZAVDlgDisable);
  EXPECT_EQ(Control("Range/Range/PrintDetailSheet")->GetSensitivity(), ZAVDlgDisable);
  // Two choices, two notifications: the radio that is released by choosing another does not add
  // one of its own.
  EXPECT_EQ(recorder.Takers("ZAVPrintRangeModifyNotification").size(), 2u);

  // Code 2 is the numbers radio, and the chooser's button follows it into the disabled state and
  // not just the radio.
  panel->SetButtonDisable(2);
  EXPECT_EQ(Control("Range/Range/SheetsNumbers")->GetSensitivity(), ZAVDlgDisable);
  EXPECT_EQ(Control("Range/Range/SheetsButton")->GetSensitivity(), ZAVDlgDisable);
  panel->SetButtonEnable(2);
  EXPECT_EQ(Control("Range/Range/SheetsNumbers")->GetSensitivity(), ZAVDlgEnable);
  panel->SetButtonDisable(7);  // other codes change nothing
  panel->SetRange(0);
  EXPECT_EQ(panel->GetRange(), 0);
  EXPECT_EQ(recorder.Takers("ZAVPrintRangeModifyNotification").size(), 2u);  // the program's choices are silent
}

// Variant 10 offers only the active sheet; variant 2 hides the two checks.
TEST_F(PrintRange, TheVariantsHideWhatTheyDoNotOffer) {
  // In variant 10 the numbers controls are hidden, but the radio for all sheets stays in view and
  // is only disabled.
  Panel(1, Sheets(2), false, 10);
  for (const char* hidden : {"Range/Range/SheetsNumbers", "Range/Range/SheetEditor", "Range/Range/SheetsLabel"})
    EXPECT_EQ(Control(hidden)->GetVisibility(), ZAVDlgHide) << hidden;
  EXPECT_EQ(Control("Range/Range/AllSheets")->GetSensitivity(), ZAVDlgDisable);
  EXPECT_NE(Control("Range/Range/ClipToSheetFormat")->GetVisibility(), ZAVDlgHide);
  // No null is needed here, because the next line gives _host its new window at once.
  ZAVCommandDeletion(_host);

  Panel(1, Sheets(2), false, 2);
  for (const char* hidden : {"Range/Range/ClipToSheetFormat", "Range/Range/PrintDetailSheet"})
    EXPECT_EQ(Control(hidden)->GetVisibility(), ZAVDlgHide) << hidden;
  EXPECT_NE(Control("Range/Range/SheetsNumbers")->GetVisibility(), ZAVDlgHide);
  EXPECT_EQ(Control("Range/Range/AllSheets")->GetSensitivity(), ZAVDlgEnable);
}

// Rows and columns counted from 0, top left; the controls in the order made: the
// three radios one under the other, the chooser beside the numbers radio, the editor
// beside "Blank" with the explanation under it, then the separator and the two checks
// on rows of their own. The explanation's lines stand one under the other.
TEST_F(PrintRange, EachControlSitsInTheRowAndColumnOfItsFrame) {
  // Set before the panel is built, since the label is split while it is made. The text has 40
  // characters and its last blank is the 33rd, so the first line ends there and "1,3,5-8" goes to
  // the second.
  ZAVMsgCatalog::SetEntry("ZAVPrintRangeDialog", "Range.SheetsLabel.Title", "Sheet numbers or ranges, such as 1,3,5-8");
  // Indentation shows the nesting, and siblings stand in the order made, not by position: the
  // button of row 2 is therefore listed after the label frame of row 4.
  EXPECT_EQ(ZAVDlgUser::RenderLayout(Panel(1, Sheets(2))),
            "Frame \"Range\"\n"
            "  Frame \"Range\" row=0 column=0\n"
            "    RadioButton \"AllSheets\" row=0 column=0\n"
            "    RadioButton \"ActiveSheet\" row=1 column=0\n"
            "    RadioButton \"SheetsNumbers\" row=2 column=0\n"
            "    Editor \"SheetEditor\" row=3 column=1\n"
            "    Frame \"SheetsLabel\" row=4 column=1 orientation=0\n"
            "      Label \"Label1\"\n"
            "      Label \"Label2\"\n"
            "    PushButton \"SheetsButton\" row=2 column=1\n"
            "    Label \"Blank\" row=3 column=0\n"
            "    Separator \"Separator\" row=5 column=0 columns=2\n"
            "    CheckButton \"ClipToSheetFormat\" row=6 column=0 columns=2\n"
            "    CheckButton \"PrintDetailSheet\" row=7 column=0 columns=2\n");
  // The blank at which a line ends stays with that line.
  EXPECT_EQ(Control("Range/Range/SheetsLabel/Label1")->GetTitle().Str(), "Sheet numbers or ranges, such as ");
  EXPECT_EQ(Control("Range/Range/SheetsLabel/Label2")->GetTitle().Str(), "1,3,5-8");
  ZAVCommandDeletion(_host);

  // Without the checks the separator has no place either.
  ZAVMsgCatalog::SetEntry("ZAVPrintRangeDialog", "Range.PicturesLabel.Title", "");
  EXPECT_EQ(ZAVDlgUser::RenderLayout(Panel(0)),
            "Frame \"Range\"\n"
            "  Frame \"Range\" row=0 column=0\n"
            "    RadioButton \"AllPictures\" row=0 column=0\n"
            "    RadioButton \"ActivePicture\" row=1 column=0\n"
            "    RadioButton \"PicturesNumbers\" row=2 column=0\n"
            "    Editor \"PictureEditor\" row=3 column=1\n"
            "    Frame \"PicturesLabel\" row=4 column=1 orientation=0\n"
            "      Label \"Label1\"\n"
            "    PushButton \"PicturesButton\" row=2 column=1\n"
            "    Label \"Blank\" row=3 column=0\n"
            "    Separator \"Separator\"\n");
}

// One trace line per change, naming the control by the sheets' words whatever the
// vocabulary, with the state it took or the text typed.
TEST_F(PrintRange, TheInteractionTraceNamesEachChange) {
  // The stage and the trace are both set before any control is touched, so that the first change
  // is already traced.
  ZAVSetDevelopmentStage(1);
  ZAVTrace::SetActive("ZAVPrintInteraction", 1);
  // The text opens with a line break and each message closes with one, so consecutive messages are
  // parted by a blank line in the expected output.
  const std::string line = "\nZAVPrintInteraction : ZAVPrintRangeDialog::cb_Range : ";
  const struct {
    ZAVDocumentType type;
    const char *numbers, *editor, *all, *active;
  } rows[] = {{0, "PicturesNumbers", "PictureEditor", "AllPictures", "ActivePicture"},
              {1, "SheetsNumbers", "SheetEditor", "AllSheets", "ActiveSheet"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.type);
    // The old window is deleted and the new one built before the capture starts, which keeps
    // anything they print out of the comparison.
    if (_host) ZAVCommandDeletion(_host);
    Panel(row.type, Sheets(3));
    const std::string at = "Range/Range/";
    testing::internal::CaptureStderr();
    EXPECT_TRUE(Check(at + row.numbers, true));
    EXPECT_TRUE(Type(at + row.editor, "1,3"));
    EXPECT_TRUE(Check(at + row.all, true));
    std::string expected = line + "Sheets Number radiobutton Check action\n" + line +
                           "Documents Editor edition modification : 1,3\n" + line +
                           "All Sheets radiobutton Check action\n";
    // Only the sheets' panel has these checks. Clipping starts unchecked, so it is checked and
    // then unchecked; detail sheets start checked, so one uncheck is already a change.
    if (row.type == 1) {
      EXPECT_TRUE(Check(at + "ClipToSheetFormat", true));
      EXPECT_TRUE(Check(at + "ClipToSheetFormat", false));
      EXPECT_TRUE(Check(at + "PrintDetailSheet", false));
      expected += line + "Clip to Sheet Format checkbutton Check action\n" + line +
                  "Clip to Sheet Format checkbutton Uncheck action\n" + line +
                  "Print Detail Sheet checkbutton Uncheck action\n";
    }
    // Left to the end because choosing the active sheet disables the detail sheets check, which
    // has to be reachable above.
    EXPECT_TRUE(Check(at + row.active, true));
    expected += line + "Active Sheet radiobutton Check action\n";
    // The whole output is compared, so an extra line from a released radio would fail as surely as
    // a missing one.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), expected);
  }
}

TEST_F(PrintRange, TheChoosersListFillsTheChooser) {
  Panel(1, Sheets(2));
  // The numbers radio comes first, as the chooser's button is enabled with it.
  ASSERT_TRUE(Check("Range/Range/SheetsNumbers", true));
  ASSERT_TRUE(Press("Range/Range/SheetsButton"));
  ASSERT_NE(Chooser(), nullptr);
  EXPECT_EQ(ZAVDlgUser::RenderLayout(Chooser()),
            "Window \"ImagesSelectDialog\" resizable rows=0 columns=0\n"
            "  Frame \"ImagesListFrame\" row=0 column=0 justification=30\n"
            "    SelectorList \"ImagesListEditor\" row=0 column=0\n");
}

TEST_F(PrintRange, TheChooserWritesTheChosenSheetsIntoTheNumbersOnce) {
  ZAVPrintRangeDialog* panel = Panel(1, Sheets(4));
  ASSERT_TRUE(Check("Range/Range/SheetsNumbers", true));
  ASSERT_TRUE(Press("Range/Range/SheetsButton"));
  ZAVDlgDialog* chooser = Chooser();
  ASSERT_NE(chooser, nullptr);
  auto* list = static_cast<ZAVDlgSelectorList*>(ZAVDlgUser::Find(chooser, "ImagesListFrame/ImagesListEditor"));
  ASSERT_NE(list, nullptr);
  ZAVUnicodeString line;
  list->GetLine(line, 1);  // lines from 0
  EXPECT_EQ(line.Str(), "2. Sheet.2");
  // With nothing typed yet, the chooser opens with every line selected.
  EXPECT_THAT(list->GetSelect(), ElementsAre(0, 1, 2, 3));

  // Starts after the radio and the button were used, so the single notification counted is that of
  // the OK.
  ZAVNotificationRecorder recorder({"ZAVPrintRangeModifyNotification"});
  ASSERT_TRUE(ZAVDlgUser::SelectLines(list, {0, 2, 3}));
  ASSERT_TRUE(ZAVDlgUser::PressOK(chooser));
  EXPECT_EQ(panel->GetText().Str(), "1,3,4");
  EXPECT_EQ(recorder.Takers("ZAVPrintRangeModifyNotification").size(), 1u);
  EXPECT_EQ(Chooser(), nullptr);  // closed
}

TEST_F(PrintRange, ResetSelectsEveryLineAgainAndCancelWritesNothing) {
  ZAVPrintRangeDialog* panel = Panel(1, Sheets(3));
  ASSERT_TRUE(Check("Range/Range/SheetsNumbers", true));
  ASSERT_TRUE(Press("Range/Range/SheetsButton"));
  // This pointer is good only while the chooser is open, so it is not used after Cancel.
  auto* list = static_cast<ZAVDlgSelectorList*>(ZAVDlgUser::Find(Chooser(), "ImagesListFrame/ImagesListEditor"));
  ASSERT_TRUE(ZAVDlgUser::SelectLines(list, {1}));
  ASSERT_TRUE(ZAVDlgUser::PressApply(Chooser()));
  EXPECT_THAT(list->GetSelect(), ElementsAre(0, 1, 2));
  ASSERT_TRUE(ZAVDlgUser::PressCancel(Chooser()));
  EXPECT_TRUE(panel->GetText().IsEmpty());
  EXPECT_EQ(Chooser(), nullptr);
}

// The sheets printed are the sheets chosen: many sheets make a text longer than
// a user may type, and it is written whole, as runs.
TEST_F(PrintRange, AChoiceOfManySheetsIsWrittenWholeAsRuns) {
  ZAVPrintRangeDialog* panel = Panel(1, Sheets(40));
  std::vector<int> chosen;
  for (int i = 0; i < 30; ++i) chosen.push_back(i);
  // Index 30 is left out to break the run: indexes 0 to 29 are sheets 1 to 30, and index 31 is
  // sheet 32.
  chosen.push_back(31);
  panel->SetImagesSelection(chosen.data(), static_cast<int>(chosen.size()));
  EXPECT_EQ(panel->GetText().Str(), "1-30,32");

  // Every other sheet gives no run to shorten: 1, 3 up to 39 are 20 numbers with 35 digits and 19
  // commas, 54 characters in all.
  std::vector<int> everyOther;
  for (int i = 0; i < 40; i += 2) everyOther.push_back(i);
  panel->SetImagesSelection(everyOther.data(), static_cast<int>(everyOther.size()));
  EXPECT_GT(panel->GetText().Str().size(), 50u);
  // Looks at the end of the text, where a cut would show first.
  EXPECT_EQ(panel->GetText().Str().substr(panel->GetText().Str().size() - 5), "37,39");
}

TEST_F(PrintRange, AnEmptySelectionEmptiesTheNumbersAndStillNotifies) {
  ZAVPrintRangeDialog* panel = Panel(0, Sheets(2));
  // One index, counted from 0, so the text becomes "2".
  const int one = 1;
  panel->SetImagesSelection(&one, 1);
  EXPECT_EQ(panel->GetText().Str(), "2");
  ZAVNotificationRecorder recorder({"ZAVPrintRangeModifyNotification"});
  // A null pointer goes with the count 0. The text is emptied, and whoever listens is told just as
  // for a real choice.
  panel->SetImagesSelection(nullptr, 0);
  EXPECT_TRUE(panel->GetText().IsEmpty());
  EXPECT_EQ(recorder.Takers("ZAVPrintRangeModifyNotification").size(), 1u);
}

TEST_F(PrintRange, AChooserOverNoNamesClosesItselfUnshown) {
  // The list exists but is empty, so there is a chooser to open with nothing to offer in it.
  Panel(1, {}, true);
  ASSERT_TRUE(Check("Range/Range/SheetsNumbers", true));
  ASSERT_TRUE(Press("Range/Range/SheetsButton"));
  // The chooser removes itself late, so it is looked for only after the pending destructions have
  // run.
  ZAVCommand::RunDelayedDestructions();
  EXPECT_EQ(Chooser(), nullptr);
}

TEST(PrintNumbersText, RunsOfThreeOrMoreAreWrittenFirstToLast) {
  // Two neighbours stay a list, three become a run, and only rising numbers join: {3, 2, 1} is
  // written as it stands. The last row ends at the largest int, where looking for a following
  // number by adding one would overflow.
  const struct {
    std::vector<int> numbers;
    const char* text;
  } rows[] = {{{}, ""},           {{1}, "1"},           {{1, 2}, "1,2"},          {{1, 2, 3}, "1-3"},
              {{1, 3, 4}, "1,3,4"}, {{5, 6, 7, 9, 10, 11}, "5-7,9-11"}, {{3, 2, 1}, "3,2,1"}, {{INT32_MAX - 1, INT32_MAX}, "2147483646,2147483647"}};
  for (const auto& row : rows) EXPECT_EQ(ZAVPrintNumbersText(row.numbers).Str(), row.text);
}

TEST(WrappedLabel, LinesEndAtTheLastBlankWithinTheWidthOrAreCutHard) {
  // For "abcdef ghi jkl" and width 10, the last blank among the first ten characters is the 7th,
  // so the line ends after it and the other seven characters fit on the second. Without a usable
  // blank the line is cut at the width, and a width of 0 works like 1. Joined again, the lines
  // give back the text, blanks included.
  const struct {
    const char* text;
    int width;
    std::vector<std::string> lines;
  } rows[] = {
      {"abcdef ghi jkl", 10, {"abcdef ", "ghi jkl"}},  // the blank at 11 lies outside the first line
      {"abcdefghijklmnopqrstuvwxy", 10, {"abcdefghij", "klmnopqrst", "uvwxy"}},
      {"short", 10, {"short"}},
      {"", 10, {""}},
      {"ab", 0, {"a", "b"}},
      {" abcdefghijk", 10, {" abcdefghi", "jk"}},  // a blank at the first place does not end a line
      // Characters, not bytes: a letter of two bytes counts once and is never cut.
      {"\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9", 3, {"\u00e9\u00e9\u00e9", "\u00e9\u00e9\u00e9", "\u00e9"}},
      {"d\u00e9j\u00e0 vu", 6, {"d\u00e9j\u00e0 ", "vu"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(ZAVWrapText(row.text, row.width), row.lines);
  }
}
