/*
 * Lets the user mix a colour with three 0 to 255 spinners and see it in a small viewer. The
 * caller's three floats are read once to start the spinners and written back only on OK, so they
 * must stay valid while the dialog is open. The viewer is not made in the constructor: it waits
 * for the black box's create notification, and until then a spinner change draws nothing.
 */
#include "ZAVPrintHPGLColorDialog.h"

ZAVPrintHPGLColorDialog::ZAVPrintHPGLColorDialog(ZAVDialog* parent, float* red, float* green, float* blue)
    : ZAVDlgDialog(parent, "HPGLColor", 0xC0E00), _results{red, green, blue} {
  static constexpr const char* kNames[3][2] = {
      {"RedLabel", "RedSpinner"}, {"GreenLabel", "GreenSpinner"}, {"BlueLabel", "BlueSpinner"}};
  for (int i = 0; i < 3; ++i) {
    new ZAVDlgLabel(this, kNames[i][0]);
    _spinners[i] = new ZAVDlgSpinner(this, kNames[i][1], 0x40000);
    _spinners[i]->SetRange(0., 255., 255);
    _spinners[i]->SetFormat("%4.0f");
    // A null pointer starts its spinner at 0 and is skipped again on OK.
    _spinners[i]->SetCurrentValue(_results[i] ? *_results[i] : 0.f, 0);
    _spinners[i]->SetVisibleTextWidth(4);
  }
  auto* frame = new ZAVDlgFrame(this, "ViewerFrame", 0xC0000);
  _box = new ZAVDlgBlackBox(frame, "WinMotifFrame");
  _box->SetRectangleDimensions(1, 1, 30, 30);

  auto on = [this](ZAVCommand* publisher, ZAVNotification* n, Method method) {
    AddAnalyseNotificationCB(publisher, n->IsA(), std::move(method), nullptr);
  };
  on(_box, _box->GetBlackBoxCreateNotification(), [this](ZAVCommand*, ZAVNotification*, void*) { CreateSwatch(); });
  on(this, GetDiaOKNotification(), [this](ZAVCommand*, ZAVNotification* n, void*) {
    // The results are stored before the father is told, so it can read them from its own handler.
    // Destruction is delayed because this handler still runs inside the dialog.
    for (int i = 0; i < 3; ++i)
      if (_results[i]) *_results[i] = static_cast<float>(_spinners[i]->GetCurrentValue());
    if (GetFather()) SendNotification(GetFather(), n);
    RequestDelayedDestruction();
  });
  Method close = [this](ZAVCommand*, ZAVNotification* n, void*) {
    if (GetFather()) SendNotification(GetFather(), n);
    RequestDelayedDestruction();
  };
  on(this, GetDiaCANCELNotification(), close);
  on(this, GetWindCloseNotification(), close);
  for (ZAVDlgSpinner* spinner : _spinners)
    on(spinner, spinner->GetSpinnerModifyNotification(), [this](ZAVCommand*, ZAVNotification*, void*) { ShowColor(); });
}

ZAVPrintHPGLColorDialog::~ZAVPrintHPGLColorDialog() = default;

ZAVString ZAVPrintHPGLColorDialog::GetResourceFilename(int level) const {
  // Level 0 or below names this class; level 2 asks the base class for its level 1.
  return level <= 0 ? ZAVString("ZAVPrintHPGLColorDialog") : ZAVDlgDialog::GetResourceFilename(level - 1);
}

void ZAVPrintHPGLColorDialog::CreateSwatch() {
  if (_swatch) return;  // made once, at the first realization
  _box->SetVisibility(ZAVDlgHide);
  _swatch = ZAVSmartPtr<ZAVViz2DWebViewer>::Adopt(new ZAVViz2DWebViewer("Viewer", 50, 25, 0));
  if (_box->GetNativeWidget() && _box->GetNativeParentWidget()) _swatch->Create(_box->GetNativeParentWidget());
  _swatch->SetGraduatedBackground(0);
  // The colour is set before the first Draw, which then already shows the spinners' values.
  SetSwatchColor();
  _swatch->Reframe();
  _swatch->Draw();
}

void ZAVPrintHPGLColorDialog::SetSwatchColor() {
  // The viewer gets components from 0 to 1: a spinner at 51 gives 51 / 255 = 0.2.
  _swatch->SetBackgroundColor(static_cast<float>(_spinners[0]->GetCurrentValue() / 255.),
                              static_cast<float>(_spinners[1]->GetCurrentValue() / 255.),
                              static_cast<float>(_spinners[2]->GetCurrentValue() / 255.), 1.f);
}

void ZAVPrintHPGLColorDialog::ShowColor() {
  if (!_swatch) return;
  SetSwatchColor();
  _swatch->Draw();
}
