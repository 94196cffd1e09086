// The host's restart within one scenario: the session ends as the process would end
// and starts again on the same settings, so what was saved is read back and what was
// not is gone.
#include "ZAVDlgSettingsMultiList.h"
#include "ZAVHostScenario.h"
#include "ZAVIPrinterManager.h"
#include "ZAVHostSession.h"
#include "ZAVPrintCoreTestControl.h"
#include "ZAVPrinterManager.h"
#include "ZAVPrintersSettingsCtl.h"
#include "ZAVPrintersStore.h"
#include "ZAVTestSupport.h"
#include "ZAVWinSpooler.h"

#include <gmock/gmock.h>
#include <sstream>

using testing::HasSubstr;
using testing::Not;

namespace {

// A window the way the printer manager shows its printers: one line per printer,
// each own-driver printer's line bound to its setting, so that its lock is drawn.
ZAVDlgDialog* OpenLockWindow() {
  ZAVPrinterManager::ReadPrinterList();
  auto* window = new ZAVDlgDialog(static_cast<ZAVDialog*>(nullptr), "Locks", 0x40e00);
  auto* list = new ZAVDlgSettingsMultiList(window, "PrinterListDlg", ZAVPrintersStoreName, 0x400000);
  for (int i = 0; i < ZAVPrinterManager::GetPrinterCount(); ++i) {
    const ZAVPrinter* p = ZAVPrinterManager::GetPrinterFromIndex(i);
    list->SetColumnItemWithLock(0, "  ", i, 128);
    list->SetColumnItemWithLock(1, p->GetDescription(), i, 128);
    if (p->IsDriverUnix()) list->SetLineSettingsAttribute(static_cast<unsigned>(i), p->GetDeviceName());
  }
  window->SetVisibility(ZAVDlgShow);
  return window;
}

class HostRestart : public ZAVTestFixture {
protected:
  void TearDown() override {
    session.reset();
    ZAVTestFixture::TearDown();
  }
  // The host's session on the lock window, with a scenario player that can restart it.
  void StartHost() {
    session = std::make_unique<ZAVHostSession>(ZAVHostOpening{OpenLockWindow, nullptr});
    scenario = std::make_unique<ZAVHostScenario>(out, session->Start());
    scenario->SetRestarter([this] { return session->Restart(); });
  }
  static ZAVPrinter Stored(const char* name) { return ZAVPrinter(name, ZAVPrinterSettingName(name), "PDF", 1); }
  // The lock icon the window shows on a printer's line.
  std::string LockIcon(const char* description) {
    auto* list = static_cast<ZAVDlgSettingsMultiList*>(ZAVDlgUser::Find(scenario->Window(), "PrinterListDlg"));
    ZAVUnicodeString text;
    ZAVString icon;
    if (!list || !list->GetColumnItem(1, ZAVPrinterManager::GetPrinterIndex(description), text, &icon))
      return "no line";
    return icon.Str();
  }
  std::ostringstream out;
  std::unique_ptr<ZAVHostSession> session;
  std::unique_ptr<ZAVHostScenario> scenario;
};

TEST_F(HostRestart, APrintersLockSurvivesARestartAndWhatWasNotSavedIsGone) {
  ZAVPrintCoreTestControl::SetPrinters({Stored("Office"), Stored("Plotter")});
  ASSERT_EQ(ZAVPrinterManager::SavePrinterList(), S_OK);
  StartHost();
  EXPECT_EQ(LockIcon("Office"), "CheckUnlock");
  // The user locks the plotter, as the printer manager's change of lock does (saved)...
  ASSERT_EQ(ZAVPrinterManager::GetPrintersSettingsCtl()->SetLockState(ZAVPrinterSettingName("Plotter"), 1), S_OK);
  // ... and a change nobody saved: a lock written into the store alone.
  auto store = ZAVSmartPtr<ZAVSettingRepository>::Adopt(ZAVSettingRepository::GetRepository(ZAVPrintersStoreName));
  ASSERT_EQ(store->SetLock(ZAVPrinterSettingName("Office").ConvertToChar(), 'O'), S_OK);
  store = {};

  ASSERT_TRUE(scenario->Play("restart")) << out.str();
  EXPECT_THAT(out.str(), HasSubstr("restarted: the window Locks is open again"));
  EXPECT_EQ(session->GetStartCount(), 2);
  EXPECT_EQ(ZAVDlgDialog::GetTopWindows().size(), 1u);  // the old window is gone
  ASSERT_NE(scenario->Window(), nullptr);
  EXPECT_EQ(LockIcon("Plotter"), "CheckLock");
  EXPECT_EQ(LockIcon("Office"), "CheckUnlock");
  ASSERT_TRUE(scenario->Play("show")) << out.str();
  EXPECT_THAT(out.str(), HasSubstr("CheckLock"));
}

TEST_F(HostRestart, AQueueConnectedBeforeARestartIsAPrinterAfterIt) {
  StartHost();
  ASSERT_TRUE(scenario->Play("connect \\\\print-server\\Laser 5"));
  ASSERT_EQ(ConnectToPrinterDlg(nullptr, 0), 1);  // as the add-printer dialog's Windows choice does
  ASSERT_TRUE(scenario->Play("connect cancel"));
  EXPECT_EQ(ConnectToPrinterDlg(nullptr, 0), 0);
  ASSERT_TRUE(scenario->Play("restart")) << out.str();
  EXPECT_GE(ZAVPrinterManager::GetPrinterIndex("\\\\print-server\\Laser 5"), 0);
  EXPECT_EQ(LockIcon("\\\\print-server\\Laser 5"), "");  // a system printer has no lock
}

TEST_F(HostRestart, APrinterSetUpInTheExternalServicesDialogIsServedAgainAfterARestart) {
  {
    auto services = ZAVSmartPtr<ZAVSettingRepository>::Adopt(ZAVSettingRepository::GetRepository("ZAVExternalPrinters"));
    services->WriteSetting("Count", 1);
    services->WriteSetting("Printer.0.DeviceName", ZAVUnicodeString("Partner A0"));
    services->WriteSetting("Printer.0.Status", ZAVUnicodeString("Idle"));
    ASSERT_EQ(services->SaveRepository(), S_OK);
  }
  StartHost();
  ZAVIPrinterManager* service = ZAVPrinterManager::GetIPrinterManager();
  ASSERT_NE(service, nullptr);
  ZAVDialog* setup = nullptr;
  ASSERT_EQ(service->CreateSetupDialog(scenario->Window(), setup), 0);
  setup->SetFather(scenario->Window());
  setup->SetVisibility(ZAVDlgShow);
  for (const char* line : {"window ExternalPrinterSetupDialog", "type PrinterName Partner A3", "ok"})
    ASSERT_TRUE(scenario->Play(line)) << line << "\n" << out.str();
  ASSERT_TRUE(scenario->Play("restart")) << out.str();

  service = ZAVPrinterManager::GetIPrinterManager();
  ASSERT_NE(service, nullptr);
  const ZAVPrinter* printer = ZAVPrinterManager::GetPrinterFromName("Partner A3");
  ASSERT_NE(printer, nullptr);
  EXPECT_TRUE(printer->IsExternal());
  ZAVUnicodeString status;
  EXPECT_EQ(service->GetStatusText(*printer, status), 0) << service->GetLastErrorText().Str();
  EXPECT_EQ(status.Str(), "Ready");
  ZAVListValZAVUnicodeString served;
  service->GetExternalPrinterList(served);
  EXPECT_EQ(served.Size(), 2);
}

TEST_F(HostRestart, WithoutARestarterTheLineIsRefused) {
  auto* window = new ZAVDlgDialog(static_cast<ZAVDialog*>(nullptr), "Plain", 0);
  ZAVHostScenario plain(out, window);
  EXPECT_FALSE(plain.Play("restart"));
  EXPECT_THAT(out.str(), HasSubstr("this host cannot restart"));
  EXPECT_THAT(out.str(), Not(HasSubstr("restarted")));
}

}  // namespace
