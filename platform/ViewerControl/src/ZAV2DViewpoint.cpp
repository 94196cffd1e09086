// The 2D viewpoint: pointer pixels to model coordinates and back.
#include "ZAV2DViewpoint.h"
#include "ZAVViewer.h"

#include <algorithm>
#include <cmath>

// The origin is the model point shown at the picture's lower left corner, as ComputePixelFromModel
// puts it at pixel (0, height). A coordinate that is not finite leaves the view as it was and
// notifies nobody.
void ZAV2DViewpoint::SetOrigin(double x, double y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  if (_translationBounds) {
    const auto& b = *_translationBounds;
    x = std::clamp(x, b[0], b[1]);
    y = std::clamp(y, b[2], b[3]);
  }
  _originX = x;
  _originY = y;
  Modified();
}

void ZAV2DViewpoint::SetZoom(double zoom) {
  // Zoom is pixels per model unit and the pixel conversions divide by it, so zero must never be
  // stored.
  if (!std::isfinite(zoom) || zoom <= 0) return;
  if (_zoomBounds) zoom = std::clamp(zoom, (*_zoomBounds)[0], (*_zoomBounds)[1]);
  _zoom = zoom;
  Modified();
}

void ZAV2DViewpoint::CreateClippedViewport(const ZAVMathPoint2Df& corner1, const ZAVMathPoint2Df& corner2, int) {
  for (float v : {corner1.x, corner1.y, corner2.x, corner2.y})
    if (!std::isfinite(v)) return;
  // The corners may come in either order: (5, 1) and (2, 8) are kept as {2, 5, 1, 8}, lowest and
  // highest x, then lowest and highest y.
  _clip = std::array<float, 4>{std::min(corner1.x, corner2.x), std::max(corner1.x, corner2.x),
                               std::min(corner1.y, corner2.y), std::max(corner1.y, corner2.y)};
}

std::unique_ptr<ZAV2DViewpoint> ZAV2DViewpoint::Copy() const {
  auto copy = std::make_unique<ZAV2DViewpoint>(_viewer);
  copy->CopyValues(*this);
  return copy;
}

// Takes over the view alone: bounds, clip and representations stay this viewpoint's own, and the
// copied values are not clamped to its bounds.
void ZAV2DViewpoint::CopyValues(const ZAV2DViewpoint& other) {
  _originX = other._originX;
  _originY = other._originY;
  _zoom = other._zoom;
  Modified();
}

void ZAV2DViewpoint::SetTranslationBounds(double xmin, double xmax, double ymin, double ymax) {
  for (double v : {xmin, xmax, ymin, ymax})
    if (!std::isfinite(v)) return;
  // std::clamp in SetOrigin needs low <= high, so reversed limits are refused. Accepted ones act
  // from the next SetOrigin; the present origin stays put.
  if (xmin > xmax || ymin > ymax) return;
  _translationBounds = std::array<double, 4>{xmin, xmax, ymin, ymax};
}

void ZAV2DViewpoint::SetZoomBounds(double zoomMin, double zoomMax) {
  if (!std::isfinite(zoomMin) || !std::isfinite(zoomMax) || zoomMin <= 0 || zoomMin > zoomMax) return;
  _zoomBounds = std::array<double, 2>{zoomMin, zoomMax};
}

void ZAV2DViewpoint::FitTo(float xmin, float xmax, float ymin, float ymax) {
  const double w = static_cast<double>(xmax) - xmin, h = static_cast<double>(ymax) - ymin;
  // Written as !(w > 0) so that a NaN size is refused along with empty and reversed boxes.
  if (!_viewer || !(w > 0) || !(h > 0) || _viewer->GetWidth() <= 0 || _viewer->GetHeight() <= 0) return;
  constexpr double kBorder = 0.95;  // a little of the background stays around
  // The tighter side decides: a 100 by 50 box in an 800 by 600 viewer gives min(8, 12) * 0.95 =
  // 7.6.
  SetZoom(kBorder * std::min(_viewer->GetWidth() / w, _viewer->GetHeight() / h));
  // Must follow SetZoom, which may have clamped the zoom: reading _zoom back keeps the box
  // centred. Translation bounds can still shift the result.
  SetOrigin((xmin + xmax) / 2.0 - _viewer->GetWidth() / (2.0 * _zoom),
            (ymin + ymax) / 2.0 - _viewer->GetHeight() / (2.0 * _zoom));
}

void ZAV2DViewpoint::Modified() { _callbacks.DispatchCallbacks(VIEWPOINT_MODIFIED, nullptr, nullptr); }

void ZAV2DViewpoint::AddRep(ZAV2DRep* rep) {
  if (rep && std::find(_reps.begin(), _reps.end(), rep) == _reps.end()) _reps.push_back(rep);
}

int ZAV2DViewpoint::RemoveRep(const ZAV2DRep* rep) {
  auto it = std::find(_reps.begin(), _reps.end(), rep);
  if (it == _reps.end()) return 0;
  _reps.erase(it);
  return 1;
}

void ZAV2DViewpoint::ComputeModelFromPixel(float px, float py, float& x, float& y) const {
  const double height = _viewer ? _viewer->GetHeight() : 0;
  // Pixel y runs down and model y runs up, hence height - py. With origin (10, 20), zoom 2 and
  // height 600, pixel (100, 500) becomes (60, 70).
  x = static_cast<float>(_originX + px / _zoom);
  y = static_cast<float>(_originY + (height - py) / _zoom);
}

void ZAV2DViewpoint::ComputeModelFromPixel(float px, float py, float& x, float& y, float supportWidth,
                                           float supportHeight, float third, float factor) const {
  ComputeModelFromPixel(px, py, x, y);
  // A factor that is zero, negative or not finite leaves the point unscaled, yet it is still
  // recorded in _last as given.
  if (std::isfinite(factor) && factor > 0) {
    x *= factor;
    y *= factor;
  }
  _last = Conversion{px, py, x, y, supportWidth, supportHeight, third, factor};
}

void ZAV2DViewpoint::ComputePixelFromModel(float x, float y, float& px, float& py) const {
  const double height = _viewer ? _viewer->GetHeight() : 0;
  px = static_cast<float>((x - _originX) * _zoom);
  py = static_cast<float>(height - (y - _originY) * _zoom);
}
