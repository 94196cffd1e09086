// The printer manager frame. Map of this file:
//   construction      the list, its context menu, the two buttons, subscriptions
//   the list          refill, line texts and icons, lock flags, sensitivities
//   menu actions      configure, set as default, remove, test page, lock, export
//   adding            the add-printer dialog and its three ways, the configuration OK
//   import            the file box, name check, replacing a printer without losing it
#include "ZAVPrinterManagerFrame.h"
#include "ZAVAddPrinterDialog.h"
#include "ZAVDlgHelpers.h"
#include "ZAVDlgSettingsMultiList.h"
#include "ZAVDlgNotify.h"
#include "ZAVDlgStdFile.h"
#include "ZAVEnvironment.h"
#include "ZAVIPrinterManager.h"
#include "ZAVPrintFileImage.h"
#include "ZAVPrinterConfigureDialog.h"
#include "ZAVPrinterManager.h"
#include "ZAVPrinterXml.h"
#include "ZAVPrintersSettingsCtl.h"
#include "ZAVPrintersStore.h"
#include "ZAVSettingRepository.h"
#include "ZAVWinSpooler.h"

#include <cstdio>
#include <optional>
#include <string>

ZAV_IMPLEMENT_CLASS(ZAVPrinterManagerFrame, ZAVDlgFrame, "Velorin")

