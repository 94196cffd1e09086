// The controls: frames, separators, labels, tab containers and pages, push, check
// and radio buttons, combos, editors and spinners. Also the length units, and the
// showing and reading of real values that editors and spinners share.
#include "ZAVDlgControls.h"
#include "ZAVDlgInternal.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

// Holds the state of the controls in memory, checks what the program or the user gives them and
// notifies of changes. Program setters report bad input through ZAVDlgComplain and keep the old
// state, while the typed-text methods return 0 with a reason for their caller. Setters with a
// notify argument send only when it is exactly 1, and after the new state is stored, so that
// callbacks read the new value. Combos and lists share ZAVDlgLines, spinners and sliders share
// ZAVDlgRangedValue, and the DescribeState methods turn the state into text.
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
    // Bytes of the form 10xxxxxx continue a code point and are not counted, so a cut never splits
    // one. For "é1" and a limit of 1, the second byte of "é" is skipped and the cut falls at byte
    // 2, before the "1".
    if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
    if (seen++ == chars) return ZAVUnicodeString(s.substr(0, i));
  }
  return text;
}

std::string Number(double value) { return ZAVUnicodeString::BuildFromNum(value, "%g").Str(); }

std::string Trim(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  // A character other than a blank exists here, so find_last_not_of cannot return npos.
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The literal texts before and after the one conversion of a printf format
// ("%.2f %%" has the suffix "%"), trimmed.
void FormatAffixes(const std::string& format, std::string& prefix, std::string& suffix) {
  // Slot 0 collects the text before the conversion, slot 1 the text after it. A format without a
  // conversion leaves the suffix empty.
  std::string literal[2];
  int part = 0;
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') {
      literal[part] += format[i];
    } else if (i + 1 < format.size() && format[i + 1] == '%') {
      literal[part] += '%';
      ++i;
    } else {
      // Flags, width, precision and length up to the conversion letter.
      while (i + 1 < format.size() && !std::isalpha(static_cast<unsigned char>(format[i + 1]))) ++i;
      while (i + 1 < format.size() && std::strchr("hlLqjzt", format[i + 1])) ++i;
      // Lands on the conversion letter, and the loop's own ++i then passes it. In "%.2f %%" that
      // is the "f" at index 3, so the suffix starts with the blank after it.
      ++i;
      part = 1;
    }
  }
  prefix = Trim(literal[0]);
  suffix = Trim(literal[1]);
}

// Checks a value from the program: finite, else refused and reported.
bool IsFinite(const ZAVDialog* control, const char* what, double value) {
  if (std::isfinite(value)) return true;
  ZAVDlgComplain(control, std::string("non-finite ") + what + " " + Number(value) + " refused");
  return false;
}

}  // namespace

// --- Length units and real values ---

namespace {

// The factors of the units codes 43 to 52 (44 has none).
constexpr ZAVDlgLengthUnit kLengthUnits[] = {
    {43, 1., "m"},          {45, 1000., "mm"},        {46, 100., "cm"},         {47, 0.001, "km"},
    {48, 39.370078740157, "in"}, {49, 3.2808398950131, "ft"}, {50, 3.2808398950131, "ft"}, {51, 3.2808398950131, "ft"},
    {52, 3.2808398950131, "ft"}};

// Digits after the point that a shown value never exceeds.
constexpr int kMaxDecimals = 15;

// Reads a value the user typed as the control shows it: in its length unit (whose
// symbol may follow the number), else between the affixes of its format. The value
// comes back in the control's own unit (metres for lengths).
bool ReadTypedValue(const ZAVUnicodeString& text, int unit, const std::string& format, double& value,
                    std::string& why) {
  // A unit found in the table takes precedence: the format is then ignored and only the unit's
  // symbol may follow the number.
  const ZAVDlgLengthUnit* length = ZAVDlgFindLengthUnit(unit);
  std::string prefix, suffix;
  if (length) suffix = length->symbol;
  else FormatAffixes(format, prefix, suffix);
  double shown = 0.;
  if (!ZAVDlgParseReal(text.Str(), prefix, suffix, shown)) {
    why = "not a number: " + ZAVDlgQuote(text);
    return false;
  }
  // Shown values are metres times the factor, so reading divides: "25 mm" gives 25 / 1000 = 0.025.
  value = length ? shown / length->factor : shown;
  // The division can overflow even though the typed number was finite: 1e308 km divided by 0.001
  // is infinite.
  if (!std::isfinite(value)) {
    why = "out of range: " + ZAVDlgQuote(text);
    return false;
  }
  return true;
}

}  // namespace

