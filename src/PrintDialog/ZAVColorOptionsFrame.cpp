// The colour options frame: colour mode, gamma, white pixel and text blanking.
#include "ZAVColorOptionsFrame.h"
#include "ZAVDlgHelpers.h"

#include <cmath>

// Builds a grid of colour controls and translates between their states and plain values for the
// caller. The constructor creates the controls and then places them; after that the setters write
// to the controls and the getters read from them, so the controls themselves hold the settings and
// the frame keeps no copy.
ZAV_IMPLEMENT_CLASS(ZAVColorOptionsFrame, ZAVDlgFrame, "Velorin")

namespace {
// The gamma's range: 49 steps of 0.1 between its bounds.
constexpr double kGammaMin = 0.1, kGammaMax = 5.0;
constexpr int kGammaSteps = 49;
// Serves twice: as the spinner's first value and as the answer of GetGammaValue when there is no
// spinner.
constexpr double kGammaAtStart = 1.0;

using ZAVDlgHelpers::CheckState;
using ZAVDlgHelpers::IsChecked;
}  // namespace

ZAVColorOptionsFrame::ZAVColorOptionsFrame(ZAVDialog* parent, const ZAVString& name)
    : ZAVDlgFrame(parent, name, 0xc0000) {
  CreateControls();
  CreateLayout();
}

// Only the pointers are cleared; deleting the controls here would destroy them a second time.
ZAVColorOptionsFrame::~ZAVColorOptionsFrame() {
  // The toolkit destroys the controls with the frame.
  _whitePixel = _textBlanking = nullptr;
  _trueColor = _greyScale = _monochrome = nullptr;
  _gammaSpinner = nullptr;
  _gammaLabel = nullptr;
}

// Level 0 names this class's resources and each higher level goes one class up: level 1 asks
// ZAVDlgFrame for its level 0.
ZAVString ZAVColorOptionsFrame::GetResourceFilename(int level) const {
  return level <= 0 ? ZAVString("ZAVColorOptionsFrame") : ZAVDlgFrame::GetResourceFilename(level - 1);
}

void ZAVColorOptionsFrame::CreateControls() {
  // The spinner stands for the whole set: once it exists, a second call creates nothing.
  if (_gammaSpinner) return;
  _trueColor = new ZAVDlgRadioButton(this, "TrueColor");
  _greyScale = new ZAVDlgRadioButton(this, "GreyScale");
  _monochrome = new ZAVDlgRadioButton(this, "Monochrome");
  _gammaLabel = new ZAVDlgLabel(this, "Gamma");
  _gammaSpinner = new ZAVDlgSpinner(this, "GammaSpinner", 0x40000);
  _gammaSpinner->SetFormat("%.1f");
  _gammaSpinner->SetVisibleTextWidth(4);
  _gammaSpinner->SetRange(kGammaMin, kGammaMax, kGammaSteps, 1);
  _gammaSpinner->SetCurrentValue(kGammaAtStart, 0);
  _whitePixel = new ZAVDlgCheckButton(this, "WhitePixel");
  _textBlanking = new ZAVDlgCheckButton(this, "TextBlanking");
}

void ZAVColorOptionsFrame::CreateLayout() {
  if (!_gammaSpinner) return;
  // Justification 2 holds a control to the left of its cell, 4 to the right.
  _trueColor->SetGridConstraints(0, 0, 1, 1, 2);
  _greyScale->SetGridConstraints(0, 1);
  _monochrome->SetGridConstraints(0, 2, 1, 1, 4);
  _gammaLabel->SetGridConstraints(1, 0, 1, 1, 2);
  // Starts in column 1 and spans two, so its right edge lines up with the monochrome button in
  // column 2.
  _gammaSpinner->SetGridConstraints(1, 1, 2, 1, 4);
  _whitePixel->SetGridConstraints(2, 0, 3, 1, 2);
  _textBlanking->SetGridConstraints(3, 0, 3, 1, 2);
}

ZAVPrintColorMode ZAVColorOptionsFrame::GetColorMode() const {
  if (IsChecked(_trueColor)) return 0;
  if (IsChecked(_greyScale)) return 1;
  // Monochrome is the fallback, so 2 is also the answer when no button is checked.
  return 2;
}

void ZAVColorOptionsFrame::SetColorMode(ZAVPrintColorMode mode) {
  // Any mode other than 0 and 1 selects monochrome: a stored 7 reads back as 2.
  ZAVDlgRadioButton* radio = mode == 0 ? _trueColor : mode == 1 ? _greyScale : _monochrome;
  if (radio) radio->SetState(ZAVDlgCheck, 1);
}

float ZAVColorOptionsFrame::GetGammaValue() const {
  return _gammaSpinner ? static_cast<float>(_gammaSpinner->GetValue()) : static_cast<float>(kGammaAtStart);
}

void ZAVColorOptionsFrame::SetGammaValue(float gamma) {
  // A stored gamma is outside data: one that is not a number leaves the spinner as it is.
  if (_gammaSpinner && std::isfinite(gamma)) _gammaSpinner->SetCurrentValue(gamma, 1);
}

unsigned char ZAVColorOptionsFrame::GetWhitePixel() const { return IsChecked(_whitePixel); }
unsigned char ZAVColorOptionsFrame::GetTextBlanking() const { return IsChecked(_textBlanking); }

void ZAVColorOptionsFrame::SetWhitePixel(unsigned char whitePixel) {
  if (_whitePixel) _whitePixel->SetState(CheckState(whitePixel), 1);
}

void ZAVColorOptionsFrame::SetTextBlanking(unsigned char textBlanking) {
  if (_textBlanking) _textBlanking->SetState(CheckState(textBlanking), 1);
}
