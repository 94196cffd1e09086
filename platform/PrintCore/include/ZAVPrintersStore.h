#pragma once
// The printers store: the setting repository "ZAVPrintersSettings", one entry per
// printer, named by the printer's device name. An entry's values are the settings
// "<entry>.<field>", field being one of the names of ZAVPrinterFields below (field
// names hold no "."; the entry is what comes before the last one). No index appears
// in a key, so removing a printer shifts nothing; "Order" only sorts the entries.
//
// The store's values are outside input: there is no count to trust (the entries
// that exist are read), a size or margin that is not a finite length from 0 to
// ZAVPrinterMaxLengthMm is refused and the printer's default used, a list longer
// than its cap is cut, and a description already read is kept once. Every refusal
// of one read goes into one check-failure report.
//
// The same fields, as text, describe a printer in its description file
// (ZAVPrinterXml.h), so both places read and check a printer alike.
#include "ZAVPrinter.h"
#include <map>
#include <string>
#include <string_view>
#include <vector>

class ZAVSettingRepository;

inline constexpr const char* ZAVPrintersStoreName = "ZAVPrintersSettings";

// The marker of a device name that is an entry of the printers store: "Setting : "
// followed by the printer's name. Older names without the blank ("Setting :") are
// recognised too, through this one constant.
inline constexpr std::string_view ZAVPrinterSettingPrefix = "Setting : ";
// 1 when the device name holds the marker (with or without its blank), else 0.
ZAV_EXPORT int ZAVIsPrinterSettingName(const ZAVUnicodeString& deviceName);
// "Setting : " + name.
ZAV_EXPORT ZAVUnicodeString ZAVPrinterSettingName(const ZAVUnicodeString& name);

// Lengths read back are refused outside 0..this, in mm (100 m: longer than any roll).
inline constexpr float ZAVPrinterMaxLengthMm = 100000.f;
// Caps on what one printer may hold when read back.
inline constexpr int ZAVPrinterMaxForms = 1000;
inline constexpr int ZAVPrinterMaxScriptLines = 10000;

// A printer as named text fields. Field names and their text:
//   Description, Language, IconName   the text itself (no NUL, no carriage return)
//   DriverUnix, External              an integer
//   DefaultForm, MaxForm              a form: a standard form's name alone (its size,
//                                     in portrait), or "name|width|height|orientation"
//   Forms                             forms as above, one a line
//   DefaultMargins, PhysicalMargins   "left right top bottom", mm
//   WindowsRuntimeScript, UnixRuntimeScript, WindowsExecutionScript,
//   UnixExecutionScript               the lines, one a line
// The store adds Order (an integer) and Removed (1: see RemoveEntry). An entry's lock is the repository's lock of the
// setting named by the device name (ZAVSettingRepository.h, ZAVPrintersSettingsCtl.h).
using ZAVPrinterFields = std::map<std::string, std::string>;

// The names above, in that order (not Order and Lock).
ZAV_EXPORT const std::vector<std::string>& ZAVPrinterFieldNames();

// Forms lists read for several printers: equal texts give one shared list.
class ZAV_EXPORT ZAVFormsListCache {
public:
  ZAVFormsListCache();
  // The shared list of that text, made on first use; `refused` is set when a line
  // of the text was refused (that line is left out).
  ZAVSharedFormsList Get(std::string_view text, bool& refused);

private:
  std::map<std::string, std::pair<ZAVSharedFormsList, bool>, std::less<>> _lists;
};

ZAV_EXPORT ZAVPrinterFields ZAVPrinterToFields(const ZAVPrinter& printer);
// Sets the printer's fields from the text fields (the device name stays). Answers 1
// when the printer can be used (it has a description, not blank, without NUL or
// carriage return), else 0 and the printer is unchanged. The names of refused fields are appended to `refused`;
// a refused field leaves the printer's default value, except a refused default
// form, which becomes the printer's first form (A4 when it has none), never the
// empty 0 x 0 form. A null cache shares nothing.
ZAV_EXPORT int ZAVPrinterFromFields(const ZAVPrinterFields& fields, ZAVPrinter& printer,
                                    std::vector<std::string>& refused, ZAVFormsListCache* cache = nullptr);

class ZAV_EXPORT ZAVPrintersStore {
public:
  // Every printer of the repository, each a new printer with one reference held by
  // the list, sorted by Order then entry name. Refused values and duplicate
  // descriptions are reported in one check failure; their printers keep their
  // defaults, duplicates after the first are left out.
  static std::vector<ZAVPrinter_var> ReadPrinters(const ZAVSettingRepository& repository);
  // Reads the entry `deviceName` over the printer (see ZAVPrinterFromFields);
  // S_OK, E_FAIL when there is no usable entry (the printer is then unchanged).
  static HRESULT ReadPrinter(const ZAVSettingRepository& repository, const ZAVUnicodeString& deviceName,
                             ZAVPrinter& printer);
  // Writes the printer's entry (named by its device name) at that order; the lock
  // state stays. Not saved: the caller saves the repository.
  static void WritePrinter(ZAVSettingRepository& repository, const ZAVPrinter& printer, int order);
  // Writes only the order of an entry (a printer described in its own file).
  static void WriteOrder(ZAVSettingRepository& repository, const ZAVUnicodeString& deviceName, int order);
  // Removes every value of the entry, its lock too. An entry the administrator's
  // reference level also gives (ZAVSettingRepository.h) is marked "<entry>.Removed"
  // so that it is not read again; writing the printer again takes the mark away.
  static void RemoveEntry(ZAVSettingRepository& repository, const ZAVUnicodeString& deviceName);
  // Files of the first store kept an entry's lock state as the value "<entry>.Lock"
  // (0, 1, 2). Each such value becomes the entry's lock in the repository (unless it
  // has one already; a value out of range locks, 2) and is removed. Not saved;
  // answers how many values were moved.
  static int MigrateLocks(ZAVSettingRepository& repository);
  // 1 when the entry has any value, else 0.
  static int HasEntry(const ZAVSettingRepository& repository, const ZAVUnicodeString& deviceName);
  // 1 when the store holds the user's own list of printers (written by a save), which
  // may be empty; 0 for a fresh user, who gets the default set.
  static int HoldsUserList(const ZAVSettingRepository& repository);
  static void MarkUserList(ZAVSettingRepository& repository);
  // Removes every entry (not the other settings of the repository, such as groups).
  static void RemoveAllEntries(ZAVSettingRepository& repository);
  // The entry's setting of that field.
  static std::string Key(const ZAVUnicodeString& deviceName, const char* field);
};
