// The host as a user runs it: a scenario in, the dialog's reactions out.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "ZAVClassReset.h"
#include "ZAVEnvironment.h"
#include "ZAVHostRun.h"
#include "ZAVPrinterManager.h"

using testing::HasSubstr;
using testing::Not;

namespace {

// Runs zavprint with a setting folder (a fresh one when none is given, removed
// afterwards).
ZAVProgramRun Host(std::vector<std::string> args, const std::string& input = "", const std::string& folder = "") {
  char pattern[] = "/tmp/zavhost-XXXXXX";
  const std::string settings = folder.empty() ? std::string(mkdtemp(pattern)) : folder;
  ZAVProgramRun run = ZAVRunHost(settings, std::move(args), input);
  if (folder.empty()) std::filesystem::remove_all(settings);
  return run;
}

}  // namespace

// The runner starts a program in the folder it is given, with the variables it is
// given set over the test's own, and starts nothing on a variable it cannot set.
TEST(HostRun, AProgramRunsInItsFolderWithItsVariables) {
  char pattern[] = "/tmp/zavhost-XXXXXX";
  const std::string folder = mkdtemp(pattern);
  EXPECT_EQ(ZAVRunProgram(folder, {"pwd"}, "", {folder, {}}).out, std::filesystem::canonical(folder).string() + "\n");
  ZAVSetEnv("ZAVRunKept", "kept");
  ZAVSetEnv("ZAVRunSet", "the test's");
  const ZAVProgramRun env = ZAVRunProgram(folder, {"printenv", "ZAVRunKept", "ZAVRunSet", "ZAVRunAdded"}, "",
                                          {"", {{"ZAVRunSet", "first"}, {"ZAVRunAdded", "added"}, {"ZAVRunSet", "last"}}});
  EXPECT_EQ(env.status, 0) << env.err;
  EXPECT_EQ(env.out, "kept\nlast\nadded\n");
  ZAVSetEnv("ZAVRunKept", nullptr);
  ZAVSetEnv("ZAVRunSet", nullptr);
  const std::pair<std::string, std::string> refused[] = {{"", "v"}, {"A=B", "v"}, {std::string("A\0B", 3), "v"},
                                                          {"A", std::string("a\0b", 3)}};
  for (const auto& variable : refused) {
    SCOPED_TRACE(variable.first);
    EXPECT_EQ(ZAVRunProgram(folder, {"true"}, "", {"", {variable}}).status, -1);
  }
  EXPECT_EQ(ZAVRunProgram(folder, {"true"}).status, 0);
  std::filesystem::remove_all(folder);
}

TEST(Host, TheDemoPrintsTheSampleDrawingIntoAFileAndSaysWhichAndAgainOnASecondRun) {
  char pattern[] = "/tmp/zavhost-XXXXXX";
  const std::string folder = mkdtemp(pattern);
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    ZAVProgramRun host = Host({}, "", folder);
    EXPECT_EQ(host.status, 0) << host.out;
    EXPECT_THAT(host.out, HasSubstr("Window \"PrintDialog\" title=\"Print\""));
    EXPECT_THAT(host.out, HasSubstr("the window PrintDialog closed"));
    EXPECT_THAT(host.out, HasSubstr("job on \"PDF file\" into zavprint-out/sample-drawing.pdf: 1 copy(ies), 1 "
                                    "image(s) \"Sample drawing.Sheet.1\""));
    EXPECT_THAT(host.out, HasSubstr("wrote zavprint-out/sample-drawing.pdf\n"));
  }
  FILE* f = std::fopen((folder + "/zavprint-out/sample-drawing.pdf").c_str(), "rb");
  ASSERT_NE(f, nullptr);
  char head[5] = {};
  EXPECT_EQ(std::fread(head, 1, 4, f), 4u);
  std::fclose(f);
  EXPECT_STREQ(head, "%PDF");
  std::filesystem::remove_all(folder);
}

