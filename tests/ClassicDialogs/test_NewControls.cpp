// Line icons, the multi-column list with its contextual menu, the multi-line
// editor, the splitter and the black box, each through the user's actions.
#include "ToolkitTest.h"
#include "ZAVCheckFailure.h"
#include "ZAVDlgBlackBox.h"
#include "ZAVDlgMultiLineEditor.h"
#include "ZAVDlgMultiList.h"
#include "ZAVDlgSplitter.h"

#include <gmock/gmock.h>

#include <cmath>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class NewControls : public ToolkitTest {
protected:
  // The failure records are shared beyond one test. They are cleared after the base set-up, so
  // counts start at zero, and again before the base tear-down, so failures provoked on purpose are
  // gone by then.
  void SetUp() override {
    ToolkitTest::SetUp();
    ZAVClearCheckFailures();
  }
  void TearDown() override {
    ZAVClearCheckFailures();
    ToolkitTest::TearDown();
  }
  // The failures reported since the last call, as "what" texts.
  static std::vector<std::string> TakeFailures() {
    std::vector<std::string> what;
    // The texts are copied out before the records are cleared. Each call therefore sees only what
    // was reported since the one before, which lets a test count failures step by step.
    for (const ZAVCheckFailureRecord& r : ZAVGetCheckFailures()) what.push_back(r.what);
    ZAVClearCheckFailures();
    return what;
  }
  ZAVDlgDialog window{static_cast<ZAVDialog*>(nullptr), "Window", 0};
};

TEST_F(NewControls, ComboAndListLinesKeepTheirIconsWhereverTheyAreInserted) {
  auto* combo = new ZAVDlgCombo(&window, "PrinterCombo", 0x1200000);
  combo->SetLine("Plotter", "I_Plotter16_16");
  combo->SetLine("Draft");
  combo->SetLine("Laser", ZAVString("I_Laser16_16"), 0);
  // The non-empty start value shows that a line without an icon overwrites the caller's string
  // with null and still returns true. False is kept for a line that does not exist, such as 3.
  ZAVString icon("stale");
  ASSERT_TRUE(combo->GetLineIcon(icon, 0));
  EXPECT_EQ(icon.Str(), "I_Laser16_16");
  ASSERT_TRUE(combo->GetLineIcon(icon, 1));
  EXPECT_EQ(icon.Str(), "I_Plotter16_16");
  ASSERT_TRUE(combo->GetLineIcon(icon, 2));
  EXPECT_TRUE(icon.IsNull());
  EXPECT_FALSE(combo->GetLineIcon(icon, 3));

  auto* list = new ZAVDlgSelectorList(&window, "List");
  list->SetLine("Sheet", "I_Sheet");
  EXPECT_THAT(ZAVDlgUser::Render(&window),
              HasSubstr("lines=[\"Laser\"<I_Laser16_16>,\"Plotter\"<I_Plotter16_16>,\"Draft\"]"));
  EXPECT_THAT(ZAVDlgUser::Render(&window), HasSubstr("lines=[\"Sheet\"<I_Sheet>]"));
}

TEST_F(NewControls, AColourComboLineKeepsItsColourWithinTheComponentRange) {
  auto* combo = new ZAVDlgCombo(&window, "ColorChoice", 0x400000);
  combo->SetColorLine("Red", 255, 0, 0);
  // Each component is limited on its own to 0..255: 300 becomes 255, -4 becomes 0 and 17 stays,
  // which renders as #ff0011.
  combo->SetColorLine("Odd", 300, -4, 17);
  combo->SetLine("...");
  combo->SetSelect(2, 0);
  combo->SetColorLine("Black", 0, 0, 0, 0);
  EXPECT_EQ(combo->GetSelect(), 3);
  int r = -1, g = -1, b = -1;
  ASSERT_TRUE(combo->GetLineColor(2, r, g, b));
  EXPECT_EQ(std::vector<int>({r, g, b}), std::vector<int>({255, 0, 17}));
  EXPECT_FALSE(combo->GetLineColor(3, r, g, b));
  EXPECT_FALSE(combo->GetLineColor(4, r, g, b));
  EXPECT_THAT(ZAVDlgUser::Render(&window), HasSubstr("lines=[\"Black\"#000000,\"Red\"#ff0000,\"Odd\"#ff0011,\"...\"]"));
}

