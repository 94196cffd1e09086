// The external printer's status and schedule on the printer panel, and the one
// time-out that refreshes them.
#include "PrinterPanelFixture.h"
#include "ZAVIPrinterManager.h"
#include "ZAVPrintCoreTestControl.h"

#include <functional>

namespace {

// Opens the printer panel with an external printer as the default and checks the status and
// schedule texts and the time-out that refreshes them. SetUp gives two printers and an external
// manager that knows "Queue A". The tests then change the manager or the default printer, fire the
// time-outs by hand, and read the panel's controls and the manager's count of status requests. The
// manager must be set before Open, since a panel opened without one has no status controls.
class ExternalStatusTest : public PrinterPanelTest {
protected:
  void SetUp() override {
    PrinterPanelTest::SetUp();
    // The 1 is the index of the default printer, so each test starts with "Queue A", the external
    // one, as the default.
    ZAVPrintCoreTestControl::SetPrinters({Own("Office PDF", "PDF"), External("Queue A")}, 1);
    _external = ZAVSmartPtr<ZAVIPrinterManager>::Adopt(new ZAVIPrinterManager);
    _external->AddPrinter("Queue A", "Idle", "Tonight");
    _external->SetScheduling(1);
    ZAVPrinterManager::SetIPrinterManager(_external.get());
  }
  std::string Title(const std::string& path) const { return Control(path)->GetTitle().Str(); }
  // Counts on the application, not on one panel: two armed panels give 2.
  int Pending() const { return InteractiveApplication()->CountTimeOuts(); }

