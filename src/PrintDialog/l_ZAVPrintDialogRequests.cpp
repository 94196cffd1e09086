// l_ZAVPrintDialog: the page setup and options requests of the "General" frame's
// buttons, and what the page setup's OK applies: the checked form and margins to
// the working parameters, the printer, and a system printer's device-mode block.
#include "l_ZAVPrintDialog.h"

#include "ZAV3DViewer.h"
#include "ZAVDlgHelpers.h"
#include "ZAVEnvironment.h"
#include "ZAVPrintAreaDialog.h"
#include "ZAVPrintDialog.h"
#include "ZAVPrintOptionsDialog.h"
#include "ZAVPrintPageLayoutDialog.h"
#include "ZAVPrintPageSetupDialog.h"
#include "ZAVPrintPositionDialog.h"
#include "ZAVPrintResolution.h"
#include "ZAVPrintSupportImage.h"
#include "ZAVPrintViewerImage.h"
#include "ZAVPrintableObjectManager.h"
#include "ZAVPrinterDialog.h"
#include "ZAVPrinterManager.h"
#include "ZAVViewer.h"

namespace {

constexpr uint64_t kSubDialogStyle = 0x40200;
constexpr uint64_t kErrorBoxStyle = 0x10140200;
constexpr uint64_t kWarningBoxStyle = 0x4140200;

// The margin rules in the order they are judged, each with its text; the first that
// fails is the one the user reads.
struct MarginRule {
  const char* key;
  const char* text;
};
constexpr MarginRule kMarginRules[] = {
    {"MarginsError.Text1", "Margins cannot be negative."},
    {"MarginsError.Text2", "Horizontal margins exceed form width."},
    {"MarginsError.Text3", "Vertical margins exceed form height."},
};

// The index of the first margin rule the form and margins break, -1 when none.
// Margins that take the whole width (or height) leave nothing to print on: equality
// breaks the rule.
int BrokenMarginRule(const ZAVPrintForm& form, float left, float right, float top, float bottom) {
  if (left < 0.f || right < 0.f || top < 0.f || bottom < 0.f) return 0;
  if (left + right >= form.GetWidth()) return 1;
  if (top + bottom >= form.GetHeight()) return 2;
  return -1;
}

constexpr const char* kFormSizeDefault = "Form should not exceed maximum dimensions\nfor this printer ";

}  // namespace

ZAVPrinter* l_ZAVPrintDialog::CurrentPrinter() const {
  if (!_printerPanel) return nullptr;
  const ZAVPrinter chosen = _printerPanel->GetCurrentPrinter();
  return chosen.IsEmpty() ? nullptr : ZAVPrinterManager::GetPrinterFromName(chosen.GetDescription());
}

bool l_ZAVPrintDialog::CurrentImageSupport(float& width, float& height) const {
  ZAVPrintImage* image = _manager ? _manager->GetCurrentImage() : nullptr;
  if (!image) return false;
  if (image->IsAKindOf("ZAVPrintSupportImage")) {
    static_cast<const ZAVPrintSupportImage*>(image)->GetSupport(width, height);
  } else if (image->IsAKindOf("ZAVPrintViewerImage")) {
    const ZAVViewer* viewer = static_cast<const ZAVPrintViewerImage*>(image)->GetViewer();
    float third = 0.f, factor = 0.f;
    if (!viewer || !viewer->GetSupport(width, height, third, factor)) return false;
  } else {
    return false;
  }
  return width > 0.f && height > 0.f;
}

