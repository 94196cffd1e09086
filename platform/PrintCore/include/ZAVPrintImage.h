#pragma once
// ZAVPrintImage: one image to print, with its size in millimetres at scale 1 and
// its vector content. Images are reference counted.
//
// The content is a list of primitives in image millimetres, origin at the image's
// bottom-left corner, x to the right and y upwards, drawn in the order added:
//   Path     a polyline through its points (closed back to the first when asked),
//            stroked with its pen: a colour and a width in millimetres;
//   Polygon  the area inside its points, filled with its pen's colour;
//   Text     one line of text starting at its first point (the baseline's left end),
//            `size` millimetres high (the font's em size), in its pen's colour.
// Every writer of the printing core draws these primitives through one placement
// transform (ZAVPrintPlacement.h) and one painter (ZAVPrintPainter.h).
//
// The adders refuse what no writer could draw (they answer 0 and add nothing): a
// coordinate, width, size or colour component that is not finite, a colour outside
// 0..1, a negative width, a path of fewer than 2 points, a polygon of fewer than 3,
// more than ZAVPrintMaxPrimitivePoints points, a text that is empty, holds a NUL
// byte or has no positive size.
#include "ZAVBaseUnknown.h"
#include "ZAVCollections.h"
#include "ZAVUnicodeString.h"
#include <vector>

class ZAVPrinterDevice;
class ZAVPrintParameters;

struct ZAVPrintPoint {
  float x = 0, y = 0;  // image mm
  friend bool operator==(const ZAVPrintPoint&, const ZAVPrintPoint&) = default;
};

// How a primitive is drawn: its colour (components 0 to 1) and, for a path, its
// line width in millimetres (0: the thinnest line the output can draw).
struct ZAVPrintPen {
  float red = 0, green = 0, blue = 0;
  float width = 0.25f;
  friend bool operator==(const ZAVPrintPen&, const ZAVPrintPen&) = default;
};

// The most points one primitive may hold.
inline constexpr size_t ZAVPrintMaxPrimitivePoints = 1u << 20;

struct ZAVPrintPrimitive {
  enum Kind { Path, Polygon, Text } kind = Path;
  std::vector<ZAVPrintPoint> points;
  int closed = 0;  // a path: 1 joins the last point back to the first
  ZAVPrintPen pen;
  float size = 0;  // a text: its height, mm
  ZAVUnicodeString text;
};

class ZAV_EXPORT ZAVPrintImage : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVPrintImage)
public:
  ZAVPrintImage(const ZAVUnicodeString& description, float widthMm, float heightMm);

  const ZAVUnicodeString& GetDescription() const { return _description; }
  void SetDescription(const ZAVUnicodeString& d) { _description = d; }
  float GetWidth() const { return _width; }
  float GetHeight() const { return _height; }
  void GetSize(float& width, float& height) const { width = _width; height = _height; }

  // The content, in the order added. Each adder answers 1, or 0 for a refused
  // primitive (see the header comment).
  const std::vector<ZAVPrintPrimitive>& GetPrimitives() const { return _primitives; }
  int AddPrimitive(ZAVPrintPrimitive primitive);
  // 1 when AddPrimitive would take the primitive (see the header comment), else 0.
  static int IsDrawable(const ZAVPrintPrimitive& primitive);
  int AddPath(std::vector<ZAVPrintPoint> points, const ZAVPrintPen& pen, int closed = 0);
  int AddLine(float x1, float y1, float x2, float y2, const ZAVPrintPen& pen);
  // The outline of the rectangle between two corners, as one closed path.
  int AddRectangle(float x1, float y1, float x2, float y2, const ZAVPrintPen& pen);
  // A circle as a closed path of `segments` chords (at least 8).
  int AddCircle(float cx, float cy, float radius, const ZAVPrintPen& pen, int segments = 72);
  int AddPolygon(std::vector<ZAVPrintPoint> points, const ZAVPrintPen& fill);
  int AddText(float x, float y, float size, const ZAVUnicodeString& text, const ZAVPrintPen& pen = {});

  // Prints this image alone on the device (one job of one sheet); non-zero on success.
  virtual int Print(ZAVPrinterDevice* device, const ZAVPrintParameters& parameters);

private:
  ZAVUnicodeString _description;
  float _width, _height;
  std::vector<ZAVPrintPrimitive> _primitives;
};

// A list of non-owned image pointers, 1-based.
using ZAVListPtrZAVPrintImage = ZAVListPtr<ZAVPrintImage>;
