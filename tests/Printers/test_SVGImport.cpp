// The SVG import window and its colour-profile frame: the choice and its
// sensitivities, what OK stores and Cancel does not, the listing of the profile
// folder and the import of a profile file into it.
#include "PrinterManagerFixture.h"
#include "ZAVFileServices.h"
#include "ZAVICCProfilesFrame.h"
#include "ZAVPublishingSettingsCtl.h"
#include "ZAVSVGImportDialog.h"
#include "ZAVSettingRepository.h"
#include "ZAVTestProfiles.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The tests put a profile folder, a home folder and an owner dialog under the setting folder, open
// the import window with Open() and drive it by control names. They then check the controls, the
// boxes shown, the files copied or the settings read back. Store() and Stored() go through the
// publishing settings and the disk, so they show what a closed window left behind. SetUp sets the
// environment variables that steer the folder search before a window opens. _dialog points at the
// last window opened; after a close it is passed to IsAlive and not dereferenced.
constexpr const char* kOwnerPath = "ZAVInteractiveApplication/Owner";
constexpr const char* kDialogPath = "ZAVInteractiveApplication/Owner/SVGImportDialog";

// Where the window closes were sent, in order.
std::vector<std::string> Destinations(const ZAVNotificationRecorder& recorder) {
  std::vector<std::string> to;
  for (const ZAVNotificationRecord& r : recorder.Records()) to.push_back(r.destination);
  return to;
}

