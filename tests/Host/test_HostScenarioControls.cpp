// The scenario lines for the multi-column list, contextual menus, splitters and
// multi-line editors, played on a window made here.
#include "ZAVDlgMultiLineEditor.h"
#include "ZAVDlgMultiList.h"
#include "ZAVDlgSplitter.h"
#include "ZAVHostAction.h"
#include "ZAVHostScenario.h"
#include "ZAVTestSupport.h"

#include <gmock/gmock.h>

#include <sstream>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The fixture builds one window with a two-line list that has a contextual menu, and a splitter
// whose frame holds a multi-line editor. Each test plays text lines on that window and then reads
// the result from the controls themselves and from the text gathered in out. The activation
// notifications of the list and the menu item go through callbacks into heard, so a test can also
// see which actions reached the window's listeners and in what order.
class HostScenarioControls : public ZAVTestFixture {
protected:
  void SetUp() override {
    ZAVTestFixture::SetUp();
    window = new ZAVDlgDialog(nullptr, "PrinterManagerDialog", 0x40e00);
    list = new ZAVDlgMultiList(window, "PrinterListDlg");
    for (int line = 0; line < 2; ++line) {
      list->SetColumnItem(0, "  ", "CheckUnlock", line);
      list->SetColumnItem(1, line ? "Office" : "Plotter", line);
    }
    item = new ZAVDlgMenuItem(new ZAVDlgContextualMenu(list, "PrinterMenuCont"), "ExportItem");
    split = new ZAVDlgSplitter(window, "Split");
    editor = new ZAVDlgMultiLineEditor(new ZAVDlgFrame(split, "UnixFrame", 1), "EditUnix");
    for (const auto& source : {std::pair<ZAVCommand*, ZAVNotification*>{list, list->GetListActivateNotification()},
                               {item, item->GetMenuItemActivateNotification()}}) {
      // The callback runs after this iteration has ended, so the name is kept as a string and
      // captured by value.
      const std::string name = source.second->IsA();
      window->AddAnalyseNotificationCB(
          source.first, name.c_str(), [this, name](ZAVCommand*, ZAVNotification*, void*) { heard.push_back(name); },
          nullptr);
    }
    window->SetVisibility(ZAVDlgShow);
  }
  bool Play(const std::string& line) {
    // Every call makes a new scenario, so only the window and the text in out carry over from one
    // line to the next.
    ZAVHostScenario scenario(out, window);
    return scenario.Play(line);
  }
  std::ostringstream out;
  ZAVDlgDialog* window = nullptr;
  ZAVDlgMultiList* list = nullptr;
  ZAVDlgMenuItem* item = nullptr;
  ZAVDlgSplitter* split = nullptr;
  ZAVDlgMultiLineEditor* editor = nullptr;
  std::vector<std::string> heard;
};

TEST_F(HostScenarioControls, CellsMenusSplittersAndLinesAreActedOn) {
  ASSERT_TRUE(Play("cell PrinterListDlg 1,0")) << out.str();
  EXPECT_EQ(list->GetSelectedColumn(), 0);
  ASSERT_TRUE(Play("activate PrinterListDlg 0,1")) << out.str();
  ASSERT_TRUE(Play("menu PrinterListDlg/PrinterMenuCont/ExportItem")) << out.str();
  // ElementsAre demands exactly these two in this order, so the earlier cell line must not have
  // sent an activation.
  EXPECT_THAT(heard, ElementsAre("ZAVDlgListActivateNotification", "ZAVDlgMenuItemActivateNotification"));
  ASSERT_TRUE(Play("split Split 0.25")) << out.str();
  // 0.25 is exact in binary, so comparing with == is sound here.
  EXPECT_EQ(split->GetPosition(), 0.25);
  ASSERT_TRUE(Play("lines EditUnix \"lpr %1\" \"\" \"rm %1\"")) << out.str();
  // Each quoted argument is one line, and the empty pair of quotes keeps its place as the blank
  // line in the middle.
  EXPECT_EQ(editor->GetText().Str(), "lpr %1\n\nrm %1");
  EXPECT_THAT(out.str(), HasSubstr("  now: MultiLineEditor \"EditUnix\""));
}

TEST_F(HostScenarioControls, MalformedOrImpossibleLinesAreRefused) {
  const char* refused[] = {"cell PrinterListDlg 1",         "cell PrinterListDlg 2,0", "activate PrinterListDlg 0,1,2",
                           "split Split nan",               "split Split 2",           "lines EditUnix \"open",
                           "lines EditUnix plain",          "menu PrinterListDlg"};
  for (const char* line : refused) {
    SCOPED_TRACE(line);
    EXPECT_FALSE(Play(line));
  }
  // Refused lines must leave no trace: 0.5 is where the splitter stands when nothing has moved it.
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(list->GetSelectCount(), 0);
  EXPECT_EQ(split->GetPosition(), 0.5);
  EXPECT_EQ(editor->GetLineCount(), 0);
}

// An endless line (a device, a file without line ends) is refused once it is longer
// than a line may be: no more of it is read, and nothing after it is played.
TEST_F(HostScenarioControls, AnEndlessLineIsRefusedWhileItIsRead) {
  struct Endless : std::streambuf {
    size_t given = 0;
    int underflow() override {
      ++given;  // one character a time, counted
      // The get area is one character long, so the stream must come back here for each one and
      // given counts exactly what was read.
      setg(&c, &c, &c + 1);
      return c;
    }
    char c = 'x';
  } endless;
  std::istream in(&endless);
  ZAVHostScenario scenario(out, window);
  EXPECT_EQ(scenario.PlayAll(in, true), 1);
  // One character beyond the limit may be read, since that is what shows the line to be too long.
  EXPECT_LE(endless.given, ZAVHostMaxLineLength + 1);
  EXPECT_THAT(out.str(), HasSubstr("refused: the line is longer than 65536 characters"));
  // A line of the longest length is still read, and the next one played.
  std::istringstream longest(std::string(ZAVHostMaxLineLength, '#') + "\nsplit Split 0.25\n");
  // The first line has exactly the permitted length; the moved splitter proves that the second was
  // played.
  EXPECT_EQ(ZAVHostScenario(out, window).PlayAll(longest, false), 0);
  EXPECT_EQ(split->GetPosition(), 0.25);
}

}  // namespace
