// Acting as the user: finding controls, the user's actions, and the text rendering.
#include "ZAVDlgUser.h"
#include "ZAVApplication.h"
#include "ZAVDlgInternal.h"
#include "ZAVDlgMultiList.h"
#include "ZAVDlgSplitter.h"

#include <cmath>
#include <initializer_list>

namespace {

// Holds the reason of the latest refusal. A successful action does not clear it, so it says
// something only after an action returned 0. The string is never deleted and so stays usable
// during static destruction.
std::string& Error() {
  static auto* error = new std::string;
  return *error;
}

// The names from the outermost dialog down to the control, as Find takes them.
std::string DialogPath(const ZAVDialog* control) {
  std::string path = control->GetName().Str();
  for (const ZAVDialog* d = control->GetDialogParent(); d; d = d->GetDialogParent()) path = d->GetName().Str() + "/" + path;
  return path;
}

// Returns 0 so that an action can refuse with a single return statement. For a control Save in a
// dialog Main the message reads "Press Main/Save: hidden"; with a null control the path is left
// out.
int Refuse(const char* action, const ZAVDialog* control, const std::string& why) {
  Error() = std::string(action) + (control ? " " + DialogPath(control) : std::string()) + ": " + why;
  return 0;
}

// Walks outwards and names the obstacle nearest to the control. The control's own state reads
// "hidden"; a disabled parent Options reads "Options insensitive". The last return covers an
// IsReachable refusal that neither test explains.
std::string WhyUnreachable(const ZAVDialog* control) {
  for (const ZAVDialog* d = control; d; d = d->GetDialogParent()) {
    const std::string who = d == control ? std::string() : d->GetName().Str() + " ";
    if (d->GetVisibility() != ZAVDlgShow) return who + "hidden";
    if (d->GetSensitivity() != ZAVDlgEnable) return who + "insensitive";
  }
  return "unreachable";
}

// The control when it is of one of the classes and the user can reach it; else null,
// with the reason in LastError.
ZAVDialog* Reach(const char* action, ZAVDialog* control, std::initializer_list<const char*> classes) {
  if (!control) {
    Refuse(action, nullptr, "no such control");
    return nullptr;
  }
  // The class test comes before reachability, so a wrong kind of control is reported as such even
  // when it is hidden. It is also what makes the callers' static_cast valid: each casts to a class
  // it listed here.
  bool fits = false;
  for (const char* cls : classes) fits = fits || control->IsAKindOf(cls);
  if (!fits) {
    Refuse(action, control, std::string("not for a ") + control->GetKindName());
    return nullptr;
  }
  if (!control->IsReachable()) {
    Refuse(action, control, WhyUnreachable(control));
    return nullptr;
  }
  return control;
}

ZAVDlgDialog* ReachWindow(const char* action, ZAVDialog* window) {
  return static_cast<ZAVDlgDialog*>(Reach(action, window, {ZAVDlgDialog::ClassName()}));
}

// The buttons a window offers the user: a notify box those of its box style, a file
// box Cancel (it is answered with ChooseFile), other windows those of their style.
int OffersButton(const ZAVDlgDialog* window, uint64_t button) {
  // A question box offers Yes and No, so neither PressOK nor PressCancel works on it. No notify
  // box offers Apply, whatever its style.
  if (window->IsAKindOf(ZAVDlgNotify::ClassName())) {
    const auto* box = static_cast<const ZAVDlgNotify*>(window);
    return (button == ZAVDlgWndBtnOK && box->Offers(ZAVDlgNotifyOK)) ||
           (button == ZAVDlgWndBtnCancel && box->Offers(ZAVDlgNotifyCancel));
  }
  if (window->IsAKindOf(ZAVDlgFile::ClassName())) return button == ZAVDlgWndBtnCancel;
  return window->HasButton(button);
}

// The interactive application, or null.
ZAVInteractiveApplication* Interactive() {
  // There may be no application, or one that is not interactive; the kind is tested before the
  // cast for that reason.
  ZAVApplication* app = ZAVApplication::MainApplication();
  return app && app->IsAKindOf(ZAVInteractiveApplication::ClassName()) ? static_cast<ZAVInteractiveApplication*>(app)
                                                                        : nullptr;
}

// Every action ends with the destructions its callbacks asked for, and the cursor
// they made busy goes back to normal.
int Done() {
  // Runs once the notification has returned, so callbacks can ask for the destruction of the very
  // control that is notifying. Afterwards a pointer to a control may be dangling; callers must not
  // touch the control after Done. The result 1 lets an action end with "return Done()".
  ZAVCommand::RunDelayedDestructions();
  if (ZAVInteractiveApplication* app = Interactive()) app->EndUserAction();
  return 1;
}

// Searches depth first: a child's whole subtree comes before its next sibling, so a deep match
// under the first child wins over a direct second child. The node itself is not tested. An empty
// kind accepts any; otherwise the kind name must be equal, and a derived class does not match.
ZAVDialog* FindBelow(ZAVDialog* node, const std::string& name, const std::string& kind) {
  for (ZAVDialog* child : node->GetChildren()) {
    if (child->GetName() == name && (kind.empty() || kind == child->GetKindName())) return child;
    if (ZAVDialog* found = FindBelow(child, name, kind)) return found;
  }
  return nullptr;
}

// Kinds whose title the user does not see on the control itself (a label beside
// it carries one).
bool ShowsTitle(const ZAVDialog* control) {
  // IsAKindOf covers derived classes too, so a ZAVDlgMultiLineEditor is treated as the
  // ZAVDlgEditor it derives from.
  for (const char* cls : {ZAVDlgCombo::ClassName(), ZAVDlgEditor::ClassName(), ZAVDlgSpinner::ClassName(),
                          ZAVDlgSeparator::ClassName(), ZAVDlgTabContainer::ClassName()})
    if (control->IsAKindOf(cls)) return false;
  return true;
}

std::string Joined(const std::vector<int>& values) {
  std::string text;
  for (int v : values) text += (text.empty() ? "" : ",") + std::to_string(v);
  return text;
}

// How a control lays out its children, when it was told: " orientation=0",
// " resizable rows=0 columns=0".
std::string DescribeGrid(const ZAVDialog* control) {
  std::string text;
  // A negative orientation means that none was set.
  if (control->GetDefaultOrientation() >= 0) text += " orientation=" + std::to_string(control->GetDefaultOrientation());
  const std::vector<int>& rows = control->GetResizableRows();
  const std::vector<int>& columns = control->GetResizableColumns();
  if (!rows.empty() || !columns.empty()) {
    text += " resizable";
    if (!rows.empty()) text += " rows=" + Joined(rows);
    if (!columns.empty()) text += " columns=" + Joined(columns);
  }
  return text;
}

// Where a control sits in its parent's grid: " row=1 column=2", its spans when
// above one, its justification when set; nothing when it has no cell.
std::string DescribeCell(const ZAVDialog* control) {
  const ZAVDialog::Grid& g = control->GetGridConstraints();
  // One index is enough to count as a cell, and then both are printed: row 2 with column -1 gives
  // " row=2 column=-1".
  if (g.row < 0 && g.column < 0) return {};
  std::string text = " row=" + std::to_string(g.row) + " column=" + std::to_string(g.column);
  if (g.rowSpan != 1) text += " rows=" + std::to_string(g.rowSpan);
  if (g.columnSpan != 1) text += " columns=" + std::to_string(g.columnSpan);
  if (g.justification != 0) text += " justification=" + std::to_string(g.justification);
  return text;
}

// Writes one line per control, indented two spaces per level, then its children in order. Hidden
// and insensitive controls are marked, not skipped, and so are their children written. The marks
// show the control's own state: a visible child of a hidden dialog carries no mark.
void RenderInto(std::string& out, const ZAVDialog* control, int depth) {
  out.append(2 * depth, ' ');
  out += std::string(control->GetKindName()) + " " + ZAVDlgQuote(control->GetName().ToUnicode());
  if (ShowsTitle(control)) out += " title=" + ZAVDlgQuote(control->GetTitle());
  if (!control->GetIconName().IsNull()) out += " icon=" + ZAVDlgQuote(control->GetIconName().ToUnicode());
  const std::string state = control->DescribeState();
  if (!state.empty()) out += " " + state;
  out += DescribeGrid(control);
  if (control->GetSensitivity() != ZAVDlgEnable) out += " (insensitive)";
  if (control->GetVisibility() != ZAVDlgShow) out += " (hidden)";
  out += '\n';
  for (const ZAVDialog* child : control->GetChildren()) RenderInto(out, child, depth + 1);
}

// The same walk as RenderInto, with the grid data in place of titles and states. The two are
// separate so that a layout change leaves the output of Render alone, apart from what DescribeGrid
// adds to both.
void RenderLayoutInto(std::string& out, const ZAVDialog* control, int depth) {
  out.append(2 * depth, ' ');
  out += std::string(control->GetKindName()) + " " + ZAVDlgQuote(control->GetName().ToUnicode());
  out += DescribeCell(control) + DescribeGrid(control) + '\n';
  for (const ZAVDialog* child : control->GetChildren()) RenderLayoutInto(out, child, depth + 1);
}

}  // namespace