void l_ZAVPrintDialog::cb_PageSetup(ZAVCommand*, ZAVNotification*, void*) {
  ZAVDlgHelpers::SetBusyCursor();
  if (_envelope) {
    _pageSetupDialog = new ZAVPrintPageSetupDialog(_envelope, "PageSetup", CurrentPrinter(), kSubDialogStyle);
    _pageSetupDialog->SetFather(this);
    AddAnalyseNotificationCB(_pageSetupDialog, _pageSetupDialog->GetDiaOKNotification(),
                             &l_ZAVPrintDialog::cb_PageSetupOK, nullptr);
    AddAnalyseNotificationCB(_pageSetupDialog, ZAVPrintPageSetupDialog::GetCheckImageFormatNotification(),
                             &l_ZAVPrintDialog::cb_PageSetupOK, nullptr);
  }
  // The last page setup may have closed itself (Cancel) since it was made.
  if (!ZAVCommand::IsAlive(_pageSetupDialog)) {
    _pageSetupDialog = nullptr;
    return;
  }
  float left, right, top, bottom;
  _parameters.GetMargins(left, right, top, bottom);
  _pageSetupDialog->SetMargins(left, right, top, bottom);
  _pageSetupDialog->SetCurrentForm(_parameters.GetCurrentForm());
  // A rasterised print is checked at the custom DPI, or at the resolutions its
  // quality gives the current image's support.
  if (const ZAVPrintVisuParameters* visu = _parameters.GetVisuParameters(); visu && visu->GetPrintRenderMode() == 2) {
    float width = 0.f, height = 0.f, dpiX = 0.f, dpiY = 0.f;
    if (_parameters.GetUseCustomQuality())
      _pageSetupDialog->SetDataForResolutionCheck(_parameters.GetDPI(), 1);
    else if (CurrentImageSupport(width, height) &&
             GetResolutionSupport(_parameters.GetQuality(), width, height, dpiX, dpiY))
      _pageSetupDialog->SetDataForDpiCheck(dpiX, dpiY, 1);
  }
  if (_manager)
    _pageSetupDialog->SetImageFormatState(ZAVDlgHelpers::CheckState(_parameters.GetImageFormatUse() == 1),
                                          _manager->GetCurrentImageWidth(), _manager->GetCurrentImageHeight());
  _pageSetupDialog->SetVisibility(ZAVDlgShow);
}

int l_ZAVPrintDialog::CheckPageSetupForm(const ZAVPrintForm& form, float left, float right, float top, float bottom) {
  const int broken = BrokenMarginRule(form, left, right, top, bottom);
  if (broken >= 0) {
    const MarginRule& rule = kMarginRules[broken];
    ZAVDlgHelpers::ShowBox(_envelope, "MarginsError", kErrorBoxStyle,
                           ZAVDlgHelpers::Text(_envelope, rule.key, rule.text), "Error");
    return 0;
  }
  const ZAVPrinter* printer = CurrentPrinter();
  if (!printer) return 1;
  if (printer->IsDriverUnix()) {
    const ZAVPrintForm& max = printer->GetMaxForm();
    if (form.GetWidth() > max.GetWidth() || form.GetHeight() > max.GetHeight()) {
      const ZAVUnicodeString name = max.GetUnicodeName();
      ZAVDlgHelpers::ShowBox(
          _envelope, "FormSizeWarning", kWarningBoxStyle,
          ZAVDlgHelpers::Text(_envelope, "FormSizeWarning.PText", ZAVUnicodeString(kFormSizeDefault) + "/p1", &name),
          "Warning");
    }
  } else if (!printer->IsExternal()) {
    const ZAVListValZAVPrintForm& forms = printer->GetFormsList();
    bool fits = false;
    for (int i = 1; i <= forms.Size() && !fits; ++i)
      fits = forms[i].GetWidth() >= form.GetWidth() && forms[i].GetHeight() >= form.GetHeight();
    if (!fits)
      ZAVDlgHelpers::ShowBox(_envelope, "FormSizeWarning", kWarningBoxStyle,
                             ZAVDlgHelpers::Text(_envelope, "FormSizeWarning.PText", kFormSizeDefault), "Warning");
  }
  return 1;
}

