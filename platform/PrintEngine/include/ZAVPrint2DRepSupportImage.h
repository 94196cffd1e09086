#pragma once
// ZAVPrint2DRepSupportImage: a print image that shows a window of a representation:
// x from xmin to xmax and y from ymin to ymax of its content (mm). Its size is the
// window's, its origin the window's lower-left corner; its primitives are those of
// the representation (a ZAVPrint2DRep's placed primitives) cut to the window, then
// those of its edition reps, so that a device prints exactly the window.
//
// The flag says who owns the representation: 1 the image does (a whole sheet,
// whose representation was made for it), 0 it borrows it (a tile of that sheet,
// which must not outlive it). Edition reps are the image's own; what they draw
// (rectangles and lines) prints in their colour with the thinnest line.
#include "ZAVPrintImage.h"
#include "ZAVSceneGraph.h"

#include <memory>
#include <vector>

class ZAV_EXPORT ZAVPrint2DRepSupportImage : public ZAVPrintImage {
  ZAV_DECLARE_CLASS(ZAVPrint2DRepSupportImage)
public:
  ZAVPrint2DRepSupportImage(ZAV2DBagRep* representation, float xmin, float xmax, float ymin, float ymax, int flag);
  ~ZAVPrint2DRepSupportImage() override;

  // The representation the image shows (the bag of its viewpoint).
  ZAV2DBagRep* GetRepresentation() const { return _representation; }
  int GetFlag() const { return _flag; }
  void GetWindow(float& xmin, float& xmax, float& ymin, float& ymax) const {
    xmin = _xmin; xmax = _xmax; ymin = _ymin; ymax = _ymax;
  }

  // Takes the rep; what it draws (in the representation's coordinates) is added to
  // the image's content, cut to the window. Null does nothing.
  void AddEditionRep(std::unique_ptr<ZAV2DRep> rep);
  int GetEditionRepCount() const { return static_cast<int>(_editionReps.size()); }
  const ZAV2DRep* GetEditionRep(int index) const;

private:
  void AddClipped(const ZAVPrintPrimitive& primitive);
  ZAV2DBagRep* _representation;
  float _xmin, _xmax, _ymin, _ymax;
  int _flag;
  std::vector<std::unique_ptr<ZAV2DRep>> _editionReps;
};
