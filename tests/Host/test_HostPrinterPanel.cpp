// The printer panel as the host's user drives it: a group, a printer, the filter,
// print to a file; Cancel gives the previous default printer back, OK keeps the
// new one.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <sstream>
#include <string>

#include "ZAVClassReset.h"
#include "ZAVEnvironment.h"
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

std::string RunHost(const std::string& settings, const std::string& lastLines, int& status) {
  std::ifstream in(ZAV_TEST_DATA_DIR "/scenarios/printer-panel.zavscenario");
  std::stringstream scenario;
  scenario << in.rdbuf() << "type Printer/Editor " << settings << "/plan_*\n" << lastLines;
  const std::string file = settings + "/input.zavscenario";
  std::ofstream(file) << scenario.str();
  const std::string command =
      "ZAVUserSettingPath='" + settings + "' '" ZAV_HOST_BINARY "' - < '" + file + "' 2>/dev/null";
  std::string out;
  FILE* p = popen(command.c_str(), "r");
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
  status = pclose(p);
  return out;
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

TEST(HostPrinterPanel, OKKeepsTheNewDefaultAndPrintsToTheNamedFile) {
  const std::string settings = FolderWithGroup();
  int status = -1;
  const std::string out = RunHost(settings, "ok\njobs\ndefaults\n", status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_THAT(out, HasSubstr("default printer: \"PostScript file\"\n"));
  EXPECT_THAT(out, HasSubstr("job on \"PostScript file\":"));
  std::filesystem::remove_all(settings);
}

}  // namespace
