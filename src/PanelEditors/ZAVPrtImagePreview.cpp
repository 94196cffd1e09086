/*
 * Draws a print preview in a 2D viewer: a sheet with its shadow, the printable and margin frames,
 * and the printed pages laid out in a square grid. ComputeViewer drives it: it drops the previous
 * picture, adapts the stored parameters, makes the print representation and then builds the sheet
 * and the grid cells. Sheet and pages are held by members and shared by raw pointer with the
 * cells, so the cells must be released first. Sheet coordinates start at the lower left corner,
 * with y going up.
 */
#include "ZAVPrtImagePreview.h"

#include "ZAVPrint2DRep.h"
#include "ZAVPrint2DShapeRep.h"
#include "ZAVPrinterManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int kFrameLineType = 6;
// The 50 points of the wavy edge plus one point at each end.
constexpr int kTearPoints = 52;

template <class Rep>
std::shared_ptr<Rep> Coloured(std::shared_ptr<Rep> rep, int red, int green, int blue, int alpha) {
  rep->SetColor(255);
  rep->SetColorRGBA(red, green, blue, alpha);
  return rep;
}

// A fill of 1 is used for the sheet and its shadow, 0 for outlines and frames.
std::shared_ptr<ZAV2DRep> Rectangle(float x, float y, float w, float h, int fill, int r, int g, int b) {
  return Coloured(std::make_shared<ZAVPrint2DShapeRep>(x, y, w, h, fill), r, g, b, 255);
}

// The image's turn on the sheet: a best rotation lays its long side along the sheet's.
void TurnImage(float& w, float& h, int orientation, int rotation) {
  // Rotation 4 is the best rotation: with orientation 0 a 300 by 200 image becomes 200 by 300, and
  // a 200 by 300 one stays as it is.
  if (rotation == 4) {
    if ((orientation == 0 && w > h) || (orientation == 1 && h > w)) std::swap(w, h);
  } else if (rotation == 1 || rotation == 3) {
    // Quarter turns exchange the sides; other values leave the size alone.
    std::swap(w, h);
  }
}

}  // namespace

ZAVPrtImagePreview::ZAVPrtImagePreview() = default;

ZAVPrtImagePreview::ZAVPrtImagePreview(ZAVPrintImage* image, const ZAVPrintParameters& parameters) {
  if (const ZAVPrinter* printer = ZAVPrinterManager::GetDefaultPrinter())
    printer->GetPhysicalMargins(_physicalMargins[0], _physicalMargins[1], _physicalMargins[2], _physicalMargins[3]);
  // The parameters are taken only together with an image; otherwise the members keep their
  // defaults.
  if (image) {
    _parameters = parameters;
    _image = image;
  }
  _viewer = ZAVSmartPtr<ZAVVidCtl2DViewer>::Adopt(ZAVVidCtl2DViewer::Create2DViewer(nullptr, "Interactive Preview"));
  // Without a viewer the object stays usable: the later steps test for it and ComputeViewer
  // returns null.
  if (!_viewer) return;
  _viewer->SetBackgroundColor(ZAVVidRGB(0, 0, 0));
  _viewer->SetMinimumDimension({200.f, 300.f});
  _viewer->SetDimension({200.f, 300.f});
  _viewer->Set2DOrigin(0.f, 0.f);
  _viewer->SetVisibilityPolicy(8);
  _viewer->SetAutoAmbianceFlag(0);
}

ZAVPrtImagePreview::~ZAVPrtImagePreview() {
  // Must run while the viewer is still held, since it removes the groups from it.
  Reset();
  _image = nullptr;
  _viewer = {};
}

// A null image is ignored and the previous one stays.
void ZAVPrtImagePreview::SetPrintImage(ZAVPrintImage* image) {
  if (image) _image = image;
}

// The order left, right, top, bottom is the one CreateFormRep reads the array in.
void ZAVPrtImagePreview::SetPhysicalMargins(const float& left, const float& right, const float& top, const float& bottom) {
  _physicalMargins[0] = left, _physicalMargins[1] = right, _physicalMargins[2] = top, _physicalMargins[3] = bottom;
}

