/*
 * Keeps a background and a list of representations, and passes them to a 2D viewer control once
 * Create has made one. Later calls update the kept values and also the control, which is reached
 * through GetViewer because it can disappear with its parent.
 */
#include "ZAVViz2DWebViewer.h"

#include "ZAV2DViewpoint.h"

#include <vector>

ZAV_IMPLEMENT_CLASS(ZAVViz2DWebViewer, ZAVBaseUnknown, "VizFoundation")

ZAVViz2DWebViewer::ZAVViz2DWebViewer(const ZAVString& name, int widthPx, int heightPx, int style)
    : _name(name), _width(widthPx), _height(heightPx), _style(style) {}

ZAVViz2DWebViewer::~ZAVViz2DWebViewer() = default;

int ZAVViz2DWebViewer::Create(ZAVDialog* parent) {
  if (!parent || _viewer) return 0;
  _viewer = new ZAV2DViewer(parent, _name, static_cast<uint64_t>(_style), _width, _height);
  _viewer->SetBackgroundColor(_bg[0], _bg[1], _bg[2], _bg[3]);
  for (ZAV2DRep* rep : _reps) _viewer->GetMain2DViewpoint()->AddRep(rep);
  return 1;
}

// _viewer is not cleared when the control goes, so it has to pass this test before use.
ZAVViewer* ZAVViz2DWebViewer::GetViewer() const { return ZAVCommand::IsAlive(_viewer) ? _viewer : nullptr; }

void ZAVViz2DWebViewer::SetBackgroundColor(float r, float g, float b, float a) {
  _bg[0] = r, _bg[1] = g, _bg[2] = b, _bg[3] = a;
  if (ZAVViewer* viewer = GetViewer()) viewer->SetBackgroundColor(r, g, b, a);
}

void ZAVViz2DWebViewer::Draw() {
  if (ZAVViewer* viewer = GetViewer()) viewer->Draw();
}

void ZAVViz2DWebViewer::Reframe() {
  ++_reframes;
  // The cast holds because Create makes nothing but a ZAV2DViewer.
  if (ZAVViewer* viewer = GetViewer()) static_cast<ZAV2DViewer*>(viewer)->Reframe();
}

void ZAVViz2DWebViewer::AddRepresentation(ZAV2DRep* rep) {
  if (!rep) return;
  _reps.push_back(rep);
  if (ZAVViewer* viewer = GetViewer()) viewer->GetMain2DViewpoint()->AddRep(rep);
}

void ZAVViz2DWebViewer::RemoveRepresentation(const ZAV2DRep* rep) {
  // Erases every copy of rep, so one removal undoes repeated additions.
  std::erase(_reps, rep);
  if (ZAVViewer* viewer = GetViewer()) viewer->GetMain2DViewpoint()->RemoveRep(rep);
}
