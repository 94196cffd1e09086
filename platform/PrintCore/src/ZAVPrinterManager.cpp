// ZAVPrinterManager: the list of printers the manager owns, its default, the
// default parameters and unit, the printer groups, the embedded default set, and
// the manager instance that carries the events.
#include "ZAVPrinterManager.h"
#include "ZAVPrintCoreTestControl.h"
#include "ZAVWinSpooler.h"
#include "ZAVCheckFailure.h"
#include "ZAVClassReset.h"
#include "ZAVPrinterXml.h"
#include "ZAVPrintersSettingsCtl.h"
#include "ZAVPrintersStore.h"
#include "ZAVSettingRepository.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

ZAV_IMPLEMENT_CLASS(ZAVPrinterManager, ZAVBaseUnknown, "PrintCore")

namespace {

// The embedded default set: one file printer per own-driver language.
struct DefaultPrinterRow {
  const char* description;
  const char* language;
  const char* defaultForm;
  float margin;  // default and physical margin on every side, mm
  bool plotter;  // offers the large and roll forms only
};
constexpr DefaultPrinterRow kDefaultPrinters[] = {
    {"PDF file", "PDF", "A4", 0.f, false},
    {"PostScript file", "EPS", "A4", 5.f, false},
    {"Encapsulated PostScript file", "EPS", "A4", 5.f, false},
    {"SVG file", "SVG", "A4", 0.f, false},
    {"CGM file", "CGM", "A3", 5.f, false},
    {"HP-GL pen plotter file", "HPGL", "A1", 10.f, true},
    {"HP-GL/2 plotter file", "HPGL2", "A1", 10.f, true},
    {"HP-GL/2 1000 series plotter file", "HP1000GL2", "A0", 5.f, true},
    {"HP-GL/2 4000 series plotter file", "HP4000GL2", "A0", 5.f, true},
    {"Raster image file", "RASTER", "A4", 0.f, false},
};

// The standard forms, shared by every printer that offers them all (they live as
// long as the process, so the shared pointer owns nothing).
ZAVSharedFormsList StandardForms() { return ZAVSharedFormsList(ZAVSharedFormsList(), &ZAVPrintForm::GetStandardForms()); }

// The large and roll forms that plotters offer, made once.
ZAVSharedFormsList PlotterForms() {
  static const ZAVSharedFormsList forms = [] {
    auto list = std::make_shared<ZAVListValZAVPrintForm>();
    for (const ZAVPrintForm& f : ZAVPrintForm::GetStandardForms())
      if (f.GetWidth() >= 420.f || f.IsARoll()) list->Append(f);
    return ZAVSharedFormsList(std::move(list));
  }();
  return forms;
}

using Group = std::pair<ZAVUnicodeString, std::vector<ZAVUnicodeString>>;

struct ManagerState {
  bool loaded = false;
  bool groupsLoaded = false;
  std::vector<ZAVPrinter_var> printers;  // the manager's references
  ZAVListPtrZAVPrinter list;             // the same printers, as GetPrinterList answers them
  std::vector<Group> groups;
  int defaultIndex = -1;
  ZAVPrintParameters defaultParameters;  // GetDefaultParameters refers to it for good
  int unit = 0;
  ZAVSmartPtr<ZAVPrintersSettingsCtl> settingsCtl;
};

ManagerState& State() {
  static auto* state = new ManagerState;
  return *state;
}

ZAVSmartPtr<ZAVSettingRepository> Store() {
  return ZAVSmartPtr<ZAVSettingRepository>::Adopt(ZAVSettingRepository::GetRepository(ZAVPrintersStoreName, 0, 1));
}

void RebuildList(ManagerState& s) {
  s.list.RemoveAll();
  for (const ZAVPrinter_var& p : s.printers) s.list.Append(p.get());
}

// The printers as the store (or the default set) has them, each read into the
// printer of the same device name the manager already has.
void Load(ManagerState& s) {
  std::vector<ZAVPrinter_var> read;
  auto repo = Store();
  if (repo && ZAVPrintersStore::HoldsUserList(*repo.get())) {
    ZAVPrintersStore::MigrateLocks(*repo.get());  // a file of the first store
    read = ZAVPrintersStore::ReadPrinters(*repo.get());
  }
  else read = ZAVPrinterManager::GetDefaultPrinterSet();
  // A re-read mostly finds the printers in the order the manager holds them: each is
  // matched with the one in its own place first, the others by name. A printer is
  // matched once; of two with one device name, the first.
  std::vector<ZAVPrinter_var> held = std::move(s.printers);
  std::unordered_map<std::string_view, size_t> byName;  // made when a place first does not match
  bool mapped = false;
  for (size_t i = 0; i < read.size(); ++i) {
    const std::string& name = read[i]->GetDeviceName().Str();
    size_t match = held.size();
    if (i < held.size() && held[i] && held[i]->GetDeviceName().Str() == name) {
      match = i;
    } else {
      for (size_t h = held.size(); !mapped && h-- > 0;)
        if (held[h]) byName[held[h]->GetDeviceName().Str()] = h;
      mapped = true;
      if (auto it = byName.find(name); it != byName.end() && held[it->second]) match = it->second;
    }
    if (match == held.size()) continue;
    *held[match].get() = *read[i].get();
    read[i] = std::move(held[match]);
  }
  s.printers = std::move(read);
  RebuildList(s);
  s.loaded = true;
}

// The store's key of the default printer's description (no entry's: it has no ".").
constexpr const char* kDefaultPrinterKey = "DefaultPrinter";

ManagerState& Loaded() {
  ManagerState& s = State();
  if (!s.loaded) {
    Load(s);
    s.defaultIndex = s.printers.empty() ? -1 : 0;
    ZAVUnicodeString stored;
    if (auto repo = Store(); repo && repo->ReadSetting(kDefaultPrinterKey, stored))
      for (size_t i = 0; i < s.printers.size(); ++i)
        if (s.printers[i]->GetDescription() == stored) {
          s.defaultIndex = static_cast<int>(i);
          break;
        }
  }
  return s;
}

bool ValidIndex(int index) { return index >= 0 && index < static_cast<int>(Loaded().printers.size()); }

// Writes every printer (a printer described in its own file: only its place).
void WriteAll(ZAVSettingRepository& repo, const ManagerState& s) {
  ZAVPrintersStore::MarkUserList(repo);
  for (size_t i = 0; i < s.printers.size(); ++i) {
    const ZAVPrinter& p = *s.printers[i].get();
    if (ZAVIsPrinterSettingName(p.GetDeviceName()) || !p.IsDriverUnix())
      ZAVPrintersStore::WritePrinter(repo, p, static_cast<int>(i));
    else
      ZAVPrintersStore::WriteOrder(repo, p.GetDeviceName(), static_cast<int>(i));
  }
}

}  // namespace

