// The printer panel: construction and controls, the offered list (group ∩ filter),
// the printer choice, the properties paths, print to file, and the external
// printer's status with its time-out.
#include "ZAVPrinterDialog.h"
#include "ZAVApplication.h"
#include "ZAVClassReset.h"
#include "ZAVDlgHelpers.h"
#include "ZAVDlgNotify.h"
#include "ZAVEnvironment.h"
#include "ZAVIPrinterManager.h"
#include "ZAVPrintFileGenerator.h"
#include "ZAVPrintFilesNamesSelect.h"
#include "ZAVPrintModifyNotificationInstances.h"
#include "ZAVPrintOutputExtensions.h"
#include "ZAVPrintRastProperties.h"
#include "ZAVPrintSheetVariable.h"
#include "ZAVPrinterConfigureDialog.h"
#include "ZAVPrinterFilterDialog.h"
#include "ZAVPlaceIndex.h"
#include "ZAVPrinterManager.h"
#include "ZAVWinSpooler.h"
#include <vector>

// Lets the user choose a printer, narrows the choice by group and filter, and holds the
// print-to-file settings. The printers offered are those found in both _groupPrinters and
// _filterTable; they are kept in _offered in the order of the combo's lines, so a selected line
// leads back to a printer index. A choice becomes the default printer of ZAVPrinterManager, and
// status and schedule texts are asked for that default. Filter, group and file settings are
// static, so a later panel starts from them. The lists must be built before the controls, and the
// controls before InitDialog fills them.
ZAV_IMPLEMENT_CLASS(ZAVPrinterDialog, ZAVDlgFrame, "Velorin")

// Made and destroyed by the print dialog module's load (ZAVPrintDialogModule.cpp).
ZAVDialogPrintParameters* ZAVPrinterDialog::_DlgParameters = nullptr;
// The filter is remembered by device name, because an index means something just for the printer
// list it was taken from. UpdateFilteredPrinterIndexTab turns the names back into indices.
ZAVListValZAVUnicodeString ZAVPrinterDialog::_filteredPrinterNameList;
int ZAVPrinterDialog::_isPrintersFiltred = 0;
int ZAVPrinterDialog::_groupIndex = 0;
ZAVUnicodeString ZAVPrinterDialog::_oldPrintToFileName;
// Written by GetPrintToFileState and SetPrintToFileState, not by cb_PrintToFile. A tick made by
// the user therefore reaches the next panel once the state has been read through the getter.
unsigned long ZAVPrinterDialog::_oldPrintToFileState = ZAVDlgUncheck;
unsigned long ZAVPrinterDialog::_oldPrintToOneFileState = ZAVDlgUncheck;
ZAVUnicodeString ZAVPrinterDialog::_printToFileDefaultDir;
int ZAVPrinterDialog::_printToOneFile = 0;
// Shared by the panels, while _timeoutArmed belongs to one of them. The code decides on the member
// flag; this value follows it.
int ZAVPrinterDialog::_timeout = 0;

namespace {

// Puts the static members back to their initial values. The _DlgParameters object is kept and just
// gets a copy count of 1, since its lifetime is managed elsewhere. A static member added to the
// class needs a line here too, or its value outlives the reset.
const ZAVClassReset s_reset("ZAVPrinterDialog", [] {
  if (ZAVPrinterDialog::_DlgParameters) ZAVPrinterDialog::_DlgParameters->SetNbCopy(1);
  ZAVPrinterDialog::_filteredPrinterNameList.RemoveAll();
  ZAVPrinterDialog::_isPrintersFiltred = 0;
  ZAVPrinterDialog::_groupIndex = 0;
  ZAVPrinterDialog::_oldPrintToFileName.Empty();
  ZAVPrinterDialog::_oldPrintToFileState = ZAVDlgUncheck;
  ZAVPrinterDialog::_oldPrintToOneFileState = ZAVDlgUncheck;
  ZAVPrinterDialog::_printToFileDefaultDir.Empty();
  ZAVPrinterDialog::_printToOneFile = 0;
  ZAVPrinterDialog::_timeout = 0;
});

// Thirty seconds, in milliseconds. The value is passed to RemoveTimeOut as well as to AddTimeOut,
// so both must go on using this one constant for a removal to match what was armed.
constexpr int kStatusRefreshMs = 30000;
constexpr int kMaxVisibleLines = 6;

using ZAVDlgHelpers::SetBusyCursor;
using ZAVDlgHelpers::ShowBox;

int Min(int a, int b) { return a < b ? a : b; }

}  // namespace

// ---------------------------------------------------------------- construction

ZAVPrinterDialog::ZAVPrinterDialog(ZAVDialog* parent, const ZAVString& name, uint64_t style, int wideCombo)
    : ZAVDlgFrame(parent, name, 0), _wideCombo(wideCombo) {
  // The manager's lists are read first, because every index stored below is a position in the
  // printer list as it stands after this read.
  _timeout = 0;
  ZAVPrinterManager::ReadPrinterList();
  ZAVPrinterManager::ReadGroupList();
  const int count = ZAVPrinterManager::GetPrinterCount();
  for (int i = 0; i < count; ++i) _groupPrinters.Append(i);
  // Without an active filter the names are taken afresh from the printers, so one added since the
  // last panel is offered too. With an active filter the remembered names are kept and looked up
  // in the next step.
  if (_filteredPrinterNameList.Size() == 0 || _isPrintersFiltred == 0) ResetFilterToAllPrinters();
  UpdateFilteredPrinterIndexTab();
  // None of the remembered printers exists any more. An empty filter would leave nothing to offer,
  // so it is dropped in favour of all printers.
  if (_filterTable.Size() == 0) ResetFilterToAllPrinters();
  // Has to come before CreateControls, which sizes the printer combo from _offered.
  UpdateSelectedPrinterIndexList();
  CreateControls(style);
  // Layout decides on rows and spans by testing which control pointers are set, so it follows
  // their creation. InitDialog comes after it and selects the group line, which runs
  // cb_GroupChange and can already move the default printer.
  Layout();
  InitDialog();

  // Subscribed last, so that a change of the printer list reaches cb_ReadPrinterList when the
  // controls and lists it works on exist. The cookies are kept for the destructor.
  ZAVCallbackManager& events = ZAVPrinterManager::GetInstance()->GetCallbackManager();
  _printerChangedCookie =
      events.AddCallback(this, ZAVPrinterManager::PrinterChanged, &ZAVPrinterDialog::cb_ReadPrinterList, nullptr);
  // The schedule controls exist just when the external manager reported scheduling at
  // construction; without them there is no text to refresh and no subscription is needed.
  if (_schedule1)
    _extendedOptionsCookie = events.AddCallback(this, ZAVPrinterManager::ExtendedOptionsInfoChanged,
                                                &ZAVPrinterDialog::cb_SchedulingChanged, nullptr);
  if (count == 0) SetSensitivity(ZAVDlgDisable);
}

