// The toolkit's value checks as the print dialog meets them: what the user gives the
// copies spinner is what gets printed.
#include "PrintDialogFixture.h"
#include "ZAVPrinterDevice.h"

#include <gmock/gmock.h>

#include <cmath>

using testing::HasSubstr;

class ToolkitInDialog : public PrintDialogTest {
protected:
  const std::vector<ZAVPrintJobRecord>& Jobs() const { return ZAVPrintDevice::GetJournal(); }
  ZAVDlgSpinner* Copies() { return Control<ZAVDlgSpinner>("CopiesSpinner"); }

  // Prints with Apply and answers the copies of the one job.
  int PrintedCopies() {
    // The journal keeps earlier jobs, so it is emptied to let the size check see this Apply alone.
    // The answer -1 matches no expected count, so a failed print also fails the caller's
    // comparison.
    ZAVPrintDevice::ClearJournal();
    if (!Apply() || Jobs().size() != 1u) {
      ADD_FAILURE() << Jobs().size() << " jobs";
      return -1;
    }
    return Jobs()[0].copies;
  }
};

TEST_F(ToolkitInDialog, CopiesOffTheStepGridArePrintedAsShown) {
  Open();
  struct Case {
    const char* typed;
    int copies;
    const char* shown;
  };
  // Values go to the nearest whole number and stay within 1 to 1000: 7.9 becomes 8 and 7.4 becomes
  // 7. 1000.6 would round to 1001 and is held at 1000, and 0.2 would round to 0 and is raised to
  // 1. Blanks around the number are ignored.
  const Case cases[] = {{"7.9", 8, "8"}, {"7.4", 7, "7"}, {" 3 ", 3, "3"}, {"1000.6", 1000, "1000"}, {"0.2", 1, "1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ASSERT_TRUE(Type("CopiesSpinner", c.typed));
    EXPECT_EQ(Copies()->GetDisplayedText().Str(), c.shown);
    EXPECT_EQ(PrintedCopies(), c.copies);
  }
  ASSERT_TRUE(SetValue("CopiesSpinner", 7.9));
  EXPECT_EQ(Copies()->GetDisplayedText().Str(), "8");
  EXPECT_EQ(PrintedCopies(), 8);
}

TEST_F(ToolkitInDialog, ANonFiniteCopyCountIsRefusedAndTheOldOneKept) {
  Open();
  ASSERT_TRUE(SetValue("CopiesSpinner", 4));
  // 1e400 is written as a plain number but is too large for a double, so it is refused like the
  // infinities.
  for (const char* typed : {"nan", "-nan", "inf", "-inf", "1e400", "four"}) {
    SCOPED_TRACE(typed);
    EXPECT_EQ(ZAVDlgUser::Type(Copies(), typed), 0);
    EXPECT_THAT(ZAVDlgUser::LastError(), HasSubstr("not a number"));
  }
  for (double bad : {std::nan(""), HUGE_VAL, -HUGE_VAL}) EXPECT_EQ(ZAVDlgUser::SetValue(Copies(), bad), 0);
  EXPECT_EQ(Copies()->GetValue(), 4.);
  // Printing shows that the refused input changed neither the spinner nor the value that the job
  // takes.
  EXPECT_EQ(PrintedCopies(), 4);
}

TEST_F(ToolkitInDialog, ThePrintRequestsBusyCursorEndsWithTheUsersAction) {
  // The busy cursor is still on when the callbacks of Apply run, and is off once the user's action
  // has returned. The start value of -1 would show that the callback never ran.
  ZAVPrintDialog* dialog = Open();
  // Runs after the dialog's own Apply, which prints.
  int busyAfterPrinting = -1;
  dialog->AddAnalyseNotificationCB(
      dialog, dialog->GetDiaAPPLYNotification()->IsA(),
      [&](ZAVCommand*, ZAVNotification*, void*) { busyAfterPrinting = InteractiveApplication()->GetBusyCursor(); },
      nullptr);
  ASSERT_TRUE(Apply());
  ASSERT_EQ(Jobs().size(), 1u);
  EXPECT_EQ(busyAfterPrinting, 1);
  EXPECT_EQ(InteractiveApplication()->GetBusyCursor(), 0);
  ASSERT_TRUE(OK());
  EXPECT_EQ(InteractiveApplication()->GetBusyCursor(), 0);
}

TEST_F(ToolkitInDialog, ThePrintDialogShowsOKApplyAndCancelAndNothingElse) {
  Open();
  // Only the first rendered line is searched, the one with the buttons, so the word "Close"
  // elsewhere in the dialog would not matter.
  const std::string firstLine = Render().substr(0, Render().find('\n'));
  EXPECT_THAT(firstLine, HasSubstr("[OK] [Apply] [Cancel]"));
  EXPECT_THAT(firstLine, testing::Not(HasSubstr("Close")));
}
