#pragma once
// ZAVDlgSettingsMultiList: a multi-column list with a lock column. Lines can be
// bound to a named setting of a setting repository; the list then shows each bound
// line's lock as an icon and tells its owner whether the line may be removed and
// whether its lock may be changed. The printer manager binds each own-driver
// printer's line to the setting named by the printer's device name.
//
// Columns of the toolkit list: 0 is hidden, 1 is the lock column (40 pixels), and
// the owner's columns follow: the owner's column c is the toolkit's column c + 1
// (the owner's column 0 is the lock column itself).
//
// Lock characters (ZAVSettingRepository.h) and what a bound line shows and allows:
//   char       administrator view    normal view         removal  lock change
//   'O'        "CheckLock"           "CheckLock"         yes      yes
//   'V'        "CheckUnlock"         "CheckUnlock"       yes      yes
//   'R', 'r'   "CheckHighLock"       "CheckHighLock"     no       no
//   'o'        "CheckLockGreyed"     no icon             yes      no
//   'v'        "CheckUnlockGreyed"   no icon             yes      no
//   other      "CheckLock"           "CheckLock"         no       yes
// The administrator view is taken when "ZAVReferenceSettingPath" is set and not
// empty at the moment the list draws its first lock; it stays for the list's life.
#include "ZAVCollections.h"
#include "ZAVDlgMultiList.h"
#include "ZAVSettingRepository.h"

class ZAV_EXPORT ZAVDlgSettingsMultiList : public ZAVDlgMultiList {
  ZAV_DECLARE_CLASS(ZAVDlgSettingsMultiList)
public:
  // One bound line: its line, its setting, and what its lock allows (0 until drawn).
  class ZAV_EXPORT AttributeDisplay : public ZAVBaseUnknown {
    ZAV_DECLARE_CLASS(ZAVDlgSettingsMultiList::AttributeDisplay)
  public:
    AttributeDisplay(int line, const ZAVUnicodeString& settingName);
    int GetLine() const { return _line; }
    const ZAVUnicodeString& GetSettingName() const { return _settingName; }
    // The icon of its lock; empty until a lock with an icon is drawn.
    const ZAVUnicodeString& GetLockIconName() const { return _lockIconName; }
    unsigned char GetRemovalAllowed() const { return _removalAllowed; }
    unsigned char GetLockChangeAllowed() const { return _lockChangeAllowed; }

  private:
    friend class ZAVDlgSettingsMultiList;
    int _line;
    ZAVUnicodeString _settingName;
    ZAVUnicodeString _lockIconName;
    unsigned char _removalAllowed = 0;
    unsigned char _lockChangeAllowed = 0;
  };

  // The list, on the repository of that name (opened here; none when the name is
  // refused, and then no lock is ever drawn).
  ZAVDlgSettingsMultiList(ZAVDialog* parent, const ZAVUnicodeString& name, const ZAVUnicodeString& repository,
                          uint64_t style);
  ~ZAVDlgSettingsMultiList() override;
  ZAVDlgSettingsMultiList(const ZAVDlgSettingsMultiList&) = delete;
  ZAVDlgSettingsMultiList& operator=(const ZAVDlgSettingsMultiList&) = delete;
  static ZAVBaseUnknown* CreateItself() { return nullptr; }

  // count + 1 titles for the toolkit: an empty one for the hidden column, then the
  // given ones (the first is the lock column's). A count below 0, or above 0 with no
  // titles, is refused (check failure).
  void SetColumnTitlesWithLock(int count, const ZAVUnicodeString* titles);
  // The owner's cell (column, line): the hidden column 0 of the line takes the empty
  // text, then the toolkit column column + 1 the text (and icon). Answers the
  // toolkit's result of the second (1 set, 0 refused).
  int SetColumnItemWithLock(int column, const ZAVUnicodeString& text, const ZAVString& icon, int line,
                            unsigned long flags);
  int SetColumnItemWithLock(int column, const ZAVUnicodeString& text, int line, unsigned long flags);

  // Binds the line to the setting (the list keeps the binding) and draws its lock as
  // Update does; the lines bound before are left as they are (Update redraws them all).
  void SetLineSettingsAttribute(unsigned int line, const ZAVUnicodeString& settingName);
  // The first binding (in binding order) of that setting, the list's; null when none.
  AttributeDisplay* GetAttributeDisplayProperties(const ZAVUnicodeString& settingName) const;
  // Forgets every binding, then Update.
  void ClearAttributes();
  // Reads every bound line's lock again and draws its icon in the lock column. A
  // line whose setting the repository does not know, or whose lock has no icon in
  // this view, keeps what its lock column showed; a line bound beyond the list's
  // lines draws nothing.
  void Update();

  // 1 in the administrator view (meaningful once the first lock is drawn).
  int IsAdministratorView() const { return _adminView; }

private:
  void RetrieveLockRepresentation(char lock, AttributeDisplay* line);
  // Reads one bound line's lock and draws its icon, as Update does for each.
  void Draw(AttributeDisplay* display);

  unsigned char _adminViewDecided = 0;
  unsigned char _adminView = 0;
  ZAVSysSettingRepository* _repository = nullptr;  // one reference
  ZAVListValZAVBaseUnknown_var _attributes;
};
