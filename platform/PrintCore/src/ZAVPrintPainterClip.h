#pragma once
// ZAVPrintPainterClip: how the painter keeps geometry far outside the paper away
// from cairo. cairo keeps coordinates in 24.8 fixed point (±2^23 device units);
// geometry beyond that range makes it wrap coordinates and fall back to work that
// takes minutes and gigabytes. So before drawing, the painter clips in paper mm:
//
// | what                  | how                                                        |
// | --------------------- | ---------------------------------------------------------- |
// | the clip box          | the paper enlarged by ZAVPrintClipMargin on every side      |
// | a path                | each segment cut to the box (Liang–Barsky); pieces that     |
// |                       | leave and come back become separate subpaths                |
// | a polygon             | cut to the box (Sutherland–Hodgman)                          |
// | a text                | dropped when its anchor is outside the box                  |
// | a pen                 | no wider than the box's diagonal                            |
//
// A primitive wholly inside the box is drawn as it is. Clipping changes nothing on
// the paper for pens up to √2 times the margin (every pen a sheet can carry): what
// is cut away lies farther than that from the paper, and the new ends lie on the
// box's border.
//
// Header only: the painter and its tests share it; nothing here is exported.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

struct ZAVPrintClipPoint {
  double x = 0, y = 0;  // paper mm
  friend bool operator==(const ZAVPrintClipPoint&, const ZAVPrintClipPoint&) = default;
};

struct ZAVPrintClipBox {
  double left = 0, bottom = 0, right = 0, top = 0;  // paper mm
  bool Contains(const ZAVPrintClipPoint& p) const {
    return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top;  // false for NaN
  }
  double Diagonal() const { return std::hypot(right - left, top - bottom); }
};

// 1 km beyond the paper, or less where that would pass 2^20 device units: farther
// than any sheet or pen reaches, and with the widest pen allowed still clear of
// cairo's ±2^23-unit fixed point.
inline double ZAVPrintClipMargin(double unitsPerMm) {
  constexpr double kKilometre = 1e6, kMarginUnits = 1 << 20;
  return std::isfinite(unitsPerMm) && unitsPerMm > 0 ? std::min(kKilometre, kMarginUnits / unitsPerMm) : kKilometre;
}

inline ZAVPrintClipBox ZAVPrintPaperClipBox(double paperWidth, double paperHeight, double unitsPerMm) {
  const double m = ZAVPrintClipMargin(unitsPerMm);
  return {-m, -m, paperWidth + m, paperHeight + m};
}

// A line width (paper mm) as the painter strokes it: at most the box's diagonal. No
// sheet shows a pen that wide as anything but ink over all it reaches; the cap
// keeps the stroke's outline inside cairo's range.
inline double ZAVPrintClipPenWidth(double width, const ZAVPrintClipBox& box) { return std::min(width, box.Diagonal()); }

namespace ZAVPrintClipDetail {

// Liang–Barsky from `a` towards `b`: the parameters (0..1) where the segment enters
// and leaves the box, or nothing when it misses it.
inline std::optional<std::pair<double, double>> Span(const ZAVPrintClipPoint& a, const ZAVPrintClipPoint& b,
                                                     const ZAVPrintClipBox& box) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x - box.left, box.right - a.x, a.y - box.bottom, box.top - a.y};
  double t0 = 0, t1 = 1;
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return std::nullopt;  // parallel to this side and beyond it
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
  }
  if (!(t0 <= t1)) return std::nullopt;
  return std::pair{t0, t1};
}

inline ZAVPrintClipPoint Clamp(const ZAVPrintClipPoint& p, const ZAVPrintClipBox& box) {
  return {std::clamp(p.x, box.left, box.right), std::clamp(p.y, box.bottom, box.top)};
}

}  // namespace ZAVPrintClipDetail