namespace {
constexpr const char* kCatalog = "ZAVPrinterManagerFrame";
constexpr const char* kXml = ".xml";
constexpr unsigned long kLineFlags = 128;
// The list's columns: a hidden one, then the frame's own (lock, description, driver).
constexpr int kLockColumn = 0, kDescriptionColumn = 1, kDriverColumn = 2;
// The toolkit column of the lock column, where a double click changes the lock.
constexpr int kListLockColumn = kLockColumn + 1;

// Box styles (ZAVDlgNotify.h).
constexpr uint64_t kErrorOKStyle = 0x10100000, kErrorStyle = 0x10140200, kInformationStyle = 0x4140200,
                   kRemoveQuestionStyle = 0x2840000, kReplaceQuestionStyle = 0x840000;

ZAVUnicodeString Message(const char* key, const char* defaultText, const ZAVUnicodeString* parameter = nullptr) {
  return ZAVDlgHelpers::CatalogText(kCatalog, key, defaultText, parameter, parameter ? 1 : 0);
}

ZAVString IconFormat(const ZAVPrinter& printer, bool isDefault) {
  return ZAVString(printer.GetIconName().Str() + (isDefault ? "AsDft" : "16_16"));
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

using ZAVDlgHelpers::SetBusyCursor;

bool IsOwnDriver(const ZAVPrinter& p) { return p.IsDriverUnix() && !p.IsExternal(); }
}  // namespace

// ------------------------------------------------------------------ construction

ZAVPrinterManagerFrame::ZAVPrinterManagerFrame(ZAVDialog* parent, const ZAVString& name, uint64_t style)
    : ZAVDlgFrame(parent, name, style | 1) {
  ZAVPrinterManager::ReadPrinterList();
  // A fresh user's printers are the embedded set, which the store does not hold yet:
  // stored, they have settings that can be locked and removed like any other.
  if (parent) {
    auto store = ZAVSmartPtr<ZAVSettingRepository>::Adopt(ZAVSettingRepository::GetRepository(ZAVPrintersStoreName));
    if (store && !ZAVPrintersStore::HoldsUserList(*store.get())) ZAVPrinterManager::SavePrinterList();
  }
  _defaultPrinterIndex = ZAVPrinterManager::GetDefaultPrinterIndex();
  NoteDefaultPrinter();
  _parentDialog = parent;
  if (!_parentDialog) return;

  _list = new ZAVDlgSettingsMultiList(this, "PrinterListDlg", ZAVPrintersStoreName, 0x400000);
  _list->SetGridConstraints(0, 0, 1, 4, 94);
  ZAVUnicodeString titles[3];
  for (int k = 0; k < 3; ++k) {
    char key[32];
    std::snprintf(key, sizeof key, "List.Title%d", k);
    titles[k] = ZAVDlgHelpers::Text(this, key, ZAVUnicodeString());  // empty when missing
  }
  _list->SetColumnTitlesWithLock(3, titles);
  _list->SetColumnTextWidth(kDescriptionColumn + 1, 15);
  _list->SetColumnTextWidth(kDriverColumn + 1, 10);
  _list->SetVisibleTextWidth(32);
  _list->SetVisibleLineCount(8);

  _menu = new ZAVDlgContextualMenu(_list, "PrinterMenuCont");
  _configureItem = new ZAVDlgMenuItem(_menu, "ConfigureItem");
  _separator = new ZAVDlgSeparator(_menu, "Separator");
  _setAsDefaultItem = new ZAVDlgMenuItem(_menu, "SetAsDefaultItem");
  _removeItem = new ZAVDlgMenuItem(_menu, "RemoveItem");
  _testItem = new ZAVDlgMenuItem(_menu, "TestItem");
  _changeLockItem = new ZAVDlgMenuItem(_menu, "ChangeLockStatusItem");
  _exportItem = new ZAVDlgMenuItem(_menu, "ExportItem");

  _addButton = new ZAVDlgPushButton(this, "AddPrinter");
  _addButton->SetGridConstraints(1, 1, 1, 1, 70);
  _importButton = new ZAVDlgPushButton(this, "ImportPrinter");
  _importButton->SetGridConstraints(2, 1, 1, 1, 70);

  UpdatePrinterList(0);
  ConfigureCtxMenu();
  CreateCallback();
}

ZAVPrinterManagerFrame::~ZAVPrinterManagerFrame() = default;

ZAVString ZAVPrinterManagerFrame::GetResourceFilename(int level) const {
  return level <= 0 ? ZAVString("ZAVPrinterManagerFrame") : ZAVDlgFrame::GetResourceFilename(level - 1);
}

void ZAVPrinterManagerFrame::CreateCallback() {
  if (!_list || !_removeItem || !_testItem || !_configureItem || !_setAsDefaultItem || !_changeLockItem ||
      !_exportItem || !_addButton || !_importButton)
    return;
  // Made again, the subscriptions would run twice.
  for (ZAVCommand* publisher : std::initializer_list<ZAVCommand*>{_list, _removeItem, _testItem, _configureItem,
                                                                  _setAsDefaultItem, _changeLockItem, _exportItem,
                                                                  _addButton, _importButton})
    RemoveAnalyseNotificationCB(publisher, nullptr);
  AddAnalyseNotificationCB(_list, _list->GetListSelectNotification(), &ZAVPrinterManagerFrame::cb_PrinterSelect,
                           nullptr);
  AddAnalyseNotificationCB(_list, _list->GetListActivateNotification(), &ZAVPrinterManagerFrame::cb_Activate, nullptr);
  const struct {
    ZAVDlgMenuItem* item;
    void (ZAVPrinterManagerFrame::*method)(ZAVCommand*, ZAVNotification*, void*);
  } items[] = {
      {_removeItem, &ZAVPrinterManagerFrame::cb_Remove},
      {_testItem, &ZAVPrinterManagerFrame::cb_Test},
      {_configureItem, &ZAVPrinterManagerFrame::cb_Configure},
      {_setAsDefaultItem, &ZAVPrinterManagerFrame::cb_SetAsDefault},
      {_changeLockItem, &ZAVPrinterManagerFrame::cb_ChangeLockStatus},
      {_exportItem, &ZAVPrinterManagerFrame::cb_Export},
  };
  for (const auto& row : items)
    AddAnalyseNotificationCB(row.item, row.item->GetMenuItemActivateNotification(), row.method, nullptr);
  AddAnalyseNotificationCB(_addButton, _addButton->GetPushBActivateNotification(),
                           &ZAVPrinterManagerFrame::cb_PrinterToAdd, nullptr);
  AddAnalyseNotificationCB(_importButton, _importButton->GetPushBActivateNotification(),
                           &ZAVPrinterManagerFrame::cb_PrinterToImport, nullptr);
}

// ------------------------------------------------------------------ the list

int ZAVPrinterManagerFrame::GetSelectedPrinterIndex() const {
  if (!_list) return -1;
  int line = -1;
  if (_list->GetSelect(&line, 1) < 1) return -1;  // no selection is no line, never line 0
  return line >= 0 && line < ZAVPrinterManager::GetPrinterCount() ? line : -1;
}

ZAVUnicodeString ZAVPrinterManagerFrame::DriverText(const ZAVPrinter& printer) const {
  if (printer.IsExternal()) return ZAVDlgHelpers::Text(_parentDialog, "ExternalDescription", "Software Partner Driver");
  if (printer.IsDriverUnix()) return printer.GetLanguage();
  return ZAVDlgHelpers::Text(_parentDialog, "WindowsDescription", "Microsoft Driver");
}

void ZAVPrinterManagerFrame::SetDescriptionCell(int line, const ZAVPrinter& printer) {
  if (!_list) return;
  _list->SetColumnItemWithLock(kDescriptionColumn, printer.GetDescription(),
                               IconFormat(printer, line == _defaultPrinterIndex), line, kLineFlags);
}

void ZAVPrinterManagerFrame::SetPrinterLine(int line, const ZAVPrinter& printer) {
  _list->SetColumnItemWithLock(kLockColumn, "  ", line, kLineFlags);
  SetDescriptionCell(line, printer);
  _list->SetColumnItemWithLock(kDriverColumn, DriverText(printer), line, kLineFlags);
}

int ZAVPrinterManagerFrame::LineLockFlags(int index, int& removalAllowed, int& lockChangeAllowed) const {
  removalAllowed = lockChangeAllowed = 0;
  const ZAVPrinter* p = ZAVPrinterManager::GetPrinterFromIndex(index);
  const ZAVDlgSettingsMultiList::AttributeDisplay* line =
      p && _list ? _list->GetAttributeDisplayProperties(p->GetDeviceName()) : nullptr;
  if (!line) return 0;
  removalAllowed = line->GetRemovalAllowed();
  lockChangeAllowed = line->GetLockChangeAllowed();
  return 1;
}

void ZAVPrinterManagerFrame::UpdatePrinterList(int reread) {
  if (!_parentDialog || !_list) return;
  const ZAVUnicodeString description = _defaultPrinter ? _defaultPrinter->GetDescription() : ZAVUnicodeString();
  if (reread == 1) ZAVPrinterManager::ReadPrinterList();
  // The default line goes where its printer is now; a printer that is gone leaves
  // it to the printer of its description after a re-read, else where it was.
  const ZAVListPtrZAVPrinter& printers = ZAVPrinterManager::GetPrinterList();
  int found = -1;
  for (int i = 0; i < printers.Size() && found < 0; ++i)
    if (_defaultPrinter && printers[i + 1] == _defaultPrinter.get()) found = i;
  if (found < 0 && reread == 1 && _defaultPrinter) found = ZAVPrinterManager::GetPrinterIndex(description);
  if (found >= 0) _defaultPrinterIndex = found;
  // The default line always names a printer (or none when there are none).
  const int count = ZAVPrinterManager::GetPrinterCount();
  if (_defaultPrinterIndex >= count) _defaultPrinterIndex = count - 1;
  if (_defaultPrinterIndex < 0 && count > 0) _defaultPrinterIndex = 0;
  NoteDefaultPrinter();

  const int selection = GetSelectedPrinterIndex();
  _list->ClearLine();
  _list->ClearAttributes();
  for (int i = 0; i < count; ++i) {
    const ZAVPrinter* p = ZAVPrinterManager::GetPrinterFromIndex(i);
    if (!p) continue;
    SetPrinterLine(i, *p);
    // Its setting draws the lock icon of an own-driver printer's line.
    if (p->IsDriverUnix()) _list->SetLineSettingsAttribute(static_cast<unsigned>(i), p->GetDeviceName());
  }
  if (selection >= 0 && selection < _list->GetLineCount()) _list->SetSelect(selection, 0);
  ConfigureCtxMenu();
}

void ZAVPrinterManagerFrame::NoteDefaultPrinter() {
  _defaultPrinter = ZAVPrinter_var(ZAVPrinterManager::GetPrinterFromIndex(_defaultPrinterIndex));
}

void ZAVPrinterManagerFrame::ConfigureCtxMenu() {
  if (!_list || !_removeItem || !_testItem || !_configureItem || !_setAsDefaultItem || !_changeLockItem ||
      !_exportItem)
    return;
  auto set = [](ZAVDlgMenuItem* item, bool on) { item->SetSensitivity(on ? ZAVDlgEnable : ZAVDlgDisable); };
  const int s = GetSelectedPrinterIndex();
  const ZAVPrinter* p = ZAVPrinterManager::GetPrinterFromIndex(s);
  if (!p) {
    for (ZAVDlgMenuItem* item :
         {_removeItem, _testItem, _configureItem, _setAsDefaultItem, _changeLockItem, _exportItem})
      set(item, false);
    return;
  }
  if (IsOwnDriver(*p)) {
    int removal = 0, lockChange = 0;
    LineLockFlags(s, removal, lockChange);  // a line not bound allows neither
    set(_changeLockItem, lockChange != 0);
    set(_removeItem, removal != 0);
    set(_exportItem, true);
  } else {
    set(_removeItem, false);
    set(_changeLockItem, false);
    set(_exportItem, false);
  }
  set(_configureItem, true);
  set(_testItem, true);
  set(_setAsDefaultItem, true);
}

void ZAVPrinterManagerFrame::cb_PrinterSelect(ZAVCommand*, ZAVNotification*, void*) { ConfigureCtxMenu(); }

void ZAVPrinterManagerFrame::cb_Activate(ZAVCommand* sender, ZAVNotification* n, void* data) {
  ConfigureCtxMenu();
  const int s = GetSelectedPrinterIndex();
  const ZAVPrinter* p = ZAVPrinterManager::GetPrinterFromIndex(s);
  if (!p) return;
  if (p->IsDriverUnix() && _list->GetSelectedColumn() == kListLockColumn) {
    int removal = 0, lockChange = 0;
    if (LineLockFlags(s, removal, lockChange) && lockChange) ToggleLock(s);
    return;
  }
  cb_Configure(sender, n, data);
}

// ------------------------------------------------------------------ menu actions

int ZAVPrinterManagerFrame::AskBox(const char* name, uint64_t style, const ZAVUnicodeString& text,
                                   const ZAVUnicodeString& title) {
  return ZAVDlgHelpers::ShowBox(_parentDialog, name, style, text, title);
}

void ZAVPrinterManagerFrame::ReportNotSaved(HRESULT saved, const ZAVUnicodeString& printer) {
  if (SUCCEEDED(saved)) return;
  // The change holds in this session only: the user must know it will not last.
  AskBox("PrinterNotSaved", kErrorStyle,
         Message("PrinterNotSaved.Message", "The change to \"/p1\" cannot be saved: it is lost at the next start.",
                 &printer),
         Message("PrinterNotSaved.Title", "Printer Manager"));
}

void ZAVPrinterManagerFrame::ToggleLock(int index) {
  const ZAVPrinter* p = ZAVPrinterManager::GetPrinterFromIndex(index);
  ZAVPrintersSettingsCtl* ctl = ZAVPrinterManager::GetPrintersSettingsCtl();
  if (!p || !ctl) return;
  unsigned char state = 0;
  ctl->GetLockState(p->GetDeviceName(), state);
  const HRESULT changed = ctl->SetLockState(p->GetDeviceName(), state == 0 ? 1 : 0);
  _list->Update();
  ConfigureCtxMenu();
  if (FAILED(changed)) {
    const ZAVUnicodeString name = p->GetDescription();
    AskBox("LockNotSaved", kErrorStyle,
           Message("LockNotSaved.Message", "The lock of \"/p1\" cannot be saved.", &name),
           Message("LockNotSaved.Title", "Change Lock Status"));
  }
}

void ZAVPrinterManagerFrame::cb_ChangeLockStatus(ZAVCommand*, ZAVNotification*, void*) {
  const int s = GetSelectedPrinterIndex();
  if (s >= 0) ToggleLock(s);
}

void ZAVPrinterManagerFrame::cb_Configure(ZAVCommand*, ZAVNotification*, void*) {
  const int s = GetSelectedPrinterIndex();
  ZAVPrinter* p = ZAVPrinterManager::GetPrinterFromIndex(s);
  if (!p) return;
  if (p->IsExternal()) {
    ZAVIPrinterManager* external = ZAVPrinterManager::GetIPrinterManager();
    if (!external) return;
    ZAVDialog* dialog = nullptr;
    if (external->CreateConfigureDialog(_parentDialog, *p, dialog) != 0) {
      AskBox("Error", kErrorOKStyle, external->GetLastErrorText(), "Printer Manager Error");
      return;
    }
    if (dialog) dialog->SetVisibility(ZAVDlgShow);
  } else if (p->IsDriverUnix()) {
    // One configuration at a time: while one is open its mode stands (a new printer
    // being added would else be saved as if it were configured, and never added).
    if (GetConfigureDialog()) return;
    _mode = eConfiguring;
    OpenConfigureDialog(p);
  } else {
    ZAVPrinterHandle handle = nullptr;
    ZAVPrinterDefaults defaults;
    defaults.DesiredAccess = ZAVPRINTER_ACCESS_USE;
    if (!OpenPrinterW(p->GetDeviceName(), &handle, &defaults)) {
      AskBox("UpdatePrinterConfiguration", kErrorStyle, "Insufficient rights to update printer properties.",
             "Printer Properties");
      return;
    }
    ZAVDevMode* devMode = ZAVGetPrinterDevMode(*p);
    const long answer = AdvancedDocumentPropertiesW(nullptr, handle, p->GetDeviceName(), devMode, devMode);
    ClosePrinter(handle);
    if (answer == 1) ZAVPrinterManager::RetrievePrinterDescription(s);
  }
}

void ZAVPrinterManagerFrame::cb_SetAsDefault(ZAVCommand*, ZAVNotification*, void*) {
  const int s = GetSelectedPrinterIndex();
  const ZAVPrinter* chosen = ZAVPrinterManager::GetPrinterFromIndex(s);
  if (!chosen) return;
  const int old = _defaultPrinterIndex;
  _defaultPrinterIndex = s;
  NoteDefaultPrinter();
  if (const ZAVPrinter* previous = ZAVPrinterManager::GetPrinterFromIndex(old)) SetDescriptionCell(old, *previous);
  SetDescriptionCell(s, *chosen);
  ZAVPrinterManager::SetDefaultPrinterIndex(s);
  ReportNotSaved(ZAVPrinterManager::SaveDefaultPrinter(), chosen->GetDescription());  // the next session starts on it
}

void ZAVPrinterManagerFrame::cb_Remove(ZAVCommand*, ZAVNotification*, void*) {
  if (!_parentDialog || !_list) return;
  const int answer = AskBox("ConfirmPrinterRemove", kRemoveQuestionStyle,
                            Message("ConfirmPrinterRemove.Message", "Remove this printer from the list ?"),
                            Message("ConfirmPrinterRemove.Title", "Remove Printer"));
  if (answer != ZAVDlgNotifyYes) return;
  const int s = GetSelectedPrinterIndex();
  const ZAVPrinter* p = ZAVPrinterManager::GetPrinterFromIndex(s);
  if (!p || !p->IsDriverUnix() || p->IsExternal()) return;
  const bool wasDefault = s == ZAVPrinterManager::GetDefaultPrinterIndex();
  const ZAVUnicodeString removed = p->GetDescription();
  HRESULT saved = S_OK;
  if (!ZAVPrinterManager::RemovePrinter(s, &saved)) return;
  // The default moved to another printer: the next session starts on that one too.
  if (wasDefault && SUCCEEDED(saved)) saved = ZAVPrinterManager::SaveDefaultPrinter();
  ReportNotSaved(saved, removed);
  // The default line keeps its printer; removing the default itself moves it to the
  // printer before it.
  if (s <= _defaultPrinterIndex && _defaultPrinterIndex > 0) --_defaultPrinterIndex;
  NoteDefaultPrinter();
  UpdatePrinterList(0);
}

void ZAVPrinterManagerFrame::cb_Test(ZAVCommand*, ZAVNotification*, void*) {
  if (!_parentDialog || !_list) return;
  SetBusyCursor();
  const ZAVPrinter* p = ZAVPrinterManager::GetPrinterFromIndex(GetSelectedPrinterIndex());
  if (!p) return;
  // The test page along "ZAVGraphicPath", fitted on the printer's default form.
  ZAVUnicodeString path;
  const ZAVPrintTestPageResult result = ZAVPrintTestPage(*p, &path);
  if (result == ZAVPrintTestPagePrinted) return;
  if (result == ZAVPrintTestPageMissing) {
    const ZAVUnicodeString name(ZAVPrintTestPageName);
    AskBox("TestPageMissing", kInformationStyle,
           Message("TestPageMissing.Message", "The test page /p1 cannot be found.", &name),
           Message("TestPageMissing.Title", "Test Page"));
    return;
  }
  if (result == ZAVPrintTestPageUnreadable) {
    AskBox("TestPageUnreadable", kInformationStyle,
           Message("TestPageUnreadable.Message", "The test page /p1 cannot be read.", &path),
           Message("TestPageUnreadable.Title", "Test Page"));
    return;
  }
  const ZAVUnicodeString params[] = {p->GetDescription(), path};
  AskBox("TestPrintFailed", kInformationStyle,
         ZAVDlgHelpers::CatalogText(kCatalog, "TestPrintFailed.Message",
                                    "The test page /p2 could not be printed on \"/p1\".", params, 2),
         Message("TestPrintFailed.Title", "Test Page"));
}

ZAVUnicodeString ZAVPrinterManagerFrame::StartFolder() const {
  const char* variable = ZAVIsEnvSet("WRX_QTV_IN") ? "WRX_QTV_OUT" : "HOME";
  return ZAVUnicodeString(ZAVGetEnv(variable));
}

void ZAVPrinterManagerFrame::cb_Export(ZAVCommand*, ZAVNotification*, void*) {
  ZAVPrinter* p = ZAVPrinterManager::GetPrinterFromIndex(GetSelectedPrinterIndex());
  // Only a printer of the store is exported.
  if (!p || !ZAVIsPrinterSettingName(p->GetDeviceName())) return;
  if (_exportFileBox && ZAVCommand::IsAlive(_exportFileBox)) return;
  ZAVListValZAVUnicodeString filters;
  filters.Append(ZAVUnicodeString("*.xml"));
  auto* box = new ZAVDlgStdFile(this, "ExportFileSelect", 0x800200, 0, filters);
  const ZAVUnicodeString folder = StartFolder();
  if (!folder.IsEmpty()) box->SetDirectory(folder);
  box->SetFileName(ZAVUnicodeString(p->GetDescription().Str() + kXml));
  AddAnalyseNotificationCB(box, box->GetDiaOKNotification(), &ZAVPrinterManagerFrame::cb_ExportFileDlgOK, nullptr);
  AddAnalyseNotificationCB(box, box->GetDiaCANCELNotification(), &ZAVPrinterManagerFrame::cb_ExportFileDlgCancel,
                           nullptr);
  _exportFileBox = box;
  // The box is modeless and proposes this printer's name: this printer is written,
  // wherever the selection goes meanwhile.
  _exportPrinter = ZAVPrinter_var(p);
  box->SetVisibility(ZAVDlgShow);
}

void ZAVPrinterManagerFrame::cb_ExportFileDlgOK(ZAVCommand*, ZAVNotification*, void*) {
  if (!_exportFileBox) return;
  std::string path = _exportFileBox->GetSelection().Str();
  if (path.empty()) return;  // no file chosen: the box stays open
  if (!EndsWith(path, kXml)) path += kXml;
  const ZAVUnicodeString target(path);
  if (ZAVIsValidPath(target) && ZAVFileStat(target) == 0) {
    const int answer = AskBox("ReplaceFileDialog", kReplaceQuestionStyle,
                              Message("ReplaceFileDialog.Message", "/p1already exists.\nDo you want to replace it ?",
                                      &target),
                              Message("ReplaceFileDialog.Title", "Print to File"));
    if (answer != ZAVDlgNotifyYes) return;  // the file box stays open, the file untouched
  }
  // The printer the box was opened for, where it is now; -1 when it was removed since.
  int s = -1;
  const ZAVListPtrZAVPrinter& printers = ZAVPrinterManager::GetPrinterList();
  for (int i = 0; i < printers.Size() && s < 0; ++i)
    if (_exportPrinter && printers[i + 1] == _exportPrinter.get()) s = i;
  if (s < 0 || !ZAVIsValidPath(target) || FAILED(ZAVPrinterManager::exportPrinter(s, target)))
    AskBox("ExportFailed", kErrorStyle, Message("ExportFailed.Message", "The printer cannot be written to /p1.", &target),
           Message("ExportFailed.Title", "Export Printer"));
  ZAVDlgFile* box = _exportFileBox;
  _exportFileBox = nullptr;
  _exportPrinter = ZAVPrinter_var();
  box->RequestDelayedDestruction();
}

void ZAVPrinterManagerFrame::cb_ExportFileDlgCancel(ZAVCommand*, ZAVNotification*, void*) {
  if (!_exportFileBox) return;
  ZAVDlgFile* box = _exportFileBox;
  _exportFileBox = nullptr;
  _exportPrinter = ZAVPrinter_var();
  box->RequestDelayedDestruction();
}

// ------------------------------------------------------------------ adding

ZAVDlgDialog* ZAVPrinterManagerFrame::GetConfigureDialog() const {
  // The configuration dialog may end itself (its window close): a dialog that is
  // gone is not open.
  return _configureDialog && ZAVCommand::IsAlive(_configureDialog) ? _configureDialog : nullptr;
}

ZAVPrinter_var ZAVPrinterManagerFrame::CreatePrinterToAdd() {
  auto printer = ZAVPrinter_var::Adopt(new ZAVPrinter);
  ZAVUnicodeString path, description;
  ZAVPrinterManager::GeneratePrinterPathAndDescription(path, description);
  printer->SetDriverUnix(1);
  printer->SetDeviceName(path);
  printer->SetDescription(description);
  _mode = eAddingPrinter;
  return printer;
}

void ZAVPrinterManagerFrame::OpenConfigureDialog(ZAVPrinter* printer) {
  if (GetConfigureDialog() || !printer) return;
  _pendingPrinter = ZAVPrinter_var(printer);
  auto* dialog = new ZAVPrinterConfigureDialog(_parentDialog, "PrinterConfigureDialog", *printer, 0x40200);
  dialog->SetFather(this);
  AddAnalyseNotificationCB(dialog, dialog->GetDiaOKNotification(), &ZAVPrinterManagerFrame::cb_OKConfigureDlg,
                           nullptr);
  AddAnalyseNotificationCB(dialog, dialog->GetDiaCANCELNotification(),
                           &ZAVPrinterManagerFrame::cb_CancelConfigureDlg, nullptr);
  _configureDialog = dialog;
  dialog->SetVisibility(ZAVDlgShow);
}

void ZAVPrinterManagerFrame::DisplayZAVEXDriver() {
  // While a configuration is open, its printer and mode stand: its OK would else add
  // the printer configured as a new one (refused), and its changes would be lost.
  if (!_parentDialog || GetConfigureDialog()) return;
  ZAVPrinter_var printer = CreatePrinterToAdd();
  OpenConfigureDialog(printer.get());
}

void ZAVPrinterManagerFrame::DisplayConnectToPrinterWindows() {
  if (!_parentDialog) return;
  ConnectToPrinterDlg(nullptr, 0);
  UpdatePrinterList(1);
}

void ZAVPrinterManagerFrame::DisplayExternalPrinterSetup() {
  ZAVIPrinterManager* external = ZAVPrinterManager::GetIPrinterManager();
  if (!_parentDialog || !external) return;
  ZAVDialog* dialog = nullptr;
  if (external->CreateSetupDialog(_parentDialog, dialog) < 0 || !dialog) return;
  // Its window close travels up its fathers: through this frame, which then reads
  // the printers again.
  dialog->SetFather(this);
  AddAnalyseNotificationCB(dialog, ZAVDlgWindCloseNotification::ClassName(),
                           [this](ZAVCommand* sender, ZAVNotification* n, void* data) { cb_AddPrinter(sender, n, data); },
                           nullptr);
  dialog->SetVisibility(ZAVDlgShow);
}

int ZAVPrinterManagerFrame::AddZAVEXDriver() {
  ZAVPrinter* p = _pendingPrinter.get();
  const int index = p ? ZAVPrinterManager::CreatePrinter(p) : -1;
  ZAVPrinter* added = ZAVPrinterManager::GetPrinterFromIndex(index);
  if (!added) {
    const ZAVUnicodeString name = p ? p->GetDescription() : ZAVUnicodeString();
    AskBox("PrinterNotCreated", kErrorStyle,
           Message("PrinterNotCreated.Message", "The printer \"/p1\" cannot be added: its name is empty or used.",
                   &name),
           Message("PrinterNotCreated.Title", "Add Printer"));
    return -1;
  }
  added->SetDriverUnix(1);
  ReportNotSaved(added->SaveDescription(), added->GetDescription());
  return index;
}

void ZAVPrinterManagerFrame::cb_PrinterToAdd(ZAVCommand*, ZAVNotification*, void*) {
  if (!_parentDialog) return;
  auto* dialog = new ZAVAddPrinterDialog(_parentDialog, "AddPrinterDialog");
  dialog->SetFather(this);
  AddAnalyseNotificationCB(dialog, dialog->GetWindCloseNotification(),
                           &ZAVPrinterManagerFrame::cb_AddPrinterDialogClosed, nullptr);
  _addPrinterDialog = dialog;
  dialog->SetVisibility(ZAVDlgShow);
  for (ZAVDlgMenuItem* item : {_removeItem, _testItem, _configureItem, _setAsDefaultItem, _exportItem})
    if (item) item->SetSensitivity(ZAVDlgDisable);
}

void ZAVPrinterManagerFrame::cb_AddPrinterDialogClosed(ZAVCommand* sender, ZAVNotification*, void*) {
  if (sender == _addPrinterDialog) _addPrinterDialog = nullptr;
}

void ZAVPrinterManagerFrame::cb_AddPrinter(ZAVCommand*, ZAVNotification*, void*) {
  if (!GetConfigureDialog()) _configureDialog = nullptr;
  UpdatePrinterList(1);
}

void ZAVPrinterManagerFrame::cb_OKConfigureDlg(ZAVCommand* sender, ZAVNotification*, void*) {
  // A new description that replaced another printer changed the list's shape.
  if (_mode == eConfiguring && sender && sender == GetConfigureDialog() &&
      static_cast<ZAVPrinterConfigureDialog*>(_configureDialog)->HasReplacedPrinter())
    _mode = eRereadAll;
  if (ZAVPrinter* p = _pendingPrinter.get()) {
    if (_mode == eAddingPrinter) {
      if (AddZAVEXDriver() >= 0) UpdatePrinterList(1);
    } else {
      HRESULT saved = p->SaveDescription();
      if (_mode == eConfiguring) {
        // The line of the printer configured, wherever the selection went since.
        const ZAVListPtrZAVPrinter& printers = ZAVPrinterManager::GetPrinterList();
        for (int line = 0; line < printers.Size(); ++line)
          if (printers[line + 1] == p) {
            SetDescriptionCell(line, *p);
            _list->SetColumnItemWithLock(kDriverColumn, DriverText(*p), line, kLineFlags);
          }
      } else if (_mode == eRereadAll) {
        UpdatePrinterList(1);
      }
      // The default is stored by its description: a renamed default is stored again.
      if (p == ZAVPrinterManager::GetDefaultPrinter() && SUCCEEDED(saved))
        saved = ZAVPrinterManager::SaveDefaultPrinter();
      ReportNotSaved(saved, p->GetDescription());
    }
    _pendingPrinter = ZAVPrinter_var();
  }
  _configureDialog = nullptr;
  _mode = eIdle;
}

void ZAVPrinterManagerFrame::cb_CancelConfigureDlg(ZAVCommand*, ZAVNotification*, void*) {
  _pendingPrinter = ZAVPrinter_var();
  _configureDialog = nullptr;
  _mode = eIdle;
}

void ZAVPrinterManagerFrame::cb_CloseConfigure(ZAVCommand*, ZAVNotification*, void*) {
  _configureDialog = nullptr;
  UpdatePrinterList(0);
}

// ------------------------------------------------------------------ import

void ZAVPrinterManagerFrame::cb_PrinterToImport(ZAVCommand*, ZAVNotification*, void*) { OpenImportFileBox(); }

void ZAVPrinterManagerFrame::OpenImportFileBox() {
  if (_importFileBox && ZAVCommand::IsAlive(_importFileBox)) return;
  auto* box = new ZAVDlgStdFile(this, "ImportFileSelect", 0x200, 0);
  const ZAVUnicodeString description = Message("ImportFileExtDesc", ""), pattern("*.xml");
  box->SetFilterStrings(&description, &pattern, 1);
  const ZAVUnicodeString folder = StartFolder();
  if (!folder.IsEmpty()) box->SetDirectory(folder);
  box->SetFileName(pattern);
  AddAnalyseNotificationCB(box, box->GetDiaOKNotification(), &ZAVPrinterManagerFrame::cb_ImportFileDlgOK, nullptr);
  AddAnalyseNotificationCB(box, box->GetDiaCANCELNotification(), &ZAVPrinterManagerFrame::cb_ImportFileDlgCancel,
                           nullptr);
  _importFileBox = box;
  box->SetVisibility(ZAVDlgShow);
}

void ZAVPrinterManagerFrame::cb_ImportFileDlgCancel(ZAVCommand*, ZAVNotification*, void*) {
  if (!_importFileBox) return;
  ZAVDlgFile* box = _importFileBox;
  _importFileBox = nullptr;
  box->RequestDelayedDestruction();
}

void ZAVPrinterManagerFrame::cb_ImportFileDlgOK(ZAVCommand*, ZAVNotification*, void*) {
  if (!_importFileBox) return;
  ZAVDlgFile* box = _importFileBox;
  _importFileBox = nullptr;
  const ZAVUnicodeString path = box->GetSelection();
  box->RequestDelayedDestruction();

  auto refused = [this, &path](const std::string& why) {
    const ZAVUnicodeString params[] = {path, ZAVUnicodeString(why)};
    AskBox("ImportFailed", kErrorStyle,
           ZAVDlgHelpers::CatalogText(kCatalog, "ImportFailed.Message", "No printer was imported from /p1: /p2.",
                                      params, 2),
           Message("ImportFailed.Title", "Import Printer"));
  };
  // The file is read and checked whole before anything changes; a refusal says why.
  auto temporary = ZAVPrinter_var::Adopt(new ZAVPrinter);
  temporary->SetDeviceName(path);
  temporary->SetDriverUnix(1);
  std::string why;
  if (!ZAVIsValidPath(path)) {
    refused("the path is not valid");
    return;
  }
  // Such a name is a printer of the store, never a file to read.
  if (ZAVIsPrinterSettingName(path)) {
    refused("the file name holds \"Setting :\", the mark of a stored printer");
    return;
  }
  if (FAILED(ZAVReadPrinterXmlFile(path.Str(), *temporary.get(), why))) {
    refused(why);
    return;
  }
  const ZAVUnicodeString description = temporary->GetDescription();
  // The configuration's name check decides, with its own boxes; a refused name
  // lets the user choose another file.
  unsigned char accepted = 0;
  {
    auto* check = new ZAVPrinterConfigureDialog(_parentDialog, "PrinterConfigureDialog", *temporary.get(), 0);
    accepted = check->ValidatePrinterName(nullptr, description, nullptr);
    ZAVCommandDeletion(check);
  }
  if (!accepted) {
    OpenImportFileBox();
    return;
  }

  // A printer of that description (one of the store: the name check refuses the
  // others) is replaced, but only once the new one is in: it is taken out of the
  // way, and put back when the import fails.
  const int existing = ZAVPrinterManager::GetPrinterIndex(description);
  // Only an unlocked printer gets here, so there is no lock to put back.
  std::optional<ZAVPrinter> kept;
  const bool keptDefault = existing >= 0 && existing == ZAVPrinterManager::GetDefaultPrinterIndex();
  if (existing >= 0) {
    kept = *ZAVPrinterManager::GetPrinterFromIndex(existing);
    ZAVPrinterManager::RemovePrinter(existing);
  }
  if (ZAVPrinterManager::importPrinter(path, &why) < 0) {
    if (kept) {
      auto back = ZAVPrinter_var::Adopt(new ZAVPrinter(*kept));
      const int index = ZAVPrinterManager::CreatePrinter(back.get());
      if (index >= 0) {
        back->SaveDescription();
        if (keptDefault) ZAVPrinterManager::SetDefaultPrinterIndex(index);
      }
    }
    UpdatePrinterList(1);
    refused(why);
    return;
  }
  // The printer that replaced the default is the default, as its line shows.
  if (keptDefault) ZAVPrinterManager::SetDefaultPrinterIndex(ZAVPrinterManager::GetPrinterIndex(description));
  UpdatePrinterList(1);
}
