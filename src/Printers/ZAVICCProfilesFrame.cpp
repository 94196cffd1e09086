// The colour-profile frame of SVG import. Map of this file:
//   construction   the four controls, their cells and subscriptions
//   the profiles   the profile folder, listing it, the properties in and out
//   import         the file box, the file's checks, the copy into the folder
#include "ZAVICCProfilesFrame.h"
#include "ZAVDlgHelpers.h"
#include "ZAVDlgStdFile.h"
#include "ZAVEnvironment.h"
#include "ZAVFileServices.h"
#include "ZAVICCProfile.h"
#include "ZAVSYPCheck.h"

#include <string>

ZAV_IMPLEMENT_CLASS(ZAVICCProfilesFrame, ZAVDlgFrame, "Velorin")

namespace {

constexpr const char* kCatalog = "ZAVICCProfilesFrame";
constexpr const char* kSuffix = ".icc";
constexpr const char* kFolderName = "ICCColorProfiles";
constexpr uint64_t kErrorStyle = 0x10140200, kQuestionStyle = 0x840000;
// The cells of the controls: row, column, columns spanned, rows spanned, justification.
constexpr int kJustify = 30;

ZAVUnicodeString Message(const char* key, const char* defaultText, const ZAVUnicodeString* params = nullptr,
                         int count = 0) {
  return ZAVDlgHelpers::CatalogText(kCatalog, key, defaultText, params, count);
}

bool EndsWithSuffix(const std::string& name, bool anyCase) {
  // A name of four characters or fewer is refused, so ".icc" alone, which would leave an empty
  // profile name, does not pass, while "a.icc" does.
  if (name.size() <= 4) return false;
  const std::string end = name.substr(name.size() - 4);
  return anyCase ? ZAVUnicodeString(end).ToLower().Str() == kSuffix : end == kSuffix;
}

// The profile name of a file name: without a trailing ".icc".
ZAVUnicodeString ProfileName(const ZAVUnicodeString& fileName) {
  // Only the lower-case suffix is cut: "Press.icc" gives "Press", but "Press.ICC" comes back
  // whole.
  const std::string& s = fileName.Str();
  return EndsWithSuffix(s, false) ? ZAVUnicodeString(s.substr(0, s.size() - 4)) : fileName;
}

// The folder is opened just to see whether that works; the smart pointer lets go of it on return.
bool IsFolder(const ZAVUnicodeString& path) {
  ZAVDirectoryPtr directory = ZAVOpenDirectory(path);
  return directory != nullptr;
}

// The folder the combo lists and imports go to (see the header comment); empty when
// there is none. With create, the installation's folder is made when missing.
ZAVUnicodeString GetProfileFolder(bool create = false, std::string* why = nullptr) {
  // A folder found along ZAVGraphicPath wins over the installation's. It must also open as a
  // directory, so a plain file of that name does not count.
  const ZAVUnicodeString found = ZAVFindPath(kFolderName, ZAVUnicodeString(ZAVGetEnv("ZAVGraphicPath")));
  if (!found.IsEmpty() && IsFolder(found)) return found;
  const std::vector<std::string> roots = ZAVSplitFolderList(ZAVGetEnv("ZAVInstallPath"));
  if (roots.empty()) {
    if (why) *why = "no profile folder along ZAVGraphicPath, and ZAVInstallPath is not set";
    return {};
  }
  // Only the first root of ZAVInstallPath is used, even when it lists several. The path built
  // under it is resources, graphic, ICCColorProfiles.
  ZAVUnicodeString folder = ZAVUnicodeString(roots.front());
  for (const char* part : {"resources", "graphic", kFolderName}) folder = ZAVMakePath(folder, part);
  if (IsFolder(folder)) return folder;
  // Listing the profiles stops here and so never creates a folder; only an import asks for
  // creation.
  if (!create) return {};
  std::string reason;
  if (ZAVMakeDirectories(folder, &reason) != 0) {
    if (why) *why = folder.Str() + ": " + reason;
    return {};
  }
  return folder;
}

}  // namespace

// ------------------------------------------------------------------ construction

