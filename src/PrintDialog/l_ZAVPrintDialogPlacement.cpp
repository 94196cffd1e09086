// l_ZAVPrintDialog: where and how large the image lands on the paper. The fit rule
// (ZAVPrintFit.h) decides; these operations feed it the working parameters and the
// panels' state, write its outcome back and keep the position panel, the preview
// panel and the working parameters in step after every change of placement (typed
// or dragged), rotation, printer, area, range or options.
#include "l_ZAVPrintDialog.h"
#include "ZAVDlgHelpers.h"

#include "ZAV2DViewpoint.h"
#include "ZAVPrintAreaDialog.h"
#include "ZAVPrintModifyNotifications.h"
#include "ZAVPrintPreviewDialog.h"
#include "ZAVPrintRangeDialog.h"
#include "ZAVPrintTileParameters.h"
#include "ZAVPrintVisuParameters.h"

#include "ZAVPrintFit.h"
#include "ZAVPrintForm.h"
#include "ZAVPrintPageLayoutDialog.h"
#include "ZAVPrintPositionDialog.h"
#include "ZAVPrintableObjectManager.h"
#include "ZAVPrinterDialog.h"
#include "ZAVPrinterManager.h"
#include "ZAVViewer.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kMapToPaperUser = 0, kMapToPaperFit = 1, kMapToPaperNone = 2;
constexpr int kAreaWholeDocument = 0, kAreaDocumentArea = 3;
constexpr int kRangeAll = 0, kRangeActive = 1, kRangeNumbers = 2;
constexpr int kDocumentSheets = 1;
// The image numbers of the visualisation parameters: every sheet, or the ones chosen.
constexpr int kAllSheetNumbers = -1, kChosenSheetNumbers = -2;
}  // namespace

void l_ZAVPrintDialog::UpdateImageSize() {
  if (_positionPanel && _manager)
    _positionPanel->SetImageSize(_manager->GetCurrentImageWidth(), _manager->GetCurrentImageHeight(), 0);
}

void l_ZAVPrintDialog::ApplyImageFormat() {
  const float width = _manager ? _manager->GetCurrentImageWidth() : 0.f;
  const float height = _manager ? _manager->GetCurrentImageHeight() : 0.f;
  const ZAVPrintOrientation orientation = width > height ? 1 : 0;
  ZAVPrintForm form(ZAVUnicodeString("USER"), std::min(width, height), std::max(width, height), 0, orientation);
  if (const ZAVPrinter* printer = ZAVPrinterManager::GetDefaultPrinter()) {
    float left, right, top, bottom;
    printer->GetPhysicalMargins(left, right, top, bottom);
    _parameters.SetMargins(left, right, top, bottom);
    const ZAVListValZAVPrintForm& forms = printer->GetFormsList();
    // The printer's form of that size, lying as the image does: the listed form's
    // own orientation would put a wide image across a portrait sheet at scale 1.
    if (const int similar = ZAVPrintForm::GetSimilarFormat(form, forms)) {
      form = forms[similar];
      form.SetOrientation(orientation);
    }
  }
  _parameters.SetCurrentForm(form);
  if (_orientationPanel) _orientationPanel->SetCurrentForm(form);
  if (_positionPanel) _positionPanel->SetImageSize(width, height, 0);
  _parameters.SetImageFormatUse(1);
  _parameters.SetPosition(0.f, 0.f);
  _parameters.SetScale(1.f);
  _parameters.SetMapToPaper(kMapToPaperNone);
  _parameters.SetRotation(0);
}

