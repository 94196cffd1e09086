#pragma once
// ZAVPrtImagePreview: a print image shown on its sheet of paper in an interactive 2D
// viewer of the styled print panel: the sheet with its drop shadow (and, for roll
// paper, a torn edge), the printable-area and margin frames, and the image's pages,
// each on its own sheet, in a square grid running from left to right, then down.
//
// The panel's controller makes it, changes its image, parameters and physical margins
// as it likes, calls ComputeViewer after each change and shows the viewer it answers.
// Computing adapts the preview's own parameters in place (the DPI of a large image
// with a custom quality is capped at 50; an image printed on its own format gets the
// standard form of its size, no margin, fit in page; a best-fit form asks for the
// best rotation), and those changes stay.
//
// The preview owns its representations (the viewer holds its own reference to those it
// shows, and each computation replaces them) and holds one reference to its viewer,
// released with the preview; a caller that keeps the viewer longer adds its own. It
// is not copyable. Lengths are millimetres; the sheet's origin is its lower-left corner.
#include "ZAVExport.h"
#include "ZAVMathPoint2Df.h"
#include "ZAVPrintImage.h"
#include "ZAVPrintParameters.h"
#include "ZAVVidCtl2DViewer.h"

#include <memory>
#include <vector>

class ZAVPrint2DRep;

class ZAV_EXPORT ZAVPrtImagePreview {
public:
  // With an image: its parameters are the preview's, and the viewer
  // "Interactive Preview" is made. A null image leaves default parameters.
  ZAVPrtImagePreview(ZAVPrintImage* image, const ZAVPrintParameters& parameters);
  // Default parameters, no image, no physical margin and no viewer.
  ZAVPrtImagePreview();
  virtual ~ZAVPrtImagePreview();
  ZAVPrtImagePreview(const ZAVPrtImagePreview&) = delete;
  ZAVPrtImagePreview& operator=(const ZAVPrtImagePreview&) = delete;

  // The image shown (not held); null is ignored and the image stays.
  void SetPrintImage(ZAVPrintImage* image);
  void SetPrintParameters(const ZAVPrintParameters& parameters) { _parameters = parameters; }
  // The part of the sheet the printer cannot print, left, right, top, bottom.
  void SetPhysicalMargins(const float& left, const float& right, const float& top, const float& bottom);

  // Rebuilds every representation from the image, parameters and margins and answers
  // the viewer showing them (null for a preview without viewer).
  ZAVVidCtl2DViewer* ComputeViewer();
  ZAVVidCtl2DViewer* GetCurrentViewer() const { return _viewer.get(); }

  // What the last computation found: the parameters as adapted, the number of pages
  // (at least 1), and the image's area on the sheet, clamped to the margin frame and
  // 1 mm larger each way.
  const ZAVPrintParameters& GetPrintParameters() const { return _parameters; }
  int GetPageCount() const { return _pageCount; }
  void GetImageArea(ZAVMathPoint2Df& lowerLeft, ZAVMathPoint2Df& upperRight) const;

private:
  void Reset();
  void AdaptParametersForPreview();
  void CreateImageRep();
  void CreateFormRep();
  // The image's size in mm at scale 1 (0 by 0 without image).
  void ImageSize(float& width, float& height) const;
  // The orientation of the current form, a best fit taking the default printer's
  // (and asking for the best rotation).
  int SheetOrientation();

  ZAVPrintParameters _parameters;
  ZAVPrintImage* _image = nullptr;
  float _physicalMargins[4] = {0, 0, 0, 0};  // left, right, top, bottom
  int _pageCount = 1;
  ZAVMathPoint2Df _imageAreaMin, _imageAreaMax;
  std::shared_ptr<ZAVPrint2DRep> _printRep;
  std::shared_ptr<ZAV2DBagRep> _sheetRep, _pagesGroup, _sheetsGroup, _printableFrameGroup, _marginFrameGroup;
  // What the sheet and the frame groups draw (bags hold their children unowned).
  std::vector<std::shared_ptr<ZAV2DRep>> _sheetShapes;
  std::shared_ptr<ZAV2DRep> _printableFrame, _marginFrame;
  ZAVSmartPtr<ZAVVidCtl2DViewer> _viewer;
};