// The result points into a static table and stays valid. Null, as for code 44, tells the callers
// that the value is not a length and is to be shown and read without conversion.
const ZAVDlgLengthUnit* ZAVDlgFindLengthUnit(int code) {
  for (const ZAVDlgLengthUnit& u : kLengthUnits)
    if (u.code == code) return &u;
  return nullptr;
}

// With a flag of 0, digits counts significant digits; with another flag it counts decimals.
// Negative digits select the short "%g" form.
std::string ZAVDlgFormatReal(double value, int unit, int digits, int flag) {
  const ZAVDlgLengthUnit* length = ZAVDlgFindLengthUnit(unit);
  const double shown = length ? value * length->factor : value;
  char text[400];  // the widest fixed form of a double (309 digits) and its decimals
  if (digits < 0 || !std::isfinite(shown)) {  // a huge value in a small unit overflows
    std::snprintf(text, sizeof text, "%g", shown);
  } else {
    int decimals = digits;
    if (flag == 0) {
      // Significant digits: those of the integer part count first.
      const double magnitude = std::fabs(shown);
      // 123.456 has floor(2.09) + 1 = 3 integer digits, so 5 digits leave 2 decimals and "123.46".
      // Below 1 the count is fixed at 1, because log10 would be negative there and minus infinity
      // for zero.
      const int integerDigits = magnitude < 1. ? 1 : static_cast<int>(std::floor(std::log10(magnitude))) + 1;
      decimals = std::max(0, digits - integerDigits);
    }
    // The cap also bounds the length: a sign, 309 digits, the point and 15 decimals fit in the
    // buffer.
    std::snprintf(text, sizeof text, "%.*f", std::min(decimals, kMaxDecimals), shown);
  }
  return length ? std::string(text) + " " + length->symbol : std::string(text);
}

// Returns 1 when the whole text was understood, else 0 with value untouched. Prefix and suffix are
// both optional in the typed text, so a bare number is accepted too.
int ZAVDlgParseReal(const std::string& typed, const std::string& prefix, const std::string& suffix, double& value) {
  std::string text = Trim(typed);
  if (!prefix.empty() && text.compare(0, prefix.size(), prefix) == 0) text = Trim(text.substr(prefix.size()));
  const char* first = text.data();
  const char* last = first + text.size();
  // from_chars accepts a leading minus but not a plus, so the plus is stepped over by hand.
  if (first != last && *first == '+') ++first;
  double number = 0.;
  // from_chars ignores the locale: the decimal separator is a point everywhere. It does not skip
  // leading blanks either, which is why the text was trimmed first.
  const auto [end, error] = std::from_chars(first, last, number);
  // The finite test is needed because from_chars also reads "inf" and "nan" as numbers.
  if (error != std::errc() || end == first || !std::isfinite(number)) return 0;
  const std::string rest = Trim(std::string(end, last));
  // Whatever follows the number must be the suffix exactly: with the suffix "mm", "12 mm" and
  // "12mm" pass while "12 cm" is refused.
  if (!rest.empty() && rest != suffix) return 0;
  value = number;
  return 1;
}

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

