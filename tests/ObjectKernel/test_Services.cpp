/*
 * Checks the services that rest on files and the environment: saved settings, variable expansion,
 * path splitting, message catalogs and traces. A settings repository is shared in memory within a
 * process and reaches the disk through SaveRepository, so the tests use a child process or
 * ResetAll to force a fresh read. Where environment variables that other code reads are changed,
 * they are set back at the end. Messages to the user are checked by capturing the error stream.
 */
#include <algorithm>
#include "ZAVEnvironment.h"
#include "ZAVMsgCatalog.h"
#include "ZAVSettingRepository.h"
#include "ZAVTestSupport.h"
#include "ZAVTrace.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

class Repository : public ZAVTestFixture {
protected:
  std::string FileOf(const char* name) const { return SettingFolder() + "/" + name + ".ZAVSettings"; }
};

TEST_F(Repository, AValueSavedByOneProcessIsReadByTheNext) {
  // The child has its own copy of the memory, so what it writes can reach the parent through the
  // saved file alone.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ZAVSettingRepository* repo = ZAVSettingRepository::GetRepository("Print");
    repo->WriteSetting("TileHCount", 3);
    repo->WriteSetting("TileWidth", 190.5f);
    // Tab and newline separate fields and lines in the settings file, so this value must come back
    // without being split there.
    repo->WriteSetting("Name", ZAVUnicodeString("Größe A\tB\nC"));
    repo->WriteSetting("Unsaved", 1);
    repo->RemoveSetting("Unsaved");
    // _exit ends the child at once, without running the parent's exit handlers or the rest of the
    // test a second time. The exit code carries the result of the save.
    _exit(repo->SaveRepository() == S_OK ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // The exit code has a meaning only if the child ended normally, hence the check of WIFEXITED
  // first.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  ZAVSettingRepository* repo = ZAVSettingRepository::GetRepository("Print");
  ASSERT_NE(repo, nullptr);
  EXPECT_EQ(repo->ReadInt("TileHCount", 0), 3);
  EXPECT_FLOAT_EQ(repo->ReadFloat("TileWidth", 0.f), 190.5f);
  ZAVUnicodeString name;
  EXPECT_TRUE(repo->ReadSetting("Name", name));
  EXPECT_EQ(name.Str(), "Größe A\tB\nC");
  EXPECT_FALSE(repo->HasSetting("Unsaved"));
  repo->Release();
}

TEST_F(Repository, UnsavedValuesAreSharedInTheProcessButLostOnReset) {
  ZAVSettingRepository* a = ZAVSettingRepository::GetRepository("Print");
  a->WriteSetting("PrintOnScreen", 1);
  ZAVSettingRepository* b = ZAVSettingRepository::GetRepository("Print");
  // Both calls answer the same object, which is why the unsaved value is visible through b.
  EXPECT_EQ(a, b);
  EXPECT_EQ(b->ReadInt("PrintOnScreen", 0), 1);
  a->Release();
  b->Release();
  // Both references are given back before the reset, so a and b must not be used after it.
  ZAVSettingRepository::ResetAll();
  ZAVSettingRepository* c = ZAVSettingRepository::GetRepository("Print");
  EXPECT_FALSE(c->HasSetting("PrintOnScreen"));
  c->Release();
}

TEST_F(Repository, ReadsAreTyped) {
  ZAVSettingRepository* repo = ZAVSettingRepository::GetRepository("Print");
  repo->WriteSetting("Count", 2);
  repo->WriteSetting("Text", ZAVUnicodeString("2"));
  int i = -1;
  float f = -1.f;
  EXPECT_TRUE(repo->ReadSetting("Count", f));  // an int reads as a number
  EXPECT_FLOAT_EQ(f, 2.f);
  EXPECT_FALSE(repo->ReadSetting("Text", i));
  // A read of the wrong type leaves the caller's variable as it was.
  EXPECT_EQ(i, -1);
  EXPECT_EQ(repo->ReadInt("Missing", 7), 7);
  repo->Release();
}

TEST_F(Repository, ADamagedFileIsReportedOnceAndReadAsEmpty) {
  // The four contents fail in different places: the header, a number that is no number, an unknown
  // type letter, and a line cut off before its value.
  for (const char* content : {"not a repository\n", "ZAVSettingRepository 1\ni\tVersion\tseven\n",
                              "ZAVSettingRepository 1\nx\tKey\t1\n", "ZAVSettingRepository 1\ni\tTruncated"}) {
    SCOPED_TRACE(content);
    // Drops the repository of the previous pass; otherwise the new file content would not be read.
    ZAVSettingRepository::ResetAll();
    std::ofstream(FileOf("Print")) << content;
    testing::internal::CaptureStderr();
    ZAVSettingRepository* repo = ZAVSettingRepository::GetRepository("Print");
    // A second request while the first is still held must not report the damage again.
    ZAVSettingRepository::GetRepository("Print")->Release();
    std::string err = testing::internal::GetCapturedStderr();
    ASSERT_NE(repo, nullptr);
    EXPECT_TRUE(repo->GetKeys().empty());
    EXPECT_NE(err.find("damaged"), std::string::npos);
    // The first and the last occurrence are at the same position, so the word appears exactly
    // once.
    EXPECT_EQ(err.find("damaged"), err.rfind("damaged"));  // once
    repo->Release();
  }
  // Saving over it keeps the damaged content for the user.
  ZAVSettingRepository* repo = ZAVSettingRepository::GetRepository("Print");
  repo->WriteSetting("Version", 8);
  ASSERT_EQ(repo->SaveRepository(), S_OK);
  repo->Release();
  // The file on disk is still the one from the last pass, whose header line was valid, so that
  // header is what the kept copy starts with.
  std::ifstream kept(FileOf("Print") + ".damaged.1");
  std::string first;
  std::getline(kept, first);
  EXPECT_EQ(first, "ZAVSettingRepository 1");
  // Forces the next read to come from the file just saved and not from memory.
  ZAVSettingRepository::ResetAll();
  repo = ZAVSettingRepository::GetRepository("Print");
  EXPECT_EQ(repo->ReadInt("Version", 0), 8);
  repo->Release();
}

TEST_F(Repository, NamesThatAreNotPlainFileNamesAreRefused) {
  // The name becomes part of a file name in the setting folder, so a separator or ".." could lead
  // out of it.
  for (const char* name : {"", "..", "../Print", "a/b"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(ZAVSettingRepository::GetRepository(name), nullptr);
  }
}

TEST_F(Repository, SavingLeavesNoTemporaryFileAndReportsAFolderItCannotWrite) {
  ZAVSettingRepository* repo = ZAVSettingRepository::GetRepository("Print");
  repo->WriteSetting("Version", 8);
  EXPECT_EQ(repo->SaveRepository(), S_OK);
  std::vector<std::string> files;
  for (auto& e : std::filesystem::directory_iterator(SettingFolder())) files.push_back(e.path().filename());
  // A directory iterator gives no particular order, so the names are sorted before the comparison.
  std::sort(files.begin(), files.end());
  // The lock file stays after a save; any further name in the folder would be a leftover.
  EXPECT_EQ(files, (std::vector<std::string>{"Print.ZAVSettings", "Print.ZAVSettings.lock"}));
  // Folders cannot be created under /proc, not even by root, so the save fails whatever rights the
  // test runs with.
  ZAVSetEnv("ZAVUserSettingPath", "/proc/zavprint-cannot-be-made");
  testing::internal::CaptureStderr();
  EXPECT_EQ(repo->SaveRepository(), E_FAIL);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot save"), std::string::npos);
  ZAVSetEnv("ZAVUserSettingPath", SettingFolder().c_str());
  repo->Release();
}

TEST(Environment, ExpandString) {
  ZAVSetEnv("ZAV_TEST_DIR", "/data/out");
  ZAVSetEnv("ZAV_TEST_UNSET", nullptr);
  struct Row { const char* in; const char* out; };
  // Braces mark where a name ends, so "${ZAV_TEST_DIR}x.pdf" gives "/data/outx.pdf". An unset
  // variable, a digit after "$" and a missing closing brace leave the text as written.
  const Row rows[] = {{"$ZAV_TEST_DIR/a.pdf", "/data/out/a.pdf"},
                      {"${ZAV_TEST_DIR}x.pdf", "/data/outx.pdf"},
                      {"plot_${ZAV_TEST_UNSET}.pdf", "plot_${ZAV_TEST_UNSET}.pdf"},
                      {"cost $5", "cost $5"},
                      {"${unterminated", "${unterminated"},
                      {"", ""}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.in);
    EXPECT_EQ(ZAVExpandString(r.in).Str(), r.out);
  }
  // A name cut short by a NUL, or with a blank, names no variable and stays as written.
  for (std::string odd : {std::string("${ZAV_TEST_DIR\0junk}", 20), std::string("${ZAV_TEST_DIR x}")}) {
    SCOPED_TRACE(odd);
    EXPECT_EQ(ZAVExpandString(ZAVUnicodeString(odd)).Str(), odd);
  }
}

TEST(Environment, SplitAndMakePath) {
  struct Row { const char* path; const char* folder; const char* name; };
  // The root keeps its slash as a folder, while "/tmp/out/" loses the last one and has an empty
  // name.
  const Row rows[] = {{"/tmp/out/a.pdf", "/tmp/out", "a.pdf"}, {"a.pdf", "", "a.pdf"}, {"/a.pdf", "/", "a.pdf"},
                      {"/tmp/out/", "/tmp/out", ""}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.path);
    ZAVUnicodeString folder, name;
    ZAVSplitPath(r.path, folder, name);
    EXPECT_EQ(folder.Str(), r.folder);
    EXPECT_EQ(name.Str(), r.name);
  }
  // Both parts bring a slash and the result has one; an empty folder adds none.
  EXPECT_EQ(ZAVMakePath("/tmp/", "/a.pdf").Str(), "/tmp/a.pdf");
  EXPECT_EQ(ZAVMakePath("", "a.pdf").Str(), "a.pdf");
  EXPECT_EQ(ZAVGetRealPath("/no/such/file").Str(), "");
  EXPECT_EQ(ZAVFileStat("/no/such/file"), -1);
  EXPECT_EQ(_ZAVFileAccess("/", 0), 0);
}

