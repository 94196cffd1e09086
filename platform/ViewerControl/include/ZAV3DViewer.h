#pragma once
// ZAV3DViewer: a viewer of a 3D model. Headless here: what it shows is its
// background, and its main 3D viewpoint keeps where the user's eye is (model
// millimetres), which the viewer's print images and their banners report.
#include "ZAVMathPoint3Df.h"
#include "ZAVViewer.h"

#include <optional>

class ZAV_EXPORT ZAV3DViewpoint {
public:
  void SetEyePoint(double x, double y, double z) { _eye[0] = x; _eye[1] = y; _eye[2] = z; }
  void GetEyePoint(double& x, double& y, double& z) const { x = _eye[0]; y = _eye[1]; z = _eye[2]; }

  // The capture grid of the viewpoint (columns and rows of a tiled capture; 0 when
  // the viewpoint captures in one piece).
  void SetCaptureGrid(int columns, int rows) { _captureColumns = columns; _captureRows = rows; }
  void GetCaptureGrid(int& columns, int& rows) const { columns = _captureColumns; rows = _captureRows; }

  // The model points under a pixel of a support (supportWidth x supportHeight pixels):
  // the point on the plane through the eye facing it, one model millimetre per pixel
  // at factor 1, and the same point one millimetre deeper. The support's centre is
  // under the eye; y grows upward.
  void ComputeModelFromPixel(float px, float py, ZAVMathPoint3Df points[2], float supportWidth, float supportHeight,
                             float third, float factor) const;

  struct Conversion {
    float px, py, supportWidth, supportHeight, third, factor;
  };
  // The arguments of the last conversion.
  const std::optional<Conversion>& GetLastConversion() const { return _last; }

private:
  double _eye[3] = {0., 0., 0.};
  int _captureColumns = 0;
  int _captureRows = 0;
  mutable std::optional<Conversion> _last;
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
