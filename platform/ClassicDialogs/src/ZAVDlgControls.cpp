// The controls: frames, separators, labels, tab containers and pages, push, check
// and radio buttons, combos, editors and spinners.
#include "ZAVDlgControls.h"
#include "ZAVDlgInternal.h"

#include <algorithm>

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
  if (!IsCheckState(this, state) || state == _state) return;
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
  if (!IsCheckState(this, state) || state == _state) return;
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

// --- Combo ---

ZAVDlgCombo::ZAVDlgCombo(ZAVDialog* parent, const ZAVString& name, uint64_t style) : ZAVDialog(parent, name, style) {}

ZAVNotification* ZAVDlgCombo::GetComboSelectNotification() const {
  return ZAVDlgSharedNotification<ZAVDlgComboSelectNotification>();
}

void ZAVDlgCombo::SetLine(const ZAVUnicodeString& text, int pos, int) {
  if (pos < 0 || pos >= GetLineCount()) {
    _lines.push_back(text);
    return;
  }
  _lines.insert(_lines.begin() + pos, text);
  // The selection stays on the same text.
  if (_select >= pos) ++_select;
}

int ZAVDlgCombo::GetLine(ZAVUnicodeString& text, int pos) const {
  if (pos < 0 || pos >= GetLineCount()) return 0;
  text = _lines[pos];
  return 1;
}

void ZAVDlgCombo::ClearLine() {
  _lines.clear();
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
  auto it = std::find(_lines.begin(), _lines.end(), text);
  if (it == _lines.end()) return 0;
  SetSelect(static_cast<int>(it - _lines.begin()), notify);
  return 1;
}

std::string ZAVDlgCombo::DescribeState() const {
  std::string state = "lines=[";
  for (size_t i = 0; i < _lines.size(); ++i) state += (i ? "," : "") + ZAVDlgQuote(_lines[i]);
  return state + "] select=" + (_select < 0 ? std::string("none") : std::to_string(_select));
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

// --- Spinner ---

ZAVDlgSpinner::ZAVDlgSpinner(ZAVDialog* parent, const ZAVString& name, uint64_t style)
    : ZAVDialog(parent, name, style) {}

ZAVNotification* ZAVDlgSpinner::GetSpinnerModifyNotification() const {
  return ZAVDlgSharedNotification<ZAVDlgSpinnerModifyNotification>();
}

void ZAVDlgSpinner::SetRange(double min, double max, int steps, int) {
  _min = std::min(min, max);
  _max = std::max(min, max);
  _steps = steps;
  _value = std::clamp(_value, _min, _max);
}

void ZAVDlgSpinner::SetCurrentValue(double value, int notify) {
  _value = std::clamp(value, _min, _max);
  if (notify == 1) SendNotification(this, GetSpinnerModifyNotification());
}

ZAVUnicodeString ZAVDlgSpinner::GetDisplayedText() const {
  return ZAVUnicodeString::BuildFromNum(_value, _format.c_str());
}

std::string ZAVDlgSpinner::DescribeState() const {
  return "value=" + Number(_value) + " range=[" + Number(_min) + "," + Number(_max) + "] shown=" +
         ZAVDlgQuote(GetDisplayedText());
}
