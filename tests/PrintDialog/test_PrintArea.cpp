// The print area frame: its lines, the capture of a rectangle in the viewer, and
// the rectangle hidden while a request prints.
#include "PrintDialogFixture.h"
#include "ZAVMsgCatalog.h"
#include "ZAVPrintCaptureButton.h"
#include "ZAVPrinterDevice.h"
#include "ZAVRecord.h"
#include "ZAVViewer.h"

#include <gmock/gmock.h>

#include <memory>

using testing::ElementsAre;

class PrintArea : public PrintDialogTest {
protected:
  void TearDown() override {
    if (_dialog) ZAVCommandDeletion(_dialog);
    _dialog = nullptr;
    PrintDialogTest::TearDown();
  }
  ZAVPrintDialog* OpenOnViewer() {
    _dialog = new ZAVPrintDialog(InteractiveApplication(), "PrintDialog", Document(), &_viewer, 0, 0);
    _dialog->SetVisibility(ZAVDlgShow);
    SetWindow(_dialog);
    return _dialog;
  }
  ZAVPrintCaptureButton* Button() { return Control<ZAVPrintCaptureButton>("General/PrintArea/Area"); }
  // Applies, noting whether the capture rectangle was shown when printing began.
  bool ApplyNotingTheRectangle(int& shownWhilePrinting) {
    // Apply triggers this callback, which writes into the caller's variable. It stays registered,
    // so that variable must outlive any later publish of the viewer. Callers start from -1, which
    // tells "printing never began" apart from 0 and 1.
    _viewer.GetCallbackManager().AddCallback(
        &shownWhilePrinting, ZAVViewer::VIEWER_BEGIN_PUBLISH,
        [&](ZAVCallbackEvent, void*, ZAVNotification*, void*, ZAVCallbackId) {
          shownWhilePrinting = Button()->IsRectangleShown();
        },
        nullptr);
    return Apply();
  }
  // Listens to the dialog's selection events.
  void Listen(ZAVPrintDialog* dialog) {
    // Each entry joins the event name with the dialog's visibility at that instant, which fixes
    // the order: the begin event comes before the dialog hides, the end event before it shows
    // again.
    for (const char* event : {ZAVPrintDialog::BeginSelection(), ZAVPrintDialog::EndSelection()})
      dialog->GetCallbackManager().AddCallback(
          &_events, event,
          [this, dialog](ZAVCallbackEvent e, void*, ZAVNotification*, void*, ZAVCallbackId) {
            _events.push_back(std::string(e) + (dialog->GetVisibility() == ZAVDlgShow ? " shown" : " hidden"));
          },
          nullptr);
  }

  ZAVViewer _viewer{"Viewer", 800, 600};
  ZAVPrintDialog* _dialog = nullptr;
  std::vector<std::string> _events;
};

TEST_F(PrintArea, WithoutSelectionTwoLinesAndASelectionDefaultFallsToTheWholeDocument) {
  ZAVPrintParameters defaults = ZAVPrinterManager::GetDefaultParameters();
  defaults.SetArea(2);
  ZAVPrinterManager::SetDefaultParameters(defaults);
  Open(1, 0x200);  // exactly 0x200: no selection
  EXPECT_THAT(ComboLines("General/PrintArea/AreaCombo"), ElementsAre("Whole Document", "Display"));
  EXPECT_EQ(Control<ZAVDlgCombo>("General/PrintArea/AreaCombo")->GetSelect(), 0);
  EXPECT_EQ(ZAVDlgUser::Find(Window(), "General/PrintArea/Area"), nullptr);
}

TEST_F(PrintArea, ChoosingSelectionMakesTheCaptureReachable) {
  OpenOnViewer();
  EXPECT_THAT(ComboLines("General/PrintArea/AreaCombo"), ElementsAre("Whole Document", "Display", "Selection"));
  EXPECT_EQ(Button()->GetSensitivity(), ZAVDlgDisable);
  ASSERT_TRUE(Select("General/PrintArea/AreaCombo", 2));
  EXPECT_EQ(Button()->GetSensitivity(), ZAVDlgEnable);
  // The button follows the line: just having chosen the selection earlier does not keep it
  // enabled.
  ASSERT_TRUE(Select("General/PrintArea/AreaCombo", 1));
  EXPECT_EQ(Button()->GetSensitivity(), ZAVDlgDisable);
  // Capture mode 0 disables the whole frame, not only the button.
  _dialog->SetCaptureMode(0);
  EXPECT_EQ(Control("General/PrintArea")->GetSensitivity(), ZAVDlgDisable);
}

TEST_F(PrintArea, ACaptureHidesTheDialogAndItsRectangleIsHiddenWhileThePrintRuns) {
  OpenOnViewer();
  Listen(_dialog);
  ASSERT_TRUE(Select("General/PrintArea/AreaCombo", 2));
  ASSERT_TRUE(Press("General/PrintArea/Area"));
  EXPECT_EQ(_dialog->GetVisibility(), ZAVDlgHide);
  // The corners differ in x and in y, so the rectangle has an area and is stored.
  ASSERT_TRUE(Button()->EndCapture({10.f, 20.f}, {300.f, 400.f}));
  EXPECT_THAT(_events, ElementsAre("BeginSelection shown", "EndSelection hidden"));
  EXPECT_EQ(_dialog->GetVisibility(), ZAVDlgShow);
  EXPECT_EQ(Button()->IsRectangleShown(), 1);

  // While the request prints the rectangle is not in the viewer; it shows again after.
  int shownWhilePrinting = -1;
  ASSERT_TRUE(ApplyNotingTheRectangle(shownWhilePrinting));
  EXPECT_EQ(shownWhilePrinting, 0);
  EXPECT_EQ(Button()->IsRectangleShown(), 1);
}

