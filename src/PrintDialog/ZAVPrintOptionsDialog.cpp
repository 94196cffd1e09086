// The options dialog: colour, banner and logo, render mode, quality and DPI, lines.
#include "ZAVPrintOptionsDialog.h"
#include "ZAVClassReset.h"
#include "ZAVColorOptionsFrame.h"
#include "ZAVDlgHelpers.h"
#include "ZAVDlgNotify.h"
#include "ZAVEnvironment.h"
#include "ZAVPrintImage.h"
#include "ZAVPrintLengthEditor.h"
#include "ZAVPrintResolution.h"
#include "ZAVSettingRepository.h"

#include <cmath>
#include <iterator>
#include <limits>
#include <utility>

// Shared by all instances of the dialog: RememberSelectedPage writes it on OK and on Cancel, and
// LoadParameters reads it, so the next dialog opens on the tab page last used.
int ZAVPrintOptionsDialog::_selectedPage = 0;
// The folder of the last logo accepted with OK in the file box. While it is empty, cb_LogoFileName
// leaves the box's own starting folder alone.
ZAVUnicodeString ZAVPrintOptionsDialog::_currentLogoDir;

namespace {

// Gives the reset the code that puts both statics back to the values they start with; without it,
// state from one run of the class would carry over into the next.
const ZAVClassReset s_reset("ZAVPrintOptionsDialog", [] {
  ZAVPrintOptionsDialog::_selectedPage = 0;
  ZAVPrintOptionsDialog::_currentLogoDir.Empty();
});

using ZAVDlgHelpers::IsChecked;
using ZAVDlgHelpers::LineOf;
using Line = ZAVDlgHelpers::ComboLine;

// Banner positions are the lines' numbers.
constexpr Line kBannerLines[] = {
    {"None", "None", 0},
    {"TopHorizontal", "Top Horizontal", 1},
    {"BottomHorizontal", "Bottom Horizontal", 2},
    {"LeftVertical", "Left Vertical", 3},
    {"RightVertical", "Right Vertical", 4},
};

// A render mode code, not a line number: the rasterization line stands last in the table below but
// carries code 2.
constexpr ZAVPrintRenderMode kRasterMode = 2;
constexpr Line kRenderModeLines[] = {
    {"DefautMode", "Default", 0},
    {"NHRMode", "Wireframe", 1},
    {"HLRMode", "Hidden Line Removal", 4},
    {"NHRFaceMode", "Shading with Triangles", 5},
    {"HRVMode", "Dynamic Hidden Line Removal", 6},
    {"RasterMode", "Rasterization", kRasterMode},
};
// An index into kRenderModeLines, so a line inserted before the rasterization line moves it and
// this number has to follow.
constexpr int kOnScreenLine = 5;       // rasterises on the screen: "PrintOnScreen" 1
// Takes the place of the rasterization line's text while a run is recorded; the other render mode
// lines then show their default texts.
constexpr const char* kOnScreenWhileRecording = "On Screen";

// The three fixed quality lines; the custom line follows them.
constexpr Line kQualityLines[] = {
    {"LowResolution", "Low (screen)", 0},
    {"MediumResolution", "Medium", 50},
    {"HighestResolution", "Highest", 100},
};
constexpr int kQualityStep = 50;
constexpr int kCustomLine = static_cast<int>(std::size(kQualityLines));

constexpr Line kLineWidthLines[] = {
    {"Absolute", "Absolute", 0}, {"Scaled", "Scaled", 1}, {"NoThickness", "No thickness", 2}};
constexpr Line kLineTypeLines[] = {{"Absolute", "Absolute", 0}, {"Scaled", "Scaled", 1}};
constexpr Line kLineCapLines[] = {{"FlatCap", "Flat", 0}, {"SquareCap", "Square", 1}, {"RoundCap", "Round", 2}};
// Icon i belongs to cap line i.
constexpr const char* kLineCapIcons[] = {"I_FlatCap", "I_SquareCap", "I_RoundCap"};
// CreateControls walks both tables with one index, so a cap line added without its icon must stop
// the build instead of reading past the end of the icons.
static_assert(std::size(kLineCapIcons) == std::size(kLineCapLines));

// The logo file box's filters: description key, default description, pattern.
constexpr struct {
  const char* key;
  const char* text;
  const char* pattern;
} kLogoFilters[] = {
    {"LogoFileNameDialog.BMP", "Windows Bitmap (*.bmp)", "*.bmp"},
    {"LogoFileNameDialog.TIFF", "TIFF Files (*.tif)", "*.tif"},
    {"LogoFileNameDialog.JPEG", "JPEG Files (*.jpg)", "*.jpg"},
};
// The pattern the file box starts with; it is that of the second filter, not of the first.
constexpr const char* kLogoPattern = "*.tif";

// Only a placeholder: LoadParameters replaces it with the stored DPI before the constructor ends.
constexpr float kDpiAtStart = 150.f;
constexpr int kDpiSteps = 100;

constexpr const char* kPrintRepository = "Print";
constexpr const char* kPrintOnScreen = "PrintOnScreen";

// The render modes with which polyhedral hidden-line removal can be asked for.
bool AllowsHLR(ZAVPrintRenderMode mode) { return mode == 0 || mode == 4; }

unsigned long Sensitivity(bool on) { return on ? ZAVDlgEnable : ZAVDlgDisable; }
// Accepts a null control, so callers need not test for controls that were not created or are
// already cleared.
void Sensitize(ZAVDialog* control, bool on) {
  if (control) control->SetSensitivity(Sensitivity(on));
}

// Selects a line that the combo has; no line (-1 or past the end) leaves it without
// selection.
void SelectIfAny(ZAVDlgCombo* combo, int line, int notify) {
  if (combo && line >= 0 && line < combo->GetLineCount()) combo->SetSelect(line, notify);
}

// The selected line of a combo, -1 when none (or no combo).
int Selected(const ZAVDlgCombo* combo) { return combo ? combo->GetSelect() : -1; }

}  // namespace

