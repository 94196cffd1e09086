// The 2D viewers (the plain one and the navigation one), their overlays, the
// pointer's drag, and their pictures painted by the printing core's painter.
#include "ZAV2DViewer.h"
#include "ZAV2DIndicator.h"
#include "ZAVViewerControlTestControl.h"
#include "ZAV2DManipulator.h"
#include "ZAV2DViewpoint.h"
#include "ZAVNavigation2DViewer.h"

#include "ZAVEnvironment.h"
#include "ZAVPrintImage.h"
#include "ZAVPrintPainter.h"
#include "ZAVPrintParameters.h"
#include "ZAVPrintPlacement.h"
#include "../../PrintCore/src/ZAVPrintPainterClip.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unistd.h>

// Turns what a 2D viewer shows into one list of rendered items in viewer units, which serves
// drawing, picking and pictures. Render puts the main viewpoint first, then the added viewpoints,
// then the overlays, so later items lie on top. Draw keeps that list and the range of items each
// overlay produced; picking reads only these kept results, so it sees the state of the last Draw.
// RenderPicture renders afresh, leaves the kept list alone and has the printing painter draw the
// items on a cairo surface, whose pixels are copied out as RGB bytes. Viewer and manipulators
// point at each other, and the destructor of either side undoes the link.
ZAV_IMPLEMENT_CLASS(ZAV2DViewer, ZAVViewer, "ViewerControl")
ZAV_IMPLEMENT_CLASS(ZAVNavigation2DViewer, ZAV2DViewer, "ViewerControl")