ZAVICCProfilesFrame::ZAVICCProfilesFrame(ZAVDialog* parent, const ZAVString& name, uint64_t style)
    : ZAVDlgFrame(parent, name, style | 1) {
  // The controls come before the callbacks, which subscribe to their notifications.
  CreateControls();
  CreateCallback();
  // The properties were shown before the callbacks listened: the sensitivities follow now.
  AdditionAvailabilityCB(nullptr, nullptr, nullptr);
}

ZAVICCProfilesFrame::~ZAVICCProfilesFrame() = default;

ZAVString ZAVICCProfilesFrame::GetResourceFilename(int level) const {
  return level <= 0 ? ZAVString("ZAVICCProfilesFrame") : ZAVDlgFrame::GetResourceFilename(level - 1);
}

// Stops at the first control that is missing, reports it by name and returns 0. The methods that
// use several controls ask this first, so an incomplete frame does nothing instead of following a
// null pointer.
int ZAVICCProfilesFrame::HasControls() const {
  const std::pair<const void*, const char*> members[] = {{_disableAdditionRadioB, "_DisableAdditionRadioB"},
                                                         {_enableAdditionRadioB, "_EnableAdditionRadioB"},
                                                         {_availableProfiles, "_AvailableProfiles"},
                                                         {_newProfilePushB, "_NewProfilePushB"}};
  for (const auto& [member, memberName] : members) {
    if (member) continue;
    Check_Pointer_Failed__(memberName, __FILE__, __LINE__, nullptr);
    return 0;
  }
  return 1;
}

void ZAVICCProfilesFrame::CreateControls() {
  _disableAdditionRadioB = new ZAVDlgRadioButton(this, "DisableAddition");
  _enableAdditionRadioB = new ZAVDlgRadioButton(this, "EnableAddition");
  _availableProfiles = new ZAVDlgCombo(this, "AvailableProfiles", 0x200000);
  _newProfilePushB = new ZAVDlgPushButton(this, "NewProfile");
  _fileBox = nullptr;
  if (!HasControls()) return;
  _disableAdditionRadioB->SetGridConstraints(0, 0, 2, 1, kJustify);
  _enableAdditionRadioB->SetGridConstraints(1, 0, 2, 1, kJustify);
  _availableProfiles->SetGridConstraints(2, 0, 1, 1, kJustify);
  _newProfilePushB->SetGridConstraints(2, 1, 1, 1, kJustify);
  // The combo must be filled before InitProperties, which selects the profile by its name among
  // the lines.
  LoadAvailableProfiles();
  InitProperties();
}

void ZAVICCProfilesFrame::CreateCallback() {
  if (!HasControls()) return;
  AddAnalyseNotificationCB(_disableAdditionRadioB, _disableAdditionRadioB->GetRadBModifyNotification(),
                           &ZAVICCProfilesFrame::AdditionAvailabilityCB, nullptr);
  AddAnalyseNotificationCB(_enableAdditionRadioB, _enableAdditionRadioB->GetRadBModifyNotification(),
                           &ZAVICCProfilesFrame::AdditionAvailabilityCB, nullptr);
  AddAnalyseNotificationCB(_newProfilePushB, _newProfilePushB->GetPushBActivateNotification(),
                           &ZAVICCProfilesFrame::NewProfileCB, nullptr);
}

// Both radio buttons share this callback. It reads their state and ignores its arguments, which is
// why the constructor can call it with nulls.
void ZAVICCProfilesFrame::AdditionAvailabilityCB(ZAVCommand*, ZAVNotification*, void*) {
  if (!HasControls()) return;
  const unsigned long sensitivity = ZAVDlgHelpers::IsChecked(_disableAdditionRadioB) ? ZAVDlgDisable : ZAVDlgEnable;
  _availableProfiles->SetSensitivity(sensitivity);
  _newProfilePushB->SetSensitivity(sensitivity);
}

// ------------------------------------------------------------------ the profiles