namespace ZAVDlgUser {

const std::string& LastError() { return Error(); }

// Each step of the path is looked for at any depth below the control found by the step before, so
// levels may be left out. The first match is final: if the next step fails below it, no other
// match is tried. Empty steps are skipped, so "/a//b" equals "a/b", and an empty path gives the
// root.
ZAVDialog* Find(ZAVDialog* root, const std::string& path) {
  ZAVDialog* node = root;
  size_t start = 0;
  while (node && start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string step = path.substr(start, end - start);
    // Stepping past the separator also ends the loop: in "a/b", of size 3, the steps start at 0
    // and 2, and the next start, 4, exceeds the size.
    start = end + 1;
    if (step.empty()) continue;
    // A step may name the kind after a colon, as "name:kind", to tell apart controls that share a
    // name.
    const size_t colon = step.find(':');
    node = colon == std::string::npos ? FindBelow(node, step, "") : FindBelow(node, step.substr(0, colon), step.substr(colon + 1));
  }
  return node;
}

ZAVDlgDialog* FindWindow(const std::string& name) {
  const std::vector<ZAVDlgDialog*> windows = ZAVDlgDialog::GetTopWindows();
  // Goes from the back, so among windows of the same name the one last in GetTopWindows is taken.
  for (auto it = windows.rbegin(); it != windows.rend(); ++it)
    if ((*it)->GetName() == name) return *it;
  return nullptr;
}

int Press(ZAVDialog* control) {
  auto* button = static_cast<ZAVDlgPushButton*>(Reach("Press", control, {ZAVDlgPushButton::ClassName()}));
  if (!button) return 0;
  // Pressing is nothing but the notification; the button keeps no state that would have to change
  // first.
  button->SendNotification(button, button->GetPushBActivateNotification());
  return Done();
}

int Check(ZAVDialog* control, int on) {
  ZAVDialog* c = Reach("Check", control, {ZAVDlgCheckButton::ClassName(), ZAVDlgRadioButton::ClassName()});
  if (!c) return 0;
  if (c->IsAKindOf(ZAVDlgCheckButton::ClassName())) {
    // The 1 asks SetState to notify, as with a click. The caller gives the state wanted, not a
    // toggle.
    static_cast<ZAVDlgCheckButton*>(c)->SetState(on ? ZAVDlgCheck : ZAVDlgUncheck, 1);
  } else {
    // Radio buttons can be switched on but not off, as a click on a checked one does not clear it.
    if (!on) return Refuse("Check", c, "a radio button is unchecked by checking another one");
    static_cast<ZAVDlgRadioButton*>(c)->SetState(ZAVDlgCheck, 1);
  }
  return Done();
}

int Select(ZAVDialog* control, int line) {
  ZAVDialog* c = Reach("Select", control,
                       {ZAVDlgCombo::ClassName(), ZAVDlgSelectorList::ClassName(), ZAVDlgTabContainer::ClassName()});
  if (!c) return 0;
  // SelectLines does its own checks and its own Done, so its result is returned directly. A bad
  // line is therefore reported under the name SelectLines.
  if (c->IsAKindOf(ZAVDlgSelectorList::ClassName())) return SelectLines(c, {line});
  if (c->IsAKindOf(ZAVDlgCombo::ClassName())) {
    auto* combo = static_cast<ZAVDlgCombo*>(c);
    if (line < 0 || line >= combo->GetLineCount()) return Refuse("Select", c, "no line " + std::to_string(line));
    combo->SetSelect(line, 1);
  } else {
    auto* tabs = static_cast<ZAVDlgTabContainer*>(c);
    // For a tab container the line is an index into its pages in GetPages order, counted from 0.
    const std::vector<ZAVDlgTabPage*> pages = tabs->GetPages();
    if (line < 0 || line >= static_cast<int>(pages.size())) return Refuse("Select", c, "no page " + std::to_string(line));
    tabs->SetSelectedPage(pages[line], 1);
  }
  return Done();
}

namespace {

// The list, when the lines are all its own; else a refusal.
ZAVDlgSelectorList* ReachLines(const char* action, ZAVDialog* control, const std::vector<int>& lines) {
  // All lines are checked before the caller changes anything, so one bad line refuses the whole
  // action. An empty set of lines passes.
  auto* list = static_cast<ZAVDlgSelectorList*>(Reach(action, control, {ZAVDlgSelectorList::ClassName()}));
  if (!list) return nullptr;
  for (int line : lines)
    if (line < 0 || line >= list->GetLineCount()) {
      Refuse(action, list, "no line " + std::to_string(line));
      return nullptr;
    }
  return list;
}

}  // namespace

int SelectLines(ZAVDialog* control, const std::vector<int>& lines) {
  ZAVDlgSelectorList* list = ReachLines("SelectLines", control, lines);
  if (!list) return 0;
  // Counts the entries, duplicates included: {2, 2} is refused by a single-selection list.
  if (lines.size() > 1 && !list->IsMultipleSelection())
    return Refuse("SelectLines", list, "a single-selection list takes one line");
  list->SetSelect(lines.data(), static_cast<int>(lines.size()), 1);
  return Done();
}

int Activate(ZAVDialog* control, int line) {
  ZAVDlgSelectorList* list = ReachLines("Activate", control, {line});
  if (!list) return 0;
  // A double click selects the line, then activates it.
  list->SetSelect(line, 1);
  list->SendNotification(list, list->GetListActivateNotification());
  return Done();
}

int SelectText(ZAVDialog* control, const ZAVUnicodeString& text) {
  auto* combo = static_cast<ZAVDlgCombo*>(Reach("SelectText", control, {ZAVDlgCombo::ClassName()}));
  if (!combo) return 0;
  // The combo looks for the text itself; a 0 from SetSelect is taken to mean that no line has it.
  if (!combo->SetSelect(text, 1)) return Refuse("SelectText", combo, "no line " + ZAVDlgQuote(text));
  return Done();
}

int Type(ZAVDialog* control, const ZAVUnicodeString& text) {
  ZAVDialog* c = Reach("Type", control, {ZAVDlgEditor::ClassName(), ZAVDlgSpinner::ClassName()});
  if (!c) return 0;
  std::string why;
  // The control judges the typed text and gives the reason in why when it does not take it. Reach
  // has admitted just these two classes, so whatever is not an editor is a spinner.
  const int taken = c->IsAKindOf(ZAVDlgEditor::ClassName()) ? static_cast<ZAVDlgEditor*>(c)->TakeTypedText(text, why)
                                                            : static_cast<ZAVDlgSpinner*>(c)->TakeTypedText(text, why);
  if (!taken) return Refuse("Type", c, why);
  return Done();
}

int Spin(ZAVDialog* control, int clicks) {
  auto* spinner = static_cast<ZAVDlgSpinner*>(Reach("Spin", control, {ZAVDlgSpinner::ClassName()}));
  if (!spinner) return 0;
  // Without a positive step a click has no amount to move by, so it is refused before the spinner
  // is asked.
  if (spinner->GetStep() <= 0.) return Refuse("Spin", spinner, "no step");
  spinner->Spin(clicks);
  return Done();
}

// Each kind brings the value into its own form first: a spinner through TypedValue, a slider
// through NearestStep, while a real-valued editor gets it as it is. All three are then set with
// notification, as after input by the user.
int SetValue(ZAVDialog* control, double value) {
  ZAVDialog* c =
      Reach("SetValue", control, {ZAVDlgSpinner::ClassName(), ZAVDlgSlider::ClassName(), ZAVDlgEditor::ClassName()});
  if (!c) return 0;
  // Refuses NaN and both infinities here, ahead of the rounding and range handling of the
  // controls.
  if (!std::isfinite(value)) return Refuse("SetValue", c, "not a number: " + std::to_string(value));
  if (c->IsAKindOf(ZAVDlgSpinner::ClassName())) {
    auto* spinner = static_cast<ZAVDlgSpinner*>(c);
    spinner->SetCurrentValue(spinner->TypedValue(value), 1);
  } else if (c->IsAKindOf(ZAVDlgSlider::ClassName())) {
    auto* slider = static_cast<ZAVDlgSlider*>(c);
    slider->SetCurrentValue(slider->NearestStep(value), 1);
  } else {
    auto* editor = static_cast<ZAVDlgEditor*>(c);
    if (!editor->IsRealValued()) return Refuse("SetValue", c, "not a real-valued editor");
    editor->SetValue(value, 1);
  }
  return Done();
}

namespace {

// A window button the user presses: OK and Apply differ only in these.
struct WindowButton {
  const char* action;
  uint64_t bit;
  const char* label;
  // Pointers to members of ZAVDlgDialog, called as (w->*b.sensitivity)(). They let
  // PressWindowButton serve both buttons with one sequence of checks.
  unsigned long (ZAVDlgDialog::*sensitivity)() const;
  ZAVNotification* (ZAVDlgDialog::*notification)() const;
};
constexpr WindowButton kOK{"PressOK", ZAVDlgWndBtnOK, "OK", &ZAVDlgDialog::GetOKSensitivity,
                           &ZAVDlgDialog::GetDiaOKNotification};
constexpr WindowButton kApply{"PressApply", ZAVDlgWndBtnApply, "Apply", &ZAVDlgDialog::GetAPPLYSensitivity,
                              &ZAVDlgDialog::GetDiaAPPLYNotification};

// The checks go from the window to the button: reachable, then offered, then sensitive, so the
// message names the first obstacle. The press itself just sends the button's notification; hiding
// or closing the window is not done here.
int PressWindowButton(const WindowButton& b, ZAVDialog* window) {
  ZAVDlgDialog* w = ReachWindow(b.action, window);
  if (!w) return 0;
  if (!OffersButton(w, b.bit)) return Refuse(b.action, w, std::string("no ") + b.label + " button");
  if ((w->*b.sensitivity)() != ZAVDlgEnable) return Refuse(b.action, w, std::string(b.label) + " insensitive");
  w->SendNotification(w, (w->*b.notification)());
  return Done();
}

}  // namespace

int PressOK(ZAVDialog* window) { return PressWindowButton(kOK, window); }
int PressApply(ZAVDialog* window) { return PressWindowButton(kApply, window); }

int PressCancel(ZAVDialog* window) {
  ZAVDlgDialog* w = ReachWindow("PressCancel", window);
  if (!w) return 0;
  if (!OffersButton(w, ZAVDlgWndBtnCancel)) return Refuse("PressCancel", w, "no Cancel button");
  // A file box has to go through its own Cancel, which stores the answer before it notifies. The
  // bare notification would leave the answer at 0.
  if (w->IsAKindOf(ZAVDlgFile::ClassName()))
    static_cast<ZAVDlgFile*>(w)->Cancel();
  else
    w->SendNotification(w, w->GetDiaCANCELNotification());
  return Done();
}

// Tests the window's own visibility in place of calling Reach, so an insensitive window can still
// be closed. What closing leads to is up to the receivers of the notification. A null window is
// refused without a path in the message.
int CloseWindow(ZAVDialog* window) {
  if (!window || !window->IsAKindOf(ZAVDlgDialog::ClassName())) return Refuse("CloseWindow", window, "not a window");
  if (window->GetVisibility() != ZAVDlgShow) return Refuse("CloseWindow", window, "hidden");
  auto* w = static_cast<ZAVDlgDialog*>(window);
  // A notify box's close box cancels: a box without Cancel has none.
  if (w->IsAKindOf(ZAVDlgNotify::ClassName()) && !static_cast<ZAVDlgNotify*>(w)->Offers(ZAVDlgNotifyCancel))
    return Refuse("CloseWindow", w, "no window-close box");
  w->SendNotification(w, w->GetWindCloseNotification());
  return Done();
}

int ChooseFile(ZAVDialog* fileBox, const ZAVUnicodeString& path) {
  auto* box = static_cast<ZAVDlgFile*>(Reach("ChooseFile", fileBox, {ZAVDlgFile::ClassName()}));
  if (!box) return 0;
  // Choose sends the OK notification itself, so no separate PressOK is needed; OffersButton
  // refuses that one for file boxes.
  box->Choose(path);
  return Done();
}

// Returns the number of time-outs fired, not the usual 1. A 0 can mean that none was due or that
// there is no interactive application, and LastError is not set in either case.
int FireTimeOuts() {
  ZAVInteractiveApplication* app = Interactive();
  if (!app) return 0;
  const int fired = app->FireTimeOuts();
  // Time-out callbacks can ask for destructions like those of an action. The result is dropped
  // because the count is returned.
  Done();
  return fired;
}

// A null root gives an empty text.
std::string Render(const ZAVDialog* root) {
  std::string out;
  if (root) RenderInto(out, root, 0);
  return out;
}

std::string RenderLayout(const ZAVDialog* root) {
  std::string out;
  if (root) RenderLayoutInto(out, root, 0);
  return out;
}

}  // namespace ZAVDlgUser

