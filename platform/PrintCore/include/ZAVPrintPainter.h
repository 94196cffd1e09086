#pragma once
// ZAVPrintPainter: the one painter of print images. It draws an image's primitives
// through a placement (ZAVPrintPlacement.h) onto any cairo context: the PDF,
// PostScript, EPS, SVG and PNG writers, the viewers' pictures and the previews all
// draw with it, so what is printed is what is previewed.
//
// The context's user space is taken as device units with y down; the painter sets
// its own matrices from the paper (mm, y up) and the units per millimetre, with an
// optional offset of the device area's top-left corner (for bands of a raster).
//
// How it draws:
// - Paths are stroked whole, and consecutive paths are grouped by pen: one stroke
//   per pen of a run of paths, wherever that shows the same as drawing them one by
//   one (one stroke per segment costs about a hundred times more in cairo).
// - Line widths follow the line-width mode: 0 absolute (the pen's width on
//   the paper), 1 scaled (times the placement's scale), 2 no thickness (the
//   thinnest line); a width below ZAVPrintThinnestLineMm prints at that width.
//   Line caps: 0 flat, 1 square, 2 round; joins are round.
// - Colours follow the colour mode (0 as given, 1 grey by luminance, 2 black for
//   every colour but white); with white pixel set, white vectors print black.
// - The paper is painted in the background colour when it is not white, or always
//   when asked (a raster has no transparent paper).
// - Text uses the DejaVu Sans face (fonts-dejavu-core's file, read once for the
//   process; ZAVPrintTextFamily), the size being its em height in image mm, turned
//   with the image. A target may ask for another family (its regular face in the
//   platform's font table, ZAVPrintGetFontFromName.h), for the glyphs' outlines
//   filled as geometry (no font in the file), or for the texts to be handed to it
//   instead of drawn (a writer that writes text of its own).
// The painter changes nothing but the context's state; it checks the context's
// status and answers it (0 is success, a cairo_status_t otherwise).
#include "ZAVPrintImage.h"
#include "ZAVPrintPlacement.h"

#include <functional>
#include <string>

struct _cairo;
typedef struct _cairo cairo_t;

inline constexpr double ZAVPrintThinnestLineMm = 0.05;

// The family every text is printed in unless a target asks for another.
inline constexpr const char* ZAVPrintTextFamily = "DejaVu Sans";

// A text as a target receives it: its line, its colour as printed, and the matrix
// from the text's own space (origin at the start of its baseline, x along it, y
// down as in a font, 1 unit the em) to device units: x' = xx x + xy y + x0,
// y' = yx x + yy y + y0.
struct ZAVPrintPlacedText {
  const ZAVUnicodeString* text = nullptr;
  ZAVPrintPen pen;
  double xx = 1, yx = 0, xy = 0, yy = 1, x0 = 0, y0 = 0;
};

struct ZAVPrintPainterTarget {
  double unitsPerMm = 72.0 / 25.4;  // device units per paper millimetre (points by default)
  double offsetX = 0, offsetY = 0;  // the device area's top-left corner, in device units of the whole page
  int paintBackground = 0;          // 1: always paint the paper's background
  int textAsOutlines = 0;           // 1: texts are filled outlines of their glyphs
  std::string textFamily;           // empty: ZAVPrintTextFamily
  // When set (and texts are not outlines), texts are handed to it and not drawn.
  std::function<void(const ZAVPrintPlacedText&)> textSink;
};

// The pen as it prints: the colour after the colour mode and white pixel, the width
// in paper mm after the line-width mode and the placement's scale. The
// HP-GL/2 and CGM writers print with it too.
ZAV_EXPORT ZAVPrintPen ZAVPrintOutputPen(const ZAVPrintPen& pen, const ZAVPrintParameters& parameters, double scale);

// Draws `image` placed by `placement` with the parameters' line and colour settings.
ZAV_EXPORT int ZAVPaintPrintImage(cairo_t* cr, const ZAVPrintImage& image, const ZAVPrintPlacement& placement,
                                  const ZAVPrintParameters& parameters, const ZAVPrintPainterTarget& target = {});

// The number of strokes the painter makes for an image printed with the default
// parameters at scale 1 (one per pen of a run of paths, where the order allows);
// what tests and benchmarks read to see that paths are batched.
ZAV_EXPORT size_t ZAVCountPrintStrokes(const ZAVPrintImage& image);