// The order counts: the layout and LoadParameters work on controls that CreateControls has made,
// and CreateControls already reads the layout mode and the parameters set in the initializer list.
// Closing the window is handled as Cancel. The unnamed style argument is ignored in favour of a
// fixed style.
ZAVPrintOptionsDialog::ZAVPrintOptionsDialog(ZAVDialog* parent, const ZAVString& name, ZAVPrintImage* image,
                                             ZAVPrintParameters& parameters, uint64_t, int layoutMode)
    : ZAVDlgDialog(parent, name, 0x10c0e00), _image(image), _parameters(parameters), _layoutMode(layoutMode) {
  CreateControls();
  CreateLayout();
  AddAnalyseNotificationCB(this, GetDiaOKNotification(), &ZAVPrintOptionsDialog::cb_OK, nullptr);
  AddAnalyseNotificationCB(this, GetDiaCANCELNotification(), &ZAVPrintOptionsDialog::cb_CANCEL, nullptr);
  AddAnalyseNotificationCB(this, GetWindCloseNotification(), &ZAVPrintOptionsDialog::cb_CANCEL, nullptr);
  LoadParameters();
}

ZAVPrintOptionsDialog::~ZAVPrintOptionsDialog() {
  // The toolkit destroys the controls (and an open logo file box) with the dialog.
  _colorFrame = nullptr;
  _bannerFrame = nullptr;
  _container = nullptr;
  _colorPage = _bannerPage = _variousPage = nullptr;
  _bannerCombo = _lineTypeCombo = _lineWidthCombo = _lineCapCombo = _qualityCombo = _renderModeCombo = nullptr;
  _bannerEdit = _logoFileNameEdit = nullptr;
  _insertLogo = _zoomText = _defineBannerSize = _no2DPoint = nullptr;
  _bannerPosition = _lineWidthLabel = _lineTypeLabel = _lineCapLabel = _quality = _renderMode = _bannerSizeLabel =
      _qualityWarning = nullptr;
  _logoFileName = nullptr;
  _logoBox = nullptr;
  _dpiSpinner = nullptr;
  _bannerSize = nullptr;
  _ltoCheck = _hlrCheck = nullptr;
}

// Level 0 names this class's own resources. A higher level is passed to the base class less one,
// so level 1 here is the base's level 0 and the lookup climbs the class chain step by step.
ZAVString ZAVPrintOptionsDialog::GetResourceFilename(int level) const {
  return level <= 0 ? ZAVString("ZAVPrintOptionsDialog") : ZAVDlgDialog::GetResourceFilename(level - 1);
}

