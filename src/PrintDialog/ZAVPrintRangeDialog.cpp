// The range panel: what to print (all, active, numbers), and for drawings the
// clip-to-sheet and detail-sheet choices.
//
//   Names            the control names of each vocabulary (pictures, sheets)
//   construction     controls, layout, the starting radio from the default parameters
//   getters/setters  the state the print dialog reads and sets
//   cb_Range         one callback for every control: sensitivities, then the notification
#include "ZAVPrintRangeDialog.h"

#include "ZAVDlgHelpers.h"
#include "ZAVDlgWrappedLabel.h"
#include "ZAVPrintModifyNotificationInstances.h"
#include "ZAVPrintSelectImagesDialog.h"
#include "ZAVPrinterManager.h"
#include "ZAVTrace.h"
#include "l_ZAVPrintDialog.h"

#include <string>

ZAV_IMPLEMENT_CLASS(ZAVPrintRangeDialog, ZAVDlgFrame, "Velorin")

namespace {

// One set of strings per vocabulary. All are control names except labelKey, which is the key the
// label's text is looked up with.
struct Names {
  const char *all, *active, *numbers, *editor, *button, *label, *labelKey;
};
constexpr Names kPictureNames{"AllPictures",  "ActivePicture", "PicturesNumbers",          "PictureEditor",
                              "PicturesButton", "PicturesLabel", "Range.PicturesLabel.Title"};
constexpr Names kSheetNames{"AllSheets",  "ActiveSheet", "SheetsNumbers",          "SheetEditor",
                            "SheetsButton", "SheetsLabel", "Range.SheetsLabel.Title"};

constexpr int kEditorVisible = 10, kEditorMaxLength = 50, kLabelWidth = 35;

using ZAVDlgHelpers::IsChecked;

// A null control is accepted because the two check buttons exist only for type 1, while callers
// such as UpdateSensitivities run for every type.
void Sensitive(ZAVDialog* control, bool on) {
  if (control) control->SetSensitivity(on ? ZAVDlgEnable : ZAVDlgDisable);
}

void Hide(ZAVDialog* control) {
  if (control) control->SetVisibility(ZAVDlgHide);
}

}  // namespace

// Joins the numbers with commas and folds a run of three or more consecutive ones into a range:
// 1,2,3,5,6 becomes "1-3,5,6", since 5,6 spans only two. The order given is kept, so 3,2,1 is not
// folded, and duplicates stay. The INT32_MAX test keeps the + 1 from overflowing. An empty list
// gives an empty text.
ZAVUnicodeString ZAVPrintNumbersText(const std::vector<int>& numbers) {
  std::string text;
  for (size_t i = 0; i < numbers.size();) {
    size_t last = i;
    while (last + 1 < numbers.size() && numbers[last] < INT32_MAX && numbers[last + 1] == numbers[last] + 1) ++last;
    if (!text.empty()) text += ",";
    if (last - i >= 2) {
      text += std::to_string(numbers[i]) + "-" + std::to_string(numbers[last]);
      i = last + 1;
    } else {
      text += std::to_string(numbers[i]);
      ++i;
    }
  }
  return ZAVUnicodeString(text);
}

ZAVPrintRangeDialog::ZAVPrintRangeDialog(ZAVDialog* parent, const ZAVString& name, ZAVDocumentType type,
                                         ZAVListValZAVUnicodeString* names, uint64_t style, int variant)
    : ZAVDlgFrame(parent, name, style), _type(type), _names(names) {
  // The controls come first because CreateLayout uses most of them without a null test.
  // CreateControls in turn reads _type, already set in the initializer list.
  CreateControls();
  CreateLayout();
  if (!_names) Hide(_chooser);
  // Variant 10 hides the numbers radio with its editor and label, and disables the "all" radio.
  // Variant 2 hides the two check buttons, which are null unless the type is 1; Hide then does
  // nothing.
  if (variant == 10) {
    Hide(_numbers);
    Hide(_editor);
    Hide(_label);
    Sensitive(_all, false);
  } else if (variant == 2) {
    Hide(_clipToSheet);
    Hide(_detailSheets);
  }
}

