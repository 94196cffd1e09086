// The printer panel: groups, the offered list, the default printer and its
// previous value, the filter handed over, the properties paths and the lists kept
// between openings.
#include "PrinterPanelFixture.h"
#include "ZAVIPrinterManager.h"
#include "ZAVPrintCoreTestControl.h"
#include "ZAVWinSpooler.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Three orders meet here: the printer list's, the filter's and the group's. The names stored for
// the group decide the order of the combo, and the filter only takes lines away.
TEST_F(PrinterPanelTest, TheOfferedListIsTheGroupKeptByTheFilterInGroupOrder) {
  FourPrinters(1);
  StoreGroups({{"Plots", "Draft PDF,Office Laser 2,Office PDF"}, {"Empty", ""}});
  ZAVPrinterDialog* panel = Open();
  EXPECT_THAT(ComboLines("Printer/PrinterGroupList"), ElementsAre("All printers", "Plots", "Empty"));
  EXPECT_THAT(ComboLines("Printer/PrinterList"), ElementsAre("Office PDF", "Plan SVG", "Office Laser 2", "Draft PDF"));
  EXPECT_EQ(Control<ZAVDlgCombo>("Printer/PrinterList")->GetSelect(), 1);  // the default's line

  // Indices 3, 0 and 1 are Draft PDF, Office PDF and Plan SVG. Within "Plots" the filter removes
  // Office Laser 2, and Plan SVG is no member, which leaves Draft PDF and Office PDF. By printer
  // index the two would stand the other way round.
  const int kept[] = {3, 0, 1};  // the filter's own order does not count
  panel->SetPrinterFilter(kept, 3);
  ASSERT_TRUE(Select("Printer/PrinterGroupList", 1));
  EXPECT_THAT(ComboLines("Printer/PrinterList"), ElementsAre("Draft PDF", "Office PDF"));

  // Every line maps to its printer through the offered list.
  for (int line = 0; line < 2; ++line) {
    ASSERT_TRUE(Select("Printer/PrinterList", line));
    EXPECT_EQ(DefaultName(), ComboLines("Printer/PrinterList")[static_cast<size_t>(line)]);
    EXPECT_EQ(panel->GetCurrentPrinter().GetDescription().Str(), DefaultName());
  }
}

TEST_F(PrinterPanelTest, ThePreviousDefaultIsTheOneBeforeTheFirstChange) {
  FourPrinters(0);
  ZAVPrinterDialog* panel = Open();
  EXPECT_EQ(Previous(panel), -100);  // E_FAIL: negative as a 32-bit result
  int index = 0;
  EXPECT_LT(panel->GetPreviousDefaultPrinterIndex(index), 0);
  // Two changes in a row, from 0 to 2 and then to 3: the previous default stays at 0, because only
  // the first change records it. Storing each step would leave 2, and a restore would then miss
  // the printer the user began with.
  ASSERT_TRUE(Select("Printer/PrinterList", 2));
  ASSERT_TRUE(Select("Printer/PrinterList", 3));
  EXPECT_EQ(ZAVPrinterManager::GetDefaultPrinterIndex(), 3);
  EXPECT_EQ(Previous(panel), 0);
  // After this reset the panel is as if no change had been made, and asking for the previous
  // default fails again.
  panel->SetPreviousDefaultPrinterIndexToNULL();
  EXPECT_EQ(Previous(panel), -100);
}