class SVGImportTest : public ZAVTestFixture {
protected:
  void SetUp() override {
    ZAVTestFixture::SetUp();
    _profiles = SettingFolder() + "/graphic/ICCColorProfiles";
    _home = SettingFolder() + "/home";
    std::filesystem::create_directories(_profiles);
    std::filesystem::create_directories(_home);
    // Two names end in ".icc" and three are near misses. The content "old" is no real profile, so
    // listing "a" and "b" shows that the list goes by name, and a file that still reads "old" was
    // not overwritten.
    for (const char* name : {"a.icc", "b.icc", "a.icc.bak", "c.ICC", "notes.txt"}) Write(_profiles + "/" + name, "old");
    // The list begins with a folder that does not exist, so the profiles are found only if the
    // search goes on past a missing entry.
    _graphic.emplace("ZAVGraphicPath", (SettingFolder() + "/nothing;" + SettingFolder() + "/graphic").c_str());
    // Neither install folder is created here; the last test expects a new profile folder to be
    // made under the first.
    _install.emplace("ZAVInstallPath", (SettingFolder() + "/install;" + SettingFolder() + "/other").c_str());
    _homeVar.emplace("HOME", _home.c_str());
    _owner = new ZAVDlgDialog(InteractiveApplication(), "Owner", 0x2e00);
  }
  void TearDown() override {
    // Windows closed during the test may still wait for their delayed destruction. It is carried
    // out first, so that IsAlive then answers for the owner's final state.
    ZAVCommand::RunDelayedDestructions();
    if (ZAVCommand::IsAlive(_owner)) ZAVCommandDeletion(_owner);
    _graphic.reset(), _install.reset(), _homeVar.reset();
    ZAVTestFixture::TearDown();
  }
  // The stream is a temporary, so the file is flushed and closed when the statement ends and can
  // be read at once. Binary mode keeps the profile bytes exact, and an existing file is emptied
  // first.
  static void Write(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

  ZAVSVGImportDialog* Open() {
    _dialog = new ZAVSVGImportDialog(_owner, "SVGImportDialog", 0);
    _dialog->SetVisibility(ZAVDlgShow);
    SetWindow(_dialog);
    return _dialog;
  }
  // ASSERT_EQ returns from this helper and not from the test: a failed save marks the test as
  // failed, but the caller goes on.
  static void Store(int mode, const char* profile) {
    ZAVPrintSVGImportProperties p;
    p.SetAdditionalICCProfileMode(static_cast<uint8_t>(mode));
    p.SetAdditionalICCProfile(profile);
    ZAVPublishingSettingsCtl ctl;
    ctl.SetImportProperties("SVG", p);
    ASSERT_EQ(ctl.SaveOnDisk(), S_OK);
  }
  // What a later session reads.
  static ZAVPrintSVGImportProperties Stored(HRESULT* result = nullptr) {
    // The repositories are reset before reading; otherwise the answer could come from values the
    // dialog left in memory and would prove nothing about the disk.
    ZAVSettingRepository::ResetAll();
    ZAVPrintSVGImportProperties p;
    const HRESULT hr = ZAVPublishingSettingsCtl().GetImportProperties("SVG", p);
    if (result) *result = hr;
    return p;
  }
  // Sorting makes the result independent of the order in which the folder is read. The comparison
  // goes by bytes, so "Proof" comes before "a".
  std::vector<std::string> SortedLines() const {
    std::vector<std::string> lines = ComboLines("AvailableProfiles");
    std::sort(lines.begin(), lines.end());
    return lines;
  }
  std::string Selected() const {
    auto* combo = Control<ZAVDlgCombo>("AvailableProfiles");
    ZAVUnicodeString text;
    return combo && combo->GetLine(text, combo->GetSelect()) ? text.Str() : "<none>";
  }
  bool Sensitive(const std::string& path) const { return Control(path)->GetSensitivity() == ZAVDlgEnable; }
  unsigned long State(const std::string& path) const { return Control<ZAVDlgRadioButton>(path)->GetState(); }
  // Imports the file through "NewProfile" and its file box.
  bool Import(const std::string& path) {
    // The answer of the file box is scripted before the press that opens it. The result speaks for
    // the press alone: a refused or failed import returns true as well, so callers look at the
    // boxes and the folder.
    ZAVDlgBoxes::ScriptFile("ICC File Browser", path);
    return Press("NewProfile");
  }

  std::string _profiles, _home;
  // Optional, so that SetUp can build them once the folder names are known and TearDown can end
  // them before the base fixture is taken down.
  std::optional<ScopedEnv> _graphic, _install, _homeVar;
  ZAVDlgDialog* _owner = nullptr;
  ZAVSVGImportDialog* _dialog = nullptr;
};

// Nothing is stored, so the window shows its default. Checking one radio button must release the
// other and move the sensitivity of the list and of "NewProfile" with it.
TEST_F(SVGImportTest, WithTheModeOffTheChoiceIsInsensitiveUntilAProfileIsWanted) {
  Open();
  EXPECT_EQ(State("DisableAddition"), ZAVDlgCheck);
  EXPECT_EQ(State("EnableAddition"), ZAVDlgUncheck);
  EXPECT_FALSE(Sensitive("AvailableProfiles"));
  EXPECT_FALSE(Sensitive("NewProfile"));
  ASSERT_TRUE(Check("EnableAddition", true));
  EXPECT_EQ(State("DisableAddition"), ZAVDlgUncheck);
  EXPECT_TRUE(Sensitive("AvailableProfiles"));
  EXPECT_TRUE(Sensitive("NewProfile"));
  ASSERT_TRUE(Check("DisableAddition", true));
  EXPECT_FALSE(Sensitive("NewProfile"));
  // Only names ending in ".icc" are profiles: "a.icc.bak" and "c.ICC" are not.
  EXPECT_THAT(SortedLines(), ElementsAre("a", "b"));
}

TEST_F(SVGImportTest, OKStoresTheChoiceOnDiskAndTheNextWindowShowsIt) {
  Open();
  ASSERT_TRUE(Check("EnableAddition", true));
  ASSERT_TRUE(SelectText("AvailableProfiles", "b"));
  // Made just before OK, so that it records the closing alone. The order is checked exactly: the
  // window first, then its owner.
  ZAVNotificationRecorder closes({"ZAVDlgWindCloseNotification"});
  ASSERT_TRUE(OK());
  EXPECT_FALSE(ZAVCommand::IsAlive(_dialog));
  EXPECT_THAT(Destinations(closes), ElementsAre(kDialogPath, kOwnerPath));
  const ZAVPrintSVGImportProperties stored = Stored();
  EXPECT_EQ(stored.GetAdditionalICCProfileMode(), 1);
  // The list shows "b" without the ending, but the name is stored with it; the second window has
  // to map "b.icc" back to the line "b".
  EXPECT_EQ(stored.GetAdditionalICCProfile().Str(), "b.icc");

  Open();
  EXPECT_EQ(State("EnableAddition"), ZAVDlgCheck);
  EXPECT_EQ(Selected(), "b");
  EXPECT_TRUE(Sensitive("AvailableProfiles"));
}

TEST_F(SVGImportTest, CancelAndTheWindowCloseStoreNothingAndStillTellTheFather) {
  // The stored pair, mode 0 with "a.icc", differs from the user's change, mode 1 with "b", in both
  // values, so either one reaching the disk would show.
  Store(0, "a.icc");
  for (bool close : {false, true}) {
    SCOPED_TRACE(close ? "window close" : "cancel");
    Open();
    EXPECT_EQ(Selected(), "a");
    ASSERT_TRUE(Check("EnableAddition", true));
    ASSERT_TRUE(SelectText("AvailableProfiles", "b"));
    ZAVNotificationRecorder closes({"ZAVDlgWindCloseNotification"});
    ASSERT_TRUE(close ? CloseWindow() : Cancel());
    EXPECT_FALSE(ZAVCommand::IsAlive(_dialog));
    EXPECT_THAT(Destinations(closes), testing::IsSupersetOf({kDialogPath, kOwnerPath}));
    const ZAVPrintSVGImportProperties stored = Stored();
    EXPECT_EQ(stored.GetAdditionalICCProfileMode(), 0);
    EXPECT_EQ(stored.GetAdditionalICCProfile().Str(), "a.icc");
  }
}

// The name must survive although no line stands for it. The user touches nothing, so an OK that
// took the profile from the empty selection would lose "gone.icc".
TEST_F(SVGImportTest, AStoredProfileNoLongerInTheFolderSelectsNothingAndOKKeepsItsName) {
  Store(1, "gone.icc");
  Open();
  EXPECT_EQ(Selected(), "<none>");
  ASSERT_TRUE(OK());
  const ZAVPrintSVGImportProperties stored = Stored();
  EXPECT_EQ(stored.GetAdditionalICCProfileMode(), 1);
  EXPECT_EQ(stored.GetAdditionalICCProfile().Str(), "gone.icc");
}

TEST_F(SVGImportTest, ImportingCopiesTheProfileUnderItsNameAndRefreshesTheListKeepingTheSelection) {
  const std::string profile = ZAVMakeTestProfile("Press proof");
  // The source ends in ".ICC" and the copy is expected as "Proof.icc". With the ending kept as it
  // was, the new profile would be missing from the list, which takes lower case alone.
  Write(_home + "/Proof.ICC", profile);
  Open();
  ASSERT_TRUE(Check("EnableAddition", true));
  ASSERT_TRUE(SelectText("AvailableProfiles", "b"));
  ASSERT_TRUE(Import(_home + "/Proof.ICC"));
  EXPECT_EQ(ZAVReadFile(_profiles + "/Proof.icc"), profile);
  EXPECT_THAT(SortedLines(), ElementsAre("Proof", "a", "b"));
  // The refresh adds a line, so a selection kept by position could land on another profile; it has
  // to be found again by its text.
  EXPECT_EQ(Selected(), "b");
  // The last box is the file box itself, so a successful import asks and reports nothing further.
  const ZAVDlgBoxRecord& box = ZAVDlgBoxes::Shown().back();
  EXPECT_EQ(box.name, "ICC File Browser");
  EXPECT_THAT(box.text, testing::HasSubstr(_home));
  EXPECT_THAT(box.text, testing::HasSubstr("*.icc"));
}

TEST_F(SVGImportTest, AProfileOfTheSameNameIsReplacedOnlyWhenTheUserSaysSo) {
  const std::string profile = ZAVMakeTestProfile("Newer");
  Write(_home + "/a.icc", profile);
  Open();
  ASSERT_TRUE(Check("EnableAddition", true));
  Answer("ReplaceProfile", ZAVDlgNotifyNo);
  ASSERT_TRUE(Import(_home + "/a.icc"));
  EXPECT_EQ(ZAVReadFile(_profiles + "/a.icc"), "old");
  // The question names the profile by the description inside the file, "Newer", and not by its
  // file name.
  EXPECT_THAT(ZAVDlgBoxes::Shown().back().text, testing::HasSubstr("\"Newer\""));
  Answer("ReplaceProfile", ZAVDlgNotifyYes);
  ASSERT_TRUE(Import(_home + "/a.icc"));
  EXPECT_EQ(ZAVReadFile(_profiles + "/a.icc"), profile);
}

TEST_F(SVGImportTest, FilesThatAreNoUsableProfileAreRefusedAndNothingIsCopied) {
  const std::string good = ZAVMakeTestProfile();
  // One reason per case: 31 bytes of text are fewer than the 128 of an ICC header; a good profile
  // has the wrong ending; a good profile lacks its last 16 bytes. "why" is the part of the box's
  // text that tells them apart.
  const struct {
    const char* name;
    std::string bytes;
    const char* why;
  } refused[] = {{"fake.icc", "not a profile at all, only text", "too small"},
                 {"profile.txt", good, "does not end in .icc"},
                 {"cut.icc", good.substr(0, good.size() - 16), "truncated"}};
  Open();
  ASSERT_TRUE(Check("EnableAddition", true));
  for (const auto& r : refused) {
    Write(_home + "/" + r.name, r.bytes);
    Answer("InvalidProfile", ZAVDlgNotifyOK);
    ASSERT_TRUE(Import(_home + "/" + r.name)) << r.name;
    EXPECT_THAT(ZAVDlgBoxes::Shown().back().text, testing::HasSubstr(r.why)) << r.name;
  }
  EXPECT_THAT(SortedLines(), ElementsAre("a", "b"));
  EXPECT_FALSE(std::filesystem::exists(_profiles + "/profile.icc"));
}

TEST_F(SVGImportTest, AFailedCopyIsToldInABox) {
  Write(_home + "/new.icc", ZAVMakeTestProfile());
  Open();
  ASSERT_TRUE(Check("EnableAddition", true));
  const std::string target = _profiles + "/new.icc";
  // The hook fails one access, mode 2 on the target, and answers 0 to the rest, so reading the
  // source still works. The path is captured by copy, since the hook is kept beyond this
  // statement.
  ZAVSetFileAccessHook([target](const std::string& path, int mode) { return path == target && mode == 2 ? ENOSPC : 0; });
  Answer("ProfileNotImported", ZAVDlgNotifyOK);
  ASSERT_TRUE(Import(_home + "/new.icc"));
  EXPECT_THAT(ZAVDlgBoxes::Shown().back().text, testing::HasSubstr("No space left on device"));
  EXPECT_FALSE(std::filesystem::exists(target));
}

TEST_F(SVGImportTest, WithoutAProfileFolderTheInstallationsIsMadeAndListed) {
  // This second ScopedEnv ends with the test body, before TearDown ends the one from SetUp, so the
  // two are undone in reverse order.
  ScopedEnv graphic("ZAVGraphicPath", (SettingFolder() + "/nothing").c_str());
  Write(_home + "/first.icc", ZAVMakeTestProfile());
  Open();
  EXPECT_THAT(ComboLines("AvailableProfiles"), IsEmpty());
  ASSERT_TRUE(Check("EnableAddition", true));
  ASSERT_TRUE(Import(_home + "/first.icc"));
  EXPECT_TRUE(std::filesystem::exists(SettingFolder() + "/install/resources/graphic/ICCColorProfiles/first.icc"));
  EXPECT_THAT(ComboLines("AvailableProfiles"), ElementsAre("first"));
}

}  // namespace
