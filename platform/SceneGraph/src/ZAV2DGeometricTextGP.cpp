/*
 * A text primitive that hands itself to the render and estimates its box without font metrics.
 */
#include "ZAV2DGeometricTextGP.h"

ZAV2DGeometricTextGP::ZAV2DGeometricTextGP(const ZAVMathPoint2Df& point, const std::string& text, float height,
                                           const ZAVFont* font)
    : _point(point), _text(text), _height(height), _font(font) {}

void ZAV2DGeometricTextGP::Draw(ZAVRender& render) const { render.DrawText(_point, _text, _height, 0); }

void ZAV2DGeometricTextGP::Get(ZAV2DBoundingBox& box) const {
  // Each byte counts as 0.6 of the height: "abc" at height 10 is 18 wide.
  const float width = 0.6f * _height * static_cast<float>(_text.size());
  box = ZAV2DBoundingBox(_point.x, _point.x + width, _point.y, _point.y + _height);
}
