#pragma once
// The toolkit's controls. Each takes (parent, name, style); lines of combos count
// from 0; a value outside a control's range is brought into it.
#include "ZAVDialog.h"

// The lines of a combo or a list, counted from 0. A line may carry an icon, named
// as the resource images are ("I_Printer16_16"), and a colour (a colour combo's
// swatch, components 0..255); most lines have neither.
class ZAV_EXPORT ZAVDlgLines {
public:
  struct Color {
    int red = 0, green = 0, blue = 0;
  };
  // Inserts before pos; -1 (or past the end) appends. Answers the line's position.
  int Insert(const ZAVUnicodeString& text, int pos);
  int Insert(const ZAVUnicodeString& text, const ZAVString& icon, int pos);
  // A line with a colour; components are brought into 0..255.
  int InsertColor(const ZAVUnicodeString& text, Color color, int pos);
  int Get(ZAVUnicodeString& text, int pos) const;  // 1 and the text of line pos, else 0
  // 1 and the icon of line pos (null when it has none), else 0.
  int GetIcon(ZAVString& icon, int pos) const;
  // 1 and the colour of line pos when it has one, else 0.
  int GetColor(Color& color, int pos) const;
  int Count() const { return static_cast<int>(_lines.size()); }
  int Find(const ZAVUnicodeString& text) const;  // the first line with that text, -1 when none
  void Clear() { _lines.clear(); }
  std::string Describe() const;  // lines=["a","b"<I_Icon>,"c"#ff0000]

private:
  struct Line {
    ZAVUnicodeString text;
    ZAVString icon;
    bool hasColor = false;
    Color color;
  };
  int InsertLine(Line line, int pos);
  std::vector<Line> _lines;
};

// Length units of real-valued editors and spinners. Such a control holds its value
// in metres and shows value x factor followed by the symbol. The four codes 49 to 52
// share the foot's factor.
struct ZAVDlgLengthUnit {
  int code;
  double factor;       // shown magnitude per metre
  const char* symbol;  // "mm"
};
// The length unit of a code (43, 45 to 52); null for any other code, whose values
// are shown as they are.
ZAV_EXPORT const ZAVDlgLengthUnit* ZAVDlgFindLengthUnit(int code);

// A real value as a control shows it: in the length unit of `unit` (as is for any
// other code), with `digits` significant digits when `flag` is 0 or `digits` digits
// after the point when `flag` is 1 (digits < 0: up to 6 significant digits).
ZAV_EXPORT std::string ZAVDlgFormatReal(double value, int unit, int digits, int flag);
// Reads a number typed in the form a control shows: blanks around it, an optional
// prefix before it and an optional suffix after it (a unit symbol, "%"), in the C
// locale. 1 and the finite number, else 0 (not a number, trailing text, NaN, inf,
// out of the double range).
ZAV_EXPORT int ZAVDlgParseReal(const std::string& text, const std::string& prefix, const std::string& suffix,
                               double& value);

// The value of a spinner or a slider, always finite and within its range. The
// range has a step, given as a count of steps between min and max or as a length;
// the user reaches the step values min + k step (and max).
class ZAV_EXPORT ZAVDlgRangedValue {
public:
  // Count form: the step is (max - min) / steps; steps < 1: no step. The value is
  // brought into the new range. Non-finite bounds or a negative count are refused (0).
  int SetRange(double min, double max, int steps);
  // Length form: the step as a length (0: no step). Non-finite bounds or a negative
  // or non-finite step are refused (0).
  int SetRangeByStep(double min, double max, double step);
  // steps: the number of whole steps between min and max (at most INT_MAX).
  void GetRange(double& min, double& max, int& steps) const;
  double GetStep() const { return _step; }  // 0 without a step
  // A non-finite value is refused (0) and the old value kept.
  int Set(double value);
  double Get() const { return _value; }
  // The step value nearest to value (value itself without steps), within the range.
  double NearestStep(double value) const;
  std::string Describe() const;  // value=3 range=[1,1000]

private:
  double _min = 0., _max = 100., _value = 0., _step = 1.;
};

