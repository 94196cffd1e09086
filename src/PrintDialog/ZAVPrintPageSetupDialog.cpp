// The page setup dialog: paper form, margins, defaults and the image's own format,
// with the raster check of that format; what its OK writes into a system printer's
// device mode; and the small dialogs' shared closing callback.
#include "ZAVPrintPageSetupDialog.h"
#include "ZAVCheckFailure.h"
#include "ZAVDlgHelpers.h"
#include "ZAVEnvironment.h"
#include "ZAVPrintFormDialog.h"
#include "ZAVPrintMarginsDialog.h"
#include "ZAVPrintModifyNotificationInstances.h"
#include "ZAVPrintNumbers.h"
#include "ZAVPrintResolution.h"
#include "ZAVPrinter.h"
#include "ZAVWinSpooler.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

ZAV_IMPLEMENT_CLASS(ZAVPrintPageSetupDialog, ZAVDlgDialog, "Velorin")

namespace {
constexpr const char* kCatalog = "ZAVPrintPageSetupDialog";
constexpr uint64_t kWindowStyle = 0xc0e00;
constexpr const char* kShortHelpDefault = "Set the paper size to the image size";
constexpr const char* kLimitationDefault = "Invalid option : the image dimensions are too large.";
constexpr const char* kLimitationCustomDefault =
    "Invalid option : the image dimensions are too large. Please choose first a custom rendering quality with a "
    "maximum dpi value of /p1";
enum CheckMode { kNoCheck = 0, kDpiCheck = 1, kResolutionCheck = 2 };

// An image side the image-format form can be made of (NaN, infinities and sizes
// not above 0 are not).
bool UsableSide(float mm) { return std::isfinite(mm) && mm > 0.f; }
}  // namespace

ZAVPrintPageSetupDialog::ZAVPrintPageSetupDialog(ZAVDialog* parent, const ZAVString& name, ZAVPrinter* printer,
                                                 uint64_t)
    : ZAVDlgDialog(parent, name, kWindowStyle), _printer(printer) {
  CloseOnCancel(this);

  _paper = new ZAVPrintFormDialog(this, "Paper", _printer, 0);
  _defaults = new ZAVDlgPushButton(this, "Defaults");
  AddAnalyseNotificationCB(_defaults, _defaults->GetPushBActivateNotification(),
                           &ZAVPrintPageSetupDialog::cb_Defaults, nullptr);
  _margins = new ZAVPrintMarginsDialog(this, "Margins", 0, ZAVPrintMarginsDialog::OneColumn);
  _imageFormat = new ZAVDlgCheckButton(this, "ImageFormat");
  _imageFormat->SetShortHelp(ImageFormatShortHelp());
  AddAnalyseNotificationCB(_imageFormat, _imageFormat->GetChkBModifyNotification(),
                           &ZAVPrintPageSetupDialog::cb_ImageFormat, nullptr);
  CreateLayout();
}

ZAVPrintPageSetupDialog::~ZAVPrintPageSetupDialog() {
  // The toolkit destroys the controls with the window; the printer is not ours.
  _paper = nullptr;
  _margins = nullptr;
  _defaults = nullptr;
  _imageFormat = nullptr;
  _printer = nullptr;
}

ZAVString ZAVPrintPageSetupDialog::GetResourceFilename(int level) const {
  return level <= 0 ? ZAVString("ZAVPrintPageSetupDialog") : ZAVDlgDialog::GetResourceFilename(level - 1);
}

void ZAVPrintPageSetupDialog::CreateLayout() {
  // First column: the check, the paper, the button; the margins beside the paper.
  _imageFormat->SetGridConstraints(0, 0);
  _paper->SetGridConstraints(1, 0);
  _defaults->SetGridConstraints(2, 0);
  _margins->SetGridConstraints(1, 1);
}

// ---------------------------------------------------------------- values

void ZAVPrintPageSetupDialog::SetMargins(float left, float right, float top, float bottom) {
  if (_margins) _margins->SetMargins(left, right, top, bottom);
}

void ZAVPrintPageSetupDialog::GetMargins(float& left, float& right, float& top, float& bottom) const {
  if (_margins) _margins->GetMargins(left, right, top, bottom);
}

void ZAVPrintPageSetupDialog::SetCurrentForm(const ZAVPrintForm& form) {
  if (_paper) _paper->SetCurrentForm(form);
}

const ZAVPrintForm& ZAVPrintPageSetupDialog::GetCurrentForm() const {
  static const ZAVPrintForm none;
  return _paper ? _paper->GetCurrentForm() : none;
}

void ZAVPrintPageSetupDialog::SetDataForDpiCheck(float dpiX, float dpiY, unsigned char checkFlag) {
  _dpiX = dpiX;
  _dpiY = dpiY;
  _rasterCheck = checkFlag;
  _checkMode = kDpiCheck;
}

