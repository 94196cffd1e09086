// ZAVPrinter: the printer object, its generator and its forms, and the way it is
// saved to and read from the place its device name names (the printers store or a
// description file).
#include "ZAVPrinter.h"
#include "ZAVCheckFailure.h"
#include "ZAVPrintDriverManager.h"
#include "ZAVPrintFileGenerator.h"
#include "ZAVPrinterManager.h"
#include "ZAVPrinterXml.h"
#include "ZAVPrintersStore.h"
#include "ZAVSettingRepository.h"

#include <algorithm>
#include <unistd.h>

ZAV_IMPLEMENT_CLASS(ZAVPrinter, ZAVBaseUnknown, "PrintCore")

ZAVPrinter::ZAVPrinter() = default;

ZAVPrinter::ZAVPrinter(const ZAVUnicodeString& description, const ZAVUnicodeString& deviceName,
                       const ZAVUnicodeString& language, int driverUnix)
    : _description(description), _deviceName(deviceName), _language(language), _driverUnix(driverUnix) {}

// The copy shares the generator and the forms list. The list is held as const and SetFormsList
// puts a new one in its place, so changing the forms of one printer does not reach the other.
ZAVPrinter::ZAVPrinter(const ZAVPrinter& other)
    : ZAVBaseUnknown(other),
      _description(other._description),
      _deviceName(other._deviceName),
      _language(other._language),
      _iconName(other._iconName),
      _driverUnix(other._driverUnix),
      _external(other._external),
      _generator(other._generator),
      _defaultForm(other._defaultForm),
      _maxForm(other._maxForm),
      _forms(other._forms),
      _defaultMargins(other._defaultMargins),
      _physicalMargins(other._physicalMargins) {
  // The initializer copied the bare pointer; this reference balances the Release in the
  // destructor.
  if (_generator) _generator->AddRef();
  for (int i = 0; i < 4; ++i) _scripts[i] = other._scripts[i];
}

ZAVPrinter& ZAVPrinter::operator=(const ZAVPrinter& other) {
  if (this == &other) return *this;
  // Through the setter, not a plain assignment, so that the old generator is released and the new
  // one counted.
  SetGenerator(other._generator);
  _description = other._description;
  _deviceName = other._deviceName;
  _language = other._language;
  _iconName = other._iconName;
  _driverUnix = other._driverUnix;
  _external = other._external;
  _defaultForm = other._defaultForm;
  _maxForm = other._maxForm;
  _forms = other._forms;
  _defaultMargins = other._defaultMargins;
  _physicalMargins = other._physicalMargins;
  for (int i = 0; i < 4; ++i) _scripts[i] = other._scripts[i];
  return *this;
}

ZAVPrinter::~ZAVPrinter() {
  if (_generator) _generator->Release();
}

// A generator set on the printer wins. Otherwise it is looked up on each call and not stored, so a
// changed language takes effect at once. Null when none is set and the printer has no own driver.
ZAVPrintFileGenerator* ZAVPrinter::GetGenerator() const {
  if (_generator) return _generator;
  return _driverUnix ? ZAVPrintDriverManager::GetPrinterGenerator(_deviceName, _language) : nullptr;
}

void ZAVPrinter::SetGenerator(ZAVPrintFileGenerator* generator) {
  // AddRef comes before Release: if the same generator is set again and this printer holds its
  // last reference, the other order would destroy it.
  if (generator) generator->AddRef();
  if (_generator) _generator->Release();
  _generator = generator;
}

// Refers to the list now held, or to a shared empty one when none was set. Replacing the forms may
// end the reference.
const ZAVListValZAVPrintForm& ZAVPrinter::GetFormsList() const {
  static const ZAVListValZAVPrintForm none;
  return _forms ? *_forms : none;
}

void ZAVPrinter::SetFormsList(const ZAVListValZAVPrintForm& forms) {
  _forms = std::make_shared<const ZAVListValZAVPrintForm>(forms);
}

void ZAVPrinter::GetDefaultMargins(float& left, float& right, float& top, float& bottom) const {
  left = _defaultMargins.left, right = _defaultMargins.right, top = _defaultMargins.top, bottom = _defaultMargins.bottom;
}
void ZAVPrinter::SetDefaultMargins(float left, float right, float top, float bottom) {
  _defaultMargins = {left, right, top, bottom};
}
void ZAVPrinter::GetPhysicalMargins(float& left, float& right, float& top, float& bottom) const {
  left = _physicalMargins.left, right = _physicalMargins.right, top = _physicalMargins.top,
  bottom = _physicalMargins.bottom;
}
void ZAVPrinter::SetPhysicalMargins(float left, float right, float top, float bottom) {
  _physicalMargins = {left, right, top, bottom};
}