namespace {

// A drag asked for with more steps than this is done in a single step, not cut down to the limit.
constexpr int kMaxDragSteps = 1000;
constexpr float kMarkerHalfSidePx = 3.f;  // a marker is a filled square of 7 pixels
constexpr float kPickTolerancePx = 3.f;   // how near a line or a marker the pointer must be
// Line type 6: dashes of 4 pixels, gaps of 3.
constexpr int kDashedLineType = 6;
constexpr float kDashPx = 4.f, kGapPx = 3.f;
constexpr int kArcChordsPerTurn = 72;

// Colour components are brought from 0..255 to 0..1, and a thickness of 0 or less still gives a
// pen one unit wide.
ZAVPrintPen PenOf(const ZAVGraphicAttributes& a) {
  ZAVPrintPen pen;
  pen.red = a.color.red / 255.f;
  pen.green = a.color.green / 255.f;
  pen.blue = a.color.blue / 255.f;
  pen.width = static_cast<float>(std::max(a.thickness, 1));
  return pen;
}

// A polyline as the painter's paths: whole, or cut into dashes.
void AddPolyline(ZAVPrintImage& image, const std::vector<ZAVPrintPoint>& points, const ZAVPrintPen& pen, bool dashed) {
  if (points.size() < 2) return;
  if (!dashed) {
    image.AddPath(points, pen);
    return;
  }
  // The dash state is kept across the points of the polyline, so a dash or a gap can run round a
  // corner. A straight line of 10 units gives a dash from 0 to 4, a gap from 4 to 7 and a dash
  // from 7 to 10.
  bool on = true;
  float left = kDashPx;  // what remains of the current dash or gap
  for (size_t i = 1; i < points.size(); ++i) {
    ZAVPrintPoint a = points[i - 1];
    const ZAVPrintPoint b = points[i];
    float length = std::hypot(b.x - a.x, b.y - a.y);
    while (length > 0.f) {
      const float step = std::min(left, length);
      // The start point a moves on with each step, so t is a share of what remains of the segment,
      // not of the whole. In the line of 10 units the gap has t = 3 / 6, which leads from 4 to 7.
      const float t = step / length;
      const ZAVPrintPoint c{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
      if (on && step > 0.f) image.AddLine(a.x, a.y, c.x, c.y, pen);
      a = c;
      length -= step;
      left -= step;
      if (left <= 0.f) {
        on = !on;
        left = on ? kDashPx : kGapPx;
      }
    }
  }
}

// Expects an item already in viewer units. Only outlines, lines, polylines and arcs take the
// dashed line type; filled shapes, markers and texts ignore it.
void AddItem(ZAVPrintImage& image, const ZAVRenderedItem& item) {
  const ZAVPrintPen pen = PenOf(item.attributes);
  const bool dashed = item.attributes.lineType == kDashedLineType;
  const ZAVMathPoint2Df& p = item.corner1;
  const ZAVMathPoint2Df& q = item.corner2;
  switch (item.kind) {
    case ZAVRenderedItem::Marker: {
      const float h = kMarkerHalfSidePx;
      image.AddPolygon({{p.x - h, p.y - h}, {p.x + h, p.y - h}, {p.x + h, p.y + h}, {p.x - h, p.y + h}}, pen);
      break;
    }
    case ZAVRenderedItem::Rectangle:
      if (item.fill) {
        // A filled rectangle without width or height has no area and is left out, while an outline
        // of the same corners is still drawn as a line.
        if (p.x != q.x && p.y != q.y) image.AddPolygon({{p.x, p.y}, {q.x, p.y}, {q.x, q.y}, {p.x, q.y}}, pen);
      } else {
        AddPolyline(image, {{p.x, p.y}, {q.x, p.y}, {q.x, q.y}, {p.x, q.y}, {p.x, p.y}}, pen, dashed);
      }
      break;
    case ZAVRenderedItem::Line:
      AddPolyline(image, {{p.x, p.y}, {q.x, q.y}}, pen, dashed);
      break;
    case ZAVRenderedItem::Text: {
      // The painter starts a text at its baseline's left end: an anchor at the
      // centre moves it back by half its height and about half its advance.
      float x = p.x, y = p.y;
      if (item.anchor == 4) {
        // For a text, radius holds the height: with a height of 10 and five characters the start
        // moves 15 to the left and 3.5 down in y.
        x -= 0.3f * item.radius * static_cast<float>(item.text.size());
        y -= 0.35f * item.radius;
      }
      if (item.radius > 0.f && !item.text.empty()) image.AddText(x, y, item.radius, item.text.c_str(), pen);
      break;
    }
    case ZAVRenderedItem::Polygon:
    case ZAVRenderedItem::Polyline: {
      std::vector<ZAVPrintPoint> points;
      points.reserve(item.points.size());
      for (const ZAVMathPoint2Df& point : item.points) points.push_back({point.x, point.y});
      if (item.kind == ZAVRenderedItem::Polygon) image.AddPolygon(std::move(points), pen);
      else AddPolyline(image, points, pen, dashed);
      break;
    }
    case ZAVRenderedItem::Arc: {
      // The sweep is held to one full turn in either direction, and its sign keeps the sense in
      // which the arc runs.
      const double sweep = std::clamp(static_cast<double>(item.endAngle) - item.startAngle, -2 * std::numbers::pi,
                                      2 * std::numbers::pi);
      // The number of chords follows the angle: a sweep of 3 radians gives 34.4, rounded up to 35.
      // A sweep of 0.1 would give 2 and is raised to 8, so that a short arc of a large radius
      // still looks round.
      const int chords = std::max(8, static_cast<int>(std::ceil(std::fabs(sweep) / (2 * std::numbers::pi) * kArcChordsPerTurn)));
      std::vector<ZAVPrintPoint> points;
      // One point more than there are chords, so that the end angle itself is reached.
      for (int i = 0; i <= chords; ++i) {
        const double a = item.startAngle + sweep * i / chords;
        points.push_back({static_cast<float>(p.x + item.radius * std::cos(a)),
                          static_cast<float>(p.y + item.radius * std::sin(a))});
      }
      AddPolyline(image, points, pen, dashed);
      break;
    }
  }
}

// Takes a point in the same viewer units as the drawn items. Texts, polygons and polylines are
// never hit, so an overlay made only of these cannot be picked with the pointer.
bool Hit(const ZAVRenderedItem& item, float x, float y) {
  const ZAVMathPoint2Df& p = item.corner1;
  const ZAVMathPoint2Df& q = item.corner2;
  switch (item.kind) {
    case ZAVRenderedItem::Marker:
      // The reach is 4 units to each side of the marker's point, one more than the square that is
      // drawn.
      return std::fabs(x - p.x) <= kMarkerHalfSidePx + 1 && std::fabs(y - p.y) <= kMarkerHalfSidePx + 1;
    case ZAVRenderedItem::Rectangle:
      // The whole area counts, whether or not the rectangle is filled, and the corners may come in
      // either order.
      return x >= std::min(p.x, q.x) && x <= std::max(p.x, q.x) && y >= std::min(p.y, q.y) && y <= std::max(p.y, q.y);
    case ZAVRenderedItem::Line: {
      const float dx = q.x - p.x, dy = q.y - p.y, length2 = dx * dx + dy * dy;
      // t is the nearest place on the line, held between its ends; a line without length is
      // measured from its one point. For a line from (0,0) to (10,0) and the pointer at (12,2), t
      // is 1.2, held to 1, and the distance from the end is 2.83: a hit.
      const float t = length2 > 0.f ? std::clamp(((x - p.x) * dx + (y - p.y) * dy) / length2, 0.f, 1.f) : 0.f;
      return std::hypot(x - (p.x + t * dx), y - (p.y + t * dy)) <= kPickTolerancePx;
    }
    case ZAVRenderedItem::Arc:
      // The whole disc counts, centre included; the arc's start and end angles play no part.
      return std::hypot(x - p.x, y - p.y) <= item.radius + kPickTolerancePx;
    case ZAVRenderedItem::Text:
    case ZAVRenderedItem::Polygon:
    case ZAVRenderedItem::Polyline:
      return false;
  }
  return false;
}

std::vector<ZAVPrintClipPoint> ClipPoints(const std::vector<ZAVMathPoint2Df>& points) {
  std::vector<ZAVPrintClipPoint> out;
  out.reserve(points.size());
  for (const ZAVMathPoint2Df& p : points) out.push_back({p.x, p.y});
  return out;
}

std::vector<ZAVMathPoint2Df> ViewerPoints(const std::vector<ZAVPrintClipPoint>& points) {
  std::vector<ZAVMathPoint2Df> out;
  out.reserve(points.size());
  for (const ZAVPrintClipPoint& p : points) out.push_back({static_cast<float>(p.x), static_cast<float>(p.y)});
  return out;
}

// What of an item lies inside a clipping box (model units), appended to `out`: lines
// and polylines are cut, polygons and rectangles cut to the box, a text or a marker
// stays whole when its point is inside, an arc when its centre is.
void AppendClipped(const ZAVRenderedItem& item, const ZAVPrintClipBox& box, std::vector<ZAVRenderedItem>& out) {
  const auto inside = [&box](const ZAVMathPoint2Df& p) { return box.Contains({p.x, p.y}); };
  switch (item.kind) {
    case ZAVRenderedItem::Marker:
    case ZAVRenderedItem::Text:
    case ZAVRenderedItem::Arc:
      if (inside(item.corner1)) out.push_back(item);
      return;
    case ZAVRenderedItem::Rectangle: {
      ZAVRenderedItem cut = item;
      // The corners may come in any order, so each pair is sorted before it is cut: x from 8 to 2
      // in a box from 0 to 5 leaves 2 to 5.
      const float x0 = std::max(std::min(item.corner1.x, item.corner2.x), static_cast<float>(box.left));
      const float x1 = std::min(std::max(item.corner1.x, item.corner2.x), static_cast<float>(box.right));
      const float y0 = std::max(std::min(item.corner1.y, item.corner2.y), static_cast<float>(box.bottom));
      const float y1 = std::min(std::max(item.corner1.y, item.corner2.y), static_cast<float>(box.top));
      if (x0 > x1 || y0 > y1) return;
      if (item.fill) {
        cut.corner1 = {x0, y0};
        cut.corner2 = {x1, y1};
        out.push_back(cut);
        return;
      }
      // An outline keeps only its own sides inside the box.
      ZAVRenderedItem outline = item;
      // The outline is handed on as a polyline, so this call goes just one level deeper. The first
      // corner is repeated at the end of the points; without it the fourth side would be missing.
      outline.kind = ZAVRenderedItem::Polyline;
      const ZAVMathPoint2Df &a = item.corner1, &b = item.corner2;
      outline.points = {a, {b.x, a.y}, b, {a.x, b.y}, a};
      AppendClipped(outline, box, out);
      return;
    }
    case ZAVRenderedItem::Line:
      if (const auto segment = ZAVPrintClipSegment({item.corner1.x, item.corner1.y}, {item.corner2.x, item.corner2.y}, box)) {
        ZAVRenderedItem cut = item;
        cut.corner1 = {static_cast<float>(segment->first.x), static_cast<float>(segment->first.y)};
        cut.corner2 = {static_cast<float>(segment->second.x), static_cast<float>(segment->second.y)};
        out.push_back(cut);
      }
      return;
    case ZAVRenderedItem::Polyline:
      // A path that leaves the box and comes back falls into several pieces. Each becomes an item
      // of its own with the same attributes, so a dashed line starts its pattern anew in each
      // piece.
      for (const std::vector<ZAVPrintClipPoint>& piece : ZAVPrintClipPath(ClipPoints(item.points), false, box)) {
        ZAVRenderedItem cut = item;
        cut.points = ViewerPoints(piece);
        out.push_back(std::move(cut));
      }
      return;
    case ZAVRenderedItem::Polygon: {
      std::vector<ZAVPrintClipPoint> piece = ZAVPrintClipPolygon(ClipPoints(item.points), box);
      // Fewer than three points enclose no area.
      if (piece.size() < 3) return;
      ZAVRenderedItem cut = item;
      cut.points = ViewerPoints(piece);
      out.push_back(std::move(cut));
      return;
    }
  }
}

}  // namespace

// A pixel outside the picture reads as opaque black. Rows follow one another without padding,
// three bytes a pixel: in a picture 10 wide, pixel (2,1) starts at byte (1 * 10 + 2) * 3 = 36.
ZAVColorRGBA ZAVViewerPicture::GetPixel(int px, int py) const {
  if (px < 0 || py < 0 || px >= width || py >= height) return {0, 0, 0, 255};
  const size_t at = (static_cast<size_t>(py) * static_cast<size_t>(width) + static_cast<size_t>(px)) * 3;
  return {rgb[at], rgb[at + 1], rgb[at + 2], 255};
}

ZAV2DViewer::ZAV2DViewer(ZAVDialog* parent, const ZAVString& name, uint64_t style, int widthPx, int heightPx, int flag)
    : ZAVViewer(parent, name, style, widthPx, heightPx), _flag(flag) {}

ZAV2DViewer::~ZAV2DViewer() {
  // Manipulators still alive forget this viewer: they cannot reach it any more.
  for (ZAV2DManipulator* m : _manipulators) m->_viewer = nullptr;
}

// The overlay count appears only when there are overlays, so the text of a viewer without them has
// no such entry.
std::string ZAV2DViewer::DescribeState() const {
  std::string state = ZAVViewer::DescribeState() + " reframes=" + std::to_string(_reframes);
  if (!_overlays.empty()) state += " overlays=" + std::to_string(_overlays.size());
  return state;
}

// Null and an overlay already listed are ignored. The order of adding is the order of drawing, and
// picking goes through it backwards.
void ZAV2DViewer::AddRepOverlay(ZAV2DRep* rep) {
  if (rep && std::find(_overlays.begin(), _overlays.end(), rep) == _overlays.end()) _overlays.push_back(rep);
}

int ZAV2DViewer::RemoveRepOverlay(const ZAV2DRep* rep) {
  auto it = std::find(_overlays.begin(), _overlays.end(), rep);
  if (it == _overlays.end()) return 0;
  // The items this overlay drew stay in _drawn until the next Draw. Taking them out here would
  // shift the indexes that the other overlays' ranges hold.
  _overlays.erase(it);
  // Nothing drawn may point at it any more.
  _drawnRanges.erase(std::remove_if(_drawnRanges.begin(), _drawnRanges.end(),
                                    [rep](const DrawnRange& r) { return r.overlay == rep; }),
                     _drawnRanges.end());
  return 1;
}

ZAV2DRep* ZAV2DViewer::GetOverlay(int index) const {
  return index >= 0 && index < GetOverlayCount() ? _overlays[static_cast<size_t>(index)] : nullptr;
}

namespace {

// What a viewpoint shows, in viewer units.
void RenderViewpoint(const ZAV2DViewpoint& viewpoint, std::vector<ZAVRenderedItem>& out) {
  const std::optional<std::array<float, 4>>& clip = viewpoint.GetClippedViewport();
  ZAVRender render = clip ? ZAVRender(ZAV2DBoundingBox((*clip)[0], (*clip)[1], (*clip)[2], (*clip)[3])) : ZAVRender();
  for (ZAV2DRep* rep : viewpoint.GetReps()) render.Draw(*rep);
  std::vector<ZAVRenderedItem> clipped;
  // Clipping comes before the conversion below because the clipped viewport is given in model
  // units.
  if (clip) {
    // The viewport is stored as xmin, xmax, ymin, ymax, but the box is filled as xmin, ymin, xmax,
    // ymax, hence the index order 0, 2, 1, 3.
    const ZAVPrintClipBox box{(*clip)[0], (*clip)[2], (*clip)[1], (*clip)[3]};
    for (const ZAVRenderedItem& item : render.GetItems()) AppendClipped(item, box, clipped);
  }
  double ox, oy;
  viewpoint.GetOrigin(ox, oy);
  const double zoom = viewpoint.GetZoom();
  const auto toViewer = [&](ZAVMathPoint2Df& p) {
    // The origin is the model point at the viewer's lower-left corner: with origin 10 and zoom 2,
    // a model x of 15 lands at 10. The subtraction is done in double and only the result is
    // narrowed.
    p = ZAVMathPoint2Df(static_cast<float>((p.x - ox) * zoom), static_cast<float>((p.y - oy) * zoom));
  };
  for (ZAVRenderedItem item : clip ? clipped : render.GetItems()) {
    toViewer(item.corner1);
    toViewer(item.corner2);
    for (ZAVMathPoint2Df& p : item.points) toViewer(p);
    // Radius, and with it the text height, grows with the zoom. The line thickness in the
    // attributes is left as it is, so lines keep their width in the viewer at every zoom.
    item.radius = static_cast<float>(item.radius * zoom);
    out.push_back(std::move(item));
  }
}

}  // namespace

// Draws the main viewpoint's representations into a render without a box, just to measure their
// extent. Overlays and added viewpoints do not count towards the fit. The reframe counter goes up
// even when there is nothing to measure and the view stays as it was.
void ZAV2DViewer::Reframe() {
  ++_reframes;
  ZAV2DViewpoint* main = GetMain2DViewpoint();
  if (!main) return;
  ZAVRender render;
  for (ZAV2DRep* rep : main->GetReps()) render.Draw(*rep);
  if (const std::optional<ZAV2DBoundingBox> box = render.GetExtent()) main->FitTo(box->xmin, box->xmax, box->ymin, box->ymax);
}

// Null and a viewpoint already listed are ignored, and the second argument is not used. Added
// viewpoints are drawn in this order, in front of the main one.
void ZAV2DViewer::AddViewpoint(ZAV2DViewpoint* viewpoint, int) {
  if (viewpoint && std::find(_viewpoints.begin(), _viewpoints.end(), viewpoint) == _viewpoints.end())
    _viewpoints.push_back(viewpoint);
}

int ZAV2DViewer::RemoveViewpoint(const ZAV2DViewpoint* viewpoint) {
  auto it = std::find(_viewpoints.begin(), _viewpoints.end(), viewpoint);
  if (it == _viewpoints.end()) return 0;
  _viewpoints.erase(it);
  return 1;
}

// Answers 0 when no background indicator is set; otherwise the indicator decides whether it takes
// the click.
int ZAV2DViewer::ClickBackground(float px, float py) {
  return _backgroundIndicator ? _backgroundIndicator->Click(px, py) : 0;
}

std::vector<ZAVRenderedItem> ZAV2DViewer::Render(std::vector<DrawnRange>* ranges) const {
  std::vector<ZAVRenderedItem> shown;
  if (const ZAV2DViewpoint* main = GetMain2DViewpoint()) RenderViewpoint(*main, shown);
  for (const ZAV2DViewpoint* viewpoint : _viewpoints) RenderViewpoint(*viewpoint, shown);
  // Overlays are drawn directly in viewer units, one per pixel, so no viewpoint's origin or zoom
  // moves them.
  ZAVRender render(ZAV2DBoundingBox(0.f, static_cast<float>(GetWidth()), 0.f, static_cast<float>(GetHeight())));
  size_t begin = 0;
  for (ZAV2DRep* rep : _overlays) {
    render.Draw(*rep);
    const size_t end = render.GetItems().size();
    // The render counts overlay items from 0, but they end up behind the viewpoints' items, so
    // both ends are shifted by shown.size(). With 10 items shown and a first overlay that draws 3,
    // its range is 10 to 13, the end excluded.
    if (ranges) ranges->push_back({rep, begin + shown.size(), end + shown.size()});
    begin = end;
  }
  // Appended only after the loop: shown must not grow while its size serves as the offset of the
  // ranges.
  shown.insert(shown.end(), render.GetItems().begin(), render.GetItems().end());
  return shown;
}

void ZAV2DViewer::Draw() {
  // Render appends to the ranges it is given, so the old ones must go first; they would index into
  // a list that is being replaced.
  _drawnRanges.clear();
  _drawn = Render(&_drawnRanges);
  ZAVViewer::Draw();
}

std::vector<ZAVRenderedItem> ZAV2DViewer::GetDrawnItemsOf(const ZAV2DRep* overlay) const {
  // The answer is a copy of the items from the last Draw; it is empty for an overlay that was not
  // part of it or has been removed since.
  for (const DrawnRange& r : _drawnRanges)
    if (r.overlay == overlay) return {_drawn.begin() + static_cast<long>(r.begin), _drawn.begin() + static_cast<long>(r.end)};
  return {};
}

// The viewer's own units are pixels counted from the lower-left corner, so only y is turned over:
// at a height of 600, pixel y 100 becomes 500. The zoom and origin of the viewpoints do not enter.
void ZAV2DViewer::ComputeModelFromPixel(float px, float py, float& x, float& y) const {
  x = px;
  y = static_cast<float>(GetHeight()) - py;
}

void ZAV2DViewer::ComputePixelFromModel(float x, float y, float& px, float& py) const {
  px = x;
  py = static_cast<float>(GetHeight()) - y;
}

void ZAV2DViewer::AddManipulator(ZAV2DManipulator* manipulator) { _manipulators.push_back(manipulator); }

// Called by the manipulator's destructor, so that neither picking nor the viewer's own destructor
// meets a dead pointer. One that is not listed changes nothing.
void ZAV2DViewer::RemoveManipulator(ZAV2DManipulator* manipulator) {
  _manipulators.erase(std::remove(_manipulators.begin(), _manipulators.end(), manipulator), _manipulators.end());
}

// Goes from the overlay drawn last to the first, so the topmost one wins. Before any Draw there
// are no ranges and nothing is found.
ZAV2DManipulator* ZAV2DViewer::PickManipulator(float x, float y) const {
  for (auto range = _drawnRanges.rbegin(); range != _drawnRanges.rend(); ++range) {
    const ZAV2DRep* rep = range->overlay;
    // An overlay that is inert or has a show mode other than 0 is passed over, and the search goes
    // on with those beneath it.
    if (rep->GetShowMode() != 0 || rep->IsInert()) continue;
    auto handler = std::find_if(_manipulators.begin(), _manipulators.end(),
                                [rep](const ZAV2DManipulator* m) { return m->GetRepresentation() == rep; });
    // An overlay without a manipulator does not block the pointer either. When several
    // manipulators share a representation, the one registered first answers.
    if (handler == _manipulators.end()) continue;
    for (size_t i = range->begin; i < range->end; ++i)
      if (Hit(_drawn[i], x, y)) return *handler;
  }
  return nullptr;
}

int ZAV2DViewer::DragPointer(const ZAVMathPoint2Df& fromPx, const ZAVMathPoint2Df& toPx, int steps) {
  // Null leaves the choice to PickManipulator at the point where the drag starts.
  return Drag(nullptr, fromPx, toPx, steps);
}

int ZAV2DViewer::Drag(ZAV2DManipulator* manipulator, const ZAVMathPoint2Df& fromPx, const ZAVMathPoint2Df& toPx,
                      int steps) {
  for (float v : {fromPx.x, fromPx.y, toPx.x, toPx.y})
    if (!std::isfinite(v)) return 0;
  // A step count out of range does not fail the drag; the move is then made in one go.
  if (steps < 1 || steps > kMaxDragSteps) steps = 1;
  float x0, y0, x1, y1;
  ComputeModelFromPixel(fromPx.x, fromPx.y, x0, y0);
  ComputeModelFromPixel(toPx.x, toPx.y, x1, y1);
  if (!manipulator) manipulator = PickManipulator(x0, y0);
  if (!manipulator) return 0;
  // Read once, before the first step: each position is computed from this start, so rounding does
  // not add up and a listener that moves the manipulator does not shift the later steps. From x =
  // 20, a drag of 100 pixels in 4 steps gives 45, 70, 95 and 120.
  const ZAVMathPoint2D start = manipulator->GetPosition().GetOrigin();
  for (int k = 1; k <= steps; ++k) {
    const double t = static_cast<double>(k) / steps;
    if (!ZAVCommand::IsAlive(manipulator)) break;  // a listener may have ended it
    manipulator->Manipulate({start.x + (x1 - x0) * t, start.y + (y1 - y0) * t});
  }
  // The answer is 1 once a manipulator was found, even when a listener ended it before the last
  // step.
  return 1;
}

// Names need not be unique: the manipulator registered first under the name is returned, or null
// when there is none.
ZAV2DManipulator* ZAVViewerControlTestControl::FindManipulator(const ZAV2DViewer& viewer, const ZAVString& name) {
  for (ZAV2DManipulator* manipulator : viewer._manipulators)
    if (manipulator->GetName() == name) return manipulator;
  return nullptr;
}

// The manipulator is chosen by name, so the start point need not lie on it and nothing has to have
// been drawn; only the distance between the two points matters.
int ZAVViewerControlTestControl::DragManipulator(ZAV2DViewer& viewer, const ZAVString& name,
                                                 const ZAVMathPoint2Df& fromPx, const ZAVMathPoint2Df& toPx,
                                                 int steps) {
  ZAV2DManipulator* manipulator = FindManipulator(viewer, name);
  return manipulator ? viewer.Drag(manipulator, fromPx, toPx, steps) : 0;
}

int32_t ZAVPaintViewerPicture(const std::vector<ZAVRenderedItem>& items, int width, int height, float red,
                              float green, float blue, ZAVViewerPicture& picture) {
  constexpr int32_t kFailed = static_cast<int32_t>(0x80004005u);
  // Emptied first, so that every failure leaves the caller with an empty picture and not an
  // earlier one.
  picture = ZAVViewerPicture();
  // The product is taken in 64 bits: 65536 by 65536 would overflow an int before it could be
  // compared with the limit.
  if (width <= 0 || height <= 0 || static_cast<int64_t>(width) * height > ZAV2DViewer::kMaxPicturePixels) return kFailed;

  ZAVSmartPtr<ZAVPrintImage> image =
      ZAVSmartPtr<ZAVPrintImage>::Adopt(new ZAVPrintImage("", static_cast<float>(width), static_cast<float>(height)));
  for (const ZAVRenderedItem& item : items) AddItem(*image.get(), item);

  // One viewer unit is one pixel of a "paper" as large as the drawing.
  ZAVPrintPlacement placement;
  placement.paperWidth = width;
  placement.paperHeight = height;
  ZAVPrintParameters parameters;
  parameters.SetBackgroundColor(red, green, blue);
  ZAVPrintPainterTarget target;
  target.unitsPerMm = 1.0;
  target.paintBackground = 1;

  // When cairo cannot create a surface it returns one in an error state, not null, so the status
  // check after painting covers a failed creation too.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(surface);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);  // exact colours up to the edges
  const int status = ZAVPaintPrintImage(cr, *image.get(), placement, parameters, target);
  cairo_destroy(cr);
  // Cairo may hold drawing back; the flush completes it before the bytes are read directly.
  cairo_surface_flush(surface);
  int32_t result = status == 0 && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS ? 0 : kFailed;
  if (result == 0) {
    picture.width = width;
    picture.height = height;
    picture.rgb.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
      // Rows are found by the stride, which may be larger than the width times four.
      const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
      for (int x = 0; x < width; ++x) {
        const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
        // Each pixel is one 32-bit value with red in bits 16 to 23, green in 8 to 15 and blue in 0
        // to 7. The casts drop the higher bits: 0x00FF8000 gives 255, 128, 0.
        picture.rgb[at] = static_cast<uint8_t>(row[x] >> 16);
        picture.rgb[at + 1] = static_cast<uint8_t>(row[x] >> 8);
        picture.rgb[at + 2] = static_cast<uint8_t>(row[x]);
      }
    }
  }
  // Destroyed only after the copy, because data points into the surface's own memory.
  cairo_surface_destroy(surface);
  return result;
}

