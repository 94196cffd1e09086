// The add-printer dialog: its choices and layout, and what OK and Cancel do with
// a printer manager frame, or any other father.
#include "PrinterManagerFixture.h"
#include "ZAVAddPrinterDialog.h"
#include "ZAVExternalPrinterSetupDialog.h"
#include "ZAVIPrinterManager.h"
#include "ZAVPrintCoreTestControl.h"
#include "ZAVWinSpooler.h"

#include <functional>
#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

// Extends the manager fixture, so the dialog under test is reached through the manager's own
// button, as a user would reach it.
class AddPrinterTest : public PrinterManagerTest {
protected:
  // The add-printer dialog the manager opened from "AddPrinter".
  ZAVAddPrinterDialog* OpenAdd() {
    // A test may have opened the manager already, for instance to leave a configuration open
    // first; that window is then reused.
    if (!_dialog) Open();
    if (!Press("AddPrinter")) return nullptr;
    return static_cast<ZAVAddPrinterDialog*>(ZAVDlgUser::Find(_dialog, "AddPrinterDialog"));
  }
  static std::vector<std::string> Rows(ZAVDialog* dialog) {
    // A row without a child keeps "-". Each entry joins name and justification, as in
    // "AddPrtLabel/30"; if two children shared a row, the later one would replace the earlier.
    std::vector<std::string> rows(8, "-");
    for (ZAVDialog* c : dialog->GetChildren()) {
      const auto& g = c->GetGridConstraints();
      if (g.row >= 0 && g.row < 8) rows[static_cast<size_t>(g.row)] = c->GetName().Str() + "/" + std::to_string(g.justification);
    }
    return rows;
  }
};

// Each choice takes two rows, a button and its label, so two choices fill rows 2 to 5 and rows 6
// and 7 stay "-".
TEST_F(AddPrinterTest, WithoutAnExternalManagerTwoChoicesInOneColumnAndOwnDriversChecked) {
  FivePrinters(0);
  ZAVAddPrinterDialog* add = OpenAdd();
  ASSERT_NE(add, nullptr);
  EXPECT_EQ(add->GetStyle(), 0x40e01u);
  EXPECT_THAT(Rows(add), ElementsAre("AddPrtLabel/30", "BlancLabel/30", "WindowsAddPrtButn/30",
                                     "WindowsAddPrtLabel/30", "UnixAddDrvButn/30", "UnixAddDrvLabel/30", "-", "-"));
  auto* own = static_cast<ZAVDlgRadioButton*>(ZAVDlgUser::Find(add, "UnixAddDrvButn"));
  EXPECT_EQ(own->GetState(), ZAVDlgCheck);
  EXPECT_EQ(add->GetPrinterType(), 0);
  // Checking one button must release the other: the type goes from 0 to 1 and the own-driver
  // button reads unchecked, though the test did not touch it.
  ASSERT_TRUE(ZAVDlgUser::Check(ZAVDlgUser::Find(add, "WindowsAddPrtButn"), 1));
  EXPECT_EQ(add->GetPrinterType(), 1);
  EXPECT_EQ(own->GetState(), ZAVDlgUncheck);
  // The menu's actions wait for the next selection.
  EXPECT_FALSE(Sensitive("RemoveItem"));
  EXPECT_FALSE(Sensitive("ConfigureItem"));
}

TEST_F(AddPrinterTest, AnExternalManagerAddsTheThirdChoiceOnTheLastRows) {
  FivePrinters(0);
  auto external = ZAVSmartPtr<ZAVIPrinterManager>::Adopt(new ZAVIPrinterManager);
  // The external manager is set before the dialog opens, and the two rows that are otherwise empty
  // are then filled.
  ZAVPrinterManager::SetIPrinterManager(external.get());
  ZAVAddPrinterDialog* add = OpenAdd();
  ASSERT_NE(add, nullptr);
  const auto rows = Rows(add);
  EXPECT_EQ(rows[6], "ExternDrvManagButn/30");
  EXPECT_EQ(rows[7], "ExternDrvManagLabel/2");
}

