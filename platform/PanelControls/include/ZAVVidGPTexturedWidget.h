#pragma once
// ZAVVidGPTexturedWidget: a graphic primitive that shows a pixel image as its texture
// (ZAVPixelImage.h); it holds a reference to the texture while it shows it. With the
// lower-bound flag set, the texture's size is the least the widget takes.
#include "ZAVPixelImage.h"
#include "ZAVVidGP.h"

class ZAV_EXPORT ZAVVidGPTexturedWidget : public ZAVVidGP {
  ZAV_DECLARE_CLASS(ZAVVidGPTexturedWidget)
public:
  explicit ZAVVidGPTexturedWidget(ZAVCommand* parent = nullptr, const ZAVString& name = ZAVString());
  // Shows texture (null: none) in place of the one it showed.
  void SetTexture(ZAVPixelImage* texture) { _texture = texture; }
  ZAVPixelImage* GetTexture() const { return _texture.get(); }
  void SetLowerBoundDimensionWithTextureFlag(int on) { _lowerBound = on ? 1 : 0; }
  int GetLowerBoundDimensionWithTextureFlag() const { return _lowerBound; }

private:
  ZAVSmartPtr<ZAVPixelImage> _texture;
  int _lowerBound = 0;
};
