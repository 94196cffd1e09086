/*
 * Lets the user pick entries from a numbered list of names and hands the choice to the range panel
 * that opened it. All lines start selected; Reset selects them all again without telling the
 * panel, OK sends the selected indices to it, and cancelling or closing the window leaves it
 * untouched. OK and cancel both end by requesting delayed destruction.
 */
#include "ZAVPrintSelectImagesDialog.h"

#include "ZAVDlgHelpers.h"
#include "ZAVPrintRangeDialog.h"
#include "ZAVTrace.h"
#include "l_ZAVPrintDialog.h"

#include <algorithm>
#include <string>

namespace {

void Trace(const std::string& line) {
  if (ZAVTrace* trace = ZAVPrintDialogInteractionTrace()) trace->Print(line.c_str());
}

constexpr int kMostVisibleLines = 6;

}  // namespace

ZAVPrintSelectImagesDialog::ZAVPrintSelectImagesDialog(ZAVPrintRangeDialog* parent, const ZAVString& name,
                                                       const ZAVListValZAVUnicodeString* names)
    : ZAVDlgDialog(parent, name, 0x1042e00), _range(parent) {
  // With nothing to list, no control is built and no callback attached. cb_DocumentsSelect applies
  // the same test before showing the dialog, so the two conditions must stay in step.
  if (!names || names->Size() == 0) {
    RequestDelayedDestruction();
    return;
  }
  Trace("\nZAVPrintInteraction : ZAVPrintSelectImagesDialog opening \n");
  _lineCount = names->Size();
  ZAVDlgHelpers::SetBusyCursor();
  SetAPPLYTitle(ZAVDlgHelpers::Text(this, "BAPPLY", ZAVUnicodeString()));
  AddAnalyseNotificationCB(this, GetDiaOKNotification(), &ZAVPrintSelectImagesDialog::cb_OK, nullptr);
  // The APPLY button serves as Reset here, which is why it is given its own title above.
  AddAnalyseNotificationCB(this, GetDiaAPPLYNotification(), &ZAVPrintSelectImagesDialog::cb_Reset, nullptr);
  AddAnalyseNotificationCB(this, GetDiaCANCELNotification(), &ZAVPrintSelectImagesDialog::cb_CANCEL, nullptr);
  AddAnalyseNotificationCB(this, GetWindCloseNotification(), &ZAVPrintSelectImagesDialog::cb_CANCEL, nullptr);

  _frame = new ZAVDlgFrame(this, "ImagesListFrame", 0);
  _list = new ZAVDlgSelectorList(_frame, "ImagesListEditor", ZAVDlgLstMultisel);
  _list->SetVisibleTextWidth(25);
  // Three names give three visible lines, twenty give six.
  _list->SetVisibleLineCount(std::min(_lineCount, kMostVisibleLines));
  // The names are read from 1 to the count, so the printed number equals the position in names,
  // while the selection indices start at 0.
  for (int i = 1; i <= _lineCount; ++i) _list->SetLine(ZAVUnicodeString(std::to_string(i) + ". ") + (*names)[i]);
  // The frame fills the dialog, as it grows too.
  constexpr unsigned kStickToAllSides = 30;
  _frame->SetGridConstraints(0, 0, 1, 1, kStickToAllSides);
  SetGridRowResizable(0);
  SetGridColumnResizable(0);
  _list->SetGridConstraints(0, 0);
  SelectAll();
  SetDefaultButton(0);
}

ZAVPrintSelectImagesDialog::~ZAVPrintSelectImagesDialog() {
  _range = nullptr;
  _list = nullptr;
  _frame = nullptr;
}

ZAVString ZAVPrintSelectImagesDialog::GetResourceFilename(int level) const {
  return level <= 0 ? ZAVString("ZAVPrintSelectImagesDialog") : ZAVDlgDialog::GetResourceFilename(level - 1);
}

// _indices maps a list line to its zero-based index, here each line to itself. It supplies the
// selection and is read again by cb_OK, so its size must stay equal to _lineCount.
void ZAVPrintSelectImagesDialog::SelectAll() {
  _indices.resize(static_cast<size_t>(_lineCount));
  for (int i = 0; i < _lineCount; ++i) _indices[static_cast<size_t>(i)] = i;
  if (_list) _list->SetSelect(_indices.data(), _lineCount, 0);
}

void ZAVPrintSelectImagesDialog::cb_OK(ZAVCommand*, ZAVNotification*, void*) {
  std::vector<int> chosen;
  std::string numbers;
  if (_list)
    for (int line : _list->GetSelect()) {
      // Skipping lines outside the list keeps the lookup in _indices within bounds.
      if (line < 0 || line >= _lineCount) continue;
      const int index = _indices[static_cast<size_t>(line)];
      chosen.push_back(index);
      numbers += (numbers.empty() ? "" : ",") + std::to_string(index + 1);
    }
  Trace("\nZAVPrintInteraction : ZAVPrintSelectImagesDialog::cb_OK : OK activation Sheet selection : " + numbers +
        "\n");
  // The panel may have gone while the chooser was open, so it is called only if still alive. With
  // no line selected the count is 0, which empties the panel's editor.
  if (_range && ZAVCommand::IsAlive(_range))
    _range->SetImagesSelection(chosen.data(), static_cast<int>(chosen.size()));
  RequestDelayedDestruction();
}

void ZAVPrintSelectImagesDialog::cb_Reset(ZAVCommand*, ZAVNotification*, void*) {
  Trace("\nZAVPrintInteraction : ZAVPrintSelectImagesDialog::cb_Reset : Reset activation\n");
  SelectAll();
}

void ZAVPrintSelectImagesDialog::cb_CANCEL(ZAVCommand*, ZAVNotification*, void*) {
  Trace("\nZAVPrintInteraction : ZAVPrintSelectImagesDialog::cb_CANCEL : CANCEL activation\n");
  RequestDelayedDestruction();
}
