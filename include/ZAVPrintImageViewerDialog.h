#pragma once
// ZAVPrintImageViewerDialog: the frame that shows one print image as it will come
// out of the printer. Its navigation viewer "Viewer" lays every page of the image
// on its sheet (ZAVPrintPageRep: shadow, sheet, frames, a roll's torn edge) in a
// grid of ceil(sqrt(pages)) columns, left to right then downwards, cells spaced by
// 0.9 times the sheet's bounding box; the bar "Icons" holds "Reframe", "Print", the
// form's name ("Form") and the zoom in per cent ("Zoom").
//
// The main viewpoint shows the sheets and the banner; a second, clipped viewpoint
// follows it and shows the pages and the two frames; a one-page image is clipped
// to its image area, enlarged by 1 mm.
//
// "Print" prints through the print dialog's print request when the viewer belongs to
// one (its implementation object), else the image alone on the default printer,
// with the viewer's display context taken away meanwhile and given back after.
// A failed direct print shows "PrintFailed" ("Cannot print image.").
//
// Lengths are millimetres. The image is not owned; it must outlive the frame.
#include "ZAVCallbackManager.h"
#include "ZAVDlgControls.h"
#include "ZAVMathPoint2Df.h"
#include "ZAVPrintParameters.h"
#include "ZAVSceneGraph.h"

#include <memory>

class ZAVNavigation2DViewer;
class ZAV2DViewpoint;
class ZAVPrint2DRep;
class ZAVPrintImage;
class l_ZAVPrintDialog;

class ZAV_EXPORT ZAVPrintImageViewerDialog : public ZAVDlgFrame {
public:
  // With no image the frame stays empty. Kept inside the library with the print
  // dialog's implementation object it takes (null: none).
  ZAV_HIDDEN ZAVPrintImageViewerDialog(ZAVDialog* parent, const ZAVString& name, ZAVPrintImage* image,
                            const ZAVPrintParameters& parameters, l_ZAVPrintDialog* printDialog);
  ~ZAVPrintImageViewerDialog() override;
  ZAVString GetResourceFilename(int level = 0) const override;
  // Drops the print representation (the pages) and draws what remains.
  void Reset();

  // The parameters of this view (adjusted for the image's own format, and for best
  // rotation when the form's orientation is automatic).
  const ZAVPrintParameters& GetParameters() const { return _parameters; }
  int GetPageCount() const { return _pageCount; }
  void GetImageArea(ZAVMathPoint2Df& low, ZAVMathPoint2Df& high) const { low = _imageAreaLow; high = _imageAreaHigh; }
  ZAVNavigation2DViewer* GetViewer() const { return _viewer; }
  ZAV2DViewpoint* GetClippedViewpoint() const { return _clippedViewpoint.get(); }
  ZAV2DBagRep* GetPagesBag() const { return _pagesBag.get(); }
  ZAV2DBagRep* GetSheetsBag() const { return _sheetsBag.get(); }
  ZAV2DBagRep* GetPageRep() const { return _pageRep.get(); }
  ZAVPrint2DRep* GetPrintRep() const { return _printRep.get(); }
  ZAVPrint2DRep* GetBannerRep() const { return _bannerRep.get(); }

  void cb_Reframe(ZAVCommand* sender, ZAVNotification* n, void* data);
  void cb_ImmediatePrint(ZAVCommand* sender, ZAVNotification* n, void* data);
  void cb_ViewpointChanged(ZAVCallbackEvent, void*, ZAVNotification*, void*, ZAVCallbackId);

private:
  void BuildWindow(const ZAVPrintParameters& parameters);
  void CreateControls();
  void CreatePageRep();
  void BuildScene();
  void ShowZoom();

  ZAVPrintParameters _parameters;
  ZAVPrintImage* _image = nullptr;
  l_ZAVPrintDialog* _printDialog;
  int _pageCount = 0;
  ZAVMathPoint2Df _imageAreaLow, _imageAreaHigh;
  // The bags share the pages and the page representation, and the page
  // representation the frames; the destructor takes them out of the viewpoints
  // first, so nothing draws them while they go.
  std::unique_ptr<ZAV2DBagRep> _pagesBag, _sheetsBag;
  std::unique_ptr<ZAVPrint2DRep> _printRep, _bannerRep;
  std::unique_ptr<ZAV2DBagRep> _pageRep;
  std::unique_ptr<ZAV2DBagRep> _printableAreaFrameBag, _marginFrameBag;
  ZAV2DViewpoint* _mainViewpoint = nullptr;
  std::unique_ptr<ZAV2DViewpoint> _clippedViewpoint;
  ZAVNavigation2DViewer* _viewer = nullptr;
  ZAVDlgFrame* _icons = nullptr;
  ZAVDlgPushButton* _reframe = nullptr;
  ZAVDlgPushButton* _print = nullptr;
  ZAVDlgLabel* _form = nullptr;
  ZAVDlgLabel* _zoom = nullptr;
  float _lastZoom = -1.f;
};
