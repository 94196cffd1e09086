// The one painter: print primitives through the placement onto a cairo context.
#include "ZAVPrintPainter.h"

#include "ZAVPrintGetFontFromName.h"
#include "ZAVPrintPainterClip.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

constexpr const char* kFontFace = ZAVPrintTextFamily;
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

// The face of a family a target asks for: the file of its regular face in the
// platform's font table, read with FreeType and kept for the process; a family the
// table does not know prints in the default face.
cairo_font_face_t* FamilyFace(const std::string& family) {
  if (family.empty() || family == kFontFace) return TextFace();
  static std::vector<std::pair<std::string, cairo_font_face_t*>> faces;
  for (const auto& [name, face] : faces)
    if (name == family) return face;
  static FT_Library library = nullptr;
  cairo_font_face_t* face = TextFace();
  const ZAVFont* font = ZAVPrintGetFontFromName(family);
  FT_Face ft = nullptr;
  if (font && font->IsOutline() && (library || FT_Init_FreeType(&library) == 0) &&
      FT_New_Face(library, font->GetFile().c_str(), 0, &ft) == 0)
    face = cairo_ft_font_face_create_for_ft_face(ft, 0);
  faces.emplace_back(family, face);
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

// The strokes of a run of consecutive paths. Each stroke is one pen's paths, and
// the strokes go in the order their pens first appear, so that alternating pens
// cost a stroke per pen, not per path; but nothing may show differently from
// drawing the paths one by one: a path joins the stroke of its pen only when it
// touches no path of a later stroke that was drawn before it, else it starts a
// new stroke of its pen after the others. Touching is tested on the paths' boxes
// widened by half their line width: a small path's through a grid of cells as large as
// the run's largest small path, and against each stroke's box around its large
// paths (larger than a sixteenth of the image); a large path joins only the last
// stroke. A run ends before any other primitive, after kRunPaths paths, at
// kRunStrokes strokes, and when the tests would cost more than kChecksPerPath per
// path: each keeps the order safe and the work linear.
class StrokePlan {
public:
  struct Stroke {
    const ZAVPrintPen* pen;  // the image's
    std::vector<size_t> paths;
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;  // around its large paths
  };

  // Plans the run of paths starting at `begin` (a path); answers where it ends.
  // widthMm answers a pen's printed width in image millimetres.
  template <typename Width>
  size_t Plan(const ZAVPrintPrimitiveList& primitives, size_t begin, float imageSize, Width widthMm) {
    _strokes.clear();
    _boxes.clear();
    const size_t end = Extent(primitives, begin, imageSize, widthMm);
    _cell = std::max(_largest, 1e-3f);
    _slots.assign(kSlots, kNone);
    _links.clear();
    size_t checks = 0;
    for (size_t i = begin; i < end; ++i) {
      const Box& box = _boxes[i - begin];
      const ZAVPrintPen* pen = &primitives[i].pen;
      size_t stroke = _strokes.size();  // the last stroke of this pen, if it may take the path
      for (size_t k = _strokes.size(); k-- > 0;)
        if (_strokes[k].pen == pen) {
          stroke = k;
          break;
        }
      if (stroke < _strokes.size() && (box.large ? stroke + 1 < _strokes.size() : Blocked(box, stroke, checks)))
        stroke = _strokes.size();
      if (checks > kChecksPerPath * (end - begin) || stroke == kRunStrokes) return Finish(i);
      if (stroke == _strokes.size()) _strokes.push_back({pen, {}});
      Stroke& s = _strokes[stroke];
      s.paths.push_back(i);
      if (box.large) {
        s.x0 = std::min(s.x0, box.x0), s.y0 = std::min(s.y0, box.y0);
        s.x1 = std::max(s.x1, box.x1), s.y1 = std::max(s.y1, box.y1);
      } else {
        Enter(box, static_cast<uint32_t>(stroke));
      }
    }
    return end;
  }
  const std::vector<Stroke>& Strokes() const { return _strokes; }

private:
  struct Box {
    float x0, y0, x1, y1;
    bool large;
  };
  struct Link {
    uint32_t box, stroke, next;
  };
  static constexpr size_t kRunPaths = 4096, kRunStrokes = 64, kChecksPerPath = 64, kSlots = 1u << 14;
  static constexpr uint32_t kNone = UINT32_MAX;

  template <typename Width>
  size_t Extent(const ZAVPrintPrimitiveList& primitives, size_t begin, float imageSize, Width widthMm) {
    _largest = 0;
    const float limit = imageSize / 16;
    size_t i = begin;
    for (; i < primitives.size() && i - begin < kRunPaths && primitives[i].kind == ZAVPrintPrimitive::Path; ++i) {
      const ZAVPrintPrimitiveView p = primitives[i];
      Box b{p.points[0].x, p.points[0].y, p.points[0].x, p.points[0].y, false};
      for (const ZAVPrintPoint& q : p.points) {
        b.x0 = std::min(b.x0, q.x), b.y0 = std::min(b.y0, q.y);
        b.x1 = std::max(b.x1, q.x), b.y1 = std::max(b.y1, q.y);
      }
      const float w = static_cast<float>(widthMm(p.pen)) / 2;  // caps and round joins reach no further
      b = {b.x0 - w, b.y0 - w, b.x1 + w, b.y1 + w, false};
      const float size = std::max(b.x1 - b.x0, b.y1 - b.y0);
      b.large = !(size <= limit);
      if (!b.large) _largest = std::max(_largest, size);
      _boxes.push_back(b);
    }
    return i;
  }
  // The run is cut before path `at`: only the paths before it stay planned.
  size_t Finish(size_t at) {
    for (Stroke& s : _strokes)
      while (!s.paths.empty() && s.paths.back() >= at) s.paths.pop_back();
    std::erase_if(_strokes, [](const Stroke& s) { return s.paths.empty(); });
    return at;
  }
  // Calls f with the slot of every cell the box touches.
  template <typename F>
  void Cells(const Box& b, F f) const {
    const auto cell = [this](float v) { return static_cast<int64_t>(std::floor(v / _cell)); };
    for (int64_t x = cell(b.x0); x <= cell(b.x1); ++x)
      for (int64_t y = cell(b.y0); y <= cell(b.y1); ++y) {
        const uint64_t hash = static_cast<uint64_t>(x) * 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(y) * 0xC2B2AE3D27D4EB4Full;
        f(static_cast<size_t>(hash >> 50));
      }
  }
  bool Blocked(const Box& b, size_t stroke, size_t& checks) const {
    for (size_t k = stroke + 1; k < _strokes.size(); ++k) {
      const Stroke& s = _strokes[k];
      if (s.x0 <= b.x1 && b.x0 <= s.x1 && s.y0 <= b.y1 && b.y0 <= s.y1) return true;
    }
    checks += _strokes.size() - stroke;
    bool blocked = false;
    Cells(b, [&](size_t slot) {
      for (uint32_t l = _slots[slot]; l != kNone && !blocked; l = _links[l].next) {
        ++checks;
        const Box& o = _boxes[_links[l].box];
        blocked = _links[l].stroke > stroke && o.x0 <= b.x1 && b.x0 <= o.x1 && o.y0 <= b.y1 && b.y0 <= o.y1;
      }
    });
    return blocked;
  }
  void Enter(const Box& b, uint32_t stroke) {
    const uint32_t box = static_cast<uint32_t>(&b - _boxes.data());
    Cells(b, [&](size_t slot) {
      _links.push_back({box, stroke, _slots[slot]});
      _slots[slot] = static_cast<uint32_t>(_links.size() - 1);
    });
  }

  std::vector<Stroke> _strokes;
  std::vector<Box> _boxes;  // of the run's paths, in order
  std::vector<uint32_t> _slots;
  std::vector<Link> _links;
  float _largest = 0, _cell = 1;
};

void AddPoints(cairo_t* cr, const ZAVPrintPrimitiveView& p) {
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
std::optional<std::vector<ZAVPrintClipPoint>> PointsToClip(const ZAVPrintPrimitiveView& p,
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
void TextOutlines(cairo_t* cr, const cairo_matrix_t& imageMatrix, const ZAVPrintPrimitiveView& p,
                  cairo_font_face_t* face) {
  cairo_surface_t* scratchSurface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* scratch = cairo_create(scratchSurface);
  cairo_set_font_face(scratch, face);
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
  switch (parameters.GetLineWidthRuleMode()) {
    case 1: width *= scale; break;
    case 2: width = 0; break;
    default: break;
  }
  out.width = static_cast<float>(std::max(width, ZAVPrintThinnestLineMm));
  return out;
}

size_t ZAVCountPrintStrokes(const ZAVPrintImage& image) {
  const ZAVPrintParameters parameters;
  const auto widthMm = [&](const ZAVPrintPen& pen) { return ZAVPrintOutputPen(pen, parameters, 1).width; };
  const float imageSize = std::max(image.GetWidth(), image.GetHeight());
  const ZAVPrintPrimitiveList primitives = image.GetPrimitives();
  StrokePlan plan;
  size_t strokes = 0;
  for (size_t i = 0; i < primitives.size();) {
    if (primitives[i].kind != ZAVPrintPrimitive::Path) {
      ++i;
      continue;
    }
    i = plan.Plan(primitives, i, imageSize, widthMm);
    strokes += plan.Strokes().size();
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
  cairo_font_face_t* const face = FamilyFace(target.textFamily);
  cairo_set_font_face(cr, face);

  // Geometry far outside the paper is cut to this box first (ZAVPrintPainterClip.h).
  const ZAVPrintClipBox box =
      ZAVPrintPaperClipBox(placement.paperWidth, placement.paperHeight, target.unitsPerMm);
  const ZAVPrintPrimitiveList primitives = image.GetPrimitives();
  const double scale = placement.scale > 0 ? placement.scale : 1;
  const auto widthMm = [&](const ZAVPrintPen& pen) {
    return ZAVPrintOutputPen(pen, parameters, placement.scale).width / scale;
  };
  const float imageSize = std::max(image.GetWidth(), image.GetHeight());
  StrokePlan plan;
  for (size_t i = 0; i < primitives.size();) {
    const ZAVPrintPrimitiveView p = primitives[i];
    if (p.kind == ZAVPrintPrimitive::Path) {
      // Each stroke of the plan: its pen's paths, one stroke. A path that is cut is
      // added in paper mm: cairo keeps the path in device units whatever the matrix.
      const size_t end = plan.Plan(primitives, i, imageSize, widthMm);
      for (const StrokePlan::Stroke& stroke : plan.Strokes()) {
        const ZAVPrintPen pen = ZAVPrintOutputPen(*stroke.pen, parameters, placement.scale);
        cairo_set_source_rgb(cr, pen.red, pen.green, pen.blue);
        for (size_t j : stroke.paths) {
          const ZAVPrintPrimitiveView path = primitives[j];
          const std::optional<std::vector<ZAVPrintClipPoint>> points = PointsToClip(path, placement, box);
          if (!points) {
            cairo_set_matrix(cr, &imageMatrix);
            AddPoints(cr, path);
            continue;
          }
          cairo_set_matrix(cr, &paper);
          for (const std::vector<ZAVPrintClipPoint>& piece : ZAVPrintClipPath(*points, path.closed, box))
            AddPoints(cr, piece, false);
        }
        cairo_set_matrix(cr, &paper);  // the width is paper millimetres
        cairo_set_line_width(cr, ZAVPrintClipPenWidth(pen.width, box));
        cairo_stroke(cr);
      }
      i = end;
      continue;
    }
    const ZAVPrintPen pen = ZAVPrintOutputPen(p.pen, parameters, placement.scale);
    cairo_set_matrix(cr, &imageMatrix);
    cairo_set_source_rgb(cr, pen.red, pen.green, pen.blue);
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
    } else if (const double em = p.size * placement.scale * target.unitsPerMm;
               em > kLargestTextUnits || (target.textAsOutlines && em >= kSmallestTextUnits)) {
      TextOutlines(cr, imageMatrix, p, face);
    } else if (em >= kSmallestTextUnits && target.textSink) {
      cairo_matrix_t text, placed;
      cairo_matrix_init(&text, p.size, 0, 0, -p.size, p.points[0].x, p.points[0].y);
      cairo_matrix_multiply(&placed, &text, &imageMatrix);
      target.textSink({&p.text, pen, placed.xx, placed.yx, placed.xy, placed.yy, placed.x0, placed.y0});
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
