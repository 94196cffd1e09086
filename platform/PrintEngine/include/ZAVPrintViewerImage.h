#pragma once
// ZAVPrintViewerImage: a print image of what a viewer shows, of the whole viewer
// or of a rectangle of it, at a pixel size (its size in mm is the pixel count). Its
// content is the viewer's as the stand-in viewer holds it: the background, filled.
#include "ZAVMathPoint2Df.h"
#include "ZAVPrintImage.h"

class ZAVViewer;
class ZAV2DViewpoint;

class ZAV_EXPORT ZAVPrintViewerImage : public ZAVPrintImage {
  ZAV_DECLARE_CLASS(ZAVPrintViewerImage)
public:
  // The whole viewer at width by height pixels.
  ZAVPrintViewerImage(ZAVViewer* viewer, int widthPx, int heightPx);
  // The rectangle between the corners, in that viewpoint.
  ZAVPrintViewerImage(ZAVViewer* viewer, ZAV2DViewpoint* viewpoint, const ZAVMathPoint2Df& corner1,
                      const ZAVMathPoint2Df& corner2, int widthPx, int heightPx);

  ZAVViewer* GetViewer() const { return _viewer; }
  int IsWholeViewer() const { return _whole; }
  void GetCorners(ZAVMathPoint2Df& c1, ZAVMathPoint2Df& c2) const { c1 = _corner1; c2 = _corner2; }
  int GetPixelWidth() const { return _widthPx; }
  int GetPixelHeight() const { return _heightPx; }

  // 0 true colour (the default), 1 grey, 2 monochrome.
  void SetColorMode(int mode) { _colorMode = mode; }
  int GetColorMode() const { return _colorMode; }
  void SetWhitePixel(int mode) { _whitePixel = mode; }
  int GetWhitePixel() const { return _whitePixel; }
  void SetPolyhedricHLRMode(int mode) { _hlr = mode; }
  int GetPolyhedricHLRMode() const { return _hlr; }

private:
  void AddViewerContent();
  ZAVViewer* _viewer;
  int _whole;
  ZAVMathPoint2Df _corner1, _corner2;
  int _widthPx, _heightPx;
  int _colorMode = 0, _whitePixel = 0, _hlr = 0;
};
