// The standard file box, and a file box shown modally: one script answers a box
// whether it is shown, shown and then blocked on, or only blocked on.
#include "ZAVDlgStdFile.h"
#include "ZAVTestSupport.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::Pair;

namespace {

// Each test gets a new parent window and an empty list of answers. Boxes made with Make report
// into that list, so a test can check both the value DisplayBlocked returns and the notifications
// sent.
class StdFile : public ZAVTestFixture {
protected:
  void SetUp() override {
    ZAVTestFixture::SetUp();
    window = new ZAVDlgDialog(nullptr, "PrinterManagerDialog");  // the fixture destroys the windows left
    window->SetVisibility(ZAVDlgShow);
  }
  // The box with its OK and Cancel subscribed, as the frames do.
  ZAVDlgStdFile* Make(const char* name, uint64_t style, const ZAVListValZAVUnicodeString& patterns = {}) {
    auto* box = new ZAVDlgStdFile(window, name, style, 0, patterns);
    // The class of each notification is the key of its subscription. The callback runs long after
    // this loop has ended, so it holds its own copy of the label.
    for (auto [n, label] : {std::pair{box->GetDiaOKNotification(), "OK"}, std::pair{box->GetDiaCANCELNotification(), "Cancel"}})
      window->AddAnalyseNotificationCB(
          box, n->IsA(), [this, label = std::string(label)](ZAVCommand*, ZAVNotification*, void*) { answers.push_back(label); },
          nullptr);
    return box;
  }
  ZAVDlgDialog* window = nullptr;
  // Labels in the order the notifications arrive. A box that notified twice for one answer would
  // leave two entries, which the ElementsAre checks would catch.
  std::vector<std::string> answers;
};

TEST_F(StdFile, ThePatternsGivenAtConstructionAreItsFiltersUntilReplaced) {
  ZAVListValZAVUnicodeString patterns;
  patterns.Append("*.xml");
  ZAVDlgStdFile* box = Make("ExportFileSelect", 0x800200, patterns);
  // A pattern given without a description serves as its own description, so both halves of the
  // pair are equal.
  EXPECT_THAT(box->GetFilters(), ElementsAre(Pair(ZAVUnicodeString("*.xml"), ZAVUnicodeString("*.xml"))));
  EXPECT_TRUE(box->IsAKindOf(ZAVDlgFile::ClassName()));
  const ZAVUnicodeString description[] = {"ICC File"}, pattern[] = {"*.icc"};
  // The last argument is the length of both arrays. The new pair replaces the filter from
  // construction and is not added to it.
  box->SetFilterStrings(description, pattern, 1);
  EXPECT_THAT(box->GetFilters(), ElementsAre(Pair(ZAVUnicodeString("ICC File"), ZAVUnicodeString("*.icc"))));
  EXPECT_TRUE(Make("ImportFileSelect", 0x200)->GetFilters().empty());
}

TEST_F(StdFile, ShownAndThenBlockedOnTheBoxTakesOneScriptedAnswer) {
  // The answer is queued under the name of the box before the box is made, and it is found by that
  // name when the box is shown.
  ZAVDlgBoxes::ScriptFile("ExportFileSelect", "/home/u/out/Plotter.xml");
  ZAVDlgStdFile* box = Make("ExportFileSelect", 0x800200);
  box->SetDirectory("/home/u");
  box->SetFileName("Plotter.xml");
  box->SetVisibility(ZAVDlgShow);
  // Showing and blocking count as one showing here: the single scripted answer serves both, and
  // only one OK is notified.
  EXPECT_EQ(box->DisplayBlocked(), ZAVDlgNotifyOK);
  EXPECT_EQ(box->GetSelection().Str(), "/home/u/out/Plotter.xml");
  // The directory follows the chosen file: it was set to /home/u and is now the folder of the
  // selection.
  EXPECT_EQ(box->GetDirectory().Str(), "/home/u/out");
  EXPECT_THAT(answers, ElementsAre("OK"));
  ASSERT_THAT(BoxesShown(), ElementsAre("ExportFileSelect"));
  // The record keeps where it started.
  EXPECT_EQ(ZAVDlgBoxes::Shown()[0].text, "[OK] [Cancel] directory=\"/home/u\" file=\"Plotter.xml\"");
}

TEST_F(StdFile, EachShowingTakesTheNextAnswerAndBlockingAloneShowsTheBox) {
  // Answers queued for the same name are taken in the order they were scripted, first the cancel
  // and then the file.
  ZAVDlgBoxes::ScriptFileCancel("ImportFileSelect");
  ZAVDlgBoxes::ScriptFile("ImportFileSelect", "/tmp/a.xml");
  ZAVDlgStdFile* box = Make("ImportFileSelect", 0x200);
  EXPECT_EQ(box->DisplayBlocked(), ZAVDlgNotifyCancel);
  EXPECT_EQ(box->GetVisibility(), ZAVDlgShow);
  // The box is still shown after its first answer. Hiding it ends that showing, so the next
  // DisplayBlocked shows it anew and takes the second answer.
  box->SetVisibility(ZAVDlgHide);
  EXPECT_EQ(box->DisplayBlocked(), ZAVDlgNotifyOK);
  EXPECT_THAT(answers, ElementsAre("Cancel", "OK"));
  EXPECT_EQ(box->GetSelection().Str(), "/tmp/a.xml");
}

TEST_F(StdFile, ABlockingBoxNobodyAnswersIsCancelledAndRecordedAsUnexpected) {
  // Called first because nothing is scripted for this box, and the test expects it to be recorded
  // as unexpected.
  AllowUnscriptedBoxes();
  ZAVDlgStdFile* box = Make("ICC File Browser", 0x200);
  EXPECT_EQ(box->DisplayBlocked(), ZAVDlgNotifyCancel);
  EXPECT_TRUE(box->GetSelection().IsEmpty());
  EXPECT_THAT(answers, ElementsAre("Cancel"));
  ASSERT_EQ(ZAVDlgBoxes::Unexpected().size(), 1u);
  EXPECT_EQ(ZAVDlgBoxes::Unexpected()[0].name, "ICC File Browser");
  EXPECT_TRUE(ZAVDlgBoxes::Unexpected()[0].blocking);
}

TEST_F(StdFile, AShownBoxWaitsForTheUserUntilSomeoneBlocksOnIt) {
  AllowUnscriptedBoxes();
  ZAVDlgStdFile* box = Make("ExportFileSelect", 0x800200);
  box->SetVisibility(ZAVDlgShow);
  // Without a script, showing the box does not answer it: 0 means that no answer has been given
  // yet.
  EXPECT_EQ(box->GetAnswer(), 0);
  ASSERT_TRUE(ZAVDlgUser::ChooseFile(box, "/srv/p.xml"));
  // The user has already chosen, so blocking returns that answer and does not notify OK a second
  // time.
  EXPECT_EQ(box->DisplayBlocked(), ZAVDlgNotifyOK);
  EXPECT_THAT(answers, ElementsAre("OK"));
  EXPECT_THAT(ZAVDlgUser::Render(window), testing::HasSubstr("StdFileBox \"ExportFileSelect\""));
}

}  // namespace
