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
// Pages: an image is one page, its own content, unless further pages are added (a
// document image of several pages): each further page is an image of its own that
// the image holds a reference to. The previews lay every page out on its sheet;
// a device prints the image's own content.
//
// The adders refuse what no writer could draw (they answer 0 and add nothing): a
// coordinate, width, size or colour component that is not finite, a colour outside
// 0..1, a negative width, a path of fewer than 2 points, a polygon of fewer than 3,
// more than ZAVPrintMaxPrimitivePoints points, a text that is empty, holds a NUL
// byte or has no positive size, and any primitive once the image holds 2^32 - 1
// points or primitives.
#include "ZAVBaseUnknown.h"
#include "ZAVCollections.h"
#include "ZAVUnicodeString.h"
#include <cstdint>
#include <iterator>
#include <span>
#include <unordered_map>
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

// A primitive as it is given to AddPrimitive (and as readers of print files make it).
struct ZAVPrintPrimitive {
  enum Kind { Path, Polygon, Text } kind = Path;
  std::vector<ZAVPrintPoint> points;
  int closed = 0;  // a path: 1 joins the last point back to the first
  ZAVPrintPen pen;
  float size = 0;  // a text: its height, mm
  ZAVUnicodeString text;
};

// A primitive as the image holds it: its points and pen are the image's (valid while
// the image is alive and gets no new primitive); `text` is empty and `size` 0 but
// for a text.
struct ZAVPrintPrimitiveView {
  ZAVPrintPrimitive::Kind kind;
  std::span<const ZAVPrintPoint> points;
  int closed;
  const ZAVPrintPen& pen;
  float size;
  const ZAVUnicodeString& text;
};

class ZAVPrintImage;

// The primitives of an image in the order added, as views (indices from 0).
class ZAV_EXPORT ZAVPrintPrimitiveList {
public:
  class iterator {
  public:
    using iterator_category = std::input_iterator_tag;
    using value_type = ZAVPrintPrimitiveView;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = ZAVPrintPrimitiveView;
    iterator() = default;
    iterator(const ZAVPrintPrimitiveList* list, size_t index) : _list(list), _index(index) {}
    ZAVPrintPrimitiveView operator*() const { return (*_list)[_index]; }
    iterator& operator++() { return ++_index, *this; }
    iterator operator++(int) { iterator was = *this; ++_index; return was; }
    friend bool operator==(const iterator& a, const iterator& b) { return a._index == b._index; }

  private:
    const ZAVPrintPrimitiveList* _list = nullptr;
    size_t _index = 0;
  };

  explicit ZAVPrintPrimitiveList(const ZAVPrintImage& image) : _image(&image) {}
  size_t size() const;
  bool empty() const { return size() == 0; }
  ZAVPrintPrimitiveView operator[](size_t index) const;  // index < size()
  ZAVPrintPrimitiveView front() const { return (*this)[0]; }
  ZAVPrintPrimitiveView back() const { return (*this)[size() - 1]; }
  iterator begin() const { return {this, 0}; }
  iterator end() const { return {this, size()}; }

private:
  const ZAVPrintImage* _image;
};

class ZAV_EXPORT ZAVPrintImage : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVPrintImage)
public:
  ZAVPrintImage(const ZAVUnicodeString& description, float widthMm, float heightMm);
  ~ZAVPrintImage() override;

  const ZAVUnicodeString& GetDescription() const { return _description; }
  void SetDescription(const ZAVUnicodeString& d) { _description = d; }
  float GetWidth() const { return _width; }
  float GetHeight() const { return _height; }
  void GetSize(float& width, float& height) const { width = _width; height = _height; }

  // The content, in the order added. Each adder answers 1, or 0 for a refused
  // primitive (see the header comment).
  ZAVPrintPrimitiveList GetPrimitives() const { return ZAVPrintPrimitiveList(*this); }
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

  // The pages, 1-based: page 1 is this image, then the pages added in order (null
  // outside). AddPage takes a reference; null, this image, or an image that holds
  // pages itself is refused (0).
  int AddPage(ZAVPrintImage* page);
  int GetPageCount() const { return 1 + static_cast<int>(_pages.size()); }
  ZAVPrintImage* GetPage(int index);

  // Prints this image alone on the device (one job of one sheet); non-zero on success.
  virtual int Print(ZAVPrinterDevice* device, const ZAVPrintParameters& parameters);

private:
  friend class ZAVPrintPrimitiveList;
  // The content is held compactly, since a drawing may have millions of segments:
  // every primitive's points in one array, a record of 20 bytes per primitive, each
  // distinct pen once, and the texts apart.
  struct Record {
    uint32_t first, count;  // its points in _points
    uint32_t pen;           // in _pens
    uint32_t text;          // a text: in _texts
    uint8_t kind, closed;
  };
  struct Text {
    float size;
    ZAVUnicodeString text;
  };
  uint32_t PenIndex(const ZAVPrintPen& pen);

  ZAVUnicodeString _description;
  float _width, _height;
  std::vector<ZAVPrintImage*> _pages;  // the further pages, one reference each
  std::vector<ZAVPrintPoint> _points;
  std::vector<Record> _records;
  std::vector<ZAVPrintPen> _pens;
  std::vector<Text> _texts;
  std::unordered_map<uint64_t, std::vector<uint32_t>> _penIndex;  // pens by a hash of their bits
};

// A list of non-owned image pointers, 1-based.
using ZAVListPtrZAVPrintImage = ZAVListPtr<ZAVPrintImage>;
