#pragma once
// ZAVPrintCaptureButton: the capture tool's button. Pressed while a viewer is
// attached, it starts a capture (CAPTURE_BEGIN, through its callback manager); the
// user then drags a rectangle in the viewer, and when the drag ends the rectangle
// (viewer pixels, brought into the viewer) becomes the button's zone, is shown in
// the viewer, and CAPTURE_END is dispatched. Without a viewer a press does nothing.
// Headless here: the drag is EndCapture, which the host and the tests call as the
// user's hand. A viewer detached or destroyed meanwhile is forgotten, and a capture
// under way ends at once without a rectangle: the zone becomes (0,0),(0,0) and
// CAPTURE_END is dispatched, so that whoever hid for the capture shows again.
#include "ZAVCallbackManager.h"
#include "ZAVDlgControls.h"
#include "ZAVMathPoint2Df.h"

class ZAVViewer;

class ZAV_EXPORT ZAVPrintCaptureButton : public ZAVDlgPushButton {
  ZAV_DECLARE_CLASS(ZAVPrintCaptureButton)
public:
  static constexpr ZAVCallbackEvent CAPTURE_BEGIN = "ZAVPrintCaptureButton::CAPTURE_BEGIN";
  static constexpr ZAVCallbackEvent CAPTURE_END = "ZAVPrintCaptureButton::CAPTURE_END";

  ZAVPrintCaptureButton(ZAVDialog* parent, const ZAVString& name, ZAVViewer* viewer = nullptr);
  ~ZAVPrintCaptureButton() override;
  const char* GetKindName() const override { return "CaptureButton"; }
  std::string DescribeState() const override;

  void AttachViewer(ZAVViewer* viewer);
  void DetachViewer();
  ZAVViewer* GetViewer() const { return _viewer; }
  // Shows or hides the captured rectangle in the viewer.
  void AttachRectangle() { _rectangleShown = 1; }
  void DetachRectangle() { _rectangleShown = 0; }
  int IsRectangleShown() const { return _rectangleShown; }
  // The last captured rectangle; (0,0),(0,0) before any.
  void GetViewerZone(ZAVMathPoint2Df& corner1, ZAVMathPoint2Df& corner2) const;

  // 1 while a capture is under way.
  int IsCapturing() const { return _capturing; }
  // The user's drag in the viewer ends at these corners (viewer pixels); 0 when no
  // capture was under way or a corner is not finite (nothing changes).
  int EndCapture(const ZAVMathPoint2Df& corner1, const ZAVMathPoint2Df& corner2);

private:
  void cb_Press(ZAVCommand*, ZAVNotification*, void*);
  void AbandonCapture();
  ZAVViewer* _viewer = nullptr;
  ZAVMathPoint2Df _corner1, _corner2;
  int _rectangleShown = 0, _capturing = 0;
};
