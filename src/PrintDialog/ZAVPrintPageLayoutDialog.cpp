// The orientation panel: the paper form shown, the rotation chosen.
#include "ZAVPrintPageLayoutDialog.h"
#include "ZAVDlgHelpers.h"
#include "ZAVPrintForm.h"

ZAV_IMPLEMENT_CLASS(ZAVPrintPageLayoutDialog, ZAVDlgFrame, "Velorin")

namespace {
// Combo lines in order: resource key, default text, rotation code.
constexpr ZAVDlgHelpers::ComboLine kLines[] = {
    {"OrientationFrame.Best.Title", "Best Rotation", 4},
    {"OrientationFrame.Rotation_0.Title", "Rotation: 0", 0},
    {"OrientationFrame.Rotation_90.Title", "Rotation: 90", 1},
    {"OrientationFrame.Rotation_180.Title", "Rotation: 180", 2},
    {"OrientationFrame.Rotation_270.Title", "Rotation: 270", 3},
};
constexpr ZAVPrintRotation kBestRotation = 4;
constexpr int kFormNameWidth = 30;  // the form's name is padded so the panel keeps its width
}  // namespace

// Builds the frame, its labels and the rotation combo, and places them in the grid, so the panel
// is complete once constructed. The form texts stay empty until SetCurrentForm is called.
ZAVPrintPageLayoutDialog::ZAVPrintPageLayoutDialog(ZAVDialog* parent, const ZAVString& name, uint64_t style, int flag)
    : ZAVDlgFrame(parent, name, style), _flag(flag) {
  _orientationFrame = new ZAVDlgFrame(this, "OrientationFrame", 0xc0000);
  _icon = new ZAVDlgLabel(_orientationFrame, "Icon");
  _formInfo = new ZAVDlgLabel(_orientationFrame, "formInfo");
  _orientationInfo = new ZAVDlgLabel(_orientationFrame, "orientationInfo");
  _blank = new ZAVDlgLabel(_orientationFrame, "Blank");
  _blank->SetTitle(" ");

  _rotation = new ZAVDlgCombo(_orientationFrame, "Rotation", 0x40000);
  _rotation->SetVisibleLineCount(5);
  _rotation->SetVisibleTextWidth(15);
  ZAVDlgHelpers::AppendLines(this, _rotation, kLines);
  // Selected before the callback is registered, so the starting choice does not run cb_Rotation.
  _rotation->SetSelect(0, 1);
  AddAnalyseNotificationCB(_rotation, _rotation->GetComboSelectNotification(), &ZAVPrintPageLayoutDialog::cb_Rotation,
                           nullptr);
  CreateLayout();
}

ZAVPrintPageLayoutDialog::~ZAVPrintPageLayoutDialog() {
  // The toolkit destroys the controls with the panel.
  _icon = _formInfo = _orientationInfo = _blank = nullptr;
  _orientationFrame = nullptr;
  _rotation = nullptr;
}

// Level 0 or less names this panel's own resources; higher levels go to the base class with the
// level lowered by one.
ZAVString ZAVPrintPageLayoutDialog::GetResourceFilename(int level) const {
  return level <= 0 ? ZAVString("ZAVPrintPageLayoutDialog") : ZAVDlgFrame::GetResourceFilename(level - 1);
}

void ZAVPrintPageLayoutDialog::CreateLayout() {
  if (!_orientationFrame) return;
  _icon->SetGridConstraints(0, 0);
  _formInfo->SetGridConstraints(0, 1);
  _orientationInfo->SetGridConstraints(1, 0, 2);
  _rotation->SetGridConstraints(2, 0, 2);
  _orientationFrame->SetGridConstraints(0, 0);
}

void ZAVPrintPageLayoutDialog::SetCurrentForm(const ZAVPrintForm& form) {
  ZAVUnicodeString name = form.GetUnicodeName();
  // A name of 2 characters gets 28 spaces to reach 30; one with 30 or more is shown unchanged.
  const int length = name.GetLengthInChar();
  if (length < kFormNameWidth) name += ZAVUnicodeString(std::string(static_cast<size_t>(kFormNameWidth - length), ' '));
  _formInfo->SetTitle(name);

  // Stays empty for an orientation other than 0 or 1, which clears the text left by an earlier
  // form.
  ZAVUnicodeString orientation;
  if (form.GetOrientation() == 0)
    orientation = ZAVDlgHelpers::Text(this, "portraitOrientation", "      Portrait");
  else if (form.GetOrientation() == 1)
    orientation = ZAVDlgHelpers::Text(this, "landscapeOrientation", "      Landscape");
  _orientationInfo->SetTitle(orientation);
  if (_icon) _icon->SetIconName(form.IsAnEnvelope() ? "Envelope" : "PaperPortrait", "", "", "");
}

void ZAVPrintPageLayoutDialog::SetRotation(ZAVPrintRotation rotation) {
  if (!_rotation) return;
  const int line = ZAVDlgHelpers::LineOf(kLines, rotation);
  if (line >= 0) _rotation->SetSelect(line, 1);
}

ZAVPrintRotation ZAVPrintPageLayoutDialog::GetRotation() const {
  return ZAVDlgHelpers::SelectedValue(_rotation, kLines, kBestRotation);
}

void ZAVPrintPageLayoutDialog::SetRotationSensitivity(unsigned long sensitivity) {
  if (_rotation) _rotation->SetSensitivity(sensitivity);
}

// The same notification that cb_Rotation sends on, so an owner can register for it on the panel
// without knowing the combo inside. It is null if there is no combo.
ZAVNotification* ZAVPrintPageLayoutDialog::GetModifyNotification() const {
  return _rotation ? _rotation->GetComboSelectNotification() : nullptr;
}

void ZAVPrintPageLayoutDialog::cb_Rotation(ZAVCommand*, ZAVNotification*, void*) {
  // Sends the combo's notification again with the panel as its sender, so that those listening to
  // the panel hear of the change.
  if (_rotation) SendNotification(this, _rotation->GetComboSelectNotification());
}
