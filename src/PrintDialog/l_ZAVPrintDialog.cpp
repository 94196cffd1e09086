// l_ZAVPrintDialog: construction, window, viewer, and the OK / Apply / Cancel /
// first-visibility flows. The print request is in l_ZAVPrintDialogPrint.cpp, the
// tile settings in l_ZAVPrintDialogTiles.cpp.
#include "l_ZAVPrintDialog.h"

#include "ZAVPrintAreaDialog.h"
#include "ZAVPrintRangeDialog.h"

#include "ZAVDlgHelpers.h"
#include "ZAVDlgNotify.h"
#include "ZAVPrintDialog.h"
#include "ZAVPrintPageLayoutDialog.h"
#include "ZAVPrintPositionDialog.h"
#include "ZAVPrintPreviewDialog.h"
#include "ZAVPrintTileParameters.h"
#include "ZAVPrintableObjectManager.h"
#include "ZAVPrinterDialog.h"
#include "ZAVPrinterManager.h"
#include "ZAVPrintNumbers.h"
#include "ZAVPrintVisuParameters.h"
#include "ZAVSettingRepository.h"
#include "ZAVTrace.h"
#include "ZAVViewer.h"

namespace {
// Raised in Construct, which both constructors call, and lowered in the destructor, so it counts
// the objects alive.
int g_instanceCount = 0;
}  // namespace

int l_ZAVPrintDialog::GetInstanceCount() { return g_instanceCount; }

// Makes a manager even when the object is null.
l_ZAVPrintDialog::l_ZAVPrintDialog(ZAVPrintDialog* envelope, const ZAVString& name, ZAVBaseUnknown* object)
    : ZAVCommand(envelope, name), _envelope(envelope) {
  Construct(object, true);
}

l_ZAVPrintDialog::l_ZAVPrintDialog(ZAVPrintDialog* envelope, const ZAVString& name,
                                   const ZAVListValZAVBaseUnknown_var* objects)
    : ZAVCommand(envelope, name), _envelope(envelope) {
  // The list is 1-based and only its first object goes to the manager. An empty list still gives a
  // manager, with a null object; a null list gives none, and the image calls below then return
  // null or do nothing.
  ZAVBaseUnknown* first = objects && objects->Size() >= 1 ? (*objects)[1].get() : nullptr;
  Construct(first, objects != nullptr);
}

void l_ZAVPrintDialog::Construct(ZAVBaseUnknown* managerObject, bool makeManager) {
  ++g_instanceCount;
  _application = ZAVDlgHelpers::InteractiveApplication();
  if (makeManager) _manager = new ZAVPrintableObjectManager(managerObject);
}

l_ZAVPrintDialog::~l_ZAVPrintDialog() {
  // Gives up the reference held since Construct made the manager.
  if (_manager) _manager->Release();
  _manager = nullptr;
  --g_instanceCount;
  // Frees the array of pointers, not the tab pages it points to.
  delete[] _tabPages;
  // A viewer that outlives this object would otherwise call back into freed memory.
  if (_viewer) _viewer->GetCallbackManager().RemoveCallbacksOf(this);
  delete _tileParameters;
}

void l_ZAVPrintDialog::Trace(const char* line) const {
  if (ZAVTrace* trace = ZAVPrintDialogInteractionTrace()) trace->Print(line);
}

