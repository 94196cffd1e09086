// The editors of the preview's page browser and of the sheets to print:
//   ZAVVidCtlTweakerZAVPrtPreviewCtl    page stepping and the update request
//   ZAVVidCtlTweakerZAVPrtSheetRange    all, the active or the numbered sheets
#include "ZAVVidCtlTweakerZAVPrtPreviewCtl.h"
#include "ZAVVidCtlTweakerZAVPrtSheetRange.h"

#include "ZAVBoxingOfZAVPrtPreviewCtl.h"
#include "ZAVBoxingOfZAVPrtSheetRange.h"
#include "ZAVMsgCatalog.h"
#include "ZAVVidTweakerPattern.h"

// ---- the preview's page browser ----

ZAV_VID_DEFINE_TWEAKER(ZAVVidCtlTweakerZAVPrtPreviewCtl, ZAVVidCtlTweakerZAVPrtPreviewCtl_FIELDS,
                       ZAVVidCtlTweakerZAVPrtPreviewCtl_EVENTS)

ZAVVidCtlTweakerZAVPrtPreviewCtl::ZAVVidCtlTweakerZAVPrtPreviewCtl() {
  SetStyleSheetName(StyleSheet());
  SetButtonLabel(ZAVMsgCatalog::BuildMessage(ClassName(), "buttonLabel.Title", nullptr, 0,
                                             ZAVUnicodeString("Update Preview")));
}

void ZAVVidCtlTweakerZAVPrtPreviewCtl::ZAVSYPModifyEditedProperties() {
  ZAVVidCtlTweaker::ZAVSYPModifyEditedProperties();
  for (const char* p : {"CurrentPage", "CurrentPageIdx", "UpdatePreview", "ButtonLabel"}) Announce(p);
}

int ZAVVidCtlTweakerZAVPrtPreviewCtl::GetCurrentPageIdx() const { return _value.GetCurrentPageIdx(); }
int ZAVVidCtlTweakerZAVPrtPreviewCtl::GetNbPages() const { return _value.GetNbPages(); }

// The page shown stays within 1 and the count: other pages are ignored.
void ZAVVidCtlTweakerZAVPrtPreviewCtl::SetCurrentPageIdx(int index) {
  if (index == _value.GetCurrentPageIdx() || index <= 0 || index > _value.GetNbPages()) return;
  _value.SetCurrentPageIdx(index);
  FieldChanged("CurrentPageIdx", true);
}

// A count of at least 1; one below the page shown brings the page down to it, so that
// the browser never shows a page past the end (the page text follows both).
void ZAVVidCtlTweakerZAVPrtPreviewCtl::SetNbPages(int count) {
  if (count == _value.GetNbPages() || count <= 0) return;
  const bool clamped = count < _value.GetCurrentPageIdx();
  if (clamped) _value.SetCurrentPageIdx(count);
  _value.SetNbPages(count);
  OnInternalValueChanged(1);
  Announce("NbPages");
  if (clamped) Announce("CurrentPageIdx");
  Announce("Value");
  Announce("TweakerData");
}

void ZAVVidCtlTweakerZAVPrtPreviewCtl::ButtonPreviousPressed(const ZAVUnicodeString&, const ZAVBaseUnknown_var&,
                                                             ZAVBaseUnknown_var&) {
  SetCurrentPageIdx(_value.GetCurrentPageIdx() - 1);
}
void ZAVVidCtlTweakerZAVPrtPreviewCtl::ButtonNextPressed(const ZAVUnicodeString&, const ZAVBaseUnknown_var&,
                                                         ZAVBaseUnknown_var&) {
  SetCurrentPageIdx(_value.GetCurrentPageIdx() + 1);
}
// Only the panel clears the request, by writing the flag or a whole value.
void ZAVVidCtlTweakerZAVPrtPreviewCtl::ButtonUpdatePreviewPressed(const ZAVUnicodeString&, const ZAVBaseUnknown_var&,
                                                                  ZAVBaseUnknown_var&) {
  SetUpdatePreview(1);
}

// ---- the sheets to print ----

ZAV_VID_DEFINE_TWEAKER(ZAVVidCtlTweakerZAVPrtSheetRange, ZAVVidCtlTweakerZAVPrtSheetRange_FIELDS, ZAV_VID_NO_EVENTS)