// --- The multi-column list, contextual menus and splitters ---

namespace ZAVDlgUser {

namespace {

// The list, when the cell is one of its own; else a refusal.
ZAVDlgMultiList* ReachCell(const char* action, ZAVDialog* control, int line, int column) {
  auto* list = static_cast<ZAVDlgMultiList*>(Reach(action, control, {ZAVDlgMultiList::ClassName()}));
  if (!list) return nullptr;
  if (line < 0 || line >= list->GetLineCount()) {
    Refuse(action, list, "no line " + std::to_string(line));
    return nullptr;
  }
  // A hidden column is refused just like a missing one, since the user could not click in it.
  // GetColumn does not create columns, so a wrong number leaves the list unchanged.
  const ZAVDlgMultiList::Column* c = list->GetColumn(column);
  if (!c || c->visibility != ZAVDlgShow) {
    Refuse(action, list, "no column " + std::to_string(column));
    return nullptr;
  }
  return list;
}

}  // namespace

int SelectCell(ZAVDialog* control, int line, int column) {
  ZAVDlgMultiList* list = ReachCell("SelectCell", control, line, column);
  if (!list) return 0;
  // The column is stored first because SetSelect sends the notification: its callbacks can then
  // read both line and column of the clicked cell.
  list->SetSelectedColumn(column);
  list->SetSelect(line, 1);
  return Done();
}

// Acts like a double click: the select notification goes out before the activate one. If the
// select callbacks destroyed the list, activation is left out, but the action still counts as done
// and returns 1.
int ActivateCell(ZAVDialog* control, int line, int column) {
  ZAVDlgMultiList* list = ReachCell("ActivateCell", control, line, column);
  if (!list) return 0;
  list->SetSelectedColumn(column);
  list->SetSelect(line, 1);
  // The select callbacks may have destroyed the list.
  if (ZAVCommand::IsAlive(list)) list->SendNotification(list, list->GetListActivateNotification());
  return Done();
}

// The item must be reachable like any other control, so a hidden or insensitive menu around it
// refuses the choice.
int ChooseMenuItem(ZAVDialog* control) {
  auto* item = static_cast<ZAVDlgMenuItem*>(Reach("ChooseMenuItem", control, {ZAVDlgMenuItem::ClassName()}));
  if (!item) return 0;
  item->SendNotification(item, item->GetMenuItemActivateNotification());
  return Done();
}

int MoveSplitter(ZAVDialog* control, double position) {
  auto* splitter = static_cast<ZAVDlgSplitter*>(Reach("MoveSplitter", control, {ZAVDlgSplitter::ClassName()}));
  if (!splitter) return 0;
  // Stricter than SetPosition, which moves a finite value into the range: 1.2 is refused here but
  // would become 1 there. Both ends, 0 and 1, are allowed.
  if (!std::isfinite(position) || position < 0. || position > 1.)
    return Refuse("MoveSplitter", splitter, "no position " + ZAVUnicodeString::BuildFromNum(position, "%g").Str());
  splitter->SetPosition(position, 1);
  return Done();
}

}  // namespace ZAVDlgUser