ZAVPrinterManager* ZAVPrinterManager::GetInstance() {
  static auto* instance = new ZAVPrinterManager;
  return instance;
}

int ZAVPrinterManager::DispatchPrinterChanged() {
  return GetInstance()->GetCallbackManager().DispatchCallbacks(PrinterChanged, GetInstance(), nullptr);
}

int ZAVPrinterManager::DispatchExtendedOptionsInfoChanged() {
  return GetInstance()->GetCallbackManager().DispatchCallbacks(ExtendedOptionsInfoChanged, GetInstance(), nullptr);
}

std::vector<ZAVPrinter_var> ZAVPrinterManager::GetDefaultPrinterSet() {
  std::vector<ZAVPrinter_var> set;
  for (const DefaultPrinterRow& row : kDefaultPrinters) {
    auto p = ZAVPrinter_var::Adopt(
        new ZAVPrinter(row.description, ZAVPrinterSettingName(row.description), row.language, 1));
    p->SetSharedFormsList(row.plotter ? PlotterForms() : StandardForms());
    p->SetDefaultForm(ZAVPrintForm(row.defaultForm, 0.f, 0.f));
    p->SetMaxForm(p->GetFormsList()[1]);
    p->SetDefaultMargins(row.margin, row.margin, row.margin, row.margin);
    p->SetPhysicalMargins(row.margin, row.margin, row.margin, row.margin);
    set.push_back(std::move(p));
  }
  return set;
}

int ZAVPrinterManager::GetPrinterCount() { return static_cast<int>(Loaded().printers.size()); }

ZAVPrinter* ZAVPrinterManager::GetPrinterFromIndex(int index) {
  return ValidIndex(index) ? Loaded().printers[static_cast<size_t>(index)].get() : nullptr;
}

