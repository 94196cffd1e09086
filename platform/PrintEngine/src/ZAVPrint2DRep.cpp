// ZAVPrint2DRep and ZAVPrint2DRepSupportImage: a print image laid out on its paper
// as a representation, and the windows of it that print as images of their own
// (whole sheets and their tiles).
#include "ZAVPrint2DRep.h"
#include "ZAVPrint2DRepSupportImage.h"

#include "../../PrintCore/src/ZAVPrintPainterClip.h"
#include "ZAVPrintPlacement.h"
#include "ZAVPrintPropertiesManager.h"
#include "ZAVVizDisplayContext.h"

// Each representation lays out its image once, in its constructor: the placement computed from the
// print parameters carries the image's primitives into sheet coordinates, and the result stays in
// `_placed`. Drawing replays that list, and a support image copies it, shifted and cut, when it is
// built. So the representation must be complete before a window is made on it. Edition reps take
// the same clipping path later, after being drawn into a scratch render that records their
// rectangles and lines.
ZAV_IMPLEMENT_CLASS(ZAVPrint2DRepSupportImage, ZAVPrintImage, "PrintEngine")

ZAVPrint2DRep::ZAVPrint2DRep(ZAVPrintImage* image, const ZAVPrintParameters& parameters,
                             ZAVVizDisplayContext* context, const void* repProperties)
    : ZAVPrint2DRep(context ? nullptr : image, parameters, repProperties) {
  // With a context, the delegated constructor was given a null image, so it placed nothing and
  // took no reference. The image is therefore stored and referenced here, matching the one Release
  // in the destructor. Without a context that constructor has already done everything.
  if (!context || !image) return;
  _image = image;
  _image->AddRef();
  _context = context;
  _context->AddRef();
  // Pages count from 1. Each becomes a child with its own placement, since pages may differ in
  // size, and each child holds its own reference to the context because its destructor releases
  // one.
  for (int page = 1; page <= image->GetPageCount(); ++page) {
    auto child = std::make_unique<ZAVPrint2DRep>(image->GetPage(page), parameters);
    child->_context = context;
    context->AddRef();
    AddChild(std::move(child));
  }
}

ZAVPrint2DRep::ZAVPrint2DRep(ZAVPrintImage* image, const ZAVPrintParameters& parameters, const void*)
    : _image(image), _parameters(parameters) {
  // A viewer draws the drawing's lines in black.
  SetColor(255);
  SetColorRGBA(0, 0, 0, 255);
  if (!_image) return;
  _image->AddRef();
  std::string problem;
  const std::optional<ZAVPrintPlacement> placement =
      ZAVComputePrintPlacement(parameters, _image->GetWidth(), _image->GetHeight(), &problem);
  // Without a placement `_placed` stays empty, so the representation draws nothing of the image.
  // The image reference is already taken and is still released by the destructor.
  if (!placement) {
    // Whoever collects the problems of a print (or preview) under way hears why.
    if (ZAVPrintPropertiesManager::GetOnErrorAction()) ZAVPrintPropertiesManager::AddInfo(1, problem);
    return;
  }
  const ZAVPrintPrimitiveList primitives = _image->GetPrimitives();
  _placed.reserve(primitives.size());
  // Points go through the full transform, while a text size is only multiplied by the scale: size
  // 5 at scale 0.5 becomes 2.5. The pen is copied as it is, so line widths do not shrink or grow
  // with the drawing.
  for (const ZAVPrintPrimitiveView view : primitives) {
    ZAVPrintPrimitive primitive{view.kind, {}, view.closed, view.pen, view.size * static_cast<float>(placement->scale),
                                view.text};
    primitive.points.reserve(view.points.size());
    for (const ZAVPrintPoint& p : view.points) {
      double x, y;
      placement->transform.Apply(p.x, p.y, x, y);
      primitive.points.push_back({static_cast<float>(x), static_cast<float>(y)});
    }
    _placed.push_back(std::move(primitive));
  }
}

ZAVPrint2DRep::~ZAVPrint2DRep() {
  if (_image) _image->Release();
  if (_context) _context->Release();
}

void ZAVPrint2DRep::DrawShading(ZAVRender& render, int pass) {
  ZAV2DBag::DrawShading(render, pass);
  const ZAVGraphicAttributes* current = render.GetCurrentAttributes();
  // Attributes already in force on the render win over the representation's own. The copy is
  // changed only in its thickness, so the colours of the primitives' pens play no part here.
  ZAVGraphicAttributes attributes = current ? *current : GetAttributes();
  for (const ZAVPrintPrimitive& primitive : _placed) {
    std::vector<ZAVMathPoint2Df> points;
    points.reserve(primitive.points.size() + 1);
    for (const ZAVPrintPoint& p : primitive.points) points.push_back({p.x, p.y});
    if (primitive.kind == ZAVPrintPrimitive::Text) {
      if (!points.empty()) render.DrawText(points.front(), primitive.text.Str(), primitive.size, 0);
      continue;
    }
    if (points.size() < 2) continue;
    if (primitive.kind == ZAVPrintPrimitive::Polygon) {
      render.DrawPolygon(std::move(points));
      continue;
    }
    // A polyline does not close itself: a closed path of 4 corners needs a fifth point equal to
    // the first to get its last side. The extra place reserved above is for this point.
    if (primitive.closed) points.push_back(points.front());
    // Only a context can turn a pen width into a pixel thickness; without one the line takes the
    // attributes in force. The push here and the pop after drawing must stay under the same
    // condition to remain paired.
    if (_context) {
      attributes.thickness = _context->GetPixelThicknessOfWidth(primitive.pen.width);
      render.PushAttributes(attributes);
    }
    render.DrawPolyline(std::move(points));
    if (_context) render.PopAttributes();
  }
}