// Builds the window in a fixed order: controls, layout, stored parameters, then the manager's
// settings and image, and last the form, placement and rotation. The later steps read panels and
// parameters that the earlier ones set up.
void l_ZAVPrintDialog::BuildWindow(int withSelection) {
  Trace("\nZAVPrintInteraction : l_ZAVPrintDialog::BuildWindow : Print Dialog opening user interaction\n");
  _building = true;
  CreateControls(withSelection);
  CreateLayout();
  _parameters = ZAVPrinterManager::GetDefaultParameters();
  // Kept before ChooseInitialFormAndMargins changes the working form and margins, so that
  // cb_CANCEL can bring back the defaults as they were on opening.
  _defaultsForCancel = _parameters;
  ReadTileSettings();

  const ZAVPrintVisuParameters* visu = _parameters.GetVisuParameters();
  if (ZAVSettingRepository* repo = ZAVSettingRepository::GetRepository("Print", 0, 1, nullptr)) {
    // Render mode 2 stores 1; another mode, or no visualization parameters, stores 0.
    repo->WriteSetting("PrintOnScreen", visu && visu->GetPrintRenderMode() == 2 ? 1 : 0);
    repo->Release();
  }

  if (_manager) {
    // The manager learns the area, clipping, range and render mode before it collects the objects
    // and makes the image, because both depend on what is to be printed.
    if (_areaFrame) _manager->SetArea(_areaFrame->GetAreaMode());
    if (_rangePanel) {
      _manager->SetClipToSheetFormat(_rangePanel->GetClipToSheetFormatState() == ZAVDlgCheck ? 1 : 0);
      _manager->SetPrintDetailSheets(_rangePanel->GetPrintDetailSheetsState() == ZAVDlgCheck ? 1 : 0);
      _manager->SetRange(_rangePanel->GetRange());
    }
    if (visu) _manager->SetPrintRenderMode(visu->GetPrintRenderMode());
    UpdatePrintableObjects();
    UpdateCurrentImage();
    UpdateImageSize();
  }

  // Printing needs a manager, a current image and at least one printer; if one is missing, OK and
  // Apply are disabled and Cancel is left as it is.
  if (_envelope && (!_manager || !_manager->GetCurrentImage() || ZAVPrinterManager::GetPrinterCount() == 0)) {
    _envelope->SetOKSensitivity(ZAVDlgDisable);
    _envelope->SetAPPLYSensitivity(ZAVDlgDisable);
  }

  ChooseInitialFormAndMargins();

  // The position panel takes the stored placement before the orientation panel's
  // rotation runs the fit rule: a user placement must not be refitted on opening.
  // The rotation is the stored one: the position panel's fitting may already have
  // resolved a best rotation in the working parameters.
  const ZAVPrintRotation rotation = _parameters.GetRotation();
  if (_positionPanel) {
    float x = 0.f, y = 0.f;
    _parameters.GetPosition(x, y);
    _positionPanel->SetPosition(x, y);
    _positionPanel->SetScale(_parameters.GetScale());
    _positionPanel->SetMapToPaperState(_parameters.GetMapToPaper());
  }
  if (_orientationPanel) _orientationPanel->SetRotation(rotation);
  ComputePositionAndScale();
  _building = false;  // from here on the refit band applies
}

// Ends in one of three ways: the image's own format with the placement controls disabled, no
// change when there is no printer, or a form and margins that suit the default printer.
void l_ZAVPrintDialog::ChooseInitialFormAndMargins() {
  if (_parameters.GetImageFormatUse() == 1) {
    // The image brings its own paper: nothing of the placement can be chosen.
    ApplyImageFormat();
    if (_orientationPanel) _orientationPanel->SetRotationSensitivity(ZAVDlgDisable);
    if (_positionPanel) _positionPanel->SetPositionSensitity(ZAVDlgDisable);
    if (_tilingCheck) _tilingCheck->SetSensitivity(ZAVDlgDisable);
    return;
  }
  // Without any printer there is no paper to choose from: the empty printer's form
  // (0 x 0 mm) must not become the working form, which Cancel stores as the default.
  const ZAVPrinter* defaultPrinter = ZAVPrinterManager::GetDefaultPrinter();
  if (!defaultPrinter) return;
  const ZAVPrinter& printer = *defaultPrinter;
  ZAVPrintForm current = _parameters.GetCurrentForm();
  // The stored form keeps its size but takes the orientation of the printer's default form.
  current.SetOrientation(printer.GetDefaultForm().GetOrientation());
  ZAVPrintForm form = current;
  // A user-defined form is kept without a search. Another form must have its code in the printer's
  // list, or the printer's default form takes its place: a stored form that this printer does not
  // offer is dropped here.
  if (form.GetCode() != ZAVPrintFormUserCode) {
    const ZAVListValZAVPrintForm& forms = printer.GetFormsList();
    bool listed = false;
    for (int i = 1; i <= forms.Size() && !listed; ++i) listed = forms[i].GetCode() == form.GetCode();
    if (!listed) form = printer.GetDefaultForm();
  }
  _parameters.SetCurrentForm(form);
  if (_orientationPanel) _orientationPanel->SetCurrentForm(form);
  float left, right, top, bottom;
  // The margins come from the printer on every opening and replace those in the stored parameters.
  printer.GetDefaultMargins(left, right, top, bottom);
  _parameters.SetMargins(left, right, top, bottom);
}

