/*
 * Drives a selector list, a slider and a progress bar by two routes: direct calls on the control,
 * as a program makes them, and ZAVDlgUser actions, as a user makes them. Received objects count
 * notifications and are created before the action they watch, so that silent programmatic changes
 * can be told from user ones. Results are read back from the control's getters, the rendered text
 * or the last reported failure.
 */
#include "ToolkitTest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

class Lists : public ToolkitTest {
protected:
  ZAVDlgDialog window{static_cast<ZAVDialog*>(nullptr), "Window", 0};
  ZAVDlgSelectorList* Make(uint64_t style, int lines) {
    auto* list = new ZAVDlgSelectorList(&window, "List", style);
    for (int i = 1; i <= lines; ++i) list->SetLine(ZAVFormat("%d. Sheet.%d", i, i));
    window.SetVisibility(ZAVDlgShow);
    return list;
  }
};

TEST_F(Lists, AMultipleSelectionListTakesSeveralLinesInOrder) {
  ZAVDlgSelectorList* list = Make(ZAVDlgLstMultisel, 4);
  Received selected(&window, list, list->GetListSelectNotification());
  // The lines come unsorted and with 0 twice. The list keeps them sorted and without the repeat,
  // as 0, 2, 3, and the whole action sends one notification.
  ASSERT_TRUE(ZAVDlgUser::SelectLines(list, {3, 0, 2, 0}));
  EXPECT_THAT(list->GetSelect(), ElementsAre(0, 2, 3));
  EXPECT_TRUE(list->IsSelect(2));
  EXPECT_FALSE(list->IsSelect(1));
  EXPECT_EQ(selected.count, 1);
  // A line inserted before the selection keeps the selection on the same texts.
  list->SetLine("0. Cover", 0);
  EXPECT_THAT(list->GetSelect(), ElementsAre(1, 3, 4));
  EXPECT_THAT(ZAVDlgUser::Render(&window), HasSubstr("select=[1,3,4] multiple"));
  // Programmatic, silent.
  list->ClearSelect();
  EXPECT_EQ(list->GetSelectCount(), 0);
  EXPECT_EQ(selected.count, 1);
}

TEST_F(Lists, ASingleSelectionListRefusesSeveralLinesAndInvalidLinesChangeNothing) {
  ZAVDlgSelectorList* list = Make(0, 3);
  ASSERT_TRUE(ZAVDlgUser::Select(list, 1));
  EXPECT_FALSE(ZAVDlgUser::SelectLines(list, {0, 2}));
  EXPECT_FALSE(ZAVDlgUser::Select(list, 3));
  EXPECT_THAT(ZAVDlgUser::LastError(), HasSubstr("no line 3"));
  int lines[] = {0, 9};
  list->SetSelect(lines, 2, 0);
  EXPECT_THAT(LastFailure(), HasSubstr("several lines selected in a single-selection list"));
  list->SetSelect(nullptr, 2, 0);
  EXPECT_THAT(LastFailure(), HasSubstr("invalid selection of 2 lines without lines"));
  EXPECT_THAT(list->GetSelect(), ElementsAre(1));
}

TEST_F(Lists, ADoubleClickSelectsThenActivates) {
  ZAVDlgSelectorList* list = Make(0, 2);
  std::vector<std::string> order;
  window.AddAnalyseNotificationCB(list, list->GetListSelectNotification()->IsA(),
                                  [&](ZAVCommand*, ZAVNotification*, void*) { order.push_back("select"); }, nullptr);
  window.AddAnalyseNotificationCB(list, list->GetListActivateNotification()->IsA(),
                                  [&](ZAVCommand*, ZAVNotification*, void*) { order.push_back("activate"); }, nullptr);
  ASSERT_TRUE(ZAVDlgUser::Activate(list, 1));
  EXPECT_THAT(order, ElementsAre("select", "activate"));
  EXPECT_THAT(list->GetSelect(), ElementsAre(1));
}

TEST_F(Lists, TheUserReachesOnlyASlidersStepsAProgramAnyValueInRange) {
  auto* slider = new ZAVDlgSlider(&window, "QualitySlider", 0x40000);
  slider->SetRange(0., 100., 5);
  window.SetVisibility(ZAVDlgShow);
  Received moved(&window, slider, slider->GetSliderModifyNotification());
  slider->SetCurrentValue(37., 0);
  EXPECT_EQ(slider->GetValue(), 37.);
  EXPECT_EQ(moved.count, 0);
  struct Row { double asked, reached; };
  // Five steps over 0 to 100 make a step of 20. 37 is nearest to 40, 29.9 to 20 and 89 to 80,
  // while -5 and 250 end at the limits.
  for (Row r : {Row{37, 40}, Row{29.9, 20}, Row{-5, 0}, Row{250, 100}, Row{89, 80}}) {
    SCOPED_TRACE(r.asked);
    ASSERT_TRUE(ZAVDlgUser::SetValue(slider, r.asked));
    EXPECT_DOUBLE_EQ(slider->GetValue(), r.reached);
  }
  EXPECT_EQ(moved.count, 5);
  // The last row left the slider at 80, so narrowing the range to 50 also pulls the current value
  // down to 50.
  slider->SetRange(0., 50., 0);  // no steps: any value, but still in range
  EXPECT_DOUBLE_EQ(slider->GetValue(), 50.);
  EXPECT_DOUBLE_EQ(slider->NearestStep(12.3), 12.3);
}

TEST_F(Lists, AProgressBarStaysInItsRange) {
  auto* bar = new ZAVDlgProgress(&window, "progress", 0);
  bar->SetRange(0, 100);
  // The last value, -4, is the one checked below: it is raised to 0, not ignored, which would have
  // left 100 or 50.
  for (int asked : {50, 130, -4}) bar->SetPos(asked);
  EXPECT_EQ(bar->GetPos(), 0);
  bar->SetPos(64);
  EXPECT_THAT(ZAVDlgUser::Render(&window), HasSubstr("position=64 range=[0,100]"));
}