ZAVPrint2DRepSupportImage::ZAVPrint2DRepSupportImage(ZAV2DBagRep* representation, float xmin, float xmax,
                                                     float ymin, float ymax, int flag)
    : ZAVPrintImage("", xmax - xmin, ymax - ymin),
      _representation(representation),
      _xmin(xmin),
      _xmax(xmax),
      _ymin(ymin),
      _ymax(ymax),
      _flag(flag) {
  // Only a ZAVPrint2DRep has placed primitives to copy. A null or other kind of bag gives an image
  // of the window's size without content.
  if (const auto* rep = dynamic_cast<const ZAVPrint2DRep*>(_representation))
    for (const ZAVPrintPrimitive& primitive : rep->GetPlacedPrimitives()) AddClipped(primitive);
}

ZAVPrint2DRepSupportImage::~ZAVPrint2DRepSupportImage() {
  if (_flag == 1) delete _representation;
}

const ZAV2DRep* ZAVPrint2DRepSupportImage::GetEditionRep(int index) const {
  return index >= 0 && index < GetEditionRepCount() ? _editionReps[static_cast<size_t>(index)].get() : nullptr;
}

void ZAVPrint2DRepSupportImage::AddEditionRep(std::unique_ptr<ZAV2DRep> rep) {
  if (!rep) return;
  // The rep is drawn into a local render just to learn what it draws; nothing reaches a device.
  // Items other than rectangles and lines are skipped.
  ZAVRender render;
  render.Draw(*rep);
  for (const ZAVRenderedItem& item : render.GetItems()) {
    ZAVPrintPrimitive primitive;
    const ZAVColorRGBA& c = item.attributes.color;
    // Colour channels go from 0 to 255 down to 0 to 1, so 51 becomes 0.2; the last value is the
    // pen width.
    primitive.pen = {c.red / 255.f, c.green / 255.f, c.blue / 255.f, 0.f};
    const ZAVMathPoint2Df &a = item.corner1, &b = item.corner2;
    if (item.kind == ZAVRenderedItem::Rectangle) {
      primitive.kind = item.fill ? ZAVPrintPrimitive::Polygon : ZAVPrintPrimitive::Path;
      // Two opposite corners are expanded to four in order around the rectangle, so that joining
      // neighbours never crosses it.
      primitive.points = {{a.x, a.y}, {b.x, a.y}, {b.x, b.y}, {a.x, b.y}};
      primitive.closed = 1;
    } else if (item.kind == ZAVRenderedItem::Line) {
      primitive.points = {{a.x, a.y}, {b.x, b.y}};
    } else {
      continue;
    }
    AddClipped(primitive);
  }
  // Ownership moves last, because the loop's source was drawn through `*rep`. The rep is kept and
  // counted even when nothing it drew falls inside the window.
  _editionReps.push_back(std::move(rep));
}

void ZAVPrint2DRepSupportImage::AddClipped(const ZAVPrintPrimitive& primitive) {
  // In window coordinates, cut to the window: what lies outside is another tile's.
  const ZAVPrintClipBox box{0.0, 0.0, static_cast<double>(_xmax - _xmin), static_cast<double>(_ymax - _ymin)};
  std::vector<ZAVPrintClipPoint> points;
  points.reserve(primitive.points.size());
  // The window's lower-left corner becomes the origin: with a window starting at x 210, a point at
  // x 250 lands at 40. The box above is in these same coordinates, so clipping must follow the
  // shift.
  for (const ZAVPrintPoint& p : primitive.points)
    points.push_back({static_cast<double>(p.x) - _xmin, static_cast<double>(p.y) - _ymin});
  const auto toPrint = [](const std::vector<ZAVPrintClipPoint>& in) {
    std::vector<ZAVPrintPoint> out;
    out.reserve(in.size());
    for (const ZAVPrintClipPoint& p : in) out.push_back({static_cast<float>(p.x), static_cast<float>(p.y)});
    return out;
  };
  switch (primitive.kind) {
    case ZAVPrintPrimitive::Text:
      // Text is kept or dropped by its first point alone; it is not cut at the window's edge.
      if (!points.empty() && box.Contains(points.front())) {
        ZAVPrintPrimitive moved = primitive;
        moved.points = toPrint(points);
        AddPrimitive(std::move(moved));
      }
      break;
    case ZAVPrintPrimitive::Polygon: {
      const std::vector<ZAVPrintClipPoint> inside = ZAVPrintClipPolygon(points, box);
      // Fewer than three remaining points enclose no area, so such a polygon is dropped.
      if (inside.size() >= 3) AddPolygon(toPrint(inside), primitive.pen);
      break;
    }
    case ZAVPrintPrimitive::Path:
      // A path that leaves the window and comes back yields several pieces, and each is added as a
      // path of its own with the same pen.
      for (const std::vector<ZAVPrintClipPoint>& piece : ZAVPrintClipPath(points, primitive.closed != 0, box)) {
        // A closed path wholly inside stays closed.
        const bool whole = primitive.closed && piece.size() == points.size() + 1;
        std::vector<ZAVPrintPoint> pts = toPrint(piece);
        if (whole) pts.pop_back();
        AddPath(std::move(pts), primitive.pen, whole ? 1 : 0);
      }
      break;
  }
}
