#pragma once
// The flat scene graph: 2D representations that a render draws.
//
// - ZAV2DBoundingBox: an axis-aligned box, given as (xmin, xmax, ymin, ymax).
// - ZAVGraphicPrimitive: what a representation draws (ZAV2DMarkerGP, ZAV2DRectangleGP,
//   ZAV2DPolygonGP, ZAV2DPolylineGP); made with new, destroyed only with
//   ZAVGraphicPrimitive::Destroy.
// - ZAV2DRep: a representation with its graphic attributes (colour, line type,
//   thickness, show mode, attribute set) and its bounding element.
// - ZAV2DBag (also named ZAV2DBagRep): a representation that draws a list of
//   representations through its matrix: children it owns, and shared children that
//   another owner keeps (one page drawn under every cell of a grid).
// - ZAV2DCustomRep: a representation of one primitive of its own.
// - ZAV3x3Matrix: where a bag draws its children; only translations are needed here.
// - ZAV2DLineRep, ZAV2DArcCircleRep, ZAV2DTextRep: a segment, a circular arc and a
//   line of text, each its own representation (no primitive object), with the
//   bounding box of what they draw.
// - ZAVRender: the culling test and the list of what was drawn, in draw order; a
//   painter turns that list into a picture.
// Coordinates are floats in whatever unit the caller draws in; nothing converts.
#include "ZAVExport.h"
#include "ZAVMathPoint2Df.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct ZAV_EXPORT ZAV2DBoundingBox {
  float xmin = 0.f, xmax = 0.f, ymin = 0.f, ymax = 0.f;
  ZAV2DBoundingBox() = default;
  ZAV2DBoundingBox(float x0, float x1, float y0, float y1) : xmin(x0), xmax(x1), ymin(y0), ymax(y1) {}
  // 1 when the two boxes share at least a point (edges touching count).
  int Intersects(const ZAV2DBoundingBox& other) const;
  friend bool operator==(const ZAV2DBoundingBox&, const ZAV2DBoundingBox&) = default;
};

class ZAVRender;
class ZAV2DRep;

// The matrix of a bag: its children are drawn moved by the translation.
struct ZAV_EXPORT ZAV3x3Matrix {
  double tx = 0., ty = 0.;
  ZAV3x3Matrix() = default;
  explicit ZAV3x3Matrix(const ZAVMathVector2D& translation) : tx(translation.x), ty(translation.y) {}
  ZAVMathPoint2Df Apply(const ZAVMathPoint2Df& p) const {
    return {static_cast<float>(p.x + tx), static_cast<float>(p.y + ty)};
  }
  friend bool operator==(const ZAV3x3Matrix&, const ZAV3x3Matrix&) = default;
};

// Symbol codes of markers.
using ZAVSymbolType = int;

class ZAV_EXPORT ZAVGraphicPrimitive {
public:
  // Destroys a primitive made with new; null does nothing.
  static void Destroy(ZAVGraphicPrimitive* primitive);
  // Hands the primitive to the render with the render's current attributes.
  virtual void Draw(ZAVRender& render) const = 0;
  // How many primitives exist now (leak checks in tests).
  static int GetLiveCount();

protected:
  ZAVGraphicPrimitive();
  virtual ~ZAVGraphicPrimitive();
  ZAVGraphicPrimitive(const ZAVGraphicPrimitive&) = delete;
  ZAVGraphicPrimitive& operator=(const ZAVGraphicPrimitive&) = delete;
};

// Destroys through ZAVGraphicPrimitive::Destroy: the owner of a primitive holds it so.
struct ZAVGraphicPrimitiveDestroyer {
  void operator()(ZAVGraphicPrimitive* primitive) const { ZAVGraphicPrimitive::Destroy(primitive); }
};
using ZAVGraphicPrimitivePtr = std::unique_ptr<ZAVGraphicPrimitive, ZAVGraphicPrimitiveDestroyer>;

class ZAV_EXPORT ZAV2DMarkerGP : public ZAVGraphicPrimitive {
public:
  ZAV2DMarkerGP(const ZAVMathPoint2Df& point, ZAVSymbolType symbol);
  void Draw(ZAVRender& render) const override;
  const ZAVMathPoint2Df& GetPoint() const { return _point; }
  ZAVSymbolType GetSymbol() const { return _symbol; }

private:
  ZAVMathPoint2Df _point;
  ZAVSymbolType _symbol;
};