int ZAVPrinterManager::GetPrinterIndex(const ZAVUnicodeString& description) {
  const auto& printers = Loaded().printers;
  for (size_t i = 0; i < printers.size(); ++i)
    if (printers[i]->GetDescription() == description) return static_cast<int>(i);
  return -1;
}

ZAVPrinter* ZAVPrinterManager::GetPrinterFromName(const ZAVUnicodeString& description) {
  return GetPrinterFromIndex(GetPrinterIndex(description));
}

const ZAVListPtrZAVPrinter& ZAVPrinterManager::GetPrinterList() { return Loaded().list; }

void ZAVPrinterManager::Begin(const char*) { Loaded(); }
void ZAVPrinterManager::End() {}

ZAVPrinter* ZAVPrinterManager::GetDefaultPrinter() { return GetPrinterFromIndex(Loaded().defaultIndex); }

int ZAVPrinterManager::GetDefaultPrinterIndex() { return Loaded().defaultIndex; }

int ZAVPrinterManager::SetDefaultPrinterIndex(int index) {
  if (!ValidIndex(index)) return 0;
  Loaded().defaultIndex = index;
  return 1;
}

HRESULT ZAVPrinterManager::SaveDefaultPrinter() {
  const ZAVPrinter* p = GetDefaultPrinter();
  auto repo = Store();
  if (!p || !repo) return E_FAIL;
  repo->WriteSetting(kDefaultPrinterKey, p->GetDescription());
  return repo->SaveRepository();
}

const ZAVPrintParameters& ZAVPrinterManager::GetDefaultParameters() { return State().defaultParameters; }

void ZAVPrinterManager::SetDefaultParameters(const ZAVPrintParameters& parameters) {
  State().defaultParameters = parameters;
}

int ZAVPrinterManager::GetDefaultUnit() { return State().unit; }
void ZAVPrinterManager::SetDefaultUnit(int unit) { State().unit = unit; }

void ZAVPrinterManager::ReadPrinterList() {
  ManagerState& s = State();
  if (!s.loaded) {  // the first read of the session is the list
    Loaded();
    return;
  }
  const ZAVPrinter* previous = GetDefaultPrinter();
  const ZAVUnicodeString description = previous ? previous->GetDescription() : ZAVUnicodeString();
  Load(s);
  int index = GetPrinterIndex(description);
  if (index >= 0) s.defaultIndex = index;
  else if (s.defaultIndex >= static_cast<int>(s.printers.size()) || (s.defaultIndex < 0 && !s.printers.empty()))
    s.defaultIndex = s.printers.empty() ? -1 : 0;
}

HRESULT ZAVPrinterManager::SavePrinterList() {
  auto repo = Store();
  if (!repo) return E_FAIL;
  WriteAll(*repo.get(), Loaded());
  return repo->SaveRepository();
}

int ZAVPrinterManager::CreatePrinter(ZAVPrinter* printer) {
  if (!printer || printer->GetDescription().IsEmpty() || GetPrinterIndex(printer->GetDescription()) >= 0) return -1;
  if (printer->GetDeviceName().IsEmpty()) printer->SetDeviceName(ZAVPrinterSettingName(printer->GetDescription()));
  ManagerState& s = Loaded();
  for (const ZAVPrinter_var& p : s.printers)
    if (p->GetDeviceName() == printer->GetDeviceName()) return -1;
  s.printers.emplace_back(printer);
  s.list.Append(printer);
  if (s.defaultIndex < 0) s.defaultIndex = 0;
  DispatchPrinterChanged();
  return static_cast<int>(s.printers.size()) - 1;
}

int ZAVPrinterManager::RemovePrinter(int index, HRESULT* saved) {
  if (saved) *saved = S_OK;
  if (!ValidIndex(index)) return 0;
  ManagerState& s = Loaded();
  ZAVPrinter_var removed = s.printers[static_cast<size_t>(index)];
  s.printers.erase(s.printers.begin() + index);
  RebuildList(s);
  if (s.printers.empty()) s.defaultIndex = -1;
  else if (s.defaultIndex >= index && s.defaultIndex > 0) --s.defaultIndex;
  if (auto repo = Store()) {
    ZAVPrintersStore::RemoveEntry(*repo.get(), removed->GetDeviceName());
    if (!ZAVPrintersStore::HoldsUserList(*repo.get())) WriteAll(*repo.get(), s);  // the others stay once the set is stored
    const HRESULT hr = repo->SaveRepository();
    if (saved) *saved = hr;
  } else if (saved) {
    *saved = E_FAIL;
  }
  DispatchPrinterChanged();
  return 1;
}

