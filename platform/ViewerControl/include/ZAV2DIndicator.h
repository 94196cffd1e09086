#pragma once
// ZAV2DIndicator: reports where the user clicks in a viewer, in the model
// coordinates of a 2D viewpoint (the tile viewer's background picks). A click is a
// begin-manipulate, a manipulate and an end-manipulate notification, each sent to
// the indicator itself (they travel to its father, which its owner sets). During
// and after a click the indication transformation is the translation that takes
// the model origin to the point clicked.
//
// Headless here: Click is the user's hand. The styles are kept as given.
#include "ZAV2DManipulator.h"

class ZAV2DViewpoint;

ZAV_DECLARE_NOTIFICATION(ZAV_EXPORT, ZAVBeginManipulate)
ZAV_DECLARE_NOTIFICATION(ZAV_EXPORT, ZAVEndManipulate)

class ZAV_EXPORT ZAV2DIndicator : public ZAVCommand {
  ZAV_DECLARE_CLASS(ZAV2DIndicator)
public:
  ZAV2DIndicator(const ZAVString& name, ZAV2DViewpoint* viewpoint, int style, int flag);

  ZAV2DViewpoint* GetViewpoint() const { return _viewpoint; }
  int GetStyle() const { return _style; }
  int GetFlag() const { return _flag; }
  // The translation from the model origin to the point last clicked.
  const ZAVMathVector2D& GetIndicationTransformation() const { return _indication; }
  ZAVMathPoint2D ApplyIndicationTransformation(const ZAVMathPoint2D& point) const {
    return {point.x + _indication.x, point.y + _indication.y};
  }

  // The user clicks at a pointer pixel of the viewpoint's viewer: 1, or 0 without
  // a viewpoint or for a pixel that is not finite (nothing is sent).
  int Click(float px, float py);
  static ZAVNotification* GetBeginManipulateNotification();
  static ZAVNotification* GetManipulateNotification() { return ZAV2DManipulator::GetManipulateNotification(); }
  static ZAVNotification* GetEndManipulateNotification();

private:
  ZAV2DViewpoint* _viewpoint;
  int _style, _flag;
  ZAVMathVector2D _indication;
};
