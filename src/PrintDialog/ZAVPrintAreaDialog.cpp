/*
 * Lets the user choose a print area and, for a selection, runs the capture that defines its
 * rectangle. A choice in the combo goes to cb_Area, which drops the old rectangle, updates the
 * capture button and tells the listeners. A capture starts in BeginArea, which hides the print
 * dialog, and finishes in EndArea, which passes the corners on and shows the dialog again. The
 * capture button exists only when selection is offered, so the methods that use it test for it
 * first.
 */
#include "ZAVPrintAreaDialog.h"

#include "ZAVDlgHelpers.h"
#include "ZAVPrintCaptureButton.h"
#include "ZAVPrintDialog.h"
#include "ZAVPrintModifyNotificationInstances.h"
#include "ZAVPrinterManager.h"
#include "ZAVTrace.h"
#include "l_ZAVPrintDialog.h"

#include <string>

namespace {

// Without an interaction trace the line is dropped.
void Trace(const std::string& line) {
  if (ZAVTrace* trace = ZAVPrintDialogInteractionTrace()) trace->Print(line.c_str());
}

// The lines: resource key, English text (used as such in recorded test runs) and
// area mode, with the mode's label in the interaction trace.
struct AreaLine {
  ZAVDlgHelpers::ComboLine line;
  const char* label;
};
// cb_Area takes its trace label from here by the combo's line number, so the order of the entries
// matters.
constexpr AreaLine kLines[] = {{{"WholeDocumentArea", "Whole Document", 0}, "WHOLE DOCUMENT"},
                               {{"DisplayArea", "Display", 1}, "DISPLAY"},
                               {{"SelectionArea", "Selection", 2}, "SELECTION"},
                               {{"DraftingArea", "Document Area", 3}, "DRAFTING_AREA"}};

}  // namespace

// The two options are set in the initialiser list because CreateControls reads them. Flags 1 gives
// the selection line and its capture button; flags 3 adds the document area.
ZAVPrintAreaDialog::ZAVPrintAreaDialog(ZAVDialog* parent, const ZAVString& name, ZAVPrintDialog* printDialog,
                                       uint16_t flags, uint64_t style)
    : ZAVDlgFrame(parent, name, style),
      _printDialog(printDialog),
      _withSelection((flags & 1) ? 1 : 0),
      _withDocumentArea((flags & 2) ? 1 : 0) {
  CreateControls();
}

ZAVPrintAreaDialog::~ZAVPrintAreaDialog() {
  // The ids kept from CreateControls take back both subscriptions, so the button's callback
  // manager holds no call into a frame that is gone.
  if (_captureButton) {
    _captureButton->GetCallbackManager().RemoveCallback(_beginCallback);
    _captureButton->GetCallbackManager().RemoveCallback(_endCallback);
  }
  _captureButton = nullptr;
  _combo = nullptr;
  _printDialog = nullptr;
}

ZAVString ZAVPrintAreaDialog::GetResourceFilename(int level) const {
  return level <= 0 ? ZAVString("ZAVPrintAreaDialog") : ZAVDlgFrame::GetResourceFilename(level - 1);
}

ZAVNotification* ZAVPrintAreaDialog::GetModifyNotification() { return GetZAVPrintAreaModifyNotificationInstance(); }

void ZAVPrintAreaDialog::CreateControls() {
  const bool recorded = ZAVDlgHelpers::IsRecording();
  auto text = [&](const AreaLine& line) { return ZAVDlgHelpers::LineText(this, line.line, !recorded); };
  _combo = new ZAVDlgCombo(this, "AreaCombo", 0x40000);
  _combo->SetVisibleLineCount(5);
  _combo->SetVisibleTextWidth(11);
  _combo->SetLine(text(kLines[0]), -1, 64);
  _combo->SetLine(text(kLines[1]), -1, 64);
  if (_withSelection) _combo->SetLine(text(kLines[2]), -1, 64);
  if (_withDocumentArea) _combo->SetLine(text(kLines[3]), -1, 64);

  if (_withSelection) {
    _captureButton = new ZAVPrintCaptureButton(this, "Area", nullptr);
    _captureButton->SetFather(this);
    _beginCallback = _captureButton->GetCallbackManager().AddCallback(this, ZAVPrintCaptureButton::CAPTURE_BEGIN,
                                                                      &ZAVPrintAreaDialog::BeginArea, _captureButton);
    _endCallback = _captureButton->GetCallbackManager().AddCallback(this, ZAVPrintCaptureButton::CAPTURE_END,
                                                                    &ZAVPrintAreaDialog::EndArea, _captureButton);
  }

  switch (ZAVPrinterManager::GetDefaultParameters().GetArea()) {
    case 0:
      _combo->SetSelect(0, 0);
      break;
    case 1:
      _combo->SetSelect(1, 0);
      break;
    case 2:
      _combo->SetSelect(_withSelection ? 2 : 0, 0);
      break;
    case 3:
      _combo->SetSelect(_withDocumentArea ? 3 : 0, 0);
      break;
    default:
      break;
  }
  UpdateCaptureSensitivity();
  // Subscribed only after the first line is selected, so that filling the frame cannot reach
  // cb_Area, which would reset the print dialog's area and notify listeners.
  AddAnalyseNotificationCB(_combo, _combo->GetComboSelectNotification(), &ZAVPrintAreaDialog::cb_Area, nullptr);

  _combo->SetGridConstraints(0, 0);
  if (_captureButton) _captureButton->SetGridConstraints(1, 0);
}