// The names go with the panel; a chooser still open borrowed them and goes with it.
ZAVPrintRangeDialog::~ZAVPrintRangeDialog() = default;

ZAVString ZAVPrintRangeDialog::GetResourceFilename(int level) const {
  return level <= 0 ? ZAVString("ZAVPrintRangeDialog") : ZAVDlgFrame::GetResourceFilename(level - 1);
}

// Both cb_Range and SetImagesSelection send this notification, so a listener hears typed edits and
// chooser results in the same way.
ZAVNotification* ZAVPrintRangeDialog::GetModifyNotification() { return GetZAVPrintRangeModifyNotificationInstance(); }

void ZAVPrintRangeDialog::CreateControls() {
  // Type 0 takes the picture names and every other type the sheet names, but the two check buttons
  // below are made for type 1 alone.
  const Names& n = _type == 0 ? kPictureNames : kSheetNames;
  _frame = new ZAVDlgFrame(this, "Range", 0);
  _all = new ZAVDlgRadioButton(_frame, n.all, 0);
  _active = new ZAVDlgRadioButton(_frame, n.active, 0);
  _numbers = new ZAVDlgRadioButton(_frame, n.numbers, 0);
  _editor = new ZAVDlgEditor(_frame, n.editor, 0);
  _editor->ClearLine();
  _editor->SetVisibleTextWidth(kEditorVisible);
  _editor->SetMaxLength(kEditorMaxLength);  // what the user types; the program's text is never cut
  _editor->SetSensitivity(ZAVDlgDisable);
  const ZAVUnicodeString labelText = ZAVDlgHelpers::Text(this, n.labelKey, ZAVUnicodeString());
  _label = new ZAVDlgWrappedLabel(_frame, n.label, labelText, kLabelWidth);
  _chooser = new ZAVDlgPushButton(_frame, n.button, 0);
  _chooser->SetSensitivity(ZAVDlgDisable);
  AddAnalyseNotificationCB(_chooser, _chooser->GetPushBActivateNotification(),
                           &ZAVPrintRangeDialog::cb_DocumentsSelect, nullptr);
  _blank = new ZAVDlgLabel(_frame, "Blank", 0);
  _blank->SetTitle("");
  _separator = new ZAVDlgSeparator(_frame, "Separator", 0x40000);

  // The defaults are held in a local because visu is obtained from them and is read down to the
  // choice of the starting radio.
  const ZAVPrintParameters defaults = ZAVPrinterManager::GetDefaultParameters();
  const ZAVPrintVisuParameters* visu = defaults.GetVisuParameters();
  if (_type == 1) {
    _clipToSheet = new ZAVDlgCheckButton(_frame, "ClipToSheetFormat", 0);
    // The two tests lean opposite ways: clipping starts checked only on a value of 1, detail
    // sheets start unchecked only on a value of 0. Without visu parameters, clipping is therefore
    // off and detail sheets are on.
    _clipToSheet->SetState(visu && visu->GetClipToSheet() == 1 ? ZAVDlgCheck : ZAVDlgUncheck, 0);
    _detailSheets = new ZAVDlgCheckButton(_frame, "PrintDetailSheet", 0);
    _detailSheets->SetState(visu && visu->GetPrintDetailSheets() == 0 ? ZAVDlgUncheck : ZAVDlgCheck, 0);
  }
  // The numbers radio is never where the panel starts.
  const std::vector<int> numbers = visu ? visu->GetImageNumList().Items() : std::vector<int>{};
  // Only a list holding the single entry -1 starts on "all". An empty list, {3}, {-1, 2} or
  // missing visu parameters all start on "active".
  if (numbers.size() == 1 && numbers[0] == -1)
    _all->SetState(ZAVDlgCheck, 0);
  else
    _active->SetState(ZAVDlgCheck, 0);
  // Has to follow the choice of the starting radio, since it reads the radios' states.
  SetPrintDetailSheetsSensitivity();

  // The callbacks are attached after the starting states are set, so cb_Range cannot run for those
  // settings while the panel is still being built.
  for (ZAVDlgRadioButton* radio : {_all, _active, _numbers})
    AddAnalyseNotificationCB(radio, radio->GetRadBModifyNotification(), &ZAVPrintRangeDialog::cb_Range, nullptr);
  AddAnalyseNotificationCB(_editor, _editor->GetEditModifyNotification(), &ZAVPrintRangeDialog::cb_Range, nullptr);
  for (ZAVDlgCheckButton* check : {_clipToSheet, _detailSheets})
    if (check)
      AddAnalyseNotificationCB(check, check->GetChkBModifyNotification(), &ZAVPrintRangeDialog::cb_Range, nullptr);
}

