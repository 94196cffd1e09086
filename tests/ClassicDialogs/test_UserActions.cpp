// Acting as the user: finding controls by path, actions that always notify, refusals
// of what the user cannot reach, delayed destructions after an action, time-outs,
// and the text rendering.
#include "ToolkitTest.h"
#include "ZAVApplication.h"

#include <functional>

namespace {

// A print-like window: two frames that both hold a "Name" editor.
class UserActions : public ToolkitTest {
protected:
  // The order of creation matters: the label comes before the editor of the same name, so a search
  // by the bare name meets the label first. The window is shown last, because actions on a hidden
  // window are refused.
  void SetUp() override {
    ToolkitTest::SetUp();
    window = new ZAVDlgDialog(nullptr, "PrintDialog", ZAVDlgWndBtnOK | ZAVDlgWndBtnCancel);
    auto* printer = new ZAVDlgFrame(window, "Printer");
    printerLabel = new ZAVDlgLabel(printer, "Name");
    printerName = new ZAVDlgEditor(printer, "Name");
    auto* file = new ZAVDlgFrame(window, "File");
    // This editor sits two frames down, so that paths can be tried both with and without the frame
    // in between.
    fileName = new ZAVDlgEditor(new ZAVDlgFrame(file, "Inner"), "Name");
    check = new ZAVDlgCheckButton(window, "Tiling");
    button = new ZAVDlgPushButton(window, "Preview");
    window->SetVisibility(ZAVDlgShow);
  }
  void TearDown() override {
    // Some tests have the window destroyed through a delayed destruction, so it is deleted here
    // only if it still exists. A plain delete would free it twice in those tests.
    if (ZAVCommand::IsAlive(window)) delete window;
    ToolkitTest::TearDown();
  }