void ZAVPrintAreaDialog::UpdateCaptureSensitivity() {
  if (_captureButton)
    _captureButton->SetSensitivity(_combo && _combo->GetSelect() == 2 && _captureMode != 0 ? ZAVDlgEnable
                                                                                             : ZAVDlgDisable);
}

int ZAVPrintAreaDialog::GetAreaMode() const {
  const int line = _combo ? _combo->GetSelect() : 0;
  return line >= 0 && line <= 3 ? line : 0;
}

void ZAVPrintAreaDialog::SetCaptureMode(int mode) {
  // Kept as well as applied to the frame, because later calls of UpdateCaptureSensitivity read it.
  _captureMode = mode;
  SetSensitivity(mode ? ZAVDlgEnable : ZAVDlgDisable);
}

void ZAVPrintAreaDialog::SelectDisplayArea() {
  if (_combo) _combo->SetSelect(1, 1);
  // The display line never allows a capture, so the button is disabled without looking at the
  // capture mode.
  if (_captureButton) _captureButton->SetSensitivity(ZAVDlgDisable);
}

void ZAVPrintAreaDialog::AttachViewer(ZAVViewer* viewer) {
  if (_captureButton) _captureButton->AttachViewer(viewer);
}

void ZAVPrintAreaDialog::DetachViewer() {
  if (_captureButton) _captureButton->DetachViewer();
}

void ZAVPrintAreaDialog::AttachRectangle() {
  if (_captureButton) _captureButton->AttachRectangle();
}

void ZAVPrintAreaDialog::DetachRectangle() {
  if (_captureButton) _captureButton->DetachRectangle();
}

void ZAVPrintAreaDialog::cb_Area(ZAVCommand*, ZAVNotification*, void*) {
  if (_combo) {
    const int line = _combo->GetSelect();
    // A line outside 1 to 3, such as -1 for no selection, is traced as the whole document, which
    // agrees with GetAreaMode.
    const char* label = line >= 1 && line <= 3 ? kLines[line].label : kLines[0].label;
    Trace(std::string("\nZAVPrintInteraction : ZAVPrintAreaDialog::cb_Area : Print Area mode selection : ") + label +
          "\n");
  }
  DetachRectangle();
  // Two equal corners enclose nothing, so the rectangle of an earlier selection is not carried
  // into the new mode. This comes before the notification, so listeners hear of the change with
  // the reset already made.
  if (_printDialog) _printDialog->SetArea(ZAVMathPoint2Df(0, 0), ZAVMathPoint2Df(0, 0));
  UpdateCaptureSensitivity();
  SendNotification(this, GetModifyNotification());
}

void ZAVPrintAreaDialog::BeginArea(ZAVCallbackEvent, void*, ZAVNotification*, void*, ZAVCallbackId) {
  Trace("\nZAVPrintInteraction : ZAVPrintAreaDialog::BeginArea : Start defining print area trapping\n");
  if (!_printDialog) return;
  // Listeners hear of the selection while the dialog is still visible; it is hidden afterwards to
  // clear the way to the viewer.
  _printDialog->GetCallbackManager().DispatchCallbacks(ZAVPrintDialog::BeginSelection(), _printDialog, nullptr);
  _printDialog->SetVisibility(ZAVDlgHide);
}

void ZAVPrintAreaDialog::EndArea(ZAVCallbackEvent, void*, ZAVNotification*, void*, ZAVCallbackId) {
  ZAVMathPoint2Df corner1, corner2;
  if (_captureButton) _captureButton->GetViewerZone(corner1, corner2);
  if (!_printDialog) return;
  // The corners must differ in both directions. A drag from (10, 20) to (10, 80) has no width, so
  // SetArea is not called and the earlier area stays. The end is announced and the dialog shown in
  // either case, or a plain click would leave it hidden.
  if (corner1.x != corner2.x && corner1.y != corner2.y) _printDialog->SetArea(corner1, corner2);
  _printDialog->GetCallbackManager().DispatchCallbacks(ZAVPrintDialog::EndSelection(), _printDialog, nullptr);
  _printDialog->SetVisibility(ZAVDlgShow);
}
