// The one registry of class-wide state, the check-failure service and the
// file-access hook: what every other fixture relies on to start from a clean world.
#include "ZAVCheckFailure.h"
#include "ZAVClassReset.h"
#include "ZAVEnvironment.h"
#include "ZAVTestSupport.h"

#include <algorithm>
#include <cerrno>

namespace {
// The fixture's tests change process-wide state, call ZAVResetClassState and check what was put
// back: a plain integer, the kept check failures or the file-access hook. The last test stands
// apart and only looks for the library's file in the reported folder.
int g_value = 0;
}

class ClassState : public ZAVTestFixture {};

TEST_F(ClassState, AResetRegisteredWhereTheValueLivesRunsWithEveryOtherAndLeavesWithItsOwner) {
  {
    // The registration lasts as long as this object, so after the block the same call leaves the
    // value at 7.
    ZAVClassReset reset("TestValue", [] { g_value = 0; });
    g_value = 7;
    ZAVResetClassState();
    EXPECT_EQ(g_value, 0);
    auto names = ZAVClassResetNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "TestValue"), names.end());
    for (const char* platform : {"ZAVSettingRepository", "ZAVMsgCatalog", "ZAVDlgBoxes"})
      EXPECT_NE(std::find(names.begin(), names.end(), platform), names.end()) << platform;
  }
  g_value = 7;
  ZAVResetClassState();
  EXPECT_EQ(g_value, 7);
}

TEST_F(ClassState, CheckFailuresAreKeptUntilTheClassStateIsReset) {
  // Capturing has to start before the report, which writes to stderr at once as well as keeping
  // the failure.
  testing::internal::CaptureStderr();
  ZAVReportCheckFailure("Combo Printer/PrinterList", "line 9 refused");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Combo Printer/PrinterList: line 9 refused\n");
  ASSERT_EQ(ZAVGetCheckFailures().size(), 1u);
  EXPECT_EQ(ZAVGetCheckFailures()[0].what, "line 9 refused");
  ZAVResetClassState();
  EXPECT_TRUE(ZAVGetCheckFailures().empty());
}

TEST_F(ClassState, TheFileAccessHookRefusesWhatRootWouldBeAllowed) {
  ZAVUnicodeString folder(SettingFolder());
  EXPECT_EQ(_ZAVFileAccess(folder, 2), 0);
  // The hook answers with an error number: EACCES for mode 2 makes the call return -1, while 0
  // lets mode 0 through.
  ZAVSetFileAccessHook([](const std::string&, int mode) { return mode == 2 ? EACCES : 0; });
  EXPECT_EQ(_ZAVFileAccess(folder, 2), -1);
  EXPECT_EQ(_ZAVFileAccess(folder, 0), 0);
  ZAVResetClassState();
  EXPECT_EQ(_ZAVFileAccess(folder, 2), 0);
}

TEST(LibraryFolder, IsTheRealFolderOfTheObjectKernelLibrary) {
  std::string folder = ZAVGetLibraryFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(ZAVFileStat(ZAVMakePath(ZAVUnicodeString(folder), "libObjectKernel.so")), 0) << folder;
}