// Pages come in the order of the children, and other children are left out, so a page index is not
// a child index.
std::vector<ZAVDlgTabPage*> ZAVDlgTabContainer::GetPages() const {
  std::vector<ZAVDlgTabPage*> pages;
  for (ZAVDialog* child : GetChildren())
    if (child->IsAKindOf(ZAVDlgTabPage::ClassName())) pages.push_back(static_cast<ZAVDlgTabPage*>(child));
  return pages;
}

ZAVDlgTabPage* ZAVDlgTabContainer::GetSelectedPage() const {
  // Until a page is chosen the first one counts as selected. This is worked out on each call and
  // not stored, so it follows changes among the children.
  if (_selected) return _selected;
  std::vector<ZAVDlgTabPage*> pages = GetPages();
  return pages.empty() ? nullptr : pages.front();
}

// Gives -1 only for a container without pages or when the selected page is not among its children.
int ZAVDlgTabContainer::GetSelectedPageIndex() const {
  std::vector<ZAVDlgTabPage*> pages = GetPages();
  auto it = std::find(pages.begin(), pages.end(), GetSelectedPage());
  return it == pages.end() ? -1 : static_cast<int>(it - pages.begin());
}

// A page of another container is refused and the old selection stays. Selecting the current page
// again still notifies when asked.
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
  // Without this the container would keep a pointer to a destroyed page. GetSelectedPage then
  // falls back to the first page, and no notification is sent.
  if (container->_selected == this) container->_selected = nullptr;
}

std::string ZAVDlgTabPage::DescribeState() const {
  ZAVDialog* parent = GetDialogParent();
  // The cast relies on the constructor, which accepts only a tab container as parent.
  const bool selected = parent && static_cast<ZAVDlgTabContainer*>(parent)->GetSelectedPage() == this;
  return selected ? "selected" : "";
}

// --- Buttons ---

ZAVDlgCheckButton::ZAVDlgCheckButton(ZAVDialog* parent, const ZAVString& name, uint64_t style)
    : ZAVDialog(parent, name, style) {}

ZAVNotification* ZAVDlgCheckButton::GetChkBModifyNotification() const {
  return ZAVDlgSharedNotification<ZAVDlgChkBModifyNotification>();
}

// Setting the state it already has is not filtered out: with notify 1 the callbacks run again.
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
  // The group is the set of radio buttons directly under the same parent. Only checking touches
  // the siblings, so unchecking the checked button leaves the group with none checked. Siblings
  // are cleared before the notification, so a callback sees at most one checked button.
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

int ZAVDlgLines::Insert(const ZAVUnicodeString& text, int pos) { return Insert(text, ZAVString(), pos); }

int ZAVDlgLines::Insert(const ZAVUnicodeString& text, const ZAVString& icon, int pos) {
  return InsertLine({text, icon, false, {}}, pos);
}

int ZAVDlgLines::InsertColor(const ZAVUnicodeString& text, Color color, int pos) {
  // Keeps each component at two hex digits, which the eight-byte buffer in Describe relies on.
  for (int* c : {&color.red, &color.green, &color.blue}) *c = std::clamp(*c, 0, 255);
  return InsertLine({text, ZAVString(), true, color}, pos);
}

// A negative position, or one at or past the end, appends. The return value is where the line
// really went, and callers use it to correct their selection: with 3 lines, position 7 gives 3.
int ZAVDlgLines::InsertLine(Line line, int pos) {
  if (pos < 0 || pos >= Count()) {
    _lines.push_back(std::move(line));
    return Count() - 1;
  }
  _lines.insert(_lines.begin() + pos, std::move(line));
  return pos;
}

int ZAVDlgLines::GetColor(Color& color, int pos) const {
  // A line without a colour gives 0 just as a bad position does, and color keeps its old content
  // in both cases.
  if (pos < 0 || pos >= Count() || !_lines[static_cast<size_t>(pos)].hasColor) return 0;
  color = _lines[static_cast<size_t>(pos)].color;
  return 1;
}

int ZAVDlgLines::Get(ZAVUnicodeString& text, int pos) const {
  if (pos < 0 || pos >= Count()) return 0;
  text = _lines[static_cast<size_t>(pos)].text;
  return 1;
}

