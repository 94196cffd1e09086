// The panel controls' stand-in: named events, ownership of children, the simple
// controls, the grid, and contents built from style sheets.
#include "ZAVEnvironment.h"
#include "ZAVSYPMetaClass.h"
#include "ZAVTestSupport.h"
#include "ZAVVidCtlCheckBox.h"
#include "ZAVVidCtlGroupBox.h"
#include "ZAVVidEventHandler.h"
#include "ZAVVidGPLabel.h"
#include "ZAVVidLayGrid.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using ::testing::ElementsAre;

// A control that records the events it handles, through its widgets' handlers and
// through the reflection events its style raises.
class ProbeCtl : public ZAVVidCtl {
  ZAV_DECLARE_CLASS(ProbeCtl)
public:
  std::vector<std::string> heard;
  void OnClick(ZAVBaseUnknown* sender, ZAVSYPEventArgs* args) {
    auto* widget = dynamic_cast<ZAVVidWidget*>(sender);
    // One string checks both name and origin: "Click from OK" means the arguments name the sender
    // as origin, while null arguments or another origin add the suffix.
    heard.push_back("Click from " + (widget ? widget->GetName().Str() : std::string("?")) +
                    (args && args->GetOrigin() == sender ? "" : " (foreign origin)"));
  }
};
ZAV_IMPLEMENT_CLASS(ProbeCtl, ZAVVidCtl, "Test")

