// ZAVPrintImage: the image and the checks of its vector content.
#include "ZAVIPrintables.h"
#include "ZAVPrinterDevice.h"

#include <cmath>
#include <cstring>
#include <numbers>

ZAV_IMPLEMENT_CLASS(ZAVPrintImage, ZAVBaseUnknown, "PrintCore")
ZAV_IMPLEMENT_CLASS(ZAVIPrintables, ZAVBaseUnknown, "PrintCore")

const IID IID_ZAVIPrintables = {"ZAVIPrintables"};

namespace {

bool Unit(float v) { return std::isfinite(v) && v >= 0.f && v <= 1.f; }

// AddPrimitive stores nothing that fails here, so code that reads the primitives can take
// points[0] without a check: a path has at least two points, a polygon three and a text exactly
// one.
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
      // A NUL inside the text would cut it short wherever it is read as a C string.
      return p.points.size() == 1 && std::isfinite(p.size) && p.size > 0.f && !p.text.IsEmpty() &&
             p.text.Str().find('\0') == std::string::npos;
  }
  return false;
}

}  // namespace

ZAVPrintImage::ZAVPrintImage(const ZAVUnicodeString& description, float widthMm, float heightMm)
    : _description(description), _width(widthMm), _height(heightMm) {}

ZAVPrintImage::~ZAVPrintImage() {
  for (ZAVPrintImage* page : _pages) page->Release();
}

int ZAVPrintImage::AddPage(ZAVPrintImage* page) {
  // A page holding pages would make a tree that no sheet grid lays out (or a cycle).
  if (!page || page == this || page->GetPageCount() > 1) return 0;
  // The image holds its own reference to the page until the destructor releases it.
  page->AddRef();
  _pages.push_back(page);
  return 1;
}

// Pages count from 1 and the first is the image itself, so page 2 is _pages[0]. Any other index
// outside the range gives nullptr, and no reference is added for the caller.
ZAVPrintImage* ZAVPrintImage::GetPage(int index) {
  if (index == 1) return this;
  return index >= 2 && index <= GetPageCount() ? _pages[static_cast<size_t>(index - 2)] : nullptr;
}

int ZAVPrintImage::IsDrawable(const ZAVPrintPrimitive& primitive) { return Drawable(primitive) ? 1 : 0; }

// Content is kept in shared arrays, and a record holds only positions in them. A refused primitive
// returns 0 and leaves the arrays unchanged.
int ZAVPrintImage::AddPrimitive(ZAVPrintPrimitive primitive) {
  // Positions are 32 bits wide. Subtracting the points already stored, rather than adding the new
  // ones, keeps the test from wrapping round.
  constexpr size_t kMaxIndex = UINT32_MAX;
  if (!Drawable(primitive) || _records.size() >= kMaxIndex || primitive.points.size() > kMaxIndex - _points.size())
    return 0;
  // Built before the points are appended, since the current size is where they will start: with 10
  // points stored, a path of 4 gets first 10 and count 4. PenIndex also needs the previous record
  // to be still the last one.
  Record record{static_cast<uint32_t>(_points.size()), static_cast<uint32_t>(primitive.points.size()),
                PenIndex(primitive.pen), 0, static_cast<uint8_t>(primitive.kind),
                static_cast<uint8_t>(primitive.closed ? 1 : 0)};
  if (primitive.kind == ZAVPrintPrimitive::Text) {
    record.text = static_cast<uint32_t>(_texts.size());
    _texts.push_back({primitive.size, std::move(primitive.text)});
  }
  _points.insert(_points.end(), primitive.points.begin(), primitive.points.end());
  _records.push_back(record);
  return 1;
}

// Gives the position of an equal pen already stored, or appends the pen, so that primitives drawn
// alike share one entry.
uint32_t ZAVPrintImage::PenIndex(const ZAVPrintPen& pen) {
  // Most drawings change pens rarely: the last pen is tried first.
  if (!_records.empty() && _pens[_records.back().pen] == pen) return _records.back().pen;
  // The hash only narrows the search: different pens may share a value, so the comparison below
  // decides.
  uint64_t hash = 1469598103934665603ull;
  for (float component : {pen.red, pen.green, pen.blue, pen.width}) {
    uint32_t bits;
    std::memcpy(&bits, &component, sizeof bits);
    hash = (hash ^ bits) * 1099511628211ull;
  }
  std::vector<uint32_t>& same = _penIndex[hash];
  for (uint32_t index : same)
    if (_pens[index] == pen) return index;
  // The size before the append is the position the new pen will have, so it is noted first.
  same.push_back(static_cast<uint32_t>(_pens.size()));
  _pens.push_back(pen);
  return same.back();
}

size_t ZAVPrintPrimitiveList::size() const { return _image->_records.size(); }

// The index must be below size(), as it is not checked. The points are a span into the image's own
// array, which adding a primitive may move, so a view must not be kept across such a call.
ZAVPrintPrimitiveView ZAVPrintPrimitiveList::operator[](size_t index) const {
  static const ZAVUnicodeString kNoText;
  const ZAVPrintImage::Record& r = _image->_records[index];
  const bool text = r.kind == ZAVPrintPrimitive::Text;
  return {static_cast<ZAVPrintPrimitive::Kind>(r.kind),
          std::span<const ZAVPrintPoint>(_image->_points.data() + r.first, r.count),
          r.closed,
          _image->_pens[r.pen],
          text ? _image->_texts[r.text].size : 0.f,
          text ? _image->_texts[r.text].text : kNoText};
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

// Four corners are enough, because the closed flag joins the last one to the first.
int ZAVPrintImage::AddRectangle(float x1, float y1, float x2, float y2, const ZAVPrintPen& pen) {
  return AddPath({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}, pen, 1);
}

// The lower limit is tested first, so a negative count never reaches the conversion to size_t. The
// start point is not repeated at the end, since the path is closed: with 8 segments the points lie
// 45 degrees apart, and i = 2 falls at (cx, cy + radius), apart from rounding.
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

// The one point is the position of the text. An empty text, or a size not above 0, is turned down
// by AddPrimitive and gives 0.
int ZAVPrintImage::AddText(float x, float y, float size, const ZAVUnicodeString& text, const ZAVPrintPen& pen) {
  ZAVPrintPrimitive p;
  p.kind = ZAVPrintPrimitive::Text;
  p.points = {{x, y}};
  p.size = size;
  p.text = text;
  p.pen = pen;
  return AddPrimitive(std::move(p));
}

// Prints through the device's own Print, and gives 0 when there is no device.
int ZAVPrintImage::Print(ZAVPrinterDevice* device, const ZAVPrintParameters& parameters) {
  return device ? device->Print(this, parameters) : 0;
}