class ZAV_EXPORT ZAVDlgFrame : public ZAVDialog {
  ZAV_DECLARE_CLASS(ZAVDlgFrame)
public:
  ZAVDlgFrame(ZAVDialog* parent, const ZAVString& name, uint64_t style = 0);
  ZAVString GetResourceFilename(int level = 0) const override;
  const char* GetKindName() const override { return "Frame"; }
};

class ZAV_EXPORT ZAVDlgSeparator : public ZAVDialog {
  ZAV_DECLARE_CLASS(ZAVDlgSeparator)
public:
  ZAVDlgSeparator(ZAVDialog* parent, const ZAVString& name, uint64_t style = 0);
  const char* GetKindName() const override { return "Separator"; }
};

class ZAV_EXPORT ZAVDlgLabel : public ZAVDialog {
  ZAV_DECLARE_CLASS(ZAVDlgLabel)
public:
  ZAVDlgLabel(ZAVDialog* parent, const ZAVString& name, uint64_t style = 0);
  const char* GetKindName() const override { return "Label"; }
};

class ZAVDlgTabPage;
class ZAV_EXPORT ZAVDlgTabContainer : public ZAVDialog {
  ZAV_DECLARE_CLASS(ZAVDlgTabContainer)
public:
  ZAVDlgTabContainer(ZAVDialog* parent, const ZAVString& name, uint64_t style = 0);
  const char* GetKindName() const override { return "TabContainer"; }
  std::string DescribeState() const override;
  ZAVNotification* GetTabSelectNotification() const;
  // The selected page (the first page made until one is selected), or null.
  ZAVDlgTabPage* GetSelectedPage() const;
  int GetSelectedPageIndex() const;  // 0-based, -1 without pages
  void SetSelectedPage(ZAVDlgTabPage* page, int notify = 1);
  std::vector<ZAVDlgTabPage*> GetPages() const;

private:
  ZAVDlgTabPage* _selected = nullptr;
  friend class ZAVDlgTabPage;
};

class ZAV_EXPORT ZAVDlgTabPage : public ZAVDialog {
  ZAV_DECLARE_CLASS(ZAVDlgTabPage)
public:
  ZAVDlgTabPage(ZAVDlgTabContainer* container, const ZAVString& name, uint64_t style = 0);
  ~ZAVDlgTabPage() override;
  const char* GetKindName() const override { return "TabPage"; }
  std::string DescribeState() const override;
};

class ZAV_EXPORT ZAVDlgPushButton : public ZAVDialog {
  ZAV_DECLARE_CLASS(ZAVDlgPushButton)
public:
  ZAVDlgPushButton(ZAVDialog* parent, const ZAVString& name, uint64_t style = 0);
  const char* GetKindName() const override { return "PushButton"; }
  ZAVNotification* GetPushBActivateNotification() const;
};

class ZAV_EXPORT ZAVDlgCheckButton : public ZAVDialog {
  ZAV_DECLARE_CLASS(ZAVDlgCheckButton)
public:
  ZAVDlgCheckButton(ZAVDialog* parent, const ZAVString& name, uint64_t style = 0);
  const char* GetKindName() const override { return "CheckButton"; }
  std::string DescribeState() const override;
  ZAVNotification* GetChkBModifyNotification() const;
  // ZAVDlgCheck or ZAVDlgUncheck; other values are refused. With notify 1 the modify
  // notification always goes out, also when the state does not change, so that the
  // callbacks run as for a click.
  void SetState(unsigned long state, int notify = 1);
  unsigned long GetState() const { return _state; }

private:
  unsigned long _state = ZAVDlgUncheck;
};

// Radio buttons of one parent are exclusive: checking one unchecks the others
// silently (only the checked button raises its notification). SetState notifies
// like the check button's: with notify 1 always, changed or not.
class ZAV_EXPORT ZAVDlgRadioButton : public ZAVDialog {
  ZAV_DECLARE_CLASS(ZAVDlgRadioButton)
public:
  ZAVDlgRadioButton(ZAVDialog* parent, const ZAVString& name, uint64_t style = 0);
  const char* GetKindName() const override { return "RadioButton"; }
  std::string DescribeState() const override;
  ZAVNotification* GetRadBModifyNotification() const;
  void SetState(unsigned long state, int notify = 1);
  unsigned long GetState() const { return _state; }

private:
  unsigned long _state = ZAVDlgUncheck;
};

