#pragma once
// ZAV2DManipulator: lets the user drag a representation of a 2D viewer. It is a
// command whose father is the viewer; it knows the representation it handles (not
// owned) and an axis whose origin starts at (0, 0) and moves with every step of a
// drag by the distance dragged, in viewer units: the origin is absolute, so the
// difference between two notifications is the move between them. Every step ends
// with the manipulate notification, sent to the manipulator itself (it travels up
// to the viewer and the viewer's frame). The representation itself is not moved:
// whoever listens redraws it.
//
// The styles are kept as given (the previews use 2 and 0). Destroy a manipulator
// with ZAVCommandDeletion, before its representation and its viewer.
#include "ZAVCommand.h"
#include "ZAVMathPoint2Df.h"

class ZAV2DViewer;
class ZAV2DRep;

ZAV_DECLARE_NOTIFICATION(ZAV_EXPORT, ZAVManipulateNotification)

// An origin and two unit directions (x and y of the viewer).
struct ZAV_EXPORT ZAVMathAxis2D {
  ZAVMathPoint2D origin;
  ZAVMathVector2D first{1., 0.}, second{0., 1.};
  const ZAVMathPoint2D& GetOrigin() const { return origin; }
};

class ZAV_EXPORT ZAV2DManipulator : public ZAVCommand {
  ZAV_DECLARE_CLASS(ZAV2DManipulator)
public:
  ZAV2DManipulator(ZAV2DViewer* viewer, const ZAVString& name, ZAV2DRep* rep, int style, int flag);
  ~ZAV2DManipulator() override;

  ZAV2DRep* GetRepresentation() const { return _rep; }
  ZAV2DViewer* GetViewer() const { return _viewer; }
  int GetStyle() const { return _style; }
  int GetFlag() const { return _flag; }
  ZAVMathAxis2D GetPosition() const { return _axis; }

  // One step of the user's drag: the origin moves to `origin` (viewer units), then
  // the manipulate notification. A non-finite origin is refused (0, nothing moves).
  int Manipulate(const ZAVMathPoint2D& origin);
  static ZAVNotification* GetManipulateNotification();

private:
  friend class ZAV2DViewer;
  ZAV2DViewer* _viewer;
  ZAV2DRep* _rep;
  int _style, _flag;
  ZAVMathAxis2D _axis;
};
