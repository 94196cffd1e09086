#pragma once
// ZAVPrintPlacement: where an image lands on the paper. One pure function, used by
// every writer, the viewers' pictures and the previews alike, turns the print
// parameters and an image's size into the paper's size and the affine transform
// from image millimetres to paper millimetres (both origins bottom-left, y up).
//
// The rules are the fit rule's (ZAVPrintFit.h), so that a page prints as the dialog
// placed it and as the previews show it:
// - Paper: the current form; orientation 1 (landscape) turns it; 2 (automatic) is
//   landscape for an image wider than tall; any other value is portrait.
// - Rotation: 0..3 quarter turns counter-clockwise; 4 (best rotation) as the fit rule
//   resolves it. With 1 or 3 the image's width runs up the paper.
// - Map to paper 1 (fit in page): the fit rule's fitted scale and position. Any other
//   value: the parameters' scale and position (the turned image's lower-left
//   corner). The dialog applies its refit band before it prints; a device does not.
// - A roll (ZAVPrintForm::IsARoll) is cut as the fit rule cuts its sheet: the printed
//   length along the roll plus a tenth, plus the two margins along it.
//
// Nothing out of range passes: the form, the image size, the margins, the scale and
// the position must be finite, sizes and the scale above 0, the paper at most
// ZAVPrintMaxPaperMm a side, the printed image inside ZAVPrintMaxPaperMm of the
// paper's origin, the rotation 0..4. Otherwise there is no placement, and `problem`
// (when given) says why in a sentence the print dialog can show.
#include "ZAVPrintParameters.h"
#include <optional>
#include <string>

// The longest paper side and farthest position the printing core accepts: 100 m.
inline constexpr double ZAVPrintMaxPaperMm = 100000.0;

// paper = (xx * x + xy * y + x0, yx * x + yy * y + y0)
struct ZAVPrintAffine {
  double xx = 1, yx = 0, xy = 0, yy = 1, x0 = 0, y0 = 0;
  void Apply(double x, double y, double& px, double& py) const {
    px = xx * x + xy * y + x0;
    py = yx * x + yy * y + y0;
  }
};

struct ZAVPrintPlacement {
  double paperWidth = 0, paperHeight = 0;  // mm, as the paper is fed (orientation applied)
  int landscape = 0;                       // 1 when the form was turned
  int rotation = 0;                        // quarter turns, 0..3 (best rotation resolved)
  double scale = 1;                        // printed size / image size
  double x = 0, y = 0;                     // the turned image's lower-left corner on the paper, mm
  ZAVPrintAffine transform;                // image mm -> paper mm
};

ZAV_EXPORT std::optional<ZAVPrintPlacement> ZAVComputePrintPlacement(const ZAVPrintParameters& parameters,
                                                                     float imageWidth, float imageHeight,
                                                                     std::string* problem = nullptr);