ZAVPrinterDialog::~ZAVPrinterDialog() {
  // Whatever the armed state says, no time-out of this panel may outlive it.
  if (ZAVInteractiveApplication* app = ZAVDlgHelpers::InteractiveApplication())
    app->RemoveTimeOut(kStatusRefreshMs, this);
  // The static flag is cleared just by a panel that had armed it, so closing an idle panel doesn't
  // disturb the state of another one.
  if (_timeoutArmed) _timeout = 0;
  ZAVCallbackManager& events = ZAVPrinterManager::GetInstance()->GetCallbackManager();
  // The manager's events hold a pointer to this panel. Left registered, they would call into a
  // destroyed object at the next printer change.
  if (_printerChangedCookie) events.RemoveCallback(_printerChangedCookie);
  if (_extendedOptionsCookie) events.RemoveCallback(_extendedOptionsCookie);
}

// Level 0 or below names this class, and a higher level is passed up with one step taken off:
// level 2 here asks the parent class for its level 1.
ZAVString ZAVPrinterDialog::GetResourceFilename(int level) const {
  return level <= 0 ? ZAVString("ZAVPrinterDialog") : ZAVDlgFrame::GetResourceFilename(level - 1);
}

void ZAVPrinterDialog::CreateControls(uint64_t style) {
  _printerName = new ZAVDlgPushButton(this, "PrinterName");
  AddAnalyseNotificationCB(_printerName, _printerName->GetPushBActivateNotification(), &ZAVPrinterDialog::cb_Filter,
                           nullptr);
  _groupList = new ZAVDlgCombo(this, "PrinterGroupList", 0x40000);
  _groupList->SetVisibleTextWidth(10);
  // One line is added for the "all printers" entry: 3 groups show 4 lines, while 9 groups would
  // need 10 and are held at 6.
  _groupList->SetVisibleLineCount(Min(ZAVPrinterManager::GetPrinterGroupCount() + 1, kMaxVisibleLines));
  AddAnalyseNotificationCB(_groupList, _groupList->GetComboSelectNotification(), &ZAVPrinterDialog::cb_GroupChange,
                           nullptr);
  _printerList = new ZAVDlgCombo(this, "PrinterList", 0x1040000);
  _printerList->SetVisibleTextWidth(_wideCombo ? 20 : 5);
  // Sizes the combo while it is still empty; its lines are added later by UpdatePrinterDialog,
  // which also sets this count again.
  _printerList->SetVisibleLineCount(Min(_offered.Size(), kMaxVisibleLines));
  AddAnalyseNotificationCB(_printerList, _printerList->GetComboSelectNotification(), &ZAVPrinterDialog::cb_Change,
                           nullptr);
  _properties = new ZAVDlgPushButton(this, "Properties");
  AddAnalyseNotificationCB(_properties, _properties->GetPushBActivateNotification(), &ZAVPrinterDialog::cb_Configure,
                           nullptr);

  // Style 1 builds the panel without the print-to-file controls. Their pointers then stay null,
  // which is why the methods below test them and fall back on the static values.
  if (style != 1) {
    const bool toFile = _oldPrintToFileState == ZAVDlgCheck;
    _printToFileButton = new ZAVDlgCheckButton(this, "PrintToFile");
    AddAnalyseNotificationCB(_printToFileButton, _printToFileButton->GetChkBModifyNotification(),
                             &ZAVPrinterDialog::cb_PrintToFile, nullptr);
    _printToOneFileButton = new ZAVDlgCheckButton(this, "PrintToOneFile");
    AddAnalyseNotificationCB(_printToOneFileButton, _printToOneFileButton->GetChkBModifyNotification(),
                             &ZAVPrinterDialog::cb_PrintToOneFile, nullptr);
    _editor = new ZAVDlgEditor(this, "Editor");
    _editor->DefineContentsAsFilePath();
    _fileName = new ZAVDlgPushButton(this, "FileName");
    AddAnalyseNotificationCB(_fileName, _fileName->GetPushBActivateNotification(), &ZAVPrinterDialog::cb_FileName,
                             nullptr);
    // The check buttons notify as they are set; the callbacks need all four made.
    _printToFileButton->SetState(_oldPrintToFileState == ZAVDlgCheck ? ZAVDlgCheck : ZAVDlgUncheck, 1);
    _printToOneFileButton->SetSensitivity(ZAVDlgEnable);
    _printToOneFileButton->SetState(_printToOneFile == 1 ? ZAVDlgCheck : ZAVDlgUncheck, 1);
    // Needs _editor to exist. The argument is the same static string that the method assigns to,
    // which works because the replaced text is built before the assignment.
    SetPrintToFilePath(_oldPrintToFileName);
    // Set directly from the remembered state as well, so that the field and its button are right
    // whether or not setting the check button led to a callback.
    _editor->SetSensitivity(toFile ? ZAVDlgEnable : ZAVDlgDisable);
    _fileName->SetSensitivity(toFile ? ZAVDlgEnable : ZAVDlgDisable);
  }
  CreateExternalControls();
}