class ZAV_EXPORT ZAVDlgCombo : public ZAVDialog {
  ZAV_DECLARE_CLASS(ZAVDlgCombo)
public:
  ZAVDlgCombo(ZAVDialog* parent, const ZAVString& name, uint64_t style = 0);
  const char* GetKindName() const override { return "Combo"; }
  std::string DescribeState() const override;
  ZAVNotification* GetComboSelectNotification() const;

  // Inserts the line before position pos (0-based); -1 (or past the end) appends.
  void SetLine(const ZAVUnicodeString& text, int pos = -1, int flag = 0x40);
  // The same with an icon shown before the text (combos of style 0x1200000).
  void SetLine(const ZAVUnicodeString& text, const ZAVString& icon, int pos = -1, int flag = 0x40);
  // 1 and the text of line pos, else 0.
  int GetLine(ZAVUnicodeString& text, int pos) const;
  // 1 and the icon of line pos (null when it has none), else 0.
  int GetLineIcon(ZAVString& icon, int pos) const { return _lines.GetIcon(icon, pos); }
  // A colour combo's line (style 0x400000): a text with its colour, components 0..255.
  void SetColorLine(const ZAVUnicodeString& text, int red, int green, int blue, int pos = -1);
  // 1 and the colour of line pos when it has one, else 0.
  int GetLineColor(int pos, int& red, int& green, int& blue) const;
  int GetLineCount() const { return _lines.Count(); }
  void ClearLine();  // removes every line and the selection
  // The selected line, -1 when none.
  int GetSelect() const { return _select; }
  // Selects a line (0..count-1); any other value is refused and changes nothing.
  void SetSelect(int line, int notify = 1);
  // Selects the first line with that text; no such line: nothing changes. 1 when selected.
  int SetSelect(const ZAVUnicodeString& text, int notify = 1);
  void SetVisibleTextWidth(int chars) { _visibleWidth = chars; }
  int GetVisibleTextWidth() const { return _visibleWidth; }
  void SetVisibleLineCount(int lines) { _visibleLines = lines; }
  int GetVisibleLineCount() const { return _visibleLines; }  // 0: the toolkit's choice

private:
  ZAVDlgLines _lines;
  int _select = -1;
  int _visibleWidth = 0, _visibleLines = 0;
};

// Editor style: a real-valued editor (one with a unit set is one too).
constexpr uint64_t ZAVDlgEdtReal = 0x20000;

// A one-line text field. A real-valued editor holds a value (metres for a length
// unit) and its text is always that value as shown in its unit at its precision.
class ZAV_EXPORT ZAVDlgEditor : public ZAVDialog {
  ZAV_DECLARE_CLASS(ZAVDlgEditor)
public:
  ZAVDlgEditor(ZAVDialog* parent, const ZAVString& name, uint64_t style = 0);
  const char* GetKindName() const override { return "Editor"; }
  std::string DescribeState() const override;
  ZAVNotification* GetEditModifyNotification() const;

  int IsRealValued() const { return (GetStyle() & ZAVDlgEdtReal) || _unit ? 1 : 0; }
  ZAVUnicodeString GetText() const;
  void GetText(ZAVUnicodeString& text) const { text = GetText(); }
  // The program's text is never cut. A real-valued editor reads it as a number in
  // the form it shows (ZAVDlgParseReal with its unit's symbol); anything else is
  // refused and reported, and the value kept.
  void SetText(const ZAVUnicodeString& text, int notify = 0);
  void ClearLine() { _text.Empty(); }
  // The most characters a user can type (0: no limit).
  void SetMaxLength(int chars) { _maxLength = chars; }
  int GetMaxLength() const { return _maxLength; }
  // What the user typed: cut at the maximum length, then taken as SetText would
  // with notify 1. 1 when taken, else 0 with the reason in why (nothing changes).
  int TakeTypedText(const ZAVUnicodeString& text, std::string& why);
  void SetVisibleTextWidth(int chars) { _visibleWidth = chars; }
  void SetVisibleTextHeight(int lines) { _visibleHeight = lines; }
  void DefineContentsAsFilePath() { _filePath = true; }