int32_t ZAVSaveViewerPicture(const ZAVViewerPicture& picture, const std::string& path) {
  constexpr int32_t kFailed = static_cast<int32_t>(0x80004005u);
  constexpr std::string_view kExtension = ".png";
  // A null character inside the path would end it early in c_str(), and a different file would be
  // written. The ending must be exactly .png in lower case with something before it, so ".png"
  // alone is refused.
  if (path.empty() || path.find('\0') != std::string::npos || path.size() <= kExtension.size() ||
      path.compare(path.size() - kExtension.size(), kExtension.size(), kExtension) != 0)
    return kFailed;
  if (ZAVCheckFileAccessHook(path, W_OK) != 0 || picture.width <= 0 || picture.height <= 0) return kFailed;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, picture.width, picture.height);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  // Cairo asks for a flush before its pixels are changed from outside, and for the mark_dirty
  // below afterwards, so that it does not go on with stale contents.
  cairo_surface_flush(surface);
  for (int y = 0; y < picture.height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    for (int x = 0; x < picture.width; ++x) {
      const ZAVColorRGBA c = picture.GetPixel(x, y);
      // The reverse of the unpacking in ZAVPaintViewerPicture; the top byte is unused in this
      // format and stays 0.
      row[x] = (uint32_t{c.red} << 16) | (uint32_t{c.green} << 8) | c.blue;
    }
  }
  cairo_surface_mark_dirty(surface);
  const cairo_status_t written = cairo_surface_write_to_png(surface, path.c_str());
  cairo_surface_destroy(surface);
  return written == CAIRO_STATUS_SUCCESS ? 0 : kFailed;
}

