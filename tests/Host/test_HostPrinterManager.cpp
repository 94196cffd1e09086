// The printer manager as the host's user drives it, and what the next session of
// the host finds: the printers, their locks and the default as the user left them.
#include <cstdlib>
#include <filesystem>
#include <gmock/gmock.h>
#include <string>

#include "ZAVHostRun.h"

using testing::HasSubstr;
using testing::Not;

namespace {

// A fresh user's setting folder: the printers are the embedded default set.
std::string FreshFolder() {
  char pattern[] = "/tmp/zavhost-XXXXXX";
  return mkdtemp(pattern);
}

// Plays a scenario on the printer manager in a new host process on that folder.
std::string PlayOnManager(const std::string& settings, const std::string& scenario, int& status) {
  const ZAVProgramRun host = ZAVRunHost(settings, {"--printer-manager"}, scenario);
  status = host.status;
  return host.out;
}

TEST(HostPrinterManager, PrintersLocksAndTheDefaultLastIntoTheNextSession) {
  const std::string settings = FreshFolder();
  int status = -1;
  // The default set: 0 "PDF file", 1 "PostScript file", 2 "Encapsulated PostScript file", ...
  const std::string first = PlayOnManager(settings,
                                          "show\n"
                                          "cell PrinterListDlg 2,2\n"
                                          "menu SetAsDefaultItem\n"
                                          "activate PrinterListDlg 0,1\n"
                                          "cell PrinterListDlg 1,2\n"
                                          "answer ConfirmPrinterRemove yes\n"
                                          "menu RemoveItem\n"
                                          "ok\n",
                                          status);
  ASSERT_EQ(status, 0) << first;
  EXPECT_THAT(first, HasSubstr("\"PostScript file\""));

  const std::string second = PlayOnManager(settings, "show\n", status);
  ASSERT_EQ(status, 0) << second;
  EXPECT_THAT(second, Not(HasSubstr("\"PostScript file\"")));
  // The first printer is locked, the EPS printer (now line 1) is the default.
  EXPECT_THAT(second, HasSubstr("[\"\",\"\"<CheckLock>,\"PDF file\"<16_16>"));
  EXPECT_THAT(second, HasSubstr("[\"\",\"\"<CheckUnlock>,\"Encapsulated PostScript file\"<AsDft>"));
  std::filesystem::remove_all(settings);
}

TEST(HostPrinterManager, WithinOneScenarioARestartFindsWhatTheManagerSaved) {
  const std::string settings = FreshFolder();
  int status = -1;
  const std::string out = PlayOnManager(settings,
                                        "cell PrinterListDlg 3,2\n"
                                        "menu SetAsDefaultItem\n"
                                        "cell PrinterListDlg 1,2\n"
                                        "menu ChangeLockStatusItem\n"
                                        "cancel\n"
                                        "restart\n"
                                        "show\n",
                                        status);
  ASSERT_EQ(status, 0) << out;
  const std::string after = out.substr(out.rfind("> show"));
  // Cancel keeps what Set as default did; the lock was saved at once.
  EXPECT_THAT(after, HasSubstr("\"\"<CheckLock>,\"PostScript file\"<16_16>"));
  EXPECT_THAT(after, HasSubstr("\"SVG file\"<AsDft>")) << after;
  std::filesystem::remove_all(settings);
}

}  // namespace
