#pragma once
// ZAVPrinter: one printer the platform knows, a reference-counted object that the
// printer manager owns (ZAVPrinterManager.h). Dialogs hold the manager's pointer, so
// what a dialog sets is the manager's printer; SaveDescription writes it back where
// it is described. Copies are plain values (the count is not copied): a caller that
// wants a snapshot copies. A default-made printer is empty: it stands for "no
// printer" (IsEmpty answers 1).
//
// Where a printer is described: a device name holding the printers store's marker
// (ZAVPrintersStore.h, "Setting : " + name) is an entry of the printers store; any
// other device name of an own-driver printer is the path of its description file
// (ZAVPrinterXml.h).
//
// Own-driver printers (IsDriverUnix non-zero) are driven by the platform's own print
// file generators and write files of their language ("PDF", "EPS", "SVG", "CGM",
// "HPGL", "HPGL2", "HP1000GL2", "HP4000GL2", "RASTER"); external printers (IsExternal)
// are served by an external printer manager; any other printer is a system printer.
// Lengths are float millimetres; margins go left, right, top, bottom. Form lists
// are 1-based.
#include "ZAVBaseUnknown.h"
#include "ZAVCollections.h"
#include "ZAVPrintForm.h"
#include "ZAVPrintMargins.h"
#include "ZAVString.h"
#include <memory>

class ZAVPrintFileGenerator;

// A forms list that printers share: the standard forms, or one list read once for
// many printers. Never changed once made; a printer given other forms gets its own.
using ZAVSharedFormsList = std::shared_ptr<const ZAVListValZAVPrintForm>;

