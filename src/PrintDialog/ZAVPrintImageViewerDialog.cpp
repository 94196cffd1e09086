// The image viewer: the view's parameters, its controls and scene (pages on their
// sheets in a grid, the banner), the viewpoints that follow one another, and
// printing what it shows.
#include "ZAVPrintImageViewerDialog.h"

#include "ZAVPrintPageRep.h"
#include "l_ZAVPrintDialog.h"

#include "ZAV2DViewpoint.h"
#include "ZAV3DViewer.h"
#include "ZAVDlgHelpers.h"
#include "ZAVNavigation2DViewer.h"
#include "ZAVPrint2DRep.h"
#include "ZAVPrintImage.h"
#include "ZAVPrintViewerImage.h"
#include "ZAVPrinterDevice.h"
#include "ZAVPrinterManager.h"
#include "ZAVVizDisplayContext.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint64_t kFrameStyle = 0xc0000, kViewerStyle = 0xc0000, kIconsStyle = 0xc0000, kFormStyle = 0x40000;
constexpr int kViewerWidthPx = 550, kViewerHeightPx = 500, kViewerFlag = 8;
constexpr const char* kZoomFormat = "     [%6.0f %%]   ";
// Cells are set 0.9 of the page's bounding box apart, so for a box 200 wide the columns start at
// 0, 180 and 360 and neighbouring boxes overlap by a tenth.
constexpr float kCellSpacing = 0.9f;

// The orientation a form prints in: an automatic one takes the default printer's.
ZAVPrintForm ResolvedForm(ZAVPrintForm form) {
  const ZAVPrinter* printer = ZAVPrinterManager::GetDefaultPrinter();
  // An explicit orientation passes through untouched; without a default printer an automatic one
  // becomes 0.
  if (form.GetOrientation() == 2) form.SetOrientation(printer ? printer->GetDefaultForm().GetOrientation() : 0);
  return form;
}

// Where the viewer of a viewer image looks from, for the banner's "$EYE"; empty
// when the image is no viewer image or its viewer is gone.
ZAVUnicodeString EyeText(ZAVPrintImage* image) {
  if (!image || !image->IsAKindOf(ZAVPrintViewerImage::ClassName())) return {};
  const ZAVViewer* viewer = static_cast<ZAVPrintViewerImage*>(image)->GetViewer();
  if (!viewer) return {};
  if (viewer->IsAKindOf(ZAV3DViewer::ClassName())) {
    double x, y, z;
    static_cast<const ZAV3DViewer*>(viewer)->GetMain3DViewpoint().GetEyePoint(x, y, z);
    return ZAVFormat("%f, %f, %f", x, y, z);
  }
  const ZAV2DViewpoint* viewpoint = viewer->GetMain2DViewpoint();
  if (!viewpoint) return {};
  double x, y;
  viewpoint->GetOrigin(x, y);
  return ZAVFormat("%f, %f", x, y);
}

}  // namespace

ZAVPrintImageViewerDialog::ZAVPrintImageViewerDialog(ZAVDialog* parent, const ZAVString& name, ZAVPrintImage* image,
                                                     const ZAVPrintParameters& parameters,
                                                     l_ZAVPrintDialog* printDialog)
    : ZAVDlgFrame(parent, name, kFrameStyle), _image(image), _printDialog(printDialog) {
  // Without an image nothing is built, so the methods that can run later test the viewer and the
  // viewpoints before using them.
  if (_image) BuildWindow(parameters);
}

ZAVPrintImageViewerDialog::~ZAVPrintImageViewerDialog() {
  // The viewpoints only borrow the bags and the banner, which this object owns. They are taken out
  // here, and the callback removed, before the members are destroyed; otherwise the viewpoint
  // would keep pointers to freed reps.
  if (_mainViewpoint) {
    _mainViewpoint->GetCallbackManager().RemoveCallbacksOf(this);
    _mainViewpoint->RemoveRep(_sheetsBag.get());
    _mainViewpoint->RemoveRep(_bannerRep.get());
  }
  if (_viewer) _viewer->RemoveViewpoint(_clippedViewpoint.get());
  // The two frame bags are owned here although they hang under the page rep, so they are detached
  // before either side goes.
  if (_pageRep) {
    _pageRep->RemoveChild(_printableAreaFrameBag.get());
    _pageRep->RemoveChild(_marginFrameBag.get());
  }
}

ZAVString ZAVPrintImageViewerDialog::GetResourceFilename(int level) const {
  return level <= 0 ? ZAVString("ZAVPrintImageViewerDialog") : ZAVDlgFrame::GetResourceFilename(level - 1);
}