void ZAVPrinterDialog::CreateExternalControls() {
  // Leaves all status and schedule pointers null when no external printer is listed. The return
  // also guards the external pointer used further down, which is null when there is no external
  // manager.
  if (!ExternalManagerListsPrinters()) return;
  ZAVIPrinterManager* external = ZAVPrinterManager::GetIPrinterManager();
  // The default printer is asked, not the selection, because the printer combo has no lines yet at
  // this point of the construction.
  const ZAVPrinter* printer = ZAVPrinterManager::GetDefaultPrinter();
  const bool isExternal = printer && printer->IsExternal();
  _status = new ZAVDlgLabel(this, "Status");
  _status1 = new ZAVDlgLabel(this, "Status1");
  _statusMore = new ZAVDlgPushButton(this, "StatusMore");
  AddAnalyseNotificationCB(_statusMore, _statusMore->GetPushBActivateNotification(), &ZAVPrinterDialog::cb_Status,
                           nullptr);
  if (isExternal) _status1->SetTitle(ExternalText(false));
  // A result of 0 means that scheduling is available. The schedule row is created on that answer
  // alone, even if the current default printer is not external, so that it can be enabled when an
  // external one is chosen.
  const bool scheduling = external->CheckScheduling() == 0;
  if (scheduling) {
    _schedule = new ZAVDlgLabel(this, "Schedule");
    _schedule->SetVisibility(ZAVDlgHide);
    _schedule1 = new ZAVDlgLabel(this, "Schedule1");
    _scheduling = new ZAVDlgPushButton(this, "Scheduling");
    AddAnalyseNotificationCB(_scheduling, _scheduling->GetPushBActivateNotification(), &ZAVPrinterDialog::cb_Schedule,
                             nullptr);
    if (isExternal) _schedule1->SetTitle(ExternalText(true));
  }
  const unsigned long s = isExternal ? ZAVDlgEnable : ZAVDlgDisable;
  const unsigned long v = isExternal ? ZAVDlgShow : ZAVDlgHide;
  // Status texts change without any action in the panel, so the periodic refresh starts along with
  // the first text. For a default that isn't external nothing is armed.
  if (isExternal) ArmTimeOut();
  _status->SetSensitivity(s);
  _status1->SetVisibility(v);
  _status1->SetSensitivity(s);
  _statusMore->SetSensitivity(s);
  if (scheduling) {
    _schedule->SetSensitivity(s);
    _schedule1->SetVisibility(v);
    _schedule1->SetSensitivity(s);
    _scheduling->SetSensitivity(s);
  }
}

void ZAVPrinterDialog::Layout() {
  // Rows: the printer choice, print to file, status, schedule. Without the
  // print-to-file row the buttons take one right-hand column.
  const bool toFile = _printToFileButton != nullptr;
  // With the print-to-file row the grid has columns 0 to 4: FileName stands in column 3 and
  // PrintToOneFile in column 4, so the buttons of the other rows start at 3 and span 2 to cover
  // both. Without that row column 4 is unused and a span of 1 is enough.
  const int right = 3, rightSpan = toFile ? 2 : 1;
  _printerName->SetGridConstraints(0, 0);
  _groupList->SetGridConstraints(0, 1);
  _printerList->SetGridConstraints(0, 2);
  _properties->SetGridConstraints(0, right, rightSpan);
  if (toFile) {
    _printToFileButton->SetGridConstraints(1, 0);
    _editor->SetGridConstraints(1, 1, 2);
    _fileName->SetGridConstraints(1, 3);
    _printToOneFileButton->SetGridConstraints(1, 4);
  }
  if (_status) {
    _status->SetGridConstraints(2, 0);
    _status1->SetGridConstraints(2, 1, 2);
    _statusMore->SetGridConstraints(2, right, rightSpan);
  }
  if (_schedule) {
    _schedule->SetGridConstraints(3, 0);
    _schedule1->SetGridConstraints(3, 1, 2);
    _scheduling->SetGridConstraints(3, right, rightSpan);
  }
}

// ---------------------------------------------------------------- lists

void ZAVPrinterDialog::UpdateFilteredPrinterIndexTab() {
  // Each kept name goes to the first printer of that device name. The printers are
  // indexed in one pass over them, with no node per printer, so a long filtered list
  // costs no more than the printers do.
  const int count = ZAVPrinterManager::GetPrinterCount();
  auto nameOf = [](size_t index) -> const std::string& {
    return ZAVPrinterManager::GetPrinterFromIndex(static_cast<int>(index))->GetDeviceName().Str();
  };
  ZAVPlaceIndex firstIndex(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) firstIndex.Add(nameOf(static_cast<size_t>(i)), static_cast<size_t>(i), nameOf);
  _filterTable.RemoveAll();
  ZAVListValZAVUnicodeString kept;
  for (const ZAVUnicodeString& name : _filteredPrinterNameList) {
    if (const size_t found = firstIndex.Find(name.Str(), nameOf); found != ZAVPlaceIndex::npos) {
      _filterTable.Append(static_cast<int>(found));
      kept.Append(name);
    }
  }
  // Replaced after the loop, since the loop iterates over this very list. Afterwards names and
  // _filterTable have the same length and order.
  _filteredPrinterNameList = kept;
}

void ZAVPrinterDialog::ResetFilterToAllPrinters() {
  _filterTable.RemoveAll();
  _filteredPrinterNameList.RemoveAll();
  for (int i = 0; i < ZAVPrinterManager::GetPrinterCount(); ++i) {
    _filterTable.Append(i);
    _filteredPrinterNameList.Append(ZAVPrinterManager::GetPrinterFromIndex(i)->GetDeviceName());
  }
  // Marks the state as unfiltered, so the next panel rebuilds the list from the printers it finds
  // instead of holding on to these names.
  _isPrintersFiltred = 0;
}

// Builds the intersection in the order of the group, not of the filter. Filter [4, 1] with group
// [0, 1, 2, 4] marks places 1 and 4 and offers [1, 4]. Printers repeated in the filter add
// nothing, because a mark is simply set twice.
void ZAVPrinterDialog::UpdateSelectedPrinterIndexList() {
  _offered.RemoveAll();
  // The filter's printers as one mark per index: no node per printer.
  std::vector<bool> filtered;
  for (int index : _filterTable) {
    if (index < 0) continue;
    if (static_cast<size_t>(index) >= filtered.size()) filtered.resize(static_cast<size_t>(index) + 1);
    filtered[static_cast<size_t>(index)] = true;
  }
  for (int index : _groupPrinters)
    if (index >= 0 && static_cast<size_t>(index) < filtered.size() && filtered[static_cast<size_t>(index)])
      _offered.Append(index);
}

void ZAVPrinterDialog::SetFatherOKApply(unsigned long sensitivity) {
  // Only a plain window (the print dialog's envelope) has its OK and Apply set.
  ZAVDialog* window = GetFatherWindow();
  // The class name must be equal, so a window of a class derived from ZAVDlgDialog is left alone.
  // This test is also what makes the cast below valid.
  if (!window || window == this || ZAVString(window->IsA()) != ZAVString(ZAVDlgDialog::ClassName())) return;
  auto* dialog = static_cast<ZAVDlgDialog*>(window);
  dialog->SetOKSensitivity(sensitivity);
  dialog->SetAPPLYSensitivity(sensitivity);
}

