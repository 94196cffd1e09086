// The HP 1000 and HP 4000 series option dialogs: what they show of the record, what
// OK writes back, the source and quality handlers, the about boxes and the tab page
// each remembers.
#include "ZAVPrintHP1055CDialog.h"
#include "ZAVPrintHP4000Dialog.h"
#include "ZAVTestSupport.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;

// Each test fills a record on its own stack, opens a dialog on it, works the controls by path and
// reads the record again after OK. Some tests pass a null record because they look at the dialog
// alone.
class HPRollDialogs : public ZAVTestFixture {
protected:
  void TearDown() override {
    // A test may end with a dialog still open, as the page test does with its HP 4000 dialog, so
    // the windows that remain are deleted before the base class tears down.
    for (ZAVDlgDialog* w : ZAVDlgDialog::GetTopWindows()) ZAVCommandDeletion(w);
    ZAVTestFixture::TearDown();
  }
  template <class Dialog>
  Dialog* Open(ZAVBaseUnknown* record) {
    // The block is a local of Open and is gone when Open returns, so the dialog can use it only
    // while it is being made. The first field is the father, null here, and the second the record.
    ZAVPrintDriverDialogBlock block{nullptr, record, 0, 0};
    auto* dialog = ZAVPrintDriverDialog::Make<Dialog>(&block);
    dialog->SetVisibility(ZAVDlgShow);
    // OK, Cancel, Select and the path helpers name no dialog: they act on the window set here. A
    // second Open in a test therefore moves them to the new dialog.
    SetWindow(dialog);
    return dialog;
  }
  bool Checked(const std::string& path) { return Control<ZAVDlgCheckButton>(path)->GetState() == ZAVDlgCheck; }
  int Selected(const std::string& path) { return Control<ZAVDlgCombo>(path)->GetSelect(); }
  std::string Icon(const std::string& path) { return Control(path)->GetIconName().Str(); }
  bool Sensitive(const std::string& path) { return Control(path)->GetSensitivity() == ZAVDlgEnable; }
  int Page() { return Control<ZAVDlgTabContainer>("TabContainer")->GetSelectedPageIndex(); }
};

TEST_F(HPRollDialogs, TheHP1000ShowsItsRecordAndOKWritesItBackWithTheQualityOnItsStep) {
  ZAVPrintHP1055CProperties record;
  record.SetMultiRollFeeder(0);
  record.SetMediaSource(1);
  record.SetMediaType(-1);
  // 75 lies between the 50 of "Normal" and the 100 of "Best". The dialog shows "Normal", so an OK
  // without any change still moves the record to 50.
  record.SetQuality(75);
  // A 2 shows as checked here and comes back as 1. The HP 4000 dialog shows the same value
  // unchecked.
  record.SetRet(2);
  record.SetCutterState(0);
  record.SetInkedArea(1);
  record.SetAutoRotate(0);
  Open<ZAVPrintHP1055CDialog>(&record);

  EXPECT_FALSE(Checked("MultiRollFeeder"));
  EXPECT_EQ(Icon("PrinterIcon"), "HPMonoroll");
  EXPECT_THAT(ComboLines("SourceList"), ElementsAre("Roll", "Manual feed"));
  EXPECT_EQ(Selected("SourceList"), 1);
  EXPECT_TRUE(Sensitive("InkedArea:CheckButton"));  // the build leaves it so whatever the source
  EXPECT_THAT(ComboLines("MediaList"), ElementsAre("Default", "Paper", "Transparency film", "Vellum", "Polyester film",
                                                   "Translucent paper", "Special paper", "Glossy paper"));
  EXPECT_EQ(Selected("MediaList"), 0);
  EXPECT_THAT(ComboLines("QualityCombo"), ElementsAre("Fast", "Normal", "Best"));
  EXPECT_EQ(Selected("QualityCombo"), 1);
  EXPECT_EQ(Icon("Quality:Label"), "HPQualityNormal");
  EXPECT_TRUE(Checked("RET"));
  EXPECT_FALSE(Checked("EnableCutter"));
  EXPECT_TRUE(Checked("InkedArea:CheckButton"));
  EXPECT_FALSE(Checked("AutoRotate:CheckButton"));

  ASSERT_TRUE(OK());
  EXPECT_EQ(record.GetQuality(), 50);
  EXPECT_EQ(record.GetMediaType(), -1);
  EXPECT_EQ(record.GetMediaSource(), 1);
  EXPECT_EQ(record.GetRet(), 1);
  EXPECT_EQ(record.GetCutterState(), 0);
  EXPECT_EQ(record.GetInkedArea(), 1);
  EXPECT_EQ(record.GetMultiRollFeeder(), 0);
}