  // The real value (metres for length units). A non-finite value is refused and
  // reported, and the old value kept.
  void SetValue(double value, int notify = 0);
  double GetValue() const { return _value; }
  void SetUnit(int unitCode) { _unit = unitCode; }
  int GetUnit() const { return _unit; }
  // digits as ZAVDlgFormatReal takes them: significant with flag 0, after the point
  // with flag 1.
  void SetPrecision(int digits, int flag = 0) {
    _precision = digits;
    _precisionFlag = flag;
  }
  int GetPrecision() const { return _precision; }
  int GetPrecisionFlag() const { return _precisionFlag; }

private:
  int TakeText(const ZAVUnicodeString& text, int notify, std::string& why);
  ZAVUnicodeString _text;
  int _maxLength = 0, _visibleWidth = 0, _visibleHeight = 0;
  bool _filePath = false;
  double _value = 0.;
  int _unit = 0, _precision = -1, _precisionFlag = 0;
};

class ZAV_EXPORT ZAVDlgSpinner : public ZAVDialog {
  ZAV_DECLARE_CLASS(ZAVDlgSpinner)
public:
  ZAVDlgSpinner(ZAVDialog* parent, const ZAVString& name, uint64_t style = 0);
  const char* GetKindName() const override { return "Spinner"; }
  std::string DescribeState() const override;
  ZAVNotification* GetSpinnerModifyNotification() const;

  // The range with its step, in the value's unit (metres for a length unit). An int
  // third argument is the number of steps between min and max (the step is
  // (max - min) / steps); a double one is the step itself, a length such as
  // 0.000396875 m. Non-finite bounds or steps are refused and reported.
  void SetRange(double min, double max, int steps, int = 1);
  void SetRange(double min, double max, double step, int = 1);
  void GetRange(double& min, double& max, int& steps) const { _range.GetRange(min, max, steps); }
  double GetStep() const { return _range.GetStep(); }  // 0 without a step
  // The program's value is brought into the range, never onto the step grid; a
  // non-finite value is refused and reported, and the old value kept.
  void SetCurrentValue(double value, int notify = 1);
  double GetValue() const { return _range.Get(); }
  double GetCurrentValue() const { return _range.Get(); }
  // The value a number typed by the user gives: within the range, rounded as the
  // spinner shows it (to the format's or the unit precision's decimals), never onto
  // the step grid: 75 typed in "%.2f %%" is 75 whatever the step.
  double TypedValue(double value) const;
  // The arrows: the value moves by `clicks` steps (down when negative), within the
  // range, and the modify notification is raised when it moved. Nothing moves
  // without a step.
  void Spin(int clicks);
  // printf format of the shown value ("%.0f") when the spinner has no length unit.
  void SetFormat(const char* format) { _format = format ? format : ""; }
  void SetVisibleTextWidth(int chars) { _visibleWidth = chars; }
  // With a length unit (ZAVDlgFindLengthUnit) the value is shown in it at the
  // precision (digits after the point with flag 1, significant with 0).
  void SetUnit(int unitCode) { _unit = unitCode; }
  int GetUnit() const { return _unit; }
  void SetPrecision(int digits, int flag = 1) {
    _precision = digits;
    _precisionFlag = flag;
  }
  int GetPrecision() const { return _precision; }
  int GetPrecisionFlag() const { return _precisionFlag; }
  ZAVUnicodeString GetDisplayedText() const;
  // What the user typed, in the form shown (the number, with or without what the
  // format or the unit shows around it): the value becomes its TypedValue and the
  // modify notification is raised. 1 when taken, else 0 with the reason in why.
  int TakeTypedText(const ZAVUnicodeString& text, std::string& why);

private:
  std::string ShownText(double value) const;
  ZAVDlgRangedValue _range;
  int _visibleWidth = 0, _unit = 0, _precision = -1, _precisionFlag = 1;
  std::string _format = "%g";
};

