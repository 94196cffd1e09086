/*
 * Checks how a setting repository gets to disk and back as a tab-separated text file. The fixture
 * tests plant exact bytes in the setting folder, open the repository afresh so that it reads them,
 * change settings, save, and then compare file bytes, return codes and captured stderr. The file
 * is shared state between processes, so a save has to merge with what it finds there and must not
 * destroy what it could not read. The two SettingText tests need no file: they call ParseText and
 * FormatText directly to pin down the format and its error reports.
 */
#include "ZAVCheckFailure.h"
#include "ZAVEnvironment.h"
#include "ZAVObjectKernelTestControl.h"
#include "ZAVSettingRepository.h"
#include "ZAVTestSupport.h"

#include <cerrno>
#include <cmath>
#include <climits>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

using namespace std::string_literals;
namespace fs = std::filesystem;

namespace {

class SettingFiles : public ZAVTestFixture {
protected:
  std::string File() const { return SettingFolder() + "/Print.ZAVSettings"; }
  // Reads in binary mode, so a carriage return or NUL in the file reaches the comparison
  // unchanged. A file that cannot be opened gives an empty string.
  static std::string Content(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Truncates whatever was there. The temporary stream is destroyed at the end of the statement,
  // so the bytes are written out before the next line opens the file.
  static void Put(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  // Opens "Print" afresh, as a new process would.
  static ZAVSettingRepository* Reopen() {
    // The reset has to come first, as the tests rely on GetRepository reading the file again
    // rather than handing back an instance from before. The caller releases the pointer it gets.
    ZAVSettingRepository::ResetAll();
    return ZAVSettingRepository::GetRepository("Print");
  }
};

TEST_F(SettingFiles, TwoProcessesSavingOneRepositoryKeepEachOthersKeys) {
  constexpr int kRounds = 100;
  pid_t writers[2];
  for (int w = 0; w < 2; ++w) {
    writers[w] = fork();
    ASSERT_GE(writers[w], 0);
    // The child leaves this branch only through _exit. Returning instead would let it run on into
    // the rest of the test program, and a plain exit would run the handlers and flush the buffers
    // it inherited from the parent.
    if (writers[w] == 0) {
      ZAVSettingRepository::ResetAll();
      ZAVSettingRepository* repo = ZAVSettingRepository::GetRepository("Print");
      for (int round = 0; round < kRounds; ++round) {
        // These keys belong to one writer alone, while both writers fight over "Last". A save that
        // wrote only its own memory would wipe out the other writer's keys.
        repo->WriteSetting(ZAVFormat("Writer%d.Key%d", w, round).ConvertToChar(), round);
        repo->WriteSetting("Last", w);
        // The exit status is how a failure gets back to the parent, since a gtest expectation
        // failing in the child would change only the child's copy of the results.
        if (repo->SaveRepository() != S_OK) _exit(1);
      }
      _exit(0);
    }
  }
  // Both children must have ended before the file is reopened, or the count below would be taken
  // while saves are still going on.
  for (pid_t writer : writers) {
    int status = 0;
    waitpid(writer, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  ZAVSettingRepository* repo = Reopen();
  // 2 * 100 keys of the writers' own and the one shared "Last" make 201.
  EXPECT_EQ(repo->GetKeys().size(), 2u * kRounds + 1);
  // The default of -1 is no round number, so a lost key cannot pass as a stored value. A default
  // of 0 would hide the loss of round 0.
  for (int w = 0; w < 2; ++w)
    for (int round = 0; round < kRounds; ++round)
      EXPECT_EQ(repo->ReadInt(ZAVFormat("Writer%d.Key%d", w, round).ConvertToChar(), -1), round);
  repo->Release();
  for (auto& e : fs::directory_iterator(SettingFolder()))  // no temporary file is left
    EXPECT_EQ(e.path().filename().string().find(".tmp."), std::string::npos) << e.path();
}

TEST_F(SettingFiles, ASaveMergesOnlyTheKeysThisProcessChangedOrRemoved) {
  Put(File(), "ZAVSettingRepository 1\ni\tA\t1\ni\tB\t2\ni\tD\t4\n");
  // From here the repository holds A=1, B=2 and D=4 in memory, which the file planted next no
  // longer matches.
  ZAVSettingRepository* repo = Reopen();
  // Another process saves in between: A changed, C, E and F added, D kept. This one
  // removes E and F, which it never held, and writes F again.
  Put(File(), "ZAVSettingRepository 1\ni\tA\t10\ni\tB\t2\ni\tC\t3\ni\tD\t4\ni\tE\t5\ni\tF\t6\n");
  repo->WriteSetting("B", 20);
  repo->RemoveSetting("D");
  repo->RemoveSetting("NeverThere");
  // E is not in memory, yet its removal must be remembered until the save, because only then is it
  // met in the file. F shows that a later write cancels such a removal.
  repo->RemoveSetting("E");
  repo->RemoveSetting("F");
  repo->WriteSetting("F", 60);
  ASSERT_EQ(repo->SaveRepository(), S_OK);
  // A is 10 because this process never touched it, so the file's value wins over the 1 in memory.
  // B and F come from this process, C from the other one, and D and E are gone.
  EXPECT_EQ(Content(File()), "ZAVSettingRepository 1\ni\tA\t10\ni\tB\t20\ni\tC\t3\ni\tF\t60\n");
  EXPECT_EQ(repo->ReadInt("A", 0), 10);  // the process now sees the merged file
  EXPECT_EQ(repo->ReadInt("C", 0), 3);
  // A store that is rewritten whole drops what it no longer writes.
  repo->RemoveAllSettings();
  repo->WriteSetting("Only", 1);
  ASSERT_EQ(repo->SaveRepository(), S_OK);
  // An ordinary merge would have brought A, B, C and F back from the file, as none of them was
  // removed by name.
  EXPECT_EQ(Content(File()), "ZAVSettingRepository 1\ni\tOnly\t1\n");
  repo->Release();
}

TEST_F(SettingFiles, AnExistingFileThatCannotBeReadIsReportedAndNeverReplaced) {
  const std::string saved = "ZAVSettingRepository 1\ni\tTileHCount\t3\n";
  Put(File(), saved);
  // The hook returns the errno to pretend, or 0 to let the access go ahead. It is limited to this
  // one path and mode, so other accesses still work, and it stays in force until it is set to
  // nullptr.
  ZAVSetFileAccessHook([this](const std::string& path, int mode) { return mode == 4 && path == File() ? EACCES : 0; });
  testing::internal::CaptureStderr();
  ZAVSettingRepository* repo = Reopen();
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("cannot be read (Permission denied)"), std::string::npos) << err;
  EXPECT_EQ(repo->GetReadError(), "Permission denied");
  // The write is accepted in memory although the file could not be read, and it must outlive the
  // failed save below.
  repo->WriteSetting("TileVCount", 2);
  testing::internal::CaptureStderr();
  EXPECT_EQ(repo->SaveRepository(), E_FAIL);
  err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("cannot save " + File()), std::string::npos) << err;
  EXPECT_NE(repo->GetLastSaveError().find("Permission denied"), std::string::npos);
  EXPECT_EQ(Content(File()), saved);
  // Once it can be read again, the next save keeps both what it held and the new key.
  ZAVSetFileAccessHook(nullptr);
  // There is no reopening before this save, so TileHCount, which was never loaded, can survive
  // only because the save reads the file itself and merges.
  ASSERT_EQ(repo->SaveRepository(), S_OK);
  EXPECT_EQ(repo->GetLastSaveError(), "");
  repo->Release();
  repo = Reopen();
  EXPECT_EQ(repo->ReadInt("TileHCount", 0), 3);
  EXPECT_EQ(repo->ReadInt("TileVCount", 0), 2);
  repo->Release();

  // A folder in the file's place is not a file to replace either.
  ZAVSettingRepository::ResetAll();
  fs::remove(File());
  fs::create_directory(File());
  testing::internal::CaptureStderr();
  repo = Reopen();
  repo->WriteSetting("Version", 8);
  EXPECT_EQ(repo->SaveRepository(), E_FAIL);
  err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("Is a directory"), std::string::npos) << err;
  EXPECT_TRUE(fs::is_directory(File()));
  repo->Release();
}

TEST_F(SettingFiles, EveryDamagedCopyIsKeptUnderItsOwnNumber) {
  // The first and third texts have no valid header. The second has one, but its only setting is
  // refused, so all three open with no keys.
  const std::string damaged[] = {"first damage\n", "ZAVSettingRepository 1\nf\tScale\tnan\n", "third\r\n"};
  for (const std::string& text : damaged) {
    SCOPED_TRACE(text);
    Put(File(), text);
    testing::internal::CaptureStderr();
    ZAVSettingRepository* repo = Reopen();
    EXPECT_TRUE(repo->GetKeys().empty());
    repo->WriteSetting("Version", 8);
    EXPECT_EQ(repo->SaveRepository(), S_OK);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("is kept as"), std::string::npos);
    repo->Release();
  }
  // Numbers start at 1 and the array at 0, hence n - 1. A later copy must not overwrite an earlier
  // one, so the texts are found in the order they were planted.
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(Content(File() + ".damaged." + std::to_string(n)), damaged[n - 1]);
  ZAVSettingRepository* repo = Reopen();
  EXPECT_EQ(repo->ReadInt("Version", 0), 8);
  repo->Release();

