#pragma once
// ZAVPrinterManager: the platform's printers, their default, and the default print
// parameters every print dialog starts from. Class-wide; printers by 0-based index.
//
// The printers come from the printers store, the setting repository
// "ZAVPrintersSettings" (keys "Printer.Count" and "Printer.<i>.<field>"); a user
// who has stored none gets the embedded default set: one file printer of each
// own-driver language, so that printing works with no set-up.
#include "ZAVPrintParameters.h"
#include "ZAVCollections.h"
#include "ZAVPrinter.h"
#include <vector>

class ZAV_EXPORT ZAVPrinterManager {
public:
  static int GetPrinterCount();
  // The printer at index (0-based); an empty printer outside 0..count-1.
  static ZAVPrinter GetPrinterFromIndex(int index);
  static ZAVPrinter GetPrinterFromName(const ZAVUnicodeString& description);
  // The index of the printer of that description, -1 when none.
  static int GetPrinterIndex(const ZAVUnicodeString& description);

  // The default printer (empty when there are none) and its index (-1 when none).
  static ZAVPrinter GetDefaultPrinter();
  static int GetDefaultPrinterIndex();
  // 1 when the index names a printer and became the default, else 0 (nothing changes).
  static int SetDefaultPrinterIndex(int index);

  static const ZAVPrintParameters& GetDefaultParameters();
  static void SetDefaultParameters(const ZAVPrintParameters& parameters);

  // The unit lengths are shown in: 1 to 8 (ZAVPrintUnits.h); 0 or any other value
  // means millimetres.
  static int GetDefaultUnit();
  static void SetDefaultUnit(int unit);

  // Reads the printers again from the store (or the default set).
  static void ReadPrinterList();

  // Printer groups: named subsets of the printers, stored as "Group.Count",
  // "Group.<i>.Name" and "Group.<i>.Printers" (printer descriptions joined by
  // ","; names of printers that no longer exist are skipped). Indices 0-based.
  static void ReadGroupList();
  static int GetPrinterGroupCount();
  // The group's name; empty outside 0..count-1.
  static ZAVUnicodeString GetPrinterGroupNameFromIndex(int index);
  // The group's printer indices into list (emptied first); 0 when there is no such group.
  static int GetPrinterGroupListFromIndex(int index, ZAVRawCollint& list);
  // Replaces the groups: each a name and printer descriptions (tests, hosts).
  static void SetGroups(const std::vector<std::pair<ZAVUnicodeString, std::vector<ZAVUnicodeString>>>& groups);
  // Writes the printers to the store; S_OK or E_FAIL.
  static HRESULT SavePrinterList();
  // Adds a printer at the end; answers its index, -1 when its description is
  // empty or already used.
  static int AddPrinter(const ZAVPrinter& printer);
  static int RemovePrinter(int index);
  // The embedded default set.
  static std::vector<ZAVPrinter> GetDefaultPrinterSet();

  // Forgets everything: the next call reads the store again, and the default
  // parameters and unit start over. For tests.
  static void Reset();
  // Replaces the printers (tests that need a given list, or none).
  static void SetPrinters(const std::vector<ZAVPrinter>& printers, int defaultIndex = 0);
};
