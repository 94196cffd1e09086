// ZAVPrintImage: the image and the checks of its vector content.
#include "ZAVIPrintables.h"
#include "ZAVPrinterDevice.h"

#include <cmath>
#include <numbers>

ZAV_IMPLEMENT_CLASS(ZAVPrintImage, ZAVBaseUnknown, "PrintCore")
ZAV_IMPLEMENT_CLASS(ZAVIPrintables, ZAVBaseUnknown, "PrintCore")

const IID IID_ZAVIPrintables = {"ZAVIPrintables"};

namespace {

bool Unit(float v) { return std::isfinite(v) && v >= 0.f && v <= 1.f; }

bool Drawable(const ZAVPrintPrimitive& p) {
  const ZAVPrintPen& pen = p.pen;
  if (!Unit(pen.red) || !Unit(pen.green) || !Unit(pen.blue) || !std::isfinite(pen.width) || pen.width < 0.f)
    return false;
  if (p.points.size() > ZAVPrintMaxPrimitivePoints) return false;
  for (const ZAVPrintPoint& point : p.points)
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return false;
  switch (p.kind) {
    case ZAVPrintPrimitive::Path: return p.points.size() >= 2;
    case ZAVPrintPrimitive::Polygon: return p.points.size() >= 3;
    case ZAVPrintPrimitive::Text:
      return p.points.size() == 1 && std::isfinite(p.size) && p.size > 0.f && !p.text.IsEmpty() &&
             p.text.Str().find('\0') == std::string::npos;
  }
  return false;
}

}  // namespace

ZAVPrintImage::ZAVPrintImage(const ZAVUnicodeString& description, float widthMm, float heightMm)
    : _description(description), _width(widthMm), _height(heightMm) {}

int ZAVPrintImage::IsDrawable(const ZAVPrintPrimitive& primitive) { return Drawable(primitive) ? 1 : 0; }

int ZAVPrintImage::AddPrimitive(ZAVPrintPrimitive primitive) {
  if (!Drawable(primitive)) return 0;
  _primitives.push_back(std::move(primitive));
  return 1;
}

int ZAVPrintImage::AddPath(std::vector<ZAVPrintPoint> points, const ZAVPrintPen& pen, int closed) {
  ZAVPrintPrimitive p;
  p.kind = ZAVPrintPrimitive::Path;
  p.points = std::move(points);
  p.closed = closed ? 1 : 0;
  p.pen = pen;
  return AddPrimitive(std::move(p));
}

int ZAVPrintImage::AddLine(float x1, float y1, float x2, float y2, const ZAVPrintPen& pen) {
  return AddPath({{x1, y1}, {x2, y2}}, pen);
}

int ZAVPrintImage::AddRectangle(float x1, float y1, float x2, float y2, const ZAVPrintPen& pen) {
  return AddPath({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}, pen, 1);
}

int ZAVPrintImage::AddCircle(float cx, float cy, float radius, const ZAVPrintPen& pen, int segments) {
  if (segments < 8 || static_cast<size_t>(segments) > ZAVPrintMaxPrimitivePoints || !std::isfinite(radius) ||
      radius <= 0.f)
    return 0;
  std::vector<ZAVPrintPoint> points(static_cast<size_t>(segments));
  for (int i = 0; i < segments; ++i) {
    const double a = 2.0 * std::numbers::pi * i / segments;
    points[static_cast<size_t>(i)] = {cx + radius * static_cast<float>(std::cos(a)),
                                      cy + radius * static_cast<float>(std::sin(a))};
  }
  return AddPath(std::move(points), pen, 1);
}

int ZAVPrintImage::AddPolygon(std::vector<ZAVPrintPoint> points, const ZAVPrintPen& fill) {
  ZAVPrintPrimitive p;
  p.kind = ZAVPrintPrimitive::Polygon;
  p.points = std::move(points);
  p.pen = fill;
  return AddPrimitive(std::move(p));
}

int ZAVPrintImage::AddText(float x, float y, float size, const ZAVUnicodeString& text, const ZAVPrintPen& pen) {
  ZAVPrintPrimitive p;
  p.kind = ZAVPrintPrimitive::Text;
  p.points = {{x, y}};
  p.size = size;
  p.text = text;
  p.pen = pen;
  return AddPrimitive(std::move(p));
}

int ZAVPrintImage::Print(ZAVPrinterDevice* device, const ZAVPrintParameters& parameters) {
  return device ? device->Print(this, parameters) : 0;
}
