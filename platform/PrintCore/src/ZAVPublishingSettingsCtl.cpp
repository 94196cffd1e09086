#include "ZAVPublishingSettingsCtl.h"
#include "ZAVPrintOptionRecord.h"
#include "ZAVSettingRepository.h"

#include <string>

ZAV_IMPLEMENT_CLASS(ZAVPublishingSettingsCtl, ZAVBaseUnknown, "PrintCore")

namespace {

ZAVSmartPtr<ZAVSettingRepository> Store() {
  return ZAVSmartPtr<ZAVSettingRepository>::Adopt(ZAVSettingRepository::GetRepository(ZAVPublishingSettingsName));
}

// A kind names an entry: letters, digits and "_" only (a "." would split the keys).
bool IsKind(const char* kind) {
  if (!kind || !*kind) return false;
  for (const char* c = kind; *c; ++c)
    if (!((*c >= 'A' && *c <= 'Z') || (*c >= 'a' && *c <= 'z') || (*c >= '0' && *c <= '9') || *c == '_')) return false;
  return true;
}

const std::vector<ZAVPrintOptionField>* FieldsOf(const ZAVBaseUnknown& record) {
  const ZAVPrintOptionRecordInfo* info = ZAVFindPrintOptionRecord(record.IsA());
  return info ? info->fields : nullptr;
}

std::string Key(const char* kind, const ZAVPrintOptionField& field) { return std::string(kind) + "." + field.name; }

}  // namespace

HRESULT ZAVPublishingSettingsCtl::GetImportProperties(const char* kind, ZAVBaseUnknown& properties) const {
  const auto* fields = FieldsOf(properties);
  auto store = Store();
  if (!IsKind(kind) || !fields || !store) return E_FAIL;
  bool stored = false;
  for (const ZAVPrintOptionField& field : *fields)
    stored = stored || store->HasSetting(Key(kind, field).c_str());
  if (!stored) return E_FAIL;
  for (const ZAVPrintOptionField& field : *fields) {
    const std::string key = Key(kind, field);
    switch (field.kind) {
      case ZAVPrintOptionKind::Int:
      case ZAVPrintOptionKind::Byte: {
        int v = 0;
        if (store->ReadSetting(key.c_str(), v)) field.set(properties, v);
        break;
      }
      case ZAVPrintOptionKind::Float: {
        float v = 0;
        if (store->ReadSetting(key.c_str(), v)) field.set(properties, v);
        break;
      }
      case ZAVPrintOptionKind::Text: {
        ZAVUnicodeString v;
        if (store->ReadSetting(key.c_str(), v)) field.set(properties, v);
        break;
      }
      case ZAVPrintOptionKind::TextList: break;  // no import property is a list
    }
  }
  return S_OK;
}

HRESULT ZAVPublishingSettingsCtl::SetImportProperties(const char* kind, const ZAVBaseUnknown& properties) {
  const auto* fields = FieldsOf(properties);
  auto store = Store();
  if (!IsKind(kind) || !fields || !store) return E_FAIL;
  for (const ZAVPrintOptionField& field : *fields) {
    const std::string key = Key(kind, field);
    const ZAVPrintOptionValue value = field.get(properties);
    if (const int* i = std::get_if<int>(&value)) store->WriteSetting(key.c_str(), *i);
    else if (const float* f = std::get_if<float>(&value)) store->WriteSetting(key.c_str(), *f);
    else if (const ZAVUnicodeString* t = std::get_if<ZAVUnicodeString>(&value)) store->WriteSetting(key.c_str(), *t);
  }
  return S_OK;
}

HRESULT ZAVPublishingSettingsCtl::SaveOnDisk() {
  auto store = Store();
  return store ? store->SaveRepository() : E_FAIL;
}
