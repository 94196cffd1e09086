// The one placement rule: print parameters and an image size to the paper size and
// the image-to-paper transform (see the header).
#include "ZAVPrintPlacement.h"

#include <algorithm>
#include <cmath>

namespace {

bool Finite(std::initializer_list<double> values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

std::optional<ZAVPrintPlacement> Refuse(std::string* problem, const char* why) {
  if (problem) *problem = why;
  return std::nullopt;
}

}  // namespace

std::optional<ZAVPrintPlacement> ZAVComputePrintPlacement(const ZAVPrintParameters& parameters, float imageWidth,
                                                          float imageHeight, std::string* problem) {
  const double W = imageWidth, H = imageHeight;
  if (!Finite({W, H}) || W <= 0 || H <= 0) return Refuse(problem, "The image to print has no size.");
  const ZAVPrintForm& form = parameters.GetCurrentForm();
  double fw = form.GetWidth(), fh = form.GetHeight();
  if (!Finite({fw, fh}) || fw <= 0 || fh <= 0 || fw > ZAVPrintMaxPaperMm || fh > ZAVPrintMaxPaperMm)
    return Refuse(problem, "The paper form has no usable size.");
  float l, r, t, b;
  parameters.GetMargins(l, r, t, b);
  const double L = l, R = r, T = t, B = b;
  if (!Finite({L, R, T, B})) return Refuse(problem, "The margins are not numbers.");

  ZAVPrintPlacement p;
  int o = form.GetOrientation();
  if (o == 2) o = H < W ? 1 : 0;
  if (o != 1) o = 0;
  if (o == 1) std::swap(fw, fh);
  p.landscape = o;

  int rotation = parameters.GetRotation();
  if (rotation < 0 || rotation > 4) return Refuse(problem, "The rotation is not a quarter turn.");
  if (rotation == 4) rotation = (o == 0 ? W > H : H > W) ? 1 : 0;
  p.rotation = rotation;
  const bool turned = rotation == 1 || rotation == 3;
  const double w = turned ? H : W, h = turned ? W : H;

  double s, x, y;
  if (parameters.GetMapToPaper() == 1) {
    const double sx = (fw - L - R) / w, sy = (fh - T - B) / h;
    s = std::min(sx, sy);
    if (!(s > 0)) return Refuse(problem, "The margins leave no room on the paper.");
    double dx = 0, dy = 0;
    if (sy > sx) dy = (fh - T - B - s * h) * 0.5;
    else dx = (fw - L - R - s * w) * 0.5;
    if (form.IsARoll()) (fw > fh ? dx : dy) = 0;
    x = L + dx;
    y = B + dy;
  } else {
    float px, py;
    parameters.GetPosition(px, py);
    s = parameters.GetScale();
    x = px;
    y = py;
    if (!Finite({s, x, y}) || s <= 0) return Refuse(problem, "The scale or the position is not usable.");
  }
  const double farX = x + s * w, farY = y + s * h;
  if (!Finite({farX, farY}) || std::fabs(x) > ZAVPrintMaxPaperMm || std::fabs(y) > ZAVPrintMaxPaperMm ||
      std::fabs(farX) > ZAVPrintMaxPaperMm || std::fabs(farY) > ZAVPrintMaxPaperMm)
    return Refuse(problem, "The image would print too far from the paper.");
  if (form.IsARoll()) {
    // Cut after the image; never less than a millimetre.
    if (fw > fh) fw = std::clamp(farX + R, 1.0, ZAVPrintMaxPaperMm);
    else fh = std::clamp(farY + T, 1.0, ZAVPrintMaxPaperMm);
  }
  p.paperWidth = fw;
  p.paperHeight = fh;
  p.scale = s;
  p.x = x;
  p.y = y;

  // Turn counter-clockwise about the origin, bring the turned image back to the
  // first quadrant, scale, then move its lower-left corner to (x, y).
  ZAVPrintAffine& a = p.transform;
  switch (rotation) {
    case 0: a = {s, 0, 0, s, x, y}; break;
    case 1: a = {0, s, -s, 0, x + s * H, y}; break;
    case 2: a = {-s, 0, 0, -s, x + s * W, y + s * H}; break;
    default: a = {0, -s, s, 0, x, y + s * W}; break;
  }
  return p;
}