// Gives the area worked out by the last CreateFormRep, so ComputeViewer has to run first.
void ZAVPrtImagePreview::GetImageArea(ZAVMathPoint2Df& lowerLeft, ZAVMathPoint2Df& upperRight) const {
  lowerLeft = _imageAreaMin;
  upperRight = _imageAreaMax;
}

void ZAVPrtImagePreview::ImageSize(float& width, float& height) const {
  width = height = 0.f;
  if (_image) _image->GetSize(width, height);
}

// Rebuilds the whole picture at each call. The parameters are adapted before the print
// representation is made from them, and the adapted values stay in _parameters for the next call.
ZAVVidCtl2DViewer* ZAVPrtImagePreview::ComputeViewer() {
  Reset();
  AdaptParametersForPreview();
  _printRep = std::make_shared<ZAVPrint2DRep>(_image, _parameters, nullptr);
  // At least one page, so that a sheet is drawn even when the representation has no children.
  _pageCount = std::max(1, _printRep->GetChildCount());
  CreateImageRep();
  return _viewer.get();
}

void ZAVPrtImagePreview::Reset() {
  // The viewer lets go of what this preview showed, and the grid's cells, which draw
  // the shared sheet and pages, go before them.
  for (auto* group : {&_printableFrameGroup, &_marginFrameGroup, &_pagesGroup, &_sheetsGroup}) {
    if (*group && _viewer) _viewer->RemoveRep(group->get());
    group->reset();
  }
  _sheetRep.reset();
  _sheetShapes.clear();
  _printableFrame.reset();
  _marginFrame.reset();
  _printRep.reset();
}

void ZAVPrtImagePreview::AdaptParametersForPreview() {
  float w, h;
  ImageSize(w, h);
  const float dpi = static_cast<float>(_parameters.GetDPI());
  // Dots along the longer side, with 25.4 mm to the inch: 420 mm at 300 dpi is about 4960, so the
  // preview drops to 50 dpi, while 100 mm gives about 1181 and keeps 300.
  if (_parameters.GetVisuParameters() && _parameters.GetUseCustomQuality() && dpi > 50.f &&
      dpi * std::max(w, h) / 25.4f > 2000.f)
    _parameters.SetDPI(50);
  // The sheet takes the image's size here, so margins, position and rotation are cleared and the
  // image is mapped to the paper.
  if (_parameters.GetImageFormatUse() == 1) {
    _parameters.SetMargins(0, 0, 0, 0);
    ZAVPrintForm form("USER", w, h, 0, 0);
    const ZAVListValZAVPrintForm& standard = ZAVPrintForm::GetStandardForms();
    // A result of 0 keeps the form made from the image's own size.
    if (const int similar = ZAVPrintForm::GetSimilarFormat(form, standard)) form = standard[similar];
    _parameters.SetCurrentForm(form);
    _parameters.SetPosition(0, 0);
    _parameters.SetScale(1.0f);
    _parameters.SetMapToPaper(1);
    _parameters.SetRotation(0);
  }
}

int ZAVPrtImagePreview::SheetOrientation() {
  int orientation = _parameters.GetCurrentForm().GetOrientation();
  if (orientation == 2) {
    const ZAVPrinter* printer = ZAVPrinterManager::GetDefaultPrinter();
    orientation = printer ? printer->GetDefaultForm().GetOrientation() : 0;
    // A side effect callers rely on: the image is turned to suit the orientation found here, so
    // GetRotation must be read after this call.
    _parameters.SetRotation(4);
  }
  return orientation;
}

