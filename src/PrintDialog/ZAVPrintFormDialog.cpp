// The paper form frame: the printer's forms and the user form, their sizes.
#include "ZAVPrintFormDialog.h"
#include "ZAVDlgHelpers.h"
#include "ZAVPrintLengthEditor.h"
#include "ZAVPrintModifyNotificationInstances.h"
#include "ZAVPrinter.h"

#include <cmath>

namespace {
constexpr const char* kUserForm = "USER";
constexpr const char* kJUSStandard = "J U.S.Standard";
constexpr uint64_t kComboStyle = 0x1040000;
constexpr uint64_t kSizeFrameStyle = 0xc0000;
constexpr uint64_t kErrorBoxStyle = 0x4140200;
constexpr int kComboChars = 16;
constexpr int kEditorChars = 6;
// Beyond this many forms the combo shows this many lines at a time.
constexpr int kComboPageLines = 10;

bool IsJUSStandard(const ZAVPrintForm& form) { return form.GetUnicodeName() == ZAVUnicodeString(kJUSStandard); }
// A size the form can take: a finite length above 0 (NaN is not one either).
bool UsableSize(float mm) { return std::isfinite(mm) && mm > 0.f; }
}  // namespace

ZAVPrintFormDialog::ZAVPrintFormDialog(ZAVDialog* parent, const ZAVString& name, ZAVPrinter* printer, uint64_t style)
    : ZAVDlgFrame(parent, name, style), _printer(printer) {
  _nameLabel = new ZAVDlgLabel(this, "Name");

  _combo = new ZAVDlgCombo(this, "Combo", kComboStyle);
  _combo->SetVisibleTextWidth(kComboChars);
  const ZAVPrintForm user(ZAVUnicodeString(kUserForm), 0.f, 0.f, 0, 0);
  _combo->SetLine(user.GetUnicodeName(), "Paper", -1, 0x40);
  if (_printer) {
    const ZAVListValZAVPrintForm& forms = _printer->GetFormsList();
    if (forms.Size() > 9) _combo->SetVisibleLineCount(kComboPageLines);
    for (const ZAVPrintForm& form : forms)
      _combo->SetLine(form.GetUnicodeName(), form.IsAnEnvelope() ? "Envelope" : "Paper", -1, 0x40);
  }
  AddAnalyseNotificationCB(_combo, _combo->GetComboSelectNotification(), &ZAVPrintFormDialog::cb_FormSelected,
                           nullptr);

  _frame = new ZAVDlgFrame(this, "Frame", kSizeFrameStyle);
  _widthLabel = new ZAVDlgLabel(_frame, "Width");
  _heightLabel = new ZAVDlgLabel(_frame, "Height");
  _widthEdit = new ZAVPrintLengthEditor(_frame, "widthEdit");
  _heightEdit = new ZAVPrintLengthEditor(_frame, "heightEdit");
  for (ZAVPrintLengthEditor* edit : {_widthEdit, _heightEdit}) {
    edit->SetVisibleTextWidth(kEditorChars);
    AddAnalyseNotificationCB(edit, edit->GetEditModifyNotification(), &ZAVPrintFormDialog::cb_SizeEdited, nullptr);
  }
  CreateLayout();
}

ZAVPrintFormDialog::~ZAVPrintFormDialog() {
  // The toolkit destroys the controls with the frame; the printer is not ours.
  _frame = nullptr;
  _nameLabel = _widthLabel = _heightLabel = nullptr;
  _widthEdit = _heightEdit = nullptr;
  _combo = nullptr;
  _printer = nullptr;
}

ZAVString ZAVPrintFormDialog::GetResourceFilename(int level) const {
  return level <= 0 ? ZAVString("ZAVPrintFormDialog") : ZAVDlgFrame::GetResourceFilename(level - 1);
}

void ZAVPrintFormDialog::CreateLayout() {
  // One column: the name, the combo, then the size frame (sharing the combo's right edge).
  _nameLabel->SetGridConstraints(0, 0);
  _combo->SetGridConstraints(1, 0);
  _frame->SetGridConstraints(2, 0);
  _widthLabel->SetGridConstraints(0, 0);
  _widthEdit->SetGridConstraints(0, 1);
  _heightLabel->SetGridConstraints(1, 0);
  _heightEdit->SetGridConstraints(1, 1);
}

