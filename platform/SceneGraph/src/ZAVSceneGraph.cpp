// The flat scene graph: boxes, primitives, representations, bags and the render.
#include "ZAVSceneGraph.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {
// Raised and lowered by the base constructor and destructor below, so primitives of every derived
// kind are counted.
std::atomic<int> g_livePrimitives{0};

// 300 becomes 255 and -5 becomes 0; the cast alone would wrap 300 to 44.
uint8_t Component(int value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); }
}  // namespace

// Edges belong to the box: x ranges 0..1 and 1..2 intersect. Flat boxes, such as that of a
// horizontal line, can therefore still meet a viewport.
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

// The points are copied, so the caller's array may go afterwards. A null array or a count of 0 or
// less gives an empty polygon, which Draw skips.
ZAV2DPolygonGP::ZAV2DPolygonGP(const ZAVMathPoint2Df* points, int count, int)
    : _points(points && count > 0 ? std::vector<ZAVMathPoint2Df>(points, points + count) : std::vector<ZAVMathPoint2Df>()) {}
void ZAV2DPolygonGP::Draw(ZAVRender& render) const {
  if (_points.size() >= 2) render.DrawPolygon(_points);
}

ZAV2DPolylineGP::ZAV2DPolylineGP(const ZAVMathPoint2Df* points, int count, int)
    : _points(points && count > 0 ? std::vector<ZAVMathPoint2Df>(points, points + count) : std::vector<ZAVMathPoint2Df>()) {}
void ZAV2DPolylineGP::Draw(ZAVRender& render) const {
  if (_points.size() >= 2) render.DrawPolyline(_points);
}

void ZAV2DRep::SetColorRGBA(int red, int green, int blue, int alpha) {
  _attributes.color = {Component(red), Component(green), Component(blue), Component(alpha)};
}

ZAV2DRep* ZAV2DBag::AddChild(std::unique_ptr<ZAV2DRep> child) {
  if (!child) return nullptr;
  // Taken before the move below empties child.
  ZAV2DRep* rep = child.get();
  _children.push_back({std::move(child), rep});
  return rep;
}

// The entry has no owner: the caller must keep the child alive for as long as the bag lists it.
void ZAV2DBag::AddSharedChild(ZAV2DRep* child) {
  if (child) _children.push_back({nullptr, child});
}

// Removes the first match only, so a child added twice needs two calls. A child the bag owns is
// destroyed with its entry, and the pointer passed in must not be used after that.
int ZAV2DBag::RemoveChild(const ZAV2DRep* child) {
  auto it = std::find_if(_children.begin(), _children.end(), [child](const Child& c) { return c.rep == child; });
  if (it == _children.end()) return 0;
  _children.erase(it);
  return 1;
}

ZAV2DRep* ZAV2DBag::GetChild(int index) const {
  return index >= 0 && index < GetChildCount() ? _children[static_cast<size_t>(index)].rep : nullptr;
}

// Unites the children's boxes, shifted by the bag's translation: a child at x 0..10 with tx 5
// counts as 5..15. Children without a box are skipped, and if none has one the result is empty.
std::optional<ZAV2DBoundingBox> ZAV2DBag::GetBoundingBox() const {
  std::optional<ZAV2DBoundingBox> box;
  for (const Child& child : _children) {
    const std::optional<ZAV2DBoundingBox> b = child.rep->GetBoundingBox();
    if (!b) continue;
    const ZAV2DBoundingBox moved(static_cast<float>(b->xmin + _matrix.tx), static_cast<float>(b->xmax + _matrix.tx),
                                 static_cast<float>(b->ymin + _matrix.ty), static_cast<float>(b->ymax + _matrix.ty));
    box = box ? ZAV2DBoundingBox(std::min(box->xmin, moved.xmin), std::max(box->xmax, moved.xmax),
                                 std::min(box->ymin, moved.ymin), std::max(box->ymax, moved.ymax))
              : moved;
  }
  return box;
}

void ZAV2DBag::DrawShading(ZAVRender& render, int pass) {
  (void)pass;
  const auto& box = GetBoundingElement();
  // Tested before the bag's matrix is pushed, because the bag's box is taken in its parent's
  // coordinates.
  if (!render.IsToDraw2D(box ? &*box : nullptr, this, 0)) return;
  render.PushMatrix(_matrix);
  // Going through render.Draw gives each child its own attributes on the stack; those of the bag
  // are not merged in.
  for (const Child& child : _children) render.Draw(*child.rep);
  render.PopMatrix();
}

// Measures the primitive by drawing it once into a scratch render with no matrix or viewport. If
// nothing was recorded no box is set here, and a null primitive is accepted and draws nothing.
ZAV2DCustomRep::ZAV2DCustomRep(ZAVGraphicPrimitivePtr primitive) : _primitive(std::move(primitive)) {
  if (!_primitive) return;
  ZAVRender render;
  _primitive->Draw(render);
  if (const std::optional<ZAV2DBoundingBox> box = render.GetExtent()) SetBoundingElement(*box);
}

void ZAV2DCustomRep::DrawShading(ZAVRender& render, int pass) {
  (void)pass;
  const auto& box = GetBoundingElement();
  if (_primitive && render.IsToDraw2D(box ? &*box : nullptr, this, 0)) _primitive->Draw(render);
}

