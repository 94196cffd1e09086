/*
 * Reads and sets the lock state of a printer's entry, a number from 0 to 2 that the settings
 * repository holds as a letter. Each call fetches the repository through Store. A state may also
 * lie in an older "Lock" setting, which is read only when the entry has no lock and is removed
 * when a new state is set.
 */
#include "ZAVPrintersSettingsCtl.h"
#include "ZAVPrintersStore.h"
#include "ZAVSettingRepository.h"

ZAV_IMPLEMENT_CLASS(ZAVPrintersSettingsCtl, ZAVBaseUnknown, "PrintCore")

namespace {
ZAVSmartPtr<ZAVSettingRepository> Store() {
  return ZAVSmartPtr<ZAVSettingRepository>::Adopt(ZAVSettingRepository::GetRepository(ZAVPrintersStoreName, 0, 1));
}
}  // namespace

// With no repository or no stored state the result is S_OK and state stays as it was, so the
// caller sets it beforehand.
HRESULT ZAVPrintersSettingsCtl::GetLockState(const ZAVUnicodeString& name, unsigned char& state) const {
  auto repo = Store();
  // A name holding NUL names no entry (cut there, it would name another).
  if (!repo || name.Str().find('\0') != std::string::npos) return S_OK;
  ZAVSettingInfo info;
  if (repo->GetInfo(name.ConvertToChar(), info, 0) == S_OK && info.HasLock()) {
    state = GetLockStateOf(info.GetLock());
    return S_OK;
  }
  // A store not read since a file of the first store was opened keeps the old value.
  int stored = 0;
  // A number out of range, such as 5, reads as 2.
  if (repo->ReadSetting(ZAVPrintersStore::Key(name, "Lock").c_str(), stored))
    state = static_cast<unsigned char>(stored >= 0 && stored <= 2 ? stored : 2);
  return S_OK;
}

HRESULT ZAVPrintersSettingsCtl::SetLockState(const ZAVUnicodeString& name, unsigned char state) {
  auto repo = Store();
  const std::string& text = name.Str();
  if (!repo || state > 2 || text.find_first_not_of(" \t") == std::string::npos || text.find('\0') != std::string::npos)
    return E_FAIL;
  if (FAILED(repo->SetLock(name.ConvertToChar(), GetLockCharacter(state)))) return E_FAIL;
  repo->RemoveSetting(ZAVPrintersStore::Key(name, "Lock").c_str());
  return repo->SaveRepository();
}

int ZAVPrintersSettingsCtl::HasEntry(const ZAVUnicodeString& name) const {
  auto repo = Store();
  return repo ? ZAVPrintersStore::HasEntry(*repo.get(), name) : 0;
}

char ZAVPrintersSettingsCtl::GetLockCharacter(unsigned char state) {
  return state == 0 ? 'V' : state == 1 ? 'O' : 'R';
}

// Any other letter gives 2, matching GetLockCharacter, which writes 'R' for whatever is not 0 or
// 1.
unsigned char ZAVPrintersSettingsCtl::GetLockStateOf(char lock) {
  switch (lock) {
    case 'V': case 'v': return 0;
    case 'O': case 'o': return 1;
    default: return 2;
  }
}
