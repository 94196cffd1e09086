// Notify boxes and file boxes: scripted answers, the safe default, the answerer, the
// record of what was shown, and file choices.
#include "ToolkitTest.h"

#include <gmock/gmock.h>

namespace {

using Boxes = ToolkitTest;

// Answers are queued by box name: the two for "Ask" are used in the order given, and the one for
// "Other" is never taken because no box of that name is shown.
TEST_F(Boxes, ScriptedAnswersGoInOrderToTheBoxOfThatName) {
  ZAVDlgBoxes::Script("Ask", ZAVDlgNotifyYes);
  ZAVDlgBoxes::Script("Ask", ZAVDlgNotifyNo);
  ZAVDlgBoxes::Script("Other", ZAVDlgNotifyOK);
  ZAVDlgNotify box(nullptr, "Ask", 0x840000);

  EXPECT_EQ(box.DisplayBlocked("Replace the file?", "Question"), ZAVDlgNotifyYes);
  EXPECT_EQ(box.DisplayBlocked("Really?", "Question"), ZAVDlgNotifyNo);
  EXPECT_EQ(box.DisplayBlocked("Once more?", "Question"), ZAVDlgNotifyNo);  // script used up

  // Shown keeps one record per display, oldest first, with the answer given and how it came about.
  const std::vector<ZAVDlgBoxRecord>& shown = ZAVDlgBoxes::Shown();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].name, "Ask");
  EXPECT_EQ(shown[0].kind, "notify");
  EXPECT_EQ(shown[0].style, 0x840000u);
  EXPECT_EQ(shown[0].title, "Question");
  EXPECT_EQ(shown[0].text, "Replace the file?");
  EXPECT_TRUE(shown[0].blocking);
  EXPECT_TRUE(shown[0].scripted);
  EXPECT_EQ(shown[1].answer, ZAVDlgNotifyNo);

  // The third display found the queue for "Ask" empty, so it alone counts as unexpected. A script
  // that was never used is listed in Unused by its box name.
  const std::vector<ZAVDlgBoxRecord> unexpected = ZAVDlgBoxes::Unexpected();
  ASSERT_EQ(unexpected.size(), 1u);
  EXPECT_EQ(unexpected[0].text, "Once more?");
  EXPECT_EQ(unexpected[0].answer, ZAVDlgNotifyNo);
  EXPECT_EQ(ZAVDlgBoxes::Unused(), std::vector<std::string>{"Other"});
}

TEST_F(Boxes, UnscriptedBoxGetsTheSafeAnswerOfItsStyle) {
  struct Case {
    uint64_t style;
    int answer;
  };
  // With no script and no answerer the style alone decides. For example 0x8240200 gives Cancel,
  // 0x840000 gives No, and the other styles here give OK.
  const Case cases[] = {{0x10140200, ZAVDlgNotifyOK},     {0x8140200, ZAVDlgNotifyOK},  {0x4140200, ZAVDlgNotifyOK},
                        {0x8240200, ZAVDlgNotifyCancel}, {0x840000, ZAVDlgNotifyNo},    {0x10100000, ZAVDlgNotifyOK},
                        {0x100c0200, ZAVDlgNotifyOK}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    ZAVDlgNotify box(nullptr, "Box", c.style);
    EXPECT_EQ(box.DisplayBlocked("text", "title"), c.answer);
    EXPECT_FALSE(ZAVDlgBoxes::Shown().back().scripted);
  }
}

TEST_F(Boxes, AnAnswerOutsideTheStyleIsRefused) {
  struct Case {
    uint64_t style;
    int scripted;
    int answered;  // the scripted answer when the box offers it, else the safe one
  };
  const Case cases[] = {
      {0x840000, ZAVDlgNotifyCancel, ZAVDlgNotifyNo}, {0x840000, ZAVDlgNotifyOK, ZAVDlgNotifyNo},
      {0x840000, ZAVDlgNotifyYes, ZAVDlgNotifyYes},   {0x4140200, ZAVDlgNotifyCancel, ZAVDlgNotifyOK},
      {0x4140200, ZAVDlgNotifyYes, ZAVDlgNotifyOK},   {0x8240200, ZAVDlgNotifyNo, ZAVDlgNotifyCancel},
      {0x8240200, ZAVDlgNotifyOK, ZAVDlgNotifyOK},    {0x10140200, 0, ZAVDlgNotifyOK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.style) + " " + std::to_string(c.scripted));
    // Reports pile up over a test, so clearing them here makes the count below belong to this case
    // alone.
    ZAVClearCheckFailures();
    ZAVDlgBoxes::Script("Box", c.scripted);
    ZAVDlgNotify box(nullptr, "Box", c.style);
    EXPECT_EQ(box.DisplayBlocked("text", "title"), c.answered);
    // The scripted answer counts as offered when the table has the box return it. Otherwise the
    // safe answer replaces it, the record is not marked scripted, and one failure is reported:
    // style 0x840000 scripted with Cancel answers No.
    const bool offered = c.scripted == c.answered;
    EXPECT_EQ(ZAVDlgBoxes::Shown().back().scripted, offered);
    EXPECT_EQ(Failures().size(), offered ? 0u : 1u);
  }
  // The clear at the top of the loop leaves just the last case's report, so index 0 is the refusal
  // of answer 0.
  EXPECT_THAT(Failures().at(0), testing::HasSubstr("answer 0 refused: the box \"Box\" of style 0x10140200"));

  // The host's answerer is held to the same buttons.
  ZAVDlgBoxes::SetAnswerer([](const ZAVDlgBoxRecord&) { return ZAVDlgNotifyCancel; });
  ZAVDlgNotify noPrinter(nullptr, "NoPrinter", 0x4140200);
  // Style 0x4140200 does not offer the Cancel that the answerer returns, so the box falls back to
  // OK.
  EXPECT_EQ(noPrinter.DisplayBlocked("text", "title"), ZAVDlgNotifyOK);
  EXPECT_FALSE(ZAVDlgBoxes::Shown().back().scripted);
}

