/*
 * Lets the user mark a rectangle of a viewer for printing. A press starts a capture and dispatches
 * CAPTURE_BEGIN; EndCapture then receives the two corners, clamps them to the viewer and
 * dispatches CAPTURE_END. Losing or changing the viewer midway also dispatches CAPTURE_END, but
 * with the corners zeroed and no rectangle shown.
 */
#include "ZAVPrintCaptureButton.h"

#include "ZAVViewer.h"

#include <algorithm>
#include <cmath>

ZAV_IMPLEMENT_CLASS(ZAVPrintCaptureButton, ZAVDlgPushButton, "ViewerControl")

ZAVPrintCaptureButton::ZAVPrintCaptureButton(ZAVDialog* parent, const ZAVString& name, ZAVViewer* viewer)
    : ZAVDlgPushButton(parent, name, 0) {
  AddAnalyseNotificationCB(this, GetPushBActivateNotification(), &ZAVPrintCaptureButton::cb_Press, nullptr);
  AttachViewer(viewer);
}

ZAVPrintCaptureButton::~ZAVPrintCaptureButton() {
  _capturing = 0;  // nobody is told of a capture the button takes away with it
  DetachViewer();
}

std::string ZAVPrintCaptureButton::DescribeState() const {
  std::string s = _viewer ? "viewer" : "no viewer";
  if (_capturing) s += " capturing";
  if (_rectangleShown) s += " rectangle shown";
  return s;
}

void ZAVPrintCaptureButton::AttachViewer(ZAVViewer* viewer) {
  // Attaching the same viewer again must not reach DetachViewer, which would abandon a capture
  // under way.
  if (viewer == _viewer) return;
  DetachViewer();
  _viewer = viewer;
  if (_viewer)
    _viewer->GetCallbackManager().AddCallback(
        this, ZAVViewer::VIEWER_DESTROYED,
        [this](ZAVCallbackEvent, void*, ZAVNotification*, void*, ZAVCallbackId) {
          // Cleared before AbandonCapture dispatches, so that listeners of CAPTURE_END do not find
          // a viewer that is being destroyed.
          _viewer = nullptr;
          AbandonCapture();
        },
        nullptr);
}

void ZAVPrintCaptureButton::DetachViewer() {
  // The callback holds a bare pointer to this button, so it has to go before the button does.
  if (_viewer) _viewer->GetCallbackManager().RemoveCallbacksOf(this);
  _viewer = nullptr;
  AbandonCapture();
}

void ZAVPrintCaptureButton::AbandonCapture() {
  // A finished capture has _capturing at 0 already, so its corners and rectangle survive a later
  // detach.
  if (!_capturing) return;
  _capturing = 0;
  _corner1 = _corner2 = ZAVMathPoint2Df(0.f, 0.f);
  _rectangleShown = 0;
  GetCallbackManager().DispatchCallbacks(CAPTURE_END, this, nullptr);
}

void ZAVPrintCaptureButton::GetViewerZone(ZAVMathPoint2Df& corner1, ZAVMathPoint2Df& corner2) const {
  corner1 = _corner1;
  corner2 = _corner2;
}

void ZAVPrintCaptureButton::cb_Press(ZAVCommand*, ZAVNotification*, void*) {
  if (!_viewer || GetSensitivity() != ZAVDlgEnable) return;
  _capturing = 1;
  GetCallbackManager().DispatchCallbacks(CAPTURE_BEGIN, this, nullptr);
}

int ZAVPrintCaptureButton::EndCapture(const ZAVMathPoint2Df& corner1, const ZAVMathPoint2Df& corner2) {
  if (!_capturing || !_viewer) return 0;
  // A refused corner leaves the capture running, so EndCapture can be called again.
  for (float v : {corner1.x, corner1.y, corner2.x, corner2.y})
    if (!std::isfinite(v)) return 0;
  // In a viewer 800 wide, x = -20 becomes 0 and x = 950 becomes 800. The corners keep the order
  // they were given in.
  auto into = [](float v, int side) { return std::clamp(v, 0.f, static_cast<float>(side)); };
  _corner1 = ZAVMathPoint2Df(into(corner1.x, _viewer->GetWidth()), into(corner1.y, _viewer->GetHeight()));
  _corner2 = ZAVMathPoint2Df(into(corner2.x, _viewer->GetWidth()), into(corner2.y, _viewer->GetHeight()));
  // The whole state is settled before the dispatch, so a listener can call GetViewerZone at once.
  _capturing = 0;
  _rectangleShown = 1;
  GetCallbackManager().DispatchCallbacks(CAPTURE_END, this, nullptr);
  return 1;
}
