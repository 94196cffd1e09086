/*
 * Stores the fields of a print option record under a caller-chosen name in a settings repository,
 * and fills a record of the same class from it again. Both directions walk the field table that
 * ZAVFindPrintOptionRecord gives for the record's class, so that table decides which keys are
 * written and read. HPGL pens lie outside the table and go through WritePens and ReadPens.
 * SetImportProperties does not save the repository itself: a caller that wants the values on disk
 * calls SaveOnDisk afterwards.
 */
#include "ZAVPublishingSettingsCtl.h"

#include "ZAVPrintHPGLProperties.h"
#include "ZAVSettingRepository.h"

#include <vector>

ZAV_IMPLEMENT_CLASS(ZAVPublishingSettingsCtl, ZAVBaseUnknown, "PrintCore")

namespace {

constexpr const char* kRepository = ZAVPublishingSettingsName;

// The pointer can be empty, so each caller tests it before use.
ZAVSmartPtr<ZAVSettingRepository> Repository() {
  return ZAVSmartPtr<ZAVSettingRepository>::Adopt(ZAVSettingRepository::GetRepository(kRepository));
}

// Key("SVG", "Mode") gives "SVG.Mode". With an empty second part it gives "SVG.", the prefix that
// SetImportProperties clears by.
std::string Key(const ZAVString& name, const std::string& what) { return name.Str() + "." + what; }

// The pens' keys: one prefix per pen, one suffix per value.
std::string PenKey(const ZAVString& name, int pen, const char* what) {
  // Pens count from 0: name "A", pen 2 and "Red" give "A.Pen2.Red".
  return Key(name, "Pen" + std::to_string(pen) + "." + what);
}

void WritePens(ZAVSettingRepository& repository, const ZAVString& name, const ZAVPrintHPGLProperties& pens) {
  const int count = pens.GetNbPen();
  std::vector<float> red(count), green(count), blue(count), width(count);
  std::vector<int> active(count);
  pens.GetPenColor(red.data(), green.data(), blue.data());
  pens.GetPenWidth(width.data());
  pens.GetPenActivation(active.data());
  // ReadPens takes this count to know how many pen groups to expect.
  repository.WriteSetting(Key(name, "PenCount").c_str(), count);
  for (int i = 0; i < count; ++i) {
    repository.WriteSetting(PenKey(name, i, "Red").c_str(), red[i]);
    repository.WriteSetting(PenKey(name, i, "Green").c_str(), green[i]);
    repository.WriteSetting(PenKey(name, i, "Blue").c_str(), blue[i]);
    repository.WriteSetting(PenKey(name, i, "Width").c_str(), width[i]);
    repository.WriteSetting(PenKey(name, i, "Active").c_str(), active[i]);
  }
}

// All the pens or none: a count out of range or a pen value missing keeps the pens.
void ReadPens(const ZAVSettingRepository& repository, const ZAVString& name, ZAVPrintHPGLProperties& pens) {
  int count = 0;
  // The range is checked before the vectors are sized, because a negative count would convert to a
  // huge size.
  if (!repository.ReadSetting(Key(name, "PenCount").c_str(), count) || count < 0 ||
      count > ZAVPrintHPGLProperties::kMaxPens)
    return;
  // The values are gathered here first and handed over in one call at the end, so a return from
  // inside the loop leaves the record untouched.
  std::vector<float> red(count), green(count), blue(count), width(count);
  std::vector<int> active(count);
  for (int i = 0; i < count; ++i) {
    if (!repository.ReadSetting(PenKey(name, i, "Red").c_str(), red[i]) ||
        !repository.ReadSetting(PenKey(name, i, "Green").c_str(), green[i]) ||
        !repository.ReadSetting(PenKey(name, i, "Blue").c_str(), blue[i]) ||
        !repository.ReadSetting(PenKey(name, i, "Width").c_str(), width[i]) ||
        !repository.ReadSetting(PenKey(name, i, "Active").c_str(), active[i]))
      return;
  }
  pens.SetPenProperties(count, red.data(), green.data(), blue.data(), width.data(), active.data());
}

// A settings name is one plain word: a dot would make its keys those of another
// name's fields ("SVG.x.Mode" reads as field "Mode" of "SVG.x" or "x.Mode" of "SVG").
bool IsPlainName(const ZAVString& name) {
  return !name.Str().empty() && name.Str().find('.') == std::string::npos;
}

}  // namespace

