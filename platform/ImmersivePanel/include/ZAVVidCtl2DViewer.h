#pragma once
// ZAVVidCtl2DViewer: a 2D viewer control of a styled panel. Its representations are
// drawn in model units from its 2D origin, y upwards; a picture of it fits what it
// shows into its dimension (pixels), keeping the proportions, on its background,
// painted by the printing core's one painter.
#include "ZAV2DViewer.h"
#include "ZAVVidCtlViewerBase.h"

class ZAV_EXPORT ZAVVidCtl2DViewer : public ZAVVidCtlViewerBase {
  ZAV_DECLARE_CLASS(ZAVVidCtl2DViewer)
public:
  ZAVVidCtl2DViewer(ZAVCommand* father, const ZAVString& name);
  // A new viewer with one reference for the caller (it belongs to father when that
  // is a widget, see ZAVVidWidget.h), or null when it cannot be made.
  static ZAVVidCtl2DViewer* Create2DViewer(ZAVCommand* father, const ZAVString& name);

  void Set2DOrigin(float x, float y) { _origin = {x, y}; }
  const ZAVMathPoint2Df& Get2DOrigin() const { return _origin; }

  // What the representations draw, in draw order (model units).
  std::vector<ZAVRenderedItem> Render() const;
  // The picture of the viewer at its dimension; 0, or negative when it has no pixels,
  // is too large, or painting failed.
  int32_t RenderPicture(ZAVViewerPicture& picture) const;
  // The picture as a PNG file (see ZAV2DViewer::SavePicture for the path's rules).
  int32_t SavePicture(const std::string& path) const;

private:
  ZAVMathPoint2Df _origin;
};