// Builds the three tab pages and their controls, but loads no choices: the selections come from
// LoadParameters. Combo lines go in in the order of their tables, because the selected index is
// later turned back into a code through the same table.
void ZAVPrintOptionsDialog::CreateControls() {
  // The container marks the controls as built, so a second call adds nothing.
  if (_container) return;
  // While a recorded run is captured or replayed the texts must not depend on the
  // installed resources: the banner and render-mode lines take their defaults.
  const bool recording = ZAVDlgHelpers::IsRecording();
  auto text = [this](const Line& line, bool lookUp) { return ZAVDlgHelpers::LineText(this, line, lookUp); };

  _container = new ZAVDlgTabContainer(this, "Container", 0x40000);
  _colorPage = new ZAVDlgTabPage(_container, "ColorPage");
  _bannerPage = new ZAVDlgTabPage(_container, "BannerPage");
  _variousPage = new ZAVDlgTabPage(_container, "VariousPage");

  _colorFrame = new ZAVColorOptionsFrame(_colorPage, "ColorCorrection");

  _bannerFrame = new ZAVDlgFrame(_bannerPage, "Frame", 0xc0000);
  _bannerEdit = new ZAVDlgEditor(_bannerPage, "BannerEdit");
  _bannerEdit->SetVisibleTextWidth(10);
  _bannerPosition = new ZAVDlgLabel(_bannerFrame, "BannerPosition");
  _bannerCombo = new ZAVDlgCombo(_bannerFrame, "BannerCombo", 0x200000);
  _bannerCombo->SetVisibleTextWidth(12);
  for (const Line& line : kBannerLines) _bannerCombo->SetLine(text(line, !recording), -1, 0x40);
  AddAnalyseNotificationCB(_bannerCombo, _bannerCombo->GetComboSelectNotification(),
                           &ZAVPrintOptionsDialog::cb_BannerPosition, nullptr);
  _defineBannerSize = new ZAVDlgCheckButton(_bannerFrame, "DefineBannerSize");
  AddAnalyseNotificationCB(_defineBannerSize, _defineBannerSize->GetChkBModifyNotification(),
                           &ZAVPrintOptionsDialog::cb_DefineBannerSize, nullptr);
  _bannerSizeLabel = new ZAVDlgLabel(_bannerFrame, "BannerSizeLabel");
  _bannerSize = new ZAVPrintLengthSpinner(_bannerFrame, "BannerSize");
  // Stays disabled until cb_DefineBannerSize or cb_BannerPosition finds the size check set and
  // usable.
  _bannerSize->SetSensitivity(ZAVDlgDisable);
  _insertLogo = new ZAVDlgCheckButton(_bannerFrame, "InsertLogo");
  AddAnalyseNotificationCB(_insertLogo, _insertLogo->GetChkBModifyNotification(), &ZAVPrintOptionsDialog::cb_LogoSelect,
                           nullptr);
  _logoFileNameEdit = new ZAVDlgEditor(_bannerFrame, "LogoFileNameEdit");
  _logoFileNameEdit->SetVisibleTextWidth(8);
  _logoFileName = new ZAVDlgPushButton(_bannerFrame, "LogoFileName");
  AddAnalyseNotificationCB(_logoFileName, _logoFileName->GetPushBActivateNotification(),
                           &ZAVPrintOptionsDialog::cb_LogoFileName, nullptr);

  // Layout mode 1 has no render mode choice. The combo then stays null, which is why the layout,
  // the loading and cb_RenderModeChanged test for it.
  if (_layoutMode != 1) {
    _renderMode = new ZAVDlgLabel(_variousPage, "RenderMode");
    _renderModeCombo = new ZAVDlgCombo(_variousPage, "RenderModeCombo", 0x200000);
    for (int i = 0; i < static_cast<int>(std::size(kRenderModeLines)); ++i) {
      const ZAVUnicodeString shown =
          recording && i == kOnScreenLine ? ZAVUnicodeString(kOnScreenWhileRecording) : text(kRenderModeLines[i], !recording);
      _renderModeCombo->SetLine(shown, -1, 0x40);
    }
    AddAnalyseNotificationCB(_renderModeCombo, _renderModeCombo->GetComboSelectNotification(),
                             &ZAVPrintOptionsDialog::cb_RenderModeChanged, nullptr);
  }

  _quality = new ZAVDlgLabel(_variousPage, "Quality");
  _qualityWarning = new ZAVDlgLabel(_variousPage, "QualityWarning");
  _qualityWarning->SetIconName("I_QualityWarning", "", "", "");
  // Hidden until a DPI is too high, so that showing it gives it its short help.
  _qualityWarning->SetVisibility(ZAVDlgHide);
  _qualityCombo = new ZAVDlgCombo(_variousPage, "QualityCombo", 0x200000);

  _dpiSpinner = new ZAVDlgSpinner(_variousPage, "dpiSpinner", 0x40000);
  _dpiSpinner->SetFormat("%.0f  dpi");
  _dpiSpinner->SetVisibleTextWidth(6);
  // A form without a usable size keeps the maximum DPI it has.
  const ZAVPrintForm& form = _parameters.GetCurrentForm();
  // Has to come before the spinner's range and the custom line's text, which both use the maximum
  // DPI.
  if (const std::optional<float> maxDPI = ZAVGetMaxDPI(form.GetWidth(0), form.GetHeight(0))) _maxDPI = *maxDPI;
  const float dpi = static_cast<float>(_parameters.GetDPI());
  // A stored DPI matters for the warning only when the custom quality is in use; with a fixed
  // quality line the DPI is not the one chosen.
  if (_parameters.GetUseCustomQuality()) SetWarningDisplay(dpi > _maxDPI ? ZAVDlgShow : ZAVDlgHide);
  // The top of the range is the larger of the two, so that a stored DPI above the maximum can
  // still be shown. With a maximum of 400 and a stored 600 the range is 1 to 600, and the warning
  // tells the user about the excess.
  _dpiSpinner->SetRange(1., dpi > _maxDPI ? dpi : _maxDPI, kDpiSteps, 1);
  _dpiSpinner->SetCurrentValue(kDpiAtStart, 0);
  // The DPI can be edited only with the custom line; LoadParameters and cb_QualityChanged enable
  // it.
  _dpiSpinner->SetSensitivity(ZAVDlgDisable);
  AddAnalyseNotificationCB(_dpiSpinner, _dpiSpinner->GetSpinnerModifyNotification(),
                           &ZAVPrintOptionsDialog::cb_DPIChanged, nullptr);

  for (const Line& line : kQualityLines) _qualityCombo->SetLine(text(line, true), -1, 0x40);
  // Layout mode 3 offers the fixed qualities only. A stored custom quality then finds no line, the
  // combo stays without selection, and cb_OK leaves the quality settings as they are.
  if (_layoutMode != 3) {
    ZAVUnicodeString custom;
    // With both variables set the text leaves out the DPI figure, so it does not change with the
    // size of the paper form.
    if (ZAVIsEnvSet("WRX_QTV_IN") && ZAVIsEnvSet("TestRasterHLRToHRD")) {
      custom = "Customized";
    } else {
      // Rounded down and written whole, however large (a float beyond int's range).
      const ZAVUnicodeString n = ZAVUnicodeString::BuildFromNum(std::floor(static_cast<double>(_maxDPI)), "%.0f");
      custom = ZAVDlgHelpers::Text(this, "CustomResolution", "Custom: /p1 dpi max.", &n);
    }
    // Added last, after the fixed lines, so that its index equals kCustomLine.
    _qualityCombo->SetLine(custom, -1, 0x40);
  }
  AddAnalyseNotificationCB(_qualityCombo, _qualityCombo->GetComboSelectNotification(),
                           &ZAVPrintOptionsDialog::cb_QualityChanged, nullptr);

  _lineWidthLabel = new ZAVDlgLabel(_variousPage, "LineWidthRule");
  _lineWidthCombo = new ZAVDlgCombo(_variousPage, "LineWidthCombo", 0x200000);
  for (const Line& line : kLineWidthLines) _lineWidthCombo->SetLine(text(line, true), -1, 0x40);
  _lineTypeLabel = new ZAVDlgLabel(_variousPage, "LineTypeRule");
  _lineTypeCombo = new ZAVDlgCombo(_variousPage, "LineTypeCombo", 0x200000);
  for (const Line& line : kLineTypeLines) _lineTypeCombo->SetLine(text(line, true), -1, 0x40);
  _lineCapLabel = new ZAVDlgLabel(_variousPage, "LineCapRule");
  _lineCapCombo = new ZAVDlgCombo(_variousPage, "LineCapCombo", 0x1200000);
  for (size_t i = 0; i < std::size(kLineCapLines); ++i)
    _lineCapCombo->SetLine(text(kLineCapLines[i], true), kLineCapIcons[i], -1, 0x40);

  _zoomText = new ZAVDlgCheckButton(_variousPage, "ZoomText", 0x200000);
  _ltoCheck = new ZAVDlgCheckButton(_variousPage, "LTOCheck", 0x200000);
  _hlrCheck = new ZAVDlgCheckButton(_variousPage, "HLRCheck", 0x200000);
  _no2DPoint = new ZAVDlgCheckButton(_variousPage, "No2DPoint", 0x200000);
}