TEST_F(AddPrinterTest, CancelAndTheWindowCloseAddNothing) {
  FivePrinters(0);
  // Both passes use the same manager window, since OpenAdd opens it only once. The second pass
  // therefore also shows that the dialog can be opened again after a Cancel.
  for (bool close : {false, true}) {
    SCOPED_TRACE(close ? "close" : "cancel");
    ZAVAddPrinterDialog* add = OpenAdd();
    ASSERT_NE(add, nullptr);
    ASSERT_TRUE(close ? ZAVDlgUser::CloseWindow(add) : ZAVDlgUser::PressCancel(add));
    EXPECT_EQ(ZAVDlgUser::Find(_dialog, "AddPrinterDialog"), nullptr);
    EXPECT_EQ(ZAVPrinterManager::GetPrinterCount(), 5);
  }
}

TEST_F(AddPrinterTest, OKIsHandledWhateverTheOldSwitchSays) {
  FivePrinters(0);
  // The null value leaves the variable unset during the test, and the guard puts back whatever the
  // environment held.
  ScopedEnv oldFrame("ZAVQTVOldPrinterFrame", nullptr);
  ZAVAddPrinterDialog* add = OpenAdd();
  ASSERT_NE(add, nullptr);
  // The recorder starts once the dialog is open, so it sees only the notifications that follow
  // from pressing OK.
  ZAVNotificationRecorder closes({"ZAVDlgWindCloseNotification"});
  ASSERT_TRUE(ZAVDlgUser::PressOK(add));
  EXPECT_EQ(ZAVDlgUser::Find(_dialog, "AddPrinterDialog"), nullptr);
  ASSERT_EQ(closes.Takers("ZAVDlgWindCloseNotification").size(), 1u);
  // One taker is expected, and its path must be the frame's: the close is handled once, by the
  // manager frame and by no other command.
  EXPECT_EQ(closes.Takers("ZAVDlgWindCloseNotification")[0], Frame()->GetPath().Str());
}

TEST_F(AddPrinterTest, AFatherThatIsNoManagerFrameGetsNothingAdded) {
  FivePrinters(0);
  // A plain dialog stands in as father. OK must still close the add-printer dialog, with the count
  // left at 5.
  auto* window = new ZAVDlgDialog(InteractiveApplication(), "Other", 0x2e00);
  auto* add = new ZAVAddPrinterDialog(window, "AddPrinterDialog");
  add->SetVisibility(ZAVDlgShow);
  ASSERT_TRUE(ZAVDlgUser::PressOK(add));
  EXPECT_EQ(ZAVDlgUser::Find(window, "AddPrinterDialog"), nullptr);
  EXPECT_EQ(ZAVPrinterManager::GetPrinterCount(), 5);
  // TearDown deletes only the manager dialog, so a window made by the test itself has to be
  // deleted here.
  ZAVCommandDeletion(window);
}

}  // namespace

