// The printer panel as the host's user drives it: a group, a printer, the filter,
// print to a file; Cancel gives the previous default printer back, OK keeps the
// new one.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <sstream>
#include <string>

#include "ZAVClassReset.h"
#include "ZAVEnvironment.h"
#include "ZAVHostRun.h"
#include "ZAVPrinterManager.h"
#include "ZAVPrintersStore.h"
#include "ZAVSettingRepository.h"

using testing::HasSubstr;

namespace {

// A setting folder whose printers store holds one group of the default printers.
std::string FolderWithGroup() {
  char pattern[] = "/tmp/zavhost-XXXXXX";
  const std::string settings = mkdtemp(pattern);
  ZAVSetEnv("ZAVUserSettingPath", settings.c_str());
  ZAVResetClassState();
  {
    auto repo = ZAVSmartPtr<ZAVSettingRepository>::Adopt(ZAVSettingRepository::GetRepository(ZAVPrintersStoreName));
    repo->WriteSetting("Group.Count", 1);
    repo->WriteSetting("Group.0.Name", ZAVUnicodeString("Plots"));
    repo->WriteSetting("Group.0.Printers", ZAVUnicodeString("SVG file,PostScript file,CGM file"));
    EXPECT_EQ(repo->SaveRepository(), S_OK);
  }
  ZAVResetClassState();
  ZAVSetEnv("ZAVUserSettingPath", nullptr);
  return settings;
}

// Plays a scenario in the host on that settings folder; its output and exit status.
std::string PlayInHost(const std::string& settings, const std::string& scenario, int& status) {
  const ZAVProgramRun host = ZAVRunHost(settings, {}, scenario);
  status = host.status;
  return host.out;
}

std::string RunHost(const std::string& settings, const std::string& lastLines, int& status) {
  std::ifstream in(ZAV_TEST_DATA_DIR "/scenarios/printer-panel.zavscenario");
  std::stringstream scenario;
  scenario << in.rdbuf() << "type Printer/Editor " << settings << "/plan_*\n" << lastLines;
  return PlayInHost(settings, scenario.str(), status);
}

TEST(HostPrinterPanel, CancelLeavesThePreviousDefaultPrinter) {
  const std::string settings = FolderWithGroup();
  int status = -1;
  const std::string out = RunHost(settings, "show\ncancel\ndefaults\n", status);
  EXPECT_EQ(status, 0) << out;
  // The group offered three printers; the filter left one of them.
  EXPECT_THAT(out, HasSubstr(R"(lines=["SVG file","PostScript file","CGM file"])"));
  EXPECT_THAT(out, HasSubstr(R"(Combo "PrinterList" lines=["PostScript file"] select=0)"));
  EXPECT_THAT(out, HasSubstr("plan_*"));                // the editor shows the sheet number as "*"
  EXPECT_THAT(out, HasSubstr("default printer: \"PDF file\"\n"));
  std::filesystem::remove_all(settings);
}

// "CGM file" comes with A3: Cancel puts back the PDF printer with its A4.
TEST(HostPrinterPanel, CancelPutsBackTheDefaultPaperWithThePrinter) {
  char pattern[] = "/tmp/zavhost-XXXXXX";
  const std::string settings = mkdtemp(pattern);
  int status = -1;
  const std::string out =
      PlayInHost(settings, "defaults\nselect Printer/PrinterList \"CGM file\"\ncancel\ndefaults\n", status);
  EXPECT_EQ(status, 0) << out;
  const std::string before = "default printer: \"PDF file\"\n  default paper: A4 210 x 297 mm\n";
  ASSERT_THAT(out, HasSubstr(before));
  EXPECT_THAT(out.substr(out.find("> cancel")), HasSubstr(before));
  std::filesystem::remove_all(settings);
}

TEST(HostPrinterPanel, OKKeepsTheNewDefaultAndPrintsToTheNamedFile) {
  const std::string settings = FolderWithGroup();
  int status = -1;
  const std::string out = RunHost(settings, "ok\njobs\ndefaults\n", status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_THAT(out, HasSubstr("default printer: \"PostScript file\"\n"));
  EXPECT_THAT(out, HasSubstr("job on \"PostScript file\" into " + settings + "/plan_${ZAVPRT_DOC_SHEETS_NUM}:"));
  EXPECT_THAT(out, HasSubstr("wrote " + settings + "/plan_1\n"));
  std::filesystem::remove_all(settings);
}

}  // namespace

namespace {

// An external print service described in the setting folder serves a printer of
// the store: choosing it shows its status and schedule, and waiting refreshes them.
TEST(HostPrinterPanel, AnExternalPrinterShowsItsStatusWhileItIsChosen) {
  char pattern[] = "/tmp/zavhost-XXXXXX";
  const std::string settings = mkdtemp(pattern);
  ZAVSetEnv("ZAVUserSettingPath", settings.c_str());
  ZAVResetClassState();
  {
    ZAVPrinter_var queue = ZAVPrinter_var::Adopt(new ZAVPrinter("Queue A", "", "", 0));
    queue->SetExternal(1);
    ASSERT_GE(ZAVPrinterManager::CreatePrinter(queue.get()), 0);
    ASSERT_EQ(ZAVPrinterManager::SavePrinterList(), S_OK);
    auto repo = ZAVSmartPtr<ZAVSettingRepository>::Adopt(ZAVSettingRepository::GetRepository("ZAVExternalPrinters"));
    repo->WriteSetting("Count", 1);
    repo->WriteSetting("Printer.0.DeviceName", queue->GetDeviceName());
    repo->WriteSetting("Printer.0.Status", ZAVUnicodeString("Idle, 2 jobs waiting"));
    repo->WriteSetting("Printer.0.Schedule", ZAVUnicodeString("Tonight at 22:00"));
    repo->WriteSetting("Scheduling", 1);
    ASSERT_EQ(repo->SaveRepository(), S_OK);
  }
  ZAVResetClassState();
  ZAVSetEnv("ZAVUserSettingPath", nullptr);

  int status = -1;
  const std::string out = PlayInHost(
      settings, "select Printer/PrinterList \"Queue A\"\nwait\nselect Printer/PrinterList \"PDF file\"\nwait\ncancel\n",
      status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_THAT(out, HasSubstr(R"(Label "Status1" title="Idle, 2 jobs waiting")"));
  EXPECT_THAT(out, HasSubstr(R"(Label "Schedule1" title="Tonight at 22:00")"));
  // One refresh while the external printer is chosen, none after the change.
  const size_t once = out.find("1 time-out(s) fired");
  ASSERT_NE(once, std::string::npos) << out;
  EXPECT_NE(out.find("0 time-out(s) fired", once), std::string::npos) << out;
  std::filesystem::remove_all(settings);
}

}  // namespace
