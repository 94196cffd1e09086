#pragma once
// ZAVPrintPageRep: the sheet the image viewer lays each page of a print image on,
// in millimetres, origin at the sheet's lower-left corner.
//
//   ZAVPrintPageLayout  the numbers, pure: the sheet's size (turned in landscape;
//                       on a roll, grown with the image), the shadow's offset, the
//                       roll's torn edge, the printable-area and margin frames, and
//                       the image area (where the printed image lies, clamped to the
//                       margins, enlarged by 1 mm)
//   Build               the representation of a layout: shadow, roll edge shadow,
//                       white sheet, outline, roll edge and its line, then the
//                       viewer's two frame bags (shared: the viewer keeps them)
//
// The image size is the image's times the parameters' scale. An automatic form
// orientation (2) takes the default printer's default form's and asks for best
// rotation (4). Best rotation turns the image when it lies across the sheet's
// orientation (wider than tall on portrait, taller than wide on landscape).
#include "ZAVMathPoint2Df.h"
#include "ZAVPrintParameters.h"
#include "ZAVSceneGraph.h"

#include <array>
#include <memory>

class ZAVPrintImage;
class ZAVPrinter;

struct ZAVPrintPageRect {
  float x = 0, y = 0, width = 0, height = 0;
};

struct ZAVPrintPageLayout {
  static constexpr int kEdgePoints = 52;

  float sheetWidth = 0, sheetHeight = 0;
  float shadowOffset = 0;  // d: the shadow lies d to the right and d below
  int roll = 0;
  int edgeOnTop = 0;  // a roll taller than wide tears at the top, any other on the right
  std::array<ZAVMathPoint2Df, kEdgePoints> edge{};  // the torn edge, on a roll
  ZAVPrintPageRect printableArea, margins;
  ZAVMathPoint2Df imageAreaLow, imageAreaHigh;  // the image area's corners
  int bestRotation = 0;  // 1: the form's orientation was automatic (rotation 4 asked)

  // The layout of the image (null: no image, size 0) under the parameters; the
  // default printer (null: portrait, no physical margins) resolves an automatic
  // orientation and gives the printable area.
  static ZAVPrintPageLayout Compute(const ZAVPrintParameters& parameters, const ZAVPrintImage* image,
                                    const ZAVPrinter* defaultPrinter);
};

namespace ZAVPrintPageRep {
// The page representation of the layout. The two frame bags get the printable-area
// frame and the margin frame and become shared children of the result; they must
// outlive it or be removed from it first.
std::unique_ptr<ZAV2DBagRep> Build(const ZAVPrintPageLayout& layout, ZAV2DBagRep& printableAreaFrameBag,
                                   ZAV2DBagRep& marginFrameBag);
}  // namespace ZAVPrintPageRep