  // A file too large to be a setting file is damaged too, and kept whole.
  ZAVObjectKernelTestControl::SetSettingFileLimit(1 << 20);
  Put(File(), "ZAVSettingRepository 1\n");
  // Growing the file pads it with zero bytes to 1048577, one more than the limit of 1048576. It
  // still starts with a valid header.
  fs::resize_file(File(), (1 << 20) + 1);
  testing::internal::CaptureStderr();
  repo = Reopen();
  // Nothing was changed in this repository, yet the save still puts the oversized file aside.
  // Numbers 1 to 3 are taken, so it becomes number 4.
  EXPECT_EQ(repo->SaveRepository(), S_OK);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("larger than 1048576 bytes"), std::string::npos);
  EXPECT_EQ(fs::file_size(File() + ".damaged.4"), (1u << 20) + 1);
  repo->Release();
}

TEST_F(SettingFiles, ADamagedFileLosesOnlyItsRefusedLinesAndEachIsNamed) {
  const std::string damaged =
      "ZAVSettingRepository 2\ni\tTileHCount\t3\nf\tScale\tnan\ns\tName\tA4\ni\tCopies\t99999999999\n"
      "l\tName\tO\ns\tLast\tcut sho";
  Put(File(), damaged);
  testing::internal::CaptureStderr();
  ZAVSettingRepository* repo = Reopen();
  const std::string err = testing::internal::GetCapturedStderr();
  for (const std::string& named : {File() + ":3: not a finite number", File() + ":5: not an integer",
                                   File() + ":7: the last line has no line end"})
    EXPECT_NE(err.find(named), std::string::npos) << err;
  EXPECT_NE(err.find("3 line(s) left out"), std::string::npos) << err;
  EXPECT_EQ(repo->ReadInt("TileHCount", 0), 3);
  EXPECT_FALSE(repo->HasSetting("Scale"));
  EXPECT_FALSE(repo->HasSetting("Copies"));
  EXPECT_FALSE(repo->HasSetting("Last"));
  EXPECT_EQ(repo->GetLocks(), (ZAVSettingRepository::Locks{{"Name", 'O'}}));
  // The save keeps the damaged bytes aside and writes what was read, with the change.
  repo->WriteSetting("TileVCount", 2);
  // Opening has already reported the bad lines; putting the damaged bytes aside is the work of the
  // save, so that is captured separately.
  testing::internal::CaptureStderr();
  ASSERT_EQ(repo->SaveRepository(), S_OK);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("is kept as"), std::string::npos);
  EXPECT_EQ(Content(File() + ".damaged.1"), damaged);
  // Locks are written after all values, so the new TileVCount lands before the lock line although
  // it was added last.
  EXPECT_EQ(Content(File()),
            "ZAVSettingRepository 2\ni\tTileHCount\t3\ns\tName\tA4\ni\tTileVCount\t2\nl\tName\tO\n");
  repo->Release();
}

