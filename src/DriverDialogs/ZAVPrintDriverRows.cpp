// The driver dialogs' row table at work: the controls filled from the record at
// build, the fields written back at OK (ZAVPrintDriverRow.h says what each mapping
// shows and writes).
#include "ZAVPrintDriverDialog.h"

#include "ZAVDlgControls.h"
#include "ZAVDlgHelpers.h"
#include "ZAVPrintOptionRecord.h"

#include <cmath>
#include <cstring>
#include <string_view>

namespace {

using M = ZAVPrintDriverMapping;

// The first descendant of that name, depth first, that fits.
template <class Fits>
ZAVDialog* FindBelow(ZAVDialog* root, std::string_view name, const Fits& fits) {
  // Each child is tested before its own subtree, and that subtree before the next sibling. A child
  // with the right name but the wrong kind does not end the search: it goes on below that child
  // and then past it.
  for (ZAVDialog* child : root->GetChildren()) {
    if (name == child->GetName().Str() && fits(child)) return child;
    if (ZAVDialog* found = FindBelow(child, name, fits)) return found;
  }
  return nullptr;
}
bool Any(ZAVDialog*) { return true; }

bool IsBox(ZAVDialog* c) { return c->IsAKindOf(ZAVDlgCheckButton::ClassName()) || c->IsAKindOf(ZAVDlgRadioButton::ClassName()); }
bool IsCombo(ZAVDialog* c) { return c->IsAKindOf(ZAVDlgCombo::ClassName()); }
bool IsRanged(ZAVDialog* c) { return c->IsAKindOf(ZAVDlgSlider::ClassName()) || c->IsAKindOf(ZAVDlgSpinner::ClassName()); }
bool IsEditor(ZAVDialog* c) { return c->IsAKindOf(ZAVDlgEditor::ClassName()); }

// Group and Constant have no single control to look up. FillRows and WriteRows deal with both
// before they call this, so the null result does not reach a search.
bool (*KindOf(M mapping))(ZAVDialog*) {
  switch (mapping) {
    case M::Check: case M::CheckPositive: case M::CheckEquals: return &IsBox;
    case M::Line: case M::LineTimes: case M::LineCodes: return &IsCombo;
    case M::Value: return &IsRanged;
    case M::Text: return &IsEditor;
    case M::Group: case M::Constant: break;
  }
  return nullptr;
}

// Each step of the path is the first descendant of its name; the last one fits.
template <class Fits>
ZAVDialog* FindPath(ZAVDialog* root, const char* path, const Fits& fits) {
  // A null or empty path yields the root itself. There is no backtracking: once a step has taken
  // its first match, a failure further down ends the lookup with null, even if a later control of
  // the same name would have led on.
  std::string_view rest = path ? path : "";
  ZAVDialog* at = root;
  while (at && !rest.empty()) {
    const size_t slash = rest.find('/');
    const std::string_view step = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    at = rest.empty() ? FindBelow(at, step, fits) : FindBelow(at, step, Any);
  }
  return at;
}

bool Checked(ZAVDialog* box) {
  if (auto* check = dynamic_cast<ZAVDlgCheckButton*>(box)) return ZAVDlgHelpers::IsChecked(check);
  return ZAVDlgHelpers::IsChecked(dynamic_cast<ZAVDlgRadioButton*>(box));
}
void SetChecked(ZAVDialog* box, bool on) {
  const unsigned long state = ZAVDlgHelpers::CheckState(on);
  if (auto* check = dynamic_cast<ZAVDlgCheckButton*>(box)) check->SetState(state, 0);
  if (auto* radio = dynamic_cast<ZAVDlgRadioButton*>(box)) radio->SetState(state, 0);
}

double RangedValue(ZAVDialog* c) {
  if (auto* slider = dynamic_cast<ZAVDlgSlider*>(c)) return slider->GetCurrentValue();
  // Callers reach this through IsRanged, so a control that is not a slider is a spinner and the
  // static cast holds.
  return static_cast<ZAVDlgSpinner*>(c)->GetCurrentValue();
}
void SetRangedValue(ZAVDialog* c, double value) {
  if (auto* slider = dynamic_cast<ZAVDlgSlider*>(c)) return slider->SetCurrentValue(value, 0);
  static_cast<ZAVDlgSpinner*>(c)->SetCurrentValue(value, 0);
}

// A numeric field as a number (a text field counts as 0).
double Number(const ZAVPrintOptionValue& v) {
  if (const int* i = std::get_if<int>(&v)) return *i;
  if (const float* f = std::get_if<float>(&v)) return *f;
  return 0.;
}
// A number for the field's kind: an int field takes it truncated toward zero.
ZAVPrintOptionValue FieldNumber(const ZAVPrintOptionField& field, double value) {
  if (field.kind == ZAVPrintOptionKind::Float) return static_cast<float>(value);
  return static_cast<int>(value);
}

int IndexOf(std::span<const int> codes, int value) {
  for (size_t i = 0; i < codes.size(); ++i)
    if (codes[i] == value) return static_cast<int>(i);
  return -1;
}

const ZAVPrintOptionField* FindField(const ZAVBaseUnknown& record, const char* name) {
  const ZAVPrintOptionRecordInfo* info = ZAVFindPrintOptionRecord(record.IsA());
  if (!info) return nullptr;
  for (const ZAVPrintOptionField& field : *info->fields)
    if (std::strcmp(field.name, name) == 0) return &field;
  return nullptr;
}

// The line of the value in a combo of count lines, -1 when there is none.
int LineOf(const ZAVPrintDriverRow& row, int value, int count) {
  int line = -1;
  switch (row.mapping) {
    case M::Line: line = value + row.on; break;
    case M::LineTimes: line = row.on ? value / row.on : -1; break;
    case M::LineCodes: line = IndexOf(row.codes, value); if (line < 0) line = row.fallback; break;
    default: break;
  }
  // A line the combo does not have becomes -1, the fallback line included, and FillRows then
  // leaves the combo's selection alone.
  return line >= 0 && line < count ? line : -1;
}

// The value a selected line stands for; false when it stands for none.
bool ValueOfLine(const ZAVPrintDriverRow& row, int line, int& value) {
  if (line < 0) return false;
  switch (row.mapping) {
    case M::Line: value = line - row.on; return true;
    case M::LineTimes: value = line * row.on; return true;
    case M::LineCodes:
      // A combo may show more lines than there are codes; the extra ones stand for no value, so
      // the field is not written.
      if (line >= static_cast<int>(row.codes.size())) return false;
      value = row.codes[static_cast<size_t>(line)];
      return true;
    default: return false;
  }
}

}  // namespace