// Places the controls by row and column, with an optional third number for the columns a control
// spans. It touches no values, and it does nothing before CreateControls has run.
void ZAVPrintOptionsDialog::CreateLayout() {
  if (!_container) return;
  _container->SetGridConstraints(0, 0);
  _colorFrame->SetGridConstraints(0, 0);

  _bannerEdit->SetGridConstraints(0, 0);
  _bannerFrame->SetGridConstraints(1, 0);
  _bannerPosition->SetGridConstraints(0, 0);
  _bannerCombo->SetGridConstraints(0, 1, 2);
  _defineBannerSize->SetGridConstraints(1, 0);
  _bannerSizeLabel->SetGridConstraints(1, 1);
  _bannerSize->SetGridConstraints(1, 2);
  _insertLogo->SetGridConstraints(2, 0);
  _logoFileNameEdit->SetGridConstraints(2, 1);
  _logoFileName->SetGridConstraints(2, 2);

  // Rows are counted because the first one is optional. With the render mode combo, quality is on
  // row 1, the line rules on rows 2 to 4 and the checks on row 5; without it, each of these moves
  // up by one.
  int row = 0;
  if (_renderModeCombo) {
    _renderMode->SetGridConstraints(row, 0);
    _renderModeCombo->SetGridConstraints(row, 1, 3);
    ++row;
  }
  _quality->SetGridConstraints(row, 0);
  _qualityWarning->SetGridConstraints(row, 1);
  _qualityCombo->SetGridConstraints(row, 2);
  _dpiSpinner->SetGridConstraints(row, 3);
  ++row;
  // The line width, line type and line cap each on a row of their own, their combos
  // as wide as the render mode's.
  for (auto [label, combo] : {std::pair<ZAVDialog*, ZAVDialog*>{_lineWidthLabel, _lineWidthCombo},
                              {_lineTypeLabel, _lineTypeCombo},
                              {_lineCapLabel, _lineCapCombo}}) {
    label->SetGridConstraints(row, 0);
    combo->SetGridConstraints(row, 1, 3);
    ++row;
  }
  _zoomText->SetGridConstraints(row, 0);
  _ltoCheck->SetGridConstraints(row, 1);
  _hlrCheck->SetGridConstraints(row, 2);
  _no2DPoint->SetGridConstraints(row, 3);
}