// Refills the printer combo from _offered and brings OK, Apply and Properties in line with whether
// there is anything to print on. It moves just the shown line; callers that want the default
// printer to follow call MoveDefaultTo afterwards.
void ZAVPrinterDialog::UpdatePrinterDialog() {
  if (!_printerList) return;
  _printerList->ClearLine();
  if (_offered.Size() > 0) {
    for (int index : _offered)
      if (const ZAVPrinter* p = ZAVPrinterManager::GetPrinterFromIndex(index))
        _printerList->SetLine(p->GetDescription(), p->GetIconName(), -1, 64);
    _printerList->SetVisibleLineCount(Min(_offered.Size(), kMaxVisibleLines));
    SetFatherOKApply(ZAVDlgEnable);
    _properties->SetSensitivity(ZAVDlgEnable);
    // The line of the default printer; when the default is not offered, the first
    // line, so that the line shown is the printer a choice would make default.
    const int line = _offered.Locate(ZAVPrinterManager::GetDefaultPrinterIndex()) - 1;
    _printerList->SetSelect(line >= 0 ? line : 0, 0);
    return;
  }
  // The warning is for a group or filter that leaves nothing although printers exist. With no
  // printer at all the box is skipped here; cb_ReadPrinterList has its own message for that case.
  if (ZAVPrinterManager::GetPrinterCount() > 0)
    if (ZAVInteractiveApplication* app = ZAVDlgHelpers::InteractiveApplication())
      ShowBox(app, "NoPrinterInGroup", 0x4140200, "No printers is selected, printing is \ntherefore not allowed.",
              "Warning");
  SetFatherOKApply(ZAVDlgDisable);
  _properties->SetSensitivity(ZAVDlgDisable);
}

void ZAVPrinterDialog::InitDialog() {
  if (!_groupList) return;
  _groupList->ClearLine();
  _groupList->SetLine(ZAVDlgHelpers::Text(this, "AllPrinter", "General"), -1, 64);
  for (int i = 0; i < ZAVPrinterManager::GetPrinterGroupCount(); ++i)
    _groupList->SetLine(ZAVPrinterManager::GetPrinterGroupNameFromIndex(i), -1, 64);
  UpdatePrinterDialog();
  // A remembered group that no longer exists falls back to all printers.
  if (_groupIndex < 0 || _groupIndex >= _groupList->GetLineCount()) _groupIndex = 0;
  // The argument 1 makes the selection notify, so cb_GroupChange rebuilds _groupPrinters and
  // _offered for the chosen group. This is what puts the lists right after the printers have
  // changed.
  _groupList->SetSelect(_groupIndex, 1);
}

int ZAVPrinterDialog::OfferedIndexAtSelection() const {
  if (!_printerList) return 0;
  const int position = _printerList->GetSelect() + 1;
  return position >= 1 && position <= _offered.Size() ? _offered[position] : 0;
}

void ZAVPrinterDialog::RememberPreviousDefault() {
  // The first default seen is kept through later changes, until
  // SetPreviousDefaultPrinterIndexToNULL clears it. Going from 3 to 5 to 1 still leaves 3. An
  // unset value is separate from index 0, which is a real printer.
  if (!_previousDefaultPrinter) _previousDefaultPrinter = ZAVPrinterManager::GetDefaultPrinterIndex();
}

// Returns 1 when the default really changed and 0 otherwise, which lets cb_GroupChange send its
// notification just for a real change.
int ZAVPrinterDialog::MoveDefaultTo(int index) {
  // Nothing is offered, so nothing was chosen: the default stays.
  if (_offered.Size() == 0 || index == ZAVPrinterManager::GetDefaultPrinterIndex()) return 0;
  const int before = ZAVPrinterManager::GetDefaultPrinterIndex();
  if (!ZAVPrinterManager::SetDefaultPrinterIndex(index)) return 0;
  // Stored after the manager has accepted the new index, so a refused change leaves no previous
  // default behind.
  if (!_previousDefaultPrinter) _previousDefaultPrinter = before;
  return 1;
}

// ---------------------------------------------------------------- printer choice

void ZAVPrinterDialog::cb_GroupChange(ZAVCommand*, ZAVNotification*, void*) {
  if (!_groupList) return;
  const int s = _groupList->GetSelect();
  // A combo without a selection counts as "all printers". The value is static, so the next panel
  // opens on the same group if that line still exists.
  _groupIndex = s < 0 ? 0 : s;
  _groupPrinters.RemoveAll();
  if (_groupIndex == 0) {
    for (int i = 0; i < ZAVPrinterManager::GetPrinterCount(); ++i) _groupPrinters.Append(i);
  } else {
    ZAVPrinterManager::GetPrinterGroupListFromIndex(_groupIndex - 1, _groupPrinters);
  }
  UpdateSelectedPrinterIndexList();
  UpdatePrinterDialog();
  // UpdatePrinterDialog may have fallen back to the first line because the old default is outside
  // the new group. The default then moves to the printer shown, so that what the user sees is what
  // will be used.
  if (_printerList && MoveDefaultTo(OfferedIndexAtSelection())) SendNotification(this, GetModifyNotification());
}

void ZAVPrinterDialog::cb_Change(ZAVCommand*, ZAVNotification*, void*) {
  if (!_printerList) return;
  SetBusyCursor();
  // Must run before the default is set, or the new printer would be recorded as the previous one.
  RememberPreviousDefault();
  if (_offered.Size() > 0) ZAVPrinterManager::SetDefaultPrinterIndex(OfferedIndexAtSelection());
  // Comes after the new default is in place, because the status texts are asked for the default
  // printer. The notification goes last, so listeners find choice and controls settled.
  FollowExternalDefault();
  SendNotification(this, GetModifyNotification());
}

void ZAVPrinterDialog::cb_Filter(ZAVCommand*, ZAVNotification*, void*) {
  auto* filter = new ZAVPrinterFilterDialog(this, "PrinterFilterDialog");
  filter->SetVisibility(ZAVDlgShow);
}