namespace {

// Shares the steps up to the open configuration dialog, so that each test starts where the new
// printer is pending but not yet in the manager.
class AddOwnDriverPrinterTest : public AddPrinterTest {
protected:
  // OK on the add-printer dialog with the own-driver choice: the configuration opens.
  ZAVDlgDialog* StartAdding() {
    ZAVAddPrinterDialog* add = OpenAdd();
    // No button is checked first: this relies on the own-driver choice being the one checked when
    // the dialog opens.
    if (!add || !ZAVDlgUser::PressOK(add)) return nullptr;
    auto* configure = static_cast<ZAVDlgDialog*>(ZAVDlgUser::Find(_dialog, "PrinterConfigureDialog"));
    // A new printer has no language yet: the user picks the first.
    if (configure) {
      // EXPECT is used because a failing ASSERT returns without a value, which does not compile in
      // a function that returns a pointer.
      EXPECT_TRUE(ZAVDlgUser::Select(ZAVDlgUser::Find(configure, "LangCombo"), 0));
    }
    return configure;
  }
};

TEST_F(AddOwnDriverPrinterTest, TheConfigurationOfANewPrinterAddsAndStoresItOnOK) {
  FivePrinters(0);
  ZAVDlgDialog* configure = StartAdding();
  ASSERT_NE(configure, nullptr);
  EXPECT_EQ(Frame()->GetMode(), ZAVPrinterManagerFrame::eAddingPrinter);
  // Until OK the new printer exists only as the frame's pending printer, which is why the count
  // below is still 5.
  ASSERT_NE(Frame()->GetPendingPrinter(), nullptr);
  EXPECT_EQ(Frame()->GetPendingPrinter()->GetDescription().Str(), "New printer 1");
  EXPECT_EQ(ZAVPrinterManager::GetPrinterCount(), 5);
  ASSERT_TRUE(ZAVDlgUser::Type(ZAVDlgUser::Find(configure, "DescEdit"), "Plot Room PDF"));
  ASSERT_TRUE(ZAVDlgUser::PressOK(configure));
  EXPECT_EQ(Frame()->GetMode(), ZAVPrinterManagerFrame::eIdle);
  EXPECT_EQ(Frame()->GetPendingPrinter(), nullptr);
  EXPECT_EQ(Descriptions().back(), "Plot Room PDF");
  // Stored: a new session finds it.
  ZAVPrintCoreTestControl::ResetPrinterManager();
  // The reset dropped the list in memory, so a printer found after this read can only come from
  // the store.
  ZAVPrinterManager::ReadPrinterList();
  const ZAVPrinter* added = ZAVPrinterManager::GetPrinterFromName("Plot Room PDF");
  ASSERT_NE(added, nullptr);
  EXPECT_TRUE(added->IsDriverUnix());
}

TEST_F(AddOwnDriverPrinterTest, CancellingTheConfigurationAddsNothing) {
  FivePrinters(0);
  ZAVDlgDialog* configure = StartAdding();
  ASSERT_NE(configure, nullptr);
  ASSERT_TRUE(ZAVDlgUser::PressCancel(configure));
  EXPECT_EQ(Frame()->GetMode(), ZAVPrinterManagerFrame::eIdle);
  // After Cancel the frame must hold neither the pending printer nor the dialog; a leftover of
  // either would stand in the way of the next request.
  EXPECT_EQ(Frame()->GetPendingPrinter(), nullptr);
  EXPECT_EQ(ZAVPrinterManager::GetPrinterCount(), 5);
  EXPECT_EQ(Frame()->GetConfigureDialog(), nullptr);
}

TEST_F(AddOwnDriverPrinterTest, APrinterTheManagerRefusesIsReportedAndNothingIsSaved) {
  FivePrinters(0);
  ZAVDlgDialog* configure = StartAdding();
  ASSERT_NE(configure, nullptr);
  // Meanwhile another printer took the new printer's name and storage.
  ZAVPrinter* pending = Frame()->GetPendingPrinter();
  // The rival has the pending printer's description and device name, so the OK further down meets
  // a name and a storage entry already in use.
  auto other = ZAVPrinter_var::Adopt(new ZAVPrinter(pending->GetDescription(), pending->GetDeviceName(), "PDF", 1));
  ASSERT_GE(ZAVPrinterManager::CreatePrinter(other.get()), 0);
  ZAVPrinterManager::SavePrinterList();
  // The answer is given before OK is pressed, because the box is shown and answered while the
  // press is handled.
  Answer("PrinterNotCreated", ZAVDlgNotifyOK);
  ASSERT_TRUE(ZAVDlgUser::PressOK(configure));
  EXPECT_EQ(ZAVDlgBoxes::Shown().back().name, "PrinterNotCreated");
  EXPECT_EQ(ZAVDlgBoxes::Shown().back().style, 0x10140200u);
  // The sixth printer is the rival created above, not the refused one. Comparing the pointer at
  // index 5 also shows that the refused printer did not take the rival's place.
  EXPECT_EQ(ZAVPrinterManager::GetPrinterCount(), 6);
  EXPECT_EQ(ZAVPrinterManager::GetPrinterFromIndex(5), other.get());
  EXPECT_EQ(Frame()->GetPendingPrinter(), nullptr);
}

TEST_F(AddOwnDriverPrinterTest, AConfigureAskedWhileANewPrinterIsConfiguredLeavesTheAddingAlone) {
  FivePrinters(0);
  ZAVDlgDialog* configure = StartAdding();
  ASSERT_NE(configure, nullptr);
  // Back in the list, the user asks to configure another own-driver printer.
  ASSERT_TRUE(SelectLine(1));
  ASSERT_TRUE(Menu("ConfigureItem"));
  EXPECT_EQ(Frame()->GetConfigureDialog(), configure);
  EXPECT_EQ(Frame()->GetMode(), ZAVPrinterManagerFrame::eAddingPrinter);
  ASSERT_TRUE(ZAVDlgUser::Type(ZAVDlgUser::Find(configure, "DescEdit"), "Plot Room PDF"));
  ASSERT_TRUE(ZAVDlgUser::PressOK(configure));
  EXPECT_EQ(ZAVPrinterManager::GetPrinterCount(), 6);
  EXPECT_EQ(Descriptions().back(), "Plot Room PDF");
}

// This is the reverse order of the preceding test: the configuration is open first, and the
// request to add comes second.
TEST_F(AddPrinterTest, AddingAnOwnDriverPrinterWhileOneIsConfiguredLeavesTheConfigurationAlone) {
  FivePrinters(0);
  Open();
  ASSERT_TRUE(ZAVDlgUser::ActivateCell(List(), 1, 2));
  auto* configure = static_cast<ZAVDlgDialog*>(ZAVDlgUser::Find(_dialog, "PrinterConfigureDialog"));
  ASSERT_NE(configure, nullptr);
  ZAVAddPrinterDialog* add = OpenAdd();
  ASSERT_NE(add, nullptr);
  ASSERT_TRUE(ZAVDlgUser::PressOK(add));
  EXPECT_EQ(Frame()->GetConfigureDialog(), configure);
  EXPECT_EQ(Frame()->GetMode(), ZAVPrinterManagerFrame::eConfiguring);
  // While an existing printer is configured, the pending printer is that printer itself, at index
  // 1, and not a new one waiting to be added.
  EXPECT_EQ(Frame()->GetPendingPrinter(), ZAVPrinterManager::GetPrinterFromIndex(1));
  // Its OK saves the printer configured: no new printer is asked for.
  ASSERT_TRUE(ZAVDlgUser::Type(ZAVDlgUser::Find(configure, "DescEdit"), "Plan SVG A1"));
  ASSERT_TRUE(ZAVDlgUser::PressOK(configure));
  for (const auto& box : ZAVDlgBoxes::Shown()) EXPECT_NE(box.name, "PrinterNotCreated");
  // Five lines in the old order, with only the second changed: the line was rewritten in place and
  // nothing was appended.
  EXPECT_THAT(Descriptions(), ElementsAre("Office PDF", "Plan SVG A1", "Office Laser", "Draft PDF", "Queue A"));
  ZAVPrintCoreTestControl::ResetPrinterManager();
  ZAVPrinterManager::ReadPrinterList();
  // An index of 0 or more means that the new name was found in the list read back from the store.
  EXPECT_GE(ZAVPrinterManager::GetPrinterIndex("Plan SVG A1"), 0);
}

TEST_F(PrinterManagerTest, ConfiguringAnOwnDriverPrinterRewritesItsLineOnOKAndOneDialogAtATime) {
  FivePrinters(0);
  Open();
  ASSERT_TRUE(ZAVDlgUser::ActivateCell(List(), 1, 2));
  auto* configure = static_cast<ZAVDlgDialog*>(ZAVDlgUser::Find(_dialog, "PrinterConfigureDialog"));
  ASSERT_NE(configure, nullptr);
  EXPECT_EQ(Frame()->GetMode(), ZAVPrinterManagerFrame::eConfiguring);
  // A second request while it is open opens nothing more.
  ASSERT_TRUE(SelectLine(3));
  ASSERT_TRUE(Menu("ConfigureItem"));
  EXPECT_EQ(Frame()->GetConfigureDialog(), configure);
  EXPECT_EQ(Frame()->GetPendingPrinter(), ZAVPrinterManager::GetPrinterFromIndex(1));

  ASSERT_TRUE(ZAVDlgUser::Type(ZAVDlgUser::Find(configure, "DescEdit"), "Plan SVG A1"));
  ASSERT_TRUE(ZAVDlgUser::PressOK(configure));
  // The configured printer's line, though the selection moved since.
  EXPECT_THAT(Descriptions(), ElementsAre("Office PDF", "Plan SVG A1", "Office Laser", "Draft PDF", "Queue A"));
  EXPECT_EQ(Frame()->GetMode(), ZAVPrinterManagerFrame::eIdle);
  ZAVPrintCoreTestControl::ResetPrinterManager();
  ZAVPrinterManager::ReadPrinterList();
  EXPECT_GE(ZAVPrinterManager::GetPrinterIndex("Plan SVG A1"), 0);
}

}  // namespace

