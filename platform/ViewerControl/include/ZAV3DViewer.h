#pragma once
// ZAV3DViewer: a viewer of a 3D model. Headless here: what it shows is its
// background, and its main 3D viewpoint keeps where the user's eye is (model
// millimetres), which the viewer's print images and their banners report.
#include "ZAVViewer.h"

class ZAV_EXPORT ZAV3DViewpoint {
public:
  void SetEyePoint(double x, double y, double z) { _eye[0] = x; _eye[1] = y; _eye[2] = z; }
  void GetEyePoint(double& x, double& y, double& z) const { x = _eye[0]; y = _eye[1]; z = _eye[2]; }

private:
  double _eye[3] = {0., 0., 0.};
};

class ZAV_EXPORT ZAV3DViewer : public ZAVViewer {
  ZAV_DECLARE_CLASS(ZAV3DViewer)
public:
  explicit ZAV3DViewer(const ZAVString& name = "Viewer3D", int widthPx = 800, int heightPx = 600)
      : ZAVViewer(name, widthPx, heightPx) {}
  const char* GetKindName() const override { return "3DViewer"; }
  ZAV3DViewpoint& GetMain3DViewpoint() { return _main3D; }
  const ZAV3DViewpoint& GetMain3DViewpoint() const { return _main3D; }

private:
  ZAV3DViewpoint _main3D;
};
