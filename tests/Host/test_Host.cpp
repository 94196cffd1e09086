// The host as a user runs it: a scenario in, the dialog's reactions out.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

using testing::HasSubstr;
using testing::Not;

namespace {

struct HostRun {
  std::string out;
  int status = -1;
};

// Runs zavprint with a fresh setting folder; the argument is passed as one word.
HostRun Host(const std::string& argument, const std::string& input = "") {
  char pattern[] = "/tmp/zavhost-XXXXXX";
  std::string settings = mkdtemp(pattern);
  std::string scenario = settings + "/input.zavscenario";
  if (!input.empty()) {
    FILE* f = std::fopen(scenario.c_str(), "w");
    std::fputs(input.c_str(), f);
    std::fclose(f);
  }
  std::string command = "ZAVUserSettingPath='" + settings + "' '" ZAV_HOST_BINARY "' " +
                        (input.empty() ? argument : "- < '" + scenario + "'") + " 2>/dev/null";
  HostRun run;
  FILE* p = popen(command.c_str(), "r");
  std::array<char, 4096> buffer;
  size_t n;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), p)) > 0) run.out.append(buffer.data(), n);
  run.status = pclose(p);
  std::filesystem::remove_all(settings);
  return run;
}

}  // namespace

TEST(Host, TheDemoPrintsTheSampleDrawingAndClosesTheDialog) {
  HostRun run = Host("");
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_THAT(run.out, HasSubstr("Window \"PrintDialog\" title=\"Print\""));
  EXPECT_THAT(run.out, HasSubstr("Spinner \"CopiesSpinner\""));
  EXPECT_THAT(run.out, HasSubstr("printed 1 image(s) on \"PDF file\", 2 copy(ies)"));
  EXPECT_THAT(run.out, HasSubstr("the window PrintDialog closed"));
  EXPECT_THAT(run.out, HasSubstr("job on \"PDF file\": 2 copy(ies), 1 image(s) \"Sample drawing.Sheet.1\""));
}

TEST(Host, AScenarioFileIsPlayedLineByLine) {
  HostRun run = Host("'" ZAV_TEST_DATA_DIR "/scenarios/copies-apply-cancel.zavscenario'");
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_THAT(run.out, HasSubstr("printed 1 image(s) on \"PostScript file\", 2 copy(ies)"));
  EXPECT_THAT(run.out, HasSubstr("the window PrintDialog closed"));
  EXPECT_THAT(run.out, HasSubstr("default printer: \"PostScript file\""));
}

TEST(Host, RefusedActionsAreReportedAndFailTheRun) {
  HostRun run = Host("-", "press General/TilingDialog\nfrobnicate Printer\nvalue General/CopiesFrame/CopiesSpinner x\nok\n");
  EXPECT_NE(run.status, 0);
  EXPECT_THAT(run.out, HasSubstr("refused: "));
  EXPECT_THAT(run.out, HasSubstr("unknown action frobnicate"));
  EXPECT_THAT(run.out, HasSubstr("value takes a finite number"));
  EXPECT_THAT(run.out, HasSubstr("3 action(s) refused"));
  // The OK after the refusals still printed.
  EXPECT_THAT(run.out, HasSubstr("printed 1 image(s)"));
}

TEST(Host, AnUnreadableScenarioIsAnError) {
  HostRun run = Host("/no/such/scenario");
  EXPECT_NE(run.status, 0);
  EXPECT_THAT(run.out, Not(HasSubstr("printed")));
}