namespace {

TEST_F(AddPrinterTest, ASystemPrinterIsConnectedAndListed) {
  FivePrinters(0);
  ZAVAddPrinterDialog* add = OpenAdd();
  ASSERT_NE(add, nullptr);
  ASSERT_TRUE(ZAVDlgUser::Check(ZAVDlgUser::Find(add, "WindowsAddPrtButn"), 1));
  // The name is handed to the spooler before OK, since the connection is made while the press is
  // handled. A connect count of 1 then shows that it was asked once.
  ZAVWinSpooler::ScriptConnect("Second Floor Laser");
  ASSERT_TRUE(ZAVDlgUser::PressOK(add));
  EXPECT_EQ(ZAVWinSpooler::GetConnectCount(), 1);
  EXPECT_EQ(Descriptions().back(), "Second Floor Laser");
  EXPECT_EQ(Cell(5, 2), "Microsoft Driver");
}

TEST_F(AddPrinterTest, AnExternalPrinterIsSetUpByItsManagerAndListedWhenItsDialogCloses) {
  FivePrinters(0);
  auto external = ZAVSmartPtr<ZAVIPrinterManager>::Adopt(new ZAVIPrinterManager);
  // The setup dialog is installed on the external manager before OK asks for it; the search for
  // "ExternalPrinterSetupDialog" below depends on it.
  ZAVInstallExternalSetupDialog(*external.get());
  ZAVPrinterManager::SetIPrinterManager(external.get());
  ZAVAddPrinterDialog* add = OpenAdd();
  ASSERT_NE(add, nullptr);
  ASSERT_TRUE(ZAVDlgUser::Check(ZAVDlgUser::Find(add, "ExternDrvManagButn"), 1));
  // This OK only leads to the setup dialog. The name of the printer is typed there, and the line
  // appears after that second dialog's own OK.
  ASSERT_TRUE(ZAVDlgUser::PressOK(add));
  ZAVDialog* setup = ZAVDlgUser::Find(_dialog, "ExternalPrinterSetupDialog");
  ASSERT_NE(setup, nullptr);
  ASSERT_TRUE(ZAVDlgUser::Type(ZAVDlgUser::Find(setup, "PrinterName"), "Partner Queue"));
  ASSERT_TRUE(ZAVDlgUser::PressOK(setup));
  EXPECT_EQ(Descriptions().back(), "Partner Queue");
  EXPECT_EQ(Cell(5, 2), "Software Partner Driver");
}

}  // namespace