// Needs both frame groups to exist. Sets the sheet, its frames and the image area.
void ZAVPrtImagePreview::CreateFormRep() {
  float w, h;
  ImageSize(w, h);
  w *= _parameters.GetScale();
  h *= _parameters.GetScale();
  const ZAVPrintForm form = _parameters.GetCurrentForm();
  float W = form.GetWidth(0), H = form.GetHeight(0);
  const int orientation = SheetOrientation();
  TurnImage(w, h, orientation, _parameters.GetRotation());
  if (orientation == 1) std::swap(W, H);
  float l, rr, t, b;
  _parameters.GetMargins(l, rr, t, b);
  const bool roll = form.IsARoll() != 0;
  if (roll) {
    // A roll has no fixed length, so its longer side follows the image with a tenth to spare: a
    // height of 200 with margins of 5 and 5 gives 230. This comes after the swap for orientation,
    // so W and H are already those of the sheet as shown.
    if (W > H) W = w * 1.1f + l + rr;
    else H = h * 1.1f + t + b;
  }

  auto sheet = Rectangle(0, 0, W, H, 1, 255, 255, 255);
  auto outline = Rectangle(0, 0, W, H, 0, 0, 0, 0);
  // The shadow is shifted right and down by a thirtieth of the longer side, 9.9 for a 210 by 297
  // sheet.
  const float d = std::max(W, H) / 30.f;
  auto shadow = Rectangle(d, -d, W, H, 1, 0, 0, 0);

  std::shared_ptr<ZAV2DRep> tornPaper, tearLine, tearShadow;
  if (roll) {
    const float a = std::min(W, H) / 25.f;
    ZAVMathPoint2Df points[kTearPoints];
    const bool top = H > W;
    // The end points lie inside the sheet by a, so the torn piece overlaps the sheet's straight
    // edge and no gap opens between them.
    points[0] = top ? ZAVMathPoint2Df(0, H - a) : ZAVMathPoint2Df(W - a, 0);
    for (int i = 0; i < 50; ++i) {
      // The angle runs from 0 to three quarters of a turn, so the wave starts at 2a beyond the
      // edge, touches it at half a turn and ends at a.
      const double theta = i * 3 * (std::numbers::pi / 2) / 49;
      const float wave = static_cast<float>(a * (1 + std::cos(theta)));
      points[i + 1] = top ? ZAVMathPoint2Df(i * W / 49, H + wave) : ZAVMathPoint2Df(W + wave, i * H / 49);
    }
    points[kTearPoints - 1] = top ? ZAVMathPoint2Df(W, H - a) : ZAVMathPoint2Df(W - a, H);
    auto custom = [](ZAVGraphicPrimitive* primitive) {
      return std::make_shared<ZAV2DCustomRep>(ZAVGraphicPrimitivePtr(primitive));
    };
    tornPaper = Coloured(custom(new ZAV2DPolygonGP(points, kTearPoints, 1)), 255, 255, 255, 255);
    tearLine = Coloured(custom(new ZAV2DPolylineGP(points, kTearPoints, 1)), 0, 0, 0, 255);
    for (ZAVMathPoint2Df& p : points) p = {p.x + d, p.y - d};
    tearShadow = Coloured(custom(new ZAV2DPolygonGP(points, kTearPoints, 1)), 0, 0, 0, 255);
  }

  const float pl = _physicalMargins[0], pr = _physicalMargins[1], pt = _physicalMargins[2], pb = _physicalMargins[3];
  auto printable = Rectangle(pl, pb, W - pr - pl, H - pt - pb, 0, 183, 2, 138);
  printable->SetLineType(kFrameLineType);
  _printableFrame = printable;
  // The group gets a raw pointer; _printableFrame keeps the shape alive, as _marginFrame does for
  // the margins.
  _printableFrameGroup->AddSharedChild(printable.get());
  _parameters.GetMargins(l, rr, t, b);
  auto margin = Rectangle(l, b, W - rr - l, H - t - b, 0, 255, 150, 150);
  margin->SetLineType(kFrameLineType);
  _marginFrame = margin;
  _marginFrameGroup->AddSharedChild(margin.get());

  auto bag = std::make_shared<ZAV2DBagRep>();
  _sheetShapes.clear();
  // Listed from back to front, with the shadows first and the torn edge over the outline. The torn
  // pieces are null for a plain sheet and are skipped.
  for (const auto& rep : {shadow, tearShadow, sheet, outline, tornPaper, tearLine})
    if (rep) {
      // Holds the shapes that the bag shares by raw pointer.
      _sheetShapes.push_back(rep);
      bag->AddSharedChild(rep.get());
    }

  float x, y, width, height;
  if (_parameters.GetMapToPaper() == 1) {
    // Read again without the scale, because fitting to the margins replaces it.
    ImageSize(w, h);
    TurnImage(w, h, orientation, _parameters.GetRotation());
    const float aw = W - l - rr, ah = H - t - b;
    if (w > 0.f && h > 0.f) {
      // The smaller ratio fits both sides. A 100 by 100 image in a 200 by 280 area has ratios 2
      // and 2.8, so it becomes 200 by 200, starting at the left margin and 40 above the bottom
      // one.
      const float sx = aw / w, sy = ah / h, s = std::min(sx, sy);
      width = s * w, height = s * h;
      if (sy > sx) x = l, y = b + (ah - height) * 0.5f;
      else x = l + (aw - width) * 0.5f, y = b;
    } else {
      // An image without a size has nothing to fit: it sits at the margins' corner.
      width = height = 0.f, x = l, y = b;
    }
    // On a roll the image is not centred but starts at the margins' corner.
    if (roll) x = l, y = b;
  } else {
    _parameters.GetPosition(x, y);
    width = w, height = h;
  }
  // The image's rectangle is cut to the margins, then widened by 1 on each side.
  _imageAreaMin = {std::max(l, x) - 1.f, std::max(b, y) - 1.f};
  _imageAreaMax = {std::min(W - rr, x + width) + 1.f, std::min(H - t, y + height) + 1.f};
  _sheetRep = bag;
}