// Copies the parameters into the controls. Sensitivities are set along the way from the stored
// values; the lock for a confidential banner comes after them, since it has to override what they
// enabled.
void ZAVPrintOptionsDialog::LoadParameters() {
  if (!_container) return;
  const ZAVPrintParameters& p = _parameters;

  _colorFrame->SetColorMode(p.GetColorMode());
  _colorFrame->SetGammaValue(p.GetGammaValue());
  _colorFrame->SetWhitePixel(p.GetWhitePixel() != 0);
  _colorFrame->SetTextBlanking(p.GetTextBlanking());

  _bannerEdit->SetText(p.GetBanner(), 0);
  SelectIfAny(_bannerCombo, LineOf(kBannerLines, p.GetBannerPosition()), 1);
  // Judged by the stored position, not by the combo: a code that no line stands for selects
  // nothing but still counts as a banner that prints.
  const bool bannerOn = p.GetBannerPosition() != 0;
  Sensitize(_insertLogo, bannerOn);
  Sensitize(_defineBannerSize, bannerOn);
  // Only the disabling is done here. Whether the size pair is enabled depends on the size check as
  // well, and cb_DefineBannerSize settles that below.
  if (!bannerOn) {
    Sensitize(_bannerSizeLabel, false);
    Sensitize(_bannerSize, false);
  }

  // These values stand if the parameters leave them unchanged: no size defined, and 4 in the
  // spinner.
  unsigned char sizeDefined = 0;
  float size = 4.f;
  p.GetBannerSize(sizeDefined, size);
  // A NaN or infinite size cannot be shown or edited sensibly, so it falls back to 4.
  if (!std::isfinite(size)) size = 4.f;
  // The check's notification runs cb_DefineBannerSize, which gives the size pair its
  // sensitivity: enabled with the flag, unless the size cannot be defined at all.
  _defineBannerSize->SetState(ZAVDlgHelpers::CheckState(sizeDefined != 0), 1);
  _bannerSize->SetValue(size, 1);

  // Without a banner the logo shows as unchecked even when its visibility is stored as on, and OK
  // then stores it as off.
  const bool logo = bannerOn && p.GetLogoVisibility() != 0;
  _insertLogo->SetState(ZAVDlgHelpers::CheckState(logo), 1);
  Sensitize(_logoFileNameEdit, logo);
  Sensitize(_logoFileName, logo);
  _logoFileNameEdit->SetText(p.GetLogoFileNameUnicode(), 0);

  // A stored quality that is no code of a fixed line selects the nearest one, never
  // the custom line: OK would otherwise switch the custom quality on.
  int qualityLine = p.GetQuality() / kQualityStep;
  if (qualityLine < 0) qualityLine = 0;
  if (qualityLine > kCustomLine - 1) qualityLine = kCustomLine - 1;
  SelectIfAny(_qualityCombo, p.GetUseCustomQuality() ? kCustomLine : qualityLine, 0);

  // Comes after the quality line is selected, because a change of the DPI leads to
  // UpdateQualityWarning, which looks at that line.
  _dpiSpinner->SetCurrentValue(static_cast<double>(p.GetDPI()), 1);
  // Asks the combo instead of the stored flag: in layout mode 3 the custom line is missing, and
  // the spinner then stays disabled even if the flag is set.
  if (_qualityCombo->GetSelect() == kCustomLine) {
    _dpiSpinner->SetSensitivity(ZAVDlgEnable);
    UpdateQualityWarning();
  } else {
    SetWarningDisplay(ZAVDlgHide);
  }

  // A code that no line stands for leaves its combo without selection, and OK keeps it.
  SelectIfAny(_lineWidthCombo, LineOf(kLineWidthLines, p.GetLineWidthRuleMode()), 0);
  SelectIfAny(_lineTypeCombo, LineOf(kLineTypeLines, p.GetLineTypeRuleMode()), 0);
  SelectIfAny(_lineCapCombo, LineOf(kLineCapLines, p.GetLineCap()), 0);

  const ZAVPrintVisuParameters* visu = p.GetVisuParameters();
  // Without visualisation parameters the checks show fixed states, text zoom on and the point
  // filter off. cb_OK writes none of them back in that case.
  if (!visu) {
    _zoomText->SetState(ZAVDlgCheck, 1);
  } else {
    _zoomText->SetState(ZAVDlgHelpers::CheckState(visu->GetZoomText() >= 1), 1);
    if (_renderModeCombo) {
      const int line = LineOf(kRenderModeLines, visu->GetPrintRenderMode());
      _renderModeCombo->SetSelect(line < 0 ? 0 : line, 0);
    }
  }
  _ltoCheck->SetState(ZAVDlgHelpers::CheckState(p.GetLTOCheck() != 0), 1);
  if (visu) {
    _hlrCheck->SetState(ZAVDlgHelpers::CheckState(visu->GetHLRPolyhedric() != 0), 1);
    // Only the usability follows the mode; the check keeps its stored state even while it is
    // disabled.
    Sensitize(_hlrCheck, AllowsHLR(visu->GetPrintRenderMode()));
    _no2DPoint->SetState(ZAVDlgHelpers::CheckState(visu->GetPrintFilterElement() == 1), 1);
  } else {
    _no2DPoint->SetState(ZAVDlgUncheck, 1);
  }

  // A confidential banner stays locked: the logo and size controls enabled above for a
  // banner that prints are disabled again.
  if (p.IsBannerConfidential()) cb_BannerPosition(nullptr, nullptr, nullptr);

  const std::vector<ZAVDlgTabPage*> pages = _container->GetPages();
  // The remembered index is tested against the pages of this container; one that does not fit
  // leaves the container's own choice of page.
  if (_selectedPage >= 0 && _selectedPage < static_cast<int>(pages.size()))
    _container->SetSelectedPage(pages[static_cast<size_t>(_selectedPage)], 0);
}