void ZAVPrintPageSetupDialog::SetDataForResolutionCheck(int resolution, unsigned char checkFlag) {
  _resolution = resolution;
  _rasterCheck = checkFlag;
  _checkMode = kResolutionCheck;
}

unsigned long ZAVPrintPageSetupDialog::GetImageFormatState() const {
  return _imageFormat ? _imageFormat->GetState() : ZAVDlgUncheck;
}

ZAVNotification* ZAVPrintPageSetupDialog::GetCheckImageFormatNotification() {
  return GetZAVPrintCheckImageFormNotificationInstance();
}

// ---------------------------------------------------------------- image format

ZAVPrintForm ZAVPrintPageSetupDialog::ImageFormatForm() const {
  const int orientation = _printer ? _printer->GetDefaultForm().GetOrientation() : 0;
  ZAVPrintForm form(ZAVUnicodeString("USER"), std::min(_imageWidth, _imageHeight), std::max(_imageWidth, _imageHeight),
                    0, orientation);
  if (!_printer) return form;
  const ZAVListValZAVPrintForm& forms = _printer->GetFormsList();
  if (const int similar = ZAVPrintForm::GetSimilarFormat(form, forms)) {
    // The printer's form of that size, fed as the default form is.
    ZAVPrintForm match = forms[similar];
    match.SetOrientation(orientation);
    return match;
  }
  return form;
}

void ZAVPrintPageSetupDialog::SetFramesSensitivity(unsigned long sensitivity) {
  _paper->SetSensitivity(sensitivity);
  _margins->SetSensitivity(sensitivity);
  _defaults->SetSensitivity(sensitivity);
}

void ZAVPrintPageSetupDialog::SetImageFormatState(unsigned long state, float imageWidth, float imageHeight) {
  if (!_imageFormat) return;
  // A size that is not finite is no size: such an image is one without size, and no
  // form is ever made of it.
  _imageWidth = std::isfinite(imageWidth) ? imageWidth : 0.f;
  _imageHeight = std::isfinite(imageHeight) ? imageHeight : 0.f;
  _imageFormat->SetState(state, 0);
  if (!_paper || !_margins || !_defaults) return;
  if (_imageFormat->GetState() == ZAVDlgCheck) {
    if (_printer) _paper->SetCurrentForm(ImageFormatForm());
    SetFramesSensitivity(ZAVDlgDisable);
  } else {
    SetFramesSensitivity(ZAVDlgEnable);
    RasterCheck();
  }
}

void ZAVPrintPageSetupDialog::cb_ImageFormat(ZAVCommand*, ZAVNotification*, void*) {
  if (!_printer || !_paper || !_margins || !_defaults || !_imageFormat) return;
  if (!UsableSide(_imageWidth) || !UsableSide(_imageHeight)) return;
  if (_imageFormat->GetState() == ZAVDlgCheck) {
    float left, right, top, bottom;
    _printer->GetPhysicalMargins(left, right, top, bottom);
    _margins->SetMargins(left, right, top, bottom);
    _paper->SetCurrentForm(ImageFormatForm());
    SetFramesSensitivity(ZAVDlgDisable);
    SendNotification(this, GetCheckImageFormatNotification());
  } else {
    SetFramesSensitivity(ZAVDlgEnable);
    RasterCheck();
  }
}

void ZAVPrintPageSetupDialog::cb_Defaults(ZAVCommand*, ZAVNotification*, void*) {
  if (!_printer) return;
  float left, right, top, bottom;
  _printer->GetPhysicalMargins(left, right, top, bottom);
  if (_margins) _margins->SetMargins(left, right, top, bottom);
  if (_paper) _paper->SetCurrentForm(_printer->GetDefaultForm());
}

// ---------------------------------------------------------------- raster check

ZAVUnicodeString ZAVPrintPageSetupDialog::ImageFormatShortHelp() {
  return ZAVDlgHelpers::CatalogText(kCatalog, "ImageFormatShortHelp", kShortHelpDefault);
}

ZAVUnicodeString ZAVPrintPageSetupDialog::ImageFormatLimitation(const ZAVUnicodeString* maxDpi) {
  if (maxDpi && !maxDpi->IsEmpty())
    return ZAVDlgHelpers::CatalogText(kCatalog, "UseImageFormatLimitationCustom", kLimitationCustomDefault, maxDpi, 1);
  return ZAVDlgHelpers::CatalogText(kCatalog, "UseImageFormatLimitation", kLimitationDefault);
}