// Creates parents before children, since each frame or page is passed to the controls inside it.
// Without an envelope nothing is made, which is why the other methods test their panel pointers.
void l_ZAVPrintDialog::CreateControls(int withSelection) {
  if (!_envelope) return;
  _printerPanel = new ZAVPrinterDialog(_envelope, "Printer", 0x40000, 0);
  _printerPanel->SetFather(this);
  AddAnalyseNotificationCB(_printerPanel, _printerPanel->GetModifyNotification(), &l_ZAVPrintDialog::cb_PrinterModified,
                           nullptr);

  _tabContainer = new ZAVDlgTabContainer(_envelope, "TabContainer", 0);
  _tabContainer->SetFather(this);
  // The array belongs to this object and is freed in its destructor.
  _tabPages = new ZAVDlgTabPage*[2];
  _tabPages[0] = new ZAVDlgTabPage(_tabContainer, "Layout", 0);
  _tabPages[1] = new ZAVDlgTabPage(_tabContainer, "Selection", 0);

  _positionAndSizeFrame = new ZAVDlgFrame(_tabPages[0], "PositionAndSize", 0);
  _orientationPanel = new ZAVPrintPageLayoutDialog(_positionAndSizeFrame, "Orientation", 0xc0000, 0);
  AddAnalyseNotificationCB(_orientationPanel, _orientationPanel->GetModifyNotification(),
                           &l_ZAVPrintDialog::cb_Rotation, nullptr);
  _separator = new ZAVDlgSeparator(_positionAndSizeFrame, "Separator", 0x40000);
  _positionPanel = new ZAVPrintPositionDialog(_positionAndSizeFrame, "Position", 0xc0000, 0);
  if (_manager) _positionPanel->SetImageSize(_manager->GetCurrentImageWidth(), _manager->GetCurrentImageHeight(), 0);
  AddAnalyseNotificationCB(_positionPanel, ZAVPrintPositionDialog::GetModifyNotification(),
                           &l_ZAVPrintDialog::cb_PositionModified, nullptr);
  _previewPanel = new ZAVPrintPreviewDialog(_tabPages[0], "PreviewFrame", 0x40000, 0);
  AddAnalyseNotificationCB(_previewPanel, ZAVPrintPreviewDialog::GetModifyNotification(),
                           &l_ZAVPrintDialog::cb_PreviewModified, nullptr);

  // Comes after the tab pages, because the range panel is placed on the second one and
  // CreateRangeFrame gives up without it.
  CreateRangeFrame();
  // Through the virtual slots, so that a variant's replacement is the one that runs.
  if (_rangePanel)
    AddAnalyseNotificationCB(_rangePanel, ZAVPrintRangeDialog::GetModifyNotification(),
                             &l_ZAVPrintDialog::cb_RangeModified, nullptr);

  _generalFrame = new ZAVDlgFrame(_envelope, "General", 0xc0000);
  _generalFrame->SetFather(this);
  CreateAreaFrame(withSelection);
  if (_areaFrame) {
    AddAnalyseNotificationCB(_areaFrame, ZAVPrintAreaDialog::GetModifyNotification(),
                             &l_ZAVPrintDialog::cb_AreaModified, nullptr);
    // The callback above reports later changes, so the mode the frame starts with is applied to
    // the range by hand.
    ApplyAreaModeToRange(_areaFrame->GetAreaMode());
  }

  _tilingCheck = new ZAVDlgCheckButton(_generalFrame, "Tiling", 0);
  _tilingDialogButton = new ZAVDlgPushButton(_generalFrame, "TilingDialog", 0);
  _tilingDialogButton->SetSensitivity(ZAVDlgDisable);
  AddAnalyseNotificationCB(_tilingCheck, _tilingCheck->GetChkBModifyNotification(), &l_ZAVPrintDialog::cb_Tiling,
                           nullptr);
  AddAnalyseNotificationCB(_tilingDialogButton, _tilingDialogButton->GetPushBActivateNotification(),
                           &l_ZAVPrintDialog::cb_TilingDialog, nullptr);

  _buttonsFrame = new ZAVDlgFrame(_generalFrame, "Buttons", 0x80000);
  _pageSetupButton = new ZAVDlgPushButton(_buttonsFrame, "PageSetup", 0);
  _optionsButton = new ZAVDlgPushButton(_buttonsFrame, "Options", 0);
  _previewButton = new ZAVDlgPushButton(_buttonsFrame, "Preview", 0);
  AddAnalyseNotificationCB(_pageSetupButton, _pageSetupButton->GetPushBActivateNotification(),
                           &l_ZAVPrintDialog::cb_PageSetup, nullptr);
  AddAnalyseNotificationCB(_optionsButton, _optionsButton->GetPushBActivateNotification(),
                           &l_ZAVPrintDialog::cb_Options, nullptr);
  AddAnalyseNotificationCB(_previewButton, _previewButton->GetPushBActivateNotification(),
                           &l_ZAVPrintDialog::cb_Preview, nullptr);

  _copiesFrame = new ZAVDlgFrame(_generalFrame, "CopiesFrame", 0x80000);
  _copiesLabel = new ZAVDlgLabel(_copiesFrame, "Copies", 0);
  _copiesSpinner = new ZAVDlgSpinner(_copiesFrame, "CopiesSpinner", 0x40000);
  _copiesSpinner->SetRange(1., 1000., 999, 1);
  _copiesSpinner->SetCurrentValue(1., 0);
  _copiesSpinner->SetVisibleTextWidth(2);
  // The spinner holds a double; this format shows it without decimals, and cb_Copies turns it back
  // into an int.
  _copiesSpinner->SetFormat("%.0f");
  // Through the virtual slot, so that a variant's replacement is the one that runs.
  AddAnalyseNotificationCB(_copiesSpinner, _copiesSpinner->GetSpinnerModifyNotification(),
                           &l_ZAVPrintDialog::cb_Copies, nullptr);
}

