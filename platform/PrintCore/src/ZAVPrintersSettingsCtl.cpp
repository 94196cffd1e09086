#include "ZAVPrintersSettingsCtl.h"
#include "ZAVPrintersStore.h"
#include "ZAVSettingRepository.h"

ZAV_IMPLEMENT_CLASS(ZAVPrintersSettingsCtl, ZAVBaseUnknown, "PrintCore")

namespace {
ZAVSmartPtr<ZAVSettingRepository> Store() {
  return ZAVSmartPtr<ZAVSettingRepository>::Adopt(ZAVSettingRepository::GetRepository(ZAVPrintersStoreName, 0, 1));
}
}  // namespace

HRESULT ZAVPrintersSettingsCtl::GetLockState(const ZAVUnicodeString& name, unsigned char& state) const {
  auto repo = Store();
  int stored = 0;
  if (repo && repo->ReadSetting(ZAVPrintersStore::Key(name, "Lock").c_str(), stored))
    state = static_cast<unsigned char>(stored >= 0 && stored <= 2 ? stored : 2);
  return S_OK;
}

HRESULT ZAVPrintersSettingsCtl::SetLockState(const ZAVUnicodeString& name, unsigned char state) {
  auto repo = Store();
  if (!repo || state > 2 || name.IsEmpty()) return E_FAIL;
  repo->WriteSetting(ZAVPrintersStore::Key(name, "Lock").c_str(), static_cast<int>(state));
  return repo->SaveRepository();
}

int ZAVPrintersSettingsCtl::HasEntry(const ZAVUnicodeString& name) const {
  auto repo = Store();
  return repo ? ZAVPrintersStore::HasEntry(*repo.get(), name) : 0;
}

char ZAVPrintersSettingsCtl::GetLockCharacter(unsigned char state) {
  return state == 0 ? 'V' : state == 1 ? 'O' : 'R';
}