void l_ZAVPrintDialog::ComputePositionAndScale() {
  if (_parameters.GetImageFormatUse() == 1) ApplyImageFormat();

  const ZAVPrintForm& form = _parameters.GetCurrentForm();
  ZAVPrintFitInput in;
  in.mode = ZAVPrintFitMode::Placement;
  in.formWidth = form.GetWidth(0);
  in.formHeight = form.GetHeight(0);
  in.orientation = form.GetOrientation();
  in.isRoll = form.IsARoll() != 0;
  _parameters.GetMargins(in.margins.left, in.margins.right, in.margins.top, in.margins.bottom);
  in.imageWidth = _manager ? _manager->GetCurrentImageWidth() : 0.f;
  in.imageHeight = _manager ? _manager->GetCurrentImageHeight() : 0.f;
  in.rotation = _parameters.GetRotation();
  // The working parameters hold what best rotation chose for the last paper and
  // image; while the orientation panel still offers best rotation it chooses again
  // for a new printer, form, area or image. The image's own format is never turned.
  if (!_building && _orientationPanel && _parameters.GetImageFormatUse() != 1 &&
      _orientationPanel->GetRotation() == ZAVPrintBestRotation)
    in.rotation = ZAVPrintBestRotation;
  in.mapToPaper = _positionPanel ? _positionPanel->GetMapToPaperState() : _parameters.GetMapToPaper();
  in.tiling = ZAVDlgHelpers::IsChecked(_tilingCheck);
  // The band needs the panel and the check it depends on, and stays off while the
  // window is being built so that a stored user placement survives the opening.
  in.bandRefit = !_building && _positionPanel && _tilingCheck;
  in.scale = _parameters.GetScale();
  _parameters.GetPosition(in.x, in.y);

  const ZAVPrintFitResult fit = ZAVComputePrintFit(in);
  _parameters.SetRotation(fit.rotation);
  if (fit.refit) {
    _parameters.SetScale(fit.scale);
    _parameters.SetPosition(fit.x, fit.y);
  }
  if (_previewPanel && in.mapToPaper == kMapToPaperFit) _previewPanel->Deactivate();
  if (_positionPanel) {
    float x = 0.f, y = 0.f;
    _parameters.GetPosition(x, y);
    _positionPanel->SetScale(_parameters.GetScale());
    _positionPanel->SetPosition(x, y);
    // A best rotation chosen again for a new paper reaches the panel as a turn does.
    _positionPanel->SetRotation(_parameters.GetRotation());
  }
  UpdatePreview();
}

void l_ZAVPrintDialog::UpdatePreview() {
  if (!_previewPanel) return;
  const ZAVPrintForm& form = _parameters.GetCurrentForm();
  const float imageWidth = _manager ? _manager->GetCurrentImageWidth() : 0.f;
  const float imageHeight = _manager ? _manager->GetCurrentImageHeight() : 0.f;
  float fw = form.GetWidth(0), fh = form.GetHeight(0);
  int orientation = form.GetOrientation();
  if (orientation == 2) orientation = imageHeight < imageWidth ? 1 : 0;
  if (orientation == 1) std::swap(fw, fh);
  _previewPanel->SetFormSize(fw, fh, 1);
  float x = 0.f, y = 0.f;
  _parameters.GetPosition(x, y);
  _previewPanel->SetObjectPosition(x, y);
  float left, right, top, bottom;
  _parameters.GetMargins(left, right, top, bottom);
  _previewPanel->SetMargins(left, right, top, bottom);
  if (const ZAVPrinter* printer = ZAVPrinterManager::GetDefaultPrinter()) {
    printer->GetPhysicalMargins(left, right, top, bottom);
    _previewPanel->SetPhysicalMargins(left, right, top, bottom);
  }
  const float scale = _parameters.GetScale();
  _previewPanel->SetObjectSize(scale * imageWidth, scale * imageHeight);
  _previewPanel->SetObjectRotation(_parameters.GetRotation());
}

void l_ZAVPrintDialog::cb_PreviewModified(ZAVCommand*, ZAVNotification*, void*) {
  if (!_previewPanel) return;
  float x = 0.f, y = 0.f;
  _previewPanel->GetObjectPosition(x, y);
  if (std::isfinite(x) && std::isfinite(y)) {
    _parameters.SetPosition(x, y);
    if (_positionPanel) _positionPanel->SetPosition(x, y);
  }
  const float imageWidth = _manager ? _manager->GetCurrentImageWidth() : 0.f;
  if (imageWidth == 0.f) return;  // an empty image moves without changing its scale
  float width = 0.f, height = 0.f;
  _previewPanel->GetObjectSize(width, height);
  const float scale = width / imageWidth;
  if (!std::isfinite(scale) || scale <= 0.f) return;
  _parameters.SetScale(scale);
  if (_positionPanel) _positionPanel->SetScale(scale);
}