// The range panel is made even though its tab is disabled, because BuildWindow reads the clipping,
// detail sheet and range settings from it.
void l_ZAVPrintDialog::CreateRangeFrame() {
  if (!_tabPages || !_tabPages[1]) return;
  _rangePanel = new ZAVPrintRangeDialog(_tabPages[1], "Range", 0, nullptr, 0xc0000, 0);
  // The plain dialog prints one document: its range choices stay out of reach.
  _tabPages[1]->SetSensitivity(ZAVDlgDisable);
}

// The plain dialog offers no document area; the 0 leaves that flag clear.
void l_ZAVPrintDialog::CreateAreaFrame(int withSelection) { MakeAreaFrame(withSelection, 0); }

void l_ZAVPrintDialog::MakeAreaFrame(int withSelection, int withDocumentArea) {
  if (!_generalFrame) return;
  // Selection sets bit 1 and document area bit 2, so both together give 3; zero or a negative
  // argument leaves its bit clear.
  const uint16_t flags = (withSelection >= 1 ? 1 : 0) | (withDocumentArea >= 1 ? 2 : 0);
  _areaFrame = new ZAVPrintAreaDialog(_generalFrame, "PrintArea", _envelope, flags, 0);
  // Row 3 lies below the three rows that CreateLayout fills in the general frame: copies in 0,
  // tiling in 1, buttons in 2. A new row there must also move this one.
  _areaFrame->SetGridConstraints(3, 0, 2);
  // A viewer set before the window was built reaches the area frame here; one set later reaches it
  // through SetViewer.
  if (_viewer) _areaFrame->AttachViewer(_viewer);
}

// Places whatever controls exist and skips null ones, so it must run after CreateControls.
void l_ZAVPrintDialog::CreateLayout() {
  if (_printerPanel) _printerPanel->SetGridConstraints(0, 0, 2, 1);
  if (_tabContainer) _tabContainer->SetGridConstraints(1, 0);
  if (_generalFrame) _generalFrame->SetGridConstraints(1, 1);
  if (_positionAndSizeFrame) _positionAndSizeFrame->SetGridConstraints(0, 0);
  if (_orientationPanel) _orientationPanel->SetGridConstraints(0, 0);
  if (_separator) _separator->SetGridConstraints(1, 0);
  if (_positionPanel) _positionPanel->SetGridConstraints(2, 0);
  if (_previewPanel) _previewPanel->SetGridConstraints(0, 1);
  // The counter closes the gap when there is no copies frame: tiling then takes row 0 and the
  // buttons row 1.
  int row = 0;
  if (_copiesFrame) _copiesFrame->SetGridConstraints(row++, 0, 2);
  if (_tilingCheck) _tilingCheck->SetGridConstraints(row, 0);
  if (_tilingDialogButton) _tilingDialogButton->SetGridConstraints(row, 1);
  ++row;
  if (_buttonsFrame) _buttonsFrame->SetGridConstraints(row, 0, 2);
  if (_copiesLabel) _copiesLabel->SetGridConstraints(0, 0);
  if (_copiesSpinner) _copiesSpinner->SetGridConstraints(0, 1);
  ZAVDlgPushButton* column[] = {_pageSetupButton, _optionsButton, _previewButton};
  for (int i = 0; i < 3; ++i)
    if (column[i]) column[i]->SetGridConstraints(i, 0);
}