TEST_F(Boxes, AnswererSpeaksForUnscriptedBoxes) {
  std::vector<std::string> asked;
  // The answerer refers to the local vector, so it must not be called once this test has returned.
  // The Reset below drops it in time.
  ZAVDlgBoxes::SetAnswerer([&](const ZAVDlgBoxRecord& r) {
    asked.push_back(r.name + ":" + r.text);
    return ZAVDlgNotifyYes;
  });
  ZAVDlgBoxes::Script("Scripted", ZAVDlgNotifyNo);
  ZAVDlgNotify scripted(nullptr, "Scripted", 0x840000);
  ZAVDlgNotify unscripted(nullptr, "Free", 0x840000);

  // A script comes before the answerer, so only the box named "Free" is asked about. Its answer
  // still counts as unexpected, because nothing was scripted for it.
  EXPECT_EQ(scripted.DisplayBlocked("a", "t"), ZAVDlgNotifyNo);
  EXPECT_EQ(unscripted.DisplayBlocked("b", "t"), ZAVDlgNotifyYes);
  EXPECT_EQ(asked, std::vector<std::string>{"Free:b"});
  EXPECT_EQ(ZAVDlgBoxes::Unexpected().size(), 1u);

  ZAVDlgBoxes::Reset();  // forgets the answerer too
  // Without the answerer the style decides again, and 0x840000 gives No.
  EXPECT_EQ(unscripted.DisplayBlocked("c", "t"), ZAVDlgNotifyNo);
  EXPECT_EQ(asked.size(), 1u);
}

TEST_F(Boxes, BoxShownWithoutBlockingIsRecordedAndAnsweredByTheUser) {
  ZAVMsgCatalog::SetEntry("ZAVDlgDialog", "NoPrinter.Title", "Warning");
  ZAVMsgCatalog::SetEntry("ZAVDlgDialog", "NoPrinter.Message", "No printers is defined.");
  ZAVDlgDialog window(nullptr, "Envelope");
  window.SetVisibility(ZAVDlgShow);
  // The window owns the boxes made in this test, so none of them is deleted here.
  auto* box = new ZAVDlgNotify(&window, "NoPrinter", 0x4140200);
  box->SetVisibility(ZAVDlgShow);
  // Subscribing after the show is early enough for this box: it is not blocking, and its answer
  // comes only when the user presses a button.
  Received ok(&window, box, box->GetDiaOKNotification());

  ASSERT_EQ(ZAVDlgBoxes::Shown().size(), 1u);
  const ZAVDlgBoxRecord& record = ZAVDlgBoxes::Shown()[0];
  EXPECT_FALSE(record.blocking);
  EXPECT_EQ(record.title, "Warning");
  EXPECT_EQ(record.text, "No printers is defined.");
  EXPECT_EQ(ZAVDlgUser::Render(box),
            "NotifyBox \"NoPrinter\" title=\"Warning\" information [OK] text=\"No printers is defined.\"\n");

  // An OK-only box can be neither cancelled nor closed.
  Received closed(&window, box, box->GetWindCloseNotification());
  Received cancelled(&window, box, box->GetDiaCANCELNotification());
  // A press the box does not offer returns 0 and sends nothing. LastError then names the action,
  // the path of the box from its window, and the reason.
  EXPECT_EQ(ZAVDlgUser::PressCancel(box), 0);
  EXPECT_EQ(ZAVDlgUser::LastError(), "PressCancel Envelope/NoPrinter: no Cancel button");
  EXPECT_EQ(ZAVDlgUser::CloseWindow(box), 0);
  EXPECT_EQ(ZAVDlgUser::LastError(), "CloseWindow Envelope/NoPrinter: no window-close box");
  EXPECT_EQ(ZAVDlgUser::PressApply(box), 0);
  EXPECT_EQ(ZAVDlgUser::PressOK(box), 1);
  EXPECT_EQ(ok.count, 1);
  EXPECT_EQ(closed.count + cancelled.count, 0);

  auto* question = new ZAVDlgNotify(&window, "Ask", 0x840000);
  question->SetVisibility(ZAVDlgShow);
  // Style 0x840000 offers Yes and No, so OK, Cancel and the window's close are all refused.
  EXPECT_EQ(ZAVDlgUser::PressOK(question), 0);
  EXPECT_EQ(ZAVDlgUser::PressCancel(question), 0);
  EXPECT_EQ(ZAVDlgUser::CloseWindow(question), 0);
  // No catalog entry exists for "Ask", so the box's name stands in as its title and the text is
  // empty.
  EXPECT_EQ(ZAVDlgUser::Render(question), "NotifyBox \"Ask\" title=\"Ask\" question [Yes] [No] text=\"\"\n");

  auto* warning = new ZAVDlgNotify(&window, "Confirm", 0x8240200);
  warning->SetVisibility(ZAVDlgShow);
  // Style 0x8240200 has a Cancel button and can also be closed. The close is still accepted after
  // the Cancel.
  EXPECT_EQ(ZAVDlgUser::PressCancel(warning), 1);
  EXPECT_EQ(ZAVDlgUser::CloseWindow(warning), 1);
}