namespace {

TEST_F(PrinterManagerTest, TheDefaultPrinterRenamedIsStillTheDefaultInTheNextSession) {
  FivePrinters(0);
  Open();
  ASSERT_TRUE(SelectLine(1));
  // The default moves from printer 0 to printer 1 first, so the rename that follows changes the
  // name of the current default.
  ASSERT_TRUE(Menu("SetAsDefaultItem"));
  ASSERT_TRUE(ZAVDlgUser::ActivateCell(List(), 1, 2));
  auto* configure = static_cast<ZAVDlgDialog*>(ZAVDlgUser::Find(_dialog, "PrinterConfigureDialog"));
  ASSERT_NE(configure, nullptr);
  ASSERT_TRUE(ZAVDlgUser::Type(ZAVDlgUser::Find(configure, "DescEdit"), "Plan SVG A1"));
  ASSERT_TRUE(ZAVDlgUser::PressOK(configure));
  ASSERT_TRUE(ZAVDlgUser::PressCancel(_dialog));
  ZAVPrintCoreTestControl::ResetPrinterManager();
  ZAVPrinterManager::ReadPrinterList();
  // A default remembered under the old name "Plan SVG" would match no printer in the list just
  // read. The pointer is checked before its description is used.
  ASSERT_NE(ZAVPrinterManager::GetDefaultPrinter(), nullptr);
  EXPECT_EQ(ZAVPrinterManager::GetDefaultPrinter()->GetDescription().Str(), "Plan SVG A1");
}

TEST_F(PrinterManagerTest, ANameThatReplacesAnotherPrinterReadsTheWholeListAgain) {
  FivePrinters(3);
  Open();
  ASSERT_TRUE(ZAVDlgUser::ActivateCell(List(), 1, 2));
  auto* configure = static_cast<ZAVDlgDialog*>(ZAVDlgUser::Find(_dialog, "PrinterConfigureDialog"));
  ASSERT_NE(configure, nullptr);
  ASSERT_TRUE(ZAVDlgUser::Type(ZAVDlgUser::Find(configure, "DescEdit"), "Office PDF"));
  Answer("SameName", ZAVDlgNotifyOK);
  ASSERT_TRUE(ZAVDlgUser::PressOK(configure));
  EXPECT_THAT(Descriptions(), ElementsAre("Office PDF", "Office Laser", "Draft PDF", "Queue A"));
  // The language tells which printer survived: "SVG" belongs to the renamed one, while the printer
  // that first held the name was "PDF".
  EXPECT_EQ(Cell(0, 2), "SVG");
  // The default line stays on its printer.
  EXPECT_EQ(Frame()->GetDefaultPrinterIndex(), 2);
  EXPECT_THAT(DefaultLines(), ElementsAre(2));
}

}  // namespace