int ZAVPrinterManager::ChangePrinterName(ZAVPrinter* printer, const ZAVUnicodeString& name) {
  const std::string& text = name.Str();
  if (!printer || text.find('\0') != std::string::npos || text.find_first_not_of(" \t\r\n") == std::string::npos)
    return 0;
  const ZAVPrinter* other = GetPrinterFromName(name);
  if (other && other != printer) return 0;
  printer->SetDescription(name);
  DispatchPrinterChanged();
  return 1;
}

HRESULT ZAVPrinterManager::RetrievePrinterDescription(int index) {
  ZAVPrinter* printer = GetPrinterFromIndex(index);
  return printer ? printer->RetrieveDescription() : E_FAIL;
}

namespace {
// 1 when a printer of the list or an entry of the store has that device name.
bool DeviceNameUsed(const ZAVUnicodeString& name) {
  auto repo = Store();
  if (repo && ZAVPrintersStore::HasEntry(*repo.get(), name)) return true;
  for (const ZAVPrinter_var& p : Loaded().printers)
    if (p->GetDeviceName() == name) return true;
  return false;
}

// The store's name for a printer of that description, numbered when it is taken
// (a renamed printer keeps the name it was stored under).
ZAVUnicodeString FreeDeviceName(const ZAVUnicodeString& description) {
  ZAVUnicodeString name = ZAVPrinterSettingName(description);
  for (int n = 2; DeviceNameUsed(name); ++n) name = ZAVPrinterSettingName(description.Str() + " " + std::to_string(n));
  return name;
}
}  // namespace

void ZAVPrinterManager::GeneratePrinterPathAndDescription(ZAVUnicodeString& path, ZAVUnicodeString& description) {
  for (int n = 1;; ++n) {
    description = ZAVUnicodeString("New printer " + std::to_string(n));
    path = ZAVPrinterSettingName(description);
    if (GetPrinterIndex(description) < 0 && !DeviceNameUsed(path)) return;
  }
}

HRESULT ZAVPrinterManager::exportPrinter(int index, const ZAVUnicodeString& path) {
  const ZAVPrinter* printer = GetPrinterFromIndex(index);
  return printer ? ZAVWritePrinterXmlFile(*printer, path.Str()) : E_FAIL;
}

int ZAVPrinterManager::importPrinter(const ZAVUnicodeString& path, std::string* why) {
  auto refuse = [why](std::string reason) {
    if (why) *why = std::move(reason);
    return -1;
  };
  auto printer = ZAVPrinter_var::Adopt(new ZAVPrinter);
  std::string error;
  if (FAILED(ZAVReadPrinterXmlFile(path.Str(), *printer.get(), error))) {
    ZAVReportCheckFailure("ZAVPrinterManager", "the printer file " + path.Str() + " was refused: " + error);
    return refuse(error);
  }
  // Whatever the file says, the printer imported is one of the platform's own
  // drivers: the user may remove, lock and export it like any printer of the store.
  printer->SetDriverUnix(1);
  printer->SetExternal(0);
  printer->SetDeviceName(FreeDeviceName(printer->GetDescription()));
  const int index = CreatePrinter(printer.get());
  if (index < 0) return refuse("a printer of that name exists already");
  if (FAILED(printer->SaveDescription())) {
    RemovePrinter(index);
    return refuse("the printers cannot be saved");
  }
  return index;
}

namespace {
bool g_settingsCtlWithheld = false;  // a test's switch
}  // namespace

void ZAVPrintCoreTestControl::WithholdPrintersSettingsCtl() { g_settingsCtlWithheld = true; }

ZAVPrintersSettingsCtl* ZAVPrinterManager::GetPrintersSettingsCtl() {
  if (g_settingsCtlWithheld) return nullptr;
  ManagerState& s = State();
  if (!s.settingsCtl) s.settingsCtl = ZAVSmartPtr<ZAVPrintersSettingsCtl>::Adopt(new ZAVPrintersSettingsCtl);
  return s.settingsCtl.get();
}

