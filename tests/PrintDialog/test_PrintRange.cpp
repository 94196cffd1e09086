// The range panel, its sheet chooser and the wrapped label.
#include "PrintDialog/ZAVDlgWrappedLabel.h"
#include "ZAVDlgUser.h"
#include "ZAVPrintRangeDialog.h"
#include "ZAVPrintVisuParameters.h"
#include "ZAVPrinterManager.h"
#include "ZAVTestSupport.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

class PrintRange : public ZAVTestFixture {
protected:
  void TearDown() override {
    if (_host) ZAVCommandDeletion(_host);
    _host = nullptr;
    ZAVTestFixture::TearDown();
  }
  // A shown window holding the panel "Range" of that type and names.
  ZAVPrintRangeDialog* Panel(ZAVDocumentType type, std::vector<std::string> names = {}, bool withNames = false,
                             int variant = 0) {
    _host = new ZAVDlgDialog(InteractiveApplication(), "Host", 0);
    ZAVListValZAVUnicodeString list;
    for (const std::string& n : names) list.Append(ZAVUnicodeString(n));
    auto* panel = new ZAVPrintRangeDialog(_host, "Range", type, withNames || !names.empty() ? &list : nullptr,
                                          0xc0000, variant);
    _host->SetVisibility(ZAVDlgShow);
    SetWindow(_host);
    return panel;
  }
  static void DefaultImageNumbers(std::vector<int> numbers) {
    ZAVPrintParameters defaults = ZAVPrinterManager::GetDefaultParameters();
    ZAVPrintVisuParameters visu;
    visu.SetImageNumList(std::move(numbers));
    defaults.SetVisuParameters(&visu);
    ZAVPrinterManager::SetDefaultParameters(defaults);
  }
  static std::vector<std::string> Sheets(int n) {
    std::vector<std::string> names;
    for (int i = 1; i <= n; ++i) names.push_back("Sheet." + std::to_string(i));
    return names;
  }
  ZAVDlgDialog* Chooser() const { return static_cast<ZAVDlgDialog*>(ZAVDlgUser::Find(_host, "Range/ImagesSelectDialog")); }

  ZAVDlgDialog* _host = nullptr;
};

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

TEST_F(PrintRange, ThePanelStartsOnAllOnlyForTheListMinusOne) {
  const struct {
    std::vector<int> numbers;
    ZAVRange range;
  } rows[] = {{{-1}, 0}, {{-2}, 1}, {{3, 4}, 1}, {{}, 1}, {{-1, 2}, 1}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.numbers.size());
    DefaultImageNumbers(row.numbers);
    ZAVPrintRangeDialog* panel = Panel(1, Sheets(2));
    EXPECT_EQ(panel->GetRange(), row.range);
    EXPECT_EQ(Control("Range/Range/SheetEditor")->GetSensitivity(), ZAVDlgDisable);
    EXPECT_TRUE(panel->GetText().IsEmpty());
    ZAVCommandDeletion(_host);
    _host = nullptr;
  }
}

TEST_F(PrintRange, TheRadiosDecideWhatCanBeReachedAndEachChangeIsNotified) {
  ZAVPrintRangeDialog* panel = Panel(1, Sheets(3));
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
  EXPECT_EQ(recorder.Takers("ZAVPrintRangeModifyNotification").size(), 2u);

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
  Panel(1, Sheets(2), false, 10);
  for (const char* hidden : {"Range/Range/SheetsNumbers", "Range/Range/SheetEditor", "Range/Range/SheetsLabel"})
    EXPECT_EQ(Control(hidden)->GetVisibility(), ZAVDlgHide) << hidden;
  EXPECT_EQ(Control("Range/Range/AllSheets")->GetSensitivity(), ZAVDlgDisable);
  EXPECT_NE(Control("Range/Range/ClipToSheetFormat")->GetVisibility(), ZAVDlgHide);
  ZAVCommandDeletion(_host);

  Panel(1, Sheets(2), false, 2);
  for (const char* hidden : {"Range/Range/ClipToSheetFormat", "Range/Range/PrintDetailSheet"})
    EXPECT_EQ(Control(hidden)->GetVisibility(), ZAVDlgHide) << hidden;
  EXPECT_NE(Control("Range/Range/SheetsNumbers")->GetVisibility(), ZAVDlgHide);
  EXPECT_EQ(Control("Range/Range/AllSheets")->GetSensitivity(), ZAVDlgEnable);
}

TEST_F(PrintRange, TheChoosersListFillsTheChooser) {
  Panel(1, Sheets(2));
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
  EXPECT_THAT(list->GetSelect(), ElementsAre(0, 1, 2, 3));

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
  chosen.push_back(31);
  panel->SetImagesSelection(chosen.data(), static_cast<int>(chosen.size()));
  EXPECT_EQ(panel->GetText().Str(), "1-30,32");

  std::vector<int> everyOther;
  for (int i = 0; i < 40; i += 2) everyOther.push_back(i);
  panel->SetImagesSelection(everyOther.data(), static_cast<int>(everyOther.size()));
  EXPECT_GT(panel->GetText().Str().size(), 50u);
  EXPECT_EQ(panel->GetText().Str().substr(panel->GetText().Str().size() - 5), "37,39");
}

TEST_F(PrintRange, AnEmptySelectionEmptiesTheNumbersAndStillNotifies) {
  ZAVPrintRangeDialog* panel = Panel(0, Sheets(2));
  const int one = 1;
  panel->SetImagesSelection(&one, 1);
  EXPECT_EQ(panel->GetText().Str(), "2");
  ZAVNotificationRecorder recorder({"ZAVPrintRangeModifyNotification"});
  panel->SetImagesSelection(nullptr, 0);
  EXPECT_TRUE(panel->GetText().IsEmpty());
  EXPECT_EQ(recorder.Takers("ZAVPrintRangeModifyNotification").size(), 1u);
}

TEST_F(PrintRange, AChooserOverNoNamesClosesItselfUnshown) {
  Panel(1, {}, true);
  ASSERT_TRUE(Check("Range/Range/SheetsNumbers", true));
  ASSERT_TRUE(Press("Range/Range/SheetsButton"));
  ZAVCommand::RunDelayedDestructions();
  EXPECT_EQ(Chooser(), nullptr);
}

TEST(PrintNumbersText, RunsOfThreeOrMoreAreWrittenFirstToLast) {
  const struct {
    std::vector<int> numbers;
    const char* text;
  } rows[] = {{{}, ""},           {{1}, "1"},           {{1, 2}, "1,2"},          {{1, 2, 3}, "1-3"},
              {{1, 3, 4}, "1,3,4"}, {{5, 6, 7, 9, 10, 11}, "5-7,9-11"}, {{3, 2, 1}, "3,2,1"}, {{INT32_MAX - 1, INT32_MAX}, "2147483646,2147483647"}};
  for (const auto& row : rows) EXPECT_EQ(ZAVPrintNumbersText(row.numbers).Str(), row.text);
}

TEST(WrappedLabel, LinesEndAtTheLastBlankWithinTheWidthOrAreCutHard) {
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
