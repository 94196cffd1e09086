#pragma once
// ZAV2DGeometricTextGP: a line of text as a graphic primitive, in a font of the
// platform's font table (ZAVFont.h) or, without one, the render's default face. Its
// lower-left corner is at the point; it draws through ZAVRender::DrawText.
// A representation that owns one primitive and draws it is ZAV2DCustomRep
// (ZAVSceneGraph.h).
#include "ZAVFont.h"
#include "ZAVSceneGraph.h"

class ZAV_EXPORT ZAV2DGeometricTextGP : public ZAVGraphicPrimitive {
public:
  // font: borrowed from the font table, null for the default face.
  ZAV2DGeometricTextGP(const ZAVMathPoint2Df& point, const std::string& text, float height, const ZAVFont* font);
  void Draw(ZAVRender& render) const override;
  const std::string& GetText() const { return _text; }
  float GetHeight() const { return _height; }
  const ZAVFont* GetFont() const { return _font; }
  // The box the text covers: its height high, and as wide as its characters at
  // 0.6 height each (the average advance of a proportional face; nothing measures
  // glyphs here).
  void Get(ZAV2DBoundingBox& box) const;

private:
  ZAVMathPoint2Df _point;
  std::string _text;
  float _height;
  const ZAVFont* _font;
};
