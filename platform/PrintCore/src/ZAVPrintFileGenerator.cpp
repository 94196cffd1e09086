/*
 * Ties a driver's language to its option record, made from a class name, and to its option dialog,
 * made from a late type. The constructor creates the first record, and a reset replaces it with a
 * fresh one. The dialog is given the generator's current record.
 */
#include "ZAVPrintFileGenerator.h"
#include "ZAVPrintCoreTestControl.h"
#include "ZAVDictionary.h"
#include "ZAVPrintDriverManager.h"
#include "ZAVPrintEPSProperties.h"
#include "ZAVPrintOptionRecord.h"

ZAV_IMPLEMENT_CLASS(ZAVPrintGenerator, ZAVBaseUnknown, "PrintCore")
ZAV_IMPLEMENT_CLASS(ZAVPrintFileGenerator, ZAVPrintGenerator, "PrintCore")

ZAVPrintFileGenerator::ZAVPrintFileGenerator(const ZAVUnicodeString& language, const ZAVUnicodeString& description,
                                             int oneFile, const char* recordClass, const char* dialogLateType)
    : ZAVPrintGenerator(language),
      _recordClass(recordClass),
      _description(description),
      _oneFile(oneFile),
      _dialogLateType(dialogLateType) {
  ResetDriverProperties();
}

// An EPS record with EPSF set overrides the driver's own answer: the EPS driver passes oneFile 1,
// so EPSF 1 gives 0 and EPSF 0 gives 1.
int ZAVPrintFileGenerator::CanSaveInOneFile() const {
  const auto* eps = dynamic_cast<const ZAVPrintEPSProperties*>(_properties.get());
  return eps && eps->GetEPSF() != 0 ? 0 : _oneFile;
}

// Replaces the record object instead of changing it, so a pointer fetched earlier does not follow
// the reset. An unknown record class leaves no record.
void ZAVPrintFileGenerator::ResetDriverProperties() {
  const ZAVPrintOptionRecordInfo* info = ZAVFindPrintOptionRecord(_recordClass);
  _properties = info ? ZAVSmartPtr<ZAVBaseUnknown>::Adopt(info->make()) : ZAVSmartPtr<ZAVBaseUnknown>();
}

ZAVPrintFileGenerator* ZAVPrintFileGenerator::GetGenerator(const ZAVUnicodeString& language) {
  // The driver manager keeps a reference of its own, so this one is given back at once.
  ZAVPrintFileGenerator* generator = ZAVPrintDriverManager::GetGenerator(language);
  // The result is borrowed: callers must not release it.
  if (generator) generator->Release();
  return generator;
}

ZAVDialog* ZAVPrintFileGenerator::CreateOptionsDialog(ZAVDialog* parent) const {
  return CreateOptionsDialog(parent, 0, 0);
}

ZAVDialog* ZAVPrintFileGenerator::CreateOptionsDialog(ZAVDialog* parent, int customPens, int singleFormat) const {
  if (!_dialogLateType) return nullptr;
  // The block lives on the stack, so it is valid only during the factory call.
  ZAVPrintDriverDialogBlock block;
  block.parent = parent;
  block.record = _properties.get();
  block.customPens = customPens ? 1 : 0;
  block.singleFormat = singleFormat ? 1 : 0;
  // The factories of the option dialogs answer a ZAVDialog* as their void*.
  return static_cast<ZAVDialog*>(ZAVCreateLateType(_dialogLateType, &block));
}

// The generator stays without a record until ResetDriverProperties makes a new one.
void ZAVPrintCoreTestControl::DropDriverRecord(const ZAVUnicodeString& language) {
  if (ZAVPrintFileGenerator* generator = ZAVPrintFileGenerator::GetGenerator(language))
    generator->_properties = ZAVSmartPtr<ZAVBaseUnknown>();
}