// The printer manager's shape: a hidden column 0, a lock column, two text columns.
class MultiList : public NewControls {
protected:
  // The window is a base class member and so already exists here. This constructor runs before
  // SetUp, which means that a failure reported while filling the list is cleared there and would
  // not show up in a later TakeFailures.
  MultiList() {
    list = new ZAVDlgMultiList(&window, "PrinterListDlg", 0x400000);
    list->SetColumnPixelWidth(0, 0);
    list->SetColumnVisibility(0, ZAVDlgHide);
    list->SetColumnPixelWidth(1, 40);
    const ZAVUnicodeString titles[] = {"", "Lock", "Printer", "Driver"};
    list->SetColumnTitles(4, titles);
    const char* rows[][2] = {{"Plotter A0", "HPGL2"}, {"Office", "PDF"}, {"Archive", "SVG"}};
    for (int line = 0; line < 3; ++line) {
      // At the start of each pass the line number equals the current line count, so this cell
      // appends the line and the three calls after it fill its other columns.
      list->SetColumnItem(0, "", line, 128);
      list->SetColumnItem(1, "  ", "CheckUnlock", line, 128);
      list->SetColumnItem(2, rows[line][0], "I_Printer16_16", line, 128);
      list->SetColumnItem(3, rows[line][1], line, 128);
    }
    window.SetVisibility(ZAVDlgShow);
  }
  ZAVDlgMultiList* list;
};

TEST_F(MultiList, CellsFillLinesInOrderAndAStrayLineOrColumnIsRefused) {
  EXPECT_EQ(list->GetLineCount(), 3);
  EXPECT_EQ(list->GetColumnCount(), 4);
  ZAVUnicodeString text;
  ZAVString icon;
  ASSERT_TRUE(list->GetColumnItem(2, 1, text, &icon));
  EXPECT_EQ(text.Str(), "Office");
  EXPECT_EQ(icon.Str(), "I_Printer16_16");
  // Replacing a cell keeps the line count.
  EXPECT_TRUE(list->SetColumnItem(2, "Office 2", "I_Printer16_16AsDft", 1));
  EXPECT_EQ(list->GetLineCount(), 3);

  struct Case {
    const char* name;
    int column, line;
  };
  // With three lines, index 3 would be the next one to append, while 4 would leave a gap. The
  // column index kMaxColumns is itself refused, so usable indexes stop below it.
  const Case refused[] = {{"a line two past the end", 2, 4}, {"a negative line", 2, -1},
                          {"a negative column", -1, 0}, {"a column past the cap", ZAVDlgMultiList::kMaxColumns, 0}};
  for (const Case& c : refused) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(list->SetColumnItem(c.column, "x", c.line));
    // Taking the failures also clears them, so each case must report exactly one of its own.
    EXPECT_EQ(TakeFailures().size(), 1u);
  }
  EXPECT_EQ(list->GetLineCount(), 3);
  EXPECT_EQ(list->GetColumnCount(), 4);
  EXPECT_FALSE(list->GetColumnItem(4, 0, text));
  EXPECT_THAT(ZAVDlgUser::Render(&window),
              HasSubstr("columns=[\"\"(hidden),\"Lock\",\"Printer\",\"Driver\"] rows=[[\"\",\"  \"<CheckUnlock>,"
                        "\"Plotter A0\"<I_Printer16_16>,\"HPGL2\"],"));
}

