#pragma once
// The toolkit's controls. Each takes (parent, name, style); lines of combos count
// from 0; a value outside a control's range is brought into it.
#include "ZAVDialog.h"

// The lines of a combo or a list, counted from 0.
class ZAV_EXPORT ZAVDlgLines {
public:
  // Inserts before pos; -1 (or past the end) appends. Answers the line's position.
  int Insert(const ZAVUnicodeString& text, int pos);
  int Get(ZAVUnicodeString& text, int pos) const;  // 1 and the text of line pos, else 0
  int Count() const { return static_cast<int>(_lines.size()); }
  int Find(const ZAVUnicodeString& text) const;  // the first line with that text, -1 when none
  void Clear() { _lines.clear(); }
  std::string Describe() const;  // lines=["a","b"]

private:
  std::vector<ZAVUnicodeString> _lines;
};

// The value of a spinner or a slider, always within its range.
class ZAV_EXPORT ZAVDlgRangedValue {
public:
  // The value is brought into the new range.
  void SetRange(double min, double max, int steps);
  void GetRange(double& min, double& max, int& steps) const { min = _min; max = _max; steps = _steps; }
  void Set(double value);
  double Get() const { return _value; }
  // The step value nearest to value (value itself without steps), within the range.
  double NearestStep(double value) const;
  std::string Describe() const;  // value=3 range=[1,1000]

private:
  double _min = 0., _max = 100., _value = 0.;
  int _steps = 100;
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
  // 1 and the text of line pos, else 0.
  int GetLine(ZAVUnicodeString& text, int pos) const;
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

private:
  ZAVDlgLines _lines;
  int _select = -1;
  int _visibleWidth = 0, _visibleLines = 0;
};

// A one-line text field; with SetUnit it holds a real value shown in that unit.
class ZAV_EXPORT ZAVDlgEditor : public ZAVDialog {
  ZAV_DECLARE_CLASS(ZAVDlgEditor)
public:
  ZAVDlgEditor(ZAVDialog* parent, const ZAVString& name, uint64_t style = 0);
  const char* GetKindName() const override { return "Editor"; }
  std::string DescribeState() const override;
  ZAVNotification* GetEditModifyNotification() const;

  ZAVUnicodeString GetText() const { return _text; }
  void GetText(ZAVUnicodeString& text) const { text = _text; }
  // Texts longer than the maximum length are cut to it.
  void SetText(const ZAVUnicodeString& text, int notify = 0);
  void ClearLine() { _text.Empty(); }
  void SetMaxLength(int chars) { _maxLength = chars; }
  int GetMaxLength() const { return _maxLength; }
  void SetVisibleTextWidth(int chars) { _visibleWidth = chars; }
  void SetVisibleTextHeight(int lines) { _visibleHeight = lines; }
  void DefineContentsAsFilePath() { _filePath = true; }

  // The real value (metres for length units), and its display.
  void SetValue(double value, int notify = 0);
  double GetValue() const { return _value; }
  void SetUnit(int unitCode) { _unit = unitCode; }
  int GetUnit() const { return _unit; }
  void SetPrecision(int digits, int = 0) { _precision = digits; }

private:
  ZAVUnicodeString _text;
  int _maxLength = 0, _visibleWidth = 0, _visibleHeight = 0;
  bool _filePath = false;
  double _value = 0.;
  int _unit = 0, _precision = -1;
};

class ZAV_EXPORT ZAVDlgSpinner : public ZAVDialog {
  ZAV_DECLARE_CLASS(ZAVDlgSpinner)
public:
  ZAVDlgSpinner(ZAVDialog* parent, const ZAVString& name, uint64_t style = 0);
  const char* GetKindName() const override { return "Spinner"; }
  std::string DescribeState() const override;
  ZAVNotification* GetSpinnerModifyNotification() const;

  // Range and number of steps between min and max (the step is (max-min)/steps).
  void SetRange(double min, double max, int steps, int = 1) { _range.SetRange(min, max, steps); }
  void GetRange(double& min, double& max, int& steps) const { _range.GetRange(min, max, steps); }
  // The value is brought into the range.
  void SetCurrentValue(double value, int notify = 1);
  double GetValue() const { return _range.Get(); }
  double GetCurrentValue() const { return _range.Get(); }
  // printf format of the shown value ("%.0f").
  void SetFormat(const char* format) { _format = format ? format : ""; }
  void SetVisibleTextWidth(int chars) { _visibleWidth = chars; }
  void SetUnit(int unitCode) { _unit = unitCode; }
  void SetPrecision(int digits, int = 1) { _precision = digits; }
  ZAVUnicodeString GetDisplayedText() const;

private:
  ZAVDlgRangedValue _range;
  int _visibleWidth = 0, _unit = 0, _precision = -1;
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
  int GetLine(ZAVUnicodeString& text, int pos) const { return _lines.Get(text, pos); }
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

  void SetRange(double min, double max, int steps) { _range.SetRange(min, max, steps); }
  void GetRange(double& min, double& max, int& steps) const { _range.GetRange(min, max, steps); }
  // The value is brought into the range.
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
