/*
 * Builds a dialog that narrows the printer list by name, driver language and kind, and hands the
 * chosen printers to the printer panel that opened it. The constructor lists every printer, then
 * creates the filter controls. A change in one of them runs cb_FilterChanged, which tests the
 * manager's printers again and refills the list through FillList. _indices holds the printer index
 * behind each list line, so it and the list must change together. OK turns the selected lines back
 * into printer indices, while Apply resets the filter and leaves the dialog open.
 */
#include "ZAVPrinterFilterDialog.h"
#include "ZAVDlgHelpers.h"
#include "ZAVPrintDriverManager.h"
#include "ZAVPrintPageSetupDialog.h"
#include "ZAVPrinterDialog.h"
#include "ZAVPrinterManager.h"

namespace {
const char* const kAllPrinters = "All Printers";

// The wildcard, one text for the whole library (made at load).
const ZAVUnicodeString& Wildcard() {
  // Built once, on the first call, so its users do not depend on the start-up order of other
  // globals.
  static const ZAVUnicodeString wildcard("*");
  return wildcard;
}
}  // namespace

ZAVPrinterFilterDialog::ZAVPrinterFilterDialog(ZAVDialog* parent, const ZAVString& name)
    : ZAVDlgDialog(parent, name, 0x1042e00) {
  const int count = ZAVPrinterManager::GetPrinterCount();
  // A negative count would become a huge size_t and make reserve throw, hence the clamp to 0.
  _indices.reserve(static_cast<size_t>(count > 0 ? count : 0));
  ZAVDlgHelpers::SetBusyCursor();
  ZAVPrintPageSetupDialog::CloseOnCancel(this);
  AddAnalyseNotificationCB(this, GetDiaOKNotification(), &ZAVPrinterFilterDialog::cb_FilterOK, nullptr);
  AddAnalyseNotificationCB(this, GetDiaAPPLYNotification(), &ZAVPrinterFilterDialog::cb_FilterReset, nullptr);
  SetAPPLYTitle(ZAVDlgHelpers::Text(this, "BAPPLY", ZAVUnicodeString()));  // no key: no title

  _listFrame = new ZAVDlgFrame(this, "PrintersListFrame");
  _list = new ZAVDlgSelectorList(_listFrame, "PrintersListEditor", 0x40000);
  _list->SetVisibleTextWidth(25);
  _list->SetVisibleLineCount(count < 6 ? count : 6);
  std::vector<int> all;
  for (int i = 0; i < count; ++i) all.push_back(i);
  FillList(all);

  _filterFrame = new ZAVDlgFrame(this, "PrintersFilterFrame");
  _stringLabel = new ZAVDlgLabel(_filterFrame, "PrintersStringLabel");
  _stringEditor = new ZAVDlgEditor(_filterFrame, "PrintersStringEditor");
  _stringEditor->SetText(Wildcard(), 0);
  _stringEditor->SetVisibleTextWidth(26);
  AddAnalyseNotificationCB(_stringEditor, _stringEditor->GetEditModifyNotification(),
                           &ZAVPrinterFilterDialog::cb_FilterChanged, nullptr);
  _languageLabel = new ZAVDlgLabel(_filterFrame, "PrintersLanguageLabel");
  _languageCombo = new ZAVDlgCombo(_filterFrame, "PrintersLanguageCombo", 0x40000);
  _languageCombo->SetVisibleTextWidth(25);
  _languageCombo->SetLine(kAllPrinters);
  const ZAVListValZAVUnicodeString languages = ZAVPrintDriverManager::GetAvailableLanguages();
  for (int i = 1; i <= languages.Size(); ++i) _languageCombo->SetLine(ZAVPrintDriverManager::GetDescription(languages[i]));
  // Selected before the callback is added, so this first selection cannot run cb_FilterChanged
  // while the kind buttons do not exist yet.
  _languageCombo->SetSelect(0, 1);
  AddAnalyseNotificationCB(_languageCombo, _languageCombo->GetComboSelectNotification(),
                           &ZAVPrinterFilterDialog::cb_FilterChanged, nullptr);
  _typeLabel = new ZAVDlgLabel(_filterFrame, "PrintersTypeLabel");
  auto makeKind = [this](const char* kindName) {
    auto* button = new ZAVDlgCheckButton(_filterFrame, kindName);
    AddAnalyseNotificationCB(button, button->GetChkBModifyNotification(), &ZAVPrinterFilterDialog::cb_FilterChanged,
                             nullptr);
    button->SetState(ZAVDlgCheck, 0);
    return button;
  };
  _unixButton = makeKind("UnixDriversButton");
  // Without an IPrinterManager this button is not made, so the layout and the reset test the
  // pointer first.
  if (ZAVPrinterManager::GetIPrinterManager()) _externalButton = makeKind("ExternalPrintersButton");
  _windowsButton = makeKind("WindowsPrintersButton");

  _listFrame->SetGridConstraints(0, 0);
  _list->SetGridConstraints(0, 0);
  _filterFrame->SetGridConstraints(1, 0);
  _stringLabel->SetGridConstraints(0, 0);
  _stringEditor->SetGridConstraints(0, 1);
  _languageLabel->SetGridConstraints(1, 0);
  _languageCombo->SetGridConstraints(1, 1);
  _typeLabel->SetGridConstraints(2, 0);
  // The external kind takes the last row, so no other row moves when its button is absent.
  _windowsButton->SetGridConstraints(2, 1);
  _unixButton->SetGridConstraints(3, 1);
  if (_externalButton) _externalButton->SetGridConstraints(4, 1);
  SetDefaultButton(0);
}