ZAVVidCtlTweakerZAVPrtSheetRange::ZAVVidCtlTweakerZAVPrtSheetRange() {
  SetStyleSheetName(StyleSheet());
  auto text = [](const char* key, const char* defaultText) {
    return ZAVMsgCatalog::BuildMessage(ClassName(), key, nullptr, 0, ZAVUnicodeString(defaultText));
  };
  _allSheetLabel = text("allSheet.Label", "All Sheet");
  _activeSheetLabel = text("activeSheet.Label", "Active Sheet");
  _sheetsNumbersLabel = text("sheetsNumbers.Label", "Sheets Numbers");
  _infoValue = text("infoValue.Label", "Enter sheet number and/or sheet ranges separated by commas.\nExample: 1,2,5-12.");
}

void ZAVVidCtlTweakerZAVPrtSheetRange::ZAVSYPModifyEditedProperties() {
  ZAVVidCtlTweaker::ZAVSYPModifyEditedProperties();
  for (const char* p : {"AllState", "CurrentState", "ProgramState", "sheetsToPrint", "enableRangeLabel"}) Announce(p);
}

int ZAVVidCtlTweakerZAVPrtSheetRange::GetAllState() const { return _value.GetRange() == ZAVPrtRangeAll ? 1 : 0; }
int ZAVVidCtlTweakerZAVPrtSheetRange::GetCurrentState() const { return _value.GetRange() == ZAVPrtRangeActive ? 1 : 0; }
int ZAVVidCtlTweakerZAVPrtSheetRange::GetProgramState() const {
  return _value.GetRange() == ZAVPrtRangeNumbered ? 1 : 0;
}
void ZAVVidCtlTweakerZAVPrtSheetRange::SetAllState(int v) { SetState(v, ZAVPrtRangeAll, "AllState"); }
void ZAVVidCtlTweakerZAVPrtSheetRange::SetCurrentState(int v) { SetState(v, ZAVPrtRangeActive, "CurrentState"); }
void ZAVVidCtlTweakerZAVPrtSheetRange::SetProgramState(int v) { SetState(v, ZAVPrtRangeNumbered, "ProgramState"); }

// A radio is set by 1 only, and setting it again announces again: the panel clears
// the other two radios itself, from the state it reads back.
void ZAVVidCtlTweakerZAVPrtSheetRange::SetState(int v, ZAVPrtRangeEnum range, const char* property) {
  if (v != 1) return;
  _value.SetRange(range);
  SetenableRangeLabel(range == ZAVPrtRangeNumbered ? 1 : 0);
  OnInternalValueChanged(1);
  Announce(property);
  Announce("Value");
  Announce("TweakerData");
}

int ZAVVidCtlTweakerZAVPrtSheetRange::GetenableRangeLabel() const { return _value.GetEnableRangeLabel(); }
void ZAVVidCtlTweakerZAVPrtSheetRange::SetenableRangeLabel(int v) {
  if (v == _value.GetEnableRangeLabel()) return;
  _value.SetEnableRangeLabel(static_cast<unsigned char>(v));
  FieldChanged("enableRangeLabel", true);
}

ZAVUnicodeString ZAVVidCtlTweakerZAVPrtSheetRange::GetsheetsToPrint() const { return _value.GetSheetsToPrint(); }
void ZAVVidCtlTweakerZAVPrtSheetRange::SetsheetsToPrint(ZAVUnicodeString sheets) {
  if (ZAVVidSame(_value.GetSheetsToPrint(), sheets)) return;
  _value.SetSheetsToPrint(sheets);
  FieldChanged("sheetsToPrint", true);
}

// The editor's own texts: assigned, never announced.
#define ZAV_VID_PLAIN_TEXT(Name, member)                                                              \
  ZAVUnicodeString ZAVVidCtlTweakerZAVPrtSheetRange::Get##Name() const { return member; }           \
  void ZAVVidCtlTweakerZAVPrtSheetRange::Set##Name(ZAVUnicodeString text) { member = std::move(text); }
ZAV_VID_PLAIN_TEXT(infoValue, _infoValue)
ZAV_VID_PLAIN_TEXT(allSheetLabel, _allSheetLabel)
ZAV_VID_PLAIN_TEXT(activeSheetLabel, _activeSheetLabel)
ZAV_VID_PLAIN_TEXT(sheetsNumbersLabel, _sheetsNumbersLabel)
#undef ZAV_VID_PLAIN_TEXT
