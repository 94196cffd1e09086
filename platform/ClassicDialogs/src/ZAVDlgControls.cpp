// The controls: frames, separators, labels, tab containers and pages, push, check
// and radio buttons, combos, editors and spinners.
#include "ZAVDlgControls.h"
#include "ZAVDlgInternal.h"

#include <algorithm>
#include <cmath>

ZAV_IMPLEMENT_CLASS(ZAVDlgFrame, ZAVDialog, "ClassicDialogs")
ZAV_IMPLEMENT_CLASS(ZAVDlgSeparator, ZAVDialog, "ClassicDialogs")
ZAV_IMPLEMENT_CLASS(ZAVDlgLabel, ZAVDialog, "ClassicDialogs")
ZAV_IMPLEMENT_CLASS(ZAVDlgTabContainer, ZAVDialog, "ClassicDialogs")
ZAV_IMPLEMENT_CLASS(ZAVDlgTabPage, ZAVDialog, "ClassicDialogs")
ZAV_IMPLEMENT_CLASS(ZAVDlgPushButton, ZAVDialog, "ClassicDialogs")
ZAV_IMPLEMENT_CLASS(ZAVDlgCheckButton, ZAVDialog, "ClassicDialogs")
ZAV_IMPLEMENT_CLASS(ZAVDlgRadioButton, ZAVDialog, "ClassicDialogs")
ZAV_IMPLEMENT_CLASS(ZAVDlgCombo, ZAVDialog, "ClassicDialogs")
ZAV_IMPLEMENT_CLASS(ZAVDlgEditor, ZAVDialog, "ClassicDialogs")
ZAV_IMPLEMENT_CLASS(ZAVDlgSpinner, ZAVDialog, "ClassicDialogs")
ZAV_IMPLEMENT_CLASS(ZAVDlgSelectorList, ZAVDialog, "ClassicDialogs")
ZAV_IMPLEMENT_CLASS(ZAVDlgSlider, ZAVDialog, "ClassicDialogs")
ZAV_IMPLEMENT_CLASS(ZAVDlgProgress, ZAVDialog, "ClassicDialogs")

namespace {

bool IsCheckState(const ZAVDialog* button, unsigned long state) {
  if (state == ZAVDlgCheck || state == ZAVDlgUncheck) return true;
  ZAVDlgComplain(button, "invalid state " + std::to_string(state));
  return false;
}

const char* CheckStateName(unsigned long state) { return state == ZAVDlgCheck ? "checked" : "unchecked"; }

// The first `chars` code points of a UTF-8 text.
ZAVUnicodeString CutToCodePoints(const ZAVUnicodeString& text, int chars) {
  const std::string& s = text.Str();
  int seen = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
    if (seen++ == chars) return ZAVUnicodeString(s.substr(0, i));
  }
  return text;
}

std::string Number(double value) { return ZAVUnicodeString::BuildFromNum(value, "%g").Str(); }

}  // namespace

// --- Containers and plain controls ---

ZAVDlgFrame::ZAVDlgFrame(ZAVDialog* parent, const ZAVString& name, uint64_t style) : ZAVDialog(parent, name, style) {}
ZAVString ZAVDlgFrame::GetResourceFilename(int) const { return ZAVString(); }

ZAVDlgSeparator::ZAVDlgSeparator(ZAVDialog* parent, const ZAVString& name, uint64_t style)
    : ZAVDialog(parent, name, style) {}

ZAVDlgLabel::ZAVDlgLabel(ZAVDialog* parent, const ZAVString& name, uint64_t style) : ZAVDialog(parent, name, style) {}

ZAVDlgPushButton::ZAVDlgPushButton(ZAVDialog* parent, const ZAVString& name, uint64_t style)
    : ZAVDialog(parent, name, style) {}
ZAVNotification* ZAVDlgPushButton::GetPushBActivateNotification() const {
  return ZAVDlgSharedNotification<ZAVDlgPushBActivateNotification>();
}

// --- Tabs ---

ZAVDlgTabContainer::ZAVDlgTabContainer(ZAVDialog* parent, const ZAVString& name, uint64_t style)
    : ZAVDialog(parent, name, style) {}

ZAVNotification* ZAVDlgTabContainer::GetTabSelectNotification() const {
  return ZAVDlgSharedNotification<ZAVDlgTabSelectNotification>();
}