TEST_F(PrinterPanelTest, AGroupThatMovesTheDefaultRemembersItAndAnEmptyGroupLeavesIt) {
  FourPrinters(0);
  StoreGroups({{"Plans", "Plan SVG"}, {"Empty", ""}});
  ZAVPrinterDialog* panel = Open();
  // The recorder is made after the panel has opened, so the single entry expected below comes from
  // the group change alone.
  ZAVNotificationRecorder modified({"ZAVPrinterDialogModifyNotification"});
  // Office PDF is not in "Plans", so the default has to move to the only printer offered. The old
  // index 0 is remembered just as if the user had picked another printer in the list.
  ASSERT_TRUE(Select("Printer/PrinterGroupList", 1));
  EXPECT_EQ(DefaultName(), "Plan SVG");
  EXPECT_EQ(Previous(panel), 0);
  EXPECT_EQ(modified.Entries().size(), 1u);

  // The box blocks, so its answer must be ready before the selection that raises it.
  Answer("NoPrinterInGroup", ZAVDlgNotifyOK);
  ASSERT_TRUE(Select("Printer/PrinterGroupList", 2));
  EXPECT_EQ(DefaultName(), "Plan SVG");  // nothing offered, nothing chosen
  EXPECT_THAT(ComboLines("Printer/PrinterList"), IsEmpty());
  EXPECT_EQ(_window->GetOKSensitivity(), ZAVDlgDisable);
  EXPECT_EQ(_window->GetAPPLYSensitivity(), ZAVDlgDisable);
  EXPECT_EQ(Control("Printer/Properties")->GetSensitivity(), ZAVDlgDisable);
  // The last box shown is the one raised by the empty group. Its style and text are compared
  // exactly, the line breaks included, so a change of wording in the panel has to be repeated
  // here.
  const ZAVDlgBoxRecord& box = ZAVDlgBoxes::Shown().back();
  EXPECT_EQ(box.name, "NoPrinterInGroup");
  EXPECT_EQ(box.style, 0x4140200u);
  EXPECT_EQ(box.title, "Warning");
  EXPECT_EQ(box.text, "No printers is selected, printing is \ntherefore not allowed.");
  EXPECT_TRUE(box.blocking);
  // The empty group is remembered too, although nothing in it can be chosen.
  EXPECT_EQ(ZAVPrinterDialog::_groupIndex, 2);

  // Going back to a group with printers must undo the disabling, or the user would be locked out
  // of OK after one look at an empty group.
  ASSERT_TRUE(Select("Printer/PrinterGroupList", 0));
  EXPECT_EQ(_window->GetOKSensitivity(), ZAVDlgEnable);
  EXPECT_EQ(Control("Printer/Properties")->GetSensitivity(), ZAVDlgEnable);
}

// The group index and the filter are static members, so they outlive the panel and shape the next
// one. A test that needs another start has to set them itself.
TEST_F(PrinterPanelTest, TheNextPanelStartsWithTheRememberedGroupAndFilter) {
  FourPrinters(0);
  StoreGroups({{"Plans", "Plan SVG,Draft PDF"}});
  ZAVPrinterDialog* panel = Open();
  ASSERT_TRUE(Select("Printer/PrinterGroupList", 1));
  const int some[] = {3};
  // The default moves twice here: the group takes it from Office PDF to Plan SVG, and this filter,
  // which keeps index 3 alone, takes it on to Draft PDF.
  panel->SetPrinterFilter(some, 1);
  EXPECT_EQ(ZAVPrinterDialog::_isPrintersFiltred, 1);
  EXPECT_EQ(DefaultName(), "Draft PDF");
  Close();

  Open();
  EXPECT_EQ(Control<ZAVDlgCombo>("Printer/PrinterGroupList")->GetSelect(), 1);
  EXPECT_THAT(ComboLines("Printer/PrinterList"), ElementsAre("Draft PDF"));
  Close();

  // A printer that has gone is dropped from the remembered filter; a filter left
  // with none offers every printer again.
  ZAVPrintCoreTestControl::SetPrinters({Own("Office PDF", "PDF"), Own("Plan SVG", "SVG")}, 0);
  // The group is put back to all printers so that only the remembered filter can narrow the list.
  // With "Plans" still chosen, Plan SVG alone would be offered and the filter's reset could not be
  // seen.
  ZAVPrinterDialog::_groupIndex = 0;
  Open();
  EXPECT_THAT(ComboLines("Printer/PrinterList"), ElementsAre("Office PDF", "Plan SVG"));
  // Draft PDF was the only name in the filter and is gone, so the name list is refilled with both
  // present printers and the flag is cleared.
  EXPECT_EQ(ZAVPrinterDialog::_filteredPrinterNameList.Size(), 2);
  EXPECT_EQ(ZAVPrinterDialog::_isPrintersFiltred, 0);
}

TEST_F(PrinterPanelTest, AFilterOfAllPrintersIsNotRememberedAndAnEmptyOneIsIgnored) {
  FourPrinters(0);
  ZAVPrinterDialog* panel = Open();
  const int all[] = {0, 1, 2, 3};
  // Keeping all four printers is the same as no filter, so the flag stays 0.
  panel->SetPrinterFilter(all, 4);
  EXPECT_EQ(ZAVPrinterDialog::_isPrintersFiltred, 0);
  // A count of zero and a null array are both ignored, so the list stays as it was instead of
  // turning empty.
  panel->SetPrinterFilter(all, 0);
  panel->SetPrinterFilter(nullptr, 3);
  // There are four printers, so 9 is out of range. The whole call is refused, not just the bad
  // entry: otherwise index 1 would leave Plan SVG as the only line.
  const int bad[] = {1, 9};
  panel->SetPrinterFilter(bad, 2);  // an index that names no printer
  EXPECT_EQ(ComboLines("Printer/PrinterList").size(), 4u);
}