int ZAVDlgLines::GetIcon(ZAVString& icon, int pos) const {
  if (pos < 0 || pos >= Count()) return 0;
  icon = _lines[static_cast<size_t>(pos)].icon;
  return 1;
}

// Compares whole texts and returns the first match, so later duplicates cannot be reached by text.
int ZAVDlgLines::Find(const ZAVUnicodeString& text) const {
  auto it = std::find_if(_lines.begin(), _lines.end(), [&](const Line& line) { return line.text == text; });
  return it == _lines.end() ? -1 : static_cast<int>(it - _lines.begin());
}

std::string ZAVDlgLines::Describe() const {
  std::string state = "lines=[";
  for (size_t i = 0; i < _lines.size(); ++i) {
    state += (i ? "," : "") + ZAVDlgQuote(_lines[i].text);
    if (!_lines[i].icon.IsNull()) state += "<" + _lines[i].icon.Str() + ">";
    if (_lines[i].hasColor) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "#%02x%02x%02x", _lines[i].color.red, _lines[i].color.green, _lines[i].color.blue);
      state += hex;
    }
  }
  return state + "]";
}

// --- Combo ---

ZAVDlgCombo::ZAVDlgCombo(ZAVDialog* parent, const ZAVString& name, uint64_t style) : ZAVDialog(parent, name, style) {}

ZAVNotification* ZAVDlgCombo::GetComboSelectNotification() const {
  return ZAVDlgSharedNotification<ZAVDlgComboSelectNotification>();
}

void ZAVDlgCombo::SetLine(const ZAVUnicodeString& text, int pos, int flag) { SetLine(text, ZAVString(), pos, flag); }

void ZAVDlgCombo::SetLine(const ZAVUnicodeString& text, const ZAVString& icon, int pos, int) {
  int at = _lines.Insert(text, icon, pos);
  // The selection stays on the same text.
  if (_select >= 0 && at <= _select && at < GetLineCount() - 1) ++_select;
}

int ZAVDlgCombo::GetLine(ZAVUnicodeString& text, int pos) const { return _lines.Get(text, pos); }

void ZAVDlgCombo::SetColorLine(const ZAVUnicodeString& text, int red, int green, int blue, int pos) {
  int at = _lines.InsertColor(text, {red, green, blue}, pos);
  if (_select >= 0 && at <= _select && at < GetLineCount() - 1) ++_select;
}

int ZAVDlgCombo::GetLineColor(int pos, int& red, int& green, int& blue) const {
  ZAVDlgLines::Color color;
  if (!_lines.GetColor(color, pos)) return 0;
  red = color.red;
  green = color.green;
  blue = color.blue;
  return 1;
}

// The selection must go with the lines, or it would index lines that no longer exist. No
// notification is sent.
void ZAVDlgCombo::ClearLine() {
  _lines.Clear();
  _select = -1;
}

// An index outside the lines is reported and the old selection kept, so a selection cannot be
// removed this way; ClearLine does it along with the lines.
void ZAVDlgCombo::SetSelect(int line, int notify) {
  if (line < 0 || line >= GetLineCount()) {
    ZAVDlgComplain(this, "invalid line " + std::to_string(line) + " of " + std::to_string(GetLineCount()));
    return;
  }
  _select = line;
  if (notify == 1) SendNotification(this, GetComboSelectNotification());
}

// An unknown text returns 0 without a complaint, unlike a bad index, so the caller has to look at
// the result.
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

// A real-valued editor has its text made from the value on each call. The text may therefore be
// rounded while the value keeps its full precision.
ZAVUnicodeString ZAVDlgEditor::GetText() const {
  if (IsRealValued()) return ZAVUnicodeString(ZAVDlgFormatReal(_value, _unit, _precision, _precisionFlag));
  return _text;
}