// An axis-aligned rectangle between two opposite corners, as given (never reordered);
// fill non-zero draws it filled, 0 its outline.
class ZAV_EXPORT ZAV2DRectangleGP : public ZAVGraphicPrimitive {
public:
  ZAV2DRectangleGP(const ZAVMathPoint2Df& corner1, const ZAVMathPoint2Df& corner2, int fill);
  void Draw(ZAVRender& render) const override;
  const ZAVMathPoint2Df& GetCorner1() const { return _corner1; }
  const ZAVMathPoint2Df& GetCorner2() const { return _corner2; }
  int GetFill() const { return _fill; }

private:
  ZAVMathPoint2Df _corner1, _corner2;
  int _fill;
};

// A filled polygon or an open polyline through points, copied from the caller's
// array (count points; fewer than 2 draw nothing). The last argument is kept for the
// callers' form.
class ZAV_EXPORT ZAV2DPolygonGP : public ZAVGraphicPrimitive {
public:
  ZAV2DPolygonGP(const ZAVMathPoint2Df* points, int count, int flag);
  void Draw(ZAVRender& render) const override;
  const std::vector<ZAVMathPoint2Df>& GetPoints() const { return _points; }

private:
  std::vector<ZAVMathPoint2Df> _points;
};

class ZAV_EXPORT ZAV2DPolylineGP : public ZAVGraphicPrimitive {
public:
  ZAV2DPolylineGP(const ZAVMathPoint2Df* points, int count, int flag);
  void Draw(ZAVRender& render) const override;
  const std::vector<ZAVMathPoint2Df>& GetPoints() const { return _points; }

private:
  std::vector<ZAVMathPoint2Df> _points;
};

struct ZAV_EXPORT ZAVColorRGBA {
  uint8_t red = 255, green = 255, blue = 255, alpha = 255;
  friend bool operator==(const ZAVColorRGBA&, const ZAVColorRGBA&) = default;
};

// The attributes a render draws a primitive with.
struct ZAV_EXPORT ZAVGraphicAttributes {
  int colorIndex = 0;    // SetColor's argument (255: the RGBA colour is used)
  ZAVColorRGBA color;
  int lineType = 1;      // 1 solid, 6 dashed
  int thickness = 1;
};

class ZAV_EXPORT ZAV2DRep {
public:
  ZAV2DRep() = default;
  virtual ~ZAV2DRep() = default;
  ZAV2DRep(const ZAV2DRep&) = delete;
  ZAV2DRep& operator=(const ZAV2DRep&) = delete;

  void SetColor(int colorIndex) { _attributes.colorIndex = colorIndex; }
  // Components outside 0..255 are clamped into it.
  void SetColorRGBA(int red, int green, int blue, int alpha);
  void SetLineType(int lineType) { _attributes.lineType = lineType; }
  void SetThickness(int thickness) { _attributes.thickness = thickness; }
  const ZAVGraphicAttributes& GetAttributes() const { return _attributes; }

  // 0 shown, 1 hidden (a hidden representation is never drawn); the second argument
  // is kept for the callers' form and ignored.
  void SetShowMode(int mode, int = 0) { _showMode = mode; }
  int GetShowMode() const { return _showMode; }
  // The attribute set: bit 0 of the first word makes the representation inert (it
  // is drawn, but a pick through the viewer never answers it).
  void SetGraphicAttributeSet(uint32_t first, uint32_t second = 0) { _attributeSet[0] = first; _attributeSet[1] = second; }
  uint32_t GetGraphicAttributeSet(int word = 0) const { return _attributeSet[word == 0 ? 0 : 1]; }
  int IsInert() const { return (_attributeSet[0] & 1u) ? 1 : 0; }

  // The box the render culls by. A fresh representation has none, and one without a
  // box is never culled.
  void SetBoundingElement(const ZAV2DBoundingBox& box) { _bounding = box; }
  const std::optional<ZAV2DBoundingBox>& GetBoundingElement() const { return _bounding; }
  // The box of the representation with what it holds: its bounding element, or for a
  // bag the union of its children's boxes moved by its matrix (none when no part has one).
  virtual std::optional<ZAV2DBoundingBox> GetBoundingBox() const { return _bounding; }

