#pragma once
// ZAVPrintHPGLImportNotification: what the HP-GL import pen choice tells its father:
// the option (1 the custom pen table, 0 the pens of a configured printer) and that
// printer's description (empty with custom pens, or when no printer was chosen).
#include "ZAVNotification.h"
#include "ZAVUnicodeString.h"

class ZAV_EXPORT ZAVPrintHPGLImportNotification : public ZAVNotification {
  ZAV_DECLARE_CLASS(ZAVPrintHPGLImportNotification)
public:
  ZAVPrintHPGLImportNotification() = default;
  void SetOption(int option) { _option = option; }
  int GetOption() const { return _option; }
  void SetPrinterName(const ZAVUnicodeString& name) { _printerName = name; }
  const ZAVUnicodeString& GetPrinterName() const { return _printerName; }

private:
  int _option = 0;
  ZAVUnicodeString _printerName;
};
