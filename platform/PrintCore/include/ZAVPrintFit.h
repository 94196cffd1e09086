#pragma once
// ZAVPrintFit: the fit rule, one pure function that places an image on a paper form.
//
// It decides the paper's orientation, the image's rotation (resolving best
// rotation), the fitting scale, whether the image is refitted, its position, and
// the length of a sheet cut from a roll. The print dialog's placement, the sheet
// of the image viewer and the styled panel's image preview all call it, so that
// the numbers a user types, the picture a preview shows and the page a device
// prints agree. Plain values in, plain values out: no printer, no dialog.
//
// Lengths are float millimetres. Positions are those of the image's lower-left
// corner, measured from the paper's lower-left corner. Margins are left, right,
// top, bottom, measured inwards from the paper's edges as it lies (after turning
// it for landscape).
//
// The two modes differ in three places, because their callers differ:
//
//   | | Placement (the print dialog) | Sheet (viewer and preview sheets) |
//   |---|---|---|
//   | refit | map-to-paper 1, or a scale outside the band | map-to-paper 1 only |
//   | fitted against | the form's paper | the sheet, a roll grown first |
//   | fitted image on a roll | not centred along the roll | at the margins' corner |
//
// The band: with q = current scale / fitting scale, the image is refitted when
// q < 0.1 or q > 1.5 (strictly; 0.1 and 1.5 keep the placement), unless
// map-to-paper is 2 (no fitting), tiling is on, or the caller turned the band off.
// A non-finite current scale counts as outside the band.
// It keeps a user's placement within reach of the paper when the form or the
// image changes under it, without moving an image the user placed with care.
//
// A roll: its form height is only a nominal length. The sheet cut from it is as
// long as the printed image plus a tenth, plus the two margins along the roll; the
// roll's length runs along the paper's longer side (its height when the paper is
// exactly square).
//
// Fitting to a standard format (the scale that makes the image fill a form, with
// no margins): the fitting scale of that form in portrait with best rotation.
//
// No fit: when the image has no size (zero, negative or non-finite), or the paper
// has no printable length across or along (margins at least the paper's size),
// or any length is non-finite, there is no fitting scale. The result then says
// fits = false and keeps the given scale and position: never an infinite or NaN
// scale.
#include "ZAVExport.h"
#include "ZAVPrintForm.h"
#include "ZAVPrintMargins.h"

enum class ZAVPrintFitMode : int {
  Placement = 0,  // the print dialog's placement rule
  Sheet = 1,      // the sheet drawn by the image viewer and the image preview
};

// The rotation code that asks the fit rule to choose between 0 and 1.
inline constexpr int ZAVPrintBestRotation = 4;

// The refit band's bounds, exclusive.
inline constexpr float ZAVPrintRefitBandLow = 0.1f;
inline constexpr float ZAVPrintRefitBandHigh = 1.5f;

// A roll's sheet is this many times as long as the printed image, plus margins.
inline constexpr float ZAVPrintRollGrowth = 1.1f;

struct ZAVPrintFitInput {
  ZAVPrintFitMode mode = ZAVPrintFitMode::Placement;  // any other value: Placement

  // The paper form, as it stands in portrait (ZAVPrintForm::GetWidth/GetHeight, mm).
  float formWidth = 0.f;
  float formHeight = 0.f;
  // 0 portrait, 1 landscape, 2 automatic: landscape when the image is wider than
  // tall, portrait otherwise. A caller with another rule for automatic (the viewer
  // sheets take the default form's orientation) resolves it before the call. Any
  // other value is kept: the paper is not turned and best rotation gives 0.
  ZAVPrintOrientation orientation = 0;
  bool isRoll = false;  // ZAVPrintForm::IsARoll
  ZAVPrintMargins margins;

  // The image's own size, unscaled and unrotated.
  float imageWidth = 0.f;
  float imageHeight = 0.f;

  // 0 to 3 quarter turns, 4 best rotation. 1 and 3 swap the image's width and
  // height; any value other than 1, 3 and 4 leaves them and is kept as given.
  int rotation = 0;
  // 0 user placement, 1 fit in page, 2 no fitting. The print dialog passes the
  // position panel's state. Only 1 and 2 have a meaning of their own.
  int mapToPaper = 0;
  bool tiling = false;   // Placement: tiling on keeps the band from refitting
  bool bandRefit = true; // Placement: false turns the band off (only map-to-paper 1
                         // refits), for a caller restoring a stored placement or
                         // lacking the panel or check that the band depends on

  // The current placement: kept unless the image is refitted.
  float scale = 1.f;
  float x = 0.f;
  float y = 0.f;
};

struct ZAVPrintFitResult {
  // False when there is no fitting scale (see "No fit" above): fitScale is 0,
  // refit is false, scale, x and y are the input's, and the lengths below are
  // computed as far as they can be.
  bool fits = false;

  ZAVPrintOrientation orientation = 0;  // automatic (2) resolved to 0 or 1
  int rotation = 0;                     // best rotation (4) resolved to 0 or 1

  // The form's paper as it lies: width and height swapped for landscape.
  float paperWidth = 0.f;
  float paperHeight = 0.f;
  // The sheet: the paper, with a roll's length replaced by rollLength.
  float sheetWidth = 0.f;
  float sheetHeight = 0.f;
  // 0 when the form is not a roll. Otherwise the length of the sheet cut from the
  // roll: image length along the roll x 1.1 + the two margins along it, the image
  // taken at the input scale in Sheet mode (the sheet is grown before it is
  // fitted) and at the resulting scale in Placement mode.
  float rollLength = 0.f;

  // The image's width and height as it lies on the paper (rotation applied), unscaled.
  float imageWidth = 0.f;
  float imageHeight = 0.f;

  // The smaller of the two ratios of printable length to image length (against
  // the paper in Placement mode, the sheet in Sheet mode); 0 when !fits.
  float fitScale = 0.f;
  bool refit = false;  // scale, x and y were computed here, not kept

  // The placement: scale and lower-left corner.
  float scale = 1.f;
  float x = 0.f;
  float y = 0.f;
  // scale x the rotated image size.
  float printedWidth = 0.f;
  float printedHeight = 0.f;

  // The printed image clipped to the sheet's margins, then enlarged by 1 mm on
  // every side: what a one-page preview clips its drawing to.
  float areaMinX = 0.f;
  float areaMinY = 0.f;
  float areaMaxX = 0.f;
  float areaMaxY = 0.f;
};

// The fit rule. Pure: the same input always gives the same result.
ZAV_EXPORT ZAVPrintFitResult ZAVComputePrintFit(const ZAVPrintFitInput& input);

// The same rule's first step alone: orientation 2 resolved by the image's shape
// (landscape when imageHeight < imageWidth); any other value returned as given.
ZAV_EXPORT ZAVPrintOrientation ZAVResolvePrintOrientation(ZAVPrintOrientation orientation,
                                                          float imageWidth, float imageHeight);
