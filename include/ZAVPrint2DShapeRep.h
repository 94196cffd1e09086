#pragma once
// ZAVPrint2DShapeRep: the representation the previews draw their sheets, shadows,
// margin frames, object outlines and handles with. It owns exactly one primitive (a
// marker or an axis-aligned rectangle) and draws it only when the render accepts its
// bounding element. Coordinates and sizes are in the caller's unit (viewer pixels in
// the preview panel, millimetres in the page and tile pictures); nothing converts.
//
// The rectangle's bounding element is the rectangle enlarged by a tenth of its width
// on the left and on the right and a tenth of its height below and above: the image
// viewer spaces its pages by that margin, so the divisor is a fixed contract. A
// negative width or height draws the rectangle as given, and its bounding element
// is still ordered (minimum below maximum) so that culling by it stays sound.
// The marker forms leave the bounding element as it was (a fresh one has none, and
// is never culled).
#include "ZAVSceneGraph.h"

class ZAV_EXPORT ZAVPrint2DShapeRep : public ZAV2DRep {
public:
  // A marker at (x, y), symbol 6.
  ZAVPrint2DShapeRep(float x, float y);
  // A rectangle from (x, y) to (x + width, y + height); fill non-zero draws it filled.
  ZAVPrint2DShapeRep(float x, float y, float width, float height, int fill);
  ~ZAVPrint2DShapeRep() override;

  // Replace the primitive (the old one is destroyed). SetMarker keeps the bounding
  // element; SetRectangle sets the enlarged box of the new rectangle.
  void SetMarker(float x, float y);
  void SetRectangle(float x, float y, float width, float height, int fill);

  // Asks the render's culling test (bounding element, this, 0); draws the primitive
  // when it answers non-zero. The pass is ignored.
  void DrawShading(ZAVRender& render, int pass) override;

  // The primitive (null when there is none); the representation owns it.
  const ZAVGraphicPrimitive* GetPrimitive() const { return _primitive.get(); }

  // The enlarged, ordered box of a rectangle at (x, y) of width and height.
  static ZAV2DBoundingBox EnlargedBox(float x, float y, float width, float height);

private:
  ZAVGraphicPrimitivePtr _primitive;
};