std::vector<ZAVDlgTabPage*> ZAVDlgTabContainer::GetPages() const {
  std::vector<ZAVDlgTabPage*> pages;
  for (ZAVDialog* child : GetChildren())
    if (child->IsAKindOf(ZAVDlgTabPage::ClassName())) pages.push_back(static_cast<ZAVDlgTabPage*>(child));
  return pages;
}

ZAVDlgTabPage* ZAVDlgTabContainer::GetSelectedPage() const {
  if (_selected) return _selected;
  std::vector<ZAVDlgTabPage*> pages = GetPages();
  return pages.empty() ? nullptr : pages.front();
}

int ZAVDlgTabContainer::GetSelectedPageIndex() const {
  std::vector<ZAVDlgTabPage*> pages = GetPages();
  auto it = std::find(pages.begin(), pages.end(), GetSelectedPage());
  return it == pages.end() ? -1 : static_cast<int>(it - pages.begin());
}

void ZAVDlgTabContainer::SetSelectedPage(ZAVDlgTabPage* page, int notify) {
  if (!page || page->GetDialogParent() != this) {
    ZAVDlgComplain(this, "not a page of this container");
    return;
  }
  _selected = page;
  if (notify == 1) SendNotification(this, GetTabSelectNotification());
}

std::string ZAVDlgTabContainer::DescribeState() const {
  return "pages=" + std::to_string(GetPages().size()) + " selected=" + std::to_string(GetSelectedPageIndex());
}

ZAVDlgTabPage::ZAVDlgTabPage(ZAVDlgTabContainer* container, const ZAVString& name, uint64_t style)
    : ZAVDialog(container, name, style) {}

ZAVDlgTabPage::~ZAVDlgTabPage() {
  // While the container itself is being destroyed it is no longer a container
  // (its own destructor has run): nothing to forget then.
  ZAVDialog* parent = GetDialogParent();
  if (!parent || !parent->IsAKindOf(ZAVDlgTabContainer::ClassName())) return;
  auto* container = static_cast<ZAVDlgTabContainer*>(parent);
  if (container->_selected == this) container->_selected = nullptr;
}

std::string ZAVDlgTabPage::DescribeState() const {
  ZAVDialog* parent = GetDialogParent();
  const bool selected = parent && static_cast<ZAVDlgTabContainer*>(parent)->GetSelectedPage() == this;
  return selected ? "selected" : "";
}

// --- Buttons ---

ZAVDlgCheckButton::ZAVDlgCheckButton(ZAVDialog* parent, const ZAVString& name, uint64_t style)
    : ZAVDialog(parent, name, style) {}

ZAVNotification* ZAVDlgCheckButton::GetChkBModifyNotification() const {
  return ZAVDlgSharedNotification<ZAVDlgChkBModifyNotification>();
}

void ZAVDlgCheckButton::SetState(unsigned long state, int notify) {
  if (!IsCheckState(this, state)) return;
  _state = state;
  if (notify == 1) SendNotification(this, GetChkBModifyNotification());
}

std::string ZAVDlgCheckButton::DescribeState() const { return CheckStateName(_state); }

ZAVDlgRadioButton::ZAVDlgRadioButton(ZAVDialog* parent, const ZAVString& name, uint64_t style)
    : ZAVDialog(parent, name, style) {}

ZAVNotification* ZAVDlgRadioButton::GetRadBModifyNotification() const {
  return ZAVDlgSharedNotification<ZAVDlgRadBModifyNotification>();
}

void ZAVDlgRadioButton::SetState(unsigned long state, int notify) {
  if (!IsCheckState(this, state)) return;
  _state = state;
  if (state == ZAVDlgCheck && GetDialogParent()) {
    // Silently: a sibling's callbacks must not run for a change the user made elsewhere.
    for (ZAVDialog* sibling : GetDialogParent()->GetChildren())
      if (sibling != this && sibling->IsAKindOf(ZAVDlgRadioButton::ClassName()))
        static_cast<ZAVDlgRadioButton*>(sibling)->_state = ZAVDlgUncheck;
  }
  if (notify == 1) SendNotification(this, GetRadBModifyNotification());
}

std::string ZAVDlgRadioButton::DescribeState() const { return CheckStateName(_state); }

// --- Lines of combos and lists ---

int ZAVDlgLines::Insert(const ZAVUnicodeString& text, int pos) {
  if (pos < 0 || pos >= Count()) {
    _lines.push_back(text);
    return Count() - 1;
  }
  _lines.insert(_lines.begin() + pos, text);
  return pos;
}

