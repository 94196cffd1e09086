// ZAVPrintModelImage and ZAVPrintRepDevice: print models as images, printed into pixels.
#include "ZAVPrintRepDevice.h"
#include "ZAVPrintModelImage.h"
#include "ZAVPrintPainter.h"
#include "ZAVPrintPlacement.h"
#include "ZAVPrintPropertiesManager.h"

#include <cairo.h>
#include <cmath>
#include <string>

ZAV_IMPLEMENT_CLASS(ZAVPrintModelImage, ZAVPrintImage, "PrintCore")
ZAV_IMPLEMENT_CLASS(ZAVPrintRepDevice, ZAVPrintDevice, "PrintCore")

namespace {
// A point is 1/72 inch, so a model side of 720 points is 254 mm.
constexpr double kMmPerPoint = 25.4 / 72.0;

// The size comes from the model's first image alone. A null model or one without images gives 0,
// which ZAVComputePrintPlacement later refuses as an image without size.
float ModelSideMm(ZAVPrtModel* model, bool width) {
  if (!model || model->GetImages().empty()) return 0.f;
  double w = 0, h = 0;
  model->GetImages().front()->GetSize(w, h);
  return static_cast<float>((width ? w : h) * kMmPerPoint);
}
}  // namespace

ZAVPrintModelImage::ZAVPrintModelImage(ZAVPrtModel* model)
    : ZAVPrintImage("", ModelSideMm(model, true), ModelSideMm(model, false)), _model(model) {}

ZAVPrintRepDevice::ZAVPrintRepDevice(ZAV2DBag*, void*, int) {}

// Returns 1 with the raster in _generator._image, or 0 with that image empty: it is cleared first
// and set only after drawing succeeds, so a failed print does not leave the previous result
// behind.
int ZAVPrintRepDevice::Print(ZAVPrintImage* image, const ZAVPrintParameters& parameters) {
  _generator._image = {};
  if (!image) return 0;
  const ZAVPrintForm& form = parameters.GetCurrentForm();
  const int dpi = parameters.GetDPI();
  const double pxPerMm = dpi / 25.4;
  const double w = std::round(form.GetWidth(0) * pxPerMm), h = std::round(form.GetHeight(0) * pxPerMm);
  // The sizes are checked while still doubles, since converting NaN or a negative value to
  // uint32_t would be undefined.
  if (dpi <= 0 || !std::isfinite(w) || !std::isfinite(h) || w < 1 || h < 1) return 0;
  // The product is formed in double, so large sides cannot overflow it before the comparison.
  if (w * h > double(ZAVPixelMaxPixels)) {
    ZAVPrintPropertiesManager::AddInfo(2, ZAVUnicodeString("The raster of " + std::to_string(int64_t(w)) + " x " +
                                                           std::to_string(int64_t(h)) +
                                                           " pixels is beyond the largest one made (" +
                                                           std::to_string(ZAVPixelMaxPixels) + " pixels)."));
    return 0;
  }
  const std::optional<ZAVPrintPlacement> placement =
      ZAVComputePrintPlacement(parameters, image->GetWidth(), image->GetHeight());
  if (!placement) return 0;
  ZAVSmartPtr<ZAVPixelImage> pixels = ZAVSmartPtr<ZAVPixelImage>::Adopt(ZAVPixelImage::Create(uint32_t(w), uint32_t(h)));
  if (!pixels) {
    ZAVPrintPropertiesManager::AddInfo(2, ZAVUnicodeString("Not enough memory for the raster."));
    return 0;
  }
  // Null for an ordinary image, which goes through the painter; a model image renders its model
  // through cairo instead.
  auto* model = dynamic_cast<ZAVPrintModelImage*>(image);
  int drawn = pixels->DrawTiles([&](cairo_t* cr) {
    if (!model) {
      // The painter sets its own matrices: the tile's place goes in as an offset.
      cairo_matrix_t tile;
      cairo_get_matrix(cr, &tile);
      ZAVPrintPainterTarget target;
      target.unitsPerMm = pxPerMm;
      // The tile's matrix holds a negative translation for a tile further right or down, while the
      // painter wants the tile's position, hence the sign change.
      target.offsetX = -tile.x0;
      target.offsetY = -tile.y0;
      cairo_identity_matrix(cr);
      return ZAVPaintPrintImage(cr, *image, *placement, parameters, target) == 0;
    }
    // The model's page: points, y down, over the image's mm, y up; then the
    // placement onto the paper (mm, y up) and the paper into pixels (y down).
    const ZAVPrintAffine& a = placement->transform;
    cairo_matrix_t paper, place, page, m, mm;
    // Flips y about the paper's height: on a sheet 297 mm high, y = 297 lands on pixel row 0 and y
    // = 0 on the bottom edge.
    cairo_matrix_init(&paper, pxPerMm, 0, 0, -pxPerMm, 0, placement->paperHeight * pxPerMm);
    cairo_matrix_init(&place, a.xx, a.yx, a.xy, a.yy, a.x0, a.y0);
    cairo_matrix_init(&page, kMmPerPoint, 0, 0, -kMmPerPoint, 0, image->GetHeight());
    // cairo_matrix_multiply applies its second argument first and its third after it, so a point
    // goes from page to paper to pixels; swapping them would misplace the model.
    cairo_matrix_multiply(&mm, &page, &place);
    cairo_matrix_multiply(&m, &mm, &paper);
    // Added to the current matrix rather than set in its place, so the tile's own translation
    // still applies after it.
    cairo_transform(cr, &m);
    return model->GetModel() && model->GetModel()->Render(cr) == 1;
  });
  if (!drawn) return 0;
  _generator._image = pixels;
  return 1;
}