void ZAVPrintPageSetupDialog::RasterCheck() {
  if (!_rasterCheck || !_imageFormat) return;
  ZAVUnicodeString message;
  if (_checkMode == kDpiCheck) {
    float proposed = 0.f;
    // A DPI that is no int (NaN, huge) is no usable resolution: the core refuses 0.
    if (!IsDPITooSmall(_imageWidth, _imageHeight, 1.f, ZAVPrintIntFromReal(_dpiX).value_or(0),
                       ZAVPrintIntFromReal(_dpiY).value_or(0), proposed))
      return;
    const int maxResolution = ZAVPrintIntFromReal(GetMaxResolution()).value_or(0);
    float atMaximum = 0.f;
    const bool tooLargeAtMaximum = IsDPITooSmall(_imageWidth, _imageHeight, 1.f, maxResolution, maxResolution, atMaximum);
    const std::optional<int> maxDpi = ZAVPrintIntFromReal(atMaximum);
    if (!tooLargeAtMaximum && maxDpi) {
      const ZAVUnicodeString n(std::to_string(*maxDpi));
      message = ImageFormatLimitation(&n);
    } else {
      message = ImageFormatLimitation(nullptr);
    }
  } else if (_checkMode == kResolutionCheck) {
    float usable = 0.f;
    if (GetResolutionInfo(_imageWidth, _imageHeight, 1.f, static_cast<float>(_resolution), usable, false, false) ==
        ZAVPrintResolutionFits)
      return;
    message = ImageFormatLimitation(nullptr);
  } else {
    return;
  }
  _imageFormat->SetSensitivity(ZAVDlgDisable);
  _imageFormat->SetShortHelp(message);
}

// ---------------------------------------------------------------- device mode

namespace {
// A length (mm) in whole tenths of a millimetre, truncated, as the device-mode block
// holds it in 16 bits: a longer paper (a roll of several metres) is held at the
// block's largest length, 32767 tenths. Empty for a length that is negative or not
// finite. The product is taken in float, as the size is held: in double, the float
// nearest a typed 297.3 mm gives 2972.99... and so one tenth less than typed.
std::optional<int> Tenths(float mm) {
  const float tenths = mm * 10.f;
  if (!std::isfinite(tenths) || tenths < 0.f) return std::nullopt;
  constexpr int kMax = std::numeric_limits<int16_t>::max();
  return tenths >= static_cast<float>(kMax) ? kMax : static_cast<int>(tenths);
}
}  // namespace

int ZAVPrintPageSetupDialog::WriteFormToDevMode(const ZAVPrinter& printer, const ZAVPrintForm& form) {
  ZAVDevMode* devMode = ZAVGetPrinterDevMode(printer);
  if (!devMode) return 0;
  const bool user = form.GetCode() == ZAVPrintFormUserCode;
  int16_t width = 0, length = 0;
  if (user) {
    const std::optional<int> tenthsWide = Tenths(form.GetWidth(0));
    const std::optional<int> tenthsLong = Tenths(form.GetHeight(0));
    if (!tenthsWide || !tenthsLong) {
      ZAVReportCheckFailure("ZAVPrintPageSetupDialog",
                            "the form " + form.GetUnicodeName().Str() + " has no size the device mode of " +
                                printer.GetDescription().Str() + " can hold: its paper is left as it was");
      return 0;
    }
    width = static_cast<int16_t>(*tenthsWide);
    length = static_cast<int16_t>(*tenthsLong);
  }
  devMode->dmFields |= ZAVDM_PAPERSIZE;
  if (!user) {
    devMode->dmFields &= ~(ZAVDM_PAPERLENGTH | ZAVDM_PAPERWIDTH);
    // Standard codes are small positive numbers; one that is not is no paper size.
    devMode->dmPaperSize = form.GetCode() > 0 && form.GetCode() <= std::numeric_limits<int16_t>::max()
                               ? static_cast<int16_t>(form.GetCode())
                               : devMode->dmPaperSize;
  } else {
    devMode->dmPaperSize = ZAVIsEnvSet("ZAVDMPAPERSIZE_ZERO") ? 0 : static_cast<int16_t>(ZAVPrintFormUserCode);
    devMode->dmFields |= ZAVDM_PAPERLENGTH | ZAVDM_PAPERWIDTH;
    devMode->dmPaperWidth = width;
    devMode->dmPaperLength = length;
  }
  if (form.GetOrientation() == 1) devMode->dmOrientation = 2;
  else if (form.GetOrientation() == 0) devMode->dmOrientation = 1;
  return 1;
}

// ---------------------------------------------------------------- shared closing

void ZAVPrintPageSetupDialog::cb_CANCEL(ZAVCommand* sender, ZAVNotification*, void*) {
  if (sender && ZAVCommand::IsAlive(sender)) sender->RequestDelayedDestruction();
}

void ZAVPrintPageSetupDialog::CloseOnCancel(ZAVDlgDialog* dialog) {
  if (!dialog) return;
  ZAVCommand::Method close = [](ZAVCommand* sender, ZAVNotification* n, void* data) { cb_CANCEL(sender, n, data); };
  dialog->AddAnalyseNotificationCB(dialog, dialog->GetDiaCANCELNotification()->IsA(), close, nullptr);
  dialog->AddAnalyseNotificationCB(dialog, dialog->GetWindCloseNotification()->IsA(), close, nullptr);
}