// The common path of program and typed texts; they differ in the cut, in the notification and in
// who handles the refusal.
int ZAVDlgEditor::TakeText(const ZAVUnicodeString& text, int notify, std::string& why) {
  if (IsRealValued()) {
    double value = 0.;
    // The empty format has no affixes, so without a length unit only a bare number is accepted. On
    // failure neither the value nor the callbacks are touched.
    if (!ReadTypedValue(text, _unit, "", value, why)) return 0;
    _value = value;
  } else {
    _text = text;
  }
  if (notify == 1) SendNotification(this, GetEditModifyNotification());
  return 1;
}

void ZAVDlgEditor::SetText(const ZAVUnicodeString& text, int notify) {
  std::string why;
  if (!TakeText(text, notify, why)) ZAVDlgComplain(this, why + " refused");
}

// The cut comes before the reading, so a real-valued editor limited to 3 characters takes "12345"
// as 123. A limit of 0 or less means none. Accepted text always notifies, and a refusal is
// returned, not reported.
int ZAVDlgEditor::TakeTypedText(const ZAVUnicodeString& text, std::string& why) {
  // Nobody types past the limit; the program's texts are never cut.
  return TakeText(_maxLength > 0 ? CutToCodePoints(text, _maxLength) : text, 1, why);
}

void ZAVDlgEditor::SetValue(double value, int notify) {
  if (!IsFinite(this, "value", value)) return;
  _value = value;
  if (notify == 1) SendNotification(this, GetEditModifyNotification());
}

std::string ZAVDlgEditor::DescribeState() const {
  if (IsRealValued())
    return "value=" + Number(_value) + " unit=" + std::to_string(_unit) + " shown=" + ZAVDlgQuote(GetText());
  return "text=" + ZAVDlgQuote(_text);
}

// --- Ranged values of spinners and sliders ---

int ZAVDlgRangedValue::SetRange(double min, double max, int steps) {
  // The ends may come in either order. Zero steps is valid and gives a step of 0, meaning a range
  // without steps.
  if (!std::isfinite(min) || !std::isfinite(max) || steps < 0) return 0;
  // A span beyond the double range has no step.
  const double span = std::fabs(max - min);
  // From 0 to 10 in 5 steps gives a step of 2. A span such as that of -1e308 to 1e308 is infinite
  // and gives 0.
  return SetRangeByStep(min, max, steps >= 1 && std::isfinite(span) ? span / steps : 0.);
}

int ZAVDlgRangedValue::SetRangeByStep(double min, double max, double step) {
  // Everything is checked before the first assignment, so a refused range leaves the old one
  // whole.
  if (!std::isfinite(min) || !std::isfinite(max) || !std::isfinite(step) || step < 0.) return 0;
  _min = std::min(min, max);
  _max = std::max(min, max);
  _step = step;
  // Keeps the value inside the range at all times: 50 becomes 10 when the range shrinks to [0,10].
  // The owning control is not told, so no notification follows.
  _value = std::clamp(_value, _min, _max);
  return 1;
}

void ZAVDlgRangedValue::GetRange(double& min, double& max, int& steps) const {
  min = _min;
  max = _max;
  steps = 0;
  if (_step <= 0.) return;
  // Whole steps only; the tolerance keeps (max - min) / step = 999 from being 998.
  const double whole = std::floor((_max - _min) / _step + 1e-9);
  // A tiny step can give a count that no int holds, or an infinite one. Casting that would be
  // undefined, so the count stops at INT_MAX.
  steps = std::isfinite(whole) && whole < INT_MAX ? static_cast<int>(whole) : INT_MAX;
}

// Only a non-finite value is refused; one outside the range is moved to the nearer end and still
// returns 1.
int ZAVDlgRangedValue::Set(double value) {
  if (!std::isfinite(value)) return 0;
  _value = std::clamp(value, _min, _max);
  return 1;
}

