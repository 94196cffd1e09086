#pragma once
// ZAVPrint2DRep: a print image laid out by print parameters, as a representation
// of the scene graph. Its content is the image's primitives placed on the
// parameters' paper (paper mm, origin lower left): what a device would print on
// that paper. It draws them in black after its own children, so that a viewer
// shows it and a viewer's picture paints it through the printing core's painter:
// paths as whole polylines, polygons filled, texts as text. The tiles of a sheet cut
// it into pieces (ZAVPrint2DRepSupportImage).
//
// Made with a display context (ZAVVizDisplayContext.h) it is the representation of
// every page of the image: one child per page (ZAVPrintImage::GetPage), each laid out
// by the same parameters on its own sheet, and it draws nothing of its own; each
// line is drawn with the context's pixel width for its pen. Made without, it is the
// image's own content.
//
// It keeps a reference to the image, and the parameters it was laid out with.
// Parameters that give no placement (see ZAVPrintPlacement.h) leave it empty; while
// the print properties manager collects problems, the reason is added there (type 1).
#include "ZAVPrintImage.h"
#include "ZAVPrintParameters.h"
#include "ZAVSceneGraph.h"

class ZAVVizDisplayContext;

class ZAV_EXPORT ZAVPrint2DRep : public ZAV2DBag {
public:
  // The rep properties are kept for the callers' form (none here).
  ZAVPrint2DRep(ZAVPrintImage* image, const ZAVPrintParameters& parameters, const void* repProperties = nullptr);
  ZAVPrint2DRep(ZAVPrintImage* image, const ZAVPrintParameters& parameters, ZAVVizDisplayContext* context,
                const void* repProperties);
  ~ZAVPrint2DRep() override;

  ZAVPrintImage* GetImage() const { return _image; }
  const ZAVPrintParameters& GetParameters() const { return _parameters; }
  ZAVVizDisplayContext* GetDisplayContext() const { return _context; }
  // The primitives as placed on the paper, in paper mm.
  const std::vector<ZAVPrintPrimitive>& GetPlacedPrimitives() const { return _placed; }
  void DrawShading(ZAVRender& render, int pass) override;

private:
  ZAVPrintImage* _image;
  ZAVPrintParameters _parameters;
  ZAVVizDisplayContext* _context = nullptr;  // one reference
  std::vector<ZAVPrintPrimitive> _placed;
};