TEST_F(PrinterPanelTest, SetOutputPrinterChoosesOnlyAnOfferedPrinter) {
  FourPrinters(0);
  StoreGroups({{"Plans", "Plan SVG,Draft PDF"}});
  ZAVPrinterDialog* panel = Open();
  ASSERT_TRUE(Select("Printer/PrinterGroupList", 1));  // offered: Plan SVG, Draft PDF
  panel->SetOutputPrinter("Draft PDF");                // index 3, offered at line 1
  EXPECT_EQ(DefaultName(), "Draft PDF");
  EXPECT_EQ(Control<ZAVDlgCombo>("Printer/PrinterList")->GetSelect(), 1);
  // Office PDF exists but lies outside the group, and "Nobody" does not exist at all. Both leave
  // the default and the selected line alone.
  panel->SetOutputPrinter("Office PDF");  // not offered
  panel->SetOutputPrinter("Nobody");
  EXPECT_EQ(DefaultName(), "Draft PDF");
  EXPECT_EQ(Control<ZAVDlgCombo>("Printer/PrinterList")->GetSelect(), 1);
}

TEST_F(PrinterPanelTest, NoPrinterAtAllLeavesTheFrameInsensitiveAndAnEmptyCurrentPrinter) {
  // An empty list goes with a default index of -1. The panel must still open, and asking for the
  // current printer gives an empty printer instead of an index into nothing.
  ZAVPrintCoreTestControl::SetPrinters({}, -1);
  ZAVPrinterDialog* panel = Open();
  EXPECT_EQ(panel->GetSensitivity(), ZAVDlgDisable);
  EXPECT_THAT(ComboLines("Printer/PrinterList"), IsEmpty());
  EXPECT_EQ(panel->GetCurrentPrinter().IsEmpty(), 1);
}

TEST_F(PrinterPanelTest, AChangedPrinterListRefillsThePanelOrWarnsWhenNoneIsLeft) {
  FourPrinters(0);
  ZAVPrinterDialog* panel = Open();
  // No call is made on the panel itself: the removal reaches it through the manager's callback,
  // and the combo is filled again from the three printers left.
  ZAVPrinterManager::RemovePrinter(1);
  EXPECT_THAT(ComboLines("Printer/PrinterList"), ElementsAre("Office PDF", "Office Laser 2", "Draft PDF"));

  // Each removal tells the panel; the last one leaves no printer.
  Answer("NoPrinter", ZAVDlgNotifyOK);
  while (ZAVPrinterManager::GetPrinterCount() > 0) ZAVPrinterManager::RemovePrinter(0);
  // The box comes up inside the last RemovePrinter of the loop, which is why the answer was set
  // before it.
  const ZAVDlgBoxRecord& box = ZAVDlgBoxes::Shown().back();
  EXPECT_EQ(box.name, "NoPrinter");
  EXPECT_EQ(box.style, 0x4140200u);
  EXPECT_EQ(box.title, "Warning");
  EXPECT_EQ(box.text,
            "No printers is defined, printing is \ntherefore not allowed. Please use \nPrinter Setup to add printers.");
  EXPECT_EQ(panel->GetSensitivity(), ZAVDlgDisable);
  EXPECT_EQ(_window->GetOKSensitivity(), ZAVDlgDisable);
  // A callback left in the manager would still name the destroyed panel at the next change of the
  // list.
  Close();
  // The panel removed its callbacks when it went.
  EXPECT_EQ(ZAVPrinterManager::GetInstance()->GetCallbackManager().CountCallbacks(ZAVPrinterManager::PrinterChanged), 0);
}

