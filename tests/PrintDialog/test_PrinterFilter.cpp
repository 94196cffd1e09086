// The printer filter dialog: its pattern match, its kinds and languages, OK and
// Apply, and what it hands to the panel.
#include "PrinterPanelFixture.h"
#include "ZAVIPrinterManager.h"
#include "ZAVPrintCoreTestControl.h"
#include "ZAVPrintDriverManager.h"
#include "ZAVPrinterFilterDialog.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

// Both ends are anchored: "ab-c" fails against "a*b" because "-c" is left over, while a star may
// also stand for nothing, so "ab" passes. In "mississippi" against "m*iss*ppi" the first "iss"
// found is enough, since the second star takes up the rest before "ppi".
TEST(PrinterFilterPattern, MatchesTheWholeTextWithStarsForAnyRun) {
  const struct {
    const char* text;
    const char* pattern;
    int match;
  } rows[] = {
      {"ab", "a*b", 1},     {"a-long-b", "a*b", 1}, {"ab-c", "a*b", 0}, {"", "", 1},         {"", "*", 1},
      {"", "**", 1},        {"x", "", 0},           {"", "a", 0},       {"abc", "abc", 1},   {"abc", "ab", 0},
      {"abc", "*c", 1},     {"abc", "a*", 1},       {"abc", "*b*", 1},  {"abc", "*d*", 0},   {"aaa", "a*a*a", 1},
      {"aa", "a*a*a", 0},   {"abcbd", "a*b*d", 1},  {"abcbc", "a*bd", 0}, {"mississippi", "m*iss*ppi", 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.text) + " ~ " + row.pattern);
    EXPECT_EQ(ZAVPrinterFilterDialog::MatchPattern(row.text, row.pattern), row.match);
  }
}

TEST(PrinterFilterPattern, ManyStarsOnALongTextEndWithoutDeepRecursion) {
  // A recursive match would try every split: exponential in the stars, and one
  // stack frame per character.
  std::string text(200000, 'a');
  std::string pattern;
  // Builds forty repeats of "*a". With "*b" added the match must fail, as the text holds no b, and
  // a failure is the case in which a matcher that goes back to every star does the most work.
  // Without it the forty letters are found and the stars take the other 199,960 characters.
  for (int i = 0; i < 40; ++i) pattern += "*a";
  EXPECT_EQ(ZAVPrinterFilterDialog::MatchPattern(text, pattern + "*b"), 0);
  EXPECT_EQ(ZAVPrinterFilterDialog::MatchPattern(text, pattern), 1);
}

class PrinterFilterTest : public PrinterPanelTest {
protected:
  // Opens the panel only if the test has not done so, hence printers and an external manager must
  // be set before the first call. A later call presses the button of the same panel again. It
  // gives null when the press fails or no filter dialog stands under the panel.
  ZAVDialog* OpenFilter() {
    if (!_panel) Open();
    if (!Press("Printer/PrinterName")) return nullptr;
    return ZAVDlgUser::Find(_panel, "PrinterFilterDialog");
  }
  // Reads the lines in the order shown, so ElementsAre on the result checks the order as well as
  // the names. The list is used without a test for null, so the filter must be an open dialog.
  std::vector<std::string> Listed(ZAVDialog* filter) const {
    std::vector<std::string> lines;
    auto* list = static_cast<ZAVDlgSelectorList*>(ZAVDlgUser::Find(filter, "PrintersListEditor"));
    for (int i = 0; i < list->GetLineCount(); ++i) {
      ZAVUnicodeString text;
      list->GetLine(text, i);
      lines.push_back(text.Str());
    }
    return lines;
  }
};

// The four printers are Office PDF, Plan SVG, Office Laser 2 and Draft PDF, at indices 0 to 3.
// Each typed text replaces the one before and filters the full list afresh.
TEST_F(PrinterFilterTest, ANameWithoutStarIsACaseBlindSubstringAndWithStarsAWholeMatch) {
  FourPrinters(0);
  ZAVDialog* filter = OpenFilter();
  ASSERT_NE(filter, nullptr);
  EXPECT_EQ(Listed(filter).size(), 4u);
  ZAVDialog* name = ZAVDlgUser::Find(filter, "PrintersStringEditor");
  // "laser" stands in the middle of "Office Laser 2", so it is found only because a name without a
  // star is searched for inside the text. The capital L shows that case does not count.
  ASSERT_TRUE(ZAVDlgUser::Type(name, "laser"));
  EXPECT_THAT(Listed(filter), ElementsAre("Office Laser 2"));
  ASSERT_TRUE(ZAVDlgUser::Type(name, "OFFICE*"));
  EXPECT_THAT(Listed(filter), ElementsAre("Office PDF", "Office Laser 2"));
  ASSERT_TRUE(ZAVDlgUser::Type(name, "*pdf"));
  EXPECT_THAT(Listed(filter), ElementsAre("Office PDF", "Draft PDF"));
  ASSERT_TRUE(ZAVDlgUser::Type(name, "*"));
  EXPECT_EQ(Listed(filter).size(), 4u);
}