void ZAVPrintImageViewerDialog::BuildWindow(const ZAVPrintParameters& parameters) {
  _parameters = parameters;
  if (_parameters.GetImageFormatUse() == 1) {
    // The image brings its own paper: the standard form of its size, when there is one.
    const float w = _image->GetWidth(), h = _image->GetHeight();
    // The form is described with its short side as width, and the orientation carries the rest: an
    // image 420 wide and 297 high gives a form of 297 by 420 with orientation 1. A square image
    // gets 0.
    ZAVPrintForm form("USER", std::min(w, h), std::max(w, h), 0, w > h ? 1 : 0);
    const ZAVListValZAVPrintForm& standard = ZAVPrintForm::GetStandardForms();
    if (const int similar = ZAVPrintForm::GetSimilarFormat(form, standard)) {
      // Taking the standard form overwrites the whole form, so the orientation found from the
      // image is kept aside and put back.
      const int orientation = form.GetOrientation();
      form = standard[similar];
      form.SetOrientation(orientation);
    }
    _parameters.SetMargins(0.f, 0.f, 0.f, 0.f);
    _parameters.SetCurrentForm(form);
    _parameters.SetPosition(0.f, 0.f);
    _parameters.SetScale(1.f);
    _parameters.SetMapToPaper(2);
    _parameters.SetRotation(0);
  }
  // This also builds the scene from _parameters, so the paper must be settled before it, while the
  // layout and the callback below need the controls and viewpoint it makes.
  CreateControls();
  _reframe->SetGridConstraints(0, 0);
  _print->SetGridConstraints(0, 1);
  _form->SetGridConstraints(0, 2, 2);
  _zoom->SetGridConstraints(0, 4);
  _icons->SetGridConstraints(0, 0, 2);
  _viewer->SetGridConstraints(1, 0, 2);
  if (_mainViewpoint)
    _mainViewpoint->GetCallbackManager().AddCallback(this, ZAV2DViewpoint::VIEWPOINT_MODIFIED,
                                                     &ZAVPrintImageViewerDialog::cb_ViewpointChanged, nullptr);
  // No real zoom equals -1, so the direct call below is sure to refresh the zoom label, besides
  // bringing the clipped viewpoint in line with the main one.
  _lastZoom = -1.f;
  cb_ViewpointChanged(nullptr, nullptr, nullptr, nullptr, 0);
}

void ZAVPrintImageViewerDialog::CreateControls() {
  _viewer = new ZAVNavigation2DViewer(this, "Viewer", kViewerStyle, kViewerWidthPx, kViewerHeightPx, kViewerFlag);
  // A context the viewer already has is left alone; a new one gets its pixel and millimetre
  // thicknesses for each index from 1 up.
  if (!_viewer->GetDisplayContext()) {
    ZAVSmartPtr<ZAVVizDisplayContext> context = ZAVSmartPtr<ZAVVizDisplayContext>::Adopt(new ZAVVizDisplayContext);
    for (int i = 1; i <= ZAVVizDisplayContext::kMaxThicknessIndex; ++i)
      context->SetThickness(i, ZAVGetPixelThickness(i, 0), ZAVGetMMThickness(i, 0), 1);
    _viewer->SetDisplayContext(context.get());
  }
  _viewer->SetBackgroundColor(0.5f, 0.5f, 0.5f, 1.f);
  _viewer->SetViewMode(8, 1);

  _icons = new ZAVDlgFrame(this, "Icons", kIconsStyle);
  _reframe = new ZAVDlgPushButton(_icons, "Reframe");
  AddAnalyseNotificationCB(_reframe, _reframe->GetPushBActivateNotification(), &ZAVPrintImageViewerDialog::cb_Reframe,
                           nullptr);
  _zoom = new ZAVDlgLabel(_icons, "Zoom");
  _print = new ZAVDlgPushButton(_icons, "Print");
  if (const ZAVPrinter* printer = ZAVPrinterManager::GetDefaultPrinter()) _print->SetShortHelp(printer->GetDescription());
  AddAnalyseNotificationCB(_print, _print->GetPushBActivateNotification(),
                           &ZAVPrintImageViewerDialog::cb_ImmediatePrint, nullptr);
  _form = new ZAVDlgLabel(_icons, "Form", kFormStyle);
  const ZAVPrintForm& form = _parameters.GetCurrentForm();
  _form->SetTitle(form.GetUnicodeName() + " " + form.GetUnicodeDescription());

  _mainViewpoint = _viewer->GetMain2DViewpoint();
  // Two viewpoints draw the scene: the main one holds the sheets and the banner, the copy holds
  // the pages and the frames. That way the pages can be clipped to the image area without cutting
  // the paper around them.
  _clippedViewpoint = _mainViewpoint->Copy();
  _viewer->AddViewpoint(_clippedViewpoint.get(), 1);
  BuildScene();
}