// Each call is counted, even when the rep turns out hidden. A non-zero show mode rejects it;
// without a box or a viewport there is nothing to compare, so it is drawn.
int ZAVRender::IsToDraw2D(const ZAV2DBoundingBox* box, const ZAV2DRep* rep, int flag) {
  (void)flag;
  ++_cullingTests;
  if (rep && rep->GetShowMode() != 0) return 0;
  if (box && _viewport) {
    // The box is in the coordinates of what is drawn, the viewport in the render's.
    const ZAVMathPoint2Df low = Moved({box->xmin, box->ymin}), high = Moved({box->xmax, box->ymax});
    if (!ZAV2DBoundingBox(low.x, high.x, low.y, high.y).Intersects(*_viewport)) return 0;
  }
  return 1;
}

// Each stack entry holds the sum of all translations below it, so Moved needs only the top one: tx
// 5 pushed inside tx 10 is stored as 15. Only tx and ty are combined with the outer matrix.
void ZAVRender::PushMatrix(const ZAV3x3Matrix& matrix) {
  ZAV3x3Matrix whole = matrix;
  if (!_matrices.empty()) {
    whole.tx += _matrices.back().tx;
    whole.ty += _matrices.back().ty;
  }
  _matrices.push_back(whole);
}

void ZAVRender::PopMatrix() {
  // A pop on an empty stack is ignored.
  if (!_matrices.empty()) _matrices.pop_back();
}

ZAVMathPoint2Df ZAVRender::Moved(const ZAVMathPoint2Df& p) const { return _matrices.empty() ? p : _matrices.back().Apply(p); }

// Items are already in the render's coordinates, so no matrix is applied here. Markers and text
// count as their anchor point alone.
std::optional<ZAV2DBoundingBox> ZAVRender::GetExtent() const {
  std::optional<ZAV2DBoundingBox> box;
  // Sorts each pair first, so callers may pass corners in either order; the first box starts the
  // union.
  const auto add = [&box](float x0, float x1, float y0, float y1) {
    const ZAV2DBoundingBox b(std::min(x0, x1), std::max(x0, x1), std::min(y0, y1), std::max(y0, y1));
    box = box ? ZAV2DBoundingBox(std::min(box->xmin, b.xmin), std::max(box->xmax, b.xmax), std::min(box->ymin, b.ymin),
                                 std::max(box->ymax, b.ymax))
              : b;
  };
  for (const ZAVRenderedItem& item : _items) {
    // Text keeps its height in radius too, so only arcs may widen the box by it. An arc at x 5
    // with radius 2 spans 3..7, whatever its angles.
    const float r = item.kind == ZAVRenderedItem::Arc ? item.radius : 0.f;
    if (item.kind == ZAVRenderedItem::Polygon || item.kind == ZAVRenderedItem::Polyline) {
      // Polygons and polylines carry their shape in points; their corners were never set and must
      // not enter the extent.
      for (const ZAVMathPoint2Df& p : item.points) add(p.x, p.x, p.y, p.y);
      continue;
    }
    add(std::min(item.corner1.x, item.corner2.x) - r, std::max(item.corner1.x, item.corner2.x) + r,
        std::min(item.corner1.y, item.corner2.y) - r, std::max(item.corner1.y, item.corner2.y) + r);
  }
  return box;
}

// Add reads the top of this stack, so the rep's attributes must stay pushed for the whole of
// DrawShading. Push and pop pair up, so a nested bag gets its own back after each child.
void ZAVRender::Draw(ZAV2DRep& rep) {
  if (rep.GetShowMode() != 0) return;
  _attributeStack.push_back(rep.GetAttributes());
  rep.DrawShading(*this, 0);
  _attributeStack.pop_back();
}

// Every Draw call for a shape ends here. Attributes and position are fixed at this moment, so
// later pops don't affect stored items. Radius and text height are not transformed. Outside Draw,
// as when a custom rep is measured, the item keeps its default attributes.
void ZAVRender::Add(ZAVRenderedItem item) {
  if (!_attributeStack.empty()) item.attributes = _attributeStack.back();
  if (!_matrices.empty()) {
    item.corner1 = Moved(item.corner1);
    item.corner2 = Moved(item.corner2);
    for (ZAVMathPoint2Df& p : item.points) p = Moved(p);
  }
  _items.push_back(std::move(item));
}

void ZAVRender::DrawPolygon(std::vector<ZAVMathPoint2Df> points) {
  ZAVRenderedItem item;
  item.kind = ZAVRenderedItem::Polygon;
  item.fill = 1;
  item.points = std::move(points);
  Add(std::move(item));
}

void ZAVRender::DrawPolyline(std::vector<ZAVMathPoint2Df> points) {
  ZAVRenderedItem item;
  item.kind = ZAVRenderedItem::Polyline;
  item.points = std::move(points);
  Add(std::move(item));
}

void ZAVRender::DrawMarker(const ZAVMathPoint2Df& point, ZAVSymbolType symbol) {
  ZAVRenderedItem item;
  item.kind = ZAVRenderedItem::Marker;
  // Equal corners let Add and GetExtent treat a point like any other two-corner item.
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
  // A radius of -3 is stored as 3; a negative one would turn the box inside out.
  _radius = std::fabs(radius);
  _start = startAngle;
  _end = endAngle;
  // The box covers the full circle, so a short arc may pass the viewport test although its visible
  // part lies outside.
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
  // The height travels in the radius field; the item's kind tells readers which it is.
  item.radius = height;
  item.anchor = anchor;
  Add(item);
}

ZAV2DTextRep::ZAV2DTextRep(const ZAVMathPoint2Df& point, const std::string& text, float height, int anchor)
    : _point(point), _text(text), _height(height), _anchor(anchor) {}

void ZAV2DTextRep::DrawShading(ZAVRender& render, int pass) {
  (void)pass;
  // No box is passed, so text is not culled by the viewport; only the show mode can stop it.
  if (render.IsToDraw2D(nullptr, this, 0)) render.DrawText(_point, _text, _height, _anchor);
}