void l_ZAVPrintDialog::cb_PositionModified(ZAVCommand*, ZAVNotification*, void*) {
  if (!_positionPanel || !_previewPanel || !_tilingCheck) return;
  float x = 0.f, y = 0.f;
  _positionPanel->GetPosition(x, y);
  _parameters.SetPosition(x, y);
  _parameters.SetScale(_positionPanel->GetScale());
  switch (_positionPanel->GetMapToPaperState()) {
    case kMapToPaperFit:
      _parameters.SetMapToPaper(kMapToPaperFit);
      _previewPanel->Deactivate();
      ComputePositionAndScale();
      break;
    case kMapToPaperUser:
      _parameters.SetMapToPaper(kMapToPaperUser);
      if (_tilingCheck->GetState() == ZAVDlgCheck) _positionPanel->SetPositionSensitity(ZAVDlgDisable);
      else _previewPanel->Activate();
      UpdatePreview();
      break;
    default:
      _parameters.SetMapToPaper(kMapToPaperNone);
      _previewPanel->Deactivate();
      UpdatePreview();
      break;
  }
}

void l_ZAVPrintDialog::cb_PrinterModified(ZAVCommand*, ZAVNotification*, void*) {
  if (!_printerPanel) return;
  const ZAVPrinter printer = _printerPanel->GetCurrentPrinter();
  const ZAVPrintForm form = printer.GetDefaultForm();
  if (_orientationPanel) _orientationPanel->SetCurrentForm(form);
  _parameters.SetCurrentForm(form);
  float left, right, top, bottom;
  printer.GetDefaultMargins(left, right, top, bottom);
  _parameters.SetMargins(left, right, top, bottom);
  ComputePositionAndScale();
  if (ZAVDlgHelpers::IsChecked(_tilingCheck)) {
    // The tiles were cut for the old paper: they are made again for the new one.
    DropTileParameters();
    InitTileParameters();
  }
  if (_copiesSpinner) _copiesSpinner->SetCurrentValue(static_cast<double>(_printerPanel->GetCopies()), 0);
}

void l_ZAVPrintDialog::cb_Rotation(ZAVCommand*, ZAVNotification*, void*) {
  if (!_orientationPanel) return;
  _parameters.SetRotation(_orientationPanel->GetRotation());
  ComputePositionAndScale();
  if (_positionPanel) _positionPanel->SetRotation(_parameters.GetRotation());
}

void l_ZAVPrintDialog::SetArea(const ZAVMathPoint2Df& corner1, const ZAVMathPoint2Df& corner2) {
  if (corner1.x == corner2.x || corner1.y == corner2.y) {
    // An empty rectangle: no area, and nothing of the placement changes.
    _corner1 = _corner2 = ZAVMathPoint2Df(0.f, 0.f);
    if (_manager) _manager->SetSelection(nullptr, _corner1, _corner2);
    return;
  }
  _corner1 = corner1;
  _corner2 = corner2;
  ApplyArea();
  if (_parameters.GetImageFormatUse() == 1) {
    ApplyImageFormat();
    if (_orientationPanel) _orientationPanel->SetRotationSensitivity(ZAVDlgDisable);
    if (_positionPanel) _positionPanel->SetPositionSensitity(ZAVDlgDisable);
    if (_tilingCheck) _tilingCheck->SetSensitivity(ZAVDlgDisable);
  }
  UpdateImageSize();
  if (_positionPanel && _positionPanel->GetMapToPaperState() == kMapToPaperFit) ComputePositionAndScale();
  else UpdatePreview();
}

