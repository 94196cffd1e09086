// The one painter: print primitives through the placement onto a cairo context.
#include "ZAVPrintPainter.h"

#include "ZAVPrintPainterClip.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

constexpr const char* kFontFace = "DejaVu Sans";
constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Texts printed smaller than this (device units) are not drawn: nothing would show.
// Larger than this they are drawn as filled outlines taken at a reference size:
// cairo 1.16 loses memory on fonts scaled that large.
constexpr double kSmallestTextUnits = 0.01, kLargestTextUnits = 4096, kOutlineReferenceSize = 256;

// The face of every text: DejaVu Sans read from its file with FreeType, made once
// for the process. Going around fontconfig keeps the text the same on every
// machine that has the font; without the file, cairo's own choice of the family.
cairo_font_face_t* TextFace() {
  static cairo_font_face_t* const face = [] {
    FT_Library library = nullptr;
    FT_Face ft = nullptr;
    if (FT_Init_FreeType(&library) == 0 && FT_New_Face(library, kFontFile, 0, &ft) == 0)
      return cairo_ft_font_face_create_for_ft_face(ft, 0);  // both live as long as the process
    if (library) FT_Done_FreeType(library);
    return cairo_toy_font_face_create(kFontFace, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  }();
  return face;
}

bool IsWhite(const ZAVPrintPen& pen) { return pen.red >= 1.f && pen.green >= 1.f && pen.blue >= 1.f; }

// Paper mm (y up) to device units (y down) of the target's area.
cairo_matrix_t PaperMatrix(const ZAVPrintPlacement& placement, const ZAVPrintPainterTarget& target) {
  const double k = target.unitsPerMm;
  cairo_matrix_t m;
  cairo_matrix_init(&m, k, 0, 0, -k, -target.offsetX, placement.paperHeight * k - target.offsetY);
  return m;
}

// Image mm to device units.
cairo_matrix_t ImageMatrix(const ZAVPrintPlacement& placement, const cairo_matrix_t& paper) {
  const ZAVPrintAffine& a = placement.transform;
  cairo_matrix_t image, m;
  cairo_matrix_init(&image, a.xx, a.yx, a.xy, a.yy, a.x0, a.y0);
  cairo_matrix_multiply(&m, &image, &paper);
  return m;
}

// The same pen for batching: equal as printed.
bool SamePen(const ZAVPrintPen& a, const ZAVPrintPen& b) { return a == b; }

void AddPoints(cairo_t* cr, const ZAVPrintPrimitive& p) {
  cairo_move_to(cr, p.points[0].x, p.points[0].y);
  for (size_t i = 1; i < p.points.size(); ++i) cairo_line_to(cr, p.points[i].x, p.points[i].y);
  if (p.closed || p.kind == ZAVPrintPrimitive::Polygon) cairo_close_path(cr);
}

void AddPoints(cairo_t* cr, const std::vector<ZAVPrintClipPoint>& points, bool close) {
  cairo_move_to(cr, points[0].x, points[0].y);
  for (size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].x, points[i].y);
  if (close) cairo_close_path(cr);
}

ZAVPrintClipPoint OnPaper(const ZAVPrintPlacement& placement, const ZAVPrintPoint& p) {
  ZAVPrintClipPoint out;
  placement.transform.Apply(p.x, p.y, out.x, out.y);
  return out;
}

// The primitive's points on the paper when some of them lie outside the box;
// nothing when it is drawn as it is.
std::optional<std::vector<ZAVPrintClipPoint>> PointsToClip(const ZAVPrintPrimitive& p,
                                                           const ZAVPrintPlacement& placement,
                                                           const ZAVPrintClipBox& box) {
  const auto inside = [&](const ZAVPrintPoint& point) { return box.Contains(OnPaper(placement, point)); };
  if (std::all_of(p.points.begin(), p.points.end(), inside)) return std::nullopt;
  std::vector<ZAVPrintClipPoint> points;
  points.reserve(p.points.size());
  for (const ZAVPrintPoint& point : p.points) points.push_back(OnPaper(placement, point));
  return points;
}

// A text as filled outlines: its glyphs' path at the reference size, placed by the
// image matrix, filled in the current colour.
void TextOutlines(cairo_t* cr, const cairo_matrix_t& imageMatrix, const ZAVPrintPrimitive& p) {
  cairo_surface_t* scratchSurface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* scratch = cairo_create(scratchSurface);
  cairo_set_font_face(scratch, TextFace());
  cairo_set_font_size(scratch, kOutlineReferenceSize);
  cairo_move_to(scratch, 0, 0);
  cairo_text_path(scratch, p.text.ConvertToChar());
  cairo_path_t* outlines = cairo_copy_path(scratch);
  cairo_destroy(scratch);
  cairo_surface_destroy(scratchSurface);
  cairo_matrix_t m = imageMatrix;
  cairo_matrix_translate(&m, p.points[0].x, p.points[0].y);
  const double k = p.size / kOutlineReferenceSize;
  cairo_matrix_scale(&m, k, -k);  // upright in a y-up space
  cairo_set_matrix(cr, &m);
  cairo_new_path(cr);
  if (outlines->status == CAIRO_STATUS_SUCCESS) cairo_append_path(cr, outlines);
  cairo_path_destroy(outlines);
  cairo_fill(cr);
}

}  // namespace