// A list of lines; with the style bit ZAVDlgLstMultisel the user may select several.
constexpr uint64_t ZAVDlgLstMultisel = 0x40000;

class ZAV_EXPORT ZAVDlgSelectorList : public ZAVDialog {
  ZAV_DECLARE_CLASS(ZAVDlgSelectorList)
public:
  ZAVDlgSelectorList(ZAVDialog* parent, const ZAVString& name, uint64_t style = 0);
  const char* GetKindName() const override { return "SelectorList"; }
  std::string DescribeState() const override;
  // Selection changes; a double click on a line.
  ZAVNotification* GetListSelectNotification() const;
  ZAVNotification* GetListActivateNotification() const;

  int IsMultipleSelection() const { return (GetStyle() & ZAVDlgLstMultisel) ? 1 : 0; }
  void SetLine(const ZAVUnicodeString& text, int pos = -1, int flag = 0x40);
  void SetLine(const ZAVUnicodeString& text, const ZAVString& icon, int pos = -1, int flag = 0x40);
  int GetLine(ZAVUnicodeString& text, int pos) const { return _lines.Get(text, pos); }
  int GetLineIcon(ZAVString& icon, int pos) const { return _lines.GetIcon(icon, pos); }
  int GetLineCount() const { return _lines.Count(); }
  void ClearLine();  // removes every line and the selection

  // Replaces the selection by these lines (several only in a multiple-selection
  // list); an invalid line refuses the whole call and changes nothing.
  void SetSelect(const int* lines, int count, int notify = 1);
  void SetSelect(int line, int notify = 1) { SetSelect(&line, 1, notify); }
  void ClearSelect(int notify = 0);
  int IsSelect(int line) const;
  int GetSelectCount() const { return static_cast<int>(_selected.size()); }
  // The selected lines in increasing order.
  std::vector<int> GetSelect() const { return _selected; }
  void SetVisibleTextWidth(int chars) { _visibleWidth = chars; }
  void SetVisibleLineCount(int lines) { _visibleLines = lines; }

private:
  ZAVDlgLines _lines;
  std::vector<int> _selected;
  int _visibleWidth = 0, _visibleLines = 0;
};

// A slider between min and max in a number of steps. The user reaches only the
// step values (min + k (max - min) / steps); a program may set any value in the range.
class ZAV_EXPORT ZAVDlgSlider : public ZAVDialog {
  ZAV_DECLARE_CLASS(ZAVDlgSlider)
public:
  ZAVDlgSlider(ZAVDialog* parent, const ZAVString& name, uint64_t style = 0);
  const char* GetKindName() const override { return "Slider"; }
  std::string DescribeState() const override;
  ZAVNotification* GetSliderModifyNotification() const;

  // Non-finite bounds or a negative count are refused and reported.
  void SetRange(double min, double max, int steps);
  void GetRange(double& min, double& max, int& steps) const { _range.GetRange(min, max, steps); }
  // The value is brought into the range; a non-finite value is refused and reported.
  void SetCurrentValue(double value, int notify = 1);
  double GetCurrentValue() const { return _range.Get(); }
  double GetValue() const { return _range.Get(); }
  double NearestStep(double value) const { return _range.NearestStep(value); }
  void SetDecimalPoint(int digits) { _decimals = digits; }

private:
  ZAVDlgRangedValue _range;
  int _decimals = 0;
};

// A progress bar: a position within a range, shown to the user.
class ZAV_EXPORT ZAVDlgProgress : public ZAVDialog {
  ZAV_DECLARE_CLASS(ZAVDlgProgress)
public:
  ZAVDlgProgress(ZAVDialog* parent, const ZAVString& name, uint64_t style = 0);
  const char* GetKindName() const override { return "Progress"; }
  std::string DescribeState() const override;
  void SetRange(int min, int max);
  // The position is brought into the range.
  void SetPos(int position);
  int GetPos() const { return _pos; }

private:
  int _min = 0, _max = 100, _pos = 0;
};