// Acts only on a change between shown and hidden, and ignores any other visibility value. The
// short help is set together with the icon, so a call that repeats the current state costs no text
// lookup.
void ZAVPrintOptionsDialog::SetWarningDisplay(unsigned long visibility) {
  if (!_qualityWarning || _qualityWarning->GetVisibility() == visibility) return;
  if (visibility != ZAVDlgShow && visibility != ZAVDlgHide) return;
  _qualityWarning->SetVisibility(visibility);
  _qualityWarning->SetShortHelp(
      visibility == ZAVDlgShow ? ZAVDlgHelpers::Text(this, "WarningQuality",
                                                     "This dpi is too high in case the image covers most of the paper.")
                               : ZAVUnicodeString());
}

// The one place that weighs the quality line against the DPI; LoadParameters and the quality and
// DPI callbacks go through it. The DPI must exceed the maximum: with a maximum of 400, 400 hides
// the warning and 401 shows it, and a fixed quality line always hides it.
void ZAVPrintOptionsDialog::UpdateQualityWarning() {
  if (!_dpiSpinner) return;
  const bool tooHigh = _qualityCombo && _qualityCombo->GetSelect() == kCustomLine &&
                       _dpiSpinner->GetValue() > static_cast<double>(_maxDPI);
  SetWarningDisplay(tooHigh ? ZAVDlgShow : ZAVDlgHide);
  // Asks for a display update so that the icon's change shows at once; without an interactive
  // application there is nothing to update.
  if (ZAVInteractiveApplication* app = ZAVDlgHelpers::InteractiveApplication()) app->UpdateDisplay();
}

void ZAVPrintOptionsDialog::RememberSelectedPage() {
  // A negative index means no page is selected, and the page remembered earlier is then kept.
  if (_container && _container->GetSelectedPageIndex() >= 0) _selectedPage = _container->GetSelectedPageIndex();
}

// Writes the controls back into the parameters, then tells the parent and closes. The render mode
// is not among them, because cb_RenderModeChanged has already written it when it was chosen.
void ZAVPrintOptionsDialog::cb_OK(ZAVCommand*, ZAVNotification* n, void*) {
  if (!_container) return;
  ZAVPrintParameters& p = _parameters;
  p.SetColorMode(_colorFrame->GetColorMode());
  p.SetGammaValue(_colorFrame->GetGammaValue());
  p.SetWhitePixel(_colorFrame->GetWhitePixel());
  p.SetTextBlanking(_colorFrame->GetTextBlanking());

  // The last argument is the fallback for a combo without selection, so a stored code that no line
  // stands for survives OK. The line width, type and cap below work the same way.
  p.SetBannerPosition(ZAVDlgHelpers::SelectedValue(_bannerCombo, kBannerLines, p.GetBannerPosition()));
  p.SetBanner(_bannerEdit->GetText());
  if (_defineBannerSize) p.SetBannerSize(IsChecked(_defineBannerSize) ? 1 : 0, _bannerSize->GetValue());

  // No line chosen (a custom quality the layout does not offer) changes nothing.
  const int qualityLine = Selected(_qualityCombo);
  if (!_qualityCombo || qualityLine == kCustomLine) {
    p.SetUseCustomQuality(1);
  } else if (qualityLine >= 0) {
    p.SetQuality(qualityLine * kQualityStep);
    p.SetUseCustomQuality(0);
  }
  // The spinner's range starts at 1 and ends at the larger of the DPI and the maximum
  // DPI, which a tiny form puts beyond what an int holds: the parameters keep the
  // largest DPI they can.
  const double dpi = std::floor(_dpiSpinner->GetValue());
  // The comparison is made in double before the cast, because converting a double that an int
  // cannot hold is undefined behaviour in C++.
  p.SetDPI(dpi < static_cast<double>(std::numeric_limits<int>::max()) ? static_cast<int>(dpi)
                                                                      : std::numeric_limits<int>::max());

  p.SetLineWidthRuleMode(
      ZAVDlgHelpers::SelectedValue(_lineWidthCombo, kLineWidthLines, p.GetLineWidthRuleMode()));
  p.SetLineTypeRuleMode(
      ZAVDlgHelpers::SelectedValue(_lineTypeCombo, kLineTypeLines, p.GetLineTypeRuleMode()));
  p.SetLineCap(ZAVDlgHelpers::SelectedValue(_lineCapCombo, kLineCapLines, p.GetLineCap()));

  p.SetLogoVisibility(IsChecked(_insertLogo) ? 1 : 0);
  p.SetLogoFileNameUnicode(_logoFileNameEdit->GetText());
  // The visualisation parameters are optional; without them these three checks have nowhere to go
  // and are dropped.
  if (ZAVPrintVisuParameters* visu = p.GetVisuParameters()) {
    visu->SetZoomText(IsChecked(_zoomText) ? 1 : 0);
    visu->SetPrintFilterElement(IsChecked(_no2DPoint) ? 1 : 0);
    visu->SetHLRPolyhedric(IsChecked(_hlrCheck) ? 1 : 0);
  }
  p.SetLTOCheck(IsChecked(_ltoCheck) ? 1 : 0);

  RememberSelectedPage();
  _renderModeWritten.reset();  // confirmed
  // Sent after all parameters are written, so a parent that reads them in answer sees the new
  // values. Cancel sends the parent nothing.
  if (n) SendNotification(GetFather(), n);
  // The destruction is delayed because this call still runs inside the dialog's own notification.
  RequestDelayedDestruction();
}