  // Draws the representation into the render (the integer is the draw pass; 0).
  virtual void DrawShading(ZAVRender& render, int pass) = 0;

private:
  ZAVGraphicAttributes _attributes;
  int _showMode = 0;
  uint32_t _attributeSet[2] = {0, 0};
  std::optional<ZAV2DBoundingBox> _bounding;
};

// Draws its children in the order they were added, moved by its matrix.
class ZAV_EXPORT ZAV2DBag : public ZAV2DRep {
public:
  // Takes the child; returns it for the caller to keep as an observer (null for null).
  ZAV2DRep* AddChild(std::unique_ptr<ZAV2DRep> child);
  // A child another owner keeps: drawn here, never destroyed here. The owner keeps it
  // alive while the bag holds it (or removes it first). Null does nothing.
  void AddSharedChild(ZAV2DRep* child);
  // Destroys an owned child, forgets a shared one; 1 when it was one of the bag's, else 0.
  int RemoveChild(const ZAV2DRep* child);
  int GetChildCount() const { return static_cast<int>(_children.size()); }
  ZAV2DRep* GetChild(int index) const;
  void SetMatrix(const ZAV3x3Matrix& matrix) { _matrix = matrix; }
  const ZAV3x3Matrix& GetMatrix() const { return _matrix; }
  std::optional<ZAV2DBoundingBox> GetBoundingBox() const override;
  void DrawShading(ZAVRender& render, int pass) override;

private:
  struct Child {
    std::unique_ptr<ZAV2DRep> owned;
    ZAV2DRep* rep;
  };
  std::vector<Child> _children;
  ZAV3x3Matrix _matrix;
};

using ZAV2DBagRep = ZAV2DBag;

// One primitive of its own, drawn with the representation's attributes; its
// bounding element is the box of what the primitive draws.
class ZAV_EXPORT ZAV2DCustomRep : public ZAV2DRep {
public:
  explicit ZAV2DCustomRep(ZAVGraphicPrimitivePtr primitive);
  const ZAVGraphicPrimitive* GetPrimitive() const { return _primitive.get(); }
  void DrawShading(ZAVRender& render, int pass) override;

private:
  ZAVGraphicPrimitivePtr _primitive;
};

// A segment from one point to another.
class ZAV_EXPORT ZAV2DLineRep : public ZAV2DRep {
public:
  ZAV2DLineRep(const ZAVMathPoint2Df& point1, const ZAVMathPoint2Df& point2) { Modify(point1, point2); }
  // New ends; the bounding element becomes the segment's box.
  void Modify(const ZAVMathPoint2Df& point1, const ZAVMathPoint2Df& point2);
  const ZAVMathPoint2Df& GetPoint1() const { return _point1; }
  const ZAVMathPoint2Df& GetPoint2() const { return _point2; }
  void DrawShading(ZAVRender& render, int pass) override;

private:
  ZAVMathPoint2Df _point1, _point2;
};

// The arc of a circle from one angle to another (radians, counter-clockwise from
// the x axis); 0 to 2 pi is the whole circle. A negative radius counts as its size.
class ZAV_EXPORT ZAV2DArcCircleRep : public ZAV2DRep {
public:
  ZAV2DArcCircleRep(const ZAVMathPoint2Df& centre, float radius, float startAngle, float endAngle) {
    Modify(centre, radius, startAngle, endAngle);
  }
  // The bounding element becomes the whole circle's box.
  void Modify(const ZAVMathPoint2Df& centre, float radius, float startAngle, float endAngle);
  const ZAVMathPoint2Df& GetCentre() const { return _centre; }
  float GetRadius() const { return _radius; }
  float GetStartAngle() const { return _start; }
  float GetEndAngle() const { return _end; }
  void DrawShading(ZAVRender& render, int pass) override;

private:
  ZAVMathPoint2Df _centre;
  float _radius = 0.f, _start = 0.f, _end = 0.f;
};

