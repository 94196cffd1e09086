// The setting-lock list: its columns, its bindings, and the lock table in both views.
#include "ZAVCheckFailure.h"
#include "ZAVDlgSettingsMultiList.h"
#include "ZAVEnvironment.h"
#include "ZAVTestSupport.h"

#include <gtest/gtest.h>

namespace {

// The tests write settings with a lock character into a repository, bind lines of a list to those
// setting names, and check the icon and the permissions the list derives. The repository is the
// shared state: the fixture's handle and the list use the same store name, so a lock set through
// one is seen by the other. Binding a line draws its lock at once, and Update() draws it again
// after a change. The environment variable that selects the administrator view must be set before
// the first lock is drawn, because a list reads it once.
constexpr const char* kStore = "ZAVPrintersSettings";

class SettingsMultiList : public ZAVTestFixture {
protected:
  void SetUp() override {
    ZAVTestFixture::SetUp();
    window = new ZAVDlgDialog(static_cast<ZAVDialog*>(nullptr), "Manager", 0);
    SetWindow(window);
    repo = ZAVSmartPtr<ZAVSysSettingRepository>::Adopt(ZAVSysSettingRepository::GetRepository(kStore, 0));
  }
  void TearDown() override {
    // Environment variables belong to the process, so an administrator view left on here would
    // reach the next test.
    ZAVSetEnv("ZAVReferenceSettingPath", nullptr);
    // As a member, the handle would otherwise live until the fixture object is destroyed, which is
    // after the base TearDown.
    repo = {};
    ZAVTestFixture::TearDown();
  }
  // A list with the printer manager's three columns and `lines` lines.
  ZAVDlgSettingsMultiList* MakeList(int lines) {
    auto* list = new ZAVDlgSettingsMultiList(window, "PrinterListDlg", kStore, 0x400000);
    const ZAVUnicodeString titles[] = {"Lock", "Printer", "Driver"};
    // The list puts a hidden column in front of the owner's three, so owner column n is toolkit
    // column n + 1. The WithLock calls count from the owner's side and GetColumnItem from the
    // toolkit's: "Printer 1", set in column 1, is read back from column 2.
    list->SetColumnTitlesWithLock(3, titles);
    for (int line = 0; line < lines; ++line) {
      list->SetColumnItemWithLock(0, "  ", line, 128);
      list->SetColumnItemWithLock(1, ZAVUnicodeString("Printer " + std::to_string(line)), "I_Printer16_16", line, 128);
      list->SetColumnItemWithLock(2, "PDF", line, 128);
    }
    return list;
  }
  // A known setting of the repository with that lock character.
  void Setting(const std::string& name, char lock) {
    // Writing the description is what makes the name a known setting; a zero lock character leaves
    // it without a lock of its own.
    repo->WriteSetting((name + ".Description").c_str(), ZAVUnicodeString(name));
    if (lock) {
      ASSERT_EQ(repo->SetLock(name.c_str(), lock), S_OK);
    }
  }
  // Column 1 is the owner's lock column 0 behind the hidden one. "no cell" keeps a missing cell
  // apart from a cell without an icon.
  static std::string LockIcon(const ZAVDlgSettingsMultiList* list, int line) {
    ZAVUnicodeString text;
    ZAVString icon;
    if (!list->GetColumnItem(1, line, text, &icon)) return "no cell";
    return icon.Str();
  }
  ZAVDlgDialog* window = nullptr;
  ZAVSmartPtr<ZAVSysSettingRepository> repo;
};

TEST_F(SettingsMultiList, TheOwnersColumnsFollowTheHiddenColumnAndTheMetaClassIsItsOwn) {
  ZAVDlgSettingsMultiList* list = MakeList(2);
  ASSERT_EQ(list->GetColumnCount(), 4);
  const ZAVDlgMultiList::Column* hidden = list->GetColumn(0);
  EXPECT_EQ(hidden->title.Str(), "");
  EXPECT_EQ(hidden->pixelWidth, 0);
  EXPECT_EQ(hidden->visibility, ZAVDlgHide);
  EXPECT_EQ(list->GetColumn(1)->title.Str(), "Lock");
  EXPECT_EQ(list->GetColumn(1)->pixelWidth, 40);
  EXPECT_EQ(list->GetColumn(1)->visibility, ZAVDlgShow);
  EXPECT_EQ(list->GetColumn(2)->sortMethod, 1);
  EXPECT_EQ(list->GetColumn(3)->title.Str(), "Driver");
  ZAVUnicodeString text;
  ZAVString icon;
  ASSERT_TRUE(list->GetColumnItem(2, 1, text, &icon));
  EXPECT_EQ(text.Str(), "Printer 1");
  EXPECT_EQ(icon.Str(), "I_Printer16_16");
  // The hidden column has a cell in the line too, although the owner never set one: filling the
  // visible cells has to fill it as well.
  ASSERT_TRUE(list->GetColumnItem(0, 1, text));
  EXPECT_EQ(text.Str(), "");
  EXPECT_EQ(list->SetColumnItemWithLock(1, "Too far", 5, 128), 0);  // the toolkit's refusal is answered

  const ZAVMetaClass* meta = ZAVDlgSettingsMultiList::MetaObject();
  EXPECT_STREQ(meta->GetClassName(), "ZAVDlgSettingsMultiList");
  EXPECT_EQ(meta->GetKind(), 1);
  EXPECT_EQ(meta->GetBase(), ZAVDlgMultiList::MetaObject());
  EXPECT_STREQ(meta->GetExtendedClass(), "ZAVNull");
  EXPECT_STREQ(meta->GetFramework(), "Velorin");
  EXPECT_STREQ(list->IsA(), "ZAVDlgSettingsMultiList");
  EXPECT_TRUE(list->IsAKindOf("ZAVDlgMultiList"));
  EXPECT_EQ(ZAVDlgSettingsMultiList::CreateItself(), nullptr);

  // Both calls must be refused, the first for its missing titles and the second for its negative
  // count, and the columns made before have to stay as they were.
  list->SetColumnTitlesWithLock(2, nullptr);
  list->SetColumnTitlesWithLock(-1, nullptr);
  EXPECT_EQ(ZAVGetCheckFailures().size(), 4u);  // the far cell twice (both columns) and both title calls
  EXPECT_EQ(list->GetColumn(1)->title.Str(), "Lock");
}

// What one lock character must lead to. The icons may differ between the views, while removal and
// lockChange hold for both.
struct LockRow {
  char lock;
  const char* adminIcon;
  const char* normalIcon;  // "" : the lock column keeps what it showed
  int removal, lockChange;
};
// Capital 'O' and 'V' allow removal and a change of lock. Small 'o' and 'v' allow removal alone,
// and their greyed icon appears in the administrator view only. 'R' and 'r' allow neither. '?' and
// 'X' stand for characters outside these and give "CheckLock" with a change of lock but no
// removal.
constexpr LockRow kLockTable[] = {
    {'O', "CheckLock", "CheckLock", 1, 1},        {'V', "CheckUnlock", "CheckUnlock", 1, 1},
    {'R', "CheckHighLock", "CheckHighLock", 0, 0}, {'r', "CheckHighLock", "CheckHighLock", 0, 0},
    {'o', "CheckLockGreyed", "", 1, 0},           {'v', "CheckUnlockGreyed", "", 1, 0},
    {'?', "CheckLock", "CheckLock", 0, 1},        {'X', "CheckLock", "CheckLock", 0, 1},
};

TEST_F(SettingsMultiList, EachLockCharacterDrawsItsIconAndAllowsWhatItsRowSaysInBothViews) {
  const int lines = static_cast<int>(std::size(kLockTable));
  for (int line = 0; line < lines; ++line) Setting("Setting : P" + std::to_string(line), kLockTable[line].lock);
  for (bool admin : {false, true}) {
    SCOPED_TRACE(admin ? "administrator view" : "normal view");
    ZAVSetEnv("ZAVReferenceSettingPath", admin ? SettingFolder().c_str() : "");
    // A fresh list per view, because a list that has drawn a lock keeps the view it read then.
    ZAVDlgSettingsMultiList* list = MakeList(lines);
    for (int line = 0; line < lines; ++line) list->SetLineSettingsAttribute(line, "Setting : P" + std::to_string(line));
    EXPECT_EQ(list->IsAdministratorView(), admin ? 1 : 0);
    for (int line = 0; line < lines; ++line) {
      const LockRow& row = kLockTable[line];
      SCOPED_TRACE(std::string(1, row.lock));
      auto* display = list->GetAttributeDisplayProperties("Setting : P" + std::to_string(line));
      ASSERT_NE(display, nullptr);
      EXPECT_EQ(display->GetLine(), line);
      const std::string icon = admin ? row.adminIcon : row.normalIcon;
      EXPECT_EQ(display->GetLockIconName().Str(), icon);
      EXPECT_EQ(LockIcon(list, line), icon);  // no icon: the lock column stays as it was (empty)
      EXPECT_EQ(display->GetRemovalAllowed(), row.removal);
      EXPECT_EQ(display->GetLockChangeAllowed(), row.lockChange);
    }
    ZAVCommandDeletion(list);
    // Carries out the deletion now, so that the old list is gone before the next round makes one
    // of the same name in the window.
    ZAVCommand::RunDelayedDestructions();
  }
}

TEST_F(SettingsMultiList, TheViewIsReadOnceAtTheFirstLockDrawnAndNeverAgain) {
  // 'o' shows the view: it has an icon for the administrator and none in the normal view. The
  // variable is set when the list is made but cleared before the first lock is drawn, so the
  // normal view holds, even after the variable is set again.
  Setting("Setting : A", 'o');
  ZAVSetEnv("ZAVReferenceSettingPath", SettingFolder().c_str());
  ZAVDlgSettingsMultiList* list = MakeList(2);
  ZAVSetEnv("ZAVReferenceSettingPath", nullptr);  // not yet read: nothing was drawn
  list->SetLineSettingsAttribute(0, "Setting : A");
  EXPECT_EQ(LockIcon(list, 0), "");
  ZAVSetEnv("ZAVReferenceSettingPath", SettingFolder().c_str());
  list->ClearAttributes();
  list->SetLineSettingsAttribute(0, "Setting : A");
  EXPECT_EQ(list->IsAdministratorView(), 0);
  EXPECT_EQ(LockIcon(list, 0), "");
  EXPECT_EQ(list->GetAttributeDisplayProperties("Setting : A")->GetLockIconName().Str(), "");
}

TEST_F(SettingsMultiList, AnUnknownSettingKeepsAnEmptyLockColumnAndAllowsNothing) {
  ZAVDlgSettingsMultiList* list = MakeList(1);
  list->SetLineSettingsAttribute(0, "Setting : Nobody");
  auto* display = list->GetAttributeDisplayProperties("Setting : Nobody");
  ASSERT_NE(display, nullptr);
  EXPECT_EQ(display->GetLockIconName().Str(), "");
  EXPECT_EQ(display->GetRemovalAllowed(), 0);
  EXPECT_EQ(display->GetLockChangeAllowed(), 0);
  ZAVUnicodeString text;
  ZAVString icon;
  ASSERT_TRUE(list->GetColumnItem(1, 0, text, &icon));
  // The two blanks come from MakeList: drawing an unknown setting must leave the text of the cell
  // as it was.
  EXPECT_EQ(text.Str(), "  ");
  EXPECT_EQ(icon.Str(), "");
  // Two cases that callers must keep apart: a bound name without a setting gives an object that
  // allows nothing, while a name that was never bound gives null.
  EXPECT_EQ(list->GetAttributeDisplayProperties("Setting : Unbound"), nullptr);
}

TEST_F(SettingsMultiList, ANameHoldingNulNamesNoSettingEvenWhenItsStartDoes) {
  Setting("Setting : A", 'O');
  ZAVDlgSettingsMultiList* list = MakeList(1);
  // The explicit length of 13 keeps the NUL and the "B" behind it. Read as a C string, the name
  // would stop after 11 characters, at "Setting : A", and wrongly find that setting's lock.
  const ZAVUnicodeString cut(std::string("Setting : A\0B", 13));
  list->SetLineSettingsAttribute(0, cut);
  EXPECT_EQ(LockIcon(list, 0), "");
  EXPECT_EQ(list->GetAttributeDisplayProperties(cut)->GetLockChangeAllowed(), 0);
}

TEST_F(SettingsMultiList, ANameBoundTwiceAnswersTheEarlierBindingAndBothAreDrawn) {
  Setting("Setting : A", 'O');
  ZAVDlgSettingsMultiList* list = MakeList(3);
  list->SetLineSettingsAttribute(2, "Setting : A");
  list->SetLineSettingsAttribute(0, "Setting : A");
  EXPECT_EQ(list->GetAttributeDisplayProperties("Setting : A")->GetLine(), 2);
  EXPECT_EQ(LockIcon(list, 0), "CheckLock");
  EXPECT_EQ(LockIcon(list, 2), "CheckLock");
  EXPECT_EQ(LockIcon(list, 1), "");
  list->ClearAttributes();
  EXPECT_EQ(list->GetAttributeDisplayProperties("Setting : A"), nullptr);
}

TEST_F(SettingsMultiList, UpdateRedrawsAChangedLockAndALineBoundPastTheListDrawsNothing) {
  Setting("Setting : A", 'V');
  ZAVDlgSettingsMultiList* list = MakeList(1);
  list->SetLineSettingsAttribute(0, "Setting : A");
  list->SetLineSettingsAttribute(1, "Setting : A");  // the line just past the last
  // Beyond the range of a signed 32-bit int: narrowed to one, it would become -294967296 and slip
  // past a check that looks only for lines that are too large.
  list->SetLineSettingsAttribute(4000000000u, "Setting : A");
  EXPECT_EQ(list->GetLineCount(), 1);
  EXPECT_EQ(LockIcon(list, 0), "CheckUnlock");
  ASSERT_EQ(repo->SetLock("Setting : A", 'O'), S_OK);  // as the manager's change of lock does
  list->Update();
  EXPECT_EQ(LockIcon(list, 0), "CheckLock");
  EXPECT_EQ(list->GetLineCount(), 1);
  // Bindings past the end are skipped silently, unlike a cell set too far down, which is recorded
  // as a check failure.
  EXPECT_TRUE(ZAVGetCheckFailures().empty());
}

// The setting exists in the usual store with a lock that allows removal, so an empty icon and a 0
// show that the list does not fall back to that store. Items and bindings still work on such a
// list.
TEST_F(SettingsMultiList, AListOnARefusedRepositoryNameDrawsNoLock) {
  Setting("Setting : A", 'O');
  auto* list = new ZAVDlgSettingsMultiList(window, "PrinterListDlg", "../elsewhere", 0);
  list->SetColumnItemWithLock(0, "  ", 0, 128);
  list->SetLineSettingsAttribute(0, "Setting : A");
  EXPECT_EQ(LockIcon(list, 0), "");
  EXPECT_EQ(list->GetAttributeDisplayProperties("Setting : A")->GetRemovalAllowed(), 0);
}

}  // namespace