void ZAVICCProfilesFrame::LoadAvailableProfiles() {
  if (!_availableProfiles) return;
  // With neither variable set the combo keeps its present lines. This differs from a folder that
  // cannot be found or opened, which leaves the combo empty because the lines are cleared first.
  if (!ZAVIsEnvSet("ZAVGraphicPath") && !ZAVIsEnvSet("ZAVInstallPath")) return;
  ZAVUnicodeString selected;
  // The selected text is saved before the lines go and is selected again by name at the end, since
  // its position may change when the folder is read anew.
  const bool hadSelection = _availableProfiles->GetLine(selected, _availableProfiles->GetSelect()) != 0;
  _availableProfiles->ClearLine();
  const ZAVUnicodeString folder = GetProfileFolder();
  ZAVDirectoryPtr directory = folder.IsEmpty() ? nullptr : ZAVOpenDirectory(folder);
  if (!directory) return;
  ZAVUnicodeString entry;
  int end = 0;
  // Reading stops at the end or at the first error, keeping the lines read so far. Files ending in
  // ".ICC" are left out: GetProperties puts ".icc" back on the selected line, and that would no
  // longer be the file's exact name.
  while (ZAVReadDirectory(directory.get(), entry, end) == 0 && !end)
    if (EndsWithSuffix(entry.Str(), false)) _availableProfiles->SetLine(ProfileName(entry));
  if (hadSelection) _availableProfiles->SetSelect(selected, 0);
}

void ZAVICCProfilesFrame::SetProperties(const ZAVPrintSVGImportProperties& properties) {
  _properties = properties;
  InitProperties();
}

void ZAVICCProfilesFrame::InitProperties() {
  if (!HasControls()) return;
  // A mode other than 0 counts as enabled. Both buttons are set explicitly, one the opposite of
  // the other, and the profile loses its suffix because the combo lists names without it.
  const bool enabled = _properties.GetAdditionalICCProfileMode() != 0;
  _enableAdditionRadioB->SetState(ZAVDlgHelpers::CheckState(enabled), 1);
  _disableAdditionRadioB->SetState(ZAVDlgHelpers::CheckState(!enabled), 1);
  _availableProfiles->SetSelect(ProfileName(_properties.GetAdditionalICCProfile()), 1);
}

// Reads the controls into the stored properties and returns them, so even this const method
// changes _properties. A selected line "Press" is stored as "Press.icc"; with no line selected the
// earlier profile name stays.
ZAVPrintSVGImportProperties ZAVICCProfilesFrame::GetProperties() const {
  if (HasControls()) {
    _properties.SetAdditionalICCProfileMode(ZAVDlgHelpers::IsChecked(_enableAdditionRadioB) ? 1 : 0);
    ZAVUnicodeString line;
    if (_availableProfiles->GetLine(line, _availableProfiles->GetSelect()))
      _properties.SetAdditionalICCProfile(line + ZAVUnicodeString(kSuffix));
  }
  return _properties;
}

// ------------------------------------------------------------------ import

void ZAVICCProfilesFrame::NewProfileCB(ZAVCommand*, ZAVNotification*, void*) {
  // One file box at a time: while the last one is alive the button does nothing. The IsAlive test
  // covers a box that was destroyed without the pointer being reset.
  if (_fileBox && ZAVCommand::IsAlive(_fileBox)) return;
  _fileBox = new ZAVDlgStdFile(this, "ICC File Browser", 0x200, 0, ZAVListValZAVUnicodeString());
  const ZAVUnicodeString description("ICC File"), pattern("*.icc");
  _fileBox->SetFilterStrings(&description, &pattern, 1);
  if (ZAVIsEnvSet("HOME")) _fileBox->SetDirectory(ZAVUnicodeString(ZAVGetEnv("HOME")));
  _fileBox->SetFileName(pattern);
  AddAnalyseNotificationCB(_fileBox, _fileBox->GetDiaOKNotification(), &ZAVICCProfilesFrame::cb_ImportFileDlgOK, nullptr);
  AddAnalyseNotificationCB(_fileBox, _fileBox->GetDiaCANCELNotification(), &ZAVICCProfilesFrame::cb_ImportFileDlgCancel,
                           nullptr);
  AddAnalyseNotificationCB(_fileBox, _fileBox->GetWindCloseNotification(),
                           &ZAVICCProfilesFrame::cb_ImportFileDlgCancel, nullptr);
  _fileBox->SetVisibility(ZAVDlgShow);
}