// Takes over a new filter given as printer indices. The whole set is checked before anything is
// changed, so one index out of range leaves the old filter intact. A null pointer or an empty set
// is ignored as well.
void ZAVPrinterDialog::SetPrinterFilter(const int* indices, int count) {
  if (!indices || count <= 0) return;
  const int printers = ZAVPrinterManager::GetPrinterCount();
  for (int k = 0; k < count; ++k)
    if (indices[k] < 0 || indices[k] >= printers) return;
  _filterTable.RemoveAll();
  _filteredPrinterNameList.RemoveAll();
  for (int k = 0; k < count; ++k) {
    _filterTable.Append(indices[k]);
    _filteredPrinterNameList.Append(ZAVPrinterManager::GetPrinterFromIndex(indices[k])->GetDeviceName());
  }
  UpdateSelectedPrinterIndexList();
  UpdatePrinterDialog();
  // As many indices as printers counts as no filter. The next panel then offers all printers,
  // including ones added in the meantime, where a true filter would keep to its names.
  _isPrintersFiltred = count < printers ? 1 : 0;
  if (_printerList) {
    MoveDefaultTo(OfferedIndexAtSelection());
    FollowExternalDefault();
  }
}

// Selects a printer by name, provided that the group and filter currently offer it; an unknown or
// hidden one changes nothing. The selection is set without notifying, so cb_Change doesn't run and
// the default is moved here.
void ZAVPrinterDialog::SetOutputPrinter(const ZAVUnicodeString& name) {
  const int index = ZAVPrinterManager::GetPrinterIndex(name);
  const int position = index < 0 ? 0 : _offered.Locate(index);
  if (position < 1 || !_printerList) return;
  _printerList->SetSelect(position - 1, 0);
  MoveDefaultTo(index);
}

void ZAVPrinterDialog::cb_ReadPrinterList(ZAVCallbackEvent, void*, ZAVNotification*, void*, ZAVCallbackId) {
  if (!_printerList) return;
  _printerList->ClearLine();
  if (ZAVPrinterManager::GetPrinterCount() == 0) {
    ShowBox(this, "NoPrinter", 0x4140200,
            "No printers is defined, printing is \ntherefore not allowed. Please use \nPrinter Setup to add printers.",
            "Warning");
    SetSensitivity(ZAVDlgDisable);
    SetFatherOKApply(ZAVDlgDisable);
    _printerList->SetVisibleLineCount(0);
    _offered.RemoveAll();
    // The indices are dropped but _filteredPrinterNameList is kept, so the filter can be found
    // again by name when printers return.
    _filterTable.RemoveAll();
    SendNotification(this, GetModifyNotification());
    return;
  }
  // Indices may have moved: the filter is found again by its printers' names, and a
  // filter none of whose printers is left offers every printer.
  UpdateFilteredPrinterIndexTab();
  if (_filterTable.Size() == 0) ResetFilterToAllPrinters();
  SetSensitivity(ZAVDlgEnable);
  // All printers again: the group line 0, whose selection refills both lists.
  _groupIndex = 0;
  // Read before InitDialog, which fills the group combo from it.
  ZAVPrinterManager::ReadGroupList();
  InitDialog();
  SendNotification(this, GetModifyNotification());
}

// ---------------------------------------------------------------- reading

int ZAVPrinterDialog::GetCopies() const { return _DlgParameters ? _DlgParameters->GetNbCopy() : 1; }

// Stores the count in the shared parameters as given and, for a printer without its own driver, in
// the driver's settings block too. An empty printer or one with its own driver gets no block. A
// count of 0 becomes 1 in the block, and 40000 becomes 32767.
void ZAVPrinterDialog::SetCopies(int copies) {
  if (_DlgParameters) _DlgParameters->SetNbCopy(copies);
  const ZAVPrinter printer = GetCurrentPrinter();
  if (printer.IsEmpty() || printer.IsDriverUnix() == 1) return;
  if (ZAVDevMode* devMode = ZAVGetPrinterDevMode(printer)) {
    // The block holds 16 bits: a count it cannot hold is brought into its range.
    devMode->dmCopies = static_cast<int16_t>(copies < 1 ? 1 : copies > 32767 ? 32767 : copies);
    // A driver takes dmCopies into account when this bit is set in dmFields; without it the count
    // written above could be ignored.
    devMode->dmFields |= ZAVDM_COPIES;
  }
}

// Returns a copy, so a change to the result doesn't reach the manager's printer. Code that has to
// save or edit the printer takes the pointer from GetPrinterFromIndex instead. An empty printer
// stands for "none", which callers can test with IsEmpty.
ZAVPrinter ZAVPrinterDialog::GetCurrentPrinter() const {
  static const ZAVPrinter empty;
  if (ZAVPrinterManager::GetPrinterCount() < 1 || !_printerList) return empty;
  const ZAVPrinter* printer = ZAVPrinterManager::GetPrinterFromIndex(OfferedIndexAtSelection());
  return printer ? *printer : empty;
}

ZAVNotification* ZAVPrinterDialog::GetModifyNotification() { return GetZAVPrinterDialogModifyNotificationInstance(); }

// On E_FAIL the index is left untouched, so the caller must look at the result before using it.
HRESULT ZAVPrinterDialog::GetPreviousDefaultPrinterIndex(int& index) const {
  if (!_previousDefaultPrinter) return E_FAIL;
  index = *_previousDefaultPrinter;
  return S_OK;
}

void ZAVPrinterDialog::SetPreviousDefaultPrinterIndexToNULL() { _previousDefaultPrinter.reset(); }

// ---------------------------------------------------------------- properties

