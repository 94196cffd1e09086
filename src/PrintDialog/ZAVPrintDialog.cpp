/*
 * Wraps the real print dialog, an l_ZAVPrintDialog or its multi-document form, in a toolkit
 * dialog. Build chooses the implementation, has it fill the window, attaches the viewer and then
 * subscribes to the dialog's own notifications. From then on, calls and button presses are passed
 * to the implementation and do nothing when there is none. Cancelling or closing ends the dialog's
 * life through a delayed destruction.
 */
#include "ZAVPrintDialog.h"

#include "ZAVApplication.h"
#include "ZAVIPrintables.h"
#include "ZAVPrinterDevice.h"
#include "l_ZAVPrintDialog.h"
#include "l_ZAVPrintDialogVariants.h"

namespace {

constexpr uint64_t kEnvelopeStyle = 0x1043c00;
constexpr uint64_t kNoSelectionStyle = 0x200;

// The caller's style bits are kept and the envelope's are added; a nonzero flag adds 0x200 too.
uint64_t EnvelopeStyle(uint64_t style, unsigned char flag) {
  return style | (flag ? kNoSelectionStyle : 0) | kEnvelopeStyle;
}

// How many printables the object offers: 1 when it is null or does not say.
int CountPrintables(ZAVBaseUnknown* object) {
  int count = 1;
  ZAVIPrintables* printables = nullptr;
  // A successful QueryInterface hands over a reference, which the Release below gives back. On
  // failure the count stays 1, so the object is treated as a single document.
  if (object && SUCCEEDED(object->QueryInterface(IID_ZAVIPrintables, reinterpret_cast<void**>(&printables))) &&
      printables) {
    printables->GetNbPrintables(count);
    printables->Release();
  }
  return count;
}

}  // namespace

ZAVPrintDialog::ZAVPrintDialog(ZAVDialog* parent, const ZAVString& name, ZAVBaseUnknown* object, ZAVViewer* viewer,
                               uint64_t style, unsigned char flag)
    : ZAVDlgDialog(parent, name, EnvelopeStyle(style, flag)) {
  // Selection is offered only when there is a viewer to drag the rectangle in.
  Build(object, viewer, viewer ? 1 : 0);
}

ZAVPrintDialog::ZAVPrintDialog(ZAVDialog* parent, const ZAVString& name, ZAVBaseUnknown* object, uint64_t style)
    : ZAVDlgDialog(parent, name, EnvelopeStyle(style, 0)) {
  // The whole style is compared, not one bit: 0x200 alone builds without selection, while 0x600
  // builds with it.
  Build(object, nullptr, style != kNoSelectionStyle ? 1 : 0);
}

ZAVPrintDialog::ZAVPrintDialog(ZAVInteractiveApplication* parent, const ZAVString& name, ZAVBaseUnknown* object,
                               ZAVViewer* viewer, uint64_t style, unsigned char flag)
    : ZAVDlgDialog(parent, name, EnvelopeStyle(style, flag)) {
  Build(object, viewer, viewer ? 1 : 0);
}

ZAVPrintDialog::ZAVPrintDialog(ZAVInteractiveApplication* parent, const ZAVString& name, ZAVBaseUnknown* object,
                               uint64_t style)
    : ZAVDlgDialog(parent, name, EnvelopeStyle(style, 0)) {
  Build(object, nullptr, style != kNoSelectionStyle ? 1 : 0);
}

ZAVPrintDialog::ZAVPrintDialog(ZAVDialog* parent, const ZAVString& name, const ZAVListValZAVBaseUnknown_var*,
                               uint64_t style)
    : ZAVDlgDialog(parent, name, style | kEnvelopeStyle) {
  Subscribe();
  SetDefaultButton(0);
}

void ZAVPrintDialog::Build(ZAVBaseUnknown* object, ZAVViewer* viewer, int withSelection) {
  const ZAVString implName = ZAVString("l_") + GetName();
  // One printable or none gets the plain dialog; two or more get the multi-document one.
  if (CountPrintables(object) > 1) _impl = new l_ZAVPrintMultiDocDialog(this, implName, object);
  else _impl = new l_ZAVPrintDialog(this, implName, object);
  // The window is built before the viewer is attached, so the implementation's controls exist when
  // it receives the viewer.
  _impl->BuildWindow(withSelection);
  if (viewer) _impl->AttachViewer(viewer);
  Subscribe();
  SetDefaultButton(0);
}