TEST(Host, AScenarioFileIsPlayedLineByLine) {
  ZAVProgramRun run = Host({ZAV_TEST_DATA_DIR "/scenarios/copies-apply-cancel.zavscenario"});
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_THAT(run.out, HasSubstr("printed 1 image(s) on \"PostScript file\", 2 copy(ies)"));
  EXPECT_THAT(run.out, HasSubstr("the window PrintDialog closed"));
  EXPECT_THAT(run.out, HasSubstr("default printer: \"PostScript file\""));
}

TEST(Host, RefusedActionsAreReportedAndFailTheRun) {
  ZAVProgramRun run = Host({}, "press General/TilingDialog\nfrobnicate Printer\nvalue General/CopiesFrame/CopiesSpinner x\nok\n");
  EXPECT_NE(run.status, 0);
  EXPECT_THAT(run.out, HasSubstr("refused: "));
  EXPECT_THAT(run.out, HasSubstr("unknown action frobnicate"));
  EXPECT_THAT(run.out, HasSubstr("value takes a finite number"));
  EXPECT_THAT(run.out, HasSubstr("3 action(s) refused"));
  // The OK after the refusals still printed.
  EXPECT_THAT(run.out, HasSubstr("printed 1 image(s)"));
}

TEST(Host, AnUnreadableScenarioIsAnError) {
  ZAVProgramRun run = Host({"/no/such/scenario"});
  EXPECT_NE(run.status, 0);
  EXPECT_THAT(run.out, Not(HasSubstr("printed")));
  EXPECT_THAT(run.err, HasSubstr("cannot read /no/such/scenario"));
}

// One process changes a printer through the manager's pointer and saves it; the
// host, started afterwards on the same setting folder, shows it changed.
TEST(Host, APrinterChangedAndSavedIsWhatTheNextRunOfTheHostReads) {
  char pattern[] = "/tmp/zavhost-XXXXXX";
  const std::string settings = mkdtemp(pattern);
  ZAVSetEnv("ZAVUserSettingPath", settings.c_str());
  ZAVResetClassState();
  ZAVPrinter* printer = ZAVPrinterManager::GetPrinterFromName("PDF file");
  ASSERT_NE(printer, nullptr);
  printer->SetDescription("Team PDF");
  ASSERT_EQ(printer->SaveDescription(), S_OK);
  ZAVResetClassState();
  ZAVSetEnv("ZAVUserSettingPath", nullptr);

  for (int run = 0; run < 2; ++run) {  // the host changes nothing: both runs read the same
    SCOPED_TRACE(run);
    ZAVProgramRun host = Host({}, "show\ncancel\ndefaults\n", settings);
    EXPECT_EQ(host.status, 0) << host.out;
    EXPECT_THAT(host.out, HasSubstr("default printer: \"Team PDF\""));
    EXPECT_THAT(host.out, HasSubstr("PostScript file"));  // the rest of the set is kept
  }
  std::filesystem::remove_all(settings);
}

// A restart within one scenario ends the session (its print jobs and boxes with it)
// and opens the print dialog again on the same settings.
TEST(Host, ARestartOpensThePrintDialogAgainOnTheSameSettings) {
  ZAVProgramRun host = Host({}, "select Printer/PrinterList \"PDF file\"\nrestart\njobs\nshow\ncancel\n");
  EXPECT_EQ(host.status, 0) << host.out;
  EXPECT_THAT(host.out, HasSubstr("restarted: the window PrintDialog is open again"));
  EXPECT_THAT(host.out, HasSubstr("no print job"));
  EXPECT_THAT(host.out, HasSubstr("Window \"PrintDialog\" title=\"Print\""));
  EXPECT_THAT(host.out, HasSubstr("the window PrintDialog closed"));
}

// A scenario that never ends its line ends with a refusal, in bounded memory.
TEST(Host, AnEndlessInputEndsWithARefusal) {
  const ZAVProgramRun run = Host({"/dev/zero"});
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.out, HasSubstr("refused: the line is longer than 65536 characters"));
}
