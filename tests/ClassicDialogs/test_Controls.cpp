// The controls as the code sets them: the notify flag, radio exclusivity, combo
// lines, editor length, spinner range and format, tab pages.
#include "ToolkitTest.h"

#include <gmock/gmock.h>

namespace {

class Controls : public ToolkitTest {
protected:
  ZAVDlgDialog window{nullptr, "W"};
};

TEST_F(Controls, NotifyFlagOneAlwaysRunsTheCallbacks) {
  auto* check = new ZAVDlgCheckButton(&window, "C");
  auto* radio = new ZAVDlgRadioButton(&window, "R");
  Received checkModified(&window, check, check->GetChkBModifyNotification());
  Received radioModified(&window, radio, radio->GetRadBModifyNotification());

  check->SetState(ZAVDlgCheck, 0);
  radio->SetState(ZAVDlgCheck, 0);
  EXPECT_EQ(checkModified.count + radioModified.count, 0);
  check->SetState(ZAVDlgUncheck, 1);
  EXPECT_EQ(checkModified.count, 1);
  // No change of state: the callbacks still run, as for a click.
  check->SetState(ZAVDlgUncheck, 1);
  radio->SetState(ZAVDlgCheck, 1);
  EXPECT_EQ(checkModified.count, 2);
  EXPECT_EQ(radioModified.count, 1);
  EXPECT_EQ(check->GetState(), ZAVDlgUncheck);
  // A refused state notifies nothing.
  check->SetState(0x123, 1);
  EXPECT_EQ(checkModified.count, 2);
}

TEST_F(Controls, SetStateWithNotifyReentersFromItsOwnCallback) {
  auto* check = new ZAVDlgCheckButton(&window, "C");
  std::vector<unsigned long> seen;
  window.AddAnalyseNotificationCB(
      check, check->GetChkBModifyNotification()->IsA(),
      [&](ZAVCommand*, ZAVNotification*, void*) {
        seen.push_back(check->GetState());
        // A callback that refuses the check and undoes it, as a user action would.
        if (check->GetState() == ZAVDlgCheck) check->SetState(ZAVDlgUncheck, 1);
      },
      nullptr);

  check->SetState(ZAVDlgCheck, 1);
  EXPECT_EQ(seen, (std::vector<unsigned long>{ZAVDlgCheck, ZAVDlgUncheck}));
  EXPECT_EQ(check->GetState(), ZAVDlgUncheck);
}

TEST_F(Controls, RadioButtonsOfOneParentAreExclusiveAndSiblingsStaySilent) {
  auto* group = new ZAVDlgFrame(&window, "Group");
  ZAVDlgRadioButton* radios[] = {new ZAVDlgRadioButton(group, "A"), new ZAVDlgRadioButton(group, "B"),
                                 new ZAVDlgRadioButton(group, "C")};
  new ZAVDlgCheckButton(group, "NotARadio");
  auto* elsewhere = new ZAVDlgRadioButton(&window, "Elsewhere");
  radios[0]->SetState(ZAVDlgCheck, 0);
  elsewhere->SetState(ZAVDlgCheck, 0);
  Received a(&window, radios[0], radios[0]->GetRadBModifyNotification());
  Received b(&window, radios[1], radios[1]->GetRadBModifyNotification());

  radios[1]->SetState(ZAVDlgCheck, 1);
  EXPECT_EQ(radios[0]->GetState(), ZAVDlgUncheck);
  EXPECT_EQ(radios[1]->GetState(), ZAVDlgCheck);
  EXPECT_EQ(radios[2]->GetState(), ZAVDlgUncheck);
  EXPECT_EQ(elsewhere->GetState(), ZAVDlgCheck);
  EXPECT_EQ(a.count, 0);
  EXPECT_EQ(b.count, 1);
}

TEST_F(Controls, ComboLinesAndSelection) {
  auto* combo = new ZAVDlgCombo(&window, "List");
  Received selected(&window, combo, combo->GetComboSelectNotification());
  combo->SetLine("B");
  combo->SetLine("D", -1, 0x40);
  combo->SetLine("C", 1);
  combo->SetSelect(2, 0);  // "D"
  combo->SetLine("A", 0);
  combo->SetLine("E", 99);
  const char* expected[] = {"A", "B", "C", "D", "E"};
  ASSERT_EQ(combo->GetLineCount(), 5);
  for (int i = 0; i < 5; ++i) {
    ZAVUnicodeString text;
    EXPECT_EQ(combo->GetLine(text, i), 1);
    EXPECT_EQ(text.Str(), expected[i]);
  }
  ZAVUnicodeString text = "untouched";
  EXPECT_EQ(combo->GetLine(text, 5), 0);
  EXPECT_EQ(text.Str(), "untouched");
  EXPECT_EQ(combo->GetSelect(), 3);  // still "D"
  EXPECT_EQ(selected.count, 0);

  // Selecting the selected line again notifies: a refill relies on it.
  combo->SetSelect(3, 1);
  EXPECT_EQ(selected.count, 1);
  EXPECT_EQ(combo->SetSelect(ZAVUnicodeString("B"), 1), 1);
  EXPECT_EQ(combo->GetSelect(), 1);
  EXPECT_EQ(selected.count, 2);
  EXPECT_EQ(combo->SetSelect(ZAVUnicodeString("Z"), 1), 0);
  EXPECT_EQ(combo->GetSelect(), 1);
  EXPECT_EQ(selected.count, 2);

  for (int bad : {-1, 5}) {
    combo->SetSelect(bad, 1);
    EXPECT_THAT(LastFailure(), testing::HasSubstr("invalid line " + std::to_string(bad)));
  }
  EXPECT_EQ(combo->GetSelect(), 1);
  EXPECT_EQ(selected.count, 2);

  combo->ClearLine();
  EXPECT_EQ(combo->GetLineCount(), 0);
  EXPECT_EQ(combo->GetSelect(), -1);
}

TEST_F(Controls, EditorCutsToMaxLengthInCharacters) {
  auto* editor = new ZAVDlgEditor(&window, "Name");
  Received modified(&window, editor, editor->GetEditModifyNotification());
  editor->SetText("no limit at all");
  EXPECT_EQ(editor->GetText().Str(), "no limit at all");
  EXPECT_EQ(modified.count, 0);  // silent by default

  editor->SetMaxLength(4);
  editor->SetText("d\xC3\xA9j\xC3\xA0 vu", 1);  // "déjà vu": 4 characters, 6 bytes kept
  EXPECT_EQ(editor->GetText().Str(), "d\xC3\xA9j\xC3\xA0");
  EXPECT_EQ(modified.count, 1);

  editor->SetValue(0.0254, 1);
  EXPECT_DOUBLE_EQ(editor->GetValue(), 0.0254);
  EXPECT_EQ(modified.count, 2);
}

TEST_F(Controls, SpinnerClampsAndFormats) {
  auto* spinner = new ZAVDlgSpinner(&window, "Dpi");
  Received modified(&window, spinner, spinner->GetSpinnerModifyNotification());
  spinner->SetRange(10., 1200., 119, 1);
  EXPECT_DOUBLE_EQ(spinner->GetValue(), 10.);  // brought into the new range

  struct Case {
    double set;
    const char* format;
    double value;
    const char* shown;
  };
  const Case cases[] = {{300., "%.0f  dpi", 300., "300  dpi"},
                        {5000., "%.0f", 1200., "1200"},
                        {-3., "%.1f", 10., "10.0"},
                        {12.345, "%.2f %%", 12.345, "12.35 %"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    spinner->SetFormat(c.format);
    spinner->SetCurrentValue(c.set, 0);
    EXPECT_DOUBLE_EQ(spinner->GetValue(), c.value);
    EXPECT_EQ(spinner->GetDisplayedText().Str(), c.shown);
  }
  EXPECT_EQ(modified.count, 0);
  spinner->SetCurrentValue(20., 1);
  EXPECT_EQ(modified.count, 1);
}

TEST_F(Controls, TabContainerPages) {
  auto* tabs = new ZAVDlgTabContainer(&window, "Tabs");
  EXPECT_EQ(tabs->GetSelectedPage(), nullptr);
  EXPECT_EQ(tabs->GetSelectedPageIndex(), -1);
  auto* first = new ZAVDlgTabPage(tabs, "First");
  new ZAVDlgLabel(tabs, "NotAPage");
  auto* second = new ZAVDlgTabPage(tabs, "Second");
  auto* third = new ZAVDlgTabPage(tabs, "Third");
  Received selected(&window, tabs, tabs->GetTabSelectNotification());
  EXPECT_EQ(tabs->GetPages(), (std::vector<ZAVDlgTabPage*>{first, second, third}));
  EXPECT_EQ(tabs->GetSelectedPage(), first);

  tabs->SetSelectedPage(third, 0);
  EXPECT_EQ(tabs->GetSelectedPageIndex(), 2);
  EXPECT_EQ(selected.count, 0);
  tabs->SetSelectedPage(second, 1);
  EXPECT_EQ(tabs->GetSelectedPageIndex(), 1);
  EXPECT_EQ(selected.count, 1);

  // A destroyed selected page is forgotten; the first page stands in again.
  delete second;
  EXPECT_EQ(tabs->GetSelectedPage(), first);
  EXPECT_EQ(tabs->GetPages().size(), 2u);
}

}  // namespace
