// The printers store: the text fields of a printer (the codec shared with the
// description files), the forms-list cache, and the entries of the repository
// "ZAVPrintersSettings".
#include "ZAVPrintersStore.h"
#include "ZAVPrintersSettingsCtl.h"
#include "ZAVCheckFailure.h"
#include "ZAVBlockVector.h"
#include "ZAVFirstPlaces.h"
#include "ZAVSettingRepository.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <deque>
#include <cmath>
#include <optional>
#include <sstream>

int ZAVIsPrinterSettingName(const ZAVUnicodeString& deviceName) {
  // Without its blank the marker also finds the older "Setting :" names.
  return deviceName.Str().find(ZAVPrinterSettingPrefix.substr(0, ZAVPrinterSettingPrefix.size() - 1)) !=
                 std::string::npos
             ? 1
             : 0;
}

ZAVUnicodeString ZAVPrinterSettingName(const ZAVUnicodeString& name) {
  return ZAVUnicodeString(std::string(ZAVPrinterSettingPrefix) + name.Str());
}

namespace {

// The fields of a printer, in the order of ZAVPrinterFieldNames; a reader keeps one
// text per field by its place here, so reading a printer builds no map.
enum Field : size_t {
  kDescription, kLanguage, kIconName, kDriverUnix, kExternal, kDefaultForm, kMaxForm, kForms,
  kDefaultMargins, kPhysicalMargins, kWindowsRuntimeScript, kUnixRuntimeScript, kWindowsExecutionScript,
  kUnixExecutionScript, kFieldCount
};
// Views, not C strings: a name is matched against every key read, and its length is
// known here, not counted at each match.
constexpr std::array<std::string_view, kFieldCount> kFieldNames = {
    "Description", "Language", "IconName", "DriverUnix", "External", "DefaultForm", "MaxForm", "Forms",
    "DefaultMargins", "PhysicalMargins", "WindowsRuntimeScript", "UnixRuntimeScript", "WindowsExecutionScript",
    "UnixExecutionScript"};

// One printer's fields: the text of each, none where the field is absent.
using FieldTexts = std::array<std::optional<std::string_view>, kFieldCount>;

// The place of a field name in kFieldNames, or kFieldCount for any other name.
size_t FieldIndex(std::string_view field) {
  for (size_t k = 0; k < kFieldCount; ++k)
    if (field == kFieldNames[k]) return k;
  return kFieldCount;
}

std::string FormatFloat(float v) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
  return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

// A length read back: finite, from 0 to the cap.
bool ParseLength(std::string_view text, float& out) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  float v = 0.f;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return false;
  if (!std::isfinite(v) || v < 0.f || v > ZAVPrinterMaxLengthMm) return false;
  out = v;
  return true;
}

bool ParseInt(std::string_view text, int& out) {
  int v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return false;
  out = v;
  return true;
}

// NUL cuts a text short where it reaches the system; a carriage return would end a
// line of a script and does not survive a description file (XML reads it as a line
// feed). Neither belongs in a printer's text.
bool HasBadChar(std::string_view text) { return text.find_first_of(std::string_view("\0\r", 2)) != std::string::npos; }

