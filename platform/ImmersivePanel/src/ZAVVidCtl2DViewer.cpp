/*
 * Keeps an ordered list of shared representations and turns it into drawn items, a picture or a
 * saved file. SavePicture calls RenderPicture, which calls Render. Render draws the list in
 * insertion order and shifts its own copy of the items by the origin; RenderPicture then scales
 * that copy into the control's dimension and paints it.
 */
#include "ZAVVidCtl2DViewer.h"

#include <algorithm>
#include <cmath>
#include <new>

ZAV_IMPLEMENT_CLASS(ZAVVidCtlViewerBase, ZAVVidCtl, "ImmersivePanel")
ZAV_IMPLEMENT_CLASS(ZAVVidCtl2DViewer, ZAVVidCtlViewerBase, "ImmersivePanel")

void ZAVVidCtlViewerBase::AddRep(std::shared_ptr<ZAV2DRep> rep, int role) {
  // A null rep is ignored; one added twice is kept and drawn twice.
  if (rep) _reps.push_back({std::move(rep), role});
}

// Matches by address and drops the first match only; later indexes then move down by one.
int ZAVVidCtlViewerBase::RemoveRep(const ZAV2DRep* rep) {
  const auto it = std::find_if(_reps.begin(), _reps.end(), [rep](const Shown& s) { return s.rep.get() == rep; });
  if (it == _reps.end()) return 0;
  _reps.erase(it);
  return 1;
}

ZAV2DRep* ZAVVidCtlViewerBase::GetRep(int index) const {
  return index >= 0 && index < GetRepCount() ? _reps[size_t(index)].rep.get() : nullptr;
}

int ZAVVidCtlViewerBase::GetRepRole(int index) const {
  return index >= 0 && index < GetRepCount() ? _reps[size_t(index)].role : 0;
}

ZAVVidCtl2DViewer::ZAVVidCtl2DViewer(ZAVCommand* father, const ZAVString& name) : ZAVVidCtlViewerBase(father, name) {}

ZAVVidCtl2DViewer* ZAVVidCtl2DViewer::Create2DViewer(ZAVCommand* father, const ZAVString& name) {
  return new (std::nothrow) ZAVVidCtl2DViewer(father, name);
}

std::vector<ZAVRenderedItem> ZAVVidCtl2DViewer::Render() const {
  ZAVRender render;
  for (int i = 0; i < GetRepCount(); ++i) render.Draw(*GetRep(i));
  std::vector<ZAVRenderedItem> items = render.GetItems();
  auto move = [this](ZAVMathPoint2Df& p) { p = {p.x - _origin.x, p.y - _origin.y}; };
  for (ZAVRenderedItem& item : items) {
    move(item.corner1);
    move(item.corner2);
    for (ZAVMathPoint2Df& p : item.points) move(p);
  }
  return items;
}

int32_t ZAVVidCtl2DViewer::RenderPicture(ZAVViewerPicture& picture) const {
  const int width = int(GetDimension().x), height = int(GetDimension().y);
  std::vector<ZAVRenderedItem> items = Render();
  // Fit what is drawn into the pixels, with a margin of 5 %.
  std::optional<ZAV2DBoundingBox> box;
  // Extends the box by a square of half-side r around p; the first point creates it, so no
  // starting value distorts the extent.
  auto grow = [&box](const ZAVMathPoint2Df& p, float r) {
    const ZAV2DBoundingBox b(p.x - r, p.x + r, p.y - r, p.y + r);
    box = box ? ZAV2DBoundingBox(std::min(box->xmin, b.xmin), std::max(box->xmax, b.xmax), std::min(box->ymin, b.ymin),
                                 std::max(box->ymax, b.ymax))
              : b;
  };
  for (const ZAVRenderedItem& item : items) {
    const float r = item.kind == ZAVRenderedItem::Arc ? item.radius : 0.f;
    grow(item.corner1, r);
    grow(item.corner2, r);
    for (const ZAVMathPoint2Df& p : item.points) grow(p, 0.f);
  }
  if (box && width > 0 && height > 0) {
    // The floor keeps a single point or an upright or level line from dividing by zero.
    const double w = std::max(1e-6f, box->xmax - box->xmin), h = std::max(1e-6f, box->ymax - box->ymin);
    // The smaller ratio keeps the proportions: a 10 by 10 box in 200 by 100 pixels gives 0.95 * 10
    // = 9.5, so 95 by 95 pixels with 52.5 free left and right.
    const double scale = 0.95 * std::min(width / w, height / h);
    const double x0 = (width - w * scale) / 2 - box->xmin * scale, y0 = (height - h * scale) / 2 - box->ymin * scale;
    auto place = [&](ZAVMathPoint2Df& p) { p = {float(p.x * scale + x0), float(p.y * scale + y0)}; };
    for (ZAVRenderedItem& item : items) {
      place(item.corner1);
      place(item.corner2);
      for (ZAVMathPoint2Df& p : item.points) place(p);
      item.radius = float(item.radius * scale);
    }
  }
  const ZAVVidRGB& bg = GetBackgroundColor();
  return ZAVPaintViewerPicture(items, width, height, bg.red / 255.f, bg.green / 255.f, bg.blue / 255.f, picture);
}

int32_t ZAVVidCtl2DViewer::SavePicture(const std::string& path) const {
  ZAVViewerPicture picture;
  // Any nonzero result, even a positive one, becomes this one failure code and nothing is saved.
  if (RenderPicture(picture) != 0) return static_cast<int32_t>(0x80004005u);
  return ZAVSaveViewerPicture(picture, path);
}