TEST_F(MultiList, TheSelectionOfOneLineLeavesTheCallersLineWhenNoneIsSelected) {
  // With nothing selected the count is 0 and the variable is left as it was. Since 0 is also a
  // valid line, a caller has to test the returned count before using the line.
  int line = 0;
  EXPECT_EQ(list->GetSelect(&line, 1), 0);
  EXPECT_EQ(line, 0);
  list->SetSelect(2, 0);
  EXPECT_EQ(list->GetSelect(&line, 1), 1);
  EXPECT_EQ(line, 2);
  // A single-selection list takes one line; a wrong line changes nothing.
  const int two[] = {0, 1};
  list->SetSelect(two, 2, 0);
  list->SetSelect(7, 0);
  EXPECT_EQ(TakeFailures().size(), 2u);
  EXPECT_THAT(list->GetSelectedLines(), ElementsAre(2));
  // Emptying the list drops the selection with the lines but keeps the four columns.
  list->ClearLine();
  EXPECT_EQ(list->GetSelectCount(), 0);
  EXPECT_EQ(list->GetColumnCount(), 4);
}

TEST_F(MultiList, AClickSelectsTheLineAndTheColumnAndADoubleClickThenActivates) {
  std::vector<std::string> order;
  for (auto [n, label] : {std::pair{list->GetListSelectNotification(), "select"},
                          std::pair{list->GetListActivateNotification(), "activate"}})
    window.AddAnalyseNotificationCB(
        list, n->IsA(),
        [&order, label = std::string(label), this](ZAVCommand*, ZAVNotification*, void*) {
          // The text is built from the list's state at the moment of the notification. The
          // selected line and column must therefore be set before anything is sent; with no line
          // selected, at(0) would throw.
          order.push_back(label + " line " + std::to_string(list->GetSelectedLines().at(0)) + " column " +
                          std::to_string(list->GetSelectedColumn()));
        },
        nullptr);
  // Before the first click no column is selected, which is reported as -1.
  EXPECT_EQ(list->GetSelectedColumn(), -1);
  ASSERT_TRUE(ZAVDlgUser::SelectCell(list, 1, 3));
  ASSERT_TRUE(ZAVDlgUser::ActivateCell(list, 2, 1));
  EXPECT_THAT(order, ElementsAre("select line 1 column 3", "select line 2 column 1", "activate line 2 column 1"));
  EXPECT_THAT(ZAVDlgUser::Render(&window), HasSubstr("select=[2] column=1"));

  // No such line, a hidden or missing column, an insensitive list: refused, nothing sent.
  EXPECT_FALSE(ZAVDlgUser::ActivateCell(list, 3, 1));
  EXPECT_THAT(ZAVDlgUser::LastError(), HasSubstr("no line 3"));
  // The fixture hides column 0, so the user cannot click it although its cells exist and can be
  // set by the program.
  EXPECT_FALSE(ZAVDlgUser::SelectCell(list, 0, 0));
  EXPECT_FALSE(ZAVDlgUser::SelectCell(list, 0, 4));
  EXPECT_THAT(ZAVDlgUser::LastError(), HasSubstr("no column 4"));
  list->SetSensitivity(ZAVDlgDisable);
  EXPECT_FALSE(ZAVDlgUser::SelectCell(list, 0, 2));
  EXPECT_FALSE(ZAVDlgUser::Select(list, 0));  // the plain list actions are not for it
  EXPECT_EQ(order.size(), 3u);
  // The refused clicks leave the column at 1, from the last accepted double click.
  EXPECT_EQ(list->GetSelectedColumn(), 1);
}

