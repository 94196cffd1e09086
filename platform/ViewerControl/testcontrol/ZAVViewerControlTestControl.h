#pragma once
// ZAVViewerControlTestControl: the viewers' switches for tests. A drag by pixels
// (ZAV2DViewer::DragPointer) takes the topmost handle under the pointer, as the user's
// mouse does; where handles coincide, only one of them can be taken that way. These
// reach each manipulator by its name.
#include "ZAVMathPoint2Df.h"
#include "ZAVString.h"

class ZAV2DViewer;
class ZAV2DManipulator;

class ZAV_EXPORT ZAVViewerControlTestControl {
public:
  // The viewer's manipulator of that name (its command name); null when none.
  static ZAV2DManipulator* FindManipulator(const ZAV2DViewer& viewer, const ZAVString& name);
  // The user's drag from one pointer pixel to another in `steps` equal moves, taken by
  // the named manipulator whatever lies under the pointer. 1 when it was dragged, 0
  // when the viewer has no such manipulator or a pixel is not finite.
  static int DragManipulator(ZAV2DViewer& viewer, const ZAVString& name, const ZAVMathPoint2Df& fromPx,
                             const ZAVMathPoint2Df& toPx, int steps = 1);
};
