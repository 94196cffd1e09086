#pragma once
// ZAVPrintFileGenerator: the platform's own driver of one output language. Own-driver
// printers borrow the generator of their language; the driver manager
// (ZAVPrintDriverManager.h) lists the languages and hands out new references.
// Reference counted; the platform makes one per language and keeps it for the life
// of the process.
#include "ZAVBaseUnknown.h"
#include "ZAVUnicodeString.h"

class ZAV_EXPORT ZAVPrintFileGenerator : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVPrintFileGenerator)
public:
  // The generator of a language, borrowed (the platform keeps it); null for a
  // language the platform has no driver for.
  static ZAVPrintFileGenerator* GetGenerator(const ZAVUnicodeString& language);

  const ZAVUnicodeString& GetLanguage() const { return _language; }
  // A short text for the language's line of a combo, such as "PDF (Portable Document Format)".
  const ZAVUnicodeString& GetDescription() const { return _description; }
  // Non-zero when the driver writes several images into one file.
  int CanSaveInOneFile() const { return _oneFile; }
  // The driver's option record, the generator's own (borrowed; edited in place):
  // a ZAVPrintRastProperties for the "RASTER" language, null for the others.
  ZAVBaseUnknown* GetDriverProperties() const { return _properties.get(); }

  ZAVPrintFileGenerator(const ZAVUnicodeString& language, const ZAVUnicodeString& description, int oneFile);

private:
  ZAVUnicodeString _language, _description;
  int _oneFile;
  ZAVSmartPtr<ZAVBaseUnknown> _properties;
};