std::vector<std::string_view> Lines(std::string_view text, size_t cap, bool& cut) {
  std::vector<std::string_view> lines;
  cut = false;
  if (text.empty()) return lines;
  size_t start = 0;
  while (true) {
    if (lines.size() == cap) { cut = true; break; }
    size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

std::string FormText(const ZAVPrintForm& form) {
  const ZAVPrintForm standard(form.GetUnicodeName(), 0.f, 0.f);
  const bool isStandardAsIs = standard.GetCode() != ZAVPrintFormUserCode && standard.GetWidth() == form.GetWidth() &&
                              standard.GetHeight() == form.GetHeight() && form.GetOrientation() == 0 &&
                              form.GetUnicodeName().Str().find('|') == std::string::npos;
  if (isStandardAsIs) return form.GetUnicodeName().Str();
  return form.GetUnicodeName().Str() + "|" + FormatFloat(form.GetWidth()) + "|" + FormatFloat(form.GetHeight()) + "|" +
         std::to_string(form.GetOrientation());
}

// A form's text (see the header); the name is what comes before the last three "|".
bool ParseForm(std::string_view text, ZAVPrintForm& out) {
  if (text.find('\0') != std::string_view::npos) return false;
  size_t p3 = text.rfind('|');
  if (p3 == std::string_view::npos) {
    ZAVPrintForm standard{ZAVUnicodeString(std::string(text)), 0.f, 0.f};
    if (standard.GetCode() == ZAVPrintFormUserCode) return false;
    out = standard;
    return true;
  }
  size_t p2 = p3 == 0 ? std::string_view::npos : text.rfind('|', p3 - 1);
  size_t p1 = p2 == std::string_view::npos || p2 == 0 ? std::string_view::npos : text.rfind('|', p2 - 1);
  if (p1 == std::string_view::npos) return false;
  float w = 0.f, h = 0.f;
  int orientation = 0;
  if (!ParseLength(text.substr(p1 + 1, p2 - p1 - 1), w) || !ParseLength(text.substr(p2 + 1, p3 - p2 - 1), h) ||
      !ParseInt(text.substr(p3 + 1), orientation))
    return false;
  out = ZAVPrintForm(ZAVUnicodeString(std::string(text.substr(0, p1))), w, h, 0, orientation);
  if (w == 0.f && h == 0.f) out.SetSize(0.f, 0.f);  // a standard name with 0 x 0 stays 0 x 0 as written
  return true;
}

std::string MarginsText(const ZAVPrintMargins& m) {
  return FormatFloat(m.left) + " " + FormatFloat(m.right) + " " + FormatFloat(m.top) + " " + FormatFloat(m.bottom);
}

bool ParseMargins(std::string_view text, ZAVPrintMargins& out) {
  float v[4];
  for (int k = 0; k < 4; ++k) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    size_t end = k < 3 ? text.find(' ') : text.size();
    if (end == std::string_view::npos || !ParseLength(text.substr(0, end), v[k])) return false;
    text.remove_prefix(end);
  }
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

ZAVSharedFormsList ParseFormsList(std::string_view text, bool& refused) {
  refused = false;
  bool cut = false;
  auto list = std::make_shared<ZAVListValZAVPrintForm>();
  for (std::string_view line : Lines(text, ZAVPrinterMaxForms, cut)) {
    ZAVPrintForm form;
    if (ParseForm(line, form)) list->Append(form);
    else refused = true;
  }
  refused = refused || cut;
  return list;
}

// See ZAVPrinterFromFields; the fields by their place.
int FromFields(const FieldTexts& fields, ZAVPrinter& printer, std::vector<std::string>& refused,
               ZAVFormsListCache* cache);

}  // namespace

const std::vector<std::string>& ZAVPrinterFieldNames() {
  static const std::vector<std::string> names(kFieldNames.begin(), kFieldNames.end());
  return names;
}

ZAVFormsListCache::ZAVFormsListCache() = default;

ZAVSharedFormsList ZAVFormsListCache::Get(std::string_view text, bool& refused) {
  auto it = _lists.find(text);
  if (it == _lists.end()) {
    bool bad = false;
    ZAVSharedFormsList list = ParseFormsList(text, bad);
    it = _lists.emplace(text, std::make_pair(list, bad)).first;
  }
  refused = it->second.second;
  return it->second.first;
}

ZAVPrinterFields ZAVPrinterToFields(const ZAVPrinter& p) {
  ZAVPrinterFields f;
  f["Description"] = p.GetDescription().Str();
  f["Language"] = p.GetLanguage().Str();
  f["IconName"] = p.GetIconName().Str();
  f["DriverUnix"] = std::to_string(p.IsDriverUnix());
  f["External"] = std::to_string(p.IsExternal());
  f["DefaultForm"] = FormText(p.GetDefaultForm());
  f["MaxForm"] = FormText(p.GetMaxForm());
  std::string forms;
  for (const ZAVPrintForm& form : p.GetFormsList()) forms += (forms.empty() ? "" : "\n") + FormText(form);
  f["Forms"] = forms;
  f["DefaultMargins"] = MarginsText(p.GetDefaultMargins());
  f["PhysicalMargins"] = MarginsText(p.GetPhysicalMargins());
  const ZAVListValZAVUnicodeString* scripts[4] = {&p.GetWindowsRuntimeScript(), &p.GetUnixRuntimeScript(),
                                                  &p.GetWindowsExecutionScript(), &p.GetUnixExecutionScript()};
  for (int k = 0; k < 4; ++k) {
    std::string text;
    for (int i = 1; i <= scripts[k]->Size(); ++i) text += (i > 1 ? "\n" : "") + (*scripts[k])[i].Str();
    f[std::string(kFieldNames[kWindowsRuntimeScript + k])] = text;
  }
  return f;
}

int ZAVPrinterFromFields(const ZAVPrinterFields& fields, ZAVPrinter& printer, std::vector<std::string>& refused,
                         ZAVFormsListCache* cache) {
  FieldTexts texts{};
  for (size_t k = 0; k < kFieldCount; ++k) {
    auto it = fields.find(std::string(kFieldNames[k]));
    if (it != fields.end()) texts[k] = it->second;
  }
  return FromFields(texts, printer, refused, cache);
}

namespace {

int FromFields(const FieldTexts& fields, ZAVPrinter& printer, std::vector<std::string>& refused,
               ZAVFormsListCache* cache) {
  const std::optional<std::string_view>& description = fields[kDescription];
  if (!description || HasBadChar(*description) ||
      description->find_first_not_of(" \t\r\n") == std::string::npos)  // empty or blank: no one could pick it
    return 0;
  // From here on the printer is read: it starts over from its description and device
  // name, and takes each usable field in place (a whole list of printers is read so,
  // without a copy of each).
  printer = ZAVPrinter(*description, printer.GetDeviceName(), ZAVUnicodeString(), 0);
  ZAVPrinter& read = printer;
  auto text = [&](Field field, auto set) {
    const std::optional<std::string_view>& v = fields[field];
    if (!v) return;
    if (HasBadChar(*v)) refused.emplace_back(kFieldNames[field]);
    else set(*v);
  };
  text(kLanguage, [&](std::string_view v) { read.SetLanguage(ZAVUnicodeString(v)); });
  text(kIconName, [&](std::string_view v) { read.SetIconName(ZAVString(std::string(v).c_str())); });
  auto integer = [&](Field field, auto set) {
    const std::optional<std::string_view>& v = fields[field];
    int n = 0;
    if (!v) return;
    if (ParseInt(*v, n)) set(n);
    else refused.emplace_back(kFieldNames[field]);
  };
  integer(kDriverUnix, [&](int n) { read.SetDriverUnix(n); });
  integer(kExternal, [&](int n) { read.SetExternal(n); });
  bool defaultFormRefused = false;
  auto form = [&](Field field, auto set) {
    const std::optional<std::string_view>& v = fields[field];
    ZAVPrintForm f;
    if (!v || v->empty()) return false;
    if (ParseForm(*v, f)) set(f);
    else { refused.emplace_back(kFieldNames[field]); return true; }
    return false;
  };
  defaultFormRefused = form(kDefaultForm, [&](const ZAVPrintForm& f) { read.SetDefaultForm(f); });
  form(kMaxForm, [&](const ZAVPrintForm& f) { read.SetMaxForm(f); });
  if (const std::optional<std::string_view>& v = fields[kForms]) {
    bool bad = false;
    read.SetSharedFormsList(cache ? cache->Get(*v, bad) : ParseFormsList(*v, bad));
    if (bad) refused.emplace_back(kFieldNames[kForms]);
  }
  auto margins = [&](Field field, auto set) {
    const std::optional<std::string_view>& v = fields[field];
    ZAVPrintMargins m;
    if (!v) return;
    if (ParseMargins(*v, m)) set(m);
    else refused.emplace_back(kFieldNames[field]);
  };
  margins(kDefaultMargins, [&](const ZAVPrintMargins& m) { read.SetDefaultMargins(m.left, m.right, m.top, m.bottom); });
  margins(kPhysicalMargins,
          [&](const ZAVPrintMargins& m) { read.SetPhysicalMargins(m.left, m.right, m.top, m.bottom); });
  // A refused default form would leave a 0 x 0 paper: the printer's first form
  // stands in, or A4 when it offers none.
  if (defaultFormRefused)
    read.SetDefaultForm(read.GetFormsList().Size() > 0 ? read.GetFormsList()[1] : ZAVPrintForm("A4", 0.f, 0.f));
  for (int k = 0; k < 4; ++k) {
    const std::optional<std::string_view>& v = fields[kWindowsRuntimeScript + k];
    if (!v) continue;
    if (HasBadChar(*v)) { refused.emplace_back(kFieldNames[kWindowsRuntimeScript + k]); continue; }
    bool cut = false;
    ZAVListValZAVUnicodeString lines;
    for (std::string_view line : Lines(*v, ZAVPrinterMaxScriptLines, cut)) lines.Append(ZAVUnicodeString(std::string(line)));
    if (cut) refused.emplace_back(kFieldNames[kWindowsRuntimeScript + k]);
    switch (k) {
      case 0: read.SetWindowsRuntimeScript(lines); break;
      case 1: read.SetUnixRuntimeScript(lines); break;
      case 2: read.SetWindowsExecutionScript(lines); break;
      default: read.SetUnixExecutionScript(lines); break;
    }
  }
  return 1;
}

}  // namespace

// --- The repository's entries ---

namespace {

// A stored value of any type, as text.
std::string AsText(const ZAVSettingRepository::Value& value) {
  if (const std::string* text = std::get_if<std::string>(&value)) return *text;
  if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << std::get<double>(value);
  return text.str();
}

// The fields the store adds to a printer's, placed after them.
enum StoreField : size_t { kOrder = kFieldCount, kLock, kRemoved, kNotStoreField };

// The place of a field of an entry (a printer's field, then the store's), or
// kNotStoreField.
size_t StoreFieldIndex(std::string_view field) {
  const size_t k = FieldIndex(field);
  if (k != kFieldCount) return k;
  if (field == "Order") return kOrder;
  if (field == "Lock") return kLock;
  if (field == "Removed") return kRemoved;
  return kNotStoreField;
}

bool IsStoreField(std::string_view field) { return StoreFieldIndex(field) != kNotStoreField; }

void Report(const std::vector<std::string>& problems, size_t count) {
  if (problems.empty()) return;
  std::string what = std::to_string(count) + " stored value(s) refused, defaults used:";
  for (size_t i = 0; i < problems.size() && i < 10; ++i) what += " " + problems[i] + ";";
  if (problems.size() > 10) what += " ...";
  ZAVReportCheckFailure(ZAVPrintersStoreName, what);
}

}  // namespace

std::string ZAVPrintersStore::Key(const ZAVUnicodeString& deviceName, const char* field) {
  return deviceName.Str() + "." + field;
}

std::vector<ZAVPrinter_var> ZAVPrintersStore::ReadPrinters(const ZAVSettingRepository& repo) {
  // Group the keys by entry; an entry is what comes before the last ".". An entry
  // points at its stored values (the repository does not change while it is read),
  // so the walk copies no key and no stored text and allocates nothing per key.
  const ZAVSettingValues& values = repo.GetValues();
  struct Entry {
    std::string_view name;  // into keys
    FieldTexts texts;
    bool hasFields = false;
    int order = 0;
    bool ordered = false;
    bool removed = false;
  };
  // A printer's keys are written together, so they mostly come in one run: each run
  // is an entry here, and the runs of one name are joined after the walk. Entries are
  // kept in blocks: the next read (every opening of a print dialog) reuses their pages.
  ZAVBlockVector<Entry> entries;
  std::deque<std::string> numbers;  // the texts of values stored as numbers (seldom)
  for (const auto& [key, value] : values) {
    const size_t dot = key.rfind('.');
    if (dot == std::string::npos || dot == 0) continue;
    const size_t field = StoreFieldIndex(std::string_view(key).substr(dot + 1));
    if (field == kNotStoreField) continue;
    std::string_view name = std::string_view(key).substr(0, dot);
    if (entries.empty() || entries.back().name != name) entries.emplace_back().name = name;
    Entry& e = entries.back();
    if (field == kOrder) {
      if (const int* i = std::get_if<int>(&value)) e.order = *i, e.ordered = true;
      else e.ordered = ParseInt(AsText(value), e.order);
    } else if (field == kRemoved) {
      const int* i = std::get_if<int>(&value);
      e.removed = i ? *i == 1 : AsText(value) == "1";
    } else if (field != kLock) {
      // The text is taken now, while the value is at hand, not in a second walk.
      const std::string* text = std::get_if<std::string>(&value);
      e.texts[field] = text ? std::string_view(*text) : std::string_view(numbers.emplace_back(AsText(value)));
      e.hasFields = true;
    }
  }
  // A key is stored once, so the runs of one entry hold distinct fields: joined, the
  // first run takes the others' fields.
  const std::vector<uint32_t> firstRun = ZAVFirstPlaces(entries.size(), [&](size_t k) { return entries[k].name; });
  std::vector<const Entry*> sorted;
  sorted.reserve(entries.size());
  for (size_t k = 0; k < entries.size(); ++k) {
    if (firstRun[k] == k) {
      sorted.push_back(&entries[k]);
      continue;
    }
    Entry& into = entries[firstRun[k]];
    const Entry& run = entries[k];
    for (size_t f = 0; f < kFieldCount; ++f)
      if (run.texts[f]) into.texts[f] = run.texts[f];
    into.hasFields = into.hasFields || run.hasFields;
    if (run.ordered) into.order = run.order, into.ordered = true;
    into.removed = into.removed || run.removed;
  }
  // Sorted through pointers: an entry is moved once, not at every step of the sort.
  // Entry names are distinct, so the order is total. A save writes the printers in
  // their order, so the list read back is mostly sorted already.
  auto before = [](const Entry* a, const Entry* b) {
    if (a->ordered != b->ordered) return a->ordered;
    if (a->order != b->order) return a->order < b->order;
    return a->name < b->name;
  };
  if (!std::is_sorted(sorted.begin(), sorted.end(), before)) std::sort(sorted.begin(), sorted.end(), before);

  // The printers that can be used, each with the end of its problems in `problems`.
  struct Read {
    ZAVPrinter_var printer;
    size_t problemsEnd;
  };
  std::vector<Read> read;
  read.reserve(sorted.size());
  std::vector<std::string> problems;
  ZAVFormsListCache cache;
  std::vector<std::string> refused;
  for (const Entry* e : sorted) {
    if (e->removed) continue;  // the user removed a printer of the reference level
    if (HasBadChar(e->name)) {
      problems.push_back("an entry name holding NUL or a carriage return");
      continue;
    }
    const ZAVUnicodeString name(e->name);
    if (!e->hasFields && ZAVIsPrinterSettingName(name)) continue;  // only a lock state or an order
    auto printer = ZAVPrinter_var::Adopt(new ZAVPrinter);
    printer->SetDeviceName(name);
    refused.clear();
    int usable = 0;
    if (!ZAVIsPrinterSettingName(name) && !e->texts[kDescription]) {
      // A printer described in its own file: the entry only places it in the list.
      printer->SetDriverUnix(1);
      usable = SUCCEEDED(printer->RetrieveDescription());
      if (!usable) refused.emplace_back("its description file");
    } else {
      usable = FromFields(e->texts, *printer.get(), refused, &cache);
      if (!usable) refused.emplace_back("Description");
    }
    for (const std::string& field : refused) problems.push_back("\"" + name.Str() + "\" " + field);
    if (usable) read.push_back({std::move(printer), problems.size()});
  }
  // A description is kept once, by the first printer in the list's order; the
  // problems are named in that order too.
  const std::vector<uint32_t> firstHolder =
      ZAVFirstPlaces(read.size(), [&](size_t k) -> const std::string& { return read[k].printer->GetDescription().Str(); });
  std::vector<ZAVPrinter_var> printers;
  printers.reserve(read.size());
  std::vector<std::string> named;
  size_t from = 0;
  for (size_t k = 0; k < read.size(); ++k) {
    for (; from < read[k].problemsEnd; ++from) named.push_back(std::move(problems[from]));
    const ZAVPrinter& p = *read[k].printer.get();
    if (firstHolder[k] == k) printers.push_back(std::move(read[k].printer));
    else
      named.push_back("\"" + p.GetDeviceName().Str() + "\" repeats the description \"" + p.GetDescription().Str() +
                      "\" (kept once)");
  }
  for (; from < problems.size(); ++from) named.push_back(std::move(problems[from]));
  Report(named, named.size());
  return printers;
}

HRESULT ZAVPrintersStore::ReadPrinter(const ZAVSettingRepository& repo, const ZAVUnicodeString& deviceName,
                                      ZAVPrinter& printer) {
  ZAVPrinterFields fields;
  const ZAVSettingValues& values = repo.GetValues();
  for (const std::string& name : ZAVPrinterFieldNames())
    if (const ZAVSettingRepository::Value* stored = values.Find(Key(deviceName, name.c_str())))
      fields[name] = AsText(*stored);
  ZAVPrinter read(printer);
  read.SetDeviceName(deviceName);
  std::vector<std::string> refused;
  if (!ZAVPrinterFromFields(fields, read, refused)) return E_FAIL;
  std::vector<std::string> problems;
  for (const std::string& field : refused) problems.push_back("\"" + deviceName.Str() + "\" " + field);
  Report(problems, problems.size());
  printer = read;
  return S_OK;
}

void ZAVPrintersStore::WritePrinter(ZAVSettingRepository& repo, const ZAVPrinter& printer, int order) {
  const ZAVUnicodeString& name = printer.GetDeviceName();
  // An empty field is its default: it is not stored, which keeps the store small.
  for (const auto& [field, value] : ZAVPrinterToFields(printer)) {
    if (value.empty()) repo.RemoveSetting(Key(name, field.c_str()).c_str());
    else repo.WriteSetting(Key(name, field.c_str()).c_str(), ZAVUnicodeString(value));
  }
  repo.WriteSetting(Key(name, "Order").c_str(), order);
  repo.RemoveSetting(Key(name, "Removed").c_str());
}

void ZAVPrintersStore::WriteOrder(ZAVSettingRepository& repo, const ZAVUnicodeString& deviceName, int order) {
  repo.WriteSetting(Key(deviceName, "Order").c_str(), order);
}

void ZAVPrintersStore::RemoveEntry(ZAVSettingRepository& repo, const ZAVUnicodeString& deviceName) {
  for (const std::string& field : ZAVPrinterFieldNames()) repo.RemoveSetting(Key(deviceName, field.c_str()).c_str());
  repo.RemoveSetting(Key(deviceName, "Order").c_str());
  repo.RemoveSetting(Key(deviceName, "Lock").c_str());
  repo.RemoveLock(deviceName.ConvertToChar());
  // What the administrator's reference level still gives of the entry stays hidden.
  for (const std::string& field : ZAVPrinterFieldNames())
    if (repo.HasSetting(Key(deviceName, field.c_str()).c_str())) {
      repo.WriteSetting(Key(deviceName, "Removed").c_str(), 1);
      break;
    }
}

int ZAVPrintersStore::HasEntry(const ZAVSettingRepository& repo, const ZAVUnicodeString& deviceName) {
  if (repo.HasSetting(Key(deviceName, "Order").c_str()) || repo.HasSetting(Key(deviceName, "Lock").c_str()) ||
      repo.GetLocks().count(deviceName.Str()))
    return 1;
  for (const std::string& field : ZAVPrinterFieldNames())
    if (repo.HasSetting(Key(deviceName, field.c_str()).c_str())) return 1;
  return 0;
}

int ZAVPrintersStore::MigrateLocks(ZAVSettingRepository& repo) {
  std::vector<std::pair<std::string, int>> old;
  for (const auto& [key, stored] : repo.GetValues()) {
    if (!std::string_view(key).ends_with(".Lock")) continue;
    const int* state = std::get_if<int>(&stored);
    old.emplace_back(key.substr(0, key.size() - 5), state ? *state : 2);
  }
  for (const auto& [name, state] : old) {
    const unsigned char s = state >= 0 && state <= 2 ? static_cast<unsigned char>(state) : 2;
    if (!repo.GetLocks().count(name)) repo.SetLock(name.c_str(), ZAVPrintersSettingsCtl::GetLockCharacter(s));
    repo.RemoveSetting((name + ".Lock").c_str());
  }
  return static_cast<int>(old.size());
}

namespace {
// Not an entry's field, so never read as a printer.
constexpr const char* kUserListKey = "ZAVPrintersStore.UserList";
}  // namespace

int ZAVPrintersStore::HoldsUserList(const ZAVSettingRepository& repo) { return repo.HasSetting(kUserListKey) ? 1 : 0; }

void ZAVPrintersStore::MarkUserList(ZAVSettingRepository& repo) { repo.WriteSetting(kUserListKey, 1); }

void ZAVPrintersStore::RemoveAllEntries(ZAVSettingRepository& repo) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : repo.GetValues()) {
    const size_t dot = key.rfind('.');
    if (dot != std::string::npos && dot != 0 && IsStoreField(std::string_view(key).substr(dot + 1))) keys.push_back(key);
  }
  for (const std::string& key : keys) repo.RemoveSetting(key.c_str());
}
