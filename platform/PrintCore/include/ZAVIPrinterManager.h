#pragma once
// ZAVIPrinterManager: the external printer manager, a print service outside the
// platform that serves the printers marked external (ZAVPrinter::IsExternal). The
// printer manager offers at most one (ZAVPrinterManager::GetIPrinterManager); there
// is none unless a host or a test installs one.
//
// The stand-in keeps what a real service would answer: its printers, a status and
// a schedule text per printer, whether it offers scheduling, and the dialogs it
// makes. A failing call answers non-zero and leaves its reason in GetLastErrorText.
// The dialogs are made by factories the host or the test gives (this library
// cannot make toolkit windows itself); a missing factory is a failure.
//
// Results: 0 success; any other value a failure (E_FAIL).
#include "ZAVBaseUnknown.h"
#include "ZAVCollections.h"
#include "ZAVUnicodeString.h"
#include <functional>
#include <map>

class ZAVDialog;
class ZAVPrinter;

class ZAV_EXPORT ZAVIPrinterManager : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVIPrinterManager)
public:
  // A dialog for (parent, printer); null when it cannot be made.
  using DialogFactory = std::function<ZAVDialog*(ZAVDialog* parent, const ZAVPrinter& printer)>;
  // The setup dialog for a parent; null when it cannot be made.
  using SetupDialogFactory = std::function<ZAVDialog*(ZAVDialog* parent)>;

  ZAVIPrinterManager() = default;

  // The device names of the printers it serves, 1-based.
  int GetExternalPrinterList(ZAVListValZAVUnicodeString& names) const;
  // The printer's status / schedule text; a printer it does not serve, or one set
  // to fail, fails.
  int GetStatusText(const ZAVPrinter& printer, ZAVUnicodeString& text);
  int GetScheduleText(const ZAVPrinter& printer, ZAVUnicodeString& text);
  // The reason of the last failure (empty before any).
  ZAVUnicodeString GetLastErrorText() const { return _lastError; }
  // 0 when it offers scheduling, else non-zero.
  int CheckScheduling() const { return _scheduling ? 0 : 1; }
  // Dialogs of the printer; dialog is set only on success.
  int CreateConfigureDialog(ZAVDialog* parent, const ZAVPrinter& printer, ZAVDialog*& dialog);
  int CreateStatusDialog(ZAVDialog* parent, const ZAVPrinter& printer, ZAVDialog*& dialog);
  int CreateScheduleDialog(ZAVDialog* parent, const ZAVPrinter& printer, ZAVDialog*& dialog);
  // The dialog in which the user sets up a new printer of the service (the
  // ExternalPrintService library makes it: ZAVExternalPrinterSetupDialog.h); dialog
  // is set only on success (0). A negative result is a failure.
  int CreateSetupDialog(ZAVDialog* parent, ZAVDialog*& dialog);
  // Sets up a printer of the service under that name, as its setup dialog's OK does:
  // the service serves it (status "Ready"), and the platform's printers hold an
  // external printer of that description and device name, saved. 0, or a failure
  // (nothing changes; the reason in GetLastErrorText) for a blank name, a name
  // holding NUL, a carriage return or a line feed, a name the platform's printers
  // already use, or a store that cannot be saved (the printer is then taken back).
  int SetupPrinter(const ZAVUnicodeString& name);

  // What the service answers (hosts and tests).
  void AddPrinter(const ZAVUnicodeString& deviceName, const ZAVUnicodeString& status,
                  const ZAVUnicodeString& schedule = ZAVUnicodeString());
  void SetStatusText(const ZAVUnicodeString& deviceName, const ZAVUnicodeString& status);
  void SetScheduleText(const ZAVUnicodeString& deviceName, const ZAVUnicodeString& schedule);
  // The printer's text calls fail with that reason (empty: they succeed again).
  void SetFailure(const ZAVUnicodeString& deviceName, const ZAVUnicodeString& reason);
  void SetScheduling(int offered) { _scheduling = offered != 0; }
  // A null factory makes the dialog calls fail with the reason.
  void SetConfigureDialogFactory(DialogFactory f, const ZAVUnicodeString& reason = "No configuration dialog");
  void SetStatusDialogFactory(DialogFactory f) { _statusFactory = std::move(f); }
  void SetScheduleDialogFactory(DialogFactory f) { _scheduleFactory = std::move(f); }
  void SetSetupDialogFactory(SetupDialogFactory f) { _setupFactory = std::move(f); }
  // Told the name of each printer set up (after it is served and saved): the place
  // where the service keeps its printers between sessions (the host's settings).
  using SetupListener = std::function<void(const ZAVUnicodeString& name)>;
  void SetSetupListener(SetupListener f) { _setupListener = std::move(f); }
  // How many times the status text was asked (tests of the refresh).
  int GetStatusRequestCount() const { return _statusRequests; }

private:
  struct Entry {
    ZAVUnicodeString status, schedule, failure;
  };
  const Entry* Find(const ZAVPrinter& printer);
  int Fail(const ZAVUnicodeString& reason);
  int MakeDialog(const DialogFactory& f, const ZAVUnicodeString& reason, ZAVDialog* parent, const ZAVPrinter& printer,
                 ZAVDialog*& dialog);

  ZAVListValZAVUnicodeString _order;
  std::map<ZAVUnicodeString, Entry> _printers;
  ZAVUnicodeString _lastError, _configureRefusal = "No configuration dialog";
  bool _scheduling = false;
  int _statusRequests = 0;
  DialogFactory _configureFactory, _statusFactory, _scheduleFactory;
  SetupDialogFactory _setupFactory;
  SetupListener _setupListener;
};