void l_ZAVPrintDialog::cb_PageSetupOK(ZAVCommand*, ZAVNotification* n, void*) {
  if (!ZAVCommand::IsAlive(_pageSetupDialog)) return;
  ZAVPrintPageSetupDialog* pageSetup = _pageSetupDialog;
  const ZAVPrintForm form = pageSetup->GetCurrentForm();
  float left = 0.f, right = 0.f, top = 0.f, bottom = 0.f;
  pageSetup->GetMargins(left, right, top, bottom);
  // Refused margins leave the page setup open for the user to correct them.
  if (!CheckPageSetupForm(form, left, right, top, bottom)) return;

  _parameters.SetMargins(left, right, top, bottom);
  if (ZAVPrinter* printer = CurrentPrinter()) {
    printer->SetDefaultForm(form);
    if (!printer->IsDriverUnix()) {
      printer->SetDefaultMargins(left, right, top, bottom);
      ZAVPrintPageSetupDialog::WriteFormToDevMode(*printer, form);
    }
  }
  if (_orientationPanel) _orientationPanel->SetCurrentForm(form);
  _parameters.SetCurrentForm(form);

  if (pageSetup->GetImageFormatState() != ZAVDlgCheck) {
    if (_positionPanel) {
      _positionPanel->SetPositionSensitity(ZAVDlgEnable);
      _positionPanel->UpdateWidgetSensitivity();
    }
    if (_orientationPanel) _orientationPanel->SetRotationSensitivity(ZAVDlgEnable);
    if (_tilingCheck) _tilingCheck->SetSensitivity(ZAVDlgEnable);
    _parameters.SetImageFormatUse(0);
  } else {
    // The image brings its own paper: it prints whole, where it stands, unturned.
    _parameters.SetImageFormatUse(1);
    _parameters.SetPosition(0.f, 0.f);
    _parameters.SetScale(1.f);
    _parameters.SetRotation(0);
    if (_orientationPanel) {
      _orientationPanel->SetRotation(0);
      _orientationPanel->SetRotationSensitivity(ZAVDlgDisable);
    }
    if (_positionPanel) {
      _positionPanel->SetMapToPaperState(2);
      _positionPanel->SetPositionSensitity(ZAVDlgDisable);
    }
    if (_tilingCheck) _tilingCheck->SetSensitivity(ZAVDlgDisable);
  }
  ComputePositionAndScale();
  ZAVPrinterManager::SetDefaultParameters(_parameters);
  if (_tilingCheck && _tilingCheck->GetState() == ZAVDlgCheck) InitTileParameters();
  // The image-format check applies at once and leaves the page setup open; its OK closes it.
  if (n && n->IsAKindOf("ZAVDlgDiaOKNotification")) {
    pageSetup->RequestDelayedDestruction();
    _pageSetupDialog = nullptr;
  }
}

void l_ZAVPrintDialog::cb_Options(ZAVCommand*, ZAVNotification*, void*) {
  if (!_envelope) return;
  ZAVDlgHelpers::SetBusyCursor();
  // A 3D viewer capturing in tiles offers the capture layouts: 3 for a selection.
  int layoutMode = 0;
  if (ZAVIsEnvSet("CAPTURE_WITHOUT_TILING") && _viewer && _viewer->IsAKindOf(ZAV3DViewer::ClassName())) {
    int columns, rows;
    static_cast<ZAV3DViewer*>(_viewer)->GetMain3DViewpoint().GetCaptureGrid(columns, rows);
    if (columns >= 1 && rows >= 1) layoutMode = _areaFrame && _areaFrame->GetAreaMode() == 2 ? 3 : 2;
  }
  _optionsDialog = new ZAVPrintOptionsDialog(_envelope, "Options", _manager ? _manager->GetCurrentImage() : nullptr,
                                             _parameters, kSubDialogStyle, layoutMode);
  _optionsDialog->SetFather(this);
  _optionsDialog->SetVisibility(ZAVDlgShow);
  AddAnalyseNotificationCB(_optionsDialog, _optionsDialog->GetDiaOKNotification(), &l_ZAVPrintDialog::cb_OptionsOK,
                           nullptr);
}
