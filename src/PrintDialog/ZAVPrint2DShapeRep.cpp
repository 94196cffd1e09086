// The previews' shape representation: one marker or one rectangle.
#include "ZAVPrint2DShapeRep.h"

#include <algorithm>

namespace {
constexpr ZAVSymbolType kMarkerSymbol = 6;
// A tenth of the size on each side: the image viewer's page spacing relies on it.
constexpr float kBoundingDivisor = 10.0f;
}  // namespace

ZAV2DBoundingBox ZAVPrint2DShapeRep::EnlargedBox(float x, float y, float width, float height) {
  const float x0 = x - width / kBoundingDivisor, x1 = x + width + width / kBoundingDivisor;
  const float y0 = y - height / kBoundingDivisor, y1 = y + height + height / kBoundingDivisor;
  return {std::min(x0, x1), std::max(x0, x1), std::min(y0, y1), std::max(y0, y1)};
}

ZAVPrint2DShapeRep::ZAVPrint2DShapeRep(float x, float y) { SetMarker(x, y); }

ZAVPrint2DShapeRep::ZAVPrint2DShapeRep(float x, float y, float width, float height, int fill) {
  SetRectangle(x, y, width, height, fill);
}

ZAVPrint2DShapeRep::~ZAVPrint2DShapeRep() = default;  // the primitive goes through Destroy

void ZAVPrint2DShapeRep::SetMarker(float x, float y) {
  _primitive.reset();
  _primitive.reset(new ZAV2DMarkerGP(ZAVMathPoint2Df(x, y), kMarkerSymbol));
}

void ZAVPrint2DShapeRep::SetRectangle(float x, float y, float width, float height, int fill) {
  _primitive.reset();
  _primitive.reset(new ZAV2DRectangleGP(ZAVMathPoint2Df(x, y), ZAVMathPoint2Df(x + width, y + height), fill));
  SetBoundingElement(EnlargedBox(x, y, width, height));
}

void ZAVPrint2DShapeRep::DrawShading(ZAVRender& render, int pass) {
  (void)pass;
  const auto& box = GetBoundingElement();
  if (render.IsToDraw2D(box ? &*box : nullptr, this, 0) && _primitive) _primitive->Draw(render);
}