  // The fixture's own reference lets a test go on reading the manager after
  // SetIPrinterManager(nullptr).
  ZAVSmartPtr<ZAVIPrinterManager> _external;
};

TEST_F(ExternalStatusTest, AnExternalDefaultShowsItsTextsAndArmsTheRefresh) {
  ZAVPrinterDialog* panel = Open();
  EXPECT_EQ(Title("Printer/Status1"), "Idle");
  EXPECT_EQ(Title("Printer/Schedule1"), "Tonight");
  EXPECT_EQ(Control("Printer/Schedule")->GetVisibility(), ZAVDlgHide);
  EXPECT_EQ(Control("Printer/StatusMore")->GetSensitivity(), ZAVDlgEnable);
  EXPECT_EQ(panel->IsStatusRefreshArmed(), 1);
  EXPECT_EQ(Pending(), 1);

  _external->SetStatusText("Queue A", "Printing");
  // The one pending time-out fires and the panel reads the manager again.
  EXPECT_EQ(ZAVDlgUser::FireTimeOuts(), 1);
  EXPECT_EQ(Title("Printer/Status1"), "Printing");
  EXPECT_EQ(Pending(), 1);  // armed again

  // A failing call shows the manager's reason in place of the text.
  _external->SetFailure("Queue A", "Service unreachable");
  ZAVDlgUser::FireTimeOuts();
  EXPECT_EQ(Title("Printer/Status1"), "Service unreachable");
}

TEST_F(ExternalStatusTest, AChangeToAnotherPrinterDisarmsTheRefreshAndHidesTheTexts) {
  ZAVPrinterDialog* panel = Open();
  ASSERT_TRUE(Select("Printer/PrinterList", 0));
  EXPECT_EQ(panel->IsStatusRefreshArmed(), 0);
  EXPECT_EQ(Pending(), 0);
  EXPECT_EQ(Control("Printer/Status1")->GetVisibility(), ZAVDlgHide);
  EXPECT_EQ(Control("Printer/Scheduling")->GetSensitivity(), ZAVDlgDisable);
  // Taken after the selection, so that a request made by the selection itself does not count
  // against the time-out.
  const int asked = _external->GetStatusRequestCount();
  EXPECT_EQ(ZAVDlgUser::FireTimeOuts(), 0);
  EXPECT_EQ(_external->GetStatusRequestCount(), asked);

  ASSERT_TRUE(Select("Printer/PrinterList", 1));
  EXPECT_EQ(Pending(), 1);
  EXPECT_EQ(Control("Printer/Status1")->GetVisibility(), ZAVDlgShow);
}

// The refresh ends by itself once it has nothing to show: the default printer is
// no longer external (changed elsewhere than in the panel), or the external
// printer manager is gone.
TEST_F(ExternalStatusTest, TheRefreshStopsWhenThereIsNoExternalDefaultToShow) {
  struct Row {
    const char* name;
    std::function<void()> change;
  };
  const Row rows[] = {
      {"another default", [] { ZAVPrinterManager::SetDefaultPrinterIndex(0); }},
      {"no external manager", [] { ZAVPrinterManager::SetIPrinterManager(nullptr); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Both settings are put back for each row, because the row before has changed one of them.
    ZAVPrinterManager::SetDefaultPrinterIndex(1);
    ZAVPrinterManager::SetIPrinterManager(_external.get());
    ZAVPrinterDialog* panel = Open();
    ASSERT_EQ(Pending(), 1);
    const int asked = _external->GetStatusRequestCount();
    row.change();
    // The change did not go through the panel, so its time-out is still pending and fires once. It
    // then finds nothing to show, asks the manager for no status and does not arm itself again.
    EXPECT_EQ(ZAVDlgUser::FireTimeOuts(), 1);
    EXPECT_EQ(Pending(), 0);
    EXPECT_EQ(panel->IsStatusRefreshArmed(), 0);
    EXPECT_EQ(_external->GetStatusRequestCount(), asked);
    Close();
  }
}

TEST_F(ExternalStatusTest, NoTimeOutReachesAPanelThatIsGone) {
  Open();
  ZAVDlgDialog* first = _window;
  auto* second = new ZAVDlgDialog(InteractiveApplication(), "Second", 0xe00);
  auto* other = new ZAVPrinterDialog(second, "Printer", 0x40000, 0);  // clears the class-wide flag
  EXPECT_EQ(Pending(), 2);
  ZAVCommandDeletion(first);  // its time-out goes with it, whatever the flag said
  _window = nullptr;
  EXPECT_EQ(Pending(), 1);
  // The time-out left is the second panel's, which arms itself again.
  EXPECT_EQ(ZAVDlgUser::FireTimeOuts(), 1);
  EXPECT_EQ(other->IsStatusRefreshArmed(), 1);
  ZAVCommandDeletion(second);
  EXPECT_EQ(Pending(), 0);
}

TEST_F(ExternalStatusTest, WithoutExternalPrintersThereAreNoStatusControls) {
  ZAVPrinterManager::SetIPrinterManager(nullptr);
  Open();
  EXPECT_EQ(ZAVDlgUser::Find(_panel, "Status1"), nullptr);
  EXPECT_EQ(Pending(), 0);
}

TEST_F(ExternalStatusTest, TheStatusAndScheduleButtonsOpenTheManagersDialogs) {
  _external->SetStatusDialogFactory(
      [](ZAVDialog* parent, const ZAVPrinter&) -> ZAVDialog* { return new ZAVDlgDialog(parent, "QueueStatus", 0xe00); });
  Open();
  ASSERT_TRUE(Press("Printer/StatusMore"));
  EXPECT_NE(ZAVDlgUser::Find(_panel, "QueueStatus"), nullptr);
  ASSERT_TRUE(Press("Printer/Scheduling"));  // no schedule dialog: nothing shown
  EXPECT_EQ(ZAVDlgUser::Find(_panel, "QueueSchedule"), nullptr);

  _external->SetScheduleText("Queue A", "Tomorrow");
  // The dispatch alone brings the new schedule to the open panel; no time-out is fired here.
  ZAVPrinterManager::DispatchExtendedOptionsInfoChanged();
  EXPECT_EQ(Title("Printer/Schedule1"), "Tomorrow");
}

}  // namespace
