#include "ZAVPrintFileGenerator.h"
#include "ZAVPrintDriverManager.h"

ZAV_IMPLEMENT_CLASS(ZAVPrintFileGenerator, ZAVBaseUnknown, "PrintCore")

ZAVPrintFileGenerator::ZAVPrintFileGenerator(const ZAVUnicodeString& language, const ZAVUnicodeString& description,
                                             int oneFile)
    : _language(language), _description(description), _oneFile(oneFile) {}

ZAVPrintFileGenerator* ZAVPrintFileGenerator::GetGenerator(const ZAVUnicodeString& language) {
  // The driver manager keeps a reference of its own, so this one is given back at once.
  ZAVPrintFileGenerator* generator = ZAVPrintDriverManager::GetGenerator(language);
  if (generator) generator->Release();
  return generator;
}