TEST_F(SettingFiles, WhatASaveWritesTheReaderReadsAndASaveBeyondTheLimitIsRefused) {
  // The limit is the reader's and the writer's: a file of exactly that size is read.
  ZAVObjectKernelTestControl::SetSettingFileLimit(4096);
  ZAVSettingRepository* repo = Reopen();
  const std::string header = "ZAVSettingRepository 1\ns\tText\t";
  // The header is 23 bytes and "s", tab, "Text", tab another 7, which makes 30. With 4065 times x
  // and the closing line feed the file is exactly 4096 bytes.
  repo->WriteSetting("Text", ZAVUnicodeString(std::string(4096 - header.size() - 1, 'x')));
  ASSERT_EQ(repo->SaveRepository(), S_OK);
  EXPECT_EQ(fs::file_size(File()), 4096u);
  repo->Release();
  testing::internal::CaptureStderr();
  repo = Reopen();
  // Silence matters here: a reader that treated the exact limit as too large would complain on
  // opening.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(repo->HasSetting("Text"));
  // One byte more and the save is refused, saying why; the file stays as it was.
  const std::string before = Content(File());
  // Now 4066 times x give 4097 bytes.
  repo->WriteSetting("Text", ZAVUnicodeString(std::string(4096 - header.size(), 'x')));
  testing::internal::CaptureStderr();
  EXPECT_EQ(repo->SaveRepository(), E_FAIL);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("4097 bytes, more than the 4096"), std::string::npos);
  EXPECT_NE(repo->GetLastSaveError().find("more than the 4096"), std::string::npos);
  EXPECT_EQ(Content(File()), before);
  for (const auto& entry : fs::directory_iterator(SettingFolder()))  // nothing half-written is left
    EXPECT_EQ(entry.path().string().find(".tmp."), std::string::npos) << entry.path();
  repo->Release();
}

