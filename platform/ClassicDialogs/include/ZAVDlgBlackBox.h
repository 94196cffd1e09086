#pragma once
// ZAVDlgBlackBox: a place in a dialog that the toolkit leaves to someone else's
// drawing (a viewer). Its native widget exists once the box is realized: when its
// window is first shown, or on demand with Realize. Each realization raises the
// create notification, on which the owner puts its viewer into the native widget's
// parent (GetNativeParentWidget) — here both are toolkit controls, so the viewer
// becomes a child control of the black box's parent.
#include "ZAVDialog.h"

ZAV_DECLARE_NOTIFICATION(ZAV_EXPORT, ZAVDlgBlackBoxCreateNotification)

class ZAV_EXPORT ZAVDlgBlackBox : public ZAVDialog {
  ZAV_DECLARE_CLASS(ZAVDlgBlackBox)
public:
  ZAVDlgBlackBox(ZAVDialog* parent, const ZAVString& name, uint64_t style = 0);
  const char* GetKindName() const override { return "BlackBox"; }
  std::string DescribeState() const override;
  ZAVNotification* GetBlackBoxCreateNotification() const;

  // The rectangle in pixels of the box in its parent; a negative size is refused.
  void SetRectangleDimensions(int x, int y, int width, int height);
  void GetRectangleDimensions(int& x, int& y, int& width, int& height) const;

  // The native widget (the box itself once realized, else null) and its parent
  // (the box's parent control; null before realization or without a parent).
  ZAVDialog* GetNativeWidget() const;
  ZAVDialog* GetNativeParentWidget() const;
  int IsRealized() const { return _realized ? 1 : 0; }
  // Makes the native widget when it does not exist yet and raises the create notification.
  void Realize();

  // Realizes every black box below a window that has none yet; the window calls it
  // when it is shown.
  static void RealizeBelow(ZAVDialog* window);

private:
  int _x = 0, _y = 0, _width = 0, _height = 0;
  bool _realized = false;
};