double ZAVDlgRangedValue::NearestStep(double value) const {
  // With no usable input the current value is the answer, so callers get a finite number in range.
  if (!std::isfinite(value)) return _value;
  value = std::clamp(value, _min, _max);
  // Guards the division below: a range without a step, or of zero width, has no grid to round to.
  if (_step <= 0. || _max <= _min) return value;
  const double k = std::round((value - _min) / _step);
  // Steps are counted from the minimum, not from zero. In [0,5] by 2, the value 5 gives round(2.5)
  // = 3 and so 6, which the clamp brings back to 5.
  return std::clamp(_min + k * _step, _min, _max);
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

// The type of the third argument picks the overload: an int is the number of steps, a double the
// size of one. For 0 to 10, the int 5 makes steps of 2, while 5.0 makes steps of 5.
void ZAVDlgSpinner::SetRange(double min, double max, int steps, int) {
  if (!_range.SetRange(min, max, steps))
    ZAVDlgComplain(this, "invalid range [" + Number(min) + "," + Number(max) + "] in " + std::to_string(steps) + " steps");
}

void ZAVDlgSpinner::SetRange(double min, double max, double step, int) {
  if (!_range.SetRangeByStep(min, max, step))
    ZAVDlgComplain(this, "invalid range [" + Number(min) + "," + Number(max) + "] by " + Number(step));
}

// Out-of-range values are clamped without a complaint. The notification depends on notify alone,
// even if the value did not change.
void ZAVDlgSpinner::SetCurrentValue(double value, int notify) {
  if (!IsFinite(this, "value", value)) return;
  _range.Set(value);
  if (notify == 1) SendNotification(this, GetSpinnerModifyNotification());
}

std::string ZAVDlgSpinner::ShownText(double value) const {
  // A length unit overrides the format here as it does in ReadTypedValue. The two must agree, or
  // the shown text could not be read back.
  if (ZAVDlgFindLengthUnit(_unit)) return ZAVDlgFormatReal(value, _unit, _precision, _precisionFlag);
  return ZAVUnicodeString::BuildFromNum(value, _format.c_str()).Str();
}

ZAVUnicodeString ZAVDlgSpinner::GetDisplayedText() const { return ZAVUnicodeString(ShownText(_range.Get())); }

// Rounds through text: with the format "%.2f", 1.239 is shown as "1.24" and becomes 1.24. The step
// plays no part, so a typed value may lie between steps.
double ZAVDlgSpinner::TypedValue(double value) const {
  double min = 0., max = 0.;
  int steps = 0;
  _range.GetRange(min, max, steps);
  if (!std::isfinite(value)) return _range.Get();
  value = std::clamp(value, min, max);
  // The number the spinner shows of it is the value: read back, it is rounded the
  // way the user sees it, whatever the format.
  double shown = 0.;
  std::string why;
  // Rounding can leave the range, hence the second clamp: with a maximum of 1.26 and "%.1f", 1.26
  // reads back as 1.3 and returns to 1.26. If the text cannot be read back, the clamped input
  // stands.
  if (ReadTypedValue(ZAVUnicodeString(ShownText(value)), _unit, _format, shown, why))
    value = std::clamp(shown, min, max);
  return value;
}

void ZAVDlgSpinner::Spin(int clicks) {
  const double before = _range.Get();
  // Negative clicks go down. Nothing is sent unless the value moved: in [0,10] by 4, a click at 8
  // stops at 10 and notifies, and the next one is silent. Steps count from the current value, so 1
  // goes to 5.
  if (_range.GetStep() <= 0. || !_range.Set(before + clicks * _range.GetStep()) || _range.Get() == before) return;
  SendNotification(this, GetSpinnerModifyNotification());
}

// The text is parsed, then clamped and rounded by TypedValue, then stored with a notification. An
// unreadable text stops before any of this, with the reason in why.
int ZAVDlgSpinner::TakeTypedText(const ZAVUnicodeString& text, std::string& why) {
  double value = 0.;
  if (!ReadTypedValue(text, _unit, _format, value, why)) return 0;
  SetCurrentValue(TypedValue(value), 1);
  return 1;
}

std::string ZAVDlgSpinner::DescribeState() const {
  std::string state = _range.Describe() + " step=" + Number(_range.GetStep());
  if (_unit) state += " unit=" + std::to_string(_unit);
  return state + " shown=" + ZAVDlgQuote(GetDisplayedText());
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

void ZAVDlgSelectorList::SetLine(const ZAVUnicodeString& text, int pos, int flag) {
  SetLine(text, ZAVString(), pos, flag);
}

void ZAVDlgSelectorList::SetLine(const ZAVUnicodeString& text, const ZAVString& icon, int pos, int) {
  // Each selected line at or after the new one moves by one. They all shift equally, so the list
  // stays sorted, as IsSelect needs; an appended line moves none.
  int at = _lines.Insert(text, icon, pos);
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
  // A null pointer is accepted only with a count of 0, which is how ClearSelect empties the
  // selection.
  if (count < 0 || (count > 0 && !lines)) {
    ZAVDlgComplain(this, "invalid selection of " + std::to_string(count) + " lines" + (lines ? "" : " without lines"));
    return;
  }
  // The raw count decides, before duplicates are dropped: naming the same line twice is refused in
  // a single-selection list.
  if (count > 1 && !IsMultipleSelection()) {
    ZAVDlgComplain(this, "several lines selected in a single-selection list");
    return;
  }
  // Works on a copy until all lines are checked, so one bad line leaves the old selection as it
  // was.
  std::vector<int> selected(lines, lines + count);
  for (int line : selected)
    if (line < 0 || line >= GetLineCount()) {
      ZAVDlgComplain(this, "invalid line " + std::to_string(line) + " of " + std::to_string(GetLineCount()));
      return;
    }
  // Sorting must precede unique, which removes only neighbours: {3,1,3} becomes {1,3}. The order
  // also serves the binary search in IsSelect.
  std::sort(selected.begin(), selected.end());
  selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
  _selected = std::move(selected);
  if (notify == 1) SendNotification(this, GetListSelectNotification());
}

void ZAVDlgSelectorList::ClearSelect(int notify) { SetSelect(nullptr, 0, notify); }

// A line that does not exist is simply not selected; no complaint is made.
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

void ZAVDlgSlider::SetRange(double min, double max, int steps) {
  if (!_range.SetRange(min, max, steps))
    ZAVDlgComplain(this, "invalid range [" + Number(min) + "," + Number(max) + "] in " + std::to_string(steps) + " steps");
}

// The value is clamped to the range but not rounded to a step, so it is kept as given between
// steps.
void ZAVDlgSlider::SetCurrentValue(double value, int notify) {
  if (!IsFinite(this, "value", value)) return;
  _range.Set(value);
  if (notify == 1) SendNotification(this, GetSliderModifyNotification());
}

std::string ZAVDlgSlider::DescribeState() const {
  // Left unset because GetRange writes all three, with 0 steps when there is no step.
  double min, max;
  int steps;
  _range.GetRange(min, max, steps);
  return _range.Describe() + " steps=" + std::to_string(steps);
}

// --- Progress bar ---

ZAVDlgProgress::ZAVDlgProgress(ZAVDialog* parent, const ZAVString& name, uint64_t style)
    : ZAVDialog(parent, name, style) {}

// Reversed ends are swapped, and the position is pulled along: 80 becomes 50 when the range is set
// to 0 to 50.
void ZAVDlgProgress::SetRange(int min, int max) {
  _min = std::min(min, max);
  _max = std::max(min, max);
  _pos = std::clamp(_pos, _min, _max);
}

// A position outside the range is clamped silently, so 150 in [0,100] is kept as 100.
void ZAVDlgProgress::SetPos(int position) { _pos = std::clamp(position, _min, _max); }

std::string ZAVDlgProgress::DescribeState() const {
  return "position=" + std::to_string(_pos) + " range=[" + std::to_string(_min) + "," + std::to_string(_max) + "]";
}
