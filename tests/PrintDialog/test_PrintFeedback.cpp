// What the print engine and the print request tell the user: the feedback object
// (progress window, resolution warning), and the problems of a preview.
#include "PrintDialogFixture.h"
#include "ZAVDictionary.h"
#include "ZAVEnvironment.h"
#include "ZAVPrintPropertiesManager.h"
#include "ZAVPrinterDevice.h"
#include "PrintDialog/l_ZAVPrintDialog.h"
#include "ZAVVelorinFeedback.h"

#include <gmock/gmock.h>

#include <memory>

using testing::ElementsAre;

namespace {

// The engine makes the object by its late type and owns it.
std::unique_ptr<ZAVVelorinFeedback> MakeFeedback() {
  // The object is made by name and the unique_ptr takes it over, so each test's feedback dies at
  // the end of its scope or at reset().
  return std::unique_ptr<ZAVVelorinFeedback>(
      static_cast<ZAVVelorinFeedback*>(ZAVCreateLateType("ZAVVelorinFeedbackImpl")));
}

// The open progress windows.
std::vector<ZAVDlgDialog*> ProgressWindows() {
  // After a close or a replacement the tests run the delayed destructions before they count these
  // windows, since a window on its way out may still be listed.
  std::vector<ZAVDlgDialog*> windows;
  for (ZAVDlgDialog* window : ZAVDlgDialog::GetTopWindows())
    if (window->GetName() == ZAVString("dialog")) windows.push_back(window);
  return windows;
}
// Needs a window that really holds a control named "progress"; the callers first make sure that
// there is a window to pass.
ZAVDlgProgress* Bar(ZAVDlgDialog* window) { return static_cast<ZAVDlgProgress*>(ZAVDlgUser::Find(window, "progress")); }

// Declared here only so that its address can be compared with the function the late-type lookup
// returns.
extern "C" void* fctCreateZAVVelorinFeedbackImpl(void*);

}  // namespace

class PrintFeedback : public PrintDialogTest {};

TEST_F(PrintFeedback, TheLateTypeMakesTheFeedbackAndTheFactoryIsExported) {
  auto feedback = MakeFeedback();
  ASSERT_NE(feedback, nullptr);
  EXPECT_EQ(ZAVFindLateType("ZAVVelorinFeedbackImpl"), &fctCreateZAVVelorinFeedbackImpl);
}

// A second creation replaces the window instead of adding one, and the new bar starts again at 0
// rather than keeping the 40 set before.
TEST_F(PrintFeedback, AProgressBarMadeTwiceLeavesOneWindowAtZero) {
  auto feedback = MakeFeedback();
  // Read before the first creation: the two updates expected further down cover both creations and
  // the move to 40 together.
  const int updates = InteractiveApplication()->GetDisplayUpdateCount();
  feedback->CreateProgessBar();
  feedback->SetProgressBarPos(40);
  ASSERT_EQ(ProgressWindows().size(), 1u);
  EXPECT_EQ(Bar(ProgressWindows()[0])->GetPos(), 40);
  feedback->CreateProgessBar();
  // The replaced window is destroyed late; without this step the count of one would depend on when
  // that happens.
  ZAVCommand::RunDelayedDestructions();
  ASSERT_EQ(ProgressWindows().size(), 1u);
  ZAVDlgDialog* window = ProgressWindows()[0];
  EXPECT_EQ(Bar(window)->GetPos(), 0);
  EXPECT_EQ(window->GetSensitivity(), ZAVDlgDisable);
  EXPECT_EQ(window->GetResourceFilename(0), ZAVString("ZAVPrintProgressDialog"));
  EXPECT_EQ(InteractiveApplication()->GetDisplayUpdateCount(), updates + 2);
  feedback->SetProgressBarPos(250);  // kept within the bar's range
  EXPECT_EQ(Bar(window)->GetPos(), 100);

  feedback->CloseProgressBar();
  ZAVCommand::RunDelayedDestructions();
  EXPECT_TRUE(ProgressWindows().empty());
  feedback->SetProgressBarPos(10);  // nothing open: nothing happens
  // Opened once more so that the reset below has a window to take down.
  feedback->CreateProgessBar();
  feedback.reset();  // an open window goes with the feedback
  ZAVCommand::RunDelayedDestructions();
  EXPECT_TRUE(ProgressWindows().empty());
}
// The requested resolution is cut, not rounded: 1200.7 appears as 1200, where rounding would give
// 1201. The maximum is handed over as text and appears unchanged.
TEST_F(PrintFeedback, TheResolutionWarningShowsTheWholeRequestedResolution) {
  auto feedback = MakeFeedback();
  // The answer has to be ready before the call, because the box is put up and answered inside it.
  Answer("CannotAllocateImage", ZAVDlgNotifyOK);
  feedback->PrintMaxDPINotify("600", 1200.7);
  ASSERT_THAT(BoxesShown(), ElementsAre("CannotAllocateImage"));
  const ZAVDlgBoxRecord& box = ZAVDlgBoxes::Shown()[0];
  EXPECT_EQ(box.title, "DPI Warning");
  EXPECT_EQ(box.style, 0x100c0200u);
  EXPECT_EQ(box.text,
            "Memory allocation could failed because of DPI = 1200 too high. If you choose Retry button the max DPI = "
            "600 will be used instead but the result print raster will be different from expected one");
}

