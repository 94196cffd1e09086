// The one placement rule: print parameters and an image size to the paper size and
// the image-to-paper transform (see the header).
#include "ZAVPrintPlacement.h"
#include "ZAVPrintFit.h"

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
  if (!Finite({l, r, t, b})) return Refuse(problem, "The margins are not numbers.");

  // The fit rule decides the paper's orientation, the rotation, the fitted scale
  // and position, and a roll's cut, as it does for the dialog and the previews. The
  // dialog has already applied its refit band: a device only fits on request.
  ZAVPrintFitInput fit;
  fit.formWidth = static_cast<float>(fw);
  fit.formHeight = static_cast<float>(fh);
  const int orientation = form.GetOrientation();
  fit.orientation = orientation == 1 || orientation == 2 ? orientation : 0;
  fit.isRoll = form.IsARoll();
  fit.margins = {l, r, t, b};
  fit.imageWidth = imageWidth;
  fit.imageHeight = imageHeight;
  const int rotation = parameters.GetRotation();
  if (rotation < 0 || rotation > 4) return Refuse(problem, "The rotation is not a quarter turn.");
  fit.rotation = rotation;
  fit.mapToPaper = parameters.GetMapToPaper() == 1 ? 1 : 0;
  fit.bandRefit = false;
  fit.scale = parameters.GetScale();
  parameters.GetPosition(fit.x, fit.y);
  const ZAVPrintFitResult placed = ZAVComputePrintFit(fit);
  if (fit.mapToPaper == 1 && !placed.fits) return Refuse(problem, "The margins leave no room on the paper.");
  const double s = placed.scale, x = placed.x, y = placed.y;
  if (!Finite({s, x, y}) || s <= 0) return Refuse(problem, "The scale or the position is not usable.");
  const double farX = x + placed.printedWidth, farY = y + placed.printedHeight;
  if (!Finite({farX, farY}) || std::fabs(x) > ZAVPrintMaxPaperMm || std::fabs(y) > ZAVPrintMaxPaperMm ||
      std::fabs(farX) > ZAVPrintMaxPaperMm || std::fabs(farY) > ZAVPrintMaxPaperMm)
    return Refuse(problem, "The image would print too far from the paper.");

  ZAVPrintPlacement p;
  p.landscape = placed.orientation == 1 ? 1 : 0;
  p.rotation = placed.rotation;
  p.paperWidth = std::clamp<double>(placed.sheetWidth, 1.0, ZAVPrintMaxPaperMm);
  p.paperHeight = std::clamp<double>(placed.sheetHeight, 1.0, ZAVPrintMaxPaperMm);
  p.scale = s;
  p.x = x;
  p.y = y;

  // Turn counter-clockwise about the origin, bring the turned image back to the
  // first quadrant, scale, then move its lower-left corner to (x, y).
  ZAVPrintAffine& a = p.transform;
  switch (p.rotation) {
    case 0: a = {s, 0, 0, s, x, y}; break;
    case 1: a = {0, s, -s, 0, x + s * H, y}; break;
    case 2: a = {-s, 0, 0, -s, x + s * W, y + s * H}; break;
    default: a = {0, -s, s, 0, x, y + s * W}; break;
  }
  return p;
}
