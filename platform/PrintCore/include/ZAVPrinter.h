#pragma once
// ZAVPrinter: one printer the platform knows, a copyable value. A default-made
// printer is empty: it stands for "no printer" (IsEmpty answers 1).
//
// Own-driver printers (IsDriverUnix non-zero) are driven by the platform's own print
// file generators and write files of their language ("PDF", "EPS", "SVG", "CGM",
// "HPGL2", "RASTER", ...); external printers (IsExternal) are served by an
// external printer manager; any other printer is a system printer.
// Lengths are float millimetres; margins go left, right, top, bottom. Form lists
// are 1-based.
#include "ZAVBaseUnknown.h"
#include "ZAVPrintForm.h"
#include "ZAVPrintMargins.h"
#include "ZAVString.h"

class ZAVPrintFileGenerator;

class ZAV_EXPORT ZAVPrinter : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVPrinter)
public:
  ZAVPrinter() = default;
  ZAVPrinter(const ZAVUnicodeString& description, const ZAVUnicodeString& deviceName, const ZAVUnicodeString& language,
             int driverUnix);

  int IsEmpty() const { return _description.IsEmpty() && _deviceName.IsEmpty() ? 1 : 0; }

  // The display name, also the key by which printers are looked up.
  const ZAVUnicodeString& GetDescription() const { return _description; }
  void SetDescription(const ZAVUnicodeString& d) { _description = d; }
  const ZAVUnicodeString& GetDeviceName() const { return _deviceName; }
  void SetDeviceName(const ZAVUnicodeString& d) { _deviceName = d; }
  const ZAVUnicodeString& GetLanguage() const { return _language; }
  void SetLanguage(const ZAVUnicodeString& l) { _language = l; }
  const ZAVString& GetIconName() const { return _iconName; }
  void SetIconName(const ZAVString& i) { _iconName = i; }
  int IsDriverUnix() const { return _driverUnix; }
  void SetDriverUnix(int d) { _driverUnix = d; }
  int IsExternal() const { return _external; }
  void SetExternal(int e) { _external = e; }
  // The generator of an own-driver printer's language, borrowed; null otherwise.
  ZAVPrintFileGenerator* GetGenerator() const;

  const ZAVPrintForm& GetDefaultForm() const { return _defaultForm; }
  void SetDefaultForm(const ZAVPrintForm& f) { _defaultForm = f; }
  const ZAVPrintForm& GetMaxForm() const { return _maxForm; }
  void SetMaxForm(const ZAVPrintForm& f) { _maxForm = f; }
  const ZAVListValZAVPrintForm& GetFormsList() const { return _forms; }
  void SetFormsList(const ZAVListValZAVPrintForm& forms) { _forms = forms; }

  void GetDefaultMargins(float& left, float& right, float& top, float& bottom) const;
  void SetDefaultMargins(float left, float right, float top, float bottom);
  void GetPhysicalMargins(float& left, float& right, float& top, float& bottom) const;
  void SetPhysicalMargins(float left, float right, float top, float bottom);
  const ZAVPrintMargins& GetDefaultMargins() const { return _defaultMargins; }
  const ZAVPrintMargins& GetPhysicalMargins() const { return _physicalMargins; }

  friend bool operator==(const ZAVPrinter& a, const ZAVPrinter& b) {
    return a._description == b._description && a._deviceName == b._deviceName;
  }

private:
  ZAVUnicodeString _description, _deviceName, _language;
  ZAVString _iconName;
  int _driverUnix = 0, _external = 0;
  ZAVPrintForm _defaultForm, _maxForm;
  ZAVListValZAVPrintForm _forms;
  ZAVPrintMargins _defaultMargins, _physicalMargins;
};
