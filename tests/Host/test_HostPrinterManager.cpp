// The printer manager as the host's user drives it, and what the next session of
// the host finds: the printers, their locks and the default as the user left them.
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

// A printer description file in the folder.
std::string WriteFile(const std::string& folder, const char* name, const std::string& text) {
  const std::string path = folder + "/" + name;
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

TEST(HostPrinterManager, AnImportedPrinterIsOneOfTheStoresEvenWithOnlyADescription) {
  const std::string settings = FreshFolder();
  const std::string bare = WriteFile(settings, "bare.xml",
                                     "<?xml version=\"1.0\"?><ZAVPrinter version=\"1\"><Description>Bare</Description>"
                                     "<DriverUnix>0</DriverUnix></ZAVPrinter>");
  int status = -1;
  // The default set has ten printers: the imported one is line 10.
  const std::string out = PlayOnManager(settings,
                                        "file ImportFileSelect " + bare + "\n"
                                        "press ImportPrinter\n"
                                        "cell PrinterListDlg 10,2\n"
                                        "menu ChangeLockStatusItem\n"
                                        "menu ExportItem\n"
                                        "restart\n"
                                        "show\n"
                                        "cell PrinterListDlg 10,2\n"
                                        "menu ChangeLockStatusItem\n"
                                        "answer ConfirmPrinterRemove yes\n"
                                        "menu RemoveItem\n"
                                        "restart\n"
                                        "show\n",
                                        status);
  ASSERT_EQ(status, 0) << out;
  const size_t restarted = out.find("> restart");
  const std::string second = out.substr(restarted, out.rfind("> restart") - restarted);
  // Locked by the user, and exported, in the first session; found locked in the next.
  EXPECT_THAT(second, HasSubstr("[\"\",\"\"<CheckLock>,\"Bare\"<16_16>,\"\"]")) << out;
  EXPECT_THAT(out.substr(0, restarted), HasSubstr("box \"ExportFileSelect\""));
  // Unlocked again and removed: gone in the third.
  EXPECT_THAT(out.substr(out.rfind("> restart")), Not(HasSubstr("\"Bare\""))) << out;
  std::filesystem::remove_all(settings);
}

TEST(HostPrinterManager, AnImportNeverReplacesASystemPrinter) {
  const std::string settings = FreshFolder();
  const std::string taken = WriteFile(settings, "taken.xml",
                                      "<?xml version=\"1.0\"?><ZAVPrinter version=\"1\"><Description>Office Plotter"
                                      "</Description><Language>PDF</Language></ZAVPrinter>");
  // The add-printer dialog's OK acts with this switch, as for the user who has it set.
  ASSERT_EQ(setenv("ZAVQTVOldPrinterFrame", "1", 1), 0);
  int status = -1;
  const std::string out = PlayOnManager(settings,
                                        "connect Office Plotter\n"
                                        "press AddPrinter\n"
                                        "window AddPrinterDialog\n"
                                        "check WindowsAddPrtButn on\n"
                                        "ok\n"
                                        "window PrinterManagerDialog\n"
                                        "file ImportFileSelect " + taken + "\n"
                                        "answer SameName ok\n"
                                        "press ImportPrinter\n"
                                        "restart\n"
                                        "show\n",
                                        status);
  unsetenv("ZAVQTVOldPrinterFrame");
  ASSERT_EQ(status, 0) << out;
  EXPECT_THAT(out, HasSubstr("box \"SameName\" \"Warning\": A locked printer already has this name."));
  const std::string after = out.substr(out.rfind("> restart"));
  EXPECT_THAT(after, HasSubstr("\"Office Plotter\"<16_16>,\"Microsoft Driver\"]")) << out;
  EXPECT_THAT(after, Not(HasSubstr("\"Office Plotter\"<16_16>,\"PDF\"")));
  std::filesystem::remove_all(settings);
}

TEST(HostPrinterManager, ARenameOntoTheDefaultPrintersNameKeepsTheRenamedPrinterTheDefault) {
  const std::string settings = FreshFolder();
  int status = -1;
  // "PostScript file" (line 1) is the default; "SVG file" (line 3) takes its name.
  const std::string out = PlayOnManager(settings,
                                        "cell PrinterListDlg 1,2\n"
                                        "menu SetAsDefaultItem\n"
                                        "cell PrinterListDlg 3,2\n"
                                        "menu ConfigureItem\n"
                                        "window PrinterConfigureDialog\n"
                                        "type DescEdit \"PostScript file\"\n"
                                        "answer SameName ok\n"
                                        "ok\n"
                                        "defaults\n"
                                        "window PrinterManagerDialog\n"
                                        "cancel\n"
                                        "restart\n"
                                        "show\n",
                                        status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_THAT(out, HasSubstr("default printer: \"PostScript file\"")) << out;
  const std::string after = out.substr(out.rfind("> restart"));
  EXPECT_THAT(after, HasSubstr("\"PostScript file\"<AsDft>,\"SVG\"]")) << out;
  std::filesystem::remove_all(settings);
}

}  // namespace