// The four rows cover both variables. A replayed run is silent by default, the "with" variable
// alone brings the box back, and "without" wins when both are set.
TEST_F(PrintFeedback, TheResolutionWarningInAReplayedRunIsShownOnlyWhenAskedFor) {
  const struct {
    bool with, without, shown;
  } rows[] = {{false, false, false}, {true, false, true}, {true, true, false}, {false, true, false}};
  ZAVSetEnv("WRX_QTV_IN", "1");
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << row.with << row.without);
    ZAVSetEnv("PRINT_QTV_WITH_WARNING_ALLOC", row.with ? "1" : nullptr);
    ZAVSetEnv("PRINT_QTV_WITHOUT_WARNING_ALLOC", row.without ? "1" : nullptr);
    // Each row must count its own boxes only, so those of the row before are dropped.
    ZAVDlgBoxes::Reset();
    if (row.shown) Answer("CannotAllocateImage", ZAVDlgNotifyOK);
    MakeFeedback()->PrintMaxDPINotify("300", 600.);
    EXPECT_EQ(BoxesShown().size(), row.shown ? 1u : 0u);
  }
  // The environment belongs to the whole process, so the variables are cleared here or later tests
  // would run as replays too.
  for (const char* name : {"WRX_QTV_IN", "PRINT_QTV_WITH_WARNING_ALLOC", "PRINT_QTV_WITHOUT_WARNING_ALLOC"})
    ZAVSetEnv(name, nullptr);
}

TEST_F(PrintFeedback, InABatchRunNothingIsShown) {
  // The kind of application alone silences the feedback here, as none of the replay variables is
  // set. The calls must still be harmless without a window.
  UseApplication(ZAVTestApplicationKind::Plain);
  auto feedback = MakeFeedback();
  feedback->CreateProgessBar();
  EXPECT_TRUE(ProgressWindows().empty());
  feedback->PrintMaxDPINotify("300", 600.);
  feedback->UpdateDisplay();
  EXPECT_TRUE(BoxesShown().empty());
}

