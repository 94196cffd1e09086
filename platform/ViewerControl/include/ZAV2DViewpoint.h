#pragma once
// ZAV2DViewpoint: how a viewer looks at flat model content. The model point at the
// viewer's lower-left corner is the origin and the zoom is pixels per model unit;
// the pointer reports pixels from the upper-left corner, y down. A viewer owns its
// viewpoints (ZAVViewer::GetMain2DViewpoint, GetOverlay2DViewpoint). A viewpoint
// lists the representations shown through it (not owned); one that shows none is
// empty.
//
// The conversion with a support (the sheet the viewer's document is drawn on) takes
// the support's width, height, third value and factor: the model point is the plain
// conversion times the factor (the support's model units per viewer unit) when the
// factor is finite and above 0, else the plain one; width, height and third value
// are passed on as the support gives them and kept with the last conversion.
//
// Bounds, when set, hold the view: the origin stays within the translation bounds
// and the zoom within the zoom bounds. A viewer draws the representations of its
// main viewpoint and of the viewpoints added to it (ZAV2DViewer::AddViewpoint)
// through each viewpoint's origin and zoom. Every change of origin or zoom is
// announced as VIEWPOINT_MODIFIED through the viewpoint's callback manager.
#include "ZAVCallbackManager.h"
#include "ZAVExport.h"
#include "ZAVMathPoint2Df.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

class ZAVViewer;
class ZAV2DRep;

class ZAV_EXPORT ZAV2DViewpoint {
public:
  static constexpr ZAVCallbackEvent VIEWPOINT_MODIFIED = "ZAVViewpoint::VIEWPOINT_MODIFIED";

  explicit ZAV2DViewpoint(const ZAVViewer* viewer) : _viewer(viewer) {}
  // A new viewpoint of the same viewer with the same origin and zoom, showing nothing.
  std::unique_ptr<ZAV2DViewpoint> Copy() const;
  // Takes the other's origin and zoom (its representations stay its own).
  void CopyValues(const ZAV2DViewpoint& other);
  ZAV2DViewpoint(const ZAV2DViewpoint&) = delete;
  ZAV2DViewpoint& operator=(const ZAV2DViewpoint&) = delete;

  // A zoom that is not finite or not above 0, or an origin that is not finite, is
  // refused (the view stays as it was).
  void SetOrigin(double x, double y);
  void GetOrigin(double& x, double& y) const { x = _originX; y = _originY; }
  void SetZoom(double zoom);
  double GetZoom() const { return _zoom; }

  // Bounds of the origin (model units) and of the zoom; bounds that are not finite
  // or not ordered are refused.
  void SetTranslationBounds(double xmin, double xmax, double ymin, double ymax);
  void SetZoomBounds(double zoomMin, double zoomMax);
  // Fits the viewer to a box of the model (its centre in the middle, 95 % of the
  // zoom of the tighter side), within the bounds; an empty box does nothing.
  void FitTo(float xmin, float xmax, float ymin, float ymax);

  // Clipping: a viewpoint with a clipped viewport shows only what lies inside the
  // rectangle between the two corners (model units); the flag is kept for the
  // callers' form. Corners that are not finite are refused.
  void CreateClippedViewport(const ZAVMathPoint2Df& corner1, const ZAVMathPoint2Df& corner2, int flag);
  void ResetClippedViewport() { _clip.reset(); }
  // (xmin, xmax, ymin, ymax), when it clips.
  const std::optional<std::array<float, 4>>& GetClippedViewport() const { return _clip; }

  void AddRep(ZAV2DRep* rep);
  int RemoveRep(const ZAV2DRep* rep);
  int IsEmpty() const { return _reps.empty() ? 1 : 0; }
  const std::vector<ZAV2DRep*>& GetReps() const { return _reps; }
  ZAVCallbackManager& GetCallbackManager() { return _callbacks; }

  void ComputeModelFromPixel(float px, float py, float& x, float& y) const;
  void ComputeModelFromPixel(float px, float py, float& x, float& y, float supportWidth, float supportHeight,
                             float third, float factor) const;
  void ComputePixelFromModel(float x, float y, float& px, float& py) const;

  struct Conversion {
    float px, py, x, y, supportWidth, supportHeight, third, factor;
  };
  // The arguments and result of the last conversion with a support.
  const std::optional<Conversion>& GetLastConversion() const { return _last; }

private:
  void Modified();
  const ZAVViewer* _viewer;
  double _originX = 0, _originY = 0, _zoom = 1;
  std::optional<std::array<double, 4>> _translationBounds;
  std::optional<std::array<double, 2>> _zoomBounds;
  ZAVCallbackManager _callbacks;
  std::vector<ZAV2DRep*> _reps;
  mutable std::optional<Conversion> _last;
  std::optional<std::array<float, 4>> _clip;
};