class ZAV_EXPORT ZAVPrinter : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVPrinter)
public:
  ZAVPrinter();
  ZAVPrinter(const ZAVUnicodeString& description, const ZAVUnicodeString& deviceName, const ZAVUnicodeString& language,
             int driverUnix);
  ZAVPrinter(const ZAVPrinter& other);
  ZAVPrinter& operator=(const ZAVPrinter& other);
  ~ZAVPrinter() override;

  int IsEmpty() const { return _description.IsEmpty() && _deviceName.IsEmpty() ? 1 : 0; }

  // The display name, also the key by which printers are looked up.
  const ZAVUnicodeString& GetDescription() const { return _description; }
  void SetDescription(const ZAVUnicodeString& d) { _description = d; }
  // Where the printer is described (see the header comment); the store's entry name.
  const ZAVUnicodeString& GetDeviceName() const { return _deviceName; }
  void SetDeviceName(const ZAVUnicodeString& d) { _deviceName = d; }
  const ZAVUnicodeString& GetLanguage() const { return _language; }
  void SetLanguage(const ZAVUnicodeString& l) { _language = l; }
  const ZAVString& GetIconName() const { return _iconName; }
  void SetIconName(const ZAVString& i) { _iconName = i; }
  int IsDriverUnix() const { return _driverUnix; }
  void SetDriverUnix(int d = 1) { _driverUnix = d; }
  int IsExternal() const { return _external; }
  void SetExternal(int e) { _external = e; }

  // The printer's generator, borrowed (the printer keeps it): the one given by
  // SetGenerator, else, for an own-driver printer, the one the driver manager gives
  // it (ZAVPrintDriverManager::GetPrinterGenerator: its language's, or its own);
  // null otherwise.
  ZAVPrintFileGenerator* GetGenerator() const;
  // The printer takes a reference of its own; null goes back to its language's.
  void SetGenerator(ZAVPrintFileGenerator* generator);

  const ZAVPrintForm& GetDefaultForm() const { return _defaultForm; }
  void SetDefaultForm(const ZAVPrintForm& f) { _defaultForm = f; }
  const ZAVPrintForm& GetMaxForm() const { return _maxForm; }
  void SetMaxForm(const ZAVPrintForm& f) { _maxForm = f; }
  // Writes the maximum form alone where the printer is described: what is stored
  // there keeps every other field as it was stored (a printer stored nowhere yet is
  // written whole). S_OK, or E_FAIL as SaveDescription answers it.
  HRESULT SaveMaxForm() const;
  // The printer's forms, 1-based (an empty list when it has none).
  const ZAVListValZAVPrintForm& GetFormsList() const;
  // Gives the printer its own copy of the forms.
  void SetFormsList(const ZAVListValZAVPrintForm& forms);
  // Shares a list with other printers (null: no forms).
  void SetSharedFormsList(ZAVSharedFormsList forms) { _forms = std::move(forms); }
  const ZAVSharedFormsList& GetSharedFormsList() const { return _forms; }

  void GetDefaultMargins(float& left, float& right, float& top, float& bottom) const;
  void SetDefaultMargins(float left, float right, float top, float bottom);
  void GetPhysicalMargins(float& left, float& right, float& top, float& bottom) const;
  void SetPhysicalMargins(float left, float right, float top, float bottom);
  const ZAVPrintMargins& GetDefaultMargins() const { return _defaultMargins; }
  const ZAVPrintMargins& GetPhysicalMargins() const { return _physicalMargins; }

  // The four scripts of an own-driver printer, as lists of lines (1-based), kept as
  // the user typed them: run-time (before the file is written) and execution
  // (after), each for Windows and for Unix.
  const ZAVListValZAVUnicodeString& GetWindowsRuntimeScript() const { return _scripts[0]; }
  const ZAVListValZAVUnicodeString& GetUnixRuntimeScript() const { return _scripts[1]; }
  const ZAVListValZAVUnicodeString& GetWindowsExecutionScript() const { return _scripts[2]; }
  const ZAVListValZAVUnicodeString& GetUnixExecutionScript() const { return _scripts[3]; }
  void SetWindowsRuntimeScript(const ZAVListValZAVUnicodeString& lines) { _scripts[0] = lines; }
  void SetUnixRuntimeScript(const ZAVListValZAVUnicodeString& lines) { _scripts[1] = lines; }
  void SetWindowsExecutionScript(const ZAVListValZAVUnicodeString& lines) { _scripts[2] = lines; }
  void SetUnixExecutionScript(const ZAVListValZAVUnicodeString& lines) { _scripts[3] = lines; }
  // What follows "rem Default:" on the first line of the Windows run-time (the
  // output file) or execution (the queue) script; empty when that line is not one.
  ZAVUnicodeString GetRunTimeDefault() const;
  ZAVUnicodeString GetExecDefault() const;

  // Writes the printer where its device name says: its entry of the printers store
  // (the store file is saved) or its description file. S_OK, or E_FAIL (with a
  // check-failure report) when there is no place or it cannot be written.
  HRESULT SaveDescription() const;
  // Reads the printer again from where its device name says, over its current
  // fields (the device name stays). S_OK; E_FAIL when nothing is stored there or
  // the description is refused, and the printer is then unchanged.
  HRESULT RetrieveDescription();
  // Reads its scripts again from the same place (the other fields stay).
  HRESULT RetrieveScript();

  friend bool operator==(const ZAVPrinter& a, const ZAVPrinter& b) {
    return a._description == b._description && a._deviceName == b._deviceName;
  }

private:
  ZAVUnicodeString _description, _deviceName, _language;
  ZAVString _iconName;
  int _driverUnix = 0, _external = 0;
  ZAVPrintFileGenerator* _generator = nullptr;  // one reference held, or null
  ZAVPrintForm _defaultForm, _maxForm;
  ZAVSharedFormsList _forms;
  ZAVPrintMargins _defaultMargins, _physicalMargins;
  ZAVListValZAVUnicodeString _scripts[4];
};

using ZAVPrinter_var = ZAVSmartPtr<ZAVPrinter>;
// A list of printers the list does not own (the manager's, or a copy of it).
using ZAVListPtrZAVPrinter = ZAVListPtr<ZAVPrinter>;