void l_ZAVPrintDialog::ApplyArea() {
  if (!_viewer || _corner1.x == _corner2.x || _corner1.y == _corner2.y) return;
  // The main viewpoint shows the document; an empty one leaves the overlay's.
  ZAV2DViewpoint* main = _viewer->GetMain2DViewpoint();
  ZAV2DViewpoint* overlay = _viewer->GetOverlay2DViewpoint();
  ZAV2DViewpoint* viewpoint = main && !main->IsEmpty() ? main : overlay;
  float width, height, third, factor;
  if (!viewpoint || !_viewer->GetSupport(width, height, third, factor)) return;
  if (viewpoint == overlay) factor = 1.f;
  ZAVMathPoint2Df model1, model2;
  viewpoint->ComputeModelFromPixel(_corner1.x, _corner1.y, model1.x, model1.y, width, height, third, factor);
  viewpoint->ComputeModelFromPixel(_corner2.x, _corner2.y, model2.x, model2.y, width, height, third, factor);
  if (_manager) _manager->SetSelection(_viewer, model1, model2);
}

void l_ZAVPrintDialog::ApplyAreaModeToRange(int areaMode) {
  if (!_areaFrame || !_rangePanel) return;
  if (areaMode == kAreaWholeDocument || areaMode == kAreaDocumentArea) {
    _rangePanel->SetButtonEnable(kRangeAll);
    _rangePanel->SetButtonEnable(kRangeNumbers);
    _rangePanel->SetClipToSheetFormatSensitivity(areaMode == kAreaWholeDocument ? ZAVDlgEnable : ZAVDlgDisable);
    _rangePanel->SetPrintDetailSheetsSensitivity(ZAVDlgEnable);
  } else {
    // The display or the selection: only the active sheet can be printed.
    _rangePanel->SetRange(kRangeActive);
    _rangePanel->SetButtonDisable(kRangeAll);
    _rangePanel->SetButtonDisable(kRangeNumbers);
    _rangePanel->SetClipToSheetFormatSensitivity(ZAVDlgDisable);
    _rangePanel->SetPrintDetailSheetsSensitivity(ZAVDlgDisable);
  }
}

void l_ZAVPrintDialog::cb_AreaModified(ZAVCommand*, ZAVNotification* n, void*) {
  if (!n || std::string(n->IsA()) != ZAVPrintAreaModifyNotification::ClassName()) return;
  if (_areaFrame && _rangePanel) {
    const int mode = _areaFrame->GetAreaMode();
    ApplyAreaModeToRange(mode);
    if (mode >= 0 && mode <= 3) _parameters.SetArea(mode);
    if (_manager) {
      _manager->SetArea(mode);
      _manager->SetRange(_rangePanel->GetRange());
    }
  }
  UpdatePrintableObjects();
  UpdateCurrentImage();
  UpdateImageSize();
  ComputePositionAndScale();
}

void l_ZAVPrintDialog::cb_OptionsOK(ZAVCommand*, ZAVNotification* n, void*) {
  if (!n) return;
  if (_manager)
    if (const ZAVPrintVisuParameters* visu = _parameters.GetVisuParameters())
      _manager->SetPrintRenderMode(visu->GetPrintRenderMode());
  UpdateCurrentImage();
  UpdateImageSize();
  ComputePositionAndScale();
}

void l_ZAVPrintDialog::cb_RangeModified(ZAVCommand*, ZAVNotification*, void*) {
  if (!_rangePanel || _rangePanel->GetDocumentType() != kDocumentSheets) return;
  ZAVPrintVisuParameters* visu = _parameters.GetVisuParameters();
  if (!visu) return;
  visu->SetClipToSheet(_rangePanel->GetClipToSheetFormatState() == ZAVDlgCheck ? 1 : 0);
  visu->SetPrintDetailSheets(_rangePanel->GetPrintDetailSheetsState() == ZAVDlgCheck ? 1 : 0);
  visu->SetImageNumList({_rangePanel->GetRange() == kRangeAll ? kAllSheetNumbers : kChosenSheetNumbers});
}