// Closes without touching the colour, banner, quality and line settings, which stay in the
// controls until OK. The render mode is the exception that has to be undone here.
void ZAVPrintOptionsDialog::cb_CANCEL(ZAVCommand*, ZAVNotification*, void*) {
  RememberSelectedPage();
  // The render mode was written at once: put it back with "PrintOnScreen", so the
  // parameters and the image the print dialog shows still agree.
  if (_renderModeWritten) {
    if (ZAVPrintVisuParameters* visu = _parameters.GetVisuParameters())
      visu->SetPrintRenderMode(_renderModeWritten->renderMode);
    if (ZAVSettingRepository* repo = ZAVSettingRepository::GetRepository(kPrintRepository, 0, 1, nullptr)) {
      // An empty value means that no earlier setting could be read, so it is removed again instead
      // of being left behind as 0.
      if (_renderModeWritten->printOnScreen)
        repo->WriteSetting(kPrintOnScreen, *_renderModeWritten->printOnScreen);
      else
        repo->RemoveSetting(kPrintOnScreen);
      repo->Release();
    }
    _renderModeWritten.reset();
  }
  RequestDelayedDestruction();
}

// Runs when the user picks a position, and LoadParameters calls it directly with null arguments,
// which it does not use. The logo and size controls are usable only if a banner prints and is not
// confidential.
void ZAVPrintOptionsDialog::cb_BannerPosition(ZAVCommand*, ZAVNotification*, void*) {
  if (!_bannerCombo) return;
  const bool off = _bannerCombo->GetSelect() == 0;
  const bool locked = _parameters.IsBannerConfidential() != 0;
  const bool open = !off && !locked;
  Sensitize(_insertLogo, open);
  Sensitize(_logoFileNameEdit, open);
  Sensitize(_logoFileName, open);
  Sensitize(_defineBannerSize, open);
  // The size pair needs one condition more than the others: the size check itself must be set.
  const bool sizeOn = open && IsChecked(_defineBannerSize);
  Sensitize(_bannerSizeLabel, sizeOn);
  Sensitize(_bannerSize, sizeOn);
  // A confidential banner also locks its text and position. Nothing in this callback enables them
  // again, so the lock lasts as long as the dialog.
  if (locked) {
    Sensitize(_bannerEdit, false);
    Sensitize(_bannerCombo, false);
  }
}

// The size pair follows the check only while the check itself is enabled. LoadParameters therefore
// sets the check's sensitivity before its state: with the banner on None, a stored size flag does
// not open the size fields.
void ZAVPrintOptionsDialog::cb_DefineBannerSize(ZAVCommand*, ZAVNotification*, void*) {
  if (!_defineBannerSize) return;
  const bool on = _defineBannerSize->GetSensitivity() == ZAVDlgEnable && IsChecked(_defineBannerSize);
  Sensitize(_bannerSizeLabel, on);
  Sensitize(_bannerSize, on);
}

void ZAVPrintOptionsDialog::cb_LogoSelect(ZAVCommand*, ZAVNotification*, void*) {
  const bool on = IsChecked(_insertLogo);
  Sensitize(_logoFileNameEdit, on);
  Sensitize(_logoFileName, on);
}

