// The two dialogs that add a printer from outside the platform: the system's
// connect-to-printer dialog and the external printer manager's setup dialog.
#include "ZAVClassReset.h"
#include "ZAVExternalPrinterSetupDialog.h"
#include "ZAVIPrinterManager.h"
#include "ZAVPrinterManager.h"
#include "ZAVTestSupport.h"
#include "ZAVWinSpooler.h"

namespace {

class ConnectAndSetup : public ZAVTestFixture {
protected:
  // As a new process would start: every class-wide value forgotten, the files kept.
  static void Restart() { ZAVResetClassState(); }
  // The tests take a negative index as "no such printer" and check for it before they use the
  // index.
  static int IndexOf(const char* description) { return ZAVPrinterManager::GetPrinterIndex(description); }
};

TEST_F(ConnectAndSetup, AConnectedQueueBecomesASystemPrinterThatOutlivesARestart) {
  // The new printer goes to the end of the list, so the count before the connection is also its
  // index afterwards.
  const int before = ZAVPrinterManager::GetPrinterCount();
  // Sets the dialog's answer in advance, so the call below returns without a user. The doubled
  // backslashes are only C++ escapes; the name starts with two and has one before "Laser 5".
  ZAVWinSpooler::ScriptConnect("\\\\print-server\\Laser 5");
  ASSERT_EQ(ConnectToPrinterDlg(nullptr, 0), 1);
  ASSERT_EQ(ZAVPrinterManager::GetPrinterCount(), before + 1);
  ZAVPrinter* laser = ZAVPrinterManager::GetPrinterFromIndex(before);
  EXPECT_EQ(laser->GetDescription().Str(), "\\\\print-server\\Laser 5");
  EXPECT_EQ(laser->GetDeviceName().Str(), "\\\\print-server\\Laser 5");
  EXPECT_FALSE(laser->IsDriverUnix());
  EXPECT_FALSE(laser->IsExternal());

  Restart();  // the printer and its queue are still there
  // Looked up again by description, because the pointer from before the restart belongs to the
  // state that was just forgotten.
  const int index = IndexOf("\\\\print-server\\Laser 5");
  ASSERT_EQ(index, before);
  ZAVPrinterHandle handle = nullptr;
  // Finding the printer only proves that its entry was kept. Opening it by its device name proves
  // that the spooler still has the queue too.
  ASSERT_EQ(OpenPrinterW(ZAVPrinterManager::GetPrinterFromIndex(index)->GetDeviceName(), &handle, nullptr), 1);
  EXPECT_EQ(ClosePrinter(handle), 1);
  EXPECT_EQ(ZAVPrinterManager::GetPrinterCount(), before + 1);
}

TEST_F(ConnectAndSetup, ACancelledOrRefusedConnectionChangesNothing) {
  const int before = ZAVPrinterManager::GetPrinterCount();
  // Copied as the name of a printer that already exists, to be offered below as a duplicate. It
  // needs at least one printer in the list.
  const std::string taken = ZAVPrinterManager::GetPrinterFromIndex(0)->GetDescription().Str();
  ZAVWinSpooler::ScriptConnectCancel();
  // One script is used up per dialog, in order: the cancel, then these four names, which are
  // blank, broken by a line feed, cut by a zero byte, and already taken. The explicit length of 5
  // keeps the zero byte and the "x" after it.
  for (const std::string& refused : {std::string("   "), std::string("Two\nlines"), std::string("Nul\0x", 5), taken})
    ZAVWinSpooler::ScriptConnect(ZAVUnicodeString(refused));
  for (int dialog = 0; dialog < 6; ++dialog) EXPECT_EQ(ConnectToPrinterDlg(nullptr, 0), 0) << dialog;  // last: no script
  // Every call counts, including the sixth, which found no script.
  EXPECT_EQ(ZAVWinSpooler::GetConnectCount(), 6);
  EXPECT_EQ(ZAVPrinterManager::GetPrinterCount(), before);
}

// Adds to the base fixture a registered printer manager service and a parent window for its setup
// dialog. A test installs the setup dialog on the service itself, so the case without one can be
// tested as well.
class ExternalSetup : public ConnectAndSetup {
protected:
  void SetUp() override {
    ConnectAndSetup::SetUp();
    service = ZAVSmartPtr<ZAVIPrinterManager>::Adopt(new ZAVIPrinterManager);
    ZAVPrinterManager::SetIPrinterManager(service.get());
    parent = new ZAVDlgDialog(static_cast<ZAVDialog*>(nullptr), "Manager", 0);
  }
  void TearDown() override {
    // Dropped before the base class tears down, the reverse of the order in SetUp.
    service = {};
    ConnectAndSetup::TearDown();
  }
  // The setup dialog as the printer manager opens it, with its close counted.
  ZAVDlgDialog* OpenSetup() {
    ZAVDialog* dialog = nullptr;
    EXPECT_EQ(service->CreateSetupDialog(parent, dialog), 0);
    // The EXPECT above does not leave the method, so a failed creation ends here, and the tests
    // check for nullptr.
    if (!dialog) return nullptr;
    dialog->SetFather(parent);
    // Subscribed before the dialog is shown, so that no close goes uncounted. The kind of
    // notification is asked from the dialog itself, hence the cast.
    parent->AddAnalyseNotificationCB(dialog, static_cast<ZAVDlgDialog*>(dialog)->GetWindCloseNotification()->IsA(),
                                     ZAVCommand::Method([this](ZAVCommand*, ZAVNotification*, void*) { ++closes; }),
                                     nullptr);
    dialog->SetVisibility(ZAVDlgShow);
    // From here on Type, OK, Cancel and CloseWindow act on this dialog, as they take no dialog of
    // their own.
    SetWindow(dialog);
    return static_cast<ZAVDlgDialog*>(dialog);
  }
  ZAVSmartPtr<ZAVIPrinterManager> service;
  ZAVDlgDialog* parent = nullptr;
  // Counts over all dialogs opened in one test and is not reset by OpenSetup.
  int closes = 0;
};

TEST_F(ExternalSetup, WithoutTheServicesDialogTheSetupFailsWithAReason) {
  ZAVDialog* dialog = nullptr;
  // The service answers 0 for success and a negative value for failure. On failure the dialog
  // pointer stays null and the reason is kept as the last error text.
  EXPECT_LT(service->CreateSetupDialog(parent, dialog), 0);
  EXPECT_EQ(dialog, nullptr);
  EXPECT_EQ(service->GetLastErrorText().Str(), "No setup dialog");
}

TEST_F(ExternalSetup, OKSetsUpAnExternalPrinterTheServiceServesAndClosesOnce) {
  ZAVInstallExternalSetupDialog(*service.get());
  ZAVDlgDialog* dialog = OpenSetup();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(Type("PrinterName", "Partner plotter"));
  ASSERT_TRUE(OK());
  EXPECT_EQ(closes, 1);
  // The dialog is gone after OK, so the test asks about its address and does not call the dialog
  // itself.
  EXPECT_FALSE(ZAVCommand::IsAlive(dialog));
  const int index = IndexOf("Partner plotter");
  ASSERT_GE(index, 0);
  ZAVPrinter* printer = ZAVPrinterManager::GetPrinterFromIndex(index);
  EXPECT_TRUE(printer->IsExternal());
  ZAVUnicodeString status;
  EXPECT_EQ(service->GetStatusText(*printer, status), 0);
  EXPECT_EQ(status.Str(), "Ready");
  Restart();
  ASSERT_GE(IndexOf("Partner plotter"), 0);
  EXPECT_TRUE(ZAVPrinterManager::GetPrinterFromIndex(IndexOf("Partner plotter"))->IsExternal());
}

TEST_F(ExternalSetup, ARefusedNameSaysWhyAndKeepsTheDialogOpenWhileCancelAndCloseEachCloseOnce) {
  ZAVInstallExternalSetupDialog(*service.get());
  ZAVDlgDialog* dialog = OpenSetup();
  ASSERT_NE(dialog, nullptr);
  const int before = ZAVPrinterManager::GetPrinterCount();
  // Prepared before OK is pressed, because the message box opens while OK is being handled.
  Answer("SetupFailed", 1);
  // True here only means that the button could be pressed. That the setup was refused shows in the
  // open dialog, the unchanged close count and the text of the box.
  ASSERT_TRUE(OK());  // no name typed
  EXPECT_TRUE(ZAVCommand::IsAlive(dialog));
  EXPECT_EQ(closes, 0);
  ASSERT_FALSE(ZAVDlgBoxes::Shown().empty());
  EXPECT_EQ(ZAVDlgBoxes::Shown().back().text, "The printer name \"\" cannot be used");
  ASSERT_TRUE(Cancel());
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(ZAVCommand::IsAlive(dialog));

  dialog = OpenSetup();
  ASSERT_TRUE(CloseWindow());
  // One close from Cancel on the first dialog and one from this window. A dialog that announced
  // its closing twice would make it more.
  EXPECT_EQ(closes, 2);
  EXPECT_FALSE(ZAVCommand::IsAlive(dialog));
  EXPECT_EQ(ZAVPrinterManager::GetPrinterCount(), before);
}

}  // namespace
