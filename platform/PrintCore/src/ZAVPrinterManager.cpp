#include "ZAVPrinterManager.h"
#include "ZAVClassReset.h"
#include "ZAVPrintFileGenerator.h"
#include "ZAVSettingRepository.h"

#include <algorithm>
#include <memory>

ZAV_IMPLEMENT_CLASS(ZAVPrinter, ZAVBaseUnknown, "PrintCore")

ZAVPrinter::ZAVPrinter(const ZAVUnicodeString& description, const ZAVUnicodeString& deviceName,
                       const ZAVUnicodeString& language, int driverUnix)
    : _description(description), _deviceName(deviceName), _language(language), _driverUnix(driverUnix) {}

ZAVPrintFileGenerator* ZAVPrinter::GetGenerator() const {
  return _driverUnix ? ZAVPrintFileGenerator::GetGenerator(_language) : nullptr;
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

constexpr const char* kStore = "ZAVPrintersSettings";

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
    {"HP-GL/2 plotter file", "HPGL2", "A1", 10.f, true},
    {"Raster image file", "RASTER", "A4", 0.f, false},
};

ZAVListValZAVPrintForm FormsFor(bool plotter) {
  ZAVListValZAVPrintForm forms;
  const ZAVListValZAVPrintForm& standard = ZAVPrintForm::GetStandardForms();
  for (int i = 1; i <= standard.Size(); ++i) {
    const ZAVPrintForm& f = standard[i];
    bool large = f.GetWidth() >= 420.f || f.IsARoll();
    if (!plotter || large) forms.Append(f);
  }
  return forms;
}

using Group = std::pair<ZAVUnicodeString, std::vector<ZAVUnicodeString>>;

struct ManagerState {
  bool loaded = false;
  bool groupsLoaded = false;
  std::vector<ZAVPrinter> printers;
  std::vector<Group> groups;
  int defaultIndex = -1;
  std::unique_ptr<ZAVPrintParameters> defaultParameters;
  int unit = 0;
};

ManagerState& State() {
  static auto* state = new ManagerState;
  return *state;
}

std::string Key(int i, const char* field) { return "Printer." + std::to_string(i) + "." + field; }

std::vector<ZAVPrinter> ReadStore() {
  std::vector<ZAVPrinter> printers;
  ZAVSettingRepository* repo = ZAVSettingRepository::GetRepository(kStore, 0, 1, nullptr);
  if (!repo) return printers;
  int count = repo->ReadInt("Printer.Count", 0);
  for (int i = 0; i < count; ++i) {
    ZAVUnicodeString description, device, language, form;
    if (!repo->ReadSetting(Key(i, "Description").c_str(), description) || description.IsEmpty()) continue;
    repo->ReadSetting(Key(i, "DeviceName").c_str(), device);
    repo->ReadSetting(Key(i, "Language").c_str(), language);
    ZAVPrinter p(description, device, language, repo->ReadInt(Key(i, "DriverUnix").c_str(), 1));
    p.SetExternal(repo->ReadInt(Key(i, "External").c_str(), 0));
    float w = repo->ReadFloat(Key(i, "FormWidth").c_str(), 210.f), h = repo->ReadFloat(Key(i, "FormHeight").c_str(), 297.f);
    repo->ReadSetting(Key(i, "FormName").c_str(), form);
    p.SetDefaultForm(ZAVPrintForm(form, w, h));
    p.SetFormsList(FormsFor(false));
    float m[4];
    const char* names[4] = {"MarginLeft", "MarginRight", "MarginTop", "MarginBottom"};
    for (int k = 0; k < 4; ++k) m[k] = repo->ReadFloat(Key(i, names[k]).c_str(), 0.f);
    p.SetDefaultMargins(m[0], m[1], m[2], m[3]);
    p.SetPhysicalMargins(m[0], m[1], m[2], m[3]);
    printers.push_back(p);
  }
  repo->Release();
  return printers;
}

ManagerState& Loaded() {
  ManagerState& s = State();
  if (!s.loaded) {
    s.loaded = true;
    s.printers = ReadStore();
    if (s.printers.empty()) s.printers = ZAVPrinterManager::GetDefaultPrinterSet();
    s.defaultIndex = s.printers.empty() ? -1 : 0;
  }
  return s;
}

bool ValidIndex(int index) { return index >= 0 && index < static_cast<int>(Loaded().printers.size()); }

}  // namespace

std::vector<ZAVPrinter> ZAVPrinterManager::GetDefaultPrinterSet() {
  std::vector<ZAVPrinter> set;
  int n = 0;
  for (const DefaultPrinterRow& row : kDefaultPrinters) {
    ZAVPrinter p(row.description, ZAVFormat("Setting : %d", n++), row.language, 1);
    p.SetFormsList(FormsFor(row.plotter));
    p.SetDefaultForm(ZAVPrintForm(row.defaultForm, 0.f, 0.f));
    p.SetMaxForm(p.GetFormsList()[1]);
    p.SetDefaultMargins(row.margin, row.margin, row.margin, row.margin);
    p.SetPhysicalMargins(row.margin, row.margin, row.margin, row.margin);
    set.push_back(p);
  }
  return set;
}

int ZAVPrinterManager::GetPrinterCount() { return static_cast<int>(Loaded().printers.size()); }

ZAVPrinter ZAVPrinterManager::GetPrinterFromIndex(int index) {
  return ValidIndex(index) ? Loaded().printers[static_cast<size_t>(index)] : ZAVPrinter();
}

int ZAVPrinterManager::GetPrinterIndex(const ZAVUnicodeString& description) {
  const auto& printers = Loaded().printers;
  for (size_t i = 0; i < printers.size(); ++i)
    if (printers[i].GetDescription() == description) return static_cast<int>(i);
  return -1;
}