TEST_F(SettingFiles, NoLinkRedirectsASaveAndLeftoversOfAKilledSaveAreSwept) {
  const std::string victim = SettingFolder() + "/victim";
  Put(victim, "precious");
  // Links where the temporary file of this process could be made, and a killed save's file.
  for (int n = 0; n < 64; ++n)
    fs::create_symlink(victim, File() + ".tmp." + std::to_string(getpid()) + "." + std::to_string(n));
  Put(File() + ".tmp.99999.1", "half a fi");
  // The file of a repository whose name starts like a temporary file is no leftover.
  const std::string other = SettingFolder() + "/Print.ZAVSettings.tmp.1.ZAVSettings";
  Put(other, "ZAVSettingRepository 1\n");
  ZAVSettingRepository* repo = Reopen();
  repo->WriteSetting("Version", 8);
  ASSERT_EQ(repo->SaveRepository(), S_OK);
  EXPECT_EQ(Content(victim), "precious");
  // symlink_status does not follow links. Asking about the path directly would also accept a link
  // that points to a regular file.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(File())));
  for (auto& e : fs::directory_iterator(SettingFolder()))
    EXPECT_TRUE(e.path() == other || e.path().filename().string().find(".tmp.") == std::string::npos) << e.path();
  EXPECT_TRUE(fs::exists(other));
  // A link in the lock file's place refuses the save rather than follow it.
  fs::remove(File() + ".lock");
  fs::create_symlink(victim, File() + ".lock");
  testing::internal::CaptureStderr();
  EXPECT_EQ(repo->SaveRepository(), E_FAIL);
  // Called to end the capture that was started above; the text itself is not checked.
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(Content(victim), "precious");
  repo->Release();
}