// Indices move when the printer list changes: the filter is found again by its
// printers' names, so an open panel still offers the printers the user chose.
TEST_F(PrinterPanelTest, AChangedPrinterListKeepsTheFilterByItsPrintersNames) {
  FourPrinters(1);
  ZAVPrinterDialog* panel = Open();
  // Filter indices refer to the printer list as it is at the time of the call.
  const int chosen[] = {1, 3};  // Plan SVG, Draft PDF
  panel->SetPrinterFilter(chosen, 2);
  ASSERT_THAT(ComboLines("Printer/PrinterList"), ElementsAre("Plan SVG", "Draft PDF"));
  // The filter {1, 3} has to become {0, 2}. If the old indices were kept, 1 would now mean Office
  // Laser 2 and 3 would name no printer.
  ZAVPrinterManager::RemovePrinter(0);  // every index moves down by one
  EXPECT_THAT(ComboLines("Printer/PrinterList"), ElementsAre("Plan SVG", "Draft PDF"));
  EXPECT_EQ(ZAVPrinterDialog::_isPrintersFiltred, 1);
  ASSERT_TRUE(Select("Printer/PrinterList", 1));
  EXPECT_EQ(DefaultName(), "Draft PDF");
}

TEST_F(PrinterPanelTest, TheCopiesReachASystemPrintersDeviceModeBlock) {
  // The system printer is the default, so the panel's copies belong to it. The spooler needs a
  // queue of the same name to have a device mode block for it.
  FourPrinters(2);
  ZAVWinSpooler::AddQueue("Office Laser 2");
  ZAVPrinterDialog* panel = Open();
  panel->SetCopies(4);
  EXPECT_EQ(panel->GetCopies(), 4);
  EXPECT_EQ(ZAVWinSpooler::GetDevMode("Office Laser 2")->dmCopies, 4);
  // The value is limited to 32767, the largest signed 16-bit number. A plain narrowing would turn
  // 100000 into -31072.
  panel->SetCopies(100000);  // more than the block's 16 bits hold
  EXPECT_EQ(ZAVWinSpooler::GetDevMode("Office Laser 2")->dmCopies, 32767);
}

TEST_F(PrinterPanelTest, TheSystemPropertiesDialogIsOpenedClosedAndItsCopiesKept) {
  FourPrinters(2);
  ZAVWinSpooler::AddQueue("Office Laser 2");
  // The spooler is told to answer that the dialog was confirmed with 3 copies.
  ZAVWinSpooler::SetPropertiesAnswer(1, 3);
  ZAVPrinterDialog* panel = Open();
  ZAVNotificationRecorder modified({"ZAVPrinterDialogModifyNotification"});
  ASSERT_TRUE(Press("Printer/Properties"));
  EXPECT_EQ(ZAVWinSpooler::GetPropertiesCount(), 1);
  // The handle opened for the properties must be closed on each way out, so the count is checked
  // after the confirmed and the cancelled dialog alike.
  EXPECT_EQ(ZAVWinSpooler::GetOpenHandleCount(), 0);
  EXPECT_EQ(panel->GetCopies(), 3);
  EXPECT_EQ(modified.Entries().size(), 1u);

  // Cancelled: nothing changes, the handle is closed all the same.
  ZAVWinSpooler::SetPropertiesAnswer(0, 7);
  ASSERT_TRUE(Press("Printer/Properties"));
  EXPECT_EQ(panel->GetCopies(), 3);
  EXPECT_EQ(ZAVWinSpooler::GetOpenHandleCount(), 0);

  // When the printer cannot be opened, the user gets a message in place of the dialog.
  ZAVWinSpooler::SetOpenRefused("Office Laser 2", 1);
  Answer("UpdatePrinterConfiguration", ZAVDlgNotifyOK);
  ASSERT_TRUE(Press("Printer/Properties"));
  EXPECT_EQ(ZAVDlgBoxes::Shown().back().text, "Insufficient rights to update printer properties.");
  EXPECT_EQ(ZAVDlgBoxes::Shown().back().style, 0x10140200u);
  EXPECT_EQ(ZAVDlgBoxes::Shown().back().title, "Printer Properties");
}

