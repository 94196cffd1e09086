/*
 * Checks the creation of objects by a factory found in a shared library that is loaded by name
 * from the library folder. One test follows an object from creation to its deletion and covers a
 * factory that makes nothing. The other goes through class and library names that must be refused,
 * and expects one recorded check failure for a refusal.
 */
#include "ZAVCheckFailure.h"
#include "ZAVEnvironment.h"
#include "ZAVExternalObject.h"
#include "ZAVTestSupport.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class ExternalObject : public ZAVTestFixture {};

}  // namespace

TEST_F(ExternalObject, IsMadeByALibraryOfTheLibraryFolder) {
  EXPECT_EQ(ZAVExternalLibraryPath("ZAVTestExternal"), ZAVGetLibraryFolder() + "/libZAVTestExternal.so");
  // Passed as the creation argument; the test library's object adds 1 to it when it is destroyed.
  int deaths = 0;
  ZAVBaseUnknown* made = ZAVCreateExternalObject("ZAVTestExternalObject", nullptr, "ZAVTestExternal", &deaths);
  ASSERT_NE(made, nullptr);
  EXPECT_STREQ(made->IsA(), "ZAVTestExternalObject");
  EXPECT_EQ(made->GetRefCount(), 1u);
  made->Release();
  EXPECT_EQ(deaths, 1);
  EXPECT_TRUE(ZAVGetCheckFailures().empty());

  // Asked for an interface it does not serve: nothing, and the object is not kept.
  const IID unknown = {"ZAVTestUnknownInterface"};
  EXPECT_EQ(ZAVCreateExternalObject("ZAVTestExternalObject", &unknown, "ZAVTestExternal", &deaths), nullptr);
  // The second death shows that the object was made, found not to serve the interface, and
  // released again.
  EXPECT_EQ(deaths, 2);
  // A factory that makes nothing is no fault.
  EXPECT_EQ(ZAVCreateExternalObject("ZAVTestNothing", nullptr, "ZAVTestExternal", nullptr), nullptr);
  EXPECT_TRUE(ZAVGetCheckFailures().empty());
}

TEST_F(ExternalObject, RefusesNamesThatLeaveTheLibraryFolderAndWhatItCannotMake) {
  const std::string folder = ZAVGetLibraryFolder();
  struct Row {
    std::string className, library;
  };
  // The explicit lengths keep the NUL inside the strings: 15 characters, the NUL and ".evil" make
  // 21, and 21 characters with a NUL make 22. Built from the bare literals, both strings would end
  // before the NUL and become valid names.
  const Row rows[] = {
      {"ZAVTestExternalObject", ""},
      {"ZAVTestExternalObject", "../lib/ZAVTestExternal"},
      {"ZAVTestExternalObject", folder + "/libZAVTestExternal.so"},
      {"ZAVTestExternalObject", "sub/ZAVTestExternal"},
      {"ZAVTestExternalObject", "sub\\ZAVTestExternal"},
      {"ZAVTestExternalObject", ".."},
      {"ZAVTestExternalObject", std::string("ZAVTestExternal\0.evil", 21)},
      {"ZAVTestExternalObject", std::string(300, 'a')},
      {std::string("ZAVTestExternalObject\0", 22), "ZAVTestExternal"},
      {"ZAVTest External", "ZAVTestExternal"},
      {"", "ZAVTestExternal"},
      {"9Class", "ZAVTestExternal"},
      {"ZAVTestExternalObject", "ZAVNoSuchLibrary"},
      {"ZAVNoSuchClass", "ZAVTestExternal"},
      {"ZAVTestExternalObject", "ObjectKernel"},  // a library of the folder that makes no such class
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.className + " from " + r.library);
    // Failures add up in a shared list, so it is emptied to let the size of 1 below speak for this
    // row alone.
    ZAVClearCheckFailures();
    EXPECT_EQ(ZAVCreateExternalObject(r.className, nullptr, r.library, nullptr), nullptr);
    ASSERT_EQ(ZAVGetCheckFailures().size(), 1u);
    EXPECT_EQ(ZAVGetCheckFailures()[0].where, "ZAVCreateExternalObject");
  }
  EXPECT_EQ(ZAVExternalLibraryPath("../x"), "");
  EXPECT_EQ(ZAVCreateExternalObject(nullptr, nullptr, nullptr, nullptr), nullptr);
  ZAVClearCheckFailures();
}