void ZAVPrtImagePreview::CreateImageRep() {
  // Made before CreateFormRep, which adds the frames to them.
  _printableFrameGroup = std::make_shared<ZAV2DBagRep>();
  _marginFrameGroup = std::make_shared<ZAV2DBagRep>();
  CreateFormRep();
  const std::optional<ZAV2DBoundingBox> box = _sheetRep->GetBoundingBox();
  // Cells are spaced at 0.9 of the sheet's box, shadow included, so neighbouring boxes overlap by
  // a tenth.
  const float px = box ? 0.9f * (box->xmax - box->xmin) : 0.f, py = box ? 0.9f * (box->ymax - box->ymin) : 0.f;
  _pagesGroup = std::make_shared<ZAV2DBagRep>();
  _sheetsGroup = std::make_shared<ZAV2DBagRep>();
  // Five pages give a side of 3: page index 4 goes to column 1 of the second row, which lies below
  // the first because y is negative.
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(_pageCount))));
  if (_printRep) {
    for (int i = 0; i < _pageCount; ++i) {
      const ZAV3x3Matrix move(ZAVMathVector2D(double(float(i % side) * px), double(-float(i / side) * py)));
      auto sheetCell = std::make_unique<ZAV2DBagRep>();
      sheetCell->AddSharedChild(_sheetRep.get());
      sheetCell->SetMatrix(move);
      _sheetsGroup->AddChild(std::move(sheetCell));
      // A print representation without pages is the one page itself.
      auto pageCell = std::make_unique<ZAV2DBagRep>();
      ZAV2DRep* page = _printRep->GetChildCount() ? _printRep->GetChild(i) : i == 0 ? _printRep.get() : nullptr;
      if (page) pageCell->AddSharedChild(page);
      pageCell->SetMatrix(move);
      _pagesGroup->AddChild(std::move(pageCell));
    }
  }
  if (!_viewer) return;
  // The sheets are added before the pages. The frame groups get no grid offset, so they lie on the
  // first cell.
  for (const auto& group : {_sheetsGroup, _pagesGroup, _printableFrameGroup, _marginFrameGroup})
    _viewer->AddRep(group, 1);
}