namespace {

// Listed for the Ping event in the metaclass made in SetUp. When a style's button raises Ping on
// the control, the lambda receives the control as a ProbeCtl and records the event's name.
ZAVSYPEventHandler* MakePingHandler(ZAVBaseUnknown* obj) {
  return ZAVSYPEventCompatHandler<ProbeCtl>::Make(
      obj, [](ProbeCtl* c, const ZAVUnicodeString& event, const ZAVBaseUnknown_var&, ZAVBaseUnknown_var&) {
        c->heard.push_back("raised " + event.Str());
      });
}

class PanelControls : public ZAVTestFixture {
protected:
  void SetUp() override {
    ZAVTestFixture::SetUp();
    // Read before the variable is overwritten below, so that TearDown can put the earlier value
    // back.
    _savedPath = ZAVGetEnv("ZAVResourcePath");
    _styles = std::filesystem::path(SettingFolder()) / "res" / "styles";
    std::filesystem::create_directories(_styles);
    // The variable names the res folder and the sheets lie in its styles subfolder, so the tests
    // can name a sheet by its bare file name.
    ZAVSetEnv("ZAVResourcePath", (std::filesystem::path(SettingFolder()) / "res").c_str());
    // Static, because SetUp runs before each test while the class is to be registered once per
    // process.
    static const ZAVSYPMetaClass* meta = ZAVSYPMetaClass::Make(
        "ProbeCtl", {}, [] { return static_cast<ZAVBaseUnknown*>(new ProbeCtl); }, "ZAVVidCtl",
        {{"Ping", ZAVSYPEventArgs::MetaObject(), &MakePingHandler}});
    ASSERT_TRUE(meta);
  }
  void TearDown() override {
    ZAVSetEnv("ZAVResourcePath", _savedPath.empty() ? nullptr : _savedPath.c_str());
    ZAVTestFixture::TearDown();
  }
  // The temporary stream closes at the end of the statement, so the text is in the file before a
  // test loads the sheet.
  void WriteSheet(const std::string& name, const std::string& text) { std::ofstream(_styles / name) << text; }

private:
  std::string _savedPath;
  std::filesystem::path _styles;
};

TEST_F(PanelControls, ANamedEventReachesItsHandlersInOrderWithTheWidgetAsSenderAndOrigin) {
  // Adopt takes over the reference that came with new. The button below is a plain pointer because
  // its parent control owns it.
  auto ctl = ZAVSmartPtr<ProbeCtl>::Adopt(new ProbeCtl);
  auto* button = new ZAVVidCtlButton(ctl.get(), "OK");
  auto handler = ZAVVidMakeEventHandler(ctl.get(), &ProbeCtl::OnClick);
  ASSERT_EQ(button->AddHandler(ZAVVidCtlButton::Click(), handler.get(), 0), S_OK);
  // Adding the same handler twice is allowed and keeps both entries, which is why Press later
  // reports 2 and the click is heard twice.
  ASSERT_EQ(button->AddHandler(ZAVVidCtlButton::Click(), handler.get(), 0), S_OK);
  EXPECT_EQ(button->AddHandler(nullptr, handler.get()), E_FAIL);
  EXPECT_EQ(button->AddHandler(ZAVVidGP::Drop(), nullptr), E_FAIL);

  EXPECT_EQ(button->RaiseEvent(ZAVVidGP::Drop()), 0);  // no handler of that event
  EXPECT_EQ(button->Press(), 2);
  EXPECT_THAT(ctl->heard, ElementsAre("Click from OK", "Click from OK"));

  // Arguments whose origin is another widget are handed on as given.
  ctl->heard.clear();
  // The origin is the control while the sender is still the button, so the entries keep the name
  // OK and gain the suffix.
  ZAVSYPEventArgs foreign(ctl.get(), ZAVVidCtlButton::Click());
  button->RaiseEvent(ZAVVidCtlButton::Click(), &foreign);
  EXPECT_THAT(ctl->heard, ElementsAre("Click from OK (foreign origin)", "Click from OK (foreign origin)"));

  button->SetVisibleFlag(0);
  EXPECT_EQ(button->Press(), 0);  // a hidden button cannot be clicked
}

TEST_F(PanelControls, AHandlerWhoseTargetIsGoneIsDroppedWithoutACall) {
  auto button = ZAVSmartPtr<ZAVVidCtlButton>::Adopt(new ZAVVidCtlButton(nullptr, "B"));
  {
    auto ctl = ZAVSmartPtr<ProbeCtl>::Adopt(new ProbeCtl);
    // The pointer returned by ZAVVidMakeEventHandler is gone after this statement, so the button
    // itself keeps the handler alive. The handler does not keep its target alive: ctl dies at the
    // closing brace.
    button->AddHandler(ZAVVidCtlButton::Click(), ZAVVidMakeEventHandler(ctl.get(), &ProbeCtl::OnClick).get());
  }
  // Nothing is removed when the target dies. The stale handler still counts as 1 until the next
  // raise finds its target gone, skips it and drops it, leaving 0.
  EXPECT_EQ(button->CountHandlers(ZAVVidCtlButton::Click()), 1);
  EXPECT_EQ(button->Press(), 0);
  EXPECT_EQ(button->CountHandlers(ZAVVidCtlButton::Click()), 0);
}

TEST_F(PanelControls, AWidgetMadeInAParentBelongsToItAndIsFoundByName) {
  // Declared outside the block so that they can be asked after the panel has gone. Being weak,
  // they do not keep the widgets alive.
  ZAVBaseUnknown_WR boxRef, labelRef;
  {
    auto ctl = ZAVSmartPtr<ZAVVidCtl>::Adopt(new ZAVVidCtl(nullptr, "Panel"));
    auto* group = new ZAVVidCtlGroupBox(ctl.get(), "Group");
    auto* label = new ZAVVidGPLabel(group, "Name");
    // Has the same name as the label, which was made earlier but sits one level lower, inside the
    // group. Depth decides the search, not age.
    ZAVVidCtlCheckBox* box = ZAVVidCtlCheckBox::CreateCheckBox(ctl.get(), "Name");
    ASSERT_TRUE(box);
    boxRef.Bind(box);
    labelRef.Bind(label);
    // The direct child comes before one deeper down.
    EXPECT_EQ(ctl->RetrieveSypNamedObject("Name"), box);
    EXPECT_EQ(ctl->RetrieveSypNamedObject("Group"), group);
    EXPECT_EQ(ctl->RetrieveSypNamedObject("Missing"), nullptr);
    EXPECT_EQ(ctl->RetrieveSypNamedObject(""), nullptr);
    EXPECT_EQ(group->GetPath(), ZAVString("Panel/Group"));
    // Unlike the button's constructor, which accepts a null parent, this call needs a parent and
    // returns null without one.
    EXPECT_EQ(ZAVVidCtlCheckBox::CreateCheckBox(nullptr, "Lonely"), nullptr);
  }
  // The panel's end takes the whole tree with it, the label inside the group included.
  EXPECT_TRUE(boxRef.IsNull());
  EXPECT_TRUE(labelRef.IsNull());
}

TEST_F(PanelControls, ACheckBoxClickTogglesItsStateBeforeItsHandlersRun) {
  auto ctl = ZAVSmartPtr<ProbeCtl>::Adopt(new ProbeCtl);
  ZAVVidCtlCheckBox* box = ZAVVidCtlCheckBox::CreateCheckBox(ctl.get(), "All");
  std::vector<int> seen;
  struct StateProbe : ZAVSYPEventHandler {
    std::vector<int>* seen;
    // The state is read during the call, not after Press, so the recorded value shows that the
    // toggle came first.
    void Handle(ZAVBaseUnknown* sender, ZAVSYPEventArgs*) override {
      seen->push_back(static_cast<ZAVVidCtlCheckBox*>(sender)->GetCheckState());
    }
    const ZAVMetaClass* GetHandledArgumentsMetaObject() const override { return ZAVSYPEventArgs::MetaObject(); }
    // Answering 0 keeps the handler from being dropped as stale.
    int IsTargetGone() const override { return 0; }
  };
  auto probe = ZAVSmartPtr<StateProbe>::Adopt(new StateProbe);
  probe->seen = &seen;
  box->AddHandler(ZAVVidCtlButton::Click(), probe.get());
  // The first press takes 2 to 1 and the second takes 1 to 0, hence 1 and 0 below.
  box->SetCheckState(2);  // anything but checked becomes checked
  box->Press();
  box->Press();
  EXPECT_THAT(seen, ElementsAre(1, 0));
}

TEST_F(PanelControls, TheGridPlacesLivingWidgetsWithValidConstraintsOnly) {
  auto ctl = ZAVSmartPtr<ZAVVidCtl>::Adopt(new ZAVVidCtl(nullptr, "Panel"));
  auto* grid = new ZAVVidLayGrid(ctl.get(), "Grid");
  auto* label = new ZAVVidGPLabel(ctl.get(), "Label");
  const ZAVVidLayGridConstraints cell(1, 1, 1, 2, 0, 0, 0, 0);
  EXPECT_EQ(grid->SetConstraints(label, cell), S_OK);
  // A zero in third place and a negative first value are both refused. The refused calls leave the
  // label's earlier cell in place, which GetConstraints then reads back.
  EXPECT_EQ(grid->SetConstraints(label, ZAVVidLayGridConstraints(0, 0, 0, 1, 1, 1, 1, 1)), E_FAIL);
  EXPECT_EQ(grid->SetConstraints(label, ZAVVidLayGridConstraints(-1, 0, 1, 1, 1, 1, 1, 1)), E_FAIL);
  EXPECT_EQ(grid->SetConstraints(nullptr, cell), E_FAIL);
  ZAVVidLayGridConstraints read;
  ASSERT_TRUE(grid->GetConstraints(label, read));
  EXPECT_EQ(read, cell);
  grid->SetRowWeight(1, 1.f);
  // A negative row is ignored without an error and reads back as 0.
  grid->SetRowWeight(-1, 5.f);
  EXPECT_EQ(grid->GetRowWeight(1), 1.f);
  EXPECT_EQ(grid->GetRowWeight(-1), 0.f);
  // The test removes the label from the control only, not from the grid, yet the grid no longer
  // reports a cell for it.
  ctl->RemoveChild(label);
  EXPECT_FALSE(grid->GetConstraints(label, read));
}

TEST_F(PanelControls, AStyleBuildsNamedContentWhoseButtonsRaiseTheControlsEvents) {
  // Main gathers several cases: a label whose row attribute becomes a grid constraint, a button
  // raising Ping, which the metaclass declares, one raising an event it does not declare, and an
  // element of no known kind. First exists to be picked when no style is named, and then to be
  // replaced.
  WriteSheet("Probe.sypstyle", R"(<StyleSheet>
    <Style name="First"><Label name="Title" text="First"/></Style>
    <Style name="Main">
      <GroupBox name="Frame"><Grid name="Cells"><Label name="Info" text="Hello" row="1"/></Grid></GroupBox>
      <Button name="Go" label="Go..." raise="Ping"/>
      <Button name="Dumb" raise="NoSuchEvent"/>
      <Unknown name="Skipped"/>
    </Style></StyleSheet>)");
  auto ctl = ZAVSmartPtr<ProbeCtl>::Adopt(new ProbeCtl);
  // Made directly in the control and not by a style, so changing styles must not remove it.
  auto* own = new ZAVVidGPLabel(ctl.get(), "Own");

  ASSERT_EQ(ctl->SetCustomStyle("Probe.sypstyle", "", ""), 1);
  EXPECT_EQ(ctl->GetStyleName().Str(), "First");  // no style named: the first
  ASSERT_EQ(ctl->SetCustomStyle("Probe.sypstyle", "Main", ""), 1);
  EXPECT_EQ(ctl->RetrieveSypNamedObject("Title"), nullptr);  // the earlier style's content went
  EXPECT_EQ(ctl->RetrieveSypNamedObject("Own"), own);        // the control's own stayed
  EXPECT_EQ(ctl->RetrieveSypNamedObject("Skipped"), nullptr);

  auto* frame = dynamic_cast<ZAVVidCtlGroupBox*>(ctl->RetrieveSypNamedObject("Frame"));
  auto* info = dynamic_cast<ZAVVidGPLabel*>(ctl->RetrieveSypNamedObject("Info"));
  ASSERT_TRUE(frame && info);
  EXPECT_EQ(frame->GetContent(), ctl->RetrieveSypNamedObject("Cells"));
  EXPECT_EQ(info->GetText().Str(), "Hello");
  ZAVVidLayGridConstraints cell;
  ASSERT_TRUE(static_cast<ZAVVidLayGrid*>(frame->GetContent())->GetConstraints(info, cell));
  EXPECT_EQ(cell.row, 1);

  auto* go = dynamic_cast<ZAVVidCtlButton*>(ctl->RetrieveSypNamedObject("Go"));
  ASSERT_TRUE(go);
  EXPECT_EQ(go->GetLabel().Str(), "Go...");
  go->Press();
  // Its event is not declared for the control, so this press adds nothing and the list below holds
  // a single entry.
  static_cast<ZAVVidCtlButton*>(ctl->RetrieveSypNamedObject("Dumb"))->Press();
  EXPECT_THAT(ctl->heard, ElementsAre("raised Ping"));
}

TEST_F(PanelControls, AStyleThatCannotBeBuiltLeavesTheContentAsItWas) {
  WriteSheet("Probe.sypstyle", R"(<StyleSheet><Style name="Main"><Label name="Kept"/></Style></StyleSheet>)");
  WriteSheet("Broken.sypstyle", "<StyleSheet><Style name=");
  auto ctl = ZAVSmartPtr<ProbeCtl>::Adopt(new ProbeCtl);
  ASSERT_EQ(ctl->SetCustomStyle("Probe.sypstyle", "Main", ""), 1);
  // Four refusals: no such file, broken XML, no style of that name, and a sheet name with a path
  // in it. The last one leads to the very file that loaded above, so it is refused for its form
  // and not because the file is absent.
  const struct { const char* sheet; const char* style; } refused[] = {
      {"Missing.sypstyle", ""}, {"Broken.sypstyle", ""}, {"Probe.sypstyle", "Other"}, {"../styles/Probe.sypstyle", ""}};
  for (const auto& r : refused) {
    SCOPED_TRACE(r.sheet);
    EXPECT_EQ(ctl->SetCustomStyle(r.sheet, r.style, ""), 0);
    // The old content must survive each refusal, so it may be dropped only once the new style is
    // known to be usable.
    EXPECT_NE(ctl->RetrieveSypNamedObject("Kept"), nullptr);
  }
}

TEST_F(PanelControls, ElementsNestedTooDeepAreLeftOut) {
  std::string open, close;
  for (int i = 0; i < 20000; ++i) {  // far deeper than any stack of calls
    open += "<GroupBox name=\"Deep" + std::to_string(i) + "\">";
    close += "</GroupBox>";
  }
  auto ctl = ZAVSmartPtr<ProbeCtl>::Adopt(new ProbeCtl);
  // The result is still 1: content below the limit is left out without failing the whole style.
  ASSERT_EQ(ctl->SetCustomStyleFromText("<StyleSheet><Style>" + open + close + "</Style></StyleSheet>", ""), 1);
  // Names count from 0, so the last level built is the limit minus one. With a limit of 3, Deep0
  // to Deep2 would exist and Deep3 would not.
  EXPECT_NE(ctl->RetrieveSypNamedObject(ZAVString("Deep" + std::to_string(ZAVVidCtl::kMaxStyleDepth - 1))), nullptr);
  EXPECT_EQ(ctl->RetrieveSypNamedObject(ZAVString("Deep" + std::to_string(ZAVVidCtl::kMaxStyleDepth))), nullptr);
}

}  // namespace
