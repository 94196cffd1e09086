#pragma once
// ZAVVidCtlTweaker: the base of the value editors (tweakers) of a styled panel. An
// editor shows and edits one value of a property; the panel framework creates it by
// its reflection class, reads and writes its properties by name and raises the
// named events of its style's controls on it. The editor supplies the value's type
// name, its boxed form (GetData) and the entry of a boxed value (SetData); the base
// adds what the framework knows of the property:
//
//   state                          set by              used by the editor
//   range state                    SetUseRangeState    SetValue corrects through GetCorrectedValue
//   possible values, exhaustive    SetPossibleValues,  the same, when the list is exhaustive
//                                  SetExhaustiveListFlag
//   value corrector                SetValueCorrector   GetCorrectedValue
//   internal-update flag           the base, while it  SetData skips its own change report
//                                  hands the editor a
//                                  value of its own
//
// The base's internal-update flag is set only while SetSelectedIndex hands the editor
// the chosen possible value (SetData), so that the editor does not report as a change
// of its own what the base did. OnInternalValueChanged is how the editor tells the
// base its value changed: 1 when the editor changed it itself (SetValue, a field
// setter), 0 when it came in whole (SetData, SetTweakerData).
#include "ZAVUnicodeString.h"
#include "ZAVVidCtl.h"

#include <functional>
#include <vector>

struct ZAVVidCtlTweakerTestAccess;

class ZAV_EXPORT ZAVVidCtlTweaker : public ZAVVidCtl {
  ZAV_DECLARE_CLASS(ZAVVidCtlTweaker)
public:
  ZAVVidCtlTweaker();
  ~ZAVVidCtlTweaker() override;

  // The editor's side, in this order.
  // The name of the edited value type.
  virtual ZAVUnicodeString GetType() = 0;
  // 1 for an editor of a value type (a box travels); the base has no other kind.
  virtual int GetValueTypeFlag() const = 0;
  // A new box of the held value.
  virtual ZAVBaseUnknown_var GetData() = 0;
  // Takes the boxed value: 0, or E_FAIL (nothing changed) when data is not a box of
  // the editor's type.
  virtual HRESULT SetData(const ZAVBaseUnknown_var& data) = 0;
  // Announces the editor's properties; the base's own has none to announce.
  virtual void ZAVSYPModifyEditedProperties();
  // The base's side, which editors inherit.
  // 1 when the editor can edit within a range; 0 here.
  virtual int SupportsRange() const { return 0; }
  virtual int GetUseRangeState() const { return _useRange; }
  // The announcements of the range's bounds; the base has no bound properties.
  virtual void ZAVSYPModifyMinimumProperties() {}
  virtual void ZAVSYPModifyMaximumProperties() {}
  // The user chose possible value i: with the internal-update flag set, SetData with
  // it, then OnValueChanged. An index out of the list does nothing.
  virtual void SetSelectedIndex(int i);
  // The user's text in the editor's text field, while typing and when done; kept.
  virtual void OnEditorTextEdited(const ZAVUnicodeString& text) { _editedText = text; }
  virtual void OnEditorEditingFinished() {}
  // Follows a SetData or SetTweakerData that stored a value.
  virtual void InternalSetData();
  // The value changed through the base (SetSelectedIndex).
  virtual void OnValueChanged() {}
  // 1 when the held value is acceptable; every value is here.
  virtual int IsValueValid() { return 1; }

  // The editor's style sheet (a file name); its first style is built at once.
  void SetStyleSheetName(const ZAVUnicodeString& sheet);
  const ZAVUnicodeString& GetStyleSheetName() const { return _styleSheetName; }
  // The editor tells that its value changed (see the header comment).
  void OnInternalValueChanged(unsigned char fromEditor);

  void SetUseRangeState(int on) { _useRange = on; }
  int GetUsePossibleValuesState() const { return _possibleValues.empty() ? 0 : 1; }
  void SetPossibleValues(std::vector<ZAVBaseUnknown_var> values) { _possibleValues = std::move(values); }
  void SetExhaustiveListFlag(int exhaustive) { _exhaustive = exhaustive; }
  int GetExhaustiveListFlag() const { return _exhaustive; }
  // The value brought within the range or list: the corrector's answer when it gives
  // one, else the box itself. The corrector answers a box of the same type.
  using Corrector = std::function<ZAVBaseUnknown_var(const ZAVBaseUnknown_var& box)>;
  void SetValueCorrector(Corrector corrector) { _corrector = std::move(corrector); }
  ZAVBaseUnknown_var GetCorrectedValue(const ZAVBaseUnknown_var& box) const;

  // The internal-update flag: 1 while the base hands the editor a value of its own.
  unsigned char GetInternalUpdateFlag() const { return _internalUpdate; }

protected:
  unsigned char _internalUpdate = 0;

private:
  friend struct ZAVVidCtlTweakerTestAccess;
  ZAVUnicodeString _styleSheetName, _editedText;
  int _useRange = 0;
  int _exhaustive = 0;
  std::vector<ZAVBaseUnknown_var> _possibleValues;
  Corrector _corrector;
  // What the editor told the base, for the test control.
  int _internalSetDataCalls = 0;
  int _valueChangedCalls = 0;
  int _lastValueChangedFlag = -1;
  int _modifyEditedPropertiesCalls = 0;
};