void ZAVPrintImageViewerDialog::CreatePageRep() {
  _printableAreaFrameBag = std::make_unique<ZAV2DBagRep>();
  _marginFrameBag = std::make_unique<ZAV2DBagRep>();
  const ZAVPrintPageLayout layout =
      ZAVPrintPageLayout::Compute(_parameters, _image, ZAVPrinterManager::GetDefaultPrinter());
  // The rotation is stored in _parameters, so the banner and a later direct print, which copy them
  // afterwards, get it too. The print rep was already made by then.
  if (layout.bestRotation) _parameters.SetRotation(4);
  _pageRep = ZAVPrintPageRep::Build(layout, *_printableAreaFrameBag, *_marginFrameBag);
  _imageAreaLow = layout.imageAreaLow;
  _imageAreaHigh = layout.imageAreaHigh;
  // One clip rectangle can fit only one page, so a scene of several pages is not clipped.
  // _pageCount must be known before this method runs.
  if (_pageCount == 1 && _clippedViewpoint) _clippedViewpoint->CreateClippedViewport(_imageAreaLow, _imageAreaHigh, 1);
}

void ZAVPrintImageViewerDialog::BuildScene() {
  _printRep = std::make_unique<ZAVPrint2DRep>(_image, _parameters, _viewer->GetDisplayContext(), nullptr);
  _pageCount = _printRep->GetChildCount();
  CreatePageRep();

  const std::optional<ZAV2DBoundingBox> box = _pageRep->GetBoundingBox();
  const float bw = box ? box->xmax - box->xmin : 0.f, bh = box ? box->ymax - box->ymin : 0.f;
  // The margins are a tenth of the page box in each direction, and both are 0 when the page has no
  // box.
  const float m1 = bw / 10.f, m2 = bh / 10.f, d = std::max(m1, m2);

  // The grid is as near to square as the count allows: 5 pages give ceil(2.24) = 3 columns and 2
  // rows. Page 4, counted from 0, then lands in column 1 of row 1, at 0.9 * bw and -0.9 * bh; the
  // minus sign makes rows run downwards.
  const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(_pageCount)))));
  _pagesBag = std::make_unique<ZAV2DBagRep>();
  _sheetsBag = std::make_unique<ZAV2DBagRep>();
  for (int i = 0; i < _pageCount; ++i) {
    const ZAV3x3Matrix matrix(ZAVMathVector2D((i % columns) * kCellSpacing * bw, -(i / columns) * kCellSpacing * bh));
    auto page = std::make_unique<ZAV2DBagRep>();
    // The page is shared, not handed over: _printRep still owns it. Likewise the single _pageRep
    // below is drawn in each cell's sheet.
    page->AddSharedChild(_printRep->GetChild(i));
    page->SetMatrix(matrix);
    _pagesBag->AddChild(std::move(page));
    auto sheet = std::make_unique<ZAV2DBagRep>();
    sheet->AddSharedChild(_pageRep.get());
    sheet->SetMatrix(matrix);
    _sheetsBag->AddChild(std::move(sheet));
  }
  _mainViewpoint->AddRep(_sheetsBag.get());
  _clippedViewpoint->AddRep(_pagesBag.get());
  _clippedViewpoint->AddRep(_printableAreaFrameBag.get());
  _clippedViewpoint->AddRep(_marginFrameBag.get());

  // A copy is changed, so _parameters keeps the "$EYE" mark and the form's own orientation for
  // printing.
  ZAVPrintParameters banner = _parameters;
  banner.SetCurrentForm(ResolvedForm(banner.GetCurrentForm()));
  const ZAVUnicodeString eye = EyeText(_image);
  if (!eye.IsEmpty()) {
    ZAVUnicodeString text = banner.GetBanner();
    text.ReplaceSubString("$EYE", eye);
    banner.SetBanner(text);
  }
  _bannerRep = std::make_unique<ZAVPrint2DRep>(_image, banner);
  _mainViewpoint->AddRep(_bannerRep.get());

  if (const std::optional<ZAV2DBoundingBox> sheets = _sheetsBag->GetBoundingBox()) {
    _mainViewpoint->SetTranslationBounds(sheets->xmin - m1, sheets->xmax + m1, sheets->ymin - m2, sheets->ymax + m2);
    // The zoom limits follow the page size: a box of 210 by 297 gives d = 29.7, so the zoom runs
    // from about 0.05 to 16.8. An empty box would divide by zero and sets no limits.
    if (d > 0.f) _mainViewpoint->SetZoomBounds(1.5 / d, 500.0 / d);
  }
  // Reframing comes first, so that the values copied to the clipped viewpoint are those of the
  // final view.
  _viewer->Reframe();
  _clippedViewpoint->CopyValues(*_mainViewpoint);
  ShowZoom();
}

