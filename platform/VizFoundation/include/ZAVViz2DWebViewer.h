#pragma once
// ZAVViz2DWebViewer: a small 2D viewer that a dialog places into the native widget
// of a black box (ZAVDlgBlackBox.h): made first, then created inside a parent
// control, where it becomes a viewer control of its own (ZAVViewer) of the size it
// was made with. Reference counted; the viewer control lives with its parent.
// Until it is created, the background and draws are kept and reach the control at
// Create. Headless: what it shows is its background colour and its draw count.
#include "ZAVViewer.h"

class ZAV_EXPORT ZAVViz2DWebViewer : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVViz2DWebViewer)
public:
  // widthPx and heightPx: the picture's size; style: the control's.
  ZAVViz2DWebViewer(const ZAVString& name, int widthPx, int heightPx, int style);
  ~ZAVViz2DWebViewer() override;

  // Makes the viewer control inside parent; 0 when there is no parent or it was
  // created already.
  int Create(ZAVDialog* parent);
  // The viewer control, null before Create (or once its parent is gone).
  ZAVViewer* GetViewer() const;

  void SetGraduatedBackground(int on) { _graduated = on; }
  int GetGraduatedBackground() const { return _graduated; }
  // Components 0..1 as ZAVViewer takes them.
  void SetBackgroundColor(float r, float g, float b, float a = 1.f);
  void Reframe() { ++_reframes; }
  int GetReframeCount() const { return _reframes; }
  void Draw();

private:
  ZAVString _name;
  int _width, _height, _style, _graduated = 1, _reframes = 0;
  float _bg[4] = {0.f, 0.f, 0.f, 1.f};
  ZAVViewer* _viewer = nullptr;
};
