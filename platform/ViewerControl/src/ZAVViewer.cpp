// ZAVViewer and the current viewer.
#include "ZAVViewer.h"
#include "ZAV3DViewer.h"
#include "ZAV2DViewpoint.h"
#include "ZAVCheckFailure.h"
#include "ZAVClassReset.h"
#include "ZAVVizDisplayContext.h"

#include <algorithm>
#include <cmath>

ZAV_IMPLEMENT_NOTIFICATION(ZAVViewerResizeNotification, "ViewerControl")
ZAV_IMPLEMENT_CLASS(ZAVViewer, ZAVDialog, "ViewerControl")
ZAV_IMPLEMENT_CLASS(ZAVPublishNotification, ZAVNotification, "ViewerControl")
ZAV_IMPLEMENT_CLASS(ZAV3DViewer, ZAVViewer, "ViewerControl")

namespace {

ZAVViewer* s_current = nullptr;
const ZAVClassReset s_reset("ZAVViewer", [] { s_current = nullptr; });

// Brings a side into 0..kMaxSidePx, so a negative size becomes 0 and _width and _height never go
// below it.
int Side(int px) { return std::clamp(px, 0, ZAVViewer::kMaxSidePx); }

}  // namespace

ZAVViewer::ZAVViewer(const ZAVString& name, int widthPx, int heightPx)
    : ZAVViewer(static_cast<ZAVDialog*>(nullptr), name, 0, widthPx, heightPx) {}

ZAVViewer::ZAVViewer(ZAVDialog* parent, const ZAVString& name, uint64_t style, int widthPx, int heightPx)
    : ZAVDialog(parent, name, style),
      _width(Side(widthPx)),
      _height(Side(heightPx)),
      _main2D(std::make_unique<ZAV2DViewpoint>(this)),
      _overlay2D(std::make_unique<ZAV2DViewpoint>(this)) {}

void ZAVViewer::SetDisplayContext(ZAVVizDisplayContext* context) {
  // The new reference is taken before the old one is released: if the same context is passed again
  // and this viewer holds its last reference, releasing first would destroy it.
  if (context) context->AddRef();
  if (_displayContext) _displayContext->Release();
  _displayContext = context;
}

void ZAVViewer::SetSupport(float width, float height, float third, float factor) {
  // The four numbers are checked together, so a bad one leaves the former support whole.
  if (!std::isfinite(width) || !std::isfinite(height) || !std::isfinite(third) || !std::isfinite(factor)) {
    ZAVReportCheckFailure(GetPath().Str(), "SetSupport: not a finite support");
    return;
  }
  _support = Support{width, height, third, factor};
}

int ZAVViewer::GetSupport(float& width, float& height, float& third, float& factor) const {
  // Without a support the caller's variables are left untouched, so the return value has to be
  // checked before reading them.
  if (!_support) return 0;
  width = _support->width;
  height = _support->height;
  third = _support->third;
  factor = _support->factor;
  return 1;
}

ZAVViewer::~ZAVViewer() {
  // Sent while this class's members still exist. Holders of a bare viewer pointer, such as
  // ZAVPrintCaptureButton, drop it here.
  if (ZAVCallbackManager* callbacks = QueryCallbackManager()) callbacks->DispatchCallbacks(VIEWER_DESTROYED, this, nullptr);
  // Keeps GetCurrentViewer from handing out a destroyed viewer.
  if (s_current == this) s_current = nullptr;
  SetDisplayContext(nullptr);
}

void ZAVViewer::SetGraphicSize(int widthPx, int heightPx) {
  widthPx = Side(widthPx);
  heightPx = Side(heightPx);
  // Compared after clamping, so a request that ends at the present size sends nothing: -5 on a
  // viewer of width 0 is no change of width.
  if (widthPx == _width && heightPx == _height) return;
  _width = widthPx;
  _height = heightPx;
  // Sent last, so that a receiver asking for the size gets the new one.
  SendNotification(this, GetViewerResizeNotification());
}

ZAVNotification* ZAVViewer::GetViewerResizeNotification() const {
  // Made at the first call, shared by all viewers and never deleted; callers must not delete it
  // either.
  static ZAVNotification* const instance = new ZAVViewerResizeNotification;
  return instance;
}

void ZAVViewer::SetBackgroundColor(float r, float g, float b, float a) {
  const float rgba[4] = {r, g, b, a};
  // All four are tested before any is stored, since std::clamp would let a NaN through and a
  // partial write would mix two colours.
  if (!std::all_of(rgba, rgba + 4, [](float c) { return std::isfinite(c); })) {
    ZAVReportCheckFailure(GetPath().Str(), "SetBackgroundColor: not a finite colour");
    return;
  }
  for (int i = 0; i < 4; ++i) _bg[i] = std::clamp(rgba[i], 0.f, 1.f);
}

// Gives for instance "size=800x600 background=(0.5,0,1) draws=3"; the alpha is left out.
std::string ZAVViewer::DescribeState() const {
  auto number = [](float c) { return ZAVUnicodeString::BuildFromNum(c, "%g").Str(); };
  const std::string colour = "(" + number(_bg[0]) + "," + number(_bg[1]) + "," + number(_bg[2]) + ")";
  return "size=" + std::to_string(_width) + "x" + std::to_string(_height) + " background=" + colour +
         " draws=" + std::to_string(_draws);
}

ZAVViewer* ZAVViewer::GetCurrentViewer() { return s_current; }
void ZAVViewer::SetCurrentViewer(ZAVViewer* viewer) { s_current = viewer; }

// Returns two points one unit apart along z, which give the line of sight through the pixel. The
// support's centre falls on the eye: with eye (0, 0, 10), support 200 by 100 and factor 0.5, pixel
// (150, 20) gives (25, 15, 10) and (25, 15, 9).
void ZAV3DViewpoint::ComputeModelFromPixel(float px, float py, ZAVMathPoint3Df points[2], float supportWidth,
                                           float supportHeight, float third, float factor) const {
  // An unusable factor counts as 1, so the points stay finite for finite pixels, support and eye.
  const double scale = std::isfinite(factor) && factor > 0 ? factor : 1.;
  const float x = static_cast<float>(_eye[0] + (px - supportWidth / 2.) * scale);
  const float y = static_cast<float>(_eye[1] + (supportHeight / 2. - py) * scale);
  points[0] = ZAVMathPoint3Df(x, y, static_cast<float>(_eye[2]));
  points[1] = ZAVMathPoint3Df(x, y, static_cast<float>(_eye[2] - 1.));
  _last = Conversion{px, py, supportWidth, supportHeight, third, factor};
}
