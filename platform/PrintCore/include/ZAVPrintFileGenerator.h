#pragma once
// ZAVPrintFileGenerator: the platform's own driver of one output language ("PDF",
// "EPS", "SVG", "CGM", "HPGL2", "RASTER", ...). Own-driver printers borrow the
// generator of their language. Reference counted; made once per language.
#include "ZAVBaseUnknown.h"
#include "ZAVUnicodeString.h"

class ZAV_EXPORT ZAVPrintFileGenerator : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVPrintFileGenerator)
public:
  // The generator of a language, borrowed (the platform keeps it); null for a
  // language the platform has no driver for.
  static ZAVPrintFileGenerator* GetGenerator(const ZAVUnicodeString& language);

  const ZAVUnicodeString& GetLanguage() const { return _language; }
  // Non-zero when the driver writes several images into one file.
  int CanSaveInOneFile() const { return _oneFile; }

  ZAVPrintFileGenerator(const ZAVUnicodeString& language, int oneFile);

private:
  ZAVUnicodeString _language;
  int _oneFile;
};