TEST_F(PrintArea, AFlatCaptureStillShowsTheDialogAgainAndAnotherLineClearsTheRectangle) {
  OpenOnViewer();
  Listen(_dialog);
  ASSERT_TRUE(Select("General/PrintArea/AreaCombo", 2));
  ASSERT_TRUE(Press("General/PrintArea/Area"));
  // Both corners have x = 10, so the width is 0 and no rectangle is kept. The events still come as
  // a pair and the dialog returns, as after a good capture.
  ASSERT_TRUE(Button()->EndCapture({10.f, 20.f}, {10.f, 400.f}));
  EXPECT_THAT(_events, ElementsAre("BeginSelection shown", "EndSelection hidden"));
  EXPECT_EQ(_dialog->GetVisibility(), ZAVDlgShow);

  // No rectangle was stored: printing leaves the shown rectangle alone.
  int shownWhilePrinting = -1;
  ASSERT_TRUE(ApplyNotingTheRectangle(shownWhilePrinting));
  EXPECT_EQ(shownWhilePrinting, 1);
  // Leaving the selection line clears what is drawn in the viewer, even though nothing had been
  // stored.
  ASSERT_TRUE(Select("General/PrintArea/AreaCombo", 0));
  EXPECT_EQ(Button()->IsRectangleShown(), 0);
}

// The button exists here and can be pressed, but with no viewer to draw in no capture starts: the
// dialog never hides and EndCapture answers 0.
TEST_F(PrintArea, WithoutViewerThePressCapturesNothing) {
  Open();
  ASSERT_TRUE(Select("General/PrintArea/AreaCombo", 2));
  ASSERT_TRUE(Press("General/PrintArea/Area"));
  EXPECT_EQ(Button()->IsCapturing(), 0);
  EXPECT_EQ(Button()->EndCapture({1.f, 1.f}, {5.f, 5.f}), 0);
  EXPECT_EQ(Window()->GetVisibility(), ZAVDlgShow);
}

TEST_F(PrintArea, TheLinesComeFromTheResourcesExceptInARecordedRun) {
  // The entries are set before the dialog is built. The first line has no entry here and keeps its
  // built-in text.
  ZAVMsgCatalog::SetEntry("ZAVPrintAreaDialog", "DisplayArea", "Affichage");
  ZAVMsgCatalog::SetEntry("ZAVPrintAreaDialog", "SelectionArea", "Zone");
  OpenOnViewer();
  EXPECT_THAT(ComboLines("General/PrintArea/AreaCombo"), ElementsAre("Whole Document", "Affichage", "Zone"));
  ZAVCommandDeletion(_dialog);
  // Tries replay alone and capture alone: either is enough to bring back the built-in texts, so a
  // recorded run does not depend on the language of the resources.
  for (const auto& [replay, capture] : {std::pair{1, 0}, std::pair{0, 1}}) {
    ZAVRecord::SetMain(replay, capture);
    OpenOnViewer();
    EXPECT_THAT(ComboLines("General/PrintArea/AreaCombo"), ElementsAre("Whole Document", "Display", "Selection"));
    ZAVCommandDeletion(_dialog);
  }
  // The last dialog is already deleted; the null keeps TearDown from deleting it twice.
  _dialog = nullptr;
}

// A capture whose viewer goes away ends there, without a rectangle: the dialog shows
// again.
TEST_F(PrintArea, ACaptureEndsWhenItsViewerIsDestroyed) {
  // A viewer of the test's own, since the fixture's _viewer cannot be destroyed before the dialog.
  auto viewer = std::make_unique<ZAVViewer>("Viewer", 800, 600);
  _dialog = new ZAVPrintDialog(InteractiveApplication(), "PrintDialog", Document(), viewer.get(), 0, 0);
  _dialog->SetVisibility(ZAVDlgShow);
  SetWindow(_dialog);
  Listen(_dialog);
  ASSERT_TRUE(Select("General/PrintArea/AreaCombo", 2));
  ASSERT_TRUE(Press("General/PrintArea/Area"));
  // This first capture stores a real rectangle, so the zero corners checked at the end show that
  // it was cleared and not merely never set.
  ASSERT_TRUE(Button()->EndCapture({10.f, 20.f}, {300.f, 400.f}));
  ASSERT_TRUE(Press("General/PrintArea/Area"));  // a second capture, abandoned
  EXPECT_EQ(_dialog->GetVisibility(), ZAVDlgHide);
  viewer.reset();
  EXPECT_EQ(_dialog->GetVisibility(), ZAVDlgShow);
  EXPECT_EQ(Button()->IsCapturing(), 0);
  ZAVMathPoint2Df corner1, corner2;
  Button()->GetViewerZone(corner1, corner2);
  EXPECT_TRUE(corner1.x == 0.f && corner1.y == 0.f && corner2.x == 0.f && corner2.y == 0.f);
  // The abandoned capture sends its end event too, so listeners see two complete pairs.
  EXPECT_THAT(_events, ElementsAre("BeginSelection shown", "EndSelection hidden", "BeginSelection shown",
                                   "EndSelection hidden"));
}