void l_ZAVPrintDialog::AttachViewer(ZAVViewer* viewer) { SetViewer(viewer); }

// Moves the callbacks from the old viewer to the new one and passes the new one on to the area
// frame. Null is accepted and leaves the dialog without a viewer.
void l_ZAVPrintDialog::SetViewer(ZAVViewer* viewer) {
  // Setting the same viewer again would otherwise register the destruction callback anew and
  // attach it once more.
  if (viewer == _viewer) return;
  if (_viewer) _viewer->GetCallbackManager().RemoveCallbacksOf(this);
  if (viewer)
    viewer->GetCallbackManager().AddCallback(this, ZAVViewer::VIEWER_DESTROYED, &l_ZAVPrintDialog::cb_ViewerDestroyed,
                                             nullptr);
  _viewer = viewer;
  if (_areaFrame) _areaFrame->AttachViewer(viewer);
}

// Forgets the viewer before the pointer dangles. SetViewer still calls the viewer to remove the
// callbacks, so the notification has to come while it can be used.
void l_ZAVPrintDialog::cb_ViewerDestroyed(ZAVCallbackEvent, void*, ZAVNotification*, void*, ZAVCallbackId) {
  SetViewer(nullptr);
}

// Differs from SetViewer(nullptr) in calling the area frame's own DetachViewer instead of
// attaching a null viewer.
void l_ZAVPrintDialog::DetachViewer() {
  if (!_viewer) return;
  _viewer->GetCallbackManager().RemoveCallbacksOf(this);
  _viewer = nullptr;
  if (_areaFrame) _areaFrame->DetachViewer();
}

void l_ZAVPrintDialog::SetCaptureMode(int mode) {
  if (_areaFrame) _areaFrame->SetCaptureMode(mode);
}

// Null means that there is no manager, so callers must test the result.
ZAVListPtr<ZAVPrintImage>* l_ZAVPrintDialog::GetImagesToPrint() {
  return _manager ? _manager->GetImagesToPrint() : nullptr;
}

void l_ZAVPrintDialog::CleanImagesToPrint() {
  if (_manager) _manager->CleanImagesToPrint();
}

ZAVListValZAVUnicodeString* l_ZAVPrintDialog::GetImagesToPrintNames() {
  return _manager ? _manager->GetImagesToPrintNames() : nullptr;
}

void l_ZAVPrintDialog::UpdatePrintableObjects() {
  if (_manager) _manager->UpdatePrintableObjects();
}

void l_ZAVPrintDialog::UpdateCurrentImage() {
  if (!_manager) return;
  // The mode is read from the frame again on each call, so the new image follows the user's latest
  // choice; without a frame the mode is 0.
  _manager->SetArea(_areaFrame ? _areaFrame->GetAreaMode() : 0);
  _manager->UpdateCurrentImage();
}

// Called by OK and Apply after DoPrint has succeeded, so a failed print does not reach the stored
// defaults.
void l_ZAVPrintDialog::StoreDefaultsAfterPrint() {
  // The rotation as the user chose it: best rotation is stored as such, not as it
  // was resolved for this paper, so that the next opening chooses again. The working
  // parameters keep the resolved one, which an Apply may print again.
  ZAVPrintParameters defaults = _parameters;
  if (_orientationPanel) defaults.SetRotation(_orientationPanel->GetRotation());
  ZAVPrinterManager::SetDefaultParameters(defaults);
}

