/*
 * Pages are put into a document, the print dialog is opened on it and Apply or OK is pressed, or
 * the request is called directly. What happened is then read from the journal of jobs, the boxes
 * shown, the viewer's callbacks and the error output. Printers and pages are set up before the
 * dialog opens, and a job's outcome and the answer to a box before the button is pressed. The
 * journal grows with each request, so a test that prints twice clears it in between.
 */
#include "PrintDialogFixture.h"
#include "ZAVEnvironment.h"
#include "ZAVMsgCatalog.h"
#include "ZAVPrintCoreTestControl.h"
#include "ZAVPrintLogManager.h"
#include "ZAVPrintPropertiesManager.h"
#include "ZAVPrinterDevice.h"
#include "ZAVViewer.h"
#include "PrintDialog/l_ZAVPrintDialog.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class PrintRequest : public PrintDialogTest {
protected:
  // A reference to the live journal, not a snapshot: ClearJournal() empties what it shows.
  const std::vector<ZAVPrintJobRecord>& Jobs() const { return ZAVPrintDevice::GetJournal(); }

  // A document of pages with these widths (all 297 mm high).
  void Pages(std::initializer_list<float> widths) {
    // The numbering starts at "Sheet.1" with each call, so a test names all its pages in a single
    // call.
    int n = 0;
    for (float w : widths) Document(0)->AddPage(ZAVFormat("Sheet.%d", ++n), w, 297.f);
  }
  ZAVPrintDialog* OpenOnPages() {
    auto* dialog = new ZAVPrintDialog(InteractiveApplication(), "PrintDialog", Document(0), 0);
    dialog->SetVisibility(ZAVDlgShow);
    SetWindow(dialog);
    return dialog;
  }
  // Replaces the whole list of printers by this one, so it has to run before the dialog is opened.
  void UseSystemPrinter() { ZAVPrintCoreTestControl::SetPrinters({ZAVPrinter("Office laser", "\\\\server\\laser", "", 0)}); }
};

// Three sheets 210 mm wide go out as one job with three images. One sheet of 420 mm among them is
// enough to send all four separately, not just the odd one.
TEST_F(PrintRequest, ASystemPrinterGetsOneJobForImagesOfOneSizeElseOneCallPerSheet) {
  UseSystemPrinter();
  Pages({210.f, 210.f, 210.f});
  OpenOnPages();
  ASSERT_TRUE(Apply());
  ASSERT_EQ(Jobs().size(), 1u);
  EXPECT_EQ(Jobs()[0].images.size(), 3u);

  ZAVPrintDevice::ClearJournal();
  Document(0)->AddPage("Sheet.4", 420.f, 297.f);
  // The dialog is closed and opened again so that the request works on the document with its
  // fourth page.
  ASSERT_TRUE(Cancel());
  OpenOnPages();
  ASSERT_TRUE(Apply());
  EXPECT_EQ(Jobs().size(), 4u);
}

// FailNextJob takes the kind of problem, its message and the job's result, where 1 is success and
// 0 failure. The first round prints all three sheets; in the second the failing first sheet leaves
// the journal empty, so the other two were not tried.
TEST_F(PrintRequest, OwnDriverPrintersGetTheSheetsOneByOneAndTheFirstFailureStops) {
  Pages({210.f, 210.f, 210.f});
  ZAVPrintDialog* dialog = OpenOnPages();
  ZAVPrintCoreTestControl::FailNextJob(0, "", 1);  // no problem, success
  ASSERT_TRUE(Apply());
  EXPECT_EQ(Jobs().size(), 3u);
  ZAVPrintDevice::ClearJournal();
  ZAVPrintCoreTestControl::FailNextJob(0, "", 0);  // the first sheet fails, without a problem to report
  ASSERT_TRUE(OK());
  EXPECT_TRUE(Jobs().empty());
  EXPECT_TRUE(IsOpen(dialog));  // nothing stored, nothing closed
  EXPECT_TRUE(BoxesShown().empty());
}

