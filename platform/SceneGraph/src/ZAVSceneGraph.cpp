// The flat scene graph: boxes, primitives, representations, bags and the render.
#include "ZAVSceneGraph.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {
std::atomic<int> g_livePrimitives{0};

uint8_t Component(int value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); }
}  // namespace

int ZAV2DBoundingBox::Intersects(const ZAV2DBoundingBox& other) const {
  return xmin <= other.xmax && other.xmin <= xmax && ymin <= other.ymax && other.ymin <= ymax ? 1 : 0;
}

ZAVGraphicPrimitive::ZAVGraphicPrimitive() { ++g_livePrimitives; }
ZAVGraphicPrimitive::~ZAVGraphicPrimitive() { --g_livePrimitives; }
void ZAVGraphicPrimitive::Destroy(ZAVGraphicPrimitive* primitive) { delete primitive; }
int ZAVGraphicPrimitive::GetLiveCount() { return g_livePrimitives; }

ZAV2DMarkerGP::ZAV2DMarkerGP(const ZAVMathPoint2Df& point, ZAVSymbolType symbol) : _point(point), _symbol(symbol) {}
void ZAV2DMarkerGP::Draw(ZAVRender& render) const { render.DrawMarker(_point, _symbol); }

ZAV2DRectangleGP::ZAV2DRectangleGP(const ZAVMathPoint2Df& corner1, const ZAVMathPoint2Df& corner2, int fill)
    : _corner1(corner1), _corner2(corner2), _fill(fill) {}
void ZAV2DRectangleGP::Draw(ZAVRender& render) const { render.DrawRectangle(_corner1, _corner2, _fill); }

void ZAV2DRep::SetColorRGBA(int red, int green, int blue, int alpha) {
  _attributes.color = {Component(red), Component(green), Component(blue), Component(alpha)};
}

ZAV2DRep* ZAV2DBag::AddChild(std::unique_ptr<ZAV2DRep> child) {
  if (!child) return nullptr;
  _children.push_back(std::move(child));
  return _children.back().get();
}

int ZAV2DBag::RemoveChild(const ZAV2DRep* child) {
  auto it = std::find_if(_children.begin(), _children.end(), [child](const auto& c) { return c.get() == child; });
  if (it == _children.end()) return 0;
  _children.erase(it);
  return 1;
}

ZAV2DRep* ZAV2DBag::GetChild(int index) const {
  return index >= 0 && index < GetChildCount() ? _children[static_cast<size_t>(index)].get() : nullptr;
}

void ZAV2DBag::DrawShading(ZAVRender& render, int pass) {
  (void)pass;
  const auto& box = GetBoundingElement();
  if (!render.IsToDraw2D(box ? &*box : nullptr, this, 0)) return;
  for (const auto& child : _children) render.Draw(*child);
}

int ZAVRender::IsToDraw2D(const ZAV2DBoundingBox* box, const ZAV2DRep* rep, int flag) {
  (void)flag;
  ++_cullingTests;
  if (rep && rep->GetShowMode() != 0) return 0;
  if (box && _viewport && !box->Intersects(*_viewport)) return 0;
  return 1;
}

void ZAVRender::Draw(ZAV2DRep& rep) {
  if (rep.GetShowMode() != 0) return;
  _attributeStack.push_back(rep.GetAttributes());
  rep.DrawShading(*this, 0);
  _attributeStack.pop_back();
}

void ZAVRender::Add(ZAVRenderedItem item) {
  if (!_attributeStack.empty()) item.attributes = _attributeStack.back();
  _items.push_back(item);
}

void ZAVRender::DrawMarker(const ZAVMathPoint2Df& point, ZAVSymbolType symbol) {
  ZAVRenderedItem item;
  item.kind = ZAVRenderedItem::Marker;
  item.corner1 = item.corner2 = point;
  item.symbol = symbol;
  Add(item);
}

void ZAVRender::DrawRectangle(const ZAVMathPoint2Df& corner1, const ZAVMathPoint2Df& corner2, int fill) {
  ZAVRenderedItem item;
  item.kind = ZAVRenderedItem::Rectangle;
  item.corner1 = corner1;
  item.corner2 = corner2;
  item.fill = fill;
  Add(item);
}

void ZAVRender::DrawLine(const ZAVMathPoint2Df& point1, const ZAVMathPoint2Df& point2) {
  ZAVRenderedItem item;
  item.kind = ZAVRenderedItem::Line;
  item.corner1 = point1;
  item.corner2 = point2;
  Add(item);
}

void ZAVRender::DrawArc(const ZAVMathPoint2Df& centre, float radius, float startAngle, float endAngle) {
  ZAVRenderedItem item;
  item.kind = ZAVRenderedItem::Arc;
  item.corner1 = item.corner2 = centre;
  item.radius = radius;
  item.startAngle = startAngle;
  item.endAngle = endAngle;
  Add(item);
}

void ZAV2DLineRep::Modify(const ZAVMathPoint2Df& point1, const ZAVMathPoint2Df& point2) {
  _point1 = point1;
  _point2 = point2;
  SetBoundingElement({std::min(point1.x, point2.x), std::max(point1.x, point2.x), std::min(point1.y, point2.y),
                      std::max(point1.y, point2.y)});
}

void ZAV2DLineRep::DrawShading(ZAVRender& render, int pass) {
  (void)pass;
  const auto& box = GetBoundingElement();
  if (render.IsToDraw2D(box ? &*box : nullptr, this, 0)) render.DrawLine(_point1, _point2);
}

void ZAV2DArcCircleRep::Modify(const ZAVMathPoint2Df& centre, float radius, float startAngle, float endAngle) {
  _centre = centre;
  _radius = std::fabs(radius);
  _start = startAngle;
  _end = endAngle;
  SetBoundingElement({centre.x - _radius, centre.x + _radius, centre.y - _radius, centre.y + _radius});
}

void ZAV2DArcCircleRep::DrawShading(ZAVRender& render, int pass) {
  (void)pass;
  const auto& box = GetBoundingElement();
  if (render.IsToDraw2D(box ? &*box : nullptr, this, 0)) render.DrawArc(_centre, _radius, _start, _end);
}

void ZAVRender::DrawText(const ZAVMathPoint2Df& point, const std::string& text, float height, int anchor) {
  ZAVRenderedItem item;
  item.kind = ZAVRenderedItem::Text;
  item.corner1 = item.corner2 = point;
  item.text = text;
  item.radius = height;
  item.anchor = anchor;
  Add(item);
}

ZAV2DTextRep::ZAV2DTextRep(const ZAVMathPoint2Df& point, const std::string& text, float height, int anchor)
    : _point(point), _text(text), _height(height), _anchor(anchor) {}

void ZAV2DTextRep::DrawShading(ZAVRender& render, int pass) {
  (void)pass;
  if (render.IsToDraw2D(nullptr, this, 0)) render.DrawText(_point, _text, _height, _anchor);
}