TEST_F(SettingFiles, AFailedSaveReportsItsRealError) {
  ZAVSettingRepository* repo = Reopen();
  repo->WriteSetting("Version", 8);
  ZAVSetFileAccessHook([](const std::string&, int mode) { return mode == 2 ? ENOSPC : 0; });
  testing::internal::CaptureStderr();
  EXPECT_EQ(repo->SaveRepository(), E_FAIL);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("No space left on device"), std::string::npos);
  EXPECT_EQ(repo->GetLastSaveError(), "No space left on device");
  // Cleared first, so that the next failure can come only from the folder path.
  ZAVSetFileAccessHook(nullptr);
  // A setting folder below a plain file.
  Put(SettingFolder() + "/plain", "x");
  ZAVSetEnv("ZAVUserSettingPath", (SettingFolder() + "/plain/sub").c_str());
  testing::internal::CaptureStderr();
  EXPECT_EQ(repo->SaveRepository(), E_FAIL);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Not a directory"), std::string::npos);
  ZAVSetEnv("ZAVUserSettingPath", SettingFolder().c_str());
  // The same object fails and then succeeds as the variable changes, so the folder is looked up at
  // each of these saves and not fixed when the repository is opened.
  EXPECT_EQ(repo->SaveRepository(), S_OK);
  repo->Release();
}

TEST_F(SettingFiles, CrlfLineEndsAreRead) {
  // A carriage return left on the line would turn 3 into a bad integer and "A4" into a longer
  // name. The file also ends with an empty line.
  Put(File(), "ZAVSettingRepository 1\r\ni\tTileHCount\t3\r\nf\tTileWidth\t190.5\r\ns\tName\tA4\r\n\r\n");
  ZAVSettingRepository* repo = Reopen();
  EXPECT_EQ(repo->ReadInt("TileHCount", 0), 3);
  EXPECT_FLOAT_EQ(repo->ReadFloat("TileWidth", 0), 190.5f);
  ZAVUnicodeString name;
  EXPECT_TRUE(repo->ReadSetting("Name", name));
  EXPECT_EQ(name.Str(), "A4");
  repo->Release();
}

TEST_F(SettingFiles, ANonFiniteNumberIsNeverKept) {
  ZAVSettingRepository* repo = Reopen();
  repo->WriteSetting("Scale", 2.0);
  repo->WriteSetting("Scale", std::numeric_limits<double>::quiet_NaN());
  repo->WriteSetting("Scale", std::numeric_limits<float>::infinity());
  // One check failure for NaN and one for infinity; the valid 2.0 adds none.
  EXPECT_EQ(ZAVGetCheckFailures().size(), 2u);
  ZAVClearCheckFailures();
  double scale = 0;
  EXPECT_TRUE(repo->ReadSetting("Scale", scale));
  // A refused write leaves the earlier value in place instead of removing the key.
  EXPECT_EQ(scale, 2.0);
  ASSERT_EQ(repo->SaveRepository(), S_OK);
  repo->Release();
  repo = Reopen();
  EXPECT_EQ(repo->ReadFloat("Scale", 0), 2.f);
  repo->Release();
}

TEST(SettingText, WhatIsFormattedParsesBackEqual) {
  // The numbers sit at the edges of int and double, and 0.1 has no exact binary form, so too few
  // digits would show. The s suffix keeps the text whole, since a plain C string would end at the
  // NUL.
  ZAVSettingRepository::Values values = {
      {"Int.Max", INT_MAX},
      {"Int.Min", INT_MIN},
      {"Tiny", 4.9406564584124654e-324},
      {"Huge", -1.7976931348623157e308},
      {"Tenth", 0.1},
      {"Escapes\t\\ key\n", "tab\t back\\ cr\r lf\n nul\0 end"s},
      {"Utf8", "Größe"},
      {"Empty", ""},
  };
  ZAVSettingRepository::Values back;
  ZAVSettingRepository::Locks locks;
  // ParseText returns the version of a text it read without error, here 1 because no locks were
  // formatted.
  ASSERT_EQ(ZAVSettingRepository::ParseText(ZAVSettingRepository::FormatText(values), back, locks), 1);
  EXPECT_EQ(back, values);
  // A key read twice keeps its first place and its last value.
  ASSERT_EQ(ZAVSettingRepository::ParseText("ZAVSettingRepository 1\ni\tA\t1\ni\tB\t2\ni\tA\t3\ni\tA\t4\n", back, locks), 1);
  EXPECT_EQ(ZAVSettingRepository::FormatText(back), "ZAVSettingRepository 1\ni\tA\t4\ni\tB\t2\n");
}