// The result is 1, so the job itself succeeds and is in the journal, but a problem of kind 2 still
// turns the whole request into a failure.
TEST_F(PrintRequest, AMemoryProblemFailsEvenASuccessfulJobAndIsShownFirst) {
  Pages({210.f});
  ZAVPrintDialog* dialog = OpenOnPages();
  ZAVPrintCoreTestControl::FailNextJob(2, "raster too large", 1);
  Answer("PrintFailed", ZAVDlgNotifyOK);
  ASSERT_TRUE(OK());
  EXPECT_EQ(Jobs().size(), 1u);  // the device printed
  EXPECT_TRUE(IsOpen(dialog));   // yet the request failed: OK keeps the dialog
  ASSERT_EQ(ZAVDlgBoxes::Shown().size(), 1u);
  const ZAVDlgBoxRecord& box = ZAVDlgBoxes::Shown()[0];
  EXPECT_EQ(box.name, "PrintFailed");
  EXPECT_EQ(box.title, "Print");
  EXPECT_EQ(box.style, 0x10140200u);
  EXPECT_THAT(box.text, StartsWith("Not enough memory. Following actions may solve the problem:\n"));
  EXPECT_THAT(box.text, HasSubstr("\"Fit in page\""));
  EXPECT_EQ(ZAVPrintPropertiesManager::GetOnErrorAction(), 0);  // collection ends with the request
  EXPECT_EQ(ZAVPrintPropertiesManager::GetNbInfo(), 0);
}

// The memory text is the print dialog's "LowMemoryError" text where its catalog has one.
TEST_F(PrintRequest, TheMemoryTextIsTheDialogsLowMemoryErrorText) {
  // The catalog entry must be there before the request fails, as the box takes its text from it. A
  // line end is added to the text.
  ZAVMsgCatalog::SetEntry("ZAVPrintDialog", "LowMemoryError", "Memory is short.");
  Pages({210.f});
  OpenOnPages();
  ZAVPrintCoreTestControl::FailNextJob(2, "", 1);
  Answer("PrintFailed", ZAVDlgNotifyOK);
  ASSERT_TRUE(Apply());
  ASSERT_EQ(ZAVDlgBoxes::Shown().size(), 1u);
  EXPECT_EQ(ZAVDlgBoxes::Shown()[0].text, "Memory is short.\n");
}

// A problem of kind 1 is shown because the job also returns 0; its message becomes one line of the
// box.
TEST_F(PrintRequest, MessagesOfAFailedJobAreListedInOneBox) {
  Pages({210.f});
  OpenOnPages();
  ZAVPrintCoreTestControl::FailNextJob(1, "The plotter is out of paper", 0);
  Answer("PrintFailed", ZAVDlgNotifyOK);
  ASSERT_TRUE(Apply());
  ASSERT_EQ(BoxesShown(), std::vector<std::string>{"PrintFailed"});
  EXPECT_EQ(ZAVDlgBoxes::Shown()[0].text, "The plotter is out of paper\n");
}

// The same kind of problem with the result 1: the message is dropped and OK closes the dialog as
// after any good print.
TEST_F(PrintRequest, AMessageAfterASuccessfulJobIsNotShown) {
  Pages({210.f});
  ZAVPrintDialog* dialog = OpenOnPages();
  ZAVPrintCoreTestControl::FailNextJob(1, "A font was replaced", 1);
  ASSERT_TRUE(OK());
  EXPECT_FALSE(IsOpen(dialog));
  EXPECT_TRUE(BoxesShown().empty());
}

TEST_F(PrintRequest, TheAttachedViewerIsToldWhenPublishingBeginsAndEnds) {
  Pages({210.f});
  ZAVViewer viewer;
  std::vector<std::string> events;
  viewer.GetCallbackManager().AddCallback(
      &events, ZAVViewer::VIEWER_BEGIN_PUBLISH,
      [&](ZAVCallbackEvent, void*, ZAVNotification* n, void*, ZAVCallbackId) {
        auto* publish = static_cast<ZAVPublishNotification*>(n);
        events.push_back(ZAVFormat("begin %d %d", publish->GetWhat(), publish->GetMode()).Str());
      },
      nullptr);
  viewer.GetCallbackManager().AddCallback(
      &events, ZAVViewer::VIEWER_END_PUBLISH,
      [&](ZAVCallbackEvent, void*, ZAVNotification* n, void*, ZAVCallbackId) {
        // Tells a null notification from a real one: the end of publishing is announced without
        // data, unlike its beginning.
        events.push_back(n ? "end with data" : "end");
      },
      nullptr);
  auto* dialog = new ZAVPrintDialog(InteractiveApplication(), "PrintDialog", Document(0), &viewer, 0, 0);
  dialog->SetVisibility(ZAVDlgShow);
  SetWindow(dialog);
  ASSERT_TRUE(Apply());
  EXPECT_THAT(events, ElementsAre("begin 1 1", "end"));
  // The viewer is local to this test, so the dialog built on it is deleted while the viewer still
  // exists.
  ZAVCommandDeletion(dialog);
}

