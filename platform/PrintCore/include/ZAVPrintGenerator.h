#pragma once
// ZAVPrintGenerator: what every print generator answers, whatever it writes to: the
// output language it speaks. The platform's own drivers are print-file generators
// (ZAVPrintFileGenerator.h). Reference counted.
#include "ZAVBaseUnknown.h"
#include "ZAVUnicodeString.h"

class ZAV_EXPORT ZAVPrintGenerator : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVPrintGenerator)
public:
  explicit ZAVPrintGenerator(const ZAVUnicodeString& language) : _language(language) {}
  // The language's name, as the driver manager lists it ("PDF", "HPGL2", ...).
  const ZAVUnicodeString& GetLanguage() const { return _language; }

private:
  ZAVUnicodeString _language;
};