// The system printer's own paper, as its confirmed properties leave it, becomes
// the default paper of printing; a cancelled dialog leaves it.
TEST_F(PrinterPanelTest, ConfirmedSystemPropertiesMakeThePrintersDefaultFormTheDefaultPaper) {
  ZAVPrinter laser = System("Office Laser 2");
  // The default form is A3 and the printing defaults below start at A4, so the two cannot be
  // confused. Only the names are compared.
  laser.SetDefaultForm(ZAVPrintForm("A3", 0.f, 0.f));
  ZAVPrintCoreTestControl::SetPrinters({Own("Office PDF", "PDF"), laser}, 1);
  ZAVWinSpooler::AddQueue("Office Laser 2");
  ZAVPrintParameters defaults;
  defaults.SetCurrentForm(ZAVPrintForm("A4", 0.f, 0.f));
  // A scale other than 1 is a witness: if confirming replaced all the parameters and not just the
  // form, 0.5 would be lost.
  defaults.SetScale(0.5f);
  ZAVPrinterManager::SetDefaultParameters(defaults);
  Open();
  // The cancelled run comes first, while the paper is still A4. After a confirmed run it would be
  // A3 already, and a wrong change could not be seen.
  ZAVWinSpooler::SetPropertiesAnswer(0, 1);
  ASSERT_TRUE(Press("Printer/Properties"));
  EXPECT_EQ(ZAVPrinterManager::GetDefaultParameters().GetCurrentForm().GetUnicodeName().Str(), "A4");
  ZAVWinSpooler::SetPropertiesAnswer(1, 1);
  ASSERT_TRUE(Press("Printer/Properties"));
  EXPECT_EQ(ZAVPrinterManager::GetDefaultParameters().GetCurrentForm().GetUnicodeName().Str(), "A3");
  EXPECT_FLOAT_EQ(ZAVPrinterManager::GetDefaultParameters().GetScale(), 0.5f);  // the paper alone
}

TEST_F(PrinterPanelTest, AnExternalPrinterWithoutConfigurationDialogShowsTheManagersError) {
  ZAVPrintCoreTestControl::SetPrinters({Own("Office PDF", "PDF"), External("Queue A")}, 1);
  ZAVSmartPtr<ZAVIPrinterManager> external = ZAVSmartPtr<ZAVIPrinterManager>::Adopt(new ZAVIPrinterManager);
  external->AddPrinter("Queue A", "Idle");
  // Without a factory the manager cannot make a configuration dialog, and the panel shows the
  // manager's own error text in a box.
  external->SetConfigureDialogFactory(nullptr, "The service is not running");
  ZAVPrinterManager::SetIPrinterManager(external.get());
  Open();
  Answer("Error", ZAVDlgNotifyOK);
  ASSERT_TRUE(Press("Printer/Properties"));
  EXPECT_EQ(ZAVDlgBoxes::Shown().back().text, "The service is not running");
  EXPECT_EQ(ZAVDlgBoxes::Shown().back().title, "Printer Manager Error");
  EXPECT_EQ(ZAVDlgBoxes::Shown().back().style, 0x10100000u);

  // The factory only creates the dialog, below the parent it is given. That it is found under the
  // panel and visible shows that the panel passes a parent within itself and does the showing.
  external->SetConfigureDialogFactory(
      [](ZAVDialog* parent, const ZAVPrinter&) -> ZAVDialog* { return new ZAVDlgDialog(parent, "QueueSetup", 0xe00); });
  ASSERT_TRUE(Press("Printer/Properties"));
  ZAVDialog* setup = ZAVDlgUser::Find(_panel, "QueueSetup");
  ASSERT_NE(setup, nullptr);
  EXPECT_EQ(setup->GetVisibility(), ZAVDlgShow);
}

TEST_F(PrinterPanelTest, TheConfigurationOKSavesTheManagersPrinterAndRefillsBothCombosOnce) {
  FourPrinters(0);
  StoreGroups({{"Plans", "Plan SVG"}});
  ZAVPrinterDialog* panel = Open();
  // This changes the manager's printer in memory. Nothing is saved until the callback runs.
  ZAVPrinterManager::GetPrinterFromIndex(0)->SetLanguage("SVG");
  // The callback is called directly with null arguments, so it has to work from the panel's own
  // state. The second call shows that the combo is cleared before it is filled, as each group
  // would otherwise appear twice.
  panel->cb_OKConfigureDlg(nullptr, nullptr, nullptr);
  panel->cb_OKConfigureDlg(nullptr, nullptr, nullptr);
  EXPECT_THAT(ComboLines("Printer/PrinterGroupList"), ElementsAre("All printers", "Plans"));
  // A new printer object that knows only its setting name reads the description back, so the
  // language found comes from the store and not from the object changed above.
  ZAVPrinter stored("", ZAVPrinterSettingName("Office PDF"), "", 1);
  ASSERT_EQ(stored.RetrieveDescription(), S_OK);
  EXPECT_EQ(stored.GetLanguage().Str(), "SVG");
}

}  // namespace
