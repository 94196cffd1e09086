// The lock characters of setting repositories: the file's lock lines, the user's and
// the administrator's reference level, and what GetInfo answers of the two.
#include "ZAVEnvironment.h"
#include "ZAVSettingRepository.h"
#include "ZAVTestSupport.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using Values = ZAVSettingRepository::Values;

class SettingLocks : public ZAVTestFixture {
protected:
  void TearDown() override {
    ZAVSetEnv("ZAVReferenceSettingPath", nullptr);
    ZAVTestFixture::TearDown();
  }
  std::string File() const { return SettingFolder() + "/Printers.ZAVSettings"; }
  static std::string Content(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static void Put(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  // The administrator's level: a folder holding the reference file of "Printers".
  void UseReference(const std::string& text) {
    const std::string folder = SettingFolder() + "/reference";
    std::filesystem::create_directory(folder);
    Put(folder + "/Printers.ZAVSettings", text);
    ZAVSetEnv("ZAVReferenceSettingPath", folder.c_str());
  }
  // "Printers" opened afresh, as a new process would.
  static ZAVSmartPtr<ZAVSettingRepository> Reopen() {
    ZAVSettingRepository::ResetAll();
    return ZAVSmartPtr<ZAVSettingRepository>::Adopt(ZAVSettingRepository::GetRepository("Printers"));
  }
  static std::string LockOf(const ZAVSettingRepository& repo, const char* name) {
    ZAVSettingInfo info;
    if (repo.GetInfo(name, info, 0) != S_OK) return "none";
    return std::string(1, info.GetLock());
  }
};

TEST(SettingLockText, LocksNeedTheSecondVersionAndOneCharacter) {
  Values values;
  ZAVSettingRepository::Locks locks;
  ASSERT_EQ(ZAVSettingRepository::ParseText("ZAVSettingRepository 2\ns\tP.Description\tA\nl\tP\tO\nl\tQ\\tx\tv\n",
                                            values, locks),
            1);
  EXPECT_EQ(locks, (ZAVSettingRepository::Locks{{"P", 'O'}, {"Q\tx", 'v'}}));
  // The writer chooses the oldest version that holds what it has, and reads back equal.
  EXPECT_EQ(ZAVSettingRepository::FormatText(values).substr(0, 23), "ZAVSettingRepository 1\n");
  const std::string text = ZAVSettingRepository::FormatText(values, locks);
  EXPECT_EQ(text.substr(0, 23), "ZAVSettingRepository 2\n");
  Values valuesBack;
  ZAVSettingRepository::Locks locksBack;
  ASSERT_EQ(ZAVSettingRepository::ParseText(text, valuesBack, locksBack), 1);
  EXPECT_EQ(valuesBack, values);
  EXPECT_EQ(locksBack, locks);

  const std::string refused[] = {
      "ZAVSettingRepository 1\nl\tP\tO\n",  // no locks in the first version
      "ZAVSettingRepository 2\nl\tP\t\n",   "ZAVSettingRepository 2\nl\tP\tOV\n", "ZAVSettingRepository 2\nl\tP\t \n",
      "ZAVSettingRepository 2\nl\tP\t\x7f\n", "ZAVSettingRepository 2\nl\t\tO\n", "ZAVSettingRepository 2\nl\tP\\0\tO\n",
      "ZAVSettingRepository 2\nl\tP\t\\0\n",
  };
  for (const std::string& bad : refused) {
    SCOPED_TRACE(bad);
    locks = {{"Stale", 'O'}};
    EXPECT_EQ(ZAVSettingRepository::ParseText(bad, values, locks), 0);
    EXPECT_TRUE(locks.empty());
    EXPECT_TRUE(values.empty());
  }
}

TEST_F(SettingLocks, AFileOfTheFirstVersionIsReadAndKeepsItsVersionUntilALockIsSet) {
  Put(File(), "ZAVSettingRepository 1\ns\tSetting : A.Description\tA\ni\tSetting : A.Order\t0\n");
  auto repo = Reopen();
  EXPECT_EQ(LockOf(*repo.get(), "Setting : A"), "V");  // known, no lock of its own
  repo->WriteSetting("Setting : A.Order", 1);
  ASSERT_EQ(repo->SaveRepository(), S_OK);
  EXPECT_EQ(Content(File()).substr(0, 23), "ZAVSettingRepository 1\n");
  ASSERT_EQ(repo->SetLock("Setting : A", 'O'), S_OK);
  ASSERT_EQ(repo->SaveRepository(), S_OK);
  EXPECT_EQ(Content(File()),
            "ZAVSettingRepository 2\ns\tSetting : A.Description\tA\ni\tSetting : A.Order\t1\nl\tSetting : A\tO\n");
  EXPECT_EQ(LockOf(*Reopen().get(), "Setting : A"), "O");
}

TEST_F(SettingLocks, ASaveMergesLocksAsItMergesValues) {
  auto repo = Reopen();
  ASSERT_EQ(repo->SetLock("Mine", 'O'), S_OK);
  ASSERT_EQ(repo->SetLock("Gone", 'O'), S_OK);
  ASSERT_EQ(repo->SaveRepository(), S_OK);
  // Another process saves its own lock meanwhile.
  Put(File(), "ZAVSettingRepository 2\nl\tGone\tO\nl\tMine\tO\nl\tTheirs\tV\n");
  repo->RemoveLock("Gone");
  ASSERT_EQ(repo->SetLock("Mine", 'V'), S_OK);
  ASSERT_EQ(repo->SaveRepository(), S_OK);
  EXPECT_EQ(Reopen()->GetLocks(), (ZAVSettingRepository::Locks{{"Mine", 'V'}, {"Theirs", 'V'}}));
}

TEST_F(SettingLocks, SetLockRefusesWhatNoFileCouldHold) {
  auto repo = Reopen();
  for (char bad : {'\0', ' ', '\t', '\n', '\x7f', '\x80'}) EXPECT_EQ(repo->SetLock("A", bad), E_FAIL) << int(bad);
  EXPECT_EQ(repo->SetLock("", 'O'), E_FAIL);
  EXPECT_EQ(repo->SetLock(nullptr, 'O'), E_FAIL);
  EXPECT_TRUE(repo->GetLocks().empty());
  ZAVSettingInfo info;
  EXPECT_EQ(repo->GetInfo("Unknown", info, 0), E_FAIL);
  EXPECT_EQ(info.GetLock(), 0);
}

TEST_F(SettingLocks, TheTwoLevelsGiveEachLockCharacter) {
  // The reference: P.. locked hard, Q.. proposed locked, U.. proposed unlocked.
  UseReference(
      "ZAVSettingRepository 2\n"
      "s\tSetting : P.Description\tP (admin)\ns\tSetting : Ponly.Description\tP only\n"
      "s\tSetting : Q.Description\tQ\ns\tSetting : U.Description\tU\n"
      "l\tSetting : P\tR\nl\tSetting : Ponly\tr\nl\tSetting : Q\tO\nl\tSetting : U\tV\nl\tSetting : W\tV\n");
  Put(File(),
      "ZAVSettingRepository 2\n"
      "s\tSetting : P.Description\tP (mine)\ns\tSetting : U.Description\tU (mine)\n"
      "s\tSetting : Mine.Description\tMine\ns\tSetting : Plain.Description\tPlain\n"
      "l\tSetting : Mine\tO\nl\tSetting : W\tO\nl\tSetting : Odd\t?\n");
  auto repo = Reopen();
  struct Row {
    const char* setting;
    const char* lock;
    int hasLock;
  } rows[] = {
      {"Setting : P", "R", 1},     {"Setting : Ponly", "r", 1}, {"Setting : Q", "o", 1},
      {"Setting : U", "v", 1},     {"Setting : W", "O", 1},     {"Setting : Mine", "O", 1},
      {"Setting : Odd", "?", 1},   {"Setting : Plain", "V", 0}, {"Setting : None", "none", 0},
      {"Setting : P.Description", "V", 0},  // a key is a setting too; the entry's lock is not its own
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.setting);
    EXPECT_EQ(LockOf(*repo.get(), row.setting), row.lock);
    ZAVSettingInfo info;
    if (repo->GetInfo(row.setting, info, 0) == S_OK) {
      EXPECT_EQ(info.HasLock(), row.hasLock);
    }
  }
  // A hard lock makes the reference's values win and refuses the user's lock.
  ZAVUnicodeString text;
  ASSERT_TRUE(repo->ReadSetting("Setting : P.Description", text));
  EXPECT_EQ(text.Str(), "P (admin)");
  EXPECT_EQ(repo->SetLock("Setting : P", 'V'), E_FAIL);
  EXPECT_EQ(repo->SetLock("Setting : Ponly", 'V'), E_FAIL);
  // Elsewhere the user's values win, and the reference fills in what the user lacks.
  ASSERT_TRUE(repo->ReadSetting("Setting : U.Description", text));
  EXPECT_EQ(text.Str(), "U (mine)");
  ASSERT_TRUE(repo->ReadSetting("Setting : Q.Description", text));
  EXPECT_EQ(text.Str(), "Q");
  const Values& all = repo->GetValues();
  EXPECT_EQ(std::get<std::string>(*all.Find("Setting : P.Description")), "P (admin)");
  EXPECT_EQ(std::get<std::string>(*all.Find("Setting : U.Description")), "U (mine)");
  EXPECT_EQ(all.size(), 6u);
  // A proposed lock becomes the user's own once the user sets one.
  ASSERT_EQ(repo->SetLock("Setting : Q", 'V'), S_OK);
  EXPECT_EQ(LockOf(*repo.get(), "Setting : Q"), "V");
  // The reference is never written: a save keeps only the user's level.
  ASSERT_EQ(repo->SaveRepository(), S_OK);
  const std::string saved = Content(File());
  EXPECT_EQ(saved.find("admin"), std::string::npos) << saved;
  EXPECT_EQ(saved.find("\tQ\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("l\tSetting : Q\tV\n"), std::string::npos) << saved;
}

TEST_F(SettingLocks, AnEntryWhoseNameStartsAnotherWithADotHoldsNoneOfTheOthersKeys) {
  // The administrator locks "Plan v1"; "Plan v1.2" is another printer, not locked.
  UseReference(
      "ZAVSettingRepository 2\n"
      "s\tSetting : Plan v1.Description\tv1 (admin)\ns\tSetting : Plan v1.2.Description\tv1.2 (admin)\n"
      "l\tSetting : Plan v1\tR\n");
  Put(File(), "ZAVSettingRepository 1\ns\tSetting : Plan v1.2.Description\tv1.2 (mine)\ns\tSetting : A.b.Order\t1\n");
  auto repo = Reopen();
  ZAVUnicodeString text;
  ASSERT_TRUE(repo->ReadSetting("Setting : Plan v1.2.Description", text));
  EXPECT_EQ(text.Str(), "v1.2 (mine)");
  EXPECT_EQ(std::get<std::string>(*repo->GetValues().Find("Setting : Plan v1.2.Description")), "v1.2 (mine)");
  ASSERT_TRUE(repo->ReadSetting("Setting : Plan v1.Description", text));
  EXPECT_EQ(text.Str(), "v1 (admin)");
  EXPECT_EQ(LockOf(*repo.get(), "Setting : Plan v1"), "r");
  EXPECT_EQ(LockOf(*repo.get(), "Setting : Plan v1.2"), "V");
  EXPECT_EQ(repo->SetLock("Setting : Plan v1.2", 'O'), S_OK);
  // Only "A.b" holds "A.b.Order": "A" is no setting the file knows.
  EXPECT_EQ(LockOf(*repo.get(), "Setting : A.b"), "V");
  EXPECT_EQ(LockOf(*repo.get(), "Setting : A"), "none");
}

TEST_F(SettingLocks, ADamagedReferenceIsReadAsEmpty) {
  UseReference("ZAVSettingRepository 2\nl\tSetting : P\tR R\n");
  Put(File(), "ZAVSettingRepository 1\ns\tSetting : P.Description\tP\n");
  testing::internal::CaptureStderr();
  auto repo = Reopen();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("reference file"), std::string::npos) << err;
  EXPECT_EQ(LockOf(*repo.get(), "Setting : P"), "V");
  EXPECT_EQ(repo->SetLock("Setting : P", 'O'), S_OK);
}

}  // namespace