void ZAVPrinterManager::ReadGroupList() {
  ManagerState& s = State();
  s.groupsLoaded = true;
  s.groups.clear();
  auto repo = Store();
  if (!repo) return;
  // The count is not trusted: there cannot be more groups than stored values.
  const int count = std::min(repo->ReadInt("Group.Count", 0), static_cast<int>(repo->GetValues().size()));
  for (int i = 0; i < count; ++i) {
    std::string prefix = "Group." + std::to_string(i);
    ZAVUnicodeString name, members;
    if (!repo->ReadSetting((prefix + ".Name").c_str(), name) || name.IsEmpty()) continue;
    repo->ReadSetting((prefix + ".Printers").c_str(), members);
    Group group{name, {}};
    std::string list = members.Str();
    for (size_t start = 0; start <= list.size();) {
      size_t end = std::min(list.find(',', start), list.size());
      if (end > start) group.second.emplace_back(list.substr(start, end - start));
      start = end + 1;
    }
    s.groups.push_back(std::move(group));
  }
}

namespace {
const std::vector<Group>& Groups() {
  if (!State().groupsLoaded) ZAVPrinterManager::ReadGroupList();
  return State().groups;
}
}  // namespace

int ZAVPrinterManager::GetPrinterGroupCount() { return static_cast<int>(Groups().size()); }

ZAVUnicodeString ZAVPrinterManager::GetPrinterGroupNameFromIndex(int index) {
  return index >= 0 && index < GetPrinterGroupCount() ? Groups()[static_cast<size_t>(index)].first : ZAVUnicodeString();
}

int ZAVPrinterManager::GetPrinterGroupListFromIndex(int index, ZAVRawCollint& list) {
  list.RemoveAll();
  if (index < 0 || index >= GetPrinterGroupCount()) return 0;
  // One pass over the printers, one over the group: the first printer of each description.
  const auto& printers = Loaded().printers;
  // An open-addressing table of printer indices, twice as large as the list, so that
  // the look-up stays in a small block of memory however many printers there are.
  size_t size = 16;
  while (size < 2 * printers.size()) size *= 2;
  std::vector<int> table(size, -1);
  const std::hash<std::string_view> hash;
  auto slot = [&](std::string_view text) {
    size_t at = hash(text) & (size - 1);
    while (table[at] >= 0 && printers[static_cast<size_t>(table[at])]->GetDescription().Str() != text)
      at = (at + 1) & (size - 1);
    return at;
  };
  for (size_t i = 0; i < printers.size(); ++i) {
    size_t at = slot(printers[i]->GetDescription().Str());
    if (table[at] < 0) table[at] = static_cast<int>(i);  // the first printer of a description
  }
  for (const ZAVUnicodeString& description : Groups()[static_cast<size_t>(index)].second) {
    int printer = table[slot(description.Str())];
    if (printer >= 0) list.Append(printer);
  }
  return 1;
}

void ZAVPrinterManager::SetGroups(const std::vector<Group>& groups) {
  State().groupsLoaded = true;
  State().groups = groups;
}

void ZAVPrintCoreTestControl::ResetPrinterManager() {
  ManagerState& s = State();
  s.loaded = false;
  s.groupsLoaded = false;
  s.groups.clear();
  s.printers.clear();
  s.list.RemoveAll();
  s.defaultIndex = -1;
  s.defaultParameters = ZAVPrintParameters();
  s.unit = 0;
  s.settingsCtl = ZAVSmartPtr<ZAVPrintersSettingsCtl>();
  g_settingsCtlWithheld = false;
  ZAVPrinterManager::GetInstance()->GetCallbackManager().RemoveAllCallbacks();
}

void ZAVPrintCoreTestControl::SetPrinters(const std::vector<ZAVPrinter>& printers, int defaultIndex) {
  ManagerState& s = State();
  s.printers.clear();
  for (const ZAVPrinter& p : printers) s.printers.push_back(ZAVPrinter_var::Adopt(new ZAVPrinter(p)));
  RebuildList(s);
  s.loaded = true;
  s.defaultIndex = printers.empty() ? -1 : (defaultIndex >= 0 && defaultIndex < static_cast<int>(printers.size()) ? defaultIndex : 0);
  if (auto repo = Store()) {
    ZAVPrintersStore::RemoveAllEntries(*repo.get());
    WriteAll(*repo.get(), s);
  }
}

namespace {
const ZAVClassReset s_reset("ZAVPrinterManager", [] { ZAVPrintCoreTestControl::ResetPrinterManager(); });
}  // namespace

ZAVListValZAVUnicodeString ZAVPrinterManager::GetQueueList() { return ZAVWinSpooler::GetQueueNames(); }
