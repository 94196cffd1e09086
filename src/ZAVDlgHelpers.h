#pragma once
// What every dialog of the library does the same way, in one place:
//   texts      Text (a dialog's resource files) and CatalogText (a message catalog),
//              each with its English default;
//   boxes      ShowBox: a blocking notify box, given to delayed destruction once answered;
//   the user   InteractiveApplication, SetBusyCursor, IsRecording;
//   buttons    CheckState, IsChecked;
//   combos     ComboLine tables: AppendLines, LineOf, SelectedValue.
// An empty text counts as a missing one everywhere: the English default stands then,
// so no dialog shows a blank line, title or box because a resource file holds "".
// Header-only so that the tests exercise the very code the dialogs run.
#include "ZAVApplication.h"
#include "ZAVDialog.h"
#include "ZAVDlgControls.h"
#include "ZAVDlgNotify.h"
#include "ZAVMsgCatalog.h"
#include "ZAVRecord.h"
#include "ZAVUnicodeString.h"

#include <span>

namespace ZAVDlgHelpers {

// ---------------------------------------------------------------- texts

// The text of `key` in the resource files of the dialog's levels with its /p1
// replaced by the parameter; the default (its /p1 replaced likewise) when there is no
// dialog, the key is missing or its text is empty.
inline ZAVUnicodeString Text(const ZAVDialog* dialog, const ZAVString& key, const ZAVUnicodeString& defaultText,
                             const ZAVUnicodeString* parameter = nullptr) {
  ZAVUnicodeString text;
  if (dialog && dialog->GetResourceValueFromKey(key, text, parameter) && !text.IsEmpty()) return text;
  return parameter ? ZAVMsgCatalog::SubstituteParameters(defaultText, parameter, 1) : defaultText;
}

// The message of `key` in the message catalog with its markers /p1 ... /p<nParams>
// replaced by the parameters; the default (markers replaced likewise) when the
// catalog does not load, lacks the key or holds an empty text for it.
inline ZAVUnicodeString CatalogText(const char* catalog, const char* key, const ZAVUnicodeString& defaultText,
                                    const ZAVUnicodeString* params = nullptr, int nParams = 0) {
  ZAVUnicodeString text;
  if (!ZAVMsgCatalog::GetText(catalog, key, text) || text.IsEmpty()) text = defaultText;
  return ZAVMsgCatalog::SubstituteParameters(text, params, nParams);
}

// ---------------------------------------------------------------- boxes

// A notify box of that name and style made on the parent, shown blocking with the
// text and title, then given to delayed destruction; the button pressed
// (ZAVDlgNotifyOK, ZAVDlgNotifyCancel, ZAVDlgNotifyYes, ZAVDlgNotifyNo). The parent is
// a dialog or the interactive application.
template <class Parent>
int ShowBox(Parent* parent, const ZAVString& name, uint64_t style, const ZAVUnicodeString& text,
            const ZAVUnicodeString& title) {
  auto* box = new ZAVDlgNotify(parent, name, style);
  const int answer = box->DisplayBlocked(text, title);
  box->RequestDelayedDestruction();
  return answer;
}

// ---------------------------------------------------------------- the user

// The main application when a user sits at it (an interactive application), else null.
inline ZAVInteractiveApplication* InteractiveApplication() {
  ZAVApplication* app = ZAVApplication::MainApplication();
  return app && app->IsAKindOf(ZAVInteractiveApplication::ClassName()) ? static_cast<ZAVInteractiveApplication*>(app)
                                                                       : nullptr;
}

// The busy cursor on the interactive application; nothing without one.
inline void SetBusyCursor() {
  if (ZAVInteractiveApplication* app = InteractiveApplication()) app->SetBusyCursor(1);
}

// A recorded test run is captured or replayed: texts then must not depend on the
// installed resources.
inline bool IsRecording() {
  const ZAVRecord* record = ZAVRecord::GetMain();
  return record && (record->IsReplay() || record->IsCapture());
}

// ---------------------------------------------------------------- buttons

constexpr unsigned long CheckState(bool on) { return on ? ZAVDlgCheck : ZAVDlgUncheck; }

// A check or radio button that exists and is checked.
template <class Button>
bool IsChecked(const Button* button) {
  return button && button->GetState() == ZAVDlgCheck;
}

// ---------------------------------------------------------------- combos

// A combo line: its resource key, its English default, and the value it stands for.
struct ComboLine {
  const char* key;
  const char* text;
  int value;
};

// The line's text from the dialog's resources; its default alone when `lookUp` is
// false (a recorded test run).
inline ZAVUnicodeString LineText(const ZAVDialog* dialog, const ComboLine& line, bool lookUp = true) {
  return lookUp ? Text(dialog, line.key, line.text) : ZAVUnicodeString(line.text);
}

// Appends the lines in table order, their texts from the dialog's resources (see LineText).
inline void AppendLines(const ZAVDialog* dialog, ZAVDlgCombo* combo, std::span<const ComboLine> lines, int flag = 0x40,
                        bool lookUp = true) {
  if (!combo) return;
  for (const ComboLine& line : lines) combo->SetLine(LineText(dialog, line, lookUp), -1, flag);
}

// The first line standing for the value, -1 when none does.
inline int LineOf(std::span<const ComboLine> lines, int value) {
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].value == value) return static_cast<int>(i);
  return -1;
}

// The value of the combo's selected line; `kept` when there is no combo, no
// selection, or a selected line beyond the table.
inline int SelectedValue(const ZAVDlgCombo* combo, std::span<const ComboLine> lines, int kept) {
  const int line = combo ? combo->GetSelect() : -1;
  return line >= 0 && line < static_cast<int>(lines.size()) ? lines[static_cast<size_t>(line)].value : kept;
}

}  // namespace ZAVDlgHelpers