void ZAVPrinterDialog::cb_Configure(ZAVCommand*, ZAVNotification*, void*) {
  SetBusyCursor();
  const int index = OfferedIndexAtSelection();
  ZAVPrinter* printer = ZAVPrinterManager::GetPrinterFromIndex(index);
  if (!printer) return;
  ZAVIPrinterManager* external = ZAVPrinterManager::GetIPrinterManager();
  // Three kinds of printer take three ways: an external one gets the dialog of its manager, one
  // without its own driver gets the system's property sheet, and the rest get
  // ZAVPrinterConfigureDialog. The external test comes first and returns in both outcomes.
  if (external && printer->IsExternal()) {
    ZAVDialog* dialog = nullptr;
    if (external->CreateConfigureDialog(this, *printer, dialog) == 0 && dialog) {
      dialog->SetVisibility(ZAVDlgShow);
      return;
    }
    ShowBox(this, "Error", 0x10100000, external->GetLastErrorText(), "Printer Manager Error");
    return;
  }
  if (!printer->IsDriverUnix()) {
    ZAVPrinterHandle handle = nullptr;
    ZAVPrinterDefaults defaults;
    defaults.DesiredAccess = ZAVPRINTER_ACCESS_USE;
    if (!OpenPrinterW(printer->GetDeviceName(), &handle, &defaults)) {
      ShowBox(this, "UpdatePrinterConfiguration", 0x10140200, "Insufficient rights to update printer properties.",
              "Printer Properties");
      return;
    }
    ZAVDevMode* devMode = ZAVGetPrinterDevMode(*printer);
    // The same block is passed as input and output, so the sheet opens with the current settings
    // and writes the accepted ones back in place.
    const long answer = AdvancedDocumentPropertiesW(nullptr, handle, printer->GetDeviceName(), devMode, devMode);
    // Closed before the answer is examined, so a cancelled sheet doesn't leave the handle open. An
    // answer of 1 means OK; any other ends here with no notification sent.
    ClosePrinter(handle);
    if (answer != 1) return;
    ZAVPrinterManager::RetrievePrinterDescription(index);
    // Looked up again by index, so that the form and copies below are taken from the description
    // just retrieved and not through the earlier pointer.
    printer = ZAVPrinterManager::GetPrinterFromIndex(index);
    if (!printer) return;
    ZAVPrintParameters parameters = ZAVPrinterManager::GetDefaultParameters();
    parameters.SetCurrentForm(printer->GetDefaultForm());
    // Brings the copy count set in the driver's sheet into the shared parameters, so that
    // GetCopies agrees with it.
    if (ZAVDevMode* after = ZAVGetPrinterDevMode(*printer)) SetCopies(after->dmCopies);
    ZAVPrinterManager::SetDefaultParameters(parameters);
    SendNotification(this, GetModifyNotification());
    return;
  }
  // An own-driver printer opens the printer configuration dialog on the manager's
  // own printer; its OK comes back to cb_OKConfigureDlg, which saves the printer.
  auto* configure = new ZAVPrinterConfigureDialog(this, "PrinterConfigureDialog", *printer, 0);
  configure->SetFather(this);
  configure->SetVisibility(ZAVDlgShow);
  AddAnalyseNotificationCB(configure, configure->GetDiaOKNotification(), &ZAVPrinterDialog::cb_OKConfigureDlg,
                           nullptr);
}

// The printer is found through the current selection, so it must be saved before InitDialog clears
// and refills the combo.
void ZAVPrinterDialog::cb_OKConfigureDlg(ZAVCommand*, ZAVNotification*, void*) {
  // The manager's own printer is saved, never a copy.
  if (ZAVPrinter* printer = ZAVPrinterManager::GetPrinterFromIndex(OfferedIndexAtSelection()))
    printer->SaveDescription();
  UpdateSelectedPrinterIndexList();
  InitDialog();
}

// ---------------------------------------------------------------- print to file

void ZAVPrinterDialog::GetPrintToFilePath(ZAVUnicodeString& path) const {
  if (_editor) _oldPrintToFileName = _editor->GetText();
  _oldPrintToFileName = ZAVPrintReplaceText(_oldPrintToFileName, "*", ZAVPrintSheetVariable);
  path = _oldPrintToFileName;
}

void ZAVPrinterDialog::SetPrintToFilePath(const ZAVUnicodeString& path) {
  // The reverse of GetPrintToFilePath: the user sees "*" where the stored path has the sheet
  // variable.
  _oldPrintToFileName = ZAVPrintReplaceText(path, ZAVPrintSheetVariable, "*");
  if (_editor) _editor->SetText(_oldPrintToFileName, 0);
}

unsigned long ZAVPrinterDialog::GetPrintToFileState() const {
  if (_printToFileButton) _oldPrintToFileState = _printToFileButton->GetState();
  return _oldPrintToFileState;
}

void ZAVPrinterDialog::SetPrintToFileState(unsigned long state) {
  _oldPrintToFileState = state;
  // The argument 1 makes the button notify, so cb_PrintToFile adjusts the path field and the
  // FileName button to the new state.
  if (_printToFileButton) _printToFileButton->SetState(state, 1);
}

void ZAVPrinterDialog::SetPrintToFileSensitivity(unsigned long s) {
  if (_printToFileButton) _printToFileButton->SetSensitivity(s);
}

int ZAVPrinterDialog::GetPrintToOneFile() const { return _printToOneFile; }

void ZAVPrinterDialog::SetPrintToOneFileState(unsigned long state) {
  _oldPrintToOneFileState = state;
  // _printToOneFile, the value that GetPrintToOneFile returns, is set through the button's
  // callback and not here.
  if (_printToOneFileButton) _printToOneFileButton->SetState(state, 1);
}

void ZAVPrinterDialog::SetPrintToOneFileSensitivity(unsigned long s) {
  if (_printToOneFileButton) _printToOneFileButton->SetSensitivity(s);
}

void ZAVPrinterDialog::cb_PrintToFile(ZAVCommand*, ZAVNotification*, void*) {
  if (!_printToFileButton || !_editor || !_fileName) return;
  if (_printToFileButton->GetState() == ZAVDlgCheck) {
    _editor->SetSensitivity(ZAVDlgEnable);
    if (_printToOneFileButton) _printToOneFileButton->SetSensitivity(ZAVDlgEnable);
    _fileName->SetSensitivity(ZAVDlgEnable);
    // Has to follow the general enabling two lines up: for an external printer the button is
    // switched off again while printing to file is checked.
    if (_printToOneFileButton && GetCurrentPrinter().IsExternal()) _printToOneFileButton->SetSensitivity(ZAVDlgDisable);
  } else {
    _editor->SetSensitivity(ZAVDlgDisable);
    _fileName->SetSensitivity(ZAVDlgDisable);
    if (_printToOneFileButton) _printToOneFileButton->SetSensitivity(ZAVDlgEnable);
  }
}

void ZAVPrinterDialog::cb_PrintToOneFile(ZAVCommand*, ZAVNotification*, void*) {
  if (!_printToFileButton || !_editor || !_fileName || !_printToOneFileButton) return;
  _printToOneFile = _printToOneFileButton->GetState() == ZAVDlgCheck ? 1 : 0;
}