ZAVPrinterFilterDialog::~ZAVPrinterFilterDialog() = default;

// Level 0 names this class's own resource file; a higher level goes to the base class less one, so
// level 2 here is level 1 there.
ZAVString ZAVPrinterFilterDialog::GetResourceFilename(int level) const {
  return level <= 0 ? ZAVString("ZAVPrinterFilterDialog") : ZAVDlgDialog::GetResourceFilename(level - 1);
}

// Replaces the list and its line-to-printer map in one step, then selects every line, so that OK
// without a further choice takes the whole filtered list.
void ZAVPrinterFilterDialog::FillList(const std::vector<int>& indices) {
  _list->ClearLine();
  _indices = indices;
  std::vector<int> lines;
  for (int index : _indices) {
    const ZAVPrinter* p = ZAVPrinterManager::GetPrinterFromIndex(index);
    // A missing printer still gets an empty line: skipping it would shift the later lines against
    // _indices.
    _list->SetLine(p ? p->GetDescription() : ZAVUnicodeString(), -1, 64);
    lines.push_back(static_cast<int>(lines.size()));
  }
  if (!lines.empty()) _list->SetSelect(lines.data(), static_cast<int>(lines.size()), 1);
}

// The whole text must match, byte by byte and with case, so the caller lowers both sides first. An
// empty pattern matches an empty text and nothing else.
int ZAVPrinterFilterDialog::MatchPattern(const ZAVUnicodeString& text, const ZAVUnicodeString& pattern) {
  // Backtracking to the last "*" only: each later "*" makes the earlier choices
  // final, so the walk never goes back further and ends in at most t x p steps.
  const std::string& t = text.Str();
  const std::string& p = pattern.Str();
  size_t ti = 0, pi = 0;
  size_t starP = std::string::npos, starT = 0;
  while (ti < t.size()) {
    if (pi < p.size() && p[pi] == '*') {
      starP = pi++;
      starT = ti;
    } else if (pi < p.size() && p[pi] == t[ti]) {
      ++pi;
      ++ti;
    } else if (starP != std::string::npos) {
      // Lets the last "*" take one more byte and tries again. With text "abcb" and pattern "*b",
      // the "b" at 1 matches but the pattern ends before the text, so the walk resumes at 2 and
      // succeeds with the "b" at 3.
      pi = starP + 1;
      ti = ++starT;
    } else {
      return 0;
    }
  }
  while (pi < p.size() && p[pi] == '*') ++pi;
  return pi == p.size() ? 1 : 0;
}

