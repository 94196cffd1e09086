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
std::optional<ZAV2DBoundingBox> ZAV2DRectangleGP::GetBox() const {
  return ZAV2DBoundingBox(std::min(_corner1.x, _corner2.x), std::max(_corner1.x, _corner2.x),
                          std::min(_corner1.y, _corner2.y), std::max(_corner1.y, _corner2.y));
}

ZAV2DPointsGP::ZAV2DPointsGP(const ZAVMathPoint2Df* points, int count) {
  if (points && count > 0) _points.assign(points, points + count);
}
std::optional<ZAV2DBoundingBox> ZAV2DPointsGP::GetBox() const {
  if (_points.empty()) return std::nullopt;
  ZAV2DBoundingBox box(_points[0].x, _points[0].x, _points[0].y, _points[0].y);
  for (const ZAVMathPoint2Df& p : _points) {
    box.xmin = std::min(box.xmin, p.x), box.xmax = std::max(box.xmax, p.x);
    box.ymin = std::min(box.ymin, p.y), box.ymax = std::max(box.ymax, p.y);
  }
  return box;
}
void ZAV2DPolygonGP::Draw(ZAVRender& render) const { render.DrawPolygon(GetPoints()); }
void ZAV2DPolylineGP::Draw(ZAVRender& render) const { render.DrawPolyline(GetPoints()); }

ZAV2DCustomRep::ZAV2DCustomRep(ZAVGraphicPrimitive* primitive) : _primitive(primitive) {
  if (_primitive)
    if (const auto box = _primitive->GetBox()) SetBoundingElement(*box);
}
void ZAV2DCustomRep::DrawShading(ZAVRender& render, int pass) {
  (void)pass;
  const auto box = GetBoundingElement();
  if (_primitive && render.IsToDraw2D(box ? &*box : nullptr, this, 0)) _primitive->Draw(render);
}

void ZAV2DRep::SetColorRGBA(int red, int green, int blue, int alpha) {
  _attributes.color = {Component(red), Component(green), Component(blue), Component(alpha)};
}

ZAV2DRep* ZAV2DBag::AddChild(std::unique_ptr<ZAV2DRep> child) { return AddSharedChild(std::move(child)); }

ZAV2DRep* ZAV2DBag::AddSharedChild(std::shared_ptr<ZAV2DRep> child) {
  if (!child) return nullptr;
  _children.push_back(std::move(child));
  return _children.back().get();
}

std::shared_ptr<ZAV2DRep> ZAV2DBag::GetSharedChild(int index) const {
  return index >= 0 && index < GetChildCount() ? _children[static_cast<size_t>(index)] : nullptr;
}

std::optional<ZAV2DBoundingBox> ZAV2DBag::GetBoundingElement() const {
  if (auto own = ZAV2DRep::GetBoundingElement()) return own;
  if (_children.empty()) return std::nullopt;
  std::optional<ZAV2DBoundingBox> all;
  for (const auto& child : _children) {
    const auto box = child->GetBoundingElement();
    if (!box) return std::nullopt;
    if (!all) all = box;
    else {
      all->xmin = std::min(all->xmin, box->xmin), all->xmax = std::max(all->xmax, box->xmax);
      all->ymin = std::min(all->ymin, box->ymin), all->ymax = std::max(all->ymax, box->ymax);
    }
  }
  const ZAVMathVector2Df& t = _matrix.translation;
  return ZAV2DBoundingBox(all->xmin + t.x, all->xmax + t.x, all->ymin + t.y, all->ymax + t.y);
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
  const auto box = GetBoundingElement();
  if (!render.IsToDraw2D(box ? &*box : nullptr, this, 0)) return;
  render.PushTranslation(_matrix.translation);
  for (const auto& child : _children) render.Draw(*child);
  render.PopTranslation();
}

int ZAVRender::IsToDraw2D(const ZAV2DBoundingBox* box, const ZAV2DRep* rep, int flag) {
  (void)flag;
  ++_cullingTests;
  if (rep && rep->GetShowMode() != 0) return 0;
  if (box && _viewport) {
    const ZAV2DBoundingBox moved(box->xmin + _offset.x, box->xmax + _offset.x, box->ymin + _offset.y,
                                 box->ymax + _offset.y);
    if (!moved.Intersects(*_viewport)) return 0;
  }
  return 1;
}

void ZAVRender::PushTranslation(const ZAVMathVector2Df& translation) {
  _translations.push_back(_offset);
  _offset.x += translation.x;
  _offset.y += translation.y;
}

void ZAVRender::PopTranslation() {
  if (_translations.empty()) return;
  _offset = _translations.back();
  _translations.pop_back();
}

void ZAVRender::DrawPolygon(const std::vector<ZAVMathPoint2Df>& points) {
  ZAVRenderedItem item;
  item.kind = ZAVRenderedItem::Polygon;
  item.points = points;
  if (!points.empty()) item.corner1 = item.corner2 = points.front();
  Add(std::move(item));
}

void ZAVRender::DrawPolyline(const std::vector<ZAVMathPoint2Df>& points) {
  ZAVRenderedItem item;
  item.kind = ZAVRenderedItem::Polyline;
  item.points = points;
  if (!points.empty()) item.corner1 = item.corner2 = points.front();
  Add(std::move(item));
}

void ZAVRender::Draw(ZAV2DRep& rep) {
  if (rep.GetShowMode() != 0) return;
  _attributeStack.push_back(rep.GetAttributes());
  rep.DrawShading(*this, 0);
  _attributeStack.pop_back();
}

void ZAVRender::Add(ZAVRenderedItem item) {
  if (!_attributeStack.empty()) item.attributes = _attributeStack.back();
  if (_offset.x != 0.f || _offset.y != 0.f) {
    auto move = [this](ZAVMathPoint2Df& p) { p.x += _offset.x, p.y += _offset.y; };
    move(item.corner1);
    move(item.corner2);
    for (ZAVMathPoint2Df& p : item.points) move(p);
  }
  _items.push_back(std::move(item));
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
  const auto box = GetBoundingElement();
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
  const auto box = GetBoundingElement();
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