TEST(SettingText, ARefusedLineCostsOnlyThatLine) {
  const std::string header = "ZAVSettingRepository 1\n";
  // Pairs of a bad line and a part of the reason it must be given. 2147483648 and -2147483649 lie
  // just outside a 32-bit int, and 1e999 is beyond a double.
  const std::pair<std::string, std::string> bodies[] = {
      {"i\tK\t2147483648\n", "not an integer"},   {"i\tK\t-2147483649\n", "not an integer"},
      {"i\tK\t1e3\n", "not an integer"},          {"i\tK\t\n", "not an integer"},
      {"f\tK\tnan\n", "not a finite number"},     {"f\tK\tinf\n", "not a finite number"},
      {"f\tK\t1e999\n", "not a finite number"},   {"f\tK\t1,5\n", "not a finite number"},
      {"s\t\tempty key\n", "the key is empty"},     {"s\tK\tbad \\x escape\n", "the value holds an unknown escape"},
      {"s\tK\ttrailing \\\n", "the value holds an unknown escape"}, {"s\tK\\q\tx\n", "the key holds an unknown escape"},
      {"x\tK\t1\n", "an unknown type \"x\""},     {"i\tK\n", "separated by tabs"},
      {"no tabs\n", "separated by tabs"},         {"s\tK\\0\tnul key\n", "the key holds NUL"},
  };
  for (const auto& [body, reason] : bodies) {
    SCOPED_TRACE(body);
    // The stale entry shows that parsing replaces the contents of its output and does not add to
    // them.
    ZAVSettingRepository::Values values = {{"Stale", 1}};
    ZAVSettingRepository::Locks locks;
    ZAVSettingTextErrors errors;
    // The result is 0 although two settings are delivered: 0 says that something was refused, not
    // that nothing was read.
    EXPECT_EQ(ZAVSettingRepository::ParseText(header + "i\tBefore\t1\n" + body + "s\tAfter\tyes\n", values, locks, &errors),
              0);
    EXPECT_EQ(values, (ZAVSettingRepository::Values{{"Before", 1}, {"After", "yes"}}));
    ASSERT_EQ(errors.count, 1u);
    EXPECT_EQ(errors.lines[0].number, 3u);
    EXPECT_NE(errors.lines[0].reason.find(reason), std::string::npos) << errors.lines[0].reason;
  }
  // A last line without its line end may be cut short: "12" may have been "1234".
  ZAVSettingRepository::Values values;
  ZAVSettingRepository::Locks locks;
  ZAVSettingTextErrors errors;
  EXPECT_EQ(ZAVSettingRepository::ParseText(header + "i\tBefore\t1\ni\tCut\t12", values, locks, &errors), 0);
  EXPECT_EQ(values, (ZAVSettingRepository::Values{{"Before", 1}}));
  ASSERT_EQ(errors.lines.size(), 1u);
  EXPECT_EQ(errors.lines[0].number, 3u);
  // Without a header nothing is a setting; a header alone is an empty file.
  errors = {};
  EXPECT_EQ(ZAVSettingRepository::ParseText("i\tK\t1\n", values, locks, &errors), 0);
  EXPECT_TRUE(values.empty());
  EXPECT_EQ(errors.lines.at(0).number, 1u);
  EXPECT_EQ(ZAVSettingRepository::ParseText("", values, locks), 0);
  EXPECT_EQ(ZAVSettingRepository::ParseText("ZAVSettingRepository 3\n", values, locks), 0);
  EXPECT_EQ(ZAVSettingRepository::ParseText(header, values, locks), 1);
  // The header may lack its line end, unlike a setting line, where that means refusal.
  EXPECT_EQ(ZAVSettingRepository::ParseText("ZAVSettingRepository 1", values, locks), 1);
  // Past the first lines named, the others are counted.
  std::string many = header;
  for (int i = 0; i < 150; ++i) many += "f\tK\tnan\n";
  errors = {};
  EXPECT_EQ(ZAVSettingRepository::ParseText(many, values, locks, &errors), 0);
  // The count covers all 150 refused lines, while the list of named ones stops at its cap. Code
  // that reports errors must take the total from count, not from the size of the list.
  EXPECT_EQ(errors.count, 150u);
  EXPECT_EQ(errors.lines.size(), ZAVSettingTextErrors::MaxNamedLines);
}

}  // namespace
