// l_ZAVPrintDialog: where and how large the image lands on the paper. The fit rule
// (ZAVPrintFit.h) decides; these operations feed it the working parameters and the
// panels' state, write its outcome back and keep the panels in step after every
// change of placement, rotation or printer.
#include "l_ZAVPrintDialog.h"

#include "ZAVPrintFit.h"
#include "ZAVPrintForm.h"
#include "ZAVPrintPageLayoutDialog.h"
#include "ZAVPrintPositionDialog.h"
#include "ZAVPrintableObjectManager.h"
#include "ZAVPrinterDialog.h"
#include "ZAVPrinterManager.h"

#include <algorithm>

namespace {
constexpr int kMapToPaperUser = 0, kMapToPaperFit = 1, kMapToPaperNone = 2;
}  // namespace

void l_ZAVPrintDialog::UpdateImageSize() {
  if (_positionPanel && _manager)
    _positionPanel->SetImageSize(_manager->GetCurrentImageWidth(), _manager->GetCurrentImageHeight(), 0);
}

void l_ZAVPrintDialog::ApplyImageFormat() {
  const float width = _manager ? _manager->GetCurrentImageWidth() : 0.f;
  const float height = _manager ? _manager->GetCurrentImageHeight() : 0.f;
  ZAVPrintForm form(ZAVUnicodeString("USER"), std::min(width, height), std::max(width, height), 0, width > height ? 1 : 0);
  if (const ZAVPrinter* printer = ZAVPrinterManager::GetDefaultPrinter()) {
    float left, right, top, bottom;
    printer->GetPhysicalMargins(left, right, top, bottom);
    _parameters.SetMargins(left, right, top, bottom);
    const ZAVListValZAVPrintForm& forms = printer->GetFormsList();
    if (const int similar = ZAVPrintForm::GetSimilarFormat(form, forms)) form = forms[similar];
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
  in.mapToPaper = _positionPanel ? _positionPanel->GetMapToPaperState() : _parameters.GetMapToPaper();
  in.tiling = _tilingCheck && _tilingCheck->GetState() == ZAVDlgCheck;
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
  if (_positionPanel) {
    float x = 0.f, y = 0.f;
    _parameters.GetPosition(x, y);
    _positionPanel->SetScale(_parameters.GetScale());
    _positionPanel->SetPosition(x, y);
  }
}

void l_ZAVPrintDialog::cb_PositionModified(ZAVCommand*, ZAVNotification*, void*) {
  if (!_positionPanel || !_tilingCheck) return;
  float x = 0.f, y = 0.f;
  _positionPanel->GetPosition(x, y);
  _parameters.SetPosition(x, y);
  _parameters.SetScale(_positionPanel->GetScale());
  switch (_positionPanel->GetMapToPaperState()) {
    case kMapToPaperFit:
      _parameters.SetMapToPaper(kMapToPaperFit);
      ComputePositionAndScale();
      break;
    case kMapToPaperUser:
      _parameters.SetMapToPaper(kMapToPaperUser);
      if (_tilingCheck->GetState() == ZAVDlgCheck) _positionPanel->SetPositionSensitity(ZAVDlgDisable);
      break;
    default:
      _parameters.SetMapToPaper(kMapToPaperNone);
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
  if (_copiesSpinner) _copiesSpinner->SetCurrentValue(static_cast<double>(_printerPanel->GetCopies()), 0);
}

void l_ZAVPrintDialog::cb_Rotation(ZAVCommand*, ZAVNotification*, void*) {
  if (!_orientationPanel) return;
  _parameters.SetRotation(_orientationPanel->GetRotation());
  ComputePositionAndScale();
  if (_positionPanel) _positionPanel->SetRotation(_parameters.GetRotation());
}