ZAVPublishingSettingsCtl::ZAVPublishingSettingsCtl() = default;
ZAVPublishingSettingsCtl::~ZAVPublishingSettingsCtl() = default;

// Fails before any field is set when the class has no field table, the name is not plain, or the
// stored class differs from the record's. After that a field whose key is missing keeps the value
// the record came with, and the call still succeeds.
HRESULT ZAVPublishingSettingsCtl::GetImportProperties(const ZAVString& name, ZAVBaseUnknown& record) const {
  ZAVSmartPtr<ZAVSettingRepository> repository = Repository();
  const ZAVPrintOptionRecordInfo* info = ZAVFindPrintOptionRecord(record.IsA());
  ZAVUnicodeString kept;
  if (!repository || !info || !IsPlainName(name) || !repository->ReadSetting(Key(name, "Class").c_str(), kept) ||
      kept.Str() != record.IsA())
    return E_FAIL;
  for (const ZAVPrintOptionField& field : *info->fields) {
    const std::string key = Key(name, field.name);
    switch (field.kind) {
      // Byte fields travel as int, so both kinds share one read.
      case ZAVPrintOptionKind::Int: case ZAVPrintOptionKind::Byte: {
        int v = 0;
        if (repository->ReadSetting(key.c_str(), v)) field.set(record, v);
        break;
      }
      case ZAVPrintOptionKind::Float: {
        float v = 0;
        if (repository->ReadSetting(key.c_str(), v)) field.set(record, v);
        break;
      }
      case ZAVPrintOptionKind::Text: {
        ZAVUnicodeString v;
        if (repository->ReadSetting(key.c_str(), v)) field.set(record, v);
        break;
      }
      case ZAVPrintOptionKind::TextList: break;  // no import properties hold a list
    }
  }
  // ReadPens reports nothing back, so the result is S_OK even when the record keeps its own pens.
  if (auto* pens = dynamic_cast<ZAVPrintHPGLProperties*>(&record)) ReadPens(*repository.get(), name, *pens);
  return S_OK;
}

HRESULT ZAVPublishingSettingsCtl::SetImportProperties(const ZAVString& name, const ZAVBaseUnknown& record) {
  ZAVSmartPtr<ZAVSettingRepository> repository = Repository();
  const ZAVPrintOptionRecordInfo* info = ZAVFindPrintOptionRecord(record.IsA());
  if (!repository || !info || !IsPlainName(name)) return E_FAIL;
  // The old group is removed before the new one is written. Otherwise going from 8 pens to 2 would
  // leave the keys of Pen2 to Pen7 behind, as would fields of another class. The dot in the prefix
  // keeps "SVG" from matching "SVG2.Mode".
  const std::string prefix = Key(name, "");
  for (const std::string& key : repository->GetKeys())
    if (key.rfind(prefix, 0) == 0) repository->RemoveSetting(key.c_str());
  repository->WriteSetting(Key(name, "Class").c_str(), ZAVUnicodeString(record.IsA()));
  for (const ZAVPrintOptionField& field : *info->fields) {
    const std::string key = Key(name, field.name);
    const ZAVPrintOptionValue v = field.get(record);
    // A value that is neither int, float nor text writes no key, which matches the reader's
    // passing over lists.
    if (const int* i = std::get_if<int>(&v)) repository->WriteSetting(key.c_str(), *i);
    else if (const float* f = std::get_if<float>(&v)) repository->WriteSetting(key.c_str(), *f);
    else if (const auto* t = std::get_if<ZAVUnicodeString>(&v)) repository->WriteSetting(key.c_str(), *t);
  }
  if (const auto* pens = dynamic_cast<const ZAVPrintHPGLProperties*>(&record)) WritePens(*repository.get(), name, *pens);
  return S_OK;
}

HRESULT ZAVPublishingSettingsCtl::SaveOnDisk() {
  ZAVSmartPtr<ZAVSettingRepository> repository = Repository();
  return repository ? repository->SaveRepository() : E_FAIL;
}
