// The page representation: its numbers, then its pieces.
#include "ZAVPrintPageRep.h"

#include "ZAVPrint2DShapeRep.h"
#include "ZAVPrintImage.h"
#include "ZAVPrinter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

// The 49 steps put the last wave point exactly on the end of the sheet's side. The wave fills
// indices 1 to 50 and the two corner points take 0 and 51, which makes kEdgePoints 52, so the two
// constants must change together.
constexpr int kEdgeWaves = 49;  // points 1 to 50 of the edge: i from 0 to 49
constexpr float kRollGrowth = 1.1f;

// The image's width and height as the rotation code turns them on a sheet of
// orientation o.
void Rotate(int rotation, int o, float& w, float& h) {
  // Codes 1 and 3 turn an image of any shape. Code 4 compares strictly, so a square image stays as
  // it is: 300 x 200 becomes 200 x 300 when o is 0 and is kept when o is 1.
  const bool swap = rotation == 1 || rotation == 3 || (rotation == 4 && ((o == 0 && w > h) || (o == 1 && h > w)));
  if (swap) std::swap(w, h);
}

struct Rgb {
  int r, g, b;
};
constexpr Rgb kBlack{0, 0, 0}, kWhite{255, 255, 255}, kPrintableAreaColour{183, 2, 138},
    kMarginColour{255, 150, 150};
constexpr int kDashed = 6;

// Takes ownership of a concrete representation and gives it back as its base type, ready for
// AddChild.
template <class Rep>
std::unique_ptr<ZAV2DRep> Painted(std::unique_ptr<Rep> rep, const Rgb& c, int lineType = 1) {
  rep->SetColor(255);
  rep->SetColorRGBA(c.r, c.g, c.b, 255);
  rep->SetLineType(lineType);
  return rep;
}

std::unique_ptr<ZAV2DRep> Rectangle(const ZAVPrintPageRect& r, int fill, const Rgb& c, int lineType = 1) {
  return Painted(std::make_unique<ZAVPrint2DShapeRep>(r.x, r.y, r.width, r.height, fill), c, lineType);
}

// The primitive is given kEdgePoints as its count, so points must address a whole edge array.
template <class Primitive>
std::unique_ptr<ZAV2DRep> Edge(const ZAVMathPoint2Df* points, const Rgb& c) {
  return Painted(std::make_unique<ZAV2DCustomRep>(
                     ZAVGraphicPrimitivePtr(new Primitive(points, ZAVPrintPageLayout::kEdgePoints, 1))),
                 c);
}

}  // namespace

