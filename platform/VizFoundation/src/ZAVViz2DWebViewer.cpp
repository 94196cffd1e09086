#include "ZAVViz2DWebViewer.h"

ZAV_IMPLEMENT_CLASS(ZAVViz2DWebViewer, ZAVBaseUnknown, "VizFoundation")

ZAVViz2DWebViewer::ZAVViz2DWebViewer(const ZAVString& name, int widthPx, int heightPx, int style)
    : _name(name), _width(widthPx), _height(heightPx), _style(style) {}

ZAVViz2DWebViewer::~ZAVViz2DWebViewer() = default;

int ZAVViz2DWebViewer::Create(ZAVDialog* parent) {
  if (!parent || _viewer) return 0;
  _viewer = new ZAVViewer(parent, _name, static_cast<uint64_t>(_style), _width, _height);
  _viewer->SetBackgroundColor(_bg[0], _bg[1], _bg[2], _bg[3]);
  return 1;
}

ZAVViewer* ZAVViz2DWebViewer::GetViewer() const { return ZAVCommand::IsAlive(_viewer) ? _viewer : nullptr; }

void ZAVViz2DWebViewer::SetBackgroundColor(float r, float g, float b, float a) {
  _bg[0] = r, _bg[1] = g, _bg[2] = b, _bg[3] = a;
  if (ZAVViewer* viewer = GetViewer()) viewer->SetBackgroundColor(r, g, b, a);
}

void ZAVViz2DWebViewer::Draw() {
  if (ZAVViewer* viewer = GetViewer()) viewer->Draw();
}
