#pragma once
// ZAVPrint2DRep: a print image laid out by print parameters, as a representation
// of the scene graph. Its content is the image's primitives placed on the
// parameters' paper (paper mm, origin lower left): what a device would print on
// that paper. It has one child per page (a print image is one page), which draws the
// page's primitives as lines (paths and polygon outlines; texts are not drawn), in
// black, so that a viewer can show it, and which others may hold and show on their
// own (a preview's grid of pages); the tiles of a sheet cut it into pieces
// (ZAVPrint2DRepSupportImage).
//
// It keeps a reference to the image. Parameters that give no placement (see
// ZAVPrintPlacement.h) leave it empty.
#include "ZAVPrintImage.h"
#include "ZAVPrintParameters.h"
#include "ZAVSceneGraph.h"

class ZAV_EXPORT ZAVPrint2DRep : public ZAV2DBag {
public:
  // The rep properties are kept for the callers' form (none here).
  ZAVPrint2DRep(ZAVPrintImage* image, const ZAVPrintParameters& parameters, const void* repProperties = nullptr);
  ~ZAVPrint2DRep() override;

  ZAVPrintImage* GetImage() const { return _image; }
  // The primitives as placed on the paper, in paper mm.
  const std::vector<ZAVPrintPrimitive>& GetPlacedPrimitives() const;

private:
  ZAVPrintImage* _image;
  std::shared_ptr<const std::vector<ZAVPrintPrimitive>> _placed;
};