// The part of the segment a–b inside the box, or nothing. An end inside the box is
// kept exactly; a cut end is reckoned from the end of the segment nearer to it, so
// a segment from the paper to 1e20 mm meets the border where it should (with both
// ends that far, a cut is as exact as doubles of their size allow).
inline std::optional<std::pair<ZAVPrintClipPoint, ZAVPrintClipPoint>> ZAVPrintClipSegment(
    const ZAVPrintClipPoint& a, const ZAVPrintClipPoint& b, const ZAVPrintClipBox& box) {
  using namespace ZAVPrintClipDetail;
  if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) return std::nullopt;
  const auto forward = Span(a, b, box);
  if (!forward) return std::nullopt;
  // The same span from b: (1 - leave, 1 - enter), each exact from its own end.
  const auto backward = Span(b, a, box).value_or(std::pair{1 - forward->second, 1 - forward->first});
  const auto from_a = [&](double t) { return Clamp({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)}, box); };
  const auto from_b = [&](double t) { return Clamp({b.x + t * (a.x - b.x), b.y + t * (a.y - b.y)}, box); };
  ZAVPrintClipPoint enter = a, leave = b;
  if (forward->first > 0) enter = forward->first <= backward.second ? from_a(forward->first) : from_b(backward.second);
  if (forward->second < 1) leave = backward.first <= forward->second ? from_b(backward.first) : from_a(forward->second);
  return std::pair{enter, leave};
}

// A path cut to the box: its pieces, each a run of at least two points to draw as
// one subpath. A closed path that is cut is walked from a vertex outside the box,
// so the piece through its first vertex keeps its join.
inline std::vector<std::vector<ZAVPrintClipPoint>> ZAVPrintClipPath(const std::vector<ZAVPrintClipPoint>& points,
                                                                    bool closed, const ZAVPrintClipBox& box) {
  std::vector<ZAVPrintClipPoint> walk;
  const auto outside =
      std::find_if(points.begin(), points.end(), [&box](const ZAVPrintClipPoint& p) { return !box.Contains(p); });
  if (closed && points.size() >= 2 && outside != points.end()) {
    walk.assign(outside, points.end());
    walk.insert(walk.end(), points.begin(), outside + 1);
  } else {
    walk = points;
    if (closed && points.size() >= 2) walk.push_back(points.front());
  }
  std::vector<std::vector<ZAVPrintClipPoint>> pieces;
  bool open = false;  // the last piece ends at walk[i], inside the box
  for (size_t i = 0; i + 1 < walk.size(); ++i) {
    const auto part = ZAVPrintClipSegment(walk[i], walk[i + 1], box);
    if (!part) {
      open = false;
      continue;
    }
    if (open && box.Contains(walk[i])) {
      pieces.back().push_back(part->second);
    } else {
      pieces.push_back({part->first, part->second});
    }
    open = part->second == walk[i + 1];
  }
  return pieces;
}

// A polygon cut to the box (Sutherland–Hodgman, one side of the box at a time);
// fewer than three points when nothing of it is inside.
inline std::vector<ZAVPrintClipPoint> ZAVPrintClipPolygon(const std::vector<ZAVPrintClipPoint>& points,
                                                         const ZAVPrintClipBox& box) {
  for (const ZAVPrintClipPoint& p : points)
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return {};
  // Each side: how far inside a point is (>= 0 inside), and where an edge from an
  // inside point to an outside one crosses it, taken from the inside point.
  struct Side {
    int axis;  // 0: x, 1: y
    double at, sign;
    double Inside(const ZAVPrintClipPoint& p) const { return sign * ((axis ? p.y : p.x) - at); }
    ZAVPrintClipPoint Cross(const ZAVPrintClipPoint& in, const ZAVPrintClipPoint& out) const {
      if (axis == 0) return {at, in.y + (at - in.x) / (out.x - in.x) * (out.y - in.y)};
      return {in.x + (at - in.y) / (out.y - in.y) * (out.x - in.x), at};
    }
  };
  const Side sides[] = {{0, box.left, 1}, {0, box.right, -1}, {1, box.bottom, 1}, {1, box.top, -1}};
  std::vector<ZAVPrintClipPoint> polygon = points, next;
  for (const Side& side : sides) {
    if (polygon.empty()) break;
    next.clear();
    ZAVPrintClipPoint previous = polygon.back();
    for (const ZAVPrintClipPoint& current : polygon) {
      const bool currentIn = side.Inside(current) >= 0, previousIn = side.Inside(previous) >= 0;
      if (currentIn != previousIn)
        next.push_back(currentIn ? side.Cross(current, previous) : side.Cross(previous, current));
      if (currentIn) next.push_back(current);
      previous = current;
    }
    polygon.swap(next);
  }
  for (ZAVPrintClipPoint& p : polygon) p = ZAVPrintClipDetail::Clamp(p, box);
  return polygon;
}