namespace {

// The default is the rest of the script's first line after the marker, blanks included: "rem
// Default:abc" gives "abc". An empty script or another first line gives an empty string. The list
// counts from 1.
ZAVUnicodeString DefaultOf(const ZAVListValZAVUnicodeString& script) {
  static constexpr std::string_view kMarker = "rem Default:";
  if (script.Size() < 1) return ZAVUnicodeString();
  const std::string& first = script[1].Str();
  if (first.compare(0, kMarker.size(), kMarker) != 0) return ZAVUnicodeString();
  return ZAVUnicodeString(first.substr(kMarker.size()));
}

// Reads the printer's description from where its device name says into `read`.
HRESULT ReadFromHome(const ZAVPrinter& printer, ZAVPrinter& read) {
  const ZAVUnicodeString& device = printer.GetDeviceName();
  if (device.IsEmpty()) return E_FAIL;
  // SaveDescription picks the place by the same test, negated; the two must agree, or a printer
  // would be read from elsewhere than it was saved.
  if (ZAVIsPrinterSettingName(device) || !printer.IsDriverUnix()) {
    ZAVSettingRepository* repo = ZAVSettingRepository::GetRepository(ZAVPrintersStoreName, 0, 1, nullptr);
    if (!repo) return E_FAIL;
    HRESULT hr = ZAVPrintersStore::ReadPrinter(*repo, device, read);
    repo->Release();
    return hr;
  }
  if (access(device.Str().c_str(), F_OK) != 0) return E_FAIL;  // not written yet: a new printer
  std::string error;
  HRESULT hr = ZAVReadPrinterXmlFile(device.Str(), read, error);
  // Only a file that exists but cannot be read is reported; a missing one fails quietly above.
  if (FAILED(hr)) ZAVReportCheckFailure("ZAVPrinter", "the description file " + device.Str() + " was refused: " + error);
  return hr;
}

}  // namespace

ZAVUnicodeString ZAVPrinter::GetRunTimeDefault() const { return DefaultOf(GetWindowsRuntimeScript()); }
ZAVUnicodeString ZAVPrinter::GetExecDefault() const { return DefaultOf(GetWindowsExecutionScript()); }

HRESULT ZAVPrinter::SaveDescription() const {
  if (_deviceName.IsEmpty()) {
    ZAVReportCheckFailure("ZAVPrinter", "the printer \"" + _description.Str() + "\" has no device name to save to");
    return E_FAIL;
  }
  const bool ownFile = !ZAVIsPrinterSettingName(_deviceName) && _driverUnix;
  // The file is written before the store is touched, so a failure here leaves the store without an
  // entry for a file that was not written.
  if (ownFile && FAILED(ZAVWritePrinterXmlFile(*this, _deviceName.Str()))) return E_FAIL;
  auto repo = ZAVSmartPtr<ZAVSettingRepository>::Adopt(ZAVSettingRepository::GetRepository(ZAVPrintersStoreName, 0, 1));
  if (!repo) return E_FAIL;
  // A fresh user's default set is stored whole first, so that saving one printer
  // keeps the others.
  if (!ZAVPrintersStore::HoldsUserList(*repo.get())) ZAVPrinterManager::SavePrinterList();
  // A printer that already has a place keeps it; -1 stands for none.
  int order = repo->ReadInt(ZAVPrintersStore::Key(_deviceName, "Order").c_str(), -1);
  if (order < 0) {
    // A new entry goes after every other.
    for (const auto& [key, value] : repo->GetValues()) {
      // The last dot separates the field, since a device name may hold dots itself. Values that
      // are not integers are skipped. Stored orders 0, 1 and 4 give the new printer 5; with none
      // stored, it gets 0.
      const size_t dot = key.rfind('.');
      const int* stored = std::get_if<int>(&value);
      if (stored && dot != std::string::npos && key.compare(dot + 1, std::string::npos, "Order") == 0)
        order = std::max(order, *stored);
    }
    ++order;
  }
  ZAVPrintersStore::MarkUserList(*repo.get());
  // A printer with its own file leaves only its place in the store; its description stays in the
  // file.
  if (ownFile) ZAVPrintersStore::WriteOrder(*repo.get(), _deviceName, order);
  else ZAVPrintersStore::WritePrinter(*repo.get(), *this, order);
  return repo->SaveRepository();
}

// Saves the largest form alone: the stored description is read back, given this form and written
// again, so other unsaved changes of this printer stay unsaved.
HRESULT ZAVPrinter::SaveMaxForm() const {
  ZAVPrinter stored(*this);
  // Assigned again because a failed read may have filled part of the copy.
  if (FAILED(ReadFromHome(*this, stored))) stored = *this;  // stored nowhere yet: the whole printer
  stored.SetMaxForm(_maxForm);
  return stored.SaveDescription();
}

// Reads into a copy, so a failed read leaves this printer as it was. On success the whole copy is
// taken over, unsaved changes included where the reader set those fields.
HRESULT ZAVPrinter::RetrieveDescription() {
  ZAVPrinter read(*this);
  HRESULT hr = ReadFromHome(*this, read);
  if (SUCCEEDED(hr)) *this = read;
  return hr;
}

// Takes only the four scripts from the stored description; the other fields keep their present
// values even where the stored ones differ.
HRESULT ZAVPrinter::RetrieveScript() {
  ZAVPrinter read(*this);
  HRESULT hr = ReadFromHome(*this, read);
  if (SUCCEEDED(hr))
    for (int i = 0; i < 4; ++i) _scripts[i] = read._scripts[i];
  return hr;
}