// Fixture with a shown window and a log of what the file box answered, as "OK " and the path or as
// "Cancel".
class FileBoxes : public ToolkitTest {
protected:
  // The window is a member, so it already exists when the base class resets the class-wide state.
  // It is shown only after that reset.
  void SetUp() override {
    ToolkitTest::SetUp();
    window.SetVisibility(ZAVDlgShow);
  }
  // Makes the box with its OK and Cancel subscribed, as the panels do, and shows it.
  ZAVDlgFile* Open() {
    // Both subscriptions must come before the show: a scripted file box gives its answer while it
    // is being shown, and a later subscriber would miss it.
    box = new ZAVDlgFile(&window, "FileDialog", 0x800200);
    window.AddAnalyseNotificationCB(
        box, box->GetDiaOKNotification()->IsA(),
        [this](ZAVCommand*, ZAVNotification*, void*) { answers.push_back("OK " + box->GetSelection().Str()); }, nullptr);
    window.AddAnalyseNotificationCB(
        box, box->GetDiaCANCELNotification()->IsA(),
        [this](ZAVCommand*, ZAVNotification*, void*) { answers.push_back("Cancel"); }, nullptr);
    box->SetVisibility(ZAVDlgShow);
    return box;
  }

  ZAVDlgDialog window{nullptr, "Panel"};
  // The box Open made last. The window owns it, and a test may delete it before opening another.
  ZAVDlgFile* box = nullptr;
  std::vector<std::string> answers;
};

TEST_F(FileBoxes, ScriptedChoiceIsGivenWhenShown) {
  ZAVDlgBoxes::ScriptFile("FileDialog", "/tmp/out/plot.pdf");
  ZAVDlgBoxes::ScriptFileCancel("FileDialog");

  // When Open returns, the first scripted choice has already been delivered. The directory is the
  // part of the path before its last slash, here "/tmp/out".
  Open();
  EXPECT_EQ(answers, std::vector<std::string>{"OK /tmp/out/plot.pdf"});
  EXPECT_EQ(box->GetDirectory().Str(), "/tmp/out");
  const ZAVDlgBoxRecord& record = ZAVDlgBoxes::Shown().back();
  EXPECT_EQ(record.kind, "file");
  // A file box shown through SetVisibility is recorded as blocking, whereas a notify box shown
  // that way is not.
  EXPECT_TRUE(record.blocking);
  EXPECT_TRUE(record.scripted);

  // The second box has the same name and so takes the next script in the queue, the Cancel.
  delete box;
  Open();
  EXPECT_EQ(answers.back(), "Cancel");
  EXPECT_TRUE(ZAVDlgBoxes::Unexpected().empty());
  EXPECT_TRUE(ZAVDlgBoxes::Unused().empty());
}

TEST_F(FileBoxes, UnscriptedBoxWaitsForTheUser) {
  Open();
  EXPECT_TRUE(answers.empty());
  // The box counts as unexpected as soon as it is shown without a script, before the user has
  // answered it.
  EXPECT_EQ(ZAVDlgBoxes::Unexpected().size(), 1u);
  EXPECT_EQ(ZAVDlgUser::PressOK(box), 0);  // a file box is answered with a path

  EXPECT_EQ(ZAVDlgUser::ChooseFile(box, "plot.ps"), 1);
  EXPECT_EQ(answers, std::vector<std::string>{"OK plot.ps"});
  // A path without a slash has no directory part, so "plot.ps" gives an empty directory.
  EXPECT_EQ(box->GetDirectory().Str(), "");
  EXPECT_EQ(ZAVDlgUser::PressCancel(box), 1);
  EXPECT_EQ(answers.back(), "Cancel");
}

}  // namespace
