// The print preview window: one image viewer per image, in tab pages when there
// are several, and its closing.
#include "ZAVPrintViewerDialog.h"

#include "ZAVDlgControls.h"
#include "ZAVDlgHelpers.h"
#include "ZAVPrintImageViewerDialog.h"

namespace {

constexpr uint64_t kWindowStyle = 0x1081600;

}  // namespace

// _names is set before BuildList runs, since the tab titles are taken from it.
ZAVPrintViewerDialog::ZAVPrintViewerDialog(ZAVDialog* parent, const ZAVString& name, ZAVListPtrZAVPrintImage* images,
                                           const ZAVPrintParameters& parameters, ZAVListValZAVString* names,
                                           l_ZAVPrintDialog* printDialog)
    : ZAVDlgDialog(parent, name, kWindowStyle), _names(names) {
  BuildList(images, parameters, printDialog);
}

ZAVPrintViewerDialog::ZAVPrintViewerDialog(ZAVDialog* parent, const ZAVString& name, ZAVPrintImage* image,
                                           const ZAVPrintParameters& parameters, l_ZAVPrintDialog* printDialog)
    : ZAVDlgDialog(parent, name, kWindowStyle) {
  BuildSingle(image, parameters, printDialog);
}

// Opened straight from the application there is no print dialog, so the image viewers get null for
// it.
ZAVPrintViewerDialog::ZAVPrintViewerDialog(ZAVInteractiveApplication* application, const ZAVString& name,
                                           ZAVListPtrZAVPrintImage* images, const ZAVPrintParameters& parameters,
                                           ZAVListValZAVString* names)
    : ZAVDlgDialog(application, name, kWindowStyle), _names(names) {
  BuildList(images, parameters, nullptr);
}

ZAVPrintViewerDialog::ZAVPrintViewerDialog(ZAVInteractiveApplication* application, const ZAVString& name,
                                           ZAVPrintImage* image, const ZAVPrintParameters& parameters)
    : ZAVDlgDialog(application, name, kWindowStyle) {
  BuildSingle(image, parameters, nullptr);
}

ZAVPrintViewerDialog::~ZAVPrintViewerDialog() = default;

// Level 0 names this class's file; higher levels go to the base class, one lower.
ZAVString ZAVPrintViewerDialog::GetResourceFilename(int level) const {
  return level <= 0 ? ZAVString("ZAVPrintViewerDialog") : ZAVDlgDialog::GetResourceFilename(level - 1);
}

// Counts from 0 while the image list counts from 1: viewer 0 shows image 1. Gives null out of
// range and, once cb_OK has run, for every index.
ZAVPrintImageViewerDialog* ZAVPrintViewerDialog::GetImageViewer(int i) const {
  return i >= 0 && i < static_cast<int>(_viewers.size()) ? _viewers[static_cast<size_t>(i)] : nullptr;
}

void ZAVPrintViewerDialog::BuildList(ZAVListPtrZAVPrintImage* images, const ZAVPrintParameters& parameters,
                                     l_ZAVPrintDialog* printDialog) {
  // A null list counts as empty.
  const int count = images ? images->Size() : 0;
  if (count < 2) {
    // One image is shown alone; none leaves the window empty, with its closing.
    if (count == 1) BuildSingle((*images)[1], parameters, printDialog);
    else SubscribeClosing();
    // Closing is already subscribed on both paths above, as BuildSingle does it itself.
    return;
  }
  ZAVDlgHelpers::SetBusyCursor();
  _container = new ZAVDlgTabContainer(this, "Container", 0);
  _viewerCount = count;
  // Names are used only when there is exactly one per image. With 3 images and 2 names, the tabs
  // are called Sheet.1, Sheet.2 and Sheet.3.
  const bool named = _names && _names->Size() == count;
  for (int i = 1; i <= count; ++i) {
    auto* page = new ZAVDlgTabPage(_container, named ? (*_names)[i] : ZAVString(ZAVFormat("Sheet.%d", i).Str()), 0);
    auto* viewer = new ZAVPrintImageViewerDialog(page, "Viewer", (*images)[i], parameters, printDialog);
    viewer->SetGridConstraints(0, 0);
    _pages.push_back(page);
    _viewers.push_back(viewer);
  }
  _container->SetGridConstraints(0, 0);
  SubscribeClosing();
}

// Puts the viewer directly in the window, without a tab container, and subscribes the closing, so
// callers must not subscribe it again.
void ZAVPrintViewerDialog::BuildSingle(ZAVPrintImage* image, const ZAVPrintParameters& parameters,
                                       l_ZAVPrintDialog* printDialog) {
  ZAVDlgHelpers::SetBusyCursor();
  _viewerCount = 1;
  auto* viewer = new ZAVPrintImageViewerDialog(this, "Viewer", image, parameters, printDialog);
  viewer->SetGridConstraints(0, 0);
  _viewers.push_back(viewer);
  SubscribeClosing();
}

// OK and the window's close button share one handler, so both take the same way out.
void ZAVPrintViewerDialog::SubscribeClosing() {
  AddAnalyseNotificationCB(this, GetDiaOKNotification(), &ZAVPrintViewerDialog::cb_OK, nullptr);
  AddAnalyseNotificationCB(this, GetWindCloseNotification(), &ZAVPrintViewerDialog::cb_OK, nullptr);
}

// Slots are null after cb_OK, hence the test.
void ZAVPrintViewerDialog::Reset() {
  for (ZAVPrintImageViewerDialog* viewer : _viewers)
    if (viewer) viewer->Reset();
}

void ZAVPrintViewerDialog::cb_OK(ZAVCommand*, ZAVNotification*, void*) {
  // Taken by reference so that the slot in the vector itself becomes null, and a later Reset or
  // GetImageViewer does not reach a viewer about to be destroyed.
  for (ZAVPrintImageViewerDialog*& viewer : _viewers) {
    if (viewer) viewer->RequestDelayedDestruction();
    viewer = nullptr;
  }
  // Must precede the sending: the window sends the close notification to itself, and with the
  // callback still in place cb_OK would be called again. The notification also goes out after OK,
  // so others listening for the close hear of both.
  RemoveAnalyseNotificationCB(this, GetWindCloseNotification());
  SendNotification(this, GetWindCloseNotification());
  // Delayed because this code still runs inside a callback of the window.
  RequestDelayedDestruction();
}
