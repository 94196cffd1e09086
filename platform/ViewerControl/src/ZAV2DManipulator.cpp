// The manipulator of a 2D viewer's representation.
#include "ZAV2DManipulator.h"
#include "ZAV2DViewer.h"

#include <cmath>

// Gives a representation in a 2D viewer a handle that can be moved. The constructor enters it in
// the viewer's list, which the viewer searches when the pointer picks, and Manipulate stores each
// new origin before telling listeners.
ZAV_IMPLEMENT_NOTIFICATION(ZAVManipulateNotification, "ViewerControl")
ZAV_IMPLEMENT_CLASS(ZAV2DManipulator, ZAVCommand, "ViewerControl")

ZAV2DManipulator::ZAV2DManipulator(ZAV2DViewer* viewer, const ZAVString& name, ZAV2DRep* rep, int style, int flag)
    : ZAVCommand(viewer, name), _viewer(viewer), _rep(rep), _style(style), _flag(flag) {
  if (_viewer) _viewer->AddManipulator(this);
}

// _viewer is null when the viewer was destroyed first.
ZAV2DManipulator::~ZAV2DManipulator() {
  if (_viewer) _viewer->RemoveManipulator(this);
}

int ZAV2DManipulator::Manipulate(const ZAVMathPoint2D& origin) {
  if (!std::isfinite(origin.x) || !std::isfinite(origin.y)) return 0;
  _axis.origin = origin;
  SendNotification(this, GetManipulateNotification());
  return 1;
}

ZAVNotification* ZAV2DManipulator::GetManipulateNotification() {
  static ZAVNotification* const instance = new ZAVManipulateNotification;
  return instance;
}
