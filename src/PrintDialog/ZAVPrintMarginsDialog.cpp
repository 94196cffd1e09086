// The margins frame: four length editors and the margins they hold.
#include "ZAVPrintMarginsDialog.h"
#include "ZAVPrintLengthEditor.h"

#include <utility>

namespace {
constexpr float kInitialMarginMm = 10.f;
constexpr int kEditorChars = 6;
}  // namespace

ZAVPrintMarginsDialog::ZAVPrintMarginsDialog(ZAVDialog* parent, const ZAVString& name, uint64_t style, int layout)
    : ZAVDlgFrame(parent, name, style) {
  _leftLabel = new ZAVDlgLabel(this, "Left");
  _rightLabel = new ZAVDlgLabel(this, "Right");
  _topLabel = new ZAVDlgLabel(this, "Top");
  _bottomLabel = new ZAVDlgLabel(this, "Bottom");
  // The spacers only push the first two editors away from their labels.
  _space1 = new ZAVDlgLabel(this, "Space1");
  _space1->SetTitle("     ");
  _space2 = new ZAVDlgLabel(this, "Space2");
  _space2->SetTitle("   ");

  const std::pair<ZAVPrintLengthEditor**, const char*> editors[] = {
      {&_leftEdit, "leftEdit"}, {&_rightEdit, "rightEdit"}, {&_topEdit, "topEdit"}, {&_bottomEdit, "bottomEdit"}};
  for (const auto& [edit, editName] : editors) {
    *edit = new ZAVPrintLengthEditor(this, editName);
    (*edit)->SetVisibleTextWidth(kEditorChars);
    AddAnalyseNotificationCB(*edit, (*edit)->GetEditModifyNotification(), &ZAVPrintMarginsDialog::cb_Edit, nullptr);
  }
  CreateLayout(layout);
  SetMargins(kInitialMarginMm, kInitialMarginMm, kInitialMarginMm, kInitialMarginMm);
}

ZAVPrintMarginsDialog::~ZAVPrintMarginsDialog() {
  // The toolkit destroys the controls with the frame.
  _leftLabel = _rightLabel = _topLabel = _bottomLabel = _space1 = _space2 = nullptr;
  _leftEdit = _rightEdit = _topEdit = _bottomEdit = nullptr;
}

ZAVString ZAVPrintMarginsDialog::GetResourceFilename(int level) const {
  return level <= 0 ? ZAVString("ZAVPrintMarginsDialog") : ZAVDlgFrame::GetResourceFilename(level - 1);
}

void ZAVPrintMarginsDialog::CreateLayout(int layout) {
  if (layout == OneColumn) {
    _leftLabel->SetGridConstraints(0, 0);
    _space1->SetGridConstraints(0, 1);
    _leftEdit->SetGridConstraints(0, 2);
    _rightLabel->SetGridConstraints(1, 0);
    _space2->SetGridConstraints(1, 1);
    _rightEdit->SetGridConstraints(1, 2);
    _topLabel->SetGridConstraints(2, 0);
    _topEdit->SetGridConstraints(2, 2);
    _bottomLabel->SetGridConstraints(3, 0);
    _bottomEdit->SetGridConstraints(3, 2);
  } else if (layout == TwoByTwo) {
    _leftLabel->SetGridConstraints(0, 0);
    _leftEdit->SetGridConstraints(0, 1);
    _rightLabel->SetGridConstraints(0, 2);
    _rightEdit->SetGridConstraints(0, 3);
    _topLabel->SetGridConstraints(1, 0);
    _topEdit->SetGridConstraints(1, 1);
    _bottomLabel->SetGridConstraints(1, 2);
    _bottomEdit->SetGridConstraints(1, 3);
  }
}

void ZAVPrintMarginsDialog::GetMargins(float& left, float& right, float& top, float& bottom) const {
  left = _left, right = _right, top = _top, bottom = _bottom;
}

void ZAVPrintMarginsDialog::SetMargins(float left, float right, float top, float bottom) {
  _left = left, _right = right, _top = top, _bottom = bottom;
  // Each one raises the edit step, which reads all four back from the editors.
  _leftEdit->SetValue(left, 1);
  _rightEdit->SetValue(right, 1);
  _topEdit->SetValue(top, 1);
  _bottomEdit->SetValue(bottom, 1);
  // A value the editor refused (not finite) is never kept: the kept margins are
  // what the editors hold, also when no edit step ran.
  cb_Edit(nullptr, nullptr, nullptr);
}

void ZAVPrintMarginsDialog::cb_Edit(ZAVCommand*, ZAVNotification*, void*) {
  if (!_leftEdit || !_rightEdit || !_topEdit || !_bottomEdit) return;
  _left = _leftEdit->GetValue();
  _right = _rightEdit->GetValue();
  _top = _topEdit->GetValue();
  _bottom = _bottomEdit->GetValue();
}
