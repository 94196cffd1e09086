#pragma once
// ZAVPrintersSettingsCtl: the lock states of the printers store's entries
// (ZAVPrintersStore.h). The printer manager keeps one (GetPrintersSettingsCtl).
//
// An entry's lock is the setting repository's lock of the setting named by the
// printer's device name (ZAVSettingRepository.h: the user's level over the
// administrator's reference level). Lock states and the lock characters:
//   0  'V' unlocked by the user, 'v' left unlocked by the administrator: the user
//      may change and remove the printer;
//   1  'O' locked by the user, who may unlock it; 'o' locked by the administrator's
//      proposal;
//   2  'R' or 'r' locked by the administrator: read-only.
// Any other character reads as 2, so a damaged value never unlocks a printer.
#include "ZAVBaseUnknown.h"
#include "ZAVUnicodeString.h"

class ZAV_EXPORT ZAVPrintersSettingsCtl : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVPrintersSettingsCtl)
public:
  // The state of the entry named `name` (a device name) into `state`, which the
  // caller presets (an entry with no lock at either level leaves it). S_OK.
  HRESULT GetLockState(const ZAVUnicodeString& name, unsigned char& state) const;
  // Stores the user's lock of that state (0 'V', 1 'O', 2 'R') and saves the store.
  // E_FAIL for any other state, a blank name, an entry the administrator locked, or
  // a save that failed.
  HRESULT SetLockState(const ZAVUnicodeString& name, unsigned char state);
  // 1 when the store has an entry of that name.
  int HasEntry(const ZAVUnicodeString& name) const;
  // The lock character of a state: 'V', 'O', 'R'.
  static char GetLockCharacter(unsigned char state);
  // The state of a lock character, as above.
  static unsigned char GetLockStateOf(char lock);
};