// Each press makes a new file box, and _logoBox refers to the latest. The answer comes later
// through cb_FileNameOK or cb_FileNameCANCEL, which also dispose of the box.
void ZAVPrintOptionsDialog::cb_LogoFileName(ZAVCommand*, ZAVNotification*, void*) {
  ZAVDlgHelpers::SetBusyCursor();
  _logoBox = new ZAVDlgFile(this, "LogoFileNameDialog", 0x200);
  if (!_currentLogoDir.IsEmpty()) _logoBox->SetDirectory(_currentLogoDir);
  _logoBox->SetFilterPattern(kLogoPattern);
  // Descriptions and patterns are matched by index, so both arrays are filled from the same table
  // entry.
  ZAVUnicodeString descriptions[std::size(kLogoFilters)], patterns[std::size(kLogoFilters)];
  for (size_t i = 0; i < std::size(kLogoFilters); ++i) {
    descriptions[i] = ZAVDlgHelpers::Text(this, kLogoFilters[i].key, kLogoFilters[i].text);
    patterns[i] = kLogoFilters[i].pattern;
  }
  _logoBox->SetFilterStrings(descriptions, patterns, static_cast<int>(std::size(kLogoFilters)));
  _logoBox->SetOKTitle("OK");
  AddAnalyseNotificationCB(_logoBox, _logoBox->GetDiaOKNotification(), &ZAVPrintOptionsDialog::cb_FileNameOK, nullptr);
  AddAnalyseNotificationCB(_logoBox, _logoBox->GetDiaCANCELNotification(), &ZAVPrintOptionsDialog::cb_FileNameCANCEL,
                           nullptr);
  _logoBox->SetVisibility(ZAVDlgShow);
}

// Both answers act on the box that gave them (an older box still open answers for
// itself, not for the one opened last).
void ZAVPrintOptionsDialog::cb_FileNameOK(ZAVCommand* sender, ZAVNotification*, void*) {
  // The cast below is valid only for a file box, so any other sender is turned away first.
  if (!sender || !sender->IsAKindOf(ZAVDlgFile::ClassName())) return;
  auto* box = static_cast<ZAVDlgFile*>(sender);
  if (_logoFileNameEdit) _logoFileNameEdit->SetText(box->GetSelection(), 0);
  // The folder is remembered only when a file is accepted; cancelling the box keeps the earlier
  // one.
  _currentLogoDir = box->GetDirectory();
  // The pointer is cleared only if it refers to this box; a newer box that is still open stays
  // known.
  if (box == _logoBox) _logoBox = nullptr;
  box->RequestDelayedDestruction();
}

void ZAVPrintOptionsDialog::cb_FileNameCANCEL(ZAVCommand* sender, ZAVNotification*, void*) {
  if (!sender) return;
  if (sender == _logoBox) _logoBox = nullptr;
  sender->RequestDelayedDestruction();
}

void ZAVPrintOptionsDialog::cb_QualityChanged(ZAVCommand*, ZAVNotification*, void*) {
  // The fixed lines bring their own quality, so the DPI can be edited with the custom line only.
  // The warning is brought up to date afterwards, since leaving the custom line has to hide it.
  if (_dpiSpinner) Sensitize(_dpiSpinner, Selected(_qualityCombo) == kCustomLine);
  UpdateQualityWarning();
}

void ZAVPrintOptionsDialog::cb_DPIChanged(ZAVCommand*, ZAVNotification*, void*) { UpdateQualityWarning(); }

// Writes the chosen mode at once to the parameters and to the repository instead of waiting for
// OK. The values from before the first change are kept in _renderModeWritten, from which cb_CANCEL
// restores them.
void ZAVPrintOptionsDialog::cb_RenderModeChanged(ZAVCommand*, ZAVNotification*, void*) {
  ZAVPrintVisuParameters* visu = _parameters.GetVisuParameters();
  if (!_renderModeCombo || !visu) return;
  const int line = _renderModeCombo->GetSelect();
  // The line indexes kRenderModeLines below, so no selection (-1) must end here.
  if (line < 0 || line >= static_cast<int>(std::size(kRenderModeLines))) return;

  ZAVSettingRepository* repo = ZAVSettingRepository::GetRepository(kPrintRepository, 0, 1, nullptr);
  // Only the first change takes the copy. Opening with mode 0 and picking 4 and then 2 still
  // leaves 0 to go back to; a copy on each change would restore 4.
  if (!_renderModeWritten) {
    RenderModeWritten before{visu->GetPrintRenderMode(), std::nullopt};
    int onScreen = 0;
    // Stays empty when the repository or the setting is missing, which tells cb_CANCEL to remove
    // the setting.
    if (repo && repo->ReadSetting(kPrintOnScreen, onScreen)) before.printOnScreen = onScreen;
    _renderModeWritten = before;
  }
  // Not saved: the value tells the print run of this session how to rasterise.
  if (repo) repo->WriteSetting(kPrintOnScreen, 0);
  visu->SetPrintRenderMode(kRenderModeLines[line].value);
  if (line == kOnScreenLine && repo) repo->WriteSetting(kPrintOnScreen, 1);
  if (repo) repo->Release();
  // The hidden-line check must follow the mode just chosen: it is usable with codes 0 and 4 and
  // disabled with the others.
  Sensitize(_hlrCheck, AllowsHLR(kRenderModeLines[line].value));
}

void ZAVPrintOptionsDialog::cb_ChangeLTOCheck(ZAVCommand*, ZAVNotification*, void*) {
  if (_ltoCheck) _parameters.SetLTOCheck(IsChecked(_ltoCheck) ? 1 : 0);
}
