#pragma once
// ZAVVidGPSquare: a rectangular area of a styled panel that shows what is drawn on it
// (the rasterizer's preview).
#include "ZAVVidGPTexturedWidget.h"

class ZAV_EXPORT ZAVVidGPSquare : public ZAVVidGPTexturedWidget {
  ZAV_DECLARE_CLASS(ZAVVidGPSquare)
public:
  // style: 0 (the plain square; no other style is known).
  ZAVVidGPSquare(ZAVCommand* parent, const ZAVString& name, int style = 0);
  int GetStyle() const { return _style; }

private:
  int _style;
};
