// The position panel: the map-to-paper radios, the position and size editors, the
// scale spinner and the standard-form combo, kept consistent through the image size.
#include "ZAVPrintPositionDialog.h"
#include "ZAVDlgHelpers.h"
#include "ZAVPrintForm.h"
#include "ZAVPrintLengthEditor.h"
#include "ZAVPrintModifyNotificationInstances.h"

#include <algorithm>
#include <cmath>

// Keeps a position, a scale factor and an unscaled image size as the panel's state, and translates
// each user edit into that state. A typed width or height is divided by the image's side to give
// the one scale, which is then written back to both size editors and the spinner. Setters write to
// the controls without notifying, except where SetImageSize is asked to, while the callbacks end
// in Notify once the state is settled. The image size has to be set before the size editors or the
// form combo can change the scale.
ZAV_IMPLEMENT_CLASS(ZAVPrintPositionDialog, ZAVDlgFrame, "Velorin")

namespace {
constexpr const char* kCatalog = "ZAVPrintPositionDialog";
constexpr uint64_t kSubFrameStyle = 0xc0000;
constexpr uint64_t kScaleSpinStyle = 0x40000;
constexpr uint64_t kScaleComboStyle = 0x1040000;
constexpr float kSmallestScale = 0.01f;  // what a scale of 0 or below becomes

// Keeps the stored scale above 0. A NaN would pass through the comparison, so callers test for a
// finite value first.
float Sound(float scale) { return scale <= 0.f ? kSmallestScale : scale; }
}  // namespace

// The free-format text is loaded in the initialiser list because CreateControls adds it to the
// combo, and Layout dereferences the controls that CreateControls makes.
ZAVPrintPositionDialog::ZAVPrintPositionDialog(ZAVDialog* parent, const ZAVString& name, uint64_t style,
                                               int sizeHidden)
    : ZAVDlgFrame(parent, name, style),
      _formatFreeText(ZAVDlgHelpers::CatalogText(kCatalog, "NONE", "NONE")),
      _sizeHidden(sizeHidden) {
  CreateControls();
  Layout();
}

ZAVPrintPositionDialog::~ZAVPrintPositionDialog() = default;

// Level 0 names this class's own resource, and each higher level goes one step up the base
// classes.
ZAVString ZAVPrintPositionDialog::GetResourceFilename(int level) const {
  return level <= 0 ? ZAVString("ZAVPrintPositionDialog") : ZAVDlgFrame::GetResourceFilename(level - 1);
}

ZAVNotification* ZAVPrintPositionDialog::GetModifyNotification() {
  return GetZAVPrintPositionModifyNotificationInstance();
}

void ZAVPrintPositionDialog::CreateControls() {
  _frame = new ZAVDlgFrame(this, "Frame", kSubFrameStyle);
  _editorFrame = new ZAVDlgFrame(this, "EditorFrame", kSubFrameStyle);
  _leftLabel = new ZAVDlgLabel(_editorFrame, "Left");
  _bottomLabel = new ZAVDlgLabel(_editorFrame, "Bottom");
  _widthLabel = new ZAVDlgLabel(_editorFrame, "Width");
  _heightLabel = new ZAVDlgLabel(_editorFrame, "Height");
  _scaleLabel = new ZAVDlgLabel(_frame, "Scale");
  _leftEdit = new ZAVPrintLengthEditor(_editorFrame, "leftEdit");
  _bottomEdit = new ZAVPrintLengthEditor(_editorFrame, "bottomEdit");
  _widthEdit = new ZAVPrintLengthEditor(_editorFrame, "widthEdit");
  _heightEdit = new ZAVPrintLengthEditor(_editorFrame, "heightEdit");

  _scaleSpin = new ZAVDlgSpinner(_frame, "scaleSpin", kScaleSpinStyle);
  _scaleSpin->SetFormat("%.2f %%");
  _scaleSpin->SetCurrentValue(100., 1);
  // The spinner works in percent while _scale is a factor, so 100000 stands for a factor of 1000.
  // The range admits 0, which Sound turns into 0.01, shown as 1 %.
  _scaleSpin->SetRange(0., 100000., 10000, 1);
  _scaleSpin->SetVisibleTextWidth(6);

  _scaleCombo = new ZAVDlgCombo(_frame, "scaleCombo", kScaleComboStyle);
  _scaleCombo->SetVisibleTextWidth(6);
  const ZAVListValZAVPrintForm& forms = ZAVPrintForm::GetStandardForms();
  // The form list counts from 1 and the combo's lines from 0, so form i sits on line i - 1. The
  // free-format line must stay last, since cb_ChangeComboScale recognises it by an index past the
  // forms.
  for (int i = 1; i <= forms.Size(); ++i) _scaleCombo->SetLine(forms[i].GetUnicodeName(), -1, 0x40);
  _scaleCombo->SetLine(_formatFreeText, -1, 0x40);

  _noFitting = new ZAVDlgRadioButton(_frame, "NoFitting");
  _fitInPage = new ZAVDlgRadioButton(_frame, "FitInPage");
  _fitTo = new ZAVDlgRadioButton(_frame, "FitTo");
  _fitInPage->SetState(ZAVDlgCheck, 1);

  if (_sizeHidden)
    for (ZAVDialog* control : std::initializer_list<ZAVDialog*>{_widthLabel, _heightLabel, _widthEdit, _heightEdit, _scaleCombo})
      control->SetVisibility(ZAVDlgHide);

  // Callbacks are attached last, so the starting values set above do not run handlers that use
  // controls not yet made.
  for (ZAVPrintLengthEditor* edit : {_leftEdit, _bottomEdit})
    AddAnalyseNotificationCB(edit, edit->GetEditModifyNotification(), &ZAVPrintPositionDialog::cb_ChangePosition, nullptr);
  AddAnalyseNotificationCB(_widthEdit, _widthEdit->GetEditModifyNotification(), &ZAVPrintPositionDialog::cb_ChangeWidth,
                           nullptr);
  AddAnalyseNotificationCB(_heightEdit, _heightEdit->GetEditModifyNotification(),
                           &ZAVPrintPositionDialog::cb_ChangeHeight, nullptr);
  AddAnalyseNotificationCB(_scaleSpin, _scaleSpin->GetSpinnerModifyNotification(),
                           &ZAVPrintPositionDialog::cb_ChangeScale, nullptr);
  AddAnalyseNotificationCB(_scaleCombo, _scaleCombo->GetComboSelectNotification(),
                           &ZAVPrintPositionDialog::cb_ChangeComboScale, nullptr);
  for (ZAVDlgRadioButton* radio : {_noFitting, _fitInPage, _fitTo})
    AddAnalyseNotificationCB(radio, radio->GetRadBModifyNotification(), &ZAVPrintPositionDialog::cb_MapToPaper, nullptr);
}

