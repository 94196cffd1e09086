// The indicator of a 2D viewpoint: the user's clicks in model coordinates.
#include "ZAV2DIndicator.h"
#include "ZAV2DViewpoint.h"

#include <cmath>

ZAV_IMPLEMENT_NOTIFICATION(ZAVBeginManipulate, "ViewerControl")
ZAV_IMPLEMENT_NOTIFICATION(ZAVEndManipulate, "ViewerControl")
ZAV_IMPLEMENT_CLASS(ZAV2DIndicator, ZAVCommand, "ViewerControl")

ZAV2DIndicator::ZAV2DIndicator(const ZAVString& name, ZAV2DViewpoint* viewpoint, int style, int flag)
    : ZAVCommand(nullptr, name), _viewpoint(viewpoint), _style(style), _flag(flag) {}

int ZAV2DIndicator::Click(float px, float py) {
  if (!_viewpoint || !std::isfinite(px) || !std::isfinite(py)) return 0;
  float x, y;
  _viewpoint->ComputeModelFromPixel(px, py, x, y);
  _indication = ZAVMathVector2D(x, y);
  // The indicator may be destroyed by a listener: nothing of it is used after that.
  for (ZAVNotification* n : {GetBeginManipulateNotification(), GetManipulateNotification(), GetEndManipulateNotification()}) {
    if (!ZAVCommand::IsAlive(this)) break;
    SendNotification(this, n);
  }
  return 1;
}

ZAVNotification* ZAV2DIndicator::GetBeginManipulateNotification() {
  static ZAVNotification* const instance = new ZAVBeginManipulate;
  return instance;
}

ZAVNotification* ZAV2DIndicator::GetEndManipulateNotification() {
  static ZAVNotification* const instance = new ZAVEndManipulate;
  return instance;
}