  ZAVDlgDialog* window = nullptr;
  ZAVDlgLabel* printerLabel = nullptr;
  ZAVDlgEditor* printerName = nullptr;
  ZAVDlgEditor* fileName = nullptr;
  ZAVDlgCheckButton* check = nullptr;
  ZAVDlgPushButton* button = nullptr;
};

TEST_F(UserActions, FindFollowsPathsAndKinds) {
  struct Case {
    const char* path;
    ZAVDialog* expected;
  };
  // A path may leave out levels, so File/Name reaches the editor inside Inner. A suffix after the
  // colon limits the kind: File/Name:Label finds nothing because the only Name below File is an
  // editor. An empty path gives the starting window itself.
  const Case cases[] = {
      {"Name", printerLabel},  // the first "Name" depth first
      {"Name:Editor", printerName},
      {"File/Name", fileName},
      {"File/Inner/Name", fileName},
      {"Printer/Name:Editor", printerName},
      {"File/Name:Label", nullptr},
      {"Missing/Name", nullptr},
      {"", window},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(ZAVDlgUser::Find(window, c.path), c.expected);
  }
}

TEST_F(UserActions, ActionsAlwaysNotify) {
  Received checked(window, check, check->GetChkBModifyNotification());
  Received typed(window, fileName, fileName->GetEditModifyNotification());
  Received pressed(window, button, button->GetPushBActivateNotification());
  Received ok(window, window, window->GetDiaOKNotification());
  Received closed(window, window, window->GetWindCloseNotification());

  // This programmatic change sends nothing. The count of 2 comes from the two user actions alone,
  // although the first of them leaves the state as it was.
  check->SetState(ZAVDlgCheck, 0);
  EXPECT_EQ(ZAVDlgUser::Check(check, 1), 1);  // the state was already checked
  EXPECT_EQ(ZAVDlgUser::Check(check, 0), 1);
  EXPECT_EQ(check->GetState(), ZAVDlgUncheck);
  EXPECT_EQ(checked.count, 2);

  EXPECT_EQ(ZAVDlgUser::Type(fileName, "out.pdf"), 1);
  EXPECT_EQ(fileName->GetText().Str(), "out.pdf");
  EXPECT_EQ(ZAVDlgUser::Press(button), 1);
  EXPECT_EQ(ZAVDlgUser::PressOK(window), 1);
  EXPECT_EQ(ZAVDlgUser::CloseWindow(window), 1);
  EXPECT_EQ(typed.count, 1);
  EXPECT_EQ(pressed.count, 1);
  EXPECT_EQ(ok.count, 1);
  EXPECT_EQ(closed.count, 1);
}

TEST_F(UserActions, SelectAndSetValueReachEveryKind) {
  auto* combo = new ZAVDlgCombo(window, "Combo");
  combo->SetLine("A");
  combo->SetLine("B");
  auto* tabs = new ZAVDlgTabContainer(window, "Tabs");
  new ZAVDlgTabPage(tabs, "P0");
  auto* p1 = new ZAVDlgTabPage(tabs, "P1");
  auto* spinner = new ZAVDlgSpinner(window, "Spin");
  spinner->SetRange(0., 10., 10);
  Received comboSelected(window, combo, combo->GetComboSelectNotification());
  Received tabSelected(window, tabs, tabs->GetTabSelectNotification());
  Received spun(window, spinner, spinner->GetSpinnerModifyNotification());

  EXPECT_EQ(ZAVDlgUser::Select(combo, 1), 1);
  EXPECT_EQ(ZAVDlgUser::SelectText(combo, "A"), 1);
  EXPECT_EQ(combo->GetSelect(), 0);
  EXPECT_EQ(comboSelected.count, 2);
  EXPECT_EQ(ZAVDlgUser::Select(tabs, 1), 1);
  EXPECT_EQ(tabs->GetSelectedPage(), p1);
  EXPECT_EQ(tabSelected.count, 1);
  // The value asked for lies beyond the range of 0 to 10, so the spinner stops at 10. The action
  // still counts as done and notifies once.
  EXPECT_EQ(ZAVDlgUser::SetValue(spinner, 42.), 1);
  EXPECT_DOUBLE_EQ(spinner->GetValue(), 10.);
  EXPECT_EQ(spun.count, 1);
}

TEST_F(UserActions, RefusedActionsChangeNothing) {
  auto* combo = new ZAVDlgCombo(window, "Combo");
  combo->SetLine("A");
  auto* radio = new ZAVDlgRadioButton(window, "Radio");
  radio->SetState(ZAVDlgCheck, 0);
  Received checked(window, check, check->GetChkBModifyNotification());
  Received ok(window, window, window->GetDiaOKNotification());

  // Each case first puts the window in a state with arrange, then runs one action that must return
  // 0 and leave exactly the given error text. The text holds the action, the path from the window
  // and the reason; where a parent is what blocks the control, the reason names that parent.
  struct Case {
    const char* name;
    std::function<void()> arrange;
    std::function<int()> act;
    const char* error;
  };
  const Case cases[] = {
      {"insensitive control", [&] { check->SetSensitivity(ZAVDlgDisable); }, [&] { return ZAVDlgUser::Check(check, 1); },
       "Check PrintDialog/Tiling: insensitive"},
      {"hidden control", [&] { check->SetVisibility(ZAVDlgHide); }, [&] { return ZAVDlgUser::Check(check, 1); },
       "Check PrintDialog/Tiling: hidden"},
      {"insensitive frame", [&] { ZAVDlgUser::Find(window, "File")->SetSensitivity(ZAVDlgDisable); },
       [&] { return ZAVDlgUser::Type(fileName, "x"); }, "Type PrintDialog/File/Inner/Name: File insensitive"},
      {"hidden window", [&] { window->SetVisibility(ZAVDlgHide); }, [&] { return ZAVDlgUser::Check(check, 1); },
       "Check PrintDialog/Tiling: PrintDialog hidden"},
      {"insensitive OK", [&] { window->SetOKSensitivity(ZAVDlgDisable); }, [&] { return ZAVDlgUser::PressOK(window); },
       "PressOK PrintDialog: OK insensitive"},
      {"no Apply button", [] {}, [&] { return ZAVDlgUser::PressApply(window); },
       "PressApply PrintDialog: no Apply button"},
      {"close a hidden window", [&] { window->SetVisibility(ZAVDlgHide); },
       [&] { return ZAVDlgUser::CloseWindow(window); }, "CloseWindow PrintDialog: hidden"},
      {"wrong kind", [] {}, [&] { return ZAVDlgUser::Press(check); }, "Press PrintDialog/Tiling: not for a CheckButton"},
      {"no control", [] {}, [&] { return ZAVDlgUser::Press(nullptr); }, "Press: no such control"},
      {"no such line", [] {}, [&] { return ZAVDlgUser::Select(combo, 1); }, "Select PrintDialog/Combo: no line 1"},
      {"unchecking a radio", [] {}, [&] { return ZAVDlgUser::Check(radio, 0); },
       "Check PrintDialog/Radio: a radio button is unchecked by checking another one"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange();
    EXPECT_EQ(c.act(), 0);
    // The error is compared straight after the action, before the calls that restore the window.
    EXPECT_EQ(ZAVDlgUser::LastError(), c.error);
    // Back to a reachable window for the next case.
    for (ZAVDialog* d : {static_cast<ZAVDialog*>(window), ZAVDlgUser::Find(window, "File"), static_cast<ZAVDialog*>(check)}) {
      // The window, the File frame and the check button are the only controls the cases disable or
      // hide, and the OK button is restored separately below. A new case that changes another
      // control has to add it here, or the cases after it would fail for the wrong reason.
      d->SetSensitivity(ZAVDlgEnable);
      d->SetVisibility(ZAVDlgShow);
    }
    window->SetOKSensitivity(ZAVDlgEnable);
  }
  EXPECT_EQ(check->GetState(), ZAVDlgUncheck);
  EXPECT_EQ(fileName->GetText().Str(), "");
  EXPECT_EQ(combo->GetSelect(), -1);
  EXPECT_EQ(radio->GetState(), ZAVDlgCheck);
  EXPECT_EQ(checked.count, 0);
  EXPECT_EQ(ok.count, 0);
}

// The windows of the library with the buttons they are built to have.
TEST_F(UserActions, AWindowShowsAndOffersExactlyTheButtonsOfItsStyle) {
  struct Case {
    const char* name;
    uint64_t style;
    const char* buttons;
    // These flags say which presses must succeed, apart from the text of the buttons, so what a
    // window displays and what it accepts are checked against each other.
    bool ok, apply, cancel;
  };
  const Case cases[] = {
      {"PrintDialog", 0x1043c00, "[OK] [Apply] [Cancel]", true, true, true},
      {"PrintDialogOnViewer", 0x1043e00, "[OK] [Apply] [Cancel]", true, true, true},
      {"PrinterFilterDialog", 0x1042e00, "[OK] [Apply] [Cancel]", true, true, true},
      {"PageSetup", 0xc0e00, "[OK] [Cancel]", true, false, true},
      {"Options", 0x10c0e00, "[OK] [Cancel]", true, false, true},
      {"Names", 0x1040e00, "[OK] [Cancel]", true, false, true},
      {"ViewerDialog", 0x1081600, "[OK]", true, false, false},
      {"dialog", 0x44200, "", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZAVDlgDialog w(nullptr, c.name, c.style);
    // The window has to be visible first: a hidden one would refuse every press and the close as
    // well, whatever its style.
    w.SetVisibility(ZAVDlgShow);
    EXPECT_EQ(w.DescribeState(), c.buttons);
    EXPECT_EQ(ZAVDlgUser::PressOK(&w), c.ok ? 1 : 0);
    EXPECT_EQ(ZAVDlgUser::PressApply(&w), c.apply ? 1 : 0);
    EXPECT_EQ(ZAVDlgUser::PressCancel(&w), c.cancel ? 1 : 0);
    EXPECT_EQ(ZAVDlgUser::CloseWindow(&w), 1);  // every window has its close box
  }
}

TEST_F(UserActions, DelayedDestructionRunsAfterTheAction) {
  bool aliveInCallback = false;
  window->AddAnalyseNotificationCB(
      button, button->GetPushBActivateNotification()->IsA(),
      [&](ZAVCommand*, ZAVNotification*, void*) {
        // The request comes from inside the button's own callback, while the press is still under
        // way. Deleting the window at once would destroy the button that is sending the
        // notification.
        window->RequestDelayedDestruction();
        // This is read after the request, so it shows that the window and the button both outlive
        // the callback.
        aliveInCallback = ZAVCommand::IsAlive(window) && ZAVCommand::IsAlive(button);
      },
      nullptr);

  EXPECT_EQ(ZAVDlgUser::Press(button), 1);
  EXPECT_TRUE(aliveInCallback);
  EXPECT_FALSE(ZAVCommand::IsAlive(window));
  // The button goes with its parent window, so pointers to child controls must not be used after
  // the action either.
  EXPECT_FALSE(ZAVCommand::IsAlive(button));
  EXPECT_EQ(ZAVCommand::CountDelayedDestructions(), 0);
}

TEST_F(UserActions, TheBusyCursorOfACallbackEndsWithTheAction) {
  ZAVInteractiveApplication app;
  int busyInCallback = -1;
  window->AddAnalyseNotificationCB(
      button, button->GetPushBActivateNotification()->IsA(),
      [&](ZAVCommand*, ZAVNotification*, void*) {
        // The callback never switches the cursor back. It is 1 inside the callback and 0 once
        // Press returns, so the end of the action is what resets it.
        app.SetBusyCursor(1);
        busyInCallback = app.GetBusyCursor();
      },
      nullptr);
  EXPECT_EQ(ZAVDlgUser::Press(button), 1);
  EXPECT_EQ(busyInCallback, 1);
  EXPECT_EQ(app.GetBusyCursor(), 0);

  app.SetBusyCursor(1);
  EXPECT_EQ(ZAVDlgUser::Press(nullptr), 0);  // a refused action has not run: nothing ends
  EXPECT_EQ(app.GetBusyCursor(), 1);
  // No time-out is registered, so none fires and the result is 0, yet the busy cursor still ends.
  EXPECT_EQ(ZAVDlgUser::FireTimeOuts(), 0);  // letting time pass is an event too
  EXPECT_EQ(app.GetBusyCursor(), 0);
}

// The last argument must point to an int that outlives the time-out, as it is cast without a
// check. The client is destroyed by request, not deleted here, because the call that fires the
// time-out is still running.
void DestroyClient(ZAVCommand* client, int, void* fired) {
  ++*static_cast<int*>(fired);
  client->RequestDelayedDestruction();
}

TEST_F(UserActions, FireTimeOutsNeedsAnInteractiveApplication) {
  int fired = 0;
  {
    // The inner scope ends this application before the interactive one is created, so the two
    // never exist together.
    ZAVApplication batch;
    EXPECT_EQ(ZAVDlgUser::FireTimeOuts(), 0);
  }
  ZAVInteractiveApplication app;
  app.AddTimeOut(100, window, &fired, &DestroyClient);
  EXPECT_EQ(ZAVDlgUser::FireTimeOuts(), 1);
  EXPECT_EQ(fired, 1);
  // The destruction asked for in the callback has been carried out by the time FireTimeOuts
  // returns, just as after a press.
  EXPECT_FALSE(ZAVCommand::IsAlive(window));
}

TEST_F(UserActions, RenderShowsTheTree) {
  // The fixture's window is replaced by one with known content. From here on the other fixture
  // members point to destroyed controls, so only the window may be used; TearDown deletes the new
  // one.
  delete window;
  window = new ZAVDlgDialog(nullptr, "PrintDialog", ZAVDlgWndBtnOK | ZAVDlgWndBtnApply | ZAVDlgWndBtnCancel);
  window->SetTitle("Print");
  window->SetOKSensitivity(ZAVDlgDisable);
  window->SetAPPLYTitle("Preview");
  auto* printer = new ZAVDlgFrame(window, "Printer");
  auto* list = new ZAVDlgCombo(printer, "PrinterList");
  list->SetLine("A");
  // The quotes inside the text are escaped in the rendering, so the end of each line's text stays
  // recognizable.
  list->SetLine("Say \"B\"");
  list->SetSelect(0, 0);
  auto* tiling = new ZAVDlgCheckButton(window, "Tiling");
  tiling->SetSensitivity(ZAVDlgDisable);
  auto* dpi = new ZAVDlgSpinner(window, "Dpi");
  // Ten steps over 72 to 600 give (600 - 72) / 10 = 52.8, the step in the expected text. The value
  // of 300 is not on such a step, which is allowed for a programmatic change.
  dpi->SetRange(72., 600., 10);
  dpi->SetFormat("%.0f dpi");
  dpi->SetCurrentValue(300., 0);
  auto* logo = new ZAVDlgLabel(window, "Logo");
  logo->SetIconName("I_Logo");
  (new ZAVDlgEditor(window, "Banner"))->SetVisibility(ZAVDlgHide);
  // No page is selected explicitly, so the expected text also fixes that the first page added
  // becomes the selected one.
  auto* tabs = new ZAVDlgTabContainer(window, "Tabs");
  new ZAVDlgTabPage(tabs, "General");
  new ZAVDlgTabPage(tabs, "Layout");

  // Each level is indented by two spaces and the children follow in order of creation. The new
  // window was never shown, hence the hidden mark on its line; its children are rendered all the
  // same, and only Banner, hidden on its own, carries the mark too.
  EXPECT_EQ(ZAVDlgUser::Render(window),
            "Window \"PrintDialog\" title=\"Print\" [OK:insensitive] [Apply=\"Preview\"] [Cancel] (hidden)\n"
            "  Frame \"Printer\" title=\"Printer\"\n"
            "    Combo \"PrinterList\" lines=[\"A\",\"Say \\\"B\\\"\"] select=0\n"
            "  CheckButton \"Tiling\" title=\"Tiling\" unchecked (insensitive)\n"
            "  Spinner \"Dpi\" value=300 range=[72,600] step=52.8 shown=\"300 dpi\"\n"
            "  Label \"Logo\" title=\"Logo\" icon=\"I_Logo\"\n"
            "  Editor \"Banner\" text=\"\" (hidden)\n"
            "  TabContainer \"Tabs\" pages=2 selected=0\n"
            "    TabPage \"General\" title=\"General\" selected\n"
            "    TabPage \"Layout\" title=\"Layout\"\n");
  EXPECT_EQ(ZAVDlgUser::Render(nullptr), "");
}

}  // namespace