// Rows and columns: the radios side by side, the scale caption under "FitTo" with
// the spinner and the combo below it; left and bottom side by side in the editors'
// frame, each caption above its editor.
void ZAVPrintPositionDialog::Layout() {
  _noFitting->SetGridConstraints(0, 0);
  _fitInPage->SetGridConstraints(0, 1);
  _fitTo->SetGridConstraints(0, 2);
  _scaleLabel->SetGridConstraints(1, 2);
  _scaleSpin->SetGridConstraints(2, 2);
  _scaleCombo->SetGridConstraints(2, 3);
  _leftLabel->SetGridConstraints(0, 0);
  _leftEdit->SetGridConstraints(1, 0);
  _widthLabel->SetGridConstraints(2, 0);
  _widthEdit->SetGridConstraints(3, 0);
  _bottomLabel->SetGridConstraints(0, 1);
  _bottomEdit->SetGridConstraints(1, 1);
  _heightLabel->SetGridConstraints(2, 1);
  _heightEdit->SetGridConstraints(3, 1);
  _frame->SetGridConstraints(0, 0);
  _editorFrame->SetGridConstraints(0, 1);
}

// With no radio checked the answer is 0, the same as for _fitTo. Code 1 is also the value for
// which ZAVPrintPageLayout::Compute fits the image between the margins.
int ZAVPrintPositionDialog::GetMapToPaperState() const {
  if (_fitTo->GetState() == ZAVDlgCheck) return 0;
  if (_fitInPage->GetState() == ZAVDlgCheck) return 1;
  if (_noFitting->GetState() == ZAVDlgCheck) return 2;
  return 0;
}

void ZAVPrintPositionDialog::SetMapToPaperState(int code) {
  // An unknown code leaves the radios as they are.
  ZAVDlgRadioButton* radio = code == 0 ? _fitTo : code == 1 ? _fitInPage : code == 2 ? _noFitting : nullptr;
  if (radio) radio->SetState(ZAVDlgCheck, 1);
}

// One coordinate that is not finite rejects both, so the stored position and the editors stay in
// step.
void ZAVPrintPositionDialog::SetPosition(float x, float y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  _x = x;
  _y = y;
  _leftEdit->SetValue(x, 0);
  _bottomEdit->SetValue(y, 0);
}

// Writes with notification off, as these values would otherwise come back through the width,
// height and scale callbacks. A scale of 0.5 on an image of 200 x 100 shows 100, 50 and 50 %.
void ZAVPrintPositionDialog::ShowScaled() {
  _widthEdit->SetValue(_scale * _imageWidth, 0);
  _heightEdit->SetValue(_scale * _imageHeight, 0);
  _scaleSpin->SetCurrentValue(static_cast<double>(_scale) * 100., 0);
}