TEST_F(PrinterFilterTest, KindsAndLanguagesNarrowTheList) {
  ZAVPrintCoreTestControl::SetPrinters(
      {Own("Office PDF", "PDF"), Own("Plan SVG", "SVG"), System("Office Laser 2"), External("Queue A")}, 0);
  ZAVDialog* filter = OpenFilter();
  ASSERT_NE(filter, nullptr);
  // Without an external manager there is no button for them, and they never pass.
  EXPECT_EQ(ZAVDlgUser::Find(filter, "ExternalPrintersButton"), nullptr);
  // On opening the list still holds Queue A: the kinds are not applied until a control of the
  // dialog is used.
  EXPECT_THAT(Listed(filter), ElementsAre("Office PDF", "Plan SVG", "Office Laser 2", "Queue A"));
  // Setting this button to on keeps the system printer and runs the filter, which is what drops
  // Queue A.
  ASSERT_TRUE(ZAVDlgUser::Check(ZAVDlgUser::Find(filter, "WindowsPrintersButton"), 1));
  EXPECT_THAT(Listed(filter), ElementsAre("Office PDF", "Plan SVG", "Office Laser 2"));

  ZAVDialog* language = ZAVDlgUser::Find(filter, "PrintersLanguageCombo");
  // The combo shows driver descriptions, not language names, so the text to select is asked of the
  // driver manager. A language narrows only the printers with a driver of their own: Office PDF
  // goes, while Office Laser 2 has no such language to compare.
  ASSERT_TRUE(ZAVDlgUser::SelectText(language, ZAVPrintDriverManager::GetDescription("SVG")));
  EXPECT_THAT(Listed(filter), ElementsAre("Plan SVG", "Office Laser 2"));  // other kinds stay

  // With the program's own drivers off, a language has nothing to narrow, so its combo turns
  // insensitive. The chosen language is kept, though: switching the kind on again brings back Plan
  // SVG but not Office PDF.
  ASSERT_TRUE(ZAVDlgUser::Check(ZAVDlgUser::Find(filter, "UnixDriversButton"), 0));
  EXPECT_EQ(language->GetSensitivity(), ZAVDlgDisable);
  EXPECT_THAT(Listed(filter), ElementsAre("Office Laser 2"));
  ASSERT_TRUE(ZAVDlgUser::Check(ZAVDlgUser::Find(filter, "UnixDriversButton"), 1));
  EXPECT_THAT(Listed(filter), ElementsAre("Plan SVG", "Office Laser 2"));
}

TEST_F(PrinterFilterTest, ExternalPrintersPassOnlyWithTheirButton) {
  ZAVPrintCoreTestControl::SetPrinters({Own("Office PDF", "PDF"), External("Queue A")}, 0);
  ZAVSmartPtr<ZAVIPrinterManager> external = ZAVSmartPtr<ZAVIPrinterManager>::Adopt(new ZAVIPrinterManager);
  // The manager must be in place before the dialog opens, because the button for external printers
  // exists only when there is one. The smart pointer holds the manager until the test ends.
  ZAVPrinterManager::SetIPrinterManager(external.get());
  ZAVDialog* filter = OpenFilter();
  ASSERT_NE(filter, nullptr);
  // Typing a star forces a filter run, so Queue A is listed here because its kind passes and not
  // merely because the opening list is unfiltered.
  ASSERT_TRUE(ZAVDlgUser::Type(ZAVDlgUser::Find(filter, "PrintersStringEditor"), "*"));
  EXPECT_THAT(Listed(filter), ElementsAre("Office PDF", "Queue A"));
  ASSERT_TRUE(ZAVDlgUser::Check(ZAVDlgUser::Find(filter, "ExternalPrintersButton"), 0));
  EXPECT_THAT(Listed(filter), ElementsAre("Office PDF"));
}