ZAVPrintPen ZAVPrintOutputPen(const ZAVPrintPen& pen, const ZAVPrintParameters& parameters, double scale) {
  ZAVPrintPen out = pen;
  if (parameters.GetWhitePixel() && IsWhite(pen)) out.red = out.green = out.blue = 0.f;
  switch (parameters.GetColorMode()) {
    case 1: {
      const float grey = 0.299f * out.red + 0.587f * out.green + 0.114f * out.blue;
      out.red = out.green = out.blue = std::clamp(grey, 0.f, 1.f);
      break;
    }
    case 2:
      if (!IsWhite(out)) out.red = out.green = out.blue = 0.f;
      break;
    default:
      break;
  }
  double width = pen.width;
  switch (parameters.GetLineWidthSpecificationMode()) {
    case 1: width *= scale; break;
    case 2: width = 0; break;
    default: break;
  }
  out.width = static_cast<float>(std::max(width, ZAVPrintThinnestLineMm));
  return out;
}

size_t ZAVCountPrintStrokes(const ZAVPrintImage& image) {
  size_t strokes = 0;
  const ZAVPrintPen* run = nullptr;
  for (const ZAVPrintPrimitive& p : image.GetPrimitives()) {
    if (p.kind != ZAVPrintPrimitive::Path) {
      run = nullptr;
      continue;
    }
    if (!run || !SamePen(*run, p.pen)) ++strokes;
    run = &p.pen;
  }
  return strokes;
}

int ZAVPaintPrintImage(cairo_t* cr, const ZAVPrintImage& image, const ZAVPrintPlacement& placement,
                       const ZAVPrintParameters& parameters, const ZAVPrintPainterTarget& target) {
  if (!cr) return CAIRO_STATUS_NULL_POINTER;
  cairo_save(cr);
  const cairo_matrix_t paper = PaperMatrix(placement, target);
  const cairo_matrix_t imageMatrix = ImageMatrix(placement, paper);

  float bg[3];
  parameters.GetBackgroundColor(bg[0], bg[1], bg[2]);
  for (float& c : bg) c = std::isfinite(c) ? std::clamp(c, 0.f, 1.f) : 1.f;
  if (target.paintBackground || bg[0] < 1.f || bg[1] < 1.f || bg[2] < 1.f) {
    cairo_set_matrix(cr, &paper);
    cairo_rectangle(cr, 0, 0, placement.paperWidth, placement.paperHeight);
    cairo_set_source_rgb(cr, bg[0], bg[1], bg[2]);
    cairo_fill(cr);
  }

  static constexpr cairo_line_cap_t kCaps[] = {CAIRO_LINE_CAP_BUTT, CAIRO_LINE_CAP_SQUARE, CAIRO_LINE_CAP_ROUND};
  const int cap = parameters.GetLineCap();
  cairo_set_line_cap(cr, kCaps[cap >= 0 && cap <= 2 ? cap : 0]);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_font_face(cr, TextFace());

  // Geometry far outside the paper is cut to this box first (ZAVPrintPainterClip.h).
  const ZAVPrintClipBox box =
      ZAVPrintPaperClipBox(placement.paperWidth, placement.paperHeight, target.unitsPerMm);
  const auto& primitives = image.GetPrimitives();
  for (size_t i = 0; i < primitives.size();) {
    const ZAVPrintPrimitive& p = primitives[i];
    const ZAVPrintPen pen = ZAVPrintOutputPen(p.pen, parameters, placement.scale);
    cairo_set_matrix(cr, &imageMatrix);
    cairo_set_source_rgb(cr, pen.red, pen.green, pen.blue);
    if (p.kind == ZAVPrintPrimitive::Path) {
      // The run of paths of this pen becomes one stroke. A path that is cut is
      // added in paper mm: cairo keeps the path in device units whatever the matrix.
      size_t j = i;
      for (; j < primitives.size() && primitives[j].kind == ZAVPrintPrimitive::Path &&
             SamePen(primitives[j].pen, p.pen);
           ++j) {
        const std::optional<std::vector<ZAVPrintClipPoint>> points = PointsToClip(primitives[j], placement, box);
        if (!points) {
          cairo_set_matrix(cr, &imageMatrix);
          AddPoints(cr, primitives[j]);
          continue;
        }
        cairo_set_matrix(cr, &paper);
        for (const std::vector<ZAVPrintClipPoint>& piece : ZAVPrintClipPath(*points, primitives[j].closed, box))
          AddPoints(cr, piece, false);
      }
      cairo_set_matrix(cr, &paper);  // the width is paper millimetres
      cairo_set_line_width(cr, ZAVPrintClipPenWidth(pen.width, box));
      cairo_stroke(cr);
      i = j;
      continue;
    }
    if (p.kind == ZAVPrintPrimitive::Polygon) {
      if (const std::optional<std::vector<ZAVPrintClipPoint>> points = PointsToClip(p, placement, box)) {
        const std::vector<ZAVPrintClipPoint> inside = ZAVPrintClipPolygon(*points, box);
        cairo_set_matrix(cr, &paper);
        if (inside.size() >= 3) AddPoints(cr, inside, true);
      } else {
        AddPoints(cr, p);
      }
      cairo_fill(cr);
    } else if (!box.Contains(OnPaper(placement, p.points[0]))) {
      // A text anchored outside the box is not drawn.
    } else if (const double em = p.size * placement.scale * target.unitsPerMm; em > kLargestTextUnits) {
      TextOutlines(cr, imageMatrix, p);
    } else if (em >= kSmallestTextUnits) {
      cairo_matrix_t font;
      cairo_matrix_init_scale(&font, p.size, -p.size);  // upright in a y-up space
      cairo_set_font_matrix(cr, &font);
      cairo_move_to(cr, p.points[0].x, p.points[0].y);
      cairo_show_text(cr, p.text.ConvertToChar());
      cairo_new_path(cr);
    }
    ++i;
  }
  cairo_restore(cr);
  return cairo_status(cr);
}