void l_ZAVPrintDialog::cb_OK(ZAVCommand*, ZAVNotification*, void*) {
  Trace("\nZAVPrintInteraction : l_ZAVPrintDialog::cb_OK : Print Dialog OK pushbutton activation\n");
  // A failed print leaves the dialog open, with the defaults and tile settings unwritten.
  if (!DoPrint()) return;
  StoreDefaultsAfterPrint();
  // The tile settings go first and nothing of this object is used after the window
  // close: the father may destroy the dialog, and this object with it, as soon as it
  // hears of the close.
  WriteTileSettings();
  // The local copy keeps the envelope reachable for the second call without reading a member of
  // this object.
  if (ZAVPrintDialog* envelope = _envelope) {
    envelope->RequestDelayedDestruction();
    envelope->SendNotification(envelope->GetFather(), envelope->GetWindCloseNotification());
  }
}

// Prints like OK but keeps the dialog open, so it also moves the point to which a later Cancel
// returns.
void l_ZAVPrintDialog::cb_APPLY(ZAVCommand*, ZAVNotification*, void*) {
  Trace("\nZAVPrintInteraction : l_ZAVPrintDialog::cb_APPLY : Print Dialog APPLY pushbutton activation\n");
  if (_printerPanel) _printerPanel->SetPreviousDefaultPrinterIndexToNULL();
  const int printed = DoPrint();
  if (printed) StoreDefaultsAfterPrint();
  // Read after the store above, so a successful Apply is what Cancel brings back. After a failed
  // one this takes whatever defaults the manager holds.
  _defaultsForCancel = ZAVPrinterManager::GetDefaultParameters();
  if (printed) WriteTileSettings();
}

// Either returns to the earlier printer with its saved defaults or, when the printer has not
// changed, stores just the chosen form. Opened with printer 2 and left on 5, Cancel selects 2
// again and restores _defaultsForCancel.
void l_ZAVPrintDialog::cb_CANCEL(ZAVCommand*, ZAVNotification*, void*) {
  Trace("\nZAVPrintInteraction : l_ZAVPrintDialog::cb_CANCEL : Print Dialog CANCEL pushbutton activation\n");
  int previous = -1;
  // The saved index is checked against the present count, so an index beyond the list is not set
  // as default.
  if (_printerPanel && SUCCEEDED(_printerPanel->GetPreviousDefaultPrinterIndex(previous)) && previous >= 0 &&
      previous < ZAVPrinterManager::GetPrinterCount()) {
    // Compared before the next line sets the index; afterwards the two would be equal and the
    // saved parameters would not come back.
    const bool comesBack = previous != ZAVPrinterManager::GetDefaultPrinterIndex();
    ZAVPrinterManager::SetDefaultPrinterIndex(previous);
    // A printer that comes back brings back the paper and parameters it had: the
    // form of the printer chosen here would stay the default of one that may not
    // have it.
    if (comesBack) {
      ZAVPrinterManager::SetDefaultParameters(_defaultsForCancel);
      return;
    }
  }
  // The paper form chosen here becomes the default even on Cancel; nothing else does.
  ZAVPrintParameters defaults = ZAVPrinterManager::GetDefaultParameters();
  defaults.SetCurrentForm(_parameters.GetCurrentForm());
  ZAVPrinterManager::SetDefaultParameters(defaults);
}

// Tells the user that there is no printer; with at least one printer it does nothing. The box
// stays until its OK runs cb_CloseNotify.
void l_ZAVPrintDialog::cb_Visibility(ZAVCommand*, ZAVNotification*, void*) {
  if (!_envelope || ZAVPrinterManager::GetPrinterCount() != 0) return;
  auto* box = new ZAVDlgNotify(_envelope, "NoPrinter", 0x4140200);
  box->SetFather(this);
  AddAnalyseNotificationCB(box, box->GetDiaOKNotification(), &l_ZAVPrintDialog::cb_CloseNotify, nullptr);
  box->SetVisibility(ZAVDlgShow);
}

void l_ZAVPrintDialog::cb_CloseNotify(ZAVCommand* sender, ZAVNotification*, void*) {
  // The sender is the box whose callback is still running, so its destruction is delayed.
  if (sender) sender->RequestDelayedDestruction();
}

void l_ZAVPrintDialog::cb_Copies(ZAVCommand*, ZAVNotification*, void*) {
  if (!_printerPanel || !_copiesSpinner) return;
  // A value no int can hold leaves the count as it was.
  if (std::optional<int> copies = ZAVPrintIntFromReal(_copiesSpinner->GetValue())) _printerPanel->SetCopies(*copies);
}