int ZAVDlgLines::Get(ZAVUnicodeString& text, int pos) const {
  if (pos < 0 || pos >= Count()) return 0;
  text = _lines[static_cast<size_t>(pos)];
  return 1;
}

int ZAVDlgLines::Find(const ZAVUnicodeString& text) const {
  auto it = std::find(_lines.begin(), _lines.end(), text);
  return it == _lines.end() ? -1 : static_cast<int>(it - _lines.begin());
}

std::string ZAVDlgLines::Describe() const {
  std::string state = "lines=[";
  for (size_t i = 0; i < _lines.size(); ++i) state += (i ? "," : "") + ZAVDlgQuote(_lines[i]);
  return state + "]";
}

// --- Combo ---

ZAVDlgCombo::ZAVDlgCombo(ZAVDialog* parent, const ZAVString& name, uint64_t style) : ZAVDialog(parent, name, style) {}

ZAVNotification* ZAVDlgCombo::GetComboSelectNotification() const {
  return ZAVDlgSharedNotification<ZAVDlgComboSelectNotification>();
}

void ZAVDlgCombo::SetLine(const ZAVUnicodeString& text, int pos, int) {
  int at = _lines.Insert(text, pos);
  // The selection stays on the same text.
  if (_select >= 0 && at <= _select && at < GetLineCount() - 1) ++_select;
}

int ZAVDlgCombo::GetLine(ZAVUnicodeString& text, int pos) const { return _lines.Get(text, pos); }

void ZAVDlgCombo::ClearLine() {
  _lines.Clear();
  _select = -1;
}

void ZAVDlgCombo::SetSelect(int line, int notify) {
  if (line < 0 || line >= GetLineCount()) {
    ZAVDlgComplain(this, "invalid line " + std::to_string(line) + " of " + std::to_string(GetLineCount()));
    return;
  }
  _select = line;
  if (notify == 1) SendNotification(this, GetComboSelectNotification());
}

int ZAVDlgCombo::SetSelect(const ZAVUnicodeString& text, int notify) {
  int line = _lines.Find(text);
  if (line < 0) return 0;
  SetSelect(line, notify);
  return 1;
}

std::string ZAVDlgCombo::DescribeState() const {
  return _lines.Describe() + " select=" + (_select < 0 ? std::string("none") : std::to_string(_select));
}

// --- Editor ---

ZAVDlgEditor::ZAVDlgEditor(ZAVDialog* parent, const ZAVString& name, uint64_t style)
    : ZAVDialog(parent, name, style) {}

ZAVNotification* ZAVDlgEditor::GetEditModifyNotification() const {
  return ZAVDlgSharedNotification<ZAVDlgEditModifyNotification>();
}

void ZAVDlgEditor::SetText(const ZAVUnicodeString& text, int notify) {
  _text = _maxLength > 0 ? CutToCodePoints(text, _maxLength) : text;
  if (notify == 1) SendNotification(this, GetEditModifyNotification());
}

void ZAVDlgEditor::SetValue(double value, int notify) {
  _value = value;
  if (notify == 1) SendNotification(this, GetEditModifyNotification());
}

std::string ZAVDlgEditor::DescribeState() const {
  if (_unit) return "value=" + Number(_value) + " unit=" + std::to_string(_unit);
  return "text=" + ZAVDlgQuote(_text);
}

// --- Ranged values of spinners and sliders ---

void ZAVDlgRangedValue::SetRange(double min, double max, int steps) {
  _min = std::min(min, max);
  _max = std::max(min, max);
  _steps = steps;
  _value = std::clamp(_value, _min, _max);
}

void ZAVDlgRangedValue::Set(double value) { _value = std::clamp(value, _min, _max); }

double ZAVDlgRangedValue::NearestStep(double value) const {
  value = std::clamp(value, _min, _max);
  if (_steps < 1 || _max <= _min) return value;
  const double step = (_max - _min) / _steps;
  return std::clamp(_min + std::round((value - _min) / step) * step, _min, _max);
}

std::string ZAVDlgRangedValue::Describe() const {
  return "value=" + Number(_value) + " range=[" + Number(_min) + "," + Number(_max) + "]";
}

// --- Spinner ---

ZAVDlgSpinner::ZAVDlgSpinner(ZAVDialog* parent, const ZAVString& name, uint64_t style)
    : ZAVDialog(parent, name, style) {}