// One line of text at a point, `height` high, placed by its anchor point: 0 the
// lower-left corner of the text at the point, 4 its centre.
class ZAV_EXPORT ZAV2DTextRep : public ZAV2DRep {
public:
  ZAV2DTextRep(const ZAVMathPoint2Df& point, const std::string& text, float height, int anchor);
  const ZAVMathPoint2Df& GetPoint() const { return _point; }
  const std::string& GetText() const { return _text; }
  float GetHeight() const { return _height; }
  int GetAnchor() const { return _anchor; }
  void DrawShading(ZAVRender& render, int pass) override;

private:
  ZAVMathPoint2Df _point;
  std::string _text;
  float _height;
  int _anchor;
};

// What one primitive drew, with the attributes of its representation.
struct ZAV_EXPORT ZAVRenderedItem {
  enum Kind { Marker, Rectangle, Line, Arc, Text, Polygon, Polyline } kind = Rectangle;
  // A marker's point is corner1; a line runs from corner1 to corner2; an arc's
  // centre is corner1; a polygon (filled) and a polyline run through points.
  ZAVMathPoint2Df corner1, corner2;
  std::vector<ZAVMathPoint2Df> points;
  int fill = 0;
  ZAVSymbolType symbol = 0;
  float radius = 0.f, startAngle = 0.f, endAngle = 0.f;  // an arc
  std::string text;                                     // a text: at corner1, radius high
  int anchor = 0;
  ZAVGraphicAttributes attributes;
};

class ZAV_EXPORT ZAVRender {
public:
  ZAVRender() = default;
  // Only what meets the viewport is drawn; without one nothing is culled by place.
  explicit ZAVRender(const ZAV2DBoundingBox& viewport) : _viewport(viewport) {}
  virtual ~ZAVRender() = default;

  // The culling test: non-zero when a representation with this box is to be drawn.
  // A hidden representation is not; a box that misses the viewport is not.
  virtual int IsToDraw2D(const ZAV2DBoundingBox* box, const ZAV2DRep* rep, int flag);
  int GetCullingTestCount() const { return _cullingTests; }

  // Draws a representation with its attributes (a hidden one is skipped).
  void Draw(ZAV2DRep& rep);
  // What is drawn from here on until the pop is moved by the matrix (bags).
  void PushMatrix(const ZAV3x3Matrix& matrix);
  void PopMatrix();
  // The attributes of what is drawn until the pop (a representation that draws parts
  // in attributes of their own).
  void PushAttributes(const ZAVGraphicAttributes& attributes) { _attributeStack.push_back(attributes); }
  void PopAttributes() { if (!_attributeStack.empty()) _attributeStack.pop_back(); }
  const ZAVGraphicAttributes* GetCurrentAttributes() const {
    return _attributeStack.empty() ? nullptr : &_attributeStack.back();
  }

  // Called by the primitives.
  void DrawMarker(const ZAVMathPoint2Df& point, ZAVSymbolType symbol);
  void DrawRectangle(const ZAVMathPoint2Df& corner1, const ZAVMathPoint2Df& corner2, int fill);
  void DrawLine(const ZAVMathPoint2Df& point1, const ZAVMathPoint2Df& point2);
  void DrawArc(const ZAVMathPoint2Df& centre, float radius, float startAngle, float endAngle);
  void DrawText(const ZAVMathPoint2Df& point, const std::string& text, float height, int anchor);
  void DrawPolygon(std::vector<ZAVMathPoint2Df> points);
  void DrawPolyline(std::vector<ZAVMathPoint2Df> points);
  const std::vector<ZAVRenderedItem>& GetItems() const { return _items; }
  // The box of everything drawn (a text counts by its point); none when nothing was.
  std::optional<ZAV2DBoundingBox> GetExtent() const;

private:
  void Add(ZAVRenderedItem item);
  ZAVMathPoint2Df Moved(const ZAVMathPoint2Df& p) const;
  std::optional<ZAV2DBoundingBox> _viewport;
  std::vector<ZAVRenderedItem> _items;
  std::vector<ZAVGraphicAttributes> _attributeStack;
  std::vector<ZAV3x3Matrix> _matrices;  // accumulated: the last is the whole move
  int _cullingTests = 0;
};
