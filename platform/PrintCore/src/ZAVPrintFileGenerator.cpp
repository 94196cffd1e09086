#include "ZAVPrintFileGenerator.h"
#include "ZAVPrintDriverManager.h"
#include "ZAVPrintRastProperties.h"

ZAV_IMPLEMENT_CLASS(ZAVPrintFileGenerator, ZAVBaseUnknown, "PrintCore")

ZAVPrintFileGenerator::ZAVPrintFileGenerator(const ZAVUnicodeString& language, const ZAVUnicodeString& description,
                                             int oneFile)
    : _language(language), _description(description), _oneFile(oneFile) {
  if (_language == ZAVUnicodeString("RASTER"))
    _properties = ZAVSmartPtr<ZAVBaseUnknown>::Adopt(new ZAVPrintRastProperties);
}

ZAVPrintFileGenerator* ZAVPrintFileGenerator::GetGenerator(const ZAVUnicodeString& language) {
  // The driver manager keeps a reference of its own, so this one is given back at once.
  ZAVPrintFileGenerator* generator = ZAVPrintDriverManager::GetGenerator(language);
  if (generator) generator->Release();
  return generator;
}
