#pragma once
// ZAVPublishingSettingsCtl: the platform's publishing settings: the properties files
// are imported with, kept by a settings name ("SVG", "HPGL", ...) in the setting
// repository "ZAVPublishingSettings" (ZAVSettingRepository.h).
//
// A record is kept field by field through its class's field table
// (ZAVPrintOptionRecord.h), under "<name>.<field>", with its class under
// "<name>.Class"; a pen record (ZAVPrintHPGLProperties) keeps its pens too, under
// "<name>.PenCount" and "<name>.Pen<i>.Red", ".Green", ".Blue", ".Width", ".Active".
// Every object works on the one repository: what one sets, a new one reads;
// SaveOnDisk writes the file.
#include "ZAVBaseUnknown.h"
#include "ZAVString.h"

inline constexpr const char* ZAVPublishingSettingsName = "ZAVPublishingSettings";

class ZAV_EXPORT ZAVPublishingSettingsCtl : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVPublishingSettingsCtl)
public:
  ZAVPublishingSettingsCtl();
  ~ZAVPublishingSettingsCtl() override;

  // Reads the properties kept under name into record: S_OK when properties of the
  // record's class are kept there, else E_FAIL and the record is untouched. Kept
  // values are outside input: one of the wrong type, or refused by the record's
  // setters (pens that do not fit), leaves that value of the record as it was.
  HRESULT GetImportProperties(const ZAVString& name, ZAVBaseUnknown& record) const;
  // Keeps the record's properties under name, replacing what was kept there.
  // E_FAIL for a record class without a field table, or a name that is empty or
  // holds a dot (reading answers E_FAIL for it too).
  HRESULT SetImportProperties(const ZAVString& name, const ZAVBaseUnknown& record);
  // Writes the repository's file; E_FAIL when it cannot be written.
  HRESULT SaveOnDisk();
};