void ZAVPrintDialog::Subscribe() {
  AddAnalyseNotificationCB(this, GetVisibilityNotification(), &ZAVPrintDialog::cb_Visibility, nullptr);
  AddAnalyseNotificationCB(this, GetDiaOKNotification(), &ZAVPrintDialog::cb_OK, nullptr);
  AddAnalyseNotificationCB(this, GetDiaAPPLYNotification(), &ZAVPrintDialog::cb_APPLY, nullptr);
  AddAnalyseNotificationCB(this, GetDiaCANCELNotification(), &ZAVPrintDialog::cb_CANCEL, nullptr);
  // Closing the window counts as a cancel and takes the same path.
  AddAnalyseNotificationCB(this, GetWindCloseNotification(), &ZAVPrintDialog::cb_CANCEL, nullptr);
}

ZAVPrintDialog::~ZAVPrintDialog() {
  // The implementation is a command, so it goes through the toolkit's deletion call rather than a
  // plain delete.
  ZAVCommandDeletion(_impl);
  _impl = nullptr;
}

void ZAVPrintDialog::AttachViewer(ZAVViewer* viewer) {
  if (_impl) _impl->AttachViewer(viewer);
}

void ZAVPrintDialog::DetachViewer() {
  if (_impl) _impl->DetachViewer();
}

void ZAVPrintDialog::SetArea(const ZAVMathPoint2Df& corner1, const ZAVMathPoint2Df& corner2) {
  if (_impl) _impl->SetArea(corner1, corner2);
}

void ZAVPrintDialog::SetCaptureMode(int mode) {
  if (_impl) _impl->SetCaptureMode(mode);
}

int ZAVPrintDialog::GetNInstance() { return l_ZAVPrintDialog::GetInstanceCount(); }

ZAVString ZAVPrintDialog::GetResourceFilename(int level) const {
  return level <= 0 ? ZAVString("ZAVPrintDialog") : ZAVDlgDialog::GetResourceFilename(level - 1);
}

int ZAVPrintDialog::Print(ZAVBaseUnknown* image, ZAVPrinterDevice* device, const ZAVPrintParameters& parameters) {
  if (!device) return 0;
  // An image of another class is passed on as null and does not stop the print; only a missing
  // device returns 0 here.
  auto* printImage = image && image->IsAKindOf(ZAVPrintImage::ClassName()) ? static_cast<ZAVPrintImage*>(image) : nullptr;
  return device->Print(printImage, parameters);
}

void ZAVPrintDialog::cb_Visibility(ZAVCommand* sender, ZAVNotification* n, void* data) {
  // The implementation is told of the first visibility change only. Unsubscribing before the call
  // also keeps a change it makes itself from coming back here.
  RemoveAnalyseNotificationCB(this, GetVisibilityNotification());
  if (_impl) _impl->cb_Visibility(sender, n, data);
}

void ZAVPrintDialog::cb_OK(ZAVCommand* sender, ZAVNotification* n, void* data) {
  if (_impl) _impl->cb_OK(sender, n, data);
}

void ZAVPrintDialog::cb_APPLY(ZAVCommand* sender, ZAVNotification* n, void* data) {
  if (_impl) _impl->cb_APPLY(sender, n, data);
}

void ZAVPrintDialog::cb_CANCEL(ZAVCommand* sender, ZAVNotification* n, void* data) {
  // The implementation handles the cancel first, while the dialog is still whole.
  if (_impl) _impl->cb_CANCEL(sender, n, data);
  // This handler sends the window close itself at its end, so its own subscription goes first;
  // otherwise that notification could lead back here and cancel twice.
  RemoveAnalyseNotificationCB(this, GetWindCloseNotification());
  // Nothing of this dialog is used after the window close: its father may destroy it
  // as soon as it hears of it (a destroyed dialog leaves the destruction queue).
  RequestDelayedDestruction();
  SendNotification(this, GetWindCloseNotification());
}
