#pragma once
// ZAVPublishingSettingsCtl: the publishing settings: the import properties of each
// kind of file, by the kind's name ("SVG": ZAVPrintSVGImportProperties, "HPGL":
// ZAVPrintHPGLProperties). A controller is made for each use; all of them share
// the setting repository "ZAVPublishingSettings" (ZAVSettingRepository.h), where
// the properties of kind K are the entry "K": one key "K.<field>" per field of the
// record's option table (ZAVPrintOptionRecord.h).
//
// Set changes the repository of this process, SaveOnDisk writes it: a value set and
// not saved is seen by later controllers of the same process only.
//
// Stored values are outside input: each is taken through the record's setter (of
// its field's type; a byte within 0..255), a value of another type is ignored and
// the field keeps the record's value.
#include "ZAVBaseUnknown.h"

inline constexpr const char* ZAVPublishingSettingsName = "ZAVPublishingSettings";

class ZAV_EXPORT ZAVPublishingSettingsCtl : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVPublishingSettingsCtl)
public:
  // Fills the record from the stored properties of that kind: S_OK when the kind has
  // stored properties, else E_FAIL and the record unchanged (also for a kind that is
  // not a plain name, or a record with no option table).
  HRESULT GetImportProperties(const char* kind, ZAVBaseUnknown& properties) const;
  // Stores the record's fields as the properties of that kind. E_FAIL as above.
  HRESULT SetImportProperties(const char* kind, const ZAVBaseUnknown& properties);
  // Saves the repository (ZAVSettingRepository::SaveRepository).
  HRESULT SaveOnDisk();
};
