#pragma once
// ZAVPrintersSettingsCtl: the lock states of the printers store's entries
// (ZAVPrintersStore.h). The printer manager keeps one (GetPrintersSettingsCtl).
//
// Lock states, and the lock character the settings lists draw for them:
//   0 'V' unlocked: the user may change and remove the printer;
//   1 'O' locked by the user, who may unlock it;
//   2 'R' locked by the administrator: read-only.
// Any other stored value reads as 2, so a damaged value never unlocks a printer.
#include "ZAVBaseUnknown.h"
#include "ZAVUnicodeString.h"

class ZAV_EXPORT ZAVPrintersSettingsCtl : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVPrintersSettingsCtl)
public:
  // The state of the entry named `name` (a device name) into `state`, which the
  // caller presets (an entry with no stored state leaves it). S_OK.
  HRESULT GetLockState(const ZAVUnicodeString& name, unsigned char& state) const;
  // Stores the state (0, 1 or 2; E_FAIL for any other) and saves the store.
  HRESULT SetLockState(const ZAVUnicodeString& name, unsigned char state);
  // 1 when the store has an entry of that name.
  int HasEntry(const ZAVUnicodeString& name) const;
  // The lock character of a state: 'V', 'O', 'R'.
  static char GetLockCharacter(unsigned char state);
};
