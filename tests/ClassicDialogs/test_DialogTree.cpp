// The tree of dialogs: ownership, fathers and the travel of notifications, the
// sensitivity and visibility codes, top-level windows and titles from resources.
#include "ToolkitTest.h"
#include "ZAVApplication.h"

#include <vector>

namespace {

using DialogTree = ToolkitTest;

TEST_F(DialogTree, ParentOwnsChildrenAndChildrenLeaveTheirParent) {
  auto* window = new ZAVDlgDialog(nullptr, "W");
  auto* frame = new ZAVDlgFrame(window, "F");
  auto* inner = new ZAVDlgCheckButton(frame, "C");
  auto* other = new ZAVDlgPushButton(window, "P");
  // A control's father is its parent unless set otherwise, and GetFatherWindow climbs from there
  // to the window that holds it.
  EXPECT_EQ(frame->GetFather(), window);
  EXPECT_EQ(frame->GetFatherWindow(), window);
  EXPECT_EQ(inner->GetFatherWindow(), window);

  // Deleting the frame destroys the check button in it and takes the frame off the window's list,
  // so the window does not delete it a second time. From here on, inner may only be passed to
  // IsAlive.
  delete frame;
  EXPECT_FALSE(ZAVCommand::IsAlive(inner));
  EXPECT_EQ(window->GetChildren(), std::vector<ZAVDialog*>{other});

  delete window;
  EXPECT_FALSE(ZAVCommand::IsAlive(other));
}

// Subscriptions both ways between a dialog's controls and a controller outside it,
// ended in every order: none is left behind and none runs on a dead command.
TEST_F(DialogTree, DestroyingADialogLeavesNoSubscriptionNamingIt) {
  // The controller is outside the window's tree and outlives it, so subscriptions left on either
  // side would show up in its count.
  ZAVCommand controller(nullptr, "Controller");
  int ran = 0;
  auto count = [&ran](ZAVCommand*, ZAVNotification*, void*) { ++ran; };
  auto* window = new ZAVDlgDialog(nullptr, "W");
  std::vector<ZAVDlgCheckButton*> checks;
  for (int i = 0; i < 6; ++i) {
    auto* frame = new ZAVDlgFrame(window, "F");
    checks.push_back(new ZAVDlgCheckButton(frame, "C"));
    const char* modify = checks.back()->GetChkBModifyNotification()->IsA();
    // Each round makes four subscriptions: the window and the controller listen to the check
    // button, and the button listens to the controller and to itself.
    window->AddAnalyseNotificationCB(checks.back(), modify, count, nullptr);
    controller.AddAnalyseNotificationCB(checks.back(), modify, count, nullptr);
    checks.back()->AddAnalyseNotificationCB(&controller, modify, count, nullptr);
    checks.back()->AddAnalyseNotificationCB(checks.back(), "ZAVDlgVisibilityNotification", count, nullptr);
  }
  // CountSubscriptions counts what a command listens to, not who listens to it: the six check
  // buttons subscribed to the controller are not included.
  EXPECT_EQ(controller.CountSubscriptions(), 6);
  ZAVNotification* modify = checks[0]->GetChkBModifyNotification();
  // Oldest first, out of the usual order, then the rest with the window.
  delete checks[0]->GetDialogParent();
  delete checks[3];
  EXPECT_EQ(controller.CountSubscriptions(), 4);
  EXPECT_EQ(window->CountSubscriptions(), 4);
  delete window;
  EXPECT_EQ(controller.CountSubscriptions(), 0);
  // The controller's own notification finds no subscriber left.
  controller.SendNotification(&controller, modify);
  // No state is changed in this test, so the total stays 0 only if neither the deletions nor the
  // last send ran a callback.
  EXPECT_EQ(ran, 0);
}

TEST_F(DialogTree, TopLevelWindowsAreTracked) {
  ZAVInteractiveApplication app;
  auto* appWindow = new ZAVDlgDialog(&app, "A");
  auto* freeWindow = new ZAVDlgDialog(nullptr, "B");
  auto* subWindow = new ZAVDlgDialog(appWindow, "Sub");
  EXPECT_EQ(appWindow->GetFather(), &app);
  // A window is its own father window, even when its parent is another window.
  EXPECT_EQ(subWindow->GetFatherWindow(), subWindow);

  // A window counts as top-level when its parent is the application or null. "Sub" has a window
  // for a parent and is not listed.
  EXPECT_EQ(ZAVDlgDialog::GetTopWindows(), (std::vector<ZAVDlgDialog*>{appWindow, freeWindow}));
  // When two top-level windows share a name, FindWindow gives the one made last, and the earlier
  // one is found again once that is deleted.
  auto* again = new ZAVDlgDialog(nullptr, "A");
  EXPECT_EQ(ZAVDlgUser::FindWindow("A"), again);
  delete again;
  EXPECT_EQ(ZAVDlgUser::FindWindow("A"), appWindow);

  // "Sub" goes with its parent here, so only the free window is left to delete.
  delete appWindow;
  delete freeWindow;
  EXPECT_TRUE(ZAVDlgDialog::GetTopWindows().empty());
}

TEST_F(DialogTree, NotificationsTravelUpTheFathers) {
  ZAVDlgDialog window(nullptr, "W");
  auto* frame = new ZAVDlgFrame(&window, "F");
  auto* check = new ZAVDlgCheckButton(frame, "C");
  // The window is two levels above the check button, so the notification has to pass through the
  // frame. The sender it receives is still the button.
  Received atWindow(&window, check, check->GetChkBModifyNotification());

  check->SetState(ZAVDlgCheck, 1);
  EXPECT_EQ(atWindow.count, 1);
  EXPECT_EQ(atWindow.sender, check);

  // A controller set as the frame's father takes the notification before the window.
  ZAVCommand controller(nullptr, "Controller");
  // SetFather changes only the route of notifications, now from button to frame to controller. The
  // controller was made without a father, so nothing goes on to the window and its count stays at
  // 1.
  frame->SetFather(&controller);
  Received atController(&controller, check, check->GetChkBModifyNotification());
  check->SetState(ZAVDlgUncheck, 1);
  EXPECT_EQ(atController.count, 1);
  EXPECT_EQ(atWindow.count, 1);
  EXPECT_EQ(frame->GetDialogParent(), &window);  // the owner stays
  // The frame is deleted while its father, the controller, still exists. Locals are destroyed in
  // reverse order, so leaving this to the window would destroy the controller first.
  delete frame;
}

TEST_F(DialogTree, InvalidCodesAreRefusedAndReported) {
  ZAVDlgDialog window(nullptr, "W");
  auto* button = new ZAVDlgCheckButton(&window, "B");
  struct Case {
    const char* what;
    void (ZAVDialog::*set)(unsigned long);
    unsigned long (ZAVDialog::*get)() const;
    unsigned long valid, invalid;
  };
  // Some of the invalid codes are valid for the other property, such as ZAVDlgShow given as a
  // sensitivity. Each setter must therefore accept only its own two codes.
  const Case cases[] = {
      {"sensitivity", &ZAVDialog::SetSensitivity, &ZAVDialog::GetSensitivity, ZAVDlgDisable, 5},
      {"sensitivity", &ZAVDialog::SetSensitivity, &ZAVDialog::GetSensitivity, ZAVDlgDisable, ZAVDlgShow},
      {"visibility", &ZAVDialog::SetVisibility, &ZAVDialog::GetVisibility, ZAVDlgHide, 0},
      {"visibility", &ZAVDialog::SetVisibility, &ZAVDialog::GetVisibility, ZAVDlgHide, ZAVDlgEnable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " " + std::to_string(c.invalid));
    (button->*c.set)(c.valid);
    (button->*c.set)(c.invalid);
    // The valid code set just before must survive the refused one.
    EXPECT_EQ((button->*c.get)(), c.valid);
    // A report names the class, the path of the control from its window, the property and the code
    // in decimal.
    EXPECT_EQ(LastFailure(), "ZAVDlgCheckButton W/B: invalid " + std::string(c.what) + " " + std::to_string(c.invalid));
  }

  button->SetState(0x40001, 1);
  // The state 0x40001 is 262144 + 1, reported in decimal as 262145.
  EXPECT_EQ(LastFailure(), "ZAVDlgCheckButton W/B: invalid state 262145");

  // The window's own buttons take the same two codes.
  for (unsigned long invalid : {0ul, 1ul, ZAVDlgShow, ZAVDlgCheck}) {
    SCOPED_TRACE(invalid);
    // Both buttons are first disabled by a valid call, so finding them still disabled afterwards
    // shows that the bad code changed nothing.
    window.SetOKSensitivity(ZAVDlgDisable);
    window.SetAPPLYSensitivity(ZAVDlgDisable);
    window.SetOKSensitivity(invalid);
    EXPECT_EQ(LastFailure(), "ZAVDlgDialog W: invalid OK sensitivity " + std::to_string(invalid));
    window.SetAPPLYSensitivity(invalid);
    EXPECT_EQ(LastFailure(), "ZAVDlgDialog W: invalid Apply sensitivity " + std::to_string(invalid));
    EXPECT_EQ(window.GetOKSensitivity(), ZAVDlgDisable);
    EXPECT_EQ(window.GetAPPLYSensitivity(), ZAVDlgDisable);
  }
  EXPECT_EQ(button->GetState(), ZAVDlgUncheck);
}

TEST_F(DialogTree, WindowStartsHiddenAndNotifiesEachTimeItIsShown) {
  ZAVDlgDialog window(nullptr, "W");
  Received shown(&window, &window, window.GetVisibilityNotification());
  EXPECT_EQ(window.GetVisibility(), ZAVDlgHide);
  EXPECT_FALSE(window.IsReachable());

  window.SetVisibility(ZAVDlgShow);
  // A second show in a row changes nothing and sends nothing. The hide and the show that follow
  // add just one notification between them.
  window.SetVisibility(ZAVDlgShow);
  EXPECT_EQ(shown.count, 1);
  window.SetVisibility(ZAVDlgHide);
  window.SetVisibility(ZAVDlgShow);
  EXPECT_EQ(shown.count, 2);
}

TEST_F(DialogTree, ReachableNeedsEveryParentUpToTheWindow) {
  ZAVDlgDialog window(nullptr, "W");
  window.SetVisibility(ZAVDlgShow);
  auto* frame = new ZAVDlgFrame(&window, "F");
  auto* button = new ZAVDlgPushButton(frame, "B");
  auto* box = new ZAVDlgNotify(frame, "Box", 0x4140200);
  box->SetVisibility(ZAVDlgShow);
  EXPECT_TRUE(button->IsReachable());

  // The button's own sensitivity is untouched; a disabled parent is enough to put it out of reach.
  frame->SetSensitivity(ZAVDlgDisable);
  EXPECT_FALSE(button->IsReachable());
  EXPECT_TRUE(box->IsReachable());  // a window of its own
  // The frame is enabled again first, so that the hidden window is the only reason for the button
  // being unreachable below.
  frame->SetSensitivity(ZAVDlgEnable);
  window.SetVisibility(ZAVDlgHide);
  EXPECT_FALSE(button->IsReachable());
}

// --- Titles and resource texts ---

class TestPanel : public ZAVDlgFrame {
public:
  using ZAVDlgFrame::ZAVDlgFrame;
  // Level 0 is this class's own catalog, and higher levels go to the base class counted down by
  // one. Without the subtraction, level 1 would reach the base as its level 1 and skip the base's
  // own catalog.
  ZAVString GetResourceFilename(int level) const override {
    return level <= 0 ? "TestPanel" : ZAVDlgFrame::GetResourceFilename(level - 1);
  }
};

class TestWindow : public ZAVDlgDialog {
public:
  using ZAVDlgDialog::ZAVDlgDialog;
  // Level 0 is "TestWindow" and level 1 becomes level 0 of the base, so the search goes from the
  // derived class to its base.
  ZAVString GetResourceFilename(int level) const override {
    return level <= 0 ? "TestWindow" : ZAVDlgDialog::GetResourceFilename(level - 1);
  }
};

TEST_F(DialogTree, TitleComesFromTheNearestResourceFile) {
  struct Entry {
    const char* catalog;
    const char* key;
    const char* text;
  };
  struct Case {
    const char* name;
    std::vector<Entry> entries;
    // An empty path stands for the window itself.
    const char* control;  // path below the window
    const char* title;
  };
  // The search goes outward from the control: the panel's catalogs come before the window's, and
  // within one of them a class's own level comes before its base level. In one catalog the dotted
  // path wins over the plain name. That path starts below the dialog whose catalog it is:
  // "Inner.Box.Title" for the panel, "Panel.Inner.Box.Title" for the window. With no entry, the
  // control's name is its title.
  const Case cases[] = {
      {"none: the name", {}, "Panel/Inner/Box", "Box"},
      {"window's own file", {{"TestWindow", "Box.Title", "T"}}, "Panel/Inner/Box", "T"},
      {"window's base file", {{"ZAVDlgDialog", "Box.Title", "T"}}, "Panel/Inner/Box", "T"},
      {"own level before base level",
       {{"ZAVDlgDialog", "Panel.Inner.Box.Title", "base"}, {"TestWindow", "Box.Title", "own"}},
       "Panel/Inner/Box",
       "own"},
      {"dotted before plain",
       {{"TestWindow", "Box.Title", "plain"}, {"TestWindow", "Panel.Inner.Box.Title", "dotted"}},
       "Panel/Inner/Box",
       "dotted"},
      {"dotted below the panel", {{"TestPanel", "Inner.Box.Title", "dotted"}}, "Panel/Inner/Box", "dotted"},
      {"panel before window",
       {{"TestWindow", "Panel.Inner.Box.Title", "window"}, {"TestPanel", "Box.Title", "panel"}},
       "Panel/Inner/Box",
       "panel"},
      {"panel titles itself",
       {{"TestWindow", "Panel.Title", "window"}, {"TestPanel", "Panel.Title", "panel"}},
       "Panel",
       "panel"},
      {"the window's own title", {{"TestWindow", "Dlg.Title", "Print"}}, "", "Print"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Entries left from the case before could answer for this one, so the catalog is emptied
    // first.
    ZAVMsgCatalog::Reset();
    for (const Entry& e : c.entries) ZAVMsgCatalog::SetEntry(e.catalog, e.key, e.text);
    TestWindow window(nullptr, "Dlg");
    auto* panel = new TestPanel(&window, "Panel");
    // The inner frame belongs to the panel and the check button to that frame, which gives the
    // path "Panel/Inner/Box".
    new ZAVDlgCheckButton(new ZAVDlgFrame(panel, "Inner"), "Box");
    ZAVDialog* control = ZAVDlgUser::Find(&window, c.control);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->GetTitle().Str(), c.title);
  }
}

TEST_F(DialogTree, ExplicitTitleWins) {
  ZAVMsgCatalog::SetEntry("ZAVDlgDialog", "B.Title", "from file");
  ZAVDlgDialog window(nullptr, "W");
  auto* button = new ZAVDlgPushButton(&window, "B");
  // An empty title that was set explicitly still counts as set: neither the catalog's text nor the
  // name "B" replaces it.
  button->SetTitle("");
  EXPECT_EQ(button->GetTitle().Str(), "");
}

TEST_F(DialogTree, ResourceValueFromKeySearchesOwnLevels) {
  ZAVMsgCatalog::SetEntry("ZAVDlgDialog", "Files", "Printer Files /p1");
  ZAVMsgCatalog::SetEntry("TestWindow", "Own", "mine");
  ZAVMsgCatalog::SetEntry("TestPanel", "Panel", "not the window's");
  TestWindow window(nullptr, "Dlg");
  new TestPanel(&window, "Panel");

  ZAVUnicodeString text = "untouched";
  const ZAVUnicodeString pattern = "*.pdf";
  // The key is found at the base level, in "ZAVDlgDialog", and the argument takes the place of
  // "/p1" in the text.
  EXPECT_EQ(window.GetResourceValueFromKey("Files", text, &pattern), 1);
  EXPECT_EQ(text.Str(), "Printer Files *.pdf");
  EXPECT_EQ(window.GetResourceValueFromKey("Own", text), 1);
  EXPECT_EQ(text.Str(), "mine");
  text = "untouched";
  // "Panel" exists only in the catalog of the child panel, which the window does not search. A
  // miss returns 0 and leaves the text as it was.
  EXPECT_EQ(window.GetResourceValueFromKey("Panel", text), 0);
  EXPECT_EQ(text.Str(), "untouched");
}

TEST_F(DialogTree, TheLayoutRenderingShowsCellsSpansAndWhatGrowsWithTheWindow) {
  ZAVDlgDialog window(nullptr, "W");
  auto* frame = new ZAVDlgFrame(&window, "F");
  auto* label = new ZAVDlgLabel(frame, "L");
  new ZAVDlgLabel(frame, "Free");  // no cell
  // The arguments are row, column, columns spanned, rows spanned and justification, so the 2 is
  // the width and the 3 the height.
  frame->SetGridConstraints(1, 0, 2, 3, 30);
  label->SetGridConstraints(0, 4);
  frame->SetDefaultOrientation(0);
  // The columns are given out of order and one of them twice, yet the list comes back sorted and
  // without duplicates, as 1 and 3.
  frame->SetGridColumnResizable(3);
  frame->SetGridColumnResizable(1);
  frame->SetGridColumnResizable(1);  // once is enough
  frame->SetGridRowResizable(2);
  frame->SetGridRowResizable(5);
  // A second argument of 0 withdraws the row again, which leaves only row 5 resizable.
  frame->SetGridRowResizable(2, 0);
  EXPECT_EQ(frame->GetResizableColumns(), (std::vector<int>{1, 3}));
  // The rendering leaves out what was not set: the label placed by row and column alone shows no
  // spans, and the one without a cell shows only its name.
  EXPECT_EQ(ZAVDlgUser::RenderLayout(&window),
            "Window \"W\"\n"
            "  Frame \"F\" row=1 column=0 rows=3 columns=2 justification=30 orientation=0 resizable rows=5 columns=1,3\n"
            "    Label \"L\" row=0 column=4\n"
            "    Label \"Free\"\n");
  // What a person sees of the window says it too.
  EXPECT_NE(ZAVDlgUser::Render(&window).find("Frame \"F\" title=\"F\" orientation=0 resizable rows=5 columns=1,3\n"),
            std::string::npos)
      << ZAVDlgUser::Render(&window);
}

}  // namespace