// Gives the extension with its dot. A printer without its own driver gets ".prn"; otherwise the
// driver's language decides, so an extension "ps" would become ".ps".
ZAVUnicodeString ZAVPrinterDialog::GetExtentionFromCurrentPrinter() const {
  const ZAVPrinter printer = GetCurrentPrinter();
  if (!printer.IsDriverUnix()) return ".prn";
  const ZAVUnicodeString ext = GetExtensionFromDriverName(printer.GetLanguage());
  // "RASTER" names no single file type, so the real extension comes from the format in the
  // generator's properties. Properties of another class, or none, give ".prn". Without a generator
  // the result is ".RASTER", which cb_FileNameOK knows not to append.
  if (ext == ZAVUnicodeString("RASTER")) {
    if (ZAVPrintFileGenerator* generator = printer.GetGenerator()) {
      ZAVBaseUnknown* record = generator->GetDriverProperties();
      if (record && record->IsAKindOf(ZAVPrintRastProperties::ClassName()))
        return "." + GetExtensionFromRasterFormat(static_cast<ZAVPrintRastProperties*>(record)->GetFormat());
      return ".prn";
    }
  }
  return "." + ext;
}

void ZAVPrinterDialog::cb_FileName(ZAVCommand*, ZAVNotification*, void*) {
  SetBusyCursor();
  _fileBox = new ZAVDlgFile(this, "FileDialog", 0x800200);
  // The folder of the last confirmed choice. It is stored on OK and not on Cancel, so a dismissed
  // box doesn't change where the next one opens.
  if (!_printToFileDefaultDir.IsEmpty()) _fileBox->SetDirectory(_printToFileDefaultDir);
  const ZAVUnicodeString pattern = "*" + GetExtentionFromCurrentPrinter();
  const ZAVUnicodeString description = ZAVDlgHelpers::Text(this, "PrinterFiles", "Printer Files /p1", &pattern);
  _fileBox->SetFilterPattern(pattern);
  _fileBox->SetFilterStrings(&description, &pattern, 1);
  AddAnalyseNotificationCB(_fileBox, _fileBox->GetDiaOKNotification(), &ZAVPrinterDialog::cb_FileNameOK, nullptr);
  AddAnalyseNotificationCB(_fileBox, _fileBox->GetDiaCANCELNotification(), &ZAVPrinterDialog::cb_FileNameCANCEL,
                           nullptr);
  _fileBox->SetVisibility(ZAVDlgShow);
}

void ZAVPrinterDialog::cb_FileNameOK(ZAVCommand* sender, ZAVNotification*, void*) {
  auto* box = static_cast<ZAVDlgFile*>(sender);
  if (!box || !box->IsAKindOf(ZAVDlgFile::ClassName())) return;
  ZAVUnicodeString path = box->GetSelection();
  const ZAVUnicodeString ext = GetExtentionFromCurrentPrinter();
  ZAVUnicodeString folder, name;
  // The path is split so that the dot is looked for in the file name alone. In "jobs.old\plan" the
  // dot belongs to the folder, and the name still gets its extension; "plan.v2" already has a dot
  // and stays as typed.
  ZAVSplitPath(path, folder, name);
  const int lastDot = name.SearchSubString(".", 0, 1);
  // An unknown extension (".*", ".RASTER") is not appended: ".*" would be read as a
  // sheet number later.
  const bool known = !(ext == ZAVUnicodeString(".*")) && !(ext == ZAVUnicodeString(".RASTER"));
  if (known && lastDot <= 0) path += ext;
  if (_editor) _editor->SetText(path, 0);
  // Must be read before destruction of the box is requested.
  _printToFileDefaultDir = box->GetDirectory();
  if (box == _fileBox) _fileBox = nullptr;
  // Delayed, because the box is the sender of the notification being handled and is still in use
  // when this callback returns.
  box->RequestDelayedDestruction();
}

void ZAVPrinterDialog::cb_FileNameCANCEL(ZAVCommand* sender, ZAVNotification*, void*) {
  if (sender == _fileBox) _fileBox = nullptr;
  if (sender) sender->RequestDelayedDestruction();
}

void ZAVPrinterDialog::cb_FilesNames(ZAVCommand*, ZAVNotification*, void*) {
  SetBusyCursor();
  _namesDialog = new ZAVPrintFilesNamesSelect(this, "FilesNamesDialog");
  AddAnalyseNotificationCB(_namesDialog, _namesDialog->GetDiaOKNotification(), &ZAVPrinterDialog::cb_FilesNamesOK,
                           nullptr);
  _namesDialog->SetVisibility(ZAVDlgShow);
  _namesDialog->SetPrintToOneFile(_printToOneFile);
  // The editor's present text is taken, not the last remembered one, so the names dialog starts
  // from what the user has just typed.
  if (_editor) _oldPrintToFileName = _editor->GetText();
  _namesDialog->SetFilePath(_oldPrintToFileName);
}

void ZAVPrinterDialog::cb_FilesNamesOK(ZAVCommand* sender, ZAVNotification*, void*) {
  auto* dialog = static_cast<ZAVPrintFilesNamesSelect*>(sender);
  // An answer is accepted just from the dialog opened last. The sender is compared with
  // _namesDialog before anything is read from it.
  if (!dialog || dialog != _namesDialog) return;
  _printToOneFile = dialog->GetPrintToOneFile();
  _oldPrintToFileName = dialog->GetFilePath();
  if (_editor) _editor->SetText(_oldPrintToFileName, 0);
  _namesDialog = nullptr;
  dialog->RequestDelayedDestruction();
}

// ---------------------------------------------------------------- external printer status

int ZAVPrinterDialog::ExternalManagerListsPrinters() const {
  ZAVIPrinterManager* external = ZAVPrinterManager::GetIPrinterManager();
  if (!external) return 0;
  ZAVListValZAVUnicodeString names;
  external->GetExternalPrinterList(names);
  return names.Size() > 0 ? 1 : 0;
}

ZAVUnicodeString ZAVPrinterDialog::ExternalText(bool schedule) const {
  ZAVIPrinterManager* external = ZAVPrinterManager::GetIPrinterManager();
  const ZAVPrinter* printer = ZAVPrinterManager::GetDefaultPrinter();
  if (!external || !printer) return ZAVUnicodeString();
  ZAVUnicodeString text;
  const int result = schedule ? external->GetScheduleText(*printer, text) : external->GetStatusText(*printer, text);
  // A failed request puts the manager's error text where the status or schedule would stand, so
  // the user sees the reason in the panel. With no manager or no default printer the text is
  // empty.
  return result != 0 ? external->GetLastErrorText() : text;
}

