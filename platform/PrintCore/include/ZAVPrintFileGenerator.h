#pragma once
// ZAVPrintFileGenerator: the platform's own driver of one output language. Own-driver
// printers borrow the generator of their language; the driver manager
// (ZAVPrintDriverManager.h) lists the languages and hands out new references.
// Reference counted; the platform makes one per language and keeps it for the life
// of the process, so its option record is shared by every printer of the language.
#include "ZAVPrintDriverDialogBlock.h"
#include "ZAVPrintGenerator.h"
#include "ZAVString.h"
#include "ZAVUnicodeString.h"

class ZAV_EXPORT ZAVPrintFileGenerator : public ZAVPrintGenerator {
  ZAV_DECLARE_CLASS(ZAVPrintFileGenerator)
public:
  // The generator of a language, borrowed (the platform keeps it); null for a
  // language the platform has no driver for.
  static ZAVPrintFileGenerator* GetGenerator(const ZAVUnicodeString& language);

  // A short text for the language's line of a combo, such as "PDF (Portable Document Format)".
  const ZAVUnicodeString& GetDescription() const { return _description; }
  // Non-zero when the driver writes several images into one file (PostScript does,
  // EPS, as its record's EPSF asks, does not).
  int CanSaveInOneFile() const;
  // The driver's option record, the generator's own (borrowed; edited in place), of
  // the language's kind: "PDF" ZAVPrintPDFProperties, "EPS" ZAVPrintEPSProperties,
  // "SVG" ZAVPrintSVGProperties, "CGM" ZAVPrintCGMProperties, "HPGL"
  // ZAVPrintHPGLProperties, "HPGL2" ZAVPrintHPGL2Properties, "HP1000GL2"
  // ZAVPrintHP1055CProperties, "HP4000GL2" ZAVPrintHP4000Properties, "RASTER"
  // ZAVPrintRastProperties.
  ZAVBaseUnknown* GetDriverProperties() const { return _properties.get(); }

  // The late type of the driver's option dialog ("ZAVPrintPDFDialog", ...), null
  // when the driver has none.
  const char* GetOptionsDialogLateType() const { return _dialogLateType; }
  // A new option dialog for the driver: the factory of its late type is given the
  // argument block {parent, this generator's record, 0, 0}. The dialog, built but not
  // shown, edits the record in place and ends itself; the caller shows it. Null when
  // the driver has no option dialog, its late type is not entered (the library is not
  // loaded) or the dialog cannot be made.
  ZAVDialog* CreateOptionsDialog(ZAVDialog* parent) const;
  // The same with the block's two flags as given (the HP-GL import and raster
  // dialogs read them).
  ZAVDialog* CreateOptionsDialog(ZAVDialog* parent, int customPens, int singleFormat) const;

  // recordClass names a record of ZAVPrintOptionRecords() (null: no record);
  // dialogLateType may be null.
  ZAVPrintFileGenerator(const ZAVUnicodeString& language, const ZAVUnicodeString& description, int oneFile,
                        const char* recordClass = nullptr, const char* dialogLateType = nullptr);

  // Replaces the option record by a default-made one (the class reset of the
  // driver manager: tests start from the defaults).
  void ResetDriverProperties();

private:
  friend class ZAVPrintCoreTestControl;  // takes the record away
  const char* _recordClass;
  ZAVUnicodeString _description;
  int _oneFile;
  const char* _dialogLateType;
  ZAVSmartPtr<ZAVBaseUnknown> _properties;
};