class Catalog : public ZAVTestFixture {};

TEST_F(Catalog, TextsComeFromTheResourceFoldersWithParameters) {
  std::filesystem::create_directories(SettingFolder() + "/res/msgcatalog");
  std::ofstream(SettingFolder() + "/res/msgcatalog/ZAVTestCatalog.ZAVNls")
      << "// comment\n"
         "CannotPrintToFile.PText = \"Cannot write to \\\"/p1\\\"\\nCheck /p2\";\n"
         "Broken = \"never closed;\n";
  std::string saved = ZAVGetEnv("ZAVResourcePath");
  // The test's folder comes first and the former folders stay in the list behind it.
  ZAVSetEnv("ZAVResourcePath", (SettingFolder() + "/res:" + saved).c_str());
  ZAVUnicodeString params[] = {"/tmp/a.pdf", "rights"};
  // Loading succeeds although the last line of the file is never closed; that entry alone is
  // missing below.
  EXPECT_EQ(ZAVMsgCatalog::LoadCatalog("ZAVTestCatalog"), 1);
  EXPECT_EQ(ZAVMsgCatalog::BuildMessage("ZAVTestCatalog", "CannotPrintToFile.PText", params, 2).Str(),
            "Cannot write to \"/tmp/a.pdf\"\nCheck rights");
  // Preset so that a failed look-up can be seen to leave the caller's text alone.
  ZAVUnicodeString text("unchanged");
  EXPECT_EQ(ZAVMsgCatalog::GetText("ZAVTestCatalog", "Broken", text), 0);
  EXPECT_EQ(text.Str(), "unchanged");
  // The default text replaces a missing entry and has its parameters filled in like a catalog
  // text.
  EXPECT_EQ(ZAVMsgCatalog::BuildMessage("ZAVTestCatalog", "Missing", params, 1, "Default /p1").Str(),
            "Default /tmp/a.pdf");
  EXPECT_EQ(ZAVMsgCatalog::LoadCatalog("../etc/passwd"), 0);
  ZAVSetEnv("ZAVResourcePath", saved.empty() ? nullptr : saved.c_str());
}

TEST_F(Catalog, TracesPrintOnlyInADevelopmentStageWhenSwitchedOn) {
  ZAVTrace trace("ZAVPrintInteraction", "", 0, "STDERR", 1024);
  // Captures the output of a single Print, so the same line can be tried under the three settings
  // below.
  auto printed = [&] {
    testing::internal::CaptureStderr();
    trace.Print("\nZAVPrintInteraction : line\n");
    return testing::internal::GetCapturedStderr();
  };
  // Stage 0 with the trace on prints nothing, stage 1 with it on prints, and stage 1 with it off
  // is silent again: both conditions are needed.
  ZAVSetDevelopmentStage(0);
  ZAVTrace::SetActive("ZAVPrintInteraction", 1);
  EXPECT_EQ(printed(), "");
  ZAVSetDevelopmentStage(1);
  EXPECT_EQ(printed(), "\nZAVPrintInteraction : line\n");
  ZAVTrace::SetActive("ZAVPrintInteraction", 0);
  EXPECT_EQ(printed(), "");
}