void ZAVPrinterFilterDialog::cb_FilterChanged(ZAVCommand*, ZAVNotification*, void*) {
  if (!_list) return;
  const bool unixOn = ZAVDlgHelpers::IsChecked(_unixButton);
  if (_languageCombo) _languageCombo->SetSensitivity(unixOn ? ZAVDlgEnable : ZAVDlgDisable);
  const bool windowsOn = ZAVDlgHelpers::IsChecked(_windowsButton);
  const bool externalOn = ZAVDlgHelpers::IsChecked(_externalButton);

  ZAVUnicodeString language;
  bool byLanguage = false;
  // The language counts only while the Unix kind is on, in step with the combo's sensitivity set
  // above.
  if (_languageCombo && unixOn) {
    const int s = _languageCombo->GetSelect();
    ZAVUnicodeString shown;
    if (s >= 1 && _languageCombo->GetLine(shown, s) && !(shown == ZAVUnicodeString(kAllPrinters))) {
      language = ZAVPrintDriverManager::GetAvailableLanguages()[s];
      byLanguage = true;
    }
  }
  const ZAVUnicodeString pattern = _stringEditor ? _stringEditor->GetText() : Wildcard();
  const bool byName = !(pattern == Wildcard());
  const ZAVUnicodeString lowPattern = pattern.ToLower();
  // With a "*" the pattern must cover the whole description; without one it may occur anywhere in
  // it. "las" keeps "Office Laser", "las*" does not, "*las*" does.
  const bool wild = lowPattern.Contains(Wildcard());

  std::vector<int> kept;
  for (int i = 0; i < ZAVPrinterManager::GetPrinterCount(); ++i) {
    const ZAVPrinter* p = ZAVPrinterManager::GetPrinterFromIndex(i);
    if (!p) continue;
    const bool own = p->IsDriverUnix() != 0, external = p->IsExternal() != 0;
    // The three conditions exclude each other, so a printer passes through one checked kind at
    // most.
    const bool kind = (windowsOn && !external && !own) || (unixOn && own && !external) ||
                      (externalOn && external && !own);
    if (!kind) continue;
    // A language choice narrows the Unix printers and leaves those of the other kinds in the list.
    if (byLanguage && own && !(p->GetLanguage() == language)) continue;
    if (byName) {
      const ZAVUnicodeString description = p->GetDescription().ToLower();
      if (wild ? !MatchPattern(description, lowPattern) : !description.Contains(lowPattern)) continue;
    }
    kept.push_back(i);
  }
  FillList(kept);
}

void ZAVPrinterFilterDialog::cb_FilterOK(ZAVCommand*, ZAVNotification*, void*) {
  if (!_list) return;
  std::vector<int> chosen;
  for (int line = 0; line < static_cast<int>(_indices.size()); ++line)
    if (_list->IsSelect(line)) chosen.push_back(_indices[static_cast<size_t>(line)]);
  // Only the printer panel takes a filter; a dialog opened elsewhere just closes.
  ZAVCommand* father = GetFather();
  // The class test is what makes the static_cast below valid. The array passed is a local one and
  // ends with this function.
  if (father && father->IsAKindOf(ZAVPrinterDialog::ClassName()))
    static_cast<ZAVPrinterDialog*>(father)->SetPrinterFilter(chosen.data(), static_cast<int>(chosen.size()));
  // Delayed because this callback still runs on the dialog being destroyed.
  RequestDelayedDestruction();
}

void ZAVPrinterFilterDialog::cb_FilterReset(ZAVCommand*, ZAVNotification*, void*) {
  if (!_list) return;
  std::vector<int> all;
  for (int i = 0; i < ZAVPrinterManager::GetPrinterCount(); ++i) all.push_back(i);
  // The kinds are checked before the language line is selected, whose notification
  // filters again: the list then shows every printer and the buttons agree with it.
  for (ZAVDlgCheckButton* b : {_unixButton, _externalButton, _windowsButton})
    if (b) b->SetState(ZAVDlgCheck, 0);
  if (_stringEditor) _stringEditor->SetText(Wildcard(), 0);
  if (_languageCombo) _languageCombo->SetSelect(0, 1);
  // Filled last, so the full list stands whatever the notifications above have put there.
  FillList(all);
}
