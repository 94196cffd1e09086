#pragma once
// ZAVViz2DWebViewer: a small 2D viewer that a dialog places into the native widget
// of a black box (ZAVDlgBlackBox.h): made first, then created inside a parent
// control, where it becomes a viewer control of its own (ZAVViewer) of the size it
// was made with. Reference counted; the viewer control lives with its parent.
// Until it is created, the background and draws are kept and reach the control at
// Create. Its control is a 2D viewer (ZAV2DViewer.h): the representations added
// to it are drawn by its main viewpoint, and Reframe fits the view to them.
#include "ZAV2DViewer.h"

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
  void Reframe();
  int GetReframeCount() const { return _reframes; }
  void Draw();
  // A representation the viewer shows, borrowed: whoever adds one removes it before
  // destroying it. Kept until Create when the viewer is not created yet.
  void AddRepresentation(ZAV2DRep* rep);
  void RemoveRepresentation(const ZAV2DRep* rep);

private:
  ZAVString _name;
  int _width, _height, _style, _graduated = 1, _reframes = 0;
  float _bg[4] = {0.f, 0.f, 0.f, 1.f};
  ZAV2DViewer* _viewer = nullptr;
  std::vector<ZAV2DRep*> _reps;
};