TEST_F(MultiList, TheContextualMenuRunsTheChosenEntryOnlyWhenItCanBeReached) {
  // The menu's parent is the list, not the window. That puts the list's name in the path used
  // below and makes the entries depend on the list's visibility.
  auto* menu = new ZAVDlgContextualMenu(list, "PrinterMenuCont");
  auto* configure = new ZAVDlgMenuItem(menu, "ConfigureItem");
  new ZAVDlgSeparator(menu, "Separator");
  auto* remove = new ZAVDlgMenuItem(menu, "RemoveItem");
  remove->SetSensitivity(ZAVDlgDisable);
  Received configured(&window, configure, configure->GetMenuItemActivateNotification());
  Received removed(&window, remove, remove->GetMenuItemActivateNotification());

  ASSERT_TRUE(ZAVDlgUser::ChooseMenuItem(ZAVDlgUser::Find(&window, "PrinterListDlg/PrinterMenuCont/ConfigureItem")));
  EXPECT_EQ(configured.count, 1);
  EXPECT_EQ(configured.sender, configure);
  // The entry exists, but a user cannot choose it while it is insensitive. Its Received object
  // stays at 0 to the end of the test.
  EXPECT_FALSE(ZAVDlgUser::ChooseMenuItem(remove));
  EXPECT_THAT(ZAVDlgUser::LastError(), HasSubstr("insensitive"));
  EXPECT_FALSE(ZAVDlgUser::ChooseMenuItem(ZAVDlgUser::Find(&window, "PrinterMenuCont/Separator")));
  // The menu belongs to the list: a hidden list offers no menu.
  list->SetVisibility(ZAVDlgHide);
  EXPECT_FALSE(ZAVDlgUser::ChooseMenuItem(configure));
  EXPECT_EQ(configured.count, 1);
  EXPECT_EQ(removed.count, 0);
  EXPECT_THAT(ZAVDlgUser::Render(&window),
              HasSubstr("    ContextualMenu \"PrinterMenuCont\" title=\"PrinterMenuCont\"\n"
                        "      MenuItem \"ConfigureItem\" title=\"ConfigureItem\"\n"
                        "      Separator \"Separator\"\n"
                        "      MenuItem \"RemoveItem\" title=\"RemoveItem\" (insensitive)\n"));
}

TEST_F(NewControls, AMultiLineEditorKeepsTheLinesTheUserTypedEmptyOnesIncluded) {
  auto* editor = new ZAVDlgMultiLineEditor(&window, "EditWindows");
  window.SetVisibility(ZAVDlgShow);
  EXPECT_EQ(editor->GetLineCount(), 0);
  editor->SetLine("copy /b %1 LPT1:");
  editor->SetLine("del %1");
  editor->SetLine("rem first", 0);
  EXPECT_EQ(editor->GetText().Str(), "rem first\ncopy /b %1 LPT1:\ndel %1");

  Received modified(&window, editor, editor->GetEditModifyNotification());
  // Typing replaces the whole text and notifies once, however many lines it holds. The three line
  // breaks give four lines, the last one empty because the text ends with a break.
  ASSERT_TRUE(ZAVDlgUser::Type(editor, "lpr %1\n\nrm %1\n"));
  EXPECT_EQ(modified.count, 1);
  std::vector<std::string> lines;
  ZAVUnicodeString line;
  // The loop relies on GetLine returning false one past the last line, here at index 4. An empty
  // line still returns true, so it does not end the loop early.
  for (int i = 0; editor->GetLine(line, i); ++i) lines.push_back(line.Str());
  EXPECT_THAT(lines, ElementsAre("lpr %1", "", "rm %1", ""));
  EXPECT_EQ(editor->GetLineCount(), 4);
  EXPECT_FALSE(editor->GetLine(line, -1));
  EXPECT_THAT(ZAVDlgUser::Render(&window), HasSubstr("MultiLineEditor \"EditWindows\""));
  // Empty text counts as no lines at all, not as one empty line.
  ASSERT_TRUE(ZAVDlgUser::Type(editor, ""));
  EXPECT_EQ(editor->GetLineCount(), 0);
}