TEST_F(HPRollDialogs, TheHP1000ManualFeedDisablesTheInkedAreaAndTheMultiRollFeederOffersThreeRolls) {
  ZAVPrintHP1055CProperties record;
  record.SetMediaSource(1);
  Open<ZAVPrintHP1055CDialog>(&record);
  ASSERT_TRUE(Select("SourceList", 0));
  EXPECT_TRUE(Sensitive("InkedArea:CheckButton"));
  ASSERT_TRUE(Select("SourceList", 1));
  EXPECT_FALSE(Sensitive("InkedArea:CheckButton"));
  ASSERT_TRUE(Select("QualityCombo", 2));
  EXPECT_EQ(Icon("Quality:Label"), "HPQualityBest");

  ASSERT_TRUE(Check("MultiRollFeeder", true));
  EXPECT_THAT(ComboLines("SourceList"), ElementsAre("Roll 1", "Roll 2", "Roll 3"));
  EXPECT_EQ(Selected("SourceList"), 0);
  EXPECT_EQ(Icon("PrinterIcon"), "HPMultiroll");
  EXPECT_TRUE(Sensitive("InkedArea:CheckButton"));
  ASSERT_TRUE(Select("SourceList", 1));  // the second roll, not a manual feed
  EXPECT_TRUE(Sensitive("InkedArea:CheckButton"));
  ASSERT_TRUE(Select("SourceList", 2));
  ASSERT_TRUE(OK());
  EXPECT_EQ(record.GetMultiRollFeeder(), 1);
  EXPECT_EQ(record.GetMediaSource(), 2);
  EXPECT_EQ(record.GetQuality(), 100);
}

TEST_F(HPRollDialogs, TheHP4000ShowsItsInverseCutterAndExactFlagsAndKeepsWhatNoLineStandsFor) {
  ZAVPrintHP4000Properties record;
  record.SetMediaSource(ZAVPrintHP4000Manual);
  // The cutter flag is inverse in this record: 0 shows a checked box, and unchecking it further
  // down writes 1. The HP 1000 record's 0 shows unchecked.
  record.SetCutterState(0);
  // The cast makes a value that none of the three resolution lines stands for, so the combo opens
  // with no selection, -1.
  record.SetResolution(static_cast<ZAVPrintHP4000Resolution>(7));
  record.SetPrintQuality(ZAVPrintHP4000High);
  record.SetRet(2);  // a flag that is not exactly 1
  record.SetMaxDetail(1);
  record.SetQuality(50);
  Open<ZAVPrintHP4000Dialog>(&record);

  EXPECT_EQ(Icon("PrinterIcon"), "HP4000Monoroll");
  EXPECT_THAT(ComboLines("SourceList"), ElementsAre("Roll", "Manual feed"));
  EXPECT_EQ(Selected("SourceList"), 1);
  EXPECT_TRUE(Sensitive("InkedArea:CheckButton"));
  EXPECT_TRUE(Checked("EnableCutter"));
  EXPECT_THAT(ComboLines("QualityCombo"), ElementsAre("Draft", "Normal", "High"));
  EXPECT_EQ(Selected("QualityCombo"), 2);
  EXPECT_EQ(Icon("Quality:Label"), "HPQualityBest");
  EXPECT_THAT(ComboLines("ResolutionCombo"), ElementsAre("300", "600", "1200"));
  EXPECT_EQ(Selected("ResolutionCombo"), -1);
  EXPECT_FALSE(Checked("RET"));
  EXPECT_TRUE(Checked("MaxDetail"));

  ASSERT_TRUE(OK());
  EXPECT_EQ(record.GetMediaSource(), ZAVPrintHP4000Manual);
  EXPECT_EQ(record.GetCutterState(), 0);
  EXPECT_EQ(record.GetResolution(), 7);  // no line selected: kept
  EXPECT_EQ(record.GetQuality(), -1);    // always
  EXPECT_EQ(record.GetRet(), 0);
  EXPECT_EQ(record.GetMaxDetail(), 1);

  Open<ZAVPrintHP4000Dialog>(&record);
  ASSERT_TRUE(Select("SourceList", 1));
  EXPECT_FALSE(Sensitive("InkedArea:CheckButton"));
  ASSERT_TRUE(Select("SourceList", 0));
  EXPECT_TRUE(Sensitive("InkedArea:CheckButton"));
  ASSERT_TRUE(Check("EnableCutter", false));
  ASSERT_TRUE(Select("ResolutionCombo", 0));
  ASSERT_TRUE(OK());
  EXPECT_EQ(record.GetMediaSource(), ZAVPrintHP4000Roll);
  EXPECT_EQ(record.GetCutterState(), 1);
  EXPECT_EQ(record.GetResolution(), ZAVPrintHP4000Dpi300);
}