void ZAVPrintPositionDialog::SetScale(float scale) {
  // A scale that is no number never reaches the fields (a NaN would also never
  // compare equal to the stored one).
  if (!std::isfinite(scale) || scale == _scale) return;
  // A scale set here no longer comes from a standard form, so the combo goes back to the
  // free-format line. Sending the notification is left to the caller.
  _scale = Sound(scale);
  ShowScaled();
  _scaleCombo->SetSelect(_formatFreeText, 0);
}

void ZAVPrintPositionDialog::SetImageSize(float width, float height, int notify) {
  if (!std::isfinite(width) || !std::isfinite(height)) return;
  // The size is stored before the editors are written: with notify on, cb_ChangeWidth and
  // cb_ChangeHeight divide by these fields.
  _imageWidth = width;
  _imageHeight = height;
  _widthEdit->SetValue(width * _scale, notify);
  _heightEdit->SetValue(_scale * height, notify);
}

void ZAVPrintPositionDialog::SetPositionSensitity(unsigned long sensitivity) {
  for (ZAVDialog* control : std::initializer_list<ZAVDialog*>{_leftEdit, _bottomEdit, _noFitting, _fitInPage, _fitTo})
    control->SetSensitivity(sensitivity);
}

// Unfitted printing resets position and scale before the notification, so that listeners read the
// final values. The position, size and scale controls are enabled for _fitTo alone.
void ZAVPrintPositionDialog::UpdateWidgetSensitivity() {
  if (_noFitting->GetState() == ZAVDlgCheck) {
    _x = _y = 0.f;
    _leftEdit->SetValue(0.f, 0);
    _bottomEdit->SetValue(0.f, 0);
    SetScale(1.f);
  }
  const unsigned long sensitivity = _fitTo->GetState() == ZAVDlgCheck ? ZAVDlgEnable : ZAVDlgDisable;
  for (ZAVDialog* control : std::initializer_list<ZAVDialog*>{_leftEdit, _bottomEdit, _widthEdit, _heightEdit, _scaleSpin, _scaleCombo})
    control->SetSensitivity(sensitivity);
  Notify();
}

void ZAVPrintPositionDialog::Notify() { SendNotification(this, GetModifyNotification()); }

void ZAVPrintPositionDialog::cb_ChangePosition(ZAVCommand*, ZAVNotification*, void*) {
  // A length no float can hold reads as an infinity: the position stays as it was
  // rather than reach the print as one.
  const float x = _leftEdit->GetValue(), y = _bottomEdit->GetValue();
  if (std::isfinite(x) && std::isfinite(y)) {
    _x = x;
    _y = y;
  }
  Notify();
}

void ZAVPrintPositionDialog::cb_ChangeWidth(ZAVCommand*, ZAVNotification*, void*) {
  // Both sides follow one scale, so the proportions are kept: on an image of 200 x 100, a typed
  // width of 300 gives a scale of 1.5 and a height of 150. A width of 0 is skipped because it is
  // the divisor.
  if (_imageWidth != 0.f) SetScale(_widthEdit->GetValue() / _imageWidth);
  Notify();
}

void ZAVPrintPositionDialog::cb_ChangeHeight(ZAVCommand*, ZAVNotification*, void*) {
  if (_imageHeight != 0.f) SetScale(_heightEdit->GetValue() / _imageHeight);
  Notify();
}

void ZAVPrintPositionDialog::cb_ChangeScale(ZAVCommand*, ZAVNotification*, void*) {
  // Done here as well as in SetScale, which returns early when the scale is unchanged.
  _scaleCombo->SetSelect(_formatFreeText, 0);
  SetScale(static_cast<float>(_scaleSpin->GetValue() / 100.));
  Notify();
}

void ZAVPrintPositionDialog::cb_ChangeComboScale(ZAVCommand*, ZAVNotification*, void*) {
  const ZAVListValZAVPrintForm& forms = ZAVPrintForm::GetStandardForms();
  const int line = _scaleCombo->GetSelect();
  if (line < 0 || line >= forms.Size()) return;  // the format-free line
  ZAVPrintForm form = forms[line + 1];
  float formWidth = 0.f, formHeight = 0.f;
  form.GetSize(formWidth, formHeight, 0);
  float width = _imageWidth, height = _imageHeight;
  // An image wider than tall is measured turned on a portrait form: 400 x 200 on 210 x 297 is
  // taken as 200 x 400, with ratios 1.05 and 0.7425, so the scale becomes 0.7425.
  if (form.GetOrientation() == 0 && width > height) std::swap(width, height);
  // An empty image has no scale that fits it: the scale stays as it was.
  if (width > 0.f && height > 0.f) {
    const float k = std::min(formWidth / width, formHeight / height);
    if (std::isfinite(k) && k != _scale) {
      // Sets the field directly, because SetScale would move the combo off the form just chosen.
      _scale = Sound(k);
      ShowScaled();
    }
  }
  Notify();
}

void ZAVPrintPositionDialog::cb_MapToPaper(ZAVCommand*, ZAVNotification*, void*) { UpdateWidgetSensitivity(); }
