/*
 * Sets an editor control's value from a list of possible values, and counts the calls that reach
 * its hooks. A choice goes by index through SetData to OnValueChanged; an index outside the list
 * changes nothing.
 */
#include "ZAVVidCtlTweaker.h"

ZAV_IMPLEMENT_CLASS(ZAVVidCtlTweaker, ZAVVidCtl, "PanelControls")

ZAVVidCtlTweaker::ZAVVidCtlTweaker() = default;
ZAVVidCtlTweaker::~ZAVVidCtlTweaker() = default;

void ZAVVidCtlTweaker::ZAVSYPModifyEditedProperties() { ++_modifyEditedPropertiesCalls; }

void ZAVVidCtlTweaker::InternalSetData() { ++_internalSetDataCalls; }

void ZAVVidCtlTweaker::OnInternalValueChanged(unsigned char fromEditor) {
  ++_valueChangedCalls;
  _lastValueChangedFlag = fromEditor;
}

void ZAVVidCtlTweaker::SetSelectedIndex(int i) {
  if (i < 0 || i >= static_cast<int>(_possibleValues.size())) return;
  const ZAVBaseUnknown_var chosen = _possibleValues[static_cast<size_t>(i)];
  // The flag covers SetData alone, so code run from there can tell this update from others; it is
  // 0 again before OnValueChanged runs.
  _internalUpdate = 1;
  SetData(chosen);
  _internalUpdate = 0;
  OnValueChanged();
}

void ZAVVidCtlTweaker::SetStyleSheetName(const ZAVUnicodeString& sheet) {
  _styleSheetName = sheet;
  SetCustomStyle(sheet, ZAVUnicodeString(), ZAVUnicodeString());
}

ZAVBaseUnknown_var ZAVVidCtlTweaker::GetCorrectedValue(const ZAVBaseUnknown_var& box) const {
  if (_corrector)
    if (ZAVBaseUnknown_var corrected = _corrector(box)) return corrected;
  return box;
}
