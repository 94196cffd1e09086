#pragma once
// ZAVPrinterManager: the platform's printers, their default, and the default print
// parameters every print dialog starts from. Class-wide; printers by 0-based index.
//
// The manager owns its printers as counted objects (ZAVPrinter.h). A pointer it
// answers stays valid while the printer is in its list, across ReadPrinterList
// (which reads the printers again into the same objects, matched by device name);
// a caller that must outlive a removal takes a reference (AddRef, ZAVPrinter_var).
// What a caller sets through the pointer is the manager's printer; SaveDescription
// makes it last.
//
// The printers come from the printers store (ZAVPrintersStore.h); a user who has
// stored none gets the embedded default set: one file printer of each own-driver
// language, so that printing works with no set-up.
//
// The manager instance (GetInstance) is the source of its events, dispatched
// through its callback manager: PrinterChanged when the list of printers changed
// (a printer created, removed or renamed), ExtendedOptionsInfoChanged when an
// external manager's scheduling information changed.
#include "ZAVCallbackManager.h"
#include "ZAVCollections.h"
#include "ZAVPrintParameters.h"
#include "ZAVPrinter.h"
#include <memory>
#include <string>
#include <vector>

class ZAVPrintersSettingsCtl;
class ZAVIPrinterManager;

class ZAV_EXPORT ZAVPrinterManager : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVPrinterManager)
public:
  static constexpr ZAVCallbackEvent PrinterChanged = "PrinterChanged";
  static constexpr ZAVCallbackEvent ExtendedOptionsInfoChanged = "ExtendedOptionsInfoChanged";

  // The event source, made once; it lives until the process ends and carries the
  // callback manager of its events (GetCallbackManager).
  static ZAVPrinterManager* GetInstance();
  // Dispatches the event to the instance's callbacks; answers the number run.
  static int DispatchPrinterChanged();
  static int DispatchExtendedOptionsInfoChanged();

  static int GetPrinterCount();
  // The printer at index (0-based), the manager's; null outside 0..count-1.
  static ZAVPrinter* GetPrinterFromIndex(int index);
  // The first printer of that description, the manager's; null when none.
  static ZAVPrinter* GetPrinterFromName(const ZAVUnicodeString& description);
  // The index of the first printer of that description, -1 when none.
  static int GetPrinterIndex(const ZAVUnicodeString& description);
  // The manager's list, in index order (entry i is printer i; the list does not
  // own them). Valid until the list next changes; callers that keep it copy it.
  static const ZAVListPtrZAVPrinter& GetPrinterList();
  // Brackets a walk over GetPrinterList. The text names the walker (may be null).
  static void Begin(const char* who);
  static void End();

  // The default printer, the manager's (null when there are none), and its index
  // (-1 when none).
  static ZAVPrinter* GetDefaultPrinter();
  static int GetDefaultPrinterIndex();
  // 1 when the index names a printer and became the default, else 0 (nothing changes).
  static int SetDefaultPrinterIndex(int index);
  // Stores the default printer (by description) for the next session, which starts
  // on it when it still exists (else on printer 0). S_OK, or E_FAIL when there is no
  // default or the store cannot be saved.
  static HRESULT SaveDefaultPrinter();

  // The default parameters. The reference stays valid for the life of the process;
  // SetDefaultParameters changes the value it refers to (and Reset starts it over).
  static const ZAVPrintParameters& GetDefaultParameters();
  static void SetDefaultParameters(const ZAVPrintParameters& parameters);

  // The unit lengths are shown in: 1 to 8 (ZAVPrintUnits.h); 0 or any other value
  // means millimetres.
  static int GetDefaultUnit();
  static void SetDefaultUnit(int unit);

  // Reads the printers again from the store (or the default set) into the printers
  // the manager has (matched by device name); printers no longer there leave the
  // list. The default stays on the printer of the same description when there is one.
  static void ReadPrinterList();

  // Printer groups: named subsets of the printers, stored as "Group.Count",
  // "Group.<i>.Name" and "Group.<i>.Printers" (printer descriptions joined by
  // ","; names of printers that no longer exist are skipped). Indices 0-based.
  static void ReadGroupList();
  static int GetPrinterGroupCount();
  // The group's name; empty outside 0..count-1.
  static ZAVUnicodeString GetPrinterGroupNameFromIndex(int index);
  // The same, written into name.
  static void GetPrinterGroupNameFromIndex(int index, ZAVUnicodeString& name) { name = GetPrinterGroupNameFromIndex(index); }
  // The group's printer indices into list (emptied first); 0 when there is no such
  // group. Linear in the group's and the list's sizes.
  static int GetPrinterGroupListFromIndex(int index, ZAVRawCollint& list);
  // Replaces the groups: each a name and printer descriptions (tests, hosts).
  static void SetGroups(const std::vector<std::pair<ZAVUnicodeString, std::vector<ZAVUnicodeString>>>& groups);

  // Adds the printer itself at the end (the manager takes a reference of its own)
  // and answers its index; -1 (nothing added) when it is null, its description is
  // empty or already used, or its device name is. A printer of no device name gets
  // the store's ("Setting : " + description). Not saved: SaveDescription does.
  static int CreatePrinter(ZAVPrinter* printer);
  // Removes printer `index` from the list and its entry from the store (saved);
  // the default index follows its printer. 1, or 0 when the index names none. The
  // save's result goes to `saved` when given (S_OK when nothing was removed).
  static int RemovePrinter(int index, HRESULT* saved = nullptr);
  // Renames the printer (its description; its device name, and so its entry and
  // lock state, stay). 1, or 0 when the printer is null, the name is blank or holds
  // NUL, or another printer has that description.
  static int ChangePrinterName(ZAVPrinter* printer, const ZAVUnicodeString& name);
  // Reads printer `index` again from where it is described (RetrieveDescription).
  static HRESULT RetrievePrinterDescription(int index);
  // A name no printer and no store entry has yet ("New printer <n>", n from 1) and
  // the device name of its store entry ("Setting : " + that name).
  static void GeneratePrinterPathAndDescription(ZAVUnicodeString& path, ZAVUnicodeString& description);
  // Writes printer `index` as a description file (ZAVPrinterXml.h); S_OK or E_FAIL.
  static HRESULT exportPrinter(int index, const ZAVUnicodeString& path);
  // Reads a description file into a new own-driver printer of the store (device
  // name "Setting : " + its description; what the file says of its driver kind is
  // not read), adds it and saves it. Answers its index; -1 when the file is refused
  // (reported), its description is already used or the store cannot be saved, and
  // then nothing changes (in the store's file at least: a failed save is undone in
  // the session). `why`, when given, receives the reason of a -1.
  static int importPrinter(const ZAVUnicodeString& path, std::string* why = nullptr);
  // Writes every printer to the store and saves it; S_OK or E_FAIL.
  static HRESULT SavePrinterList();
  // The lock states of the store's entries; the manager keeps it (borrowed). Null
  // when there are none to be had.
  static ZAVPrintersSettingsCtl* GetPrintersSettingsCtl();
  // The external printer manager (ZAVIPrinterManager.h), borrowed; null when none
  // is installed. SetIPrinterManager installs one (the manager takes a reference;
  // null removes it); the class reset removes it.
  static ZAVIPrinterManager* GetIPrinterManager();
  static void SetIPrinterManager(ZAVIPrinterManager* manager);
  // The system spooler's queues (ZAVWinSpooler.h) by name, 1-based, in the
  // spooler's order: where an own-driver printer's execution script may copy to.
  static ZAVListValZAVUnicodeString GetQueueList();
  // The embedded default set, new printers each time.
  static std::vector<ZAVPrinter_var> GetDefaultPrinterSet();

  ZAVPrinterManager(const ZAVPrinterManager&) = delete;
  ZAVPrinterManager& operator=(const ZAVPrinterManager&) = delete;

private:
  ZAVPrinterManager() = default;
};