// Requests one call of RefreshStatus, which arms the next one itself. Without an interactive
// application nothing is armed and the flags stay as they are.
void ZAVPrinterDialog::ArmTimeOut() {
  ZAVInteractiveApplication* app = ZAVDlgHelpers::InteractiveApplication();
  if (!app) return;
  app->AddTimeOut(kStatusRefreshMs, this, nullptr, &ZAVPrinterDialog::RefreshStatus);
  _timeoutArmed = true;
  _timeout = 1;
}

void ZAVPrinterDialog::DisarmTimeOut() {
  if (ZAVInteractiveApplication* app = ZAVDlgHelpers::InteractiveApplication())
    app->RemoveTimeOut(kStatusRefreshMs, this);
  _timeoutArmed = false;
  _timeout = 0;
}

// Brings the status and schedule rows in line with the default printer after a choice or a filter
// change. An external printer gets fresh texts and enabled controls; any other has its texts
// hidden and the rows disabled.
void ZAVPrinterDialog::FollowExternalDefault() {
  if (!ExternalManagerListsPrinters()) return;
  ZAVIPrinterManager* external = ZAVPrinterManager::GetIPrinterManager();
  // Ends the running time-out before a new one may be armed below. Otherwise each change between
  // external printers would add another refresh cycle.
  if (_timeoutArmed) DisarmTimeOut();
  const ZAVPrinter* printer = ZAVPrinterManager::GetDefaultPrinter();
  const bool scheduling = external->CheckScheduling() == 0;
  if (printer && printer->IsExternal()) {
    if (_status1) {
      _status1->SetTitle(ExternalText(false));
      if (_status) _status->SetSensitivity(ZAVDlgEnable);
      _status1->SetVisibility(ZAVDlgShow);
      _status1->SetSensitivity(ZAVDlgEnable);
      if (_statusMore) _statusMore->SetSensitivity(ZAVDlgEnable);
      ArmTimeOut();
    }
    if (_schedule1 && scheduling) {
      _schedule1->SetTitle(ExternalText(true));
      if (_schedule) _schedule->SetSensitivity(ZAVDlgEnable);
      _schedule1->SetVisibility(ZAVDlgShow);
      _schedule1->SetSensitivity(ZAVDlgEnable);
      if (_scheduling) _scheduling->SetSensitivity(ZAVDlgEnable);
    }
  } else if (_status && _status1 && _statusMore) {
    _status->SetSensitivity(ZAVDlgDisable);
    _status1->SetVisibility(ZAVDlgHide);
    _status1->SetSensitivity(ZAVDlgDisable);
    _statusMore->SetSensitivity(ZAVDlgDisable);
    if (scheduling && _schedule && _schedule1 && _scheduling) {
      _schedule->SetSensitivity(ZAVDlgDisable);
      _schedule1->SetVisibility(ZAVDlgHide);
      _schedule1->SetSensitivity(ZAVDlgDisable);
      _scheduling->SetSensitivity(ZAVDlgDisable);
    }
  }
}

void ZAVPrinterDialog::RefreshStatus(ZAVCommand* command, int, void*) {
  // The time-out belongs to the panel that armed it; only a live panel that still
  // waits for it refreshes.
  if (!command || !ZAVCommand::IsAlive(command) || !command->IsAKindOf(ZAVDlgFrame::ClassName()) ||
      !command->IsAKindOf(ZAVPrinterDialog::ClassName()))
    return;
  auto* panel = static_cast<ZAVPrinterDialog*>(command);
  if (!panel->_timeoutArmed) return;
  panel->_timeoutArmed = false;  // a time-out fires once
  const ZAVPrinter* printer = ZAVPrinterManager::GetDefaultPrinter();
  if (!panel->ExternalManagerListsPrinters() || !printer || !printer->IsExternal()) {
    _timeout = 0;
    return;
  }
  // The status text alone is polled. The schedule text is renewed by the manager's event through
  // cb_SchedulingChanged.
  if (panel->_status1) panel->_status1->SetTitle(panel->ExternalText(false));
  // Keeps the cycle going while the default printer is external. Once it isn't, the return above
  // ends the cycle, and FollowExternalDefault can start it again.
  panel->ArmTimeOut();
}

void ZAVPrinterDialog::cb_Status(ZAVCommand*, ZAVNotification*, void*) {
  ZAVIPrinterManager* external = ZAVPrinterManager::GetIPrinterManager();
  const ZAVPrinter* printer = ZAVPrinterManager::GetDefaultPrinter();
  if (!ExternalManagerListsPrinters() || !printer || !printer->IsExternal()) return;
  ZAVDialog* dialog = nullptr;
  // The dialog is shown just when the manager reports 0 and has filled in the pointer; on failure
  // nothing opens.
  if (external->CreateStatusDialog(this, *printer, dialog) == 0 && dialog) dialog->SetVisibility(ZAVDlgShow);
}

void ZAVPrinterDialog::cb_Schedule(ZAVCommand*, ZAVNotification*, void*) {
  ZAVIPrinterManager* external = ZAVPrinterManager::GetIPrinterManager();
  const ZAVPrinter* printer = ZAVPrinterManager::GetDefaultPrinter();
  if (!ExternalManagerListsPrinters() || !printer || !printer->IsExternal()) return;
  ZAVDialog* dialog = nullptr;
  if (external->CreateScheduleDialog(this, *printer, dialog) == 0 && dialog) dialog->SetVisibility(ZAVDlgShow);
}

// The conditions are tested again at each event, because the default printer or the manager's
// scheduling may have changed since the panel subscribed.
void ZAVPrinterDialog::cb_SchedulingChanged(ZAVCallbackEvent, void*, ZAVNotification*, void*, ZAVCallbackId) {
  ZAVIPrinterManager* external = ZAVPrinterManager::GetIPrinterManager();
  const ZAVPrinter* printer = ZAVPrinterManager::GetDefaultPrinter();
  if (!_schedule1 || !ExternalManagerListsPrinters() || external->CheckScheduling() != 0 || !printer ||
      !printer->IsExternal())
    return;
  _schedule1->SetTitle(ExternalText(true));
}