TEST_F(HPRollDialogs, EachDialogOpensOnThePageOfItsOwnLastOK) {
  // With a null record, the page can only be remembered outside the record, and it has to outlast
  // the dialog that the OK ends.
  Open<ZAVPrintHP1055CDialog>(nullptr);
  EXPECT_EQ(Page(), 0);
  ASSERT_TRUE(Select("TabContainer", 1));
  ASSERT_TRUE(OK());

  Open<ZAVPrintHP1055CDialog>(nullptr);
  EXPECT_EQ(Page(), 1);
  ASSERT_TRUE(Select("TabContainer", 0));
  ASSERT_TRUE(Cancel());  // only an OK remembers

  Open<ZAVPrintHP1055CDialog>(nullptr);
  EXPECT_EQ(Page(), 1);
  ASSERT_TRUE(Cancel());

  Open<ZAVPrintHP4000Dialog>(nullptr);
  // The HP 1000 dialog has page 1 remembered at this point, so page 0 shows that the two dialogs
  // do not share their memory.
  EXPECT_EQ(Page(), 0);
}

TEST_F(HPRollDialogs, EveryPressOnALogosButtonOpensOneMoreAboutBox) {
  ZAVPrintHP1055CDialog* dialog = Open<ZAVPrintHP1055CDialog>(nullptr);
  ASSERT_TRUE(Press("Options/QB_HPLogosOptions"));
  // The second logos button sits on the other page, which is brought up before the button is
  // pressed.
  ASSERT_TRUE(Select("TabContainer", 1));
  ASSERT_TRUE(Press("Advanced/QB_HPLogosOptions"));
  // Both buttons open a box of the same name under the dialog, so the boxes are found among its
  // children by that name, and two presses must give two.
  std::vector<ZAVDialog*> boxes;
  for (ZAVDialog* child : dialog->GetChildren())
    if (child->GetName() == ZAVString("HPDesJet1000SeriesAbout")) boxes.push_back(child);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0]->GetVisibility(), ZAVDlgShow);
  EXPECT_EQ(static_cast<ZAVDlgDialog*>(boxes[0])->GetStyle(), 0x40600u);
  EXPECT_EQ(ZAVDlgUser::Render(boxes[0]).find("Cancel"), std::string::npos);
  // One box is ended by its OK and the other by closing its window, so both ways out are tried.
  ASSERT_EQ(ZAVDlgUser::PressOK(boxes[0]), 1);
  ASSERT_EQ(ZAVDlgUser::CloseWindow(boxes[1]), 1);
  // The children are walked afresh because the pointers in boxes may be dead by now. Each match
  // adds 1, so 0 means that both boxes have left the dialog.
  int left = 0;
  for (ZAVDialog* child : dialog->GetChildren()) left += child->GetName() == ZAVString("HPDesJet1000SeriesAbout");
  EXPECT_EQ(left, 0);
}

}  // namespace