void ZAVPrintFormDialog::ShowSize() {
  _widthEdit->SetValue(_currentForm.GetWidth(0), 0);
  _heightEdit->SetValue(_currentForm.GetHeight(0), 0);
}

void ZAVPrintFormDialog::SetCurrentForm(const ZAVPrintForm& form) {
  _currentForm = form;
  ShowSize();
  _combo->SetSelect(_currentForm.GetUnicodeName(), 0);
  _heightEdit->SetSensitivity(_currentForm.IsARoll() ? ZAVDlgDisable : ZAVDlgEnable);
  _widthEdit->SetSensitivity(IsJUSStandard(_currentForm) ? ZAVDlgDisable : ZAVDlgEnable);
}

void ZAVPrintFormDialog::cb_FormSelected(ZAVCommand*, ZAVNotification*, void*) {
  if (!_printer || !_combo) return;
  const int line = _combo->GetSelect();
  const ZAVListValZAVPrintForm& forms = _printer->GetFormsList();
  if (line >= 1 && line <= forms.Size()) {
    _currentForm = forms[line];
  } else if (line == 0) {
    // The user form keeps whatever else the form had and takes the size typed.
    _currentForm.SetName(ZAVUnicodeString(kUserForm));
    _currentForm.SetSize(_widthEdit->GetValue(), _heightEdit->GetValue(), 0);
  } else {
    return;
  }
  _currentForm.SetOrientation(_printer->GetDefaultForm().GetOrientation());
  _heightEdit->SetSensitivity(_currentForm.IsARoll() && line != 0 ? ZAVDlgDisable : ZAVDlgEnable);
  _widthEdit->SetSensitivity(IsJUSStandard(_currentForm) ? ZAVDlgDisable : ZAVDlgEnable);
  ShowSize();
  SendNotification(this, GetZAVPrintFormModifyNotificationInstance());
}

void ZAVPrintFormDialog::cb_SizeEdited(ZAVCommand*, ZAVNotification*, void*) {
  if (!_widthEdit || !_heightEdit) return;
  const float width = _widthEdit->GetValue();
  const float height = _heightEdit->GetValue();

  if (IsJUSStandard(_currentForm)) {
    if (width == _currentForm.GetWidth(0) && height >= JUSStandardMinHeightMm && height <= JUSStandardMaxHeightMm) {
      _currentForm.SetHeight(height, 0);
      if (_printer) {
        // The printer's maximum form takes the height at once and is saved; the
        // page setup's Cancel does not take it back.
        ZAVPrintForm maxForm = _printer->GetMaxForm();
        maxForm.SetHeight(height, 0);
        _printer->SetMaxForm(maxForm);
        _printer->SaveMaxForm();
        return;
      }
      // Without a printer the form now holds the size typed: nothing more happens below.
    } else {
      ShowError("JSizeMsgBox", "J U.S. Standard height is inferior to 55 inches and superior to 176 inches.");
      _widthEdit->SetSensitivity(ZAVDlgEnable);
    }
  }

  if (width == _currentForm.GetWidth(0) && height == _currentForm.GetHeight(0)) return;
  if (!UsableSize(width) || !UsableSize(height)) {
    ShowError("FormMsgBox", "Negative values are not allowed.");
    // Silently: with a notification the check would run again while the other
    // editor still holds the refused value, and the box would come back for ever.
    ShowSize();
    return;
  }
  _currentForm.SetSize(width, height, 0);
  _currentForm.SetName(ZAVUnicodeString(kUserForm));
  // The selection runs the form-selected step for line 0, which refreshes the
  // editors and sends the modify notification.
  _combo->SetSelect(0, 1);
}

void ZAVPrintFormDialog::ShowError(const char* boxName, const char* text) {
  ZAVDlgHelpers::ShowBox(this, boxName, kErrorBoxStyle, text, "Error");
}