// A device writing files drives the feedback: the progress window is open while the
// files are written, moves on after each one, and is gone when the print is done.
TEST_F(PrintFeedback, APrintToFilesShowsItsProgressWhileTheFilesAreWritten) {
  std::vector<int> positions;  // the newest window's bar as each file is opened
  // The bar can only be sampled while a file is being opened, because the windows are gone once
  // the print returns. The newest window is read, as one from an earlier job may still await its
  // destruction.
  ZAVSetFileAccessHook([&](const std::string&, int) {
    const std::vector<ZAVDlgDialog*> windows = ProgressWindows();
    if (!windows.empty()) positions.push_back(Bar(windows.back())->GetPos());
    return 0;
  });
  Open(3);
  ASSERT_TRUE(SelectText("Printer/PrinterList", "SVG file"));
  ASSERT_TRUE(Check("Printer/PrintToFile", true));
  ASSERT_TRUE(Check("Printer/PrintToOneFile", false));
  ASSERT_TRUE(Type("Printer/Editor", SettingFolder() + "/plan_*.svg"));
  ASSERT_TRUE(Apply());  // one job per sheet, each with its window
  EXPECT_EQ(ZAVPrintDevice::GetJournal().size(), 3u);
  // Three jobs of one file each: every file is opened before its own bar has moved, so each sample
  // is 0.
  EXPECT_EQ(positions, (std::vector<int>{0, 0, 0}));
  EXPECT_TRUE(ProgressWindows().empty());

  // One job of several files moves the bar after each file.
  positions.clear();
  ZAVListPtrZAVPrintImage images;
  // Pages are counted from 1 here.
  for (int i = 1; i <= 3; ++i) images.Append(Document(3)->GetPage(i));
  const ZAVPrinter* svg = ZAVPrinterManager::GetPrinterFromName("SVG file");
  ASSERT_NE(svg, nullptr);
  ZAVPrinterDevice device(*svg, SettingFolder() + "/plan_${ZAVPRT_DOC_SHEETS_NUM}.svg");
  EXPECT_EQ(device.Print(images, ZAVPrinterManager::GetDefaultParameters()), 1);
  // Each sample is taken before the file counts as done: 0 for the first, then 100/3 cut to 33,
  // then 200/3 cut to 66.
  EXPECT_EQ(positions, (std::vector<int>{0, 33, 66}));
  ZAVCommand::RunDelayedDestructions();
  EXPECT_TRUE(ProgressWindows().empty());
}

// The problems collected while a preview was built.
class PreviewProblems : public PrintDialogTest {
protected:
  l_ZAVPrintDialog* Impl(ZAVPrintDialog* dialog) { return static_cast<l_ZAVPrintDialog*>(Implementation(dialog)); }
};

// The report switches the collection off even when it has nothing to show, and returns 0.
TEST_F(PreviewProblems, NothingCollectedShowsNothing) {
  ZAVPrintDialog* dialog = Open();
  ZAVPrintPropertiesManager::SetOnErrorAction(1);
  EXPECT_EQ(Impl(dialog)->ReportPrintProblems(), 0);
  EXPECT_TRUE(BoxesShown().empty());
  EXPECT_EQ(ZAVPrintPropertiesManager::GetOnErrorAction(), 0);
}

// The memory problem is added after the font message, yet its text opens the box. Reporting
// returns 1, empties the list and ends the collection, so a second report would not repeat these
// messages.
TEST_F(PreviewProblems, TheMemoryWarningComesFirstThenTheMessages) {
  ZAVPrintDialog* dialog = Open();
  ZAVPrintPropertiesManager::SetOnErrorAction(1);
  ZAVPrintPropertiesManager::AddInfo(1, "A font was replaced");
  ZAVPrintPropertiesManager::AddInfo(2, "");
  Answer("PrintFailed", ZAVDlgNotifyOK);
  EXPECT_EQ(Impl(dialog)->ReportPrintProblems(), 1);
  ASSERT_THAT(BoxesShown(), ElementsAre("PrintFailed"));
  EXPECT_EQ(ZAVDlgBoxes::Shown()[0].text,
            "Not enough memory : print preview may be blank or some elements maybe missing\nA font was replaced\n");
  EXPECT_EQ(ZAVPrintPropertiesManager::GetNbInfo(), 0);
  EXPECT_EQ(ZAVPrintPropertiesManager::GetOnErrorAction(), 0);
}
