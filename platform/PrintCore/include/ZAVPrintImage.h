#pragma once
// ZAVPrintImage: one image to print, with its size in millimetres at scale 1 and
// its vector content: strokes and texts in image millimetres, origin bottom-left.
// Images are reference counted.
#include "ZAVBaseUnknown.h"
#include "ZAVCollections.h"
#include "ZAVUnicodeString.h"
#include <vector>

class ZAVPrinterDevice;
class ZAVPrintParameters;

// One element of an image's vector content.
struct ZAV_EXPORT ZAVPrintPrimitive {
  enum Kind { Line, Rectangle, Text } kind = Line;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // mm; a text stands at (x1, y1), x2 its height
  float red = 0, green = 0, blue = 0;    // 0 to 1
  float width = 0.25f;                   // line width, mm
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

  const std::vector<ZAVPrintPrimitive>& GetPrimitives() const { return _primitives; }
  void AddPrimitive(const ZAVPrintPrimitive& p) { _primitives.push_back(p); }

  // Prints this image alone on the device (one job of one sheet); non-zero on success.
  virtual int Print(ZAVPrinterDevice* device, const ZAVPrintParameters& parameters);

private:
  ZAVUnicodeString _description;
  float _width, _height;
  std::vector<ZAVPrintPrimitive> _primitives;
};

// A list of non-owned image pointers, 1-based.
using ZAVListPtrZAVPrintImage = ZAVListPtr<ZAVPrintImage>;