void ZAVPrintImageViewerDialog::ShowZoom() {
  // The zoom is rounded to float before it is kept, and cb_ViewpointChanged rounds the same way,
  // so its exact comparison holds for an unchanged zoom.
  const float zoom = static_cast<float>(_mainViewpoint->GetZoom() * 100.0);
  _zoom->SetTitle(ZAVUnicodeString::BuildFromNum(static_cast<double>(zoom), kZoomFormat));
  _lastZoom = zoom;
}

// Drops the pages but leaves the emptied bag, the sheets and the banner in their viewpoints. A
// second call only redraws.
void ZAVPrintImageViewerDialog::Reset() {
  if (_printRep) {
    // The cells share the pages: they go first.
    while (_pagesBag && _pagesBag->GetChildCount() > 0) _pagesBag->RemoveChild(_pagesBag->GetChild(0));
    _printRep.reset();
  }
  if (_viewer) _viewer->Draw();
}

void ZAVPrintImageViewerDialog::cb_Reframe(ZAVCommand*, ZAVNotification*, void*) {
  if (_viewer) _viewer->Reframe();
}

void ZAVPrintImageViewerDialog::cb_ViewpointChanged(ZAVCallbackEvent, void*, ZAVNotification*, void*,
                                                    ZAVCallbackId) {
  if (!_mainViewpoint || !_clippedViewpoint) return;
  // Pages and sheets lie in different viewpoints, so each move or zoom of the main one must be
  // copied or they would drift apart.
  _clippedViewpoint->CopyValues(*_mainViewpoint);
  // With a single page the clip is set again after each copy, and the main viewpoint is kept free
  // of one so that the whole sheet and banner stay visible.
  if (_pageCount == 1) {
    _clippedViewpoint->CreateClippedViewport(_imageAreaLow, _imageAreaHigh, 1);
    _mainViewpoint->ResetClippedViewport();
  }
  if (static_cast<float>(_mainViewpoint->GetZoom() * 100.0) != _lastZoom) ShowZoom();
}

void ZAVPrintImageViewerDialog::cb_ImmediatePrint(ZAVCommand*, ZAVNotification*, void*) {
  // With a print dialog behind it, the button prints through that dialog, and this viewer's own
  // parameters play no part.
  if (_printDialog) {
    _printDialog->DoPrint();
    return;
  }
  ZAVDlgHelpers::SetBusyCursor();
  // The image prints as it is printed anywhere, not in the preview's thicknesses:
  // the context is taken away meanwhile, and given back after.
  ZAVSmartPtr<ZAVVizDisplayContext> context(_viewer ? _viewer->GetDisplayContext() : nullptr);
  if (_viewer) _viewer->SetDisplayContext(nullptr);
  ZAVPrintParameters copy = _parameters;
  ZAVPrintForm form = copy.GetCurrentForm();
  const ZAVPrinter* printer = ZAVPrinterManager::GetDefaultPrinter();
  // Unlike ResolvedForm, this takes the printer's orientation whatever the form's own was; without
  // a printer the form keeps its own.
  if (printer) form.SetOrientation(printer->GetDefaultForm().GetOrientation());
  copy.SetCurrentForm(form);
  // On the default printer, which the button's help names.
  ZAVSmartPtr<ZAVPrinterDevice> device = ZAVSmartPtr<ZAVPrinterDevice>::Adopt(
      printer ? new ZAVPrinterDevice(*printer) : new ZAVPrinterDevice());
  const int printed = _image ? _image->Print(device.get(), copy) : 0;
  // A missing image counts as a failed print and shows the same box. No path returns early from
  // here, so the context is given back after a failure as well.
  if (!printed) ZAVDlgHelpers::ShowBox(this, "PrintFailed", 0x10140200, "Cannot print image.", "Print");
  if (_viewer) _viewer->SetDisplayContext(context.get());
}
