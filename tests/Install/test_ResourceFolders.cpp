// With ZAVResourcePath unset, the resources are found beside the platform's libraries,
// in the build tree as in an installed one; set, the variable's folders are used.
#include "ZAVEnvironment.h"
#include "ZAVMsgCatalog.h"
#include "ZAVTestSupport.h"

#include <string>
#include <vector>

// Each test sets or unsets the variable and resets the catalog before asking it for its folders
// and for a text. The variable and the catalog are shared by the whole process, so the old value
// is saved first and put back afterwards.
class ResourceFolders : public ZAVTestFixture {
protected:
  void SetUp() override {
    ZAVTestFixture::SetUp();
    _saved = ZAVGetEnv("ZAVResourcePath");
  }
  void TearDown() override {
    // An empty saved value is restored as unset, by passing null.
    ZAVSetEnv("ZAVResourcePath", _saved.empty() ? nullptr : _saved.c_str());
    ZAVMsgCatalog::Reset();
    ZAVTestFixture::TearDown();
  }
  std::string _saved;
};

TEST_F(ResourceFolders, UnsetMeansTheFolderBesideTheLibraries) {
  ZAVSetEnv("ZAVResourcePath", nullptr);
  ZAVMsgCatalog::Reset();
  const std::string expected =
      ZAVGetRealPath(ZAVUnicodeString(ZAVGetLibraryFolder() + "/../share/zavprint/resources")).Str();
  ASSERT_FALSE(expected.empty()) << "no resources beside " << ZAVGetLibraryFolder();
  EXPECT_EQ(ZAVMsgCatalog::GetResourceFolders(), std::vector<std::string>{expected});
  ZAVUnicodeString text;
  EXPECT_EQ(ZAVMsgCatalog::GetText("ZAVPrintDialog", "PrintDialog.Title", text), 1);
  EXPECT_EQ(text.Str(), "Print");
}

TEST_F(ResourceFolders, TheVariableReplacesTheDefault) {
  ZAVSetEnv("ZAVResourcePath", ("/nowhere:" + SettingFolder() + ":").c_str());
  ZAVMsgCatalog::Reset();
  // The list is split at the colons: the trailing one adds no entry, and a folder that does not
  // exist is still listed.
  EXPECT_EQ(ZAVMsgCatalog::GetResourceFolders(), (std::vector<std::string>{"/nowhere", SettingFolder()}));
  ZAVUnicodeString text("unchanged");
  EXPECT_EQ(ZAVMsgCatalog::GetText("ZAVPrintDialog", "PrintDialog.Title", text), 0);
  // A failed lookup returns 0 and leaves the caller's text as it was.
  EXPECT_EQ(text.Str(), "unchanged");
}