void ZAVPrintRangeDialog::CreateLayout() {
  _frame->SetGridConstraints(0, 0);
  _all->SetGridConstraints(0, 0);
  _active->SetGridConstraints(1, 0);
  _numbers->SetGridConstraints(2, 0);
  _chooser->SetGridConstraints(2, 1);
  _blank->SetGridConstraints(3, 0);
  _editor->SetGridConstraints(3, 1);
  _label->SetGridConstraints(4, 1);
  // The separator gets its place only together with the two check buttons it sets apart from the
  // range controls.
  if (_clipToSheet && _detailSheets) {
    _separator->SetGridConstraints(5, 0, 2);
    _clipToSheet->SetGridConstraints(6, 0, 2);
    _detailSheets->SetGridConstraints(7, 0, 2);
  }
}

// Returns 0 for all, 1 for active and 2 for numbers. With no radio checked the answer is 1, the
// same as for active.
ZAVRange ZAVPrintRangeDialog::GetRange() const {
  if (IsChecked(_active)) return 1;
  if (IsChecked(_all)) return 0;
  if (IsChecked(_numbers)) return 2;
  return 1;
}

// Uses the numbering of GetRange. Choosing 2 also enables the editor and the chooser button, which
// start disabled. Any other value than 0, 1 or 2 changes nothing.
void ZAVPrintRangeDialog::SetRange(ZAVRange range) {
  switch (range) {
    case 0:
      if (_all) _all->SetState(ZAVDlgCheck, 0);
      break;
    case 1:
      if (_active) _active->SetState(ZAVDlgCheck, 0);
      break;
    case 2:
      if (_numbers) _numbers->SetState(ZAVDlgCheck, 0);
      Sensitive(_editor, true);
      Sensitive(_chooser, true);
      break;
    default:
      break;
  }
}

ZAVUnicodeString ZAVPrintRangeDialog::GetText() const { return _editor ? _editor->GetText() : ZAVUnicodeString(); }

// A panel without this check button reports unchecked, whereas GetPrintDetailSheetsState reports
// checked in that case. These are the same answers the controls start with when there are no visu
// parameters.
unsigned long ZAVPrintRangeDialog::GetClipToSheetFormatState() const {
  return _clipToSheet && _type == 1 ? _clipToSheet->GetState() : ZAVDlgUncheck;
}

unsigned long ZAVPrintRangeDialog::GetPrintDetailSheetsState() const {
  return _detailSheets && _type == 1 ? _detailSheets->GetState() : ZAVDlgCheck;
}

// On a panel without check buttons this setter and the three after it have no effect, so callers
// need not test the type.
void ZAVPrintRangeDialog::SetClipToSheetFormatState(unsigned long state) {
  if (_clipToSheet) _clipToSheet->SetState(state, 1);
}

void ZAVPrintRangeDialog::SetPrintDetailSheetsState(unsigned long state) {
  if (_detailSheets) _detailSheets->SetState(state, 1);
}

void ZAVPrintRangeDialog::SetClipToSheetFormatSensitivity(unsigned long sensitivity) {
  if (_clipToSheet) _clipToSheet->SetSensitivity(sensitivity);
}

// The argument is not used: the sensitivity follows the radios alone. Detail sheets can be chosen
// when all or numbered sheets are printed, and not when only the active one is.
void ZAVPrintRangeDialog::SetPrintDetailSheetsSensitivity(unsigned long) {
  Sensitive(_detailSheets, IsChecked(_all) || IsChecked(_numbers));
}