ZAVDialog* ZAVPrintDriverDialog::FindControl(const char* path, const char* kind) const {
  return FindPath(const_cast<ZAVPrintDriverDialog*>(this), path,
                  [kind](ZAVDialog* c) { return !kind || c->IsAKindOf(kind); });
}

// Build calls this between making the controls and connecting them. A row whose field or control
// is not found is skipped without a message, and the remaining rows are still filled.
void ZAVPrintDriverDialog::FillRows() {
  if (!_record) return;
  for (const ZAVPrintDriverRow& row : Rows()) {
    const ZAVPrintOptionField* field = FindField(*_record, row.field);
    if (!field || row.mapping == M::Constant) continue;
    const ZAVPrintOptionValue stored = field->get(*_record);
    // Boxes and combos compare whole numbers, so a stored 0.5 counts as 0 and leaves a Check box
    // off. Value rows use the full number further down.
    const int value = static_cast<int>(Number(stored));
    if (row.mapping == M::Group) {
      ZAVDialog* frame = FindPath(this, row.control, Any);
      // Each box found is set on or off, so a stored value that matches no code clears the whole
      // group. The shorter of the two lists bounds the loop.
      for (size_t i = 0; frame && i < row.boxes.size() && i < row.codes.size(); ++i)
        if (ZAVDialog* box = FindBelow(frame, row.boxes[i], IsBox)) SetChecked(box, value == row.codes[i]);
      continue;
    }
    ZAVDialog* control = FindPath(this, row.control, KindOf(row.mapping));
    if (!control) continue;
    switch (row.mapping) {
      case M::Check: SetChecked(control, value != 0); break;
      case M::CheckPositive: SetChecked(control, value > 0); break;
      case M::CheckEquals: SetChecked(control, value == row.on); break;
      case M::Line: case M::LineTimes: case M::LineCodes: {
        auto* combo = static_cast<ZAVDlgCombo*>(control);
        const int line = LineOf(row, value, combo->GetLineCount());
        if (line >= 0) combo->SetSelect(line, 0);
        break;
      }
      case M::Value: SetRangedValue(control, Number(stored)); break;
      case M::Text:
        if (const auto* text = std::get_if<ZAVUnicodeString>(&stored)) static_cast<ZAVDlgEditor*>(control)->SetText(*text, 0);
        break;
      case M::Group: case M::Constant: break;
    }
  }
}

// Reads the controls back row by row in table order. Having no record is not a failure and also
// returns 1.
int ZAVPrintDriverDialog::WriteRows() {
  if (!_record) return 1;
  for (const ZAVPrintDriverRow& row : Rows()) {
    const ZAVPrintOptionField* field = FindField(*_record, row.field);
    if (!field) continue;
    // Stays empty when the control is missing or shows no usable value; the field then keeps what
    // the record already held.
    std::optional<ZAVPrintOptionValue> written;
    if (row.mapping == M::Constant) {
      written = FieldNumber(*field, row.on);
    } else if (row.mapping == M::Group) {
      ZAVDialog* frame = FindPath(this, row.control, Any);
      // The loop stops at the first checked box in table order, so that one wins should two be
      // checked.
      for (size_t i = 0; frame && !written && i < row.boxes.size() && i < row.codes.size(); ++i) {
        ZAVDialog* box = FindBelow(frame, row.boxes[i], IsBox);
        if (box && Checked(box)) written = FieldNumber(*field, row.codes[i]);
      }
      // With the frame present but no box checked, the row's none value is written if it has one;
      // otherwise the field is left alone.
      if (!written && frame && row.none) written = FieldNumber(*field, *row.none);
    } else if (ZAVDialog* control = FindPath(this, row.control, KindOf(row.mapping))) {
      switch (row.mapping) {
        // A positive count does not survive the trip: a stored 5 checks the box and is written
        // back as 1.
        case M::Check: case M::CheckPositive: written = FieldNumber(*field, Checked(control) ? 1 : 0); break;
        // With on = 3 and off = 1, a stored 2 shows as unchecked and is written back as 1.
        case M::CheckEquals: written = FieldNumber(*field, Checked(control) ? row.on : row.off); break;
        case M::Line: case M::LineTimes: case M::LineCodes: {
          int value = 0;
          if (ValueOfLine(row, static_cast<ZAVDlgCombo*>(control)->GetSelect(), value)) written = FieldNumber(*field, value);
          break;
        }
        case M::Value: written = FieldNumber(*field, RangedValue(control)); break;
        case M::Text: written = static_cast<ZAVDlgEditor*>(control)->GetText(); break;
        case M::Group: case M::Constant: break;
      }
    }
    if (written) field->set(*_record, *written);
  }
  return 1;
}