// Renders the present state without recording ranges, so a picture changes neither the draw count
// nor what the pointer can pick.
int32_t ZAV2DViewer::RenderPicture(ZAVViewerPicture& picture) const {
  float r, g, b;
  GetBackgroundColor(r, g, b);
  return ZAVPaintViewerPicture(Render(nullptr), GetWidth(), GetHeight(), r, g, b, picture);
}

int32_t ZAV2DViewer::SavePicture(const std::string& path) const {
  ZAVViewerPicture picture;
  // A path that cannot be written is refused before anything is painted.
  if (path.empty() || ZAVCheckFileAccessHook(path, W_OK) != 0) return static_cast<int32_t>(0x80004005u);
  if (RenderPicture(picture) != 0) return static_cast<int32_t>(0x80004005u);
  return ZAVSaveViewerPicture(picture, path);
}

ZAVNavigation2DViewer::ZAVNavigation2DViewer(ZAVDialog* parent, const ZAVString& name, uint64_t style, int widthPx,
                                             int heightPx, int flag)
    : ZAV2DViewer(parent, name, style, widthPx, heightPx, flag) {}

// The view mode and its flag follow the 2D viewer's own text, for example " mode=2,1" for mode 2
// with flag 1.
std::string ZAVNavigation2DViewer::DescribeState() const {
  return ZAV2DViewer::DescribeState() + " mode=" + std::to_string(_viewMode) + "," + std::to_string(_viewModeFlag);
}
