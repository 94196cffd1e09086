#pragma once
// ZAVVidCtlViewerBase: a viewer control of a styled panel: representations of the
// scene graph shown on a background colour. Headless: it keeps what it shows and can
// paint it (ZAVVidCtl2DViewer).
//
// The viewer holds a reference to every representation added, so a representation
// stays valid while it is shown even when its maker lets it go; whoever adds one
// removes it when it should no longer show.
#include "ZAVSceneGraph.h"
#include "ZAVVidCtl.h"
#include "ZAVVidRGB.h"

#include <memory>
#include <vector>

class ZAV_EXPORT ZAVVidCtlViewerBase : public ZAVVidCtl {
  ZAV_DECLARE_CLASS(ZAVVidCtlViewerBase)
public:
  using ZAVVidCtl::ZAVVidCtl;

  void SetBackgroundColor(const ZAVVidRGB& color) { _background = color; }
  const ZAVVidRGB& GetBackgroundColor() const { return _background; }
  // 1: the viewer lights its scene itself; kept.
  void SetAutoAmbianceFlag(int on) { _autoAmbiance = on; }
  int GetAutoAmbianceFlag() const { return _autoAmbiance; }

  // Shows rep (null: nothing) with a role (kept), after the ones shown already.
  void AddRep(std::shared_ptr<ZAV2DRep> rep, int role);
  // 1 when rep was shown (it no longer is), else 0.
  int RemoveRep(const ZAV2DRep* rep);
  int GetRepCount() const { return static_cast<int>(_reps.size()); }
  ZAV2DRep* GetRep(int index) const;
  int GetRepRole(int index) const;

private:
  struct Shown {
    std::shared_ptr<ZAV2DRep> rep;
    int role;
  };
  ZAVVidRGB _background{0, 0, 0};
  int _autoAmbiance = 1;
  std::vector<Shown> _reps;
};