TEST_F(PrintRequest, ProgressLinesTellTheSheetsSent) {
  UseSystemPrinter();
  Pages({210.f, 210.f});
  OpenOnPages();
  testing::internal::CaptureStderr();
  ASSERT_TRUE(Apply());
  std::string err = testing::internal::GetCapturedStderr();
  // Compared character by character, so the odd spelling of the first line has to stay as it is
  // printed.
  EXPECT_THAT(err, HasSubstr("parameters.GetSaveI&nOneFile() = 0\nSending 2 pages to printer\n"));
}

// A request with nothing to print sends no job, not even an empty one, and still ends whole.
TEST_F(PrintRequest, NothingToPrintSendsNothing) {
  UseSystemPrinter();
  ZAVPrintDialog* dialog = OpenOnPages();  // a document without pages
  // The request is called directly to see its return value, which a press of the button would not
  // give.
  auto* request = static_cast<l_ZAVPrintDialog*>(Implementation(dialog));
  ASSERT_NE(request, nullptr);
  testing::internal::CaptureStderr();
  EXPECT_EQ(request->DoPrint(), 0);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::Not(HasSubstr("Sending")));
  EXPECT_TRUE(Jobs().empty());
  EXPECT_TRUE(BoxesShown().empty());
  EXPECT_EQ(ZAVPrintPropertiesManager::GetOnErrorAction(), 0);
  // Ending whole includes the print log: no manager of it may be left behind, even though no job
  // was sent.
  EXPECT_EQ(ZAVPrintLogManager::FindInstance(), nullptr);
  ZAVCommandDeletion(dialog);
}

// With QTVPrint_DISABLE_WHITEBG set the job prints on the viewer's background.
TEST_F(PrintRequest, TheViewersBackgroundIsTheJobsOnlyWhenAsked) {
  Pages({210.f});
  ZAVViewer viewer;
  // Quarters are exact in a float, so the colour can be compared for equality after its way
  // through the request.
  viewer.SetBackgroundColor(0.25f, 0.5f, 0.75f);
  auto* dialog = new ZAVPrintDialog(InteractiveApplication(), "PrintDialog", Document(0), &viewer, 0, 0);
  dialog->SetVisibility(ZAVDlgShow);
  SetWindow(dialog);
  float r = 0, g = 0, b = 0, plain[3] = {0, 0, 0};
  ASSERT_TRUE(Apply());
  ASSERT_EQ(Jobs().size(), 1u);
  Jobs()[0].parameters.GetBackgroundColor(plain[0], plain[1], plain[2]);
  // Without the variable the viewer's colour must not reach the job; the red part is enough to
  // tell.
  EXPECT_NE(plain[0], 0.25f);
  ZAVPrintDevice::ClearJournal();
  // Set while the same dialog is open, so the variable has to be read at each request and not when
  // the dialog is built. It is cleared right after the print, before a failing check could leave
  // the test.
  ZAVSetEnv("QTVPrint_DISABLE_WHITEBG", "1");
  ASSERT_TRUE(Apply());
  ZAVSetEnv("QTVPrint_DISABLE_WHITEBG", nullptr);
  ASSERT_EQ(Jobs().size(), 1u);
  Jobs()[0].parameters.GetBackgroundColor(r, g, b);
  EXPECT_EQ(r, 0.25f);
  EXPECT_EQ(g, 0.5f);
  EXPECT_EQ(b, 0.75f);
  ZAVCommandDeletion(dialog);
}