ZAVPrinter ZAVPrinterManager::GetPrinterFromName(const ZAVUnicodeString& description) {
  return GetPrinterFromIndex(GetPrinterIndex(description));
}

ZAVPrinter ZAVPrinterManager::GetDefaultPrinter() { return GetPrinterFromIndex(Loaded().defaultIndex); }

int ZAVPrinterManager::GetDefaultPrinterIndex() { return Loaded().defaultIndex; }

int ZAVPrinterManager::SetDefaultPrinterIndex(int index) {
  if (!ValidIndex(index)) return 0;
  Loaded().defaultIndex = index;
  return 1;
}

const ZAVPrintParameters& ZAVPrinterManager::GetDefaultParameters() {
  ManagerState& s = State();
  if (!s.defaultParameters) s.defaultParameters = std::make_unique<ZAVPrintParameters>();
  return *s.defaultParameters;
}

void ZAVPrinterManager::SetDefaultParameters(const ZAVPrintParameters& parameters) {
  State().defaultParameters = std::make_unique<ZAVPrintParameters>(parameters);
}

int ZAVPrinterManager::GetDefaultUnit() { return State().unit; }
void ZAVPrinterManager::SetDefaultUnit(int unit) { State().unit = unit; }

void ZAVPrinterManager::ReadPrinterList() {
  ManagerState& s = State();
  ZAVUnicodeString previous = GetDefaultPrinter().GetDescription();
  s.loaded = false;
  Loaded();
  int index = GetPrinterIndex(previous);
  if (index >= 0) s.defaultIndex = index;
}

HRESULT ZAVPrinterManager::SavePrinterList() {
  ZAVSettingRepository* repo = ZAVSettingRepository::GetRepository(kStore, 0, 1, nullptr);
  if (!repo) return E_FAIL;
  const auto& printers = Loaded().printers;
  repo->WriteSetting("Printer.Count", static_cast<int>(printers.size()));
  for (size_t n = 0; n < printers.size(); ++n) {
    const ZAVPrinter& p = printers[n];
    int i = static_cast<int>(n);
    repo->WriteSetting(Key(i, "Description").c_str(), p.GetDescription());
    repo->WriteSetting(Key(i, "DeviceName").c_str(), p.GetDeviceName());
    repo->WriteSetting(Key(i, "Language").c_str(), p.GetLanguage());
    repo->WriteSetting(Key(i, "DriverUnix").c_str(), p.IsDriverUnix());
    repo->WriteSetting(Key(i, "External").c_str(), p.IsExternal());
    repo->WriteSetting(Key(i, "FormName").c_str(), p.GetDefaultForm().GetUnicodeName());
    repo->WriteSetting(Key(i, "FormWidth").c_str(), p.GetDefaultForm().GetWidth());
    repo->WriteSetting(Key(i, "FormHeight").c_str(), p.GetDefaultForm().GetHeight());
    const ZAVPrintMargins& m = p.GetDefaultMargins();
    repo->WriteSetting(Key(i, "MarginLeft").c_str(), m.left);
    repo->WriteSetting(Key(i, "MarginRight").c_str(), m.right);
    repo->WriteSetting(Key(i, "MarginTop").c_str(), m.top);
    repo->WriteSetting(Key(i, "MarginBottom").c_str(), m.bottom);
  }
  HRESULT hr = repo->SaveRepository();
  repo->Release();
  return hr;
}

int ZAVPrinterManager::AddPrinter(const ZAVPrinter& printer) {
  if (printer.GetDescription().IsEmpty() || GetPrinterIndex(printer.GetDescription()) >= 0) return -1;
  ManagerState& s = Loaded();
  s.printers.push_back(printer);
  if (s.defaultIndex < 0) s.defaultIndex = 0;
  return static_cast<int>(s.printers.size()) - 1;
}

int ZAVPrinterManager::RemovePrinter(int index) {
  if (!ValidIndex(index)) return 0;
  ManagerState& s = Loaded();
  s.printers.erase(s.printers.begin() + index);
  if (s.printers.empty()) s.defaultIndex = -1;
  else if (s.defaultIndex >= index && s.defaultIndex > 0) --s.defaultIndex;
  return 1;
}

void ZAVPrinterManager::ReadGroupList() {
  ManagerState& s = State();
  s.groupsLoaded = true;
  s.groups.clear();
  ZAVSettingRepository* repo = ZAVSettingRepository::GetRepository(kStore, 0, 1, nullptr);
  if (!repo) return;
  int count = repo->ReadInt("Group.Count", 0);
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
  repo->Release();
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
  for (const ZAVUnicodeString& description : Groups()[static_cast<size_t>(index)].second) {
    int printer = GetPrinterIndex(description);
    if (printer >= 0) list.Append(printer);
  }
  return 1;
}

void ZAVPrinterManager::SetGroups(const std::vector<Group>& groups) {
  State().groupsLoaded = true;
  State().groups = groups;
}

void ZAVPrinterManager::Reset() {
  ManagerState& s = State();
  s.loaded = false;
  s.groupsLoaded = false;
  s.groups.clear();
  s.printers.clear();
  s.defaultIndex = -1;
  s.defaultParameters.reset();
  s.unit = 0;
}

void ZAVPrinterManager::SetPrinters(const std::vector<ZAVPrinter>& printers, int defaultIndex) {
  ManagerState& s = State();
  s.loaded = true;
  s.printers = printers;
  s.defaultIndex = printers.empty() ? -1 : (defaultIndex >= 0 && defaultIndex < static_cast<int>(printers.size()) ? defaultIndex : 0);
}

namespace {
const ZAVClassReset s_reset("ZAVPrinterManager", [] { ZAVPrinterManager::Reset(); });
}  // namespace
