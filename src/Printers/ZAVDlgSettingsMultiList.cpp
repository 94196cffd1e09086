// The setting-lock list: its columns, the bindings of lines to settings, and the
// lock icons drawn from the repository's lock characters.
#include "ZAVDlgSettingsMultiList.h"
#include "ZAVCheckFailure.h"
#include "ZAVEnvironment.h"

ZAV_IMPLEMENT_CLASS(ZAVDlgSettingsMultiList, ZAVDlgMultiList, "Velorin")
ZAV_IMPLEMENT_CLASS(ZAVDlgSettingsMultiList::AttributeDisplay, ZAVBaseUnknown, "Velorin")

namespace {

constexpr int kHiddenColumn = 0;
constexpr int kLockColumn = 1;
constexpr int kLockColumnPixels = 40;
constexpr unsigned long kLineFlags = 128;

// What a lock character shows and allows. Characters are compared exactly.
struct LockRepresentation {
  char lock;
  const char* adminIcon;
  const char* normalIcon;  // empty: no icon
  unsigned char removalAllowed;
  unsigned char lockChangeAllowed;
};
constexpr LockRepresentation kLocks[] = {
    {'O', "CheckLock", "CheckLock", 1, 1},
    {'V', "CheckUnlock", "CheckUnlock", 1, 1},
    {'R', "CheckHighLock", "CheckHighLock", 0, 0},
    {'r', "CheckHighLock", "CheckHighLock", 0, 0},
    {'o', "CheckLockGreyed", "", 1, 0},
    {'v', "CheckUnlockGreyed", "", 1, 0},
};
constexpr LockRepresentation kOtherLock = {0, "CheckLock", "CheckLock", 0, 1};

const LockRepresentation& RepresentationOf(char lock) {
  for (const LockRepresentation& r : kLocks)
    if (r.lock == lock) return r;
  return kOtherLock;
}

}  // namespace

ZAVDlgSettingsMultiList::AttributeDisplay::AttributeDisplay(int line, const ZAVUnicodeString& settingName)
    : _line(line), _settingName(settingName) {}

ZAVDlgSettingsMultiList::ZAVDlgSettingsMultiList(ZAVDialog* parent, const ZAVUnicodeString& name,
                                                 const ZAVUnicodeString& repository, uint64_t style)
    : ZAVDlgMultiList(parent, ZAVString(name), style) {
  _repository = ZAVSysSettingRepository::GetRepository(repository.ConvertToChar(), 0);
  SetColumnPixelWidth(kHiddenColumn, 0);
  SetColumnVisibility(kHiddenColumn, ZAVDlgHide);
  SetColumnPixelWidth(kLockColumn, kLockColumnPixels);
  SetColumnVisibility(kLockColumn, ZAVDlgShow);
  SetColumnSortMethod(kLockColumn + 1, 1, nullptr);
}

ZAVDlgSettingsMultiList::~ZAVDlgSettingsMultiList() {
  if (_repository) _repository->Release();
}

void ZAVDlgSettingsMultiList::SetColumnTitlesWithLock(int count, const ZAVUnicodeString* titles) {
  if (count < 0 || count >= kMaxColumns || (count > 0 && !titles)) {
    ZAVReportCheckFailure(GetPath().Str(),
                          "SetColumnTitlesWithLock: " + std::to_string(count) + " titles refused");
    return;
  }
  std::vector<ZAVUnicodeString> all;
  all.reserve(static_cast<size_t>(count) + 1);
  all.emplace_back();
  all.insert(all.end(), titles, titles + count);
  SetColumnTitles(count + 1, all.data());
}

int ZAVDlgSettingsMultiList::SetColumnItemWithLock(int column, const ZAVUnicodeString& text, const ZAVString& icon,
                                                   int line, unsigned long flags) {
  SetColumnItem(kHiddenColumn, ZAVUnicodeString(), line, flags);
  return SetColumnItem(column + 1, text, icon, line, flags);
}

int ZAVDlgSettingsMultiList::SetColumnItemWithLock(int column, const ZAVUnicodeString& text, int line,
                                                   unsigned long flags) {
  SetColumnItem(kHiddenColumn, ZAVUnicodeString(), line, flags);
  return SetColumnItem(column + 1, text, line, flags);
}

void ZAVDlgSettingsMultiList::SetLineSettingsAttribute(unsigned int line, const ZAVUnicodeString& settingName) {
  // A line beyond what an int holds can never be drawn; it is kept as -1.
  const int index = line <= static_cast<unsigned>(INT32_MAX) ? static_cast<int>(line) : -1;
  auto display = ZAVBaseUnknown_var::Adopt(new AttributeDisplay(index, settingName));
  _attributes.Append(display);
  // The lines bound before were drawn when they were bound (and by every Update since):
  // only the new one is drawn, so that binding a whole list costs one draw a line.
  Draw(static_cast<AttributeDisplay*>(display.get()));
}

ZAVDlgSettingsMultiList::AttributeDisplay* ZAVDlgSettingsMultiList::GetAttributeDisplayProperties(
    const ZAVUnicodeString& settingName) const {
  for (const ZAVBaseUnknown_var& item : _attributes) {
    auto* display = static_cast<AttributeDisplay*>(item.get());
    if (display->GetSettingName() == settingName) return display;
  }
  return nullptr;
}

void ZAVDlgSettingsMultiList::ClearAttributes() {
  _attributes.RemoveAll();
  Update();
}

void ZAVDlgSettingsMultiList::Update() {
  if (!_repository) return;
  for (const ZAVBaseUnknown_var& item : _attributes) Draw(static_cast<AttributeDisplay*>(item.get()));
}

void ZAVDlgSettingsMultiList::Draw(AttributeDisplay* display) {
  if (!_repository || !display) return;
  // A name holding NUL names no setting (cut there, it would name another).
  const std::string& name = display->GetSettingName().Str();
  ZAVSettingInfo info;
  if (name.find('\0') == std::string::npos && _repository->GetInfo(name.c_str(), info, 0) == 0)
    RetrieveLockRepresentation(info.GetLock(), display);
  // Drawing on the line just past the last would add a line: only existing lines are drawn.
  if (!display->GetLockIconName().IsEmpty() && display->GetLine() >= 0 && display->GetLine() < GetLineCount())
    SetColumnItem(kLockColumn, ZAVUnicodeString(), ZAVString(display->GetLockIconName()), display->GetLine(),
                  kLineFlags);
}

void ZAVDlgSettingsMultiList::RetrieveLockRepresentation(char lock, AttributeDisplay* line) {
  if (!line) return;
  if (!_adminViewDecided) {
    _adminView = ZAVGetEnv("ZAVReferenceSettingPath").empty() ? 0 : 1;
    _adminViewDecided = 1;
  }
  const LockRepresentation& r = RepresentationOf(lock);
  line->_lockIconName = ZAVUnicodeString(_adminView ? r.adminIcon : r.normalIcon);
  line->_removalAllowed = r.removalAllowed;
  line->_lockChangeAllowed = r.lockChangeAllowed;
}