// The array order must match the range numbers, as the range is used as its index; values outside
// 0 to 2 are ignored. Only the radio is enabled here: the editor and chooser button depend on
// whether the numbers radio is checked.
void ZAVPrintRangeDialog::SetButtonEnable(ZAVRange range) {
  ZAVDlgRadioButton* radios[] = {_all, _active, _numbers};
  if (range >= 0 && range <= 2) Sensitive(radios[range], true);
}

// Disabling range 2 takes the editor and chooser button along, so numbers cannot be entered for a
// choice that is unavailable.
void ZAVPrintRangeDialog::SetButtonDisable(ZAVRange range) {
  ZAVDlgRadioButton* radios[] = {_all, _active, _numbers};
  if (range < 0 || range > 2) return;
  Sensitive(radios[range], false);
  if (range == 2) {
    Sensitive(_editor, false);
    Sensitive(_chooser, false);
  }
}

// Takes zero-based indices and writes one-based numbers: 0,1,2,6 becomes "1-3,7". Negative indices
// are dropped, and so is INT32_MAX, because adding 1 would overflow. A null pointer or a count of
// zero empties the editor, and the notification is still sent.
void ZAVPrintRangeDialog::SetImagesSelection(const int* indices, int count) {
  std::vector<int> numbers;
  if (indices && count > 0)
    for (int i = 0; i < count; ++i)
      if (indices[i] >= 0 && indices[i] < INT32_MAX) numbers.push_back(indices[i] + 1);
  if (_editor) _editor->SetText(ZAVPrintNumbersText(numbers), 0);
  SendNotification(this, GetModifyNotification());
}

void ZAVPrintRangeDialog::UpdateSensitivities() {
  const bool numbers = IsChecked(_numbers);
  Sensitive(_editor, numbers);
  Sensitive(_chooser, numbers);
  SetPrintDetailSheetsSensitivity();
}

// The trace recognizes the sender by comparing control names, so the names within a panel must
// stay distinct. Its wording speaks of sheets for pictures too. A sender that matches none is
// traced with an empty description and otherwise handled alike.
void ZAVPrintRangeDialog::cb_Range(ZAVCommand* sender, ZAVNotification*, void*) {
  if (ZAVTrace* trace = ZAVPrintDialogInteractionTrace(); trace && sender) {
    std::string what;
    auto state = [](unsigned long s) { return s == ZAVDlgCheck ? " Check action" : " Uncheck action"; };
    const ZAVString& name = sender->GetName();
    if (_all && name == _all->GetName()) what = std::string("All Sheets radiobutton") + state(_all->GetState());
    else if (_active && name == _active->GetName())
      what = std::string("Active Sheet radiobutton") + state(_active->GetState());
    else if (_numbers && name == _numbers->GetName())
      what = std::string("Sheets Number radiobutton") + state(_numbers->GetState());
    else if (_clipToSheet && name == _clipToSheet->GetName())
      what = std::string("Clip to Sheet Format checkbutton") + state(_clipToSheet->GetState());
    else if (_detailSheets && name == _detailSheets->GetName())
      what = std::string("Print Detail Sheet checkbutton") + state(_detailSheets->GetState());
    else if (_editor && name == _editor->GetName())
      what = "Documents Editor edition modification : " + _editor->GetText().Str();
    trace->Print(("\nZAVPrintInteraction : ZAVPrintRangeDialog::cb_Range : " + what + "\n").c_str());
  }
  // Sensitivities are updated before the notification goes out, so listeners find the controls
  // already matching the new choice.
  UpdateSensitivities();
  SendNotification(this, GetModifyNotification());
}

// The chooser is not kept here: it requests its own destruction and hands its result back through
// SetImagesSelection.
void ZAVPrintRangeDialog::cb_DocumentsSelect(ZAVCommand*, ZAVNotification*, void*) {
  // Over no names the chooser closes itself unshown.
  auto* chooser = new ZAVPrintSelectImagesDialog(this, "ImagesSelectDialog", _names.get());
  if (_names && _names->Size() > 0) chooser->SetVisibility(ZAVDlgShow);
}