ZAVPrintPageLayout ZAVPrintPageLayout::Compute(const ZAVPrintParameters& parameters, const ZAVPrintImage* image,
                                               const ZAVPrinter* defaultPrinter) {
  ZAVPrintPageLayout layout;
  const float scale = parameters.GetScale();
  const float imageWidth = image ? image->GetWidth() : 0.f, imageHeight = image ? image->GetHeight() : 0.f;
  float w = imageWidth * scale, h = imageHeight * scale;

  const ZAVPrintForm& form = parameters.GetCurrentForm();
  float W = form.GetWidth(0), H = form.GetHeight(0);
  int o = form.GetOrientation();
  int rotation = parameters.GetRotation();
  // Resolved first because both Rotate and the landscape swap below read o. The rotation asked for
  // in the parameters is overridden here.
  if (o == 2) {
    o = defaultPrinter ? defaultPrinter->GetDefaultForm().GetOrientation() : 0;
    rotation = 4;
    layout.bestRotation = 1;
  }
  Rotate(rotation, o, w, h);
  if (o == 1) std::swap(W, H);

  float l, r, t, b;
  parameters.GetMargins(l, r, t, b);
  float SW = W, SH = H;
  layout.roll = form.IsARoll();
  if (layout.roll) {
    // The longer side of a roll is replaced by the length the image needs. On a roll 300 wide and
    // 5000 long, an image 100 high with margins of 10 gives a sheet of 300 x 130.
    if (W > H) SW = w * kRollGrowth + l + r;
    else SH = h * kRollGrowth + t + b;
  }
  layout.sheetWidth = SW;
  layout.sheetHeight = SH;
  layout.shadowOffset = std::max(SW, SH) / 30.f;

  if (layout.roll) {
    const float a = std::min(SW, SH) / 25.f;
    // Compares the form's own sides, since the grown sheet may have its proportions reversed: the
    // 300 x 130 sheet above still tears at the top.
    layout.edgeOnTop = H > W ? 1 : 0;
    auto& p = layout.edge;
    for (int i = 0; i <= kEdgeWaves; ++i) {
      // The angle runs from 0 to three quarters of a turn, so f starts at 2a, falls to about 0 two
      // thirds of the way along and ends at a. It is not negative, which keeps the wave on or
      // beyond the sheet's side.
      const float f =
          static_cast<float>((std::cos(i * 3 * (std::numbers::pi / 2) / kEdgeWaves) + 1) * a);
      const float along = static_cast<float>(i) / kEdgeWaves;
      p[static_cast<size_t>(i) + 1] = layout.edgeOnTop ? ZAVMathPoint2Df(along * SW, SH + f)
                                                       : ZAVMathPoint2Df(SW + f, along * SH);
    }
    // The two end points lie a inside the sheet, so the filled polygon overlaps the sheet and
    // covers its straight side.
    p.front() = layout.edgeOnTop ? ZAVMathPoint2Df(0.f, SH - a) : ZAVMathPoint2Df(SW - a, 0.f);
    p.back() = layout.edgeOnTop ? ZAVMathPoint2Df(SW, SH - a) : ZAVMathPoint2Df(SW - a, SH);
  }

  float pl = 0, pr = 0, pt = 0, pb = 0;
  if (defaultPrinter) defaultPrinter->GetPhysicalMargins(pl, pr, pt, pb);
  layout.printableArea = {pl, pb, SW - pr - pl, SH - pt - pb};
  layout.margins = {l, b, SW - r - l, SH - t - b};

  // The image area.
  float x, y, printedWidth, printedHeight;
  if (parameters.GetMapToPaper() == 1) {
    // Fitting starts from the unscaled image, because w and h already carry the scale.
    float iw = imageWidth, ih = imageHeight;
    Rotate(rotation, o, iw, ih);
    const float widthRatio = (SW - l - r) / iw, heightRatio = (SH - t - b) / ih;
    // The smaller ratio fits both ways. An image of 380 x 277 in a field of 190 x 277 has ratios
    // 0.5 and 1, prints at 190 x 138.5 and is then centred in height.
    float k = std::min(widthRatio, heightRatio);
    // An image of no size fits at no size.
    if (!std::isfinite(k)) k = 0.f;
    printedWidth = k * iw;
    printedHeight = k * ih;
    if (layout.roll) {
      x = l;
      y = b;
    } else if (heightRatio > widthRatio) {
      x = l;
      y = b + ((SH - t - b) - printedHeight) / 2;
    } else {
      x = l + ((SW - l - r) - printedWidth) / 2;
      y = b;
    }
  } else {
    parameters.GetPosition(x, y);
    printedWidth = w;
    printedHeight = h;
  }
  const float x0 = std::max(l, x), x1 = std::min(SW - r, x + printedWidth);
  const float y0 = std::max(b, y), y1 = std::min(SH - t, y + printedHeight);
  layout.imageAreaLow = {x0 - 1.f, y0 - 1.f};
  layout.imageAreaHigh = {x1 + 1.f, y1 + 1.f};
  return layout;
}

std::unique_ptr<ZAV2DBagRep> ZAVPrintPageRep::Build(const ZAVPrintPageLayout& layout,
                                                    ZAV2DBagRep& printableAreaFrameBag, ZAV2DBagRep& marginFrameBag) {
  auto root = std::make_unique<ZAV2DBagRep>();
  const float SW = layout.sheetWidth, SH = layout.sheetHeight, d = layout.shadowOffset;
  root->AddChild(Rectangle({d, -d, SW, SH}, 1, kBlack));
  // A copy is shifted, since the white edge and its line still need the layout's points in place.
  std::array<ZAVMathPoint2Df, ZAVPrintPageLayout::kEdgePoints> shadowEdge = layout.edge;
  for (ZAVMathPoint2Df& p : shadowEdge) p = {p.x + d, p.y - d};
  if (layout.roll) root->AddChild(Edge<ZAV2DPolygonGP>(shadowEdge.data(), kBlack));
  root->AddChild(Rectangle({0, 0, SW, SH}, 1, kWhite));
  root->AddChild(Rectangle({0, 0, SW, SH}, 0, kBlack));
  if (layout.roll) {
    // The white polygon hides the outline's straight side under the tear.
    root->AddChild(Edge<ZAV2DPolygonGP>(layout.edge.data(), kWhite));
    root->AddChild(Edge<ZAV2DPolylineGP>(layout.edge.data(), kBlack));
  }
  // Build adds to the two bags without emptying them, so frames from an earlier page must be
  // removed by the caller.
  printableAreaFrameBag.AddChild(Rectangle(layout.printableArea, 0, kPrintableAreaColour, kDashed));
  marginFrameBag.AddChild(Rectangle(layout.margins, 0, kMarginColour, kDashed));
  root->AddSharedChild(&printableAreaFrameBag);
  root->AddSharedChild(&marginFrameBag);
  return root;
}
