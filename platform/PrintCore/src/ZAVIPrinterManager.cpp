/*
 * Keeps an in-memory table of external printers, keyed by device name, and answers status,
 * schedule and dialog requests from it. The setters fill the table and the queries look a printer
 * up through Find. A refused query goes through Fail, which stores the reason, and leaves its
 * output argument as it was. SetupPrinter also enters the new printer in ZAVPrinterManager's list,
 * so both lists know it. One instance at a time is offered to the rest of the platform through the
 * global pointer.
 */
#include "ZAVIPrinterManager.h"
#include "ZAVClassReset.h"
#include "ZAVPrinter.h"
#include "ZAVPrinterManager.h"

ZAV_IMPLEMENT_CLASS(ZAVIPrinterManager, ZAVBaseUnknown, "PrintCore")

namespace {
// The one external manager the printer manager offers (one reference held).
ZAVSmartPtr<ZAVIPrinterManager> g_external;
// A class reset drops the held reference, so a manager set earlier is no longer offered
// afterwards.
const ZAVClassReset s_reset("ZAVIPrinterManager", [] { g_external = ZAVSmartPtr<ZAVIPrinterManager>(); });
// The top bit makes this negative as an int, so FAILED recognises it, while success is 0.
constexpr int kFailure = static_cast<int>(0x80004005);
}  // namespace

ZAVIPrinterManager* ZAVPrinterManager::GetIPrinterManager() { return g_external.get(); }

void ZAVPrinterManager::SetIPrinterManager(ZAVIPrinterManager* manager) {
  g_external = ZAVSmartPtr<ZAVIPrinterManager>(manager);
}

int ZAVIPrinterManager::GetExternalPrinterList(ZAVListValZAVUnicodeString& names) const {
  names = _order;
  return 0;
}

// The pointer refers into _printers and is null for an unknown device name; only the device name
// of the printer is compared.
const ZAVIPrinterManager::Entry* ZAVIPrinterManager::Find(const ZAVPrinter& printer) {
  auto it = _printers.find(printer.GetDeviceName());
  return it == _printers.end() ? nullptr : &it->second;
}

// Returns the failure code so that callers can record the reason and leave in one statement. A
// later success does not clear _lastError.
int ZAVIPrinterManager::Fail(const ZAVUnicodeString& reason) {
  _lastError = reason;
  return kFailure;
}

int ZAVIPrinterManager::GetStatusText(const ZAVPrinter& printer, ZAVUnicodeString& text) {
  // Counted before the lookup, so requests that fail are included.
  ++_statusRequests;
  const Entry* e = Find(printer);
  if (!e) return Fail("Unknown printer " + printer.GetDeviceName());
  if (!e->failure.IsEmpty()) return Fail(e->failure);
  text = e->status;
  return 0;
}

int ZAVIPrinterManager::GetScheduleText(const ZAVPrinter& printer, ZAVUnicodeString& text) {
  const Entry* e = Find(printer);
  if (!e) return Fail("Unknown printer " + printer.GetDeviceName());
  if (!e->failure.IsEmpty()) return Fail(e->failure);
  text = e->schedule;
  return 0;
}

// An unset factory and a factory that returns null end alike, with the caller's reason. The
// failure text set for a printer is not consulted here.
int ZAVIPrinterManager::MakeDialog(const DialogFactory& f, const ZAVUnicodeString& reason, ZAVDialog* parent,
                                   const ZAVPrinter& printer, ZAVDialog*& dialog) {
  if (!Find(printer)) return Fail("Unknown printer " + printer.GetDeviceName());
  ZAVDialog* made = f ? f(parent, printer) : nullptr;
  if (!made) return Fail(reason);
  dialog = made;
  return 0;
}

int ZAVIPrinterManager::CreateConfigureDialog(ZAVDialog* parent, const ZAVPrinter& printer, ZAVDialog*& dialog) {
  return MakeDialog(_configureFactory, _configureRefusal, parent, printer, dialog);
}
int ZAVIPrinterManager::CreateStatusDialog(ZAVDialog* parent, const ZAVPrinter& printer, ZAVDialog*& dialog) {
  return MakeDialog(_statusFactory, "No status dialog", parent, printer, dialog);
}
int ZAVIPrinterManager::CreateScheduleDialog(ZAVDialog* parent, const ZAVPrinter& printer, ZAVDialog*& dialog) {
  return MakeDialog(_scheduleFactory, "No schedule dialog", parent, printer, dialog);
}

void ZAVIPrinterManager::AddPrinter(const ZAVUnicodeString& deviceName, const ZAVUnicodeString& status,
                                    const ZAVUnicodeString& schedule) {
  // Must run before operator[] below, which would create the entry. Adding a known name again
  // keeps its place in _order and its failure text, and replaces only status and schedule.
  if (_printers.find(deviceName) == _printers.end()) _order.Append(deviceName);
  Entry& e = _printers[deviceName];
  e.status = status;
  e.schedule = schedule;
}

void ZAVIPrinterManager::SetStatusText(const ZAVUnicodeString& deviceName, const ZAVUnicodeString& status) {
  auto it = _printers.find(deviceName);
  if (it != _printers.end()) it->second.status = status;
}

void ZAVIPrinterManager::SetScheduleText(const ZAVUnicodeString& deviceName, const ZAVUnicodeString& schedule) {
  auto it = _printers.find(deviceName);
  if (it != _printers.end()) it->second.schedule = schedule;
}

// An empty reason lifts the failure, since the queries test for IsEmpty. Unknown names are ignored
// rather than added.
void ZAVIPrinterManager::SetFailure(const ZAVUnicodeString& deviceName, const ZAVUnicodeString& reason) {
  auto it = _printers.find(deviceName);
  if (it != _printers.end()) it->second.failure = reason;
}

void ZAVIPrinterManager::SetConfigureDialogFactory(DialogFactory f, const ZAVUnicodeString& reason) {
  _configureFactory = std::move(f);
  _configureRefusal = reason;
}

int ZAVIPrinterManager::CreateSetupDialog(ZAVDialog* parent, ZAVDialog*& dialog) {
  ZAVDialog* made = _setupFactory ? _setupFactory(parent) : nullptr;
  if (!made) return Fail("No setup dialog");
  dialog = made;
  return 0;
}

int ZAVIPrinterManager::SetupPrinter(const ZAVUnicodeString& name) {
  const std::string& text = name.Str();
  // Refuses names that are empty or only blanks and tabs, and names holding NUL, CR or LF. The
  // explicit length 3 is needed because the literal begins with NUL and would otherwise read as
  // empty.
  if (text.find_first_not_of(" \t") == std::string::npos || text.find_first_of(std::string("\0\r\n", 3)) != std::string::npos)
    return Fail("The printer name \"" + name + "\" cannot be used");
  auto printer = ZAVPrinter_var::Adopt(new ZAVPrinter(name, name, ZAVUnicodeString(), 0));
  printer->SetExternal(1);
  const int index = ZAVPrinterManager::CreatePrinter(printer.get());
  if (index < 0) return Fail("A printer named \"" + name + "\" exists already");
  if (FAILED(ZAVPrinterManager::SavePrinterList())) {
    // Takes the printer out again so that a failed save leaves no entry in the list.
    ZAVPrinterManager::RemovePrinter(index);
    return Fail("The printer \"" + name + "\" cannot be saved");
  }
  // Reached only once the list is saved, so the listener is told after the printer can be found
  // here.
  AddPrinter(name, "Ready");
  if (_setupListener) _setupListener(name);
  return 0;
}
