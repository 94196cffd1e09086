// The 2D viewpoint: pointer pixels to model coordinates and back.
#include "ZAV2DViewpoint.h"
#include "ZAVViewer.h"

#include <algorithm>
#include <cmath>

void ZAV2DViewpoint::SetOrigin(double x, double y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  _originX = x;
  _originY = y;
}

void ZAV2DViewpoint::SetZoom(double zoom) {
  if (std::isfinite(zoom) && zoom > 0) _zoom = zoom;
}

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
  x = static_cast<float>(_originX + px / _zoom);
  y = static_cast<float>(_originY + (height - py) / _zoom);
}

void ZAV2DViewpoint::ComputeModelFromPixel(float px, float py, float& x, float& y, float supportWidth,
                                           float supportHeight, float third, float factor) const {
  ComputeModelFromPixel(px, py, x, y);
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