// Serves both Cancel and the window's close button. The destruction is delayed because the box is
// the sender of the notification still being handled, and the pointer is cleared so that the next
// press can open a new box.
void ZAVICCProfilesFrame::cb_ImportFileDlgCancel(ZAVCommand* sender, ZAVNotification*, void*) {
  if (!sender || !sender->IsAKindOf(ZAVDlgStdFile::ClassName())) return;
  auto* box = static_cast<ZAVDlgStdFile*>(sender);
  box->SetVisibility(ZAVDlgHide);
  box->RequestDelayedDestruction();
  if (box == _fileBox) _fileBox = nullptr;
}

void ZAVICCProfilesFrame::cb_ImportFileDlgOK(ZAVCommand* sender, ZAVNotification*, void*) {
  if (!sender || !sender->IsAKindOf(ZAVDlgStdFile::ClassName())) return;
  auto* box = static_cast<ZAVDlgStdFile*>(sender);
  // The selection is copied before the box is hidden and its destruction requested, so the import
  // no longer depends on the box.
  const ZAVUnicodeString selection = box->GetSelection();
  box->SetVisibility(ZAVDlgHide);
  box->RequestDelayedDestruction();
  if (box == _fileBox) _fileBox = nullptr;
  if (!selection.IsEmpty()) ImportProfile(selection);
}

// Goes from name to content to folder to the question about replacing, and copies last, so a
// refused file leaves the profile folder untouched. Each refusal shows its reason and ends the
// import.
void ZAVICCProfilesFrame::ImportProfile(const ZAVUnicodeString& path) {
  const ZAVUnicodeString title = Message("ImportProfile.Title", "Import Colour Profile");
  auto refuse = [&](const char* key, const char* defaultText, const std::string& why) {
    // The path fills /p1 and the reason /p2 in the message. The key serves twice: "InvalidProfile"
    // names the box, and "InvalidProfile.Message" finds its text.
    const ZAVUnicodeString params[] = {path, ZAVUnicodeString(why)};
    const ZAVUnicodeString text = Message((std::string(key) + ".Message").c_str(), defaultText, params, 2);
    ZAVDlgHelpers::ShowBox(this, key, kErrorStyle, text, title);
  };
  ZAVUnicodeString folderOfFile, fileName;
  ZAVSplitPath(path, folderOfFile, fileName);
  const std::string& name = fileName.Str();
  // The suffix may be in any case here, unlike in the listing, because the copy is given a
  // lower-case one.
  if (!ZAVIsPlainFileName(name) || !EndsWithSuffix(name, true)) {
    refuse("InvalidProfile", "/p1 is not a colour profile: /p2.", "its name does not end in .icc");
    return;
  }
  std::string description, why;
  // On success this also yields the description shown in the question about replacing; on failure
  // it yields the reason.
  if (!ZAVCheckICCProfileFile(path, description, why)) {
    refuse("InvalidProfile", "/p1 is not a colour profile: /p2.", why);
    return;
  }
  // The folder may be created at this point, only after the file itself has been accepted.
  const ZAVUnicodeString folder = GetProfileFolder(true, &why);
  if (folder.IsEmpty()) {
    refuse("ProfileNotImported", "The colour profile /p1 was not imported: /p2.", why);
    return;
  }
  // The length check in EndsWithSuffix guarantees at least one character before the four that are
  // cut. "Photo.ICC" gives the profile "Photo" and the target "Photo.icc", which the listing will
  // find.
  const ZAVUnicodeString profile(name.substr(0, name.size() - 4));
  const ZAVUnicodeString target = ZAVMakePath(folder, profile + ZAVUnicodeString(kSuffix));
  // A result of 0 means the target exists already. An answer other than yes ends the import
  // without a message and keeps the old profile.
  if (ZAVFileStat(target) == 0) {
    const ZAVUnicodeString params[] = {profile, ZAVUnicodeString(description)};
    const ZAVUnicodeString question =
        Message("ReplaceProfile.Message", "A colour profile named /p1 exists already. Replace it with \"/p2\"?", params, 2);
    if (ZAVDlgHelpers::ShowBox(this, "ReplaceProfile", kQuestionStyle, question, title) != ZAVDlgNotifyYes) return;
  }
  if (ZAVFCopy(path, target, 1, &why) != 0) {
    refuse("ProfileNotImported", "The colour profile /p1 was not imported: /p2.", why);
    return;
  }
  // The new profile appears in the combo, but the earlier selection is restored, so the user still
  // has to pick it.
  LoadAvailableProfiles();
}