TEST_F(NewControls, TheUserDragsTheSplitterWithinItsRange) {
  auto* split = new ZAVDlgSplitter(&window, "Split", 0x80000);
  new ZAVDlgFrame(split, "WindowFrame", 1);
  new ZAVDlgFrame(split, "UnixFrame", 1);
  window.SetVisibility(ZAVDlgShow);
  Received moved(&window, split, split->GetSplitterModifyNotification());
  // A new splitter stands in the middle without any call to SetPosition.
  EXPECT_EQ(split->GetPosition(), 0.5);
  ASSERT_TRUE(ZAVDlgUser::MoveSplitter(split, 0.8));
  EXPECT_EQ(split->GetPosition(), 0.8);
  // A user drag outside 0 to 1 is refused, unlike a slider value, which is brought into range. NaN
  // is listed because it compares false with both limits, so a test for being below 0 or above 1
  // would let it pass.
  for (double bad : {-0.1, 1.5, std::nan("")}) EXPECT_FALSE(ZAVDlgUser::MoveSplitter(split, bad));
  EXPECT_EQ(moved.count, 1);
  // The program's value is brought into range; a non-finite one is refused.
  split->SetPosition(7.);
  EXPECT_EQ(split->GetPosition(), 1.);
  // The position is 1 both before and after, so the value alone could not show whether infinity
  // was limited or refused. The single failure shows it: 7 was limited without a report and
  // infinity was refused with one.
  split->SetPosition(INFINITY);
  EXPECT_EQ(split->GetPosition(), 1.);
  EXPECT_EQ(TakeFailures().size(), 1u);
  EXPECT_EQ(moved.count, 1);
  EXPECT_THAT(ZAVDlgUser::Render(&window), HasSubstr("Splitter \"Split\" title=\"Split\" position=1\n    Frame"));
}

TEST_F(NewControls, ABlackBoxIsRealizedWhenItsWindowFirstShowsAndOnDemand) {
  auto* frame = new ZAVDlgFrame(&window, "ViewerFrame", 0xc0000);
  auto* box = new ZAVDlgBlackBox(frame, "WinMotifFrame");
  box->SetRectangleDimensions(1, 1, 30, 230);
  // A box inside a window of its own waits for that window.
  auto* inner = new ZAVDlgDialog(&window, "Picker", 0);
  auto* innerBox = new ZAVDlgBlackBox(inner, "WinMotifFrame");
  Received created(&window, box, box->GetBlackBoxCreateNotification());
  // Both native handles are null until the box is realized, so code that needs them has to wait
  // for the create notification or check IsRealized.
  EXPECT_EQ(box->GetNativeWidget(), nullptr);
  EXPECT_EQ(box->GetNativeParentWidget(), nullptr);

  window.SetVisibility(ZAVDlgShow);
  EXPECT_EQ(created.count, 1);
  // Once realized, the box serves as its own native widget and its parent frame as the native
  // parent.
  EXPECT_EQ(box->GetNativeWidget(), box);
  EXPECT_EQ(box->GetNativeParentWidget(), frame);
  EXPECT_FALSE(innerBox->IsRealized());
  // Hiding and showing the window again does not realize the box a second time, so the count stays
  // at 1.
  window.SetVisibility(ZAVDlgHide);
  window.SetVisibility(ZAVDlgShow);
  EXPECT_EQ(created.count, 1);
  // An explicit call goes through creation even when the box is already realized, and notifies
  // again. Code that reacts to the notification must be able to run more than once for the same
  // box.
  box->Realize();
  EXPECT_EQ(created.count, 2);

  // The negative width makes the whole rectangle invalid. The valid values in the same call are
  // not taken either, and 1, 1, 30, 230 remain.
  box->SetRectangleDimensions(0, 0, -1, 30);
  EXPECT_EQ(TakeFailures().size(), 1u);
  int x, y, w, h;
  box->GetRectangleDimensions(x, y, w, h);
  EXPECT_EQ(std::vector<int>({x, y, w, h}), std::vector<int>({1, 1, 30, 230}));
  EXPECT_THAT(ZAVDlgUser::Render(&window), HasSubstr("BlackBox \"WinMotifFrame\" title=\"WinMotifFrame\" rect=1,1,30x230 realized"));
}

}  // namespace