namespace {

TEST_F(AddPrinterTest, TheManagerEndsWithWhateverItOpenedStillOpen) {
  auto external = ZAVSmartPtr<ZAVIPrinterManager>::Adopt(new ZAVIPrinterManager);
  ZAVInstallExternalSetupDialog(*external.get());
  ZAVPrinterManager::SetIPrinterManager(external.get());
  // What is left open when the manager's window ends (each is modeless).
  const struct {
    const char* name;
    // Each function captures the fixture, not the dialog, because every row opens a new manager
    // window and the call must use the current one.
    std::function<void()> open;
  } rows[] = {
      {"PrinterConfigureDialog", [this] { ZAVDlgUser::ActivateCell(List(), 1, 2); }},
      {"AddPrinterDialog", [this] { OpenAdd(); }},
      {"ExportFileSelect", [this] { SelectLine(1) && Menu("ExportItem"); }},
      {"ImportFileSelect", [this] { Press("ImportPrinter"); }},
      {"ExternalPrinterSetupDialog",
       [this] {
         ZAVAddPrinterDialog* add = OpenAdd();
         // The external setup needs two steps, the third choice and then OK. If one fails, no
         // dialog is found and the row is reported by its name.
         if (add && ZAVDlgUser::Check(ZAVDlgUser::Find(add, "ExternDrvManagButn"), 1)) ZAVDlgUser::PressOK(add);
       }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Every row starts again from the same five printers and a new window, so no row depends on
    // what an earlier one left behind.
    FivePrinters(0);
    Open();
    AllowUnscriptedBoxes();
    row.open();
    ZAVDialog* left = ZAVDlgUser::Find(_dialog, row.name);
    ASSERT_NE(left, nullptr);
    ASSERT_TRUE(ZAVDlgUser::PressCancel(_dialog));
    // Deletions may be delayed, so they are carried out before the two checks; otherwise a window
    // already condemned could still count as alive.
    ZAVCommand::RunDelayedDestructions();
    EXPECT_FALSE(ZAVCommand::IsAlive(_dialog));
    EXPECT_FALSE(ZAVCommand::IsAlive(left));
    // The pointer is stale now. Clearing it keeps TearDown from using it after the last row.
    _dialog = nullptr;
  }
}

}  // namespace