ZAVNotification* ZAVDlgSpinner::GetSpinnerModifyNotification() const {
  return ZAVDlgSharedNotification<ZAVDlgSpinnerModifyNotification>();
}

void ZAVDlgSpinner::SetCurrentValue(double value, int notify) {
  _range.Set(value);
  if (notify == 1) SendNotification(this, GetSpinnerModifyNotification());
}

ZAVUnicodeString ZAVDlgSpinner::GetDisplayedText() const {
  return ZAVUnicodeString::BuildFromNum(_range.Get(), _format.c_str());
}

std::string ZAVDlgSpinner::DescribeState() const {
  return _range.Describe() + " shown=" +
         ZAVDlgQuote(GetDisplayedText());
}

// --- Selector list ---

ZAVDlgSelectorList::ZAVDlgSelectorList(ZAVDialog* parent, const ZAVString& name, uint64_t style)
    : ZAVDialog(parent, name, style) {}

ZAVNotification* ZAVDlgSelectorList::GetListSelectNotification() const {
  return ZAVDlgSharedNotification<ZAVDlgListSelectNotification>();
}

ZAVNotification* ZAVDlgSelectorList::GetListActivateNotification() const {
  return ZAVDlgSharedNotification<ZAVDlgListActivateNotification>();
}

void ZAVDlgSelectorList::SetLine(const ZAVUnicodeString& text, int pos, int) {
  int at = _lines.Insert(text, pos);
  // The selection stays on the same texts.
  if (at < GetLineCount() - 1)
    for (int& line : _selected)
      if (line >= at) ++line;
}

void ZAVDlgSelectorList::ClearLine() {
  _lines.Clear();
  _selected.clear();
}

void ZAVDlgSelectorList::SetSelect(const int* lines, int count, int notify) {
  if (count < 0 || (count > 0 && !lines)) return;
  if (count > 1 && !IsMultipleSelection()) {
    ZAVDlgComplain(this, "several lines selected in a single-selection list");
    return;
  }
  std::vector<int> selected(lines, lines + count);
  for (int line : selected)
    if (line < 0 || line >= GetLineCount()) {
      ZAVDlgComplain(this, "invalid line " + std::to_string(line) + " of " + std::to_string(GetLineCount()));
      return;
    }
  std::sort(selected.begin(), selected.end());
  selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
  _selected = std::move(selected);
  if (notify == 1) SendNotification(this, GetListSelectNotification());
}

void ZAVDlgSelectorList::ClearSelect(int notify) { SetSelect(nullptr, 0, notify); }

int ZAVDlgSelectorList::IsSelect(int line) const {
  return std::binary_search(_selected.begin(), _selected.end(), line) ? 1 : 0;
}

std::string ZAVDlgSelectorList::DescribeState() const {
  std::string state = _lines.Describe() + " select=[";
  for (size_t i = 0; i < _selected.size(); ++i) state += (i ? "," : "") + std::to_string(_selected[i]);
  return state + "]" + (IsMultipleSelection() ? " multiple" : "");
}

// --- Slider ---

ZAVDlgSlider::ZAVDlgSlider(ZAVDialog* parent, const ZAVString& name, uint64_t style)
    : ZAVDialog(parent, name, style) {}

ZAVNotification* ZAVDlgSlider::GetSliderModifyNotification() const {
  return ZAVDlgSharedNotification<ZAVDlgSliderModifyNotification>();
}

void ZAVDlgSlider::SetCurrentValue(double value, int notify) {
  _range.Set(value);
  if (notify == 1) SendNotification(this, GetSliderModifyNotification());
}

std::string ZAVDlgSlider::DescribeState() const {
  double min, max;
  int steps;
  _range.GetRange(min, max, steps);
  return _range.Describe() + " steps=" + std::to_string(steps);
}

// --- Progress bar ---

ZAVDlgProgress::ZAVDlgProgress(ZAVDialog* parent, const ZAVString& name, uint64_t style)
    : ZAVDialog(parent, name, style) {}

void ZAVDlgProgress::SetRange(int min, int max) {
  _min = std::min(min, max);
  _max = std::max(min, max);
  _pos = std::clamp(_pos, _min, _max);
}

void ZAVDlgProgress::SetPos(int position) { _pos = std::clamp(position, _min, _max); }

std::string ZAVDlgProgress::DescribeState() const {
  return "position=" + std::to_string(_pos) + " range=[" + std::to_string(_min) + "," + std::to_string(_max) + "]";
}