TEST_F(PrinterFilterTest, OKHandsTheSelectedPrintersToThePanelAndApplyOnlyResetsTheDialog) {
  FourPrinters(0);
  ZAVDialog* filter = OpenFilter();
  ASSERT_NE(filter, nullptr);
  ASSERT_TRUE(ZAVDlgUser::Type(ZAVDlgUser::Find(filter, "PrintersStringEditor"), "*pdf"));
  ASSERT_TRUE(ZAVDlgUser::Check(ZAVDlgUser::Find(filter, "WindowsPrintersButton"), 0));
  // Both the pattern and the switched-off kind must be gone after Apply, or the list would not be
  // back at four lines.
  ASSERT_TRUE(ZAVDlgUser::PressApply(filter));
  EXPECT_EQ(Listed(filter).size(), 4u);
  EXPECT_EQ(static_cast<ZAVDlgCheckButton*>(ZAVDlgUser::Find(filter, "WindowsPrintersButton"))->GetState(),
            ZAVDlgCheck);
  EXPECT_EQ(ComboLines("Printer/PrinterList").size(), 4u);  // the panel is untouched

  // Lines count from 0, and the list is unfiltered again after Apply, so 1 and 3 are Plan SVG and
  // Draft PDF.
  ASSERT_TRUE(ZAVDlgUser::SelectLines(ZAVDlgUser::Find(filter, "PrintersListEditor"), {1, 3}));
  ASSERT_TRUE(ZAVDlgUser::PressOK(filter));
  EXPECT_EQ(ZAVDlgUser::Find(_panel, "PrinterFilterDialog"), nullptr);
  EXPECT_THAT(ComboLines("Printer/PrinterList"), ElementsAre("Plan SVG", "Draft PDF"));
  // The default printer was not offered any more: it moved, and Cancel can restore it.
  EXPECT_EQ(DefaultName(), "Plan SVG");
  // The remembered index 0 is Office PDF, the default before the filter moved it to the first
  // printer still offered.
  EXPECT_EQ(Previous(_panel), 0);
}

TEST_F(PrinterFilterTest, AnOKWithNothingSelectedChangesNothing) {
  FourPrinters(0);
  ZAVDialog* filter = OpenFilter();
  ASSERT_NE(filter, nullptr);
  // No printer name contains "nobody", so the list is empty and OK has no selection to hand over.
  // The panel must not take that as a filter that offers nothing.
  ASSERT_TRUE(ZAVDlgUser::Type(ZAVDlgUser::Find(filter, "PrintersStringEditor"), "nobody"));
  ASSERT_TRUE(ZAVDlgUser::PressOK(filter));
  EXPECT_EQ(ComboLines("Printer/PrinterList").size(), 4u);
}

TEST_F(PrinterFilterTest, AFilterDialogOfAnotherFatherOnlyCloses) {
  FourPrinters(0);
  auto* window = new ZAVDlgDialog(InteractiveApplication(), "Other", 0xe00);
  // The father here is a plain dialog and not a printer panel, so OK has nobody to hand the
  // printers to and must not treat the father as a panel.
  auto* filter = new ZAVPrinterFilterDialog(window, "PrinterFilterDialog");
  filter->SetVisibility(ZAVDlgShow);
  ASSERT_TRUE(ZAVDlgUser::PressOK(filter));
  EXPECT_EQ(ZAVDlgUser::Find(window, "PrinterFilterDialog"), nullptr);
  // Only the window is left to delete, since OK has already destroyed the filter below it.
  ZAVCommandDeletion(window);
}

TEST_F(PrinterFilterTest, CancelAndTheWindowCloseDestroyIt) {
  FourPrinters(0);
  ZAVDialog* filter = OpenFilter();
  ASSERT_TRUE(ZAVDlgUser::PressCancel(filter));
  EXPECT_EQ(ZAVDlgUser::Find(_panel, "PrinterFilterDialog"), nullptr);
  // The old pointer is dead after Cancel, so the checks search the panel by name instead of using
  // it. Opening again also shows that a closed filter does not block the next one.
  filter = OpenFilter();
  ASSERT_TRUE(ZAVDlgUser::CloseWindow(filter));
  EXPECT_EQ(ZAVDlgUser::Find(_panel, "PrinterFilterDialog"), nullptr);
}

}  // namespace
