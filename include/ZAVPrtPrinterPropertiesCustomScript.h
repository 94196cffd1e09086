#pragma once
// ZAVPrtPrinterPropertiesCustomScript: a printer's custom print script, one text for
// Windows and one for UNIX, and a script flag (1 by default) that only travels with
// the value: copy, assignment, equality and boxing all take it, nothing else reads it.
#include "ZAVExport.h"
#include "ZAVUnicodeString.h"

class ZAV_EXPORT ZAVPrtPrinterPropertiesCustomScript {
public:
  ZAVPrtPrinterPropertiesCustomScript() = default;
  ZAVPrtPrinterPropertiesCustomScript(const ZAVPrtPrinterPropertiesCustomScript&) = default;
  ZAVPrtPrinterPropertiesCustomScript& operator=(const ZAVPrtPrinterPropertiesCustomScript&) = default;
  virtual ~ZAVPrtPrinterPropertiesCustomScript();

  bool operator==(const ZAVPrtPrinterPropertiesCustomScript& other) const;
  bool operator!=(const ZAVPrtPrinterPropertiesCustomScript& other) const { return !(*this == other); }

  ZAVUnicodeString GetWindowsText() const { return _windowsText; }
  ZAVUnicodeString GetUnixText() const { return _unixText; }
  // Assigned when it differs from the stored text (the same result as always).
  void SetWindowsText(const ZAVUnicodeString& text);
  void SetUnixText(const ZAVUnicodeString& text);

private:
  ZAVUnicodeString _windowsText;
  ZAVUnicodeString _unixText;

protected:
  // The script flag; protected so that a derived value may carry another one.
  unsigned char _scriptFlag = 1;
};
