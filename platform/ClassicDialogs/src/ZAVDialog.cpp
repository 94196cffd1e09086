// ZAVDialog, the base of every control: ownership by the parent, sensitivity and
// visibility codes, titles from resource files. Also the toolkit's notification
// classes and the helpers of ZAVDlgInternal.h.
#include "ZAVDialog.h"
#include "ZAVApplication.h"
#include "ZAVCheckFailure.h"
#include "ZAVDlgDialog.h"
#include "ZAVDlgInternal.h"
#include "ZAVMsgCatalog.h"

#include <algorithm>
#include <iterator>

// The list macro is handed this one-argument macro and expands it for its notification classes, so
// they are implemented here under the same module name; the helper is undefined right after use.
#define ZAV_DLG_IMPLEMENT_NOTIFICATION(Class) ZAV_IMPLEMENT_NOTIFICATION(Class, "ClassicDialogs")
ZAV_DLG_NOTIFICATIONS(ZAV_DLG_IMPLEMENT_NOTIFICATION)
#undef ZAV_DLG_IMPLEMENT_NOTIFICATION

ZAV_IMPLEMENT_CLASS(ZAVDialog, ZAVCommand, "ClassicDialogs")

namespace {

// Resource levels end with an empty name; this bounds a derived dialog that never
// answers one.
constexpr int kMaxResourceLevels = 32;

}  // namespace

// Puts the text in double quotes on a single line: quotes and backslashes get a backslash, a line
// break becomes the two characters \n. Thus a"b comes out as "a\"b". Other control characters pass
// through as they are.
std::string ZAVDlgQuote(const ZAVUnicodeString& text) {
  std::string quoted = "\"";
  for (char c : text.Str()) {
    if (c == '"' || c == '\\') quoted += '\\';
    if (c == '\n') {
      quoted += "\\n";
      continue;
    }
    quoted += c;
  }
  return quoted + '"';
}

void ZAVDlgComplain(const ZAVDialog* control, const std::string& what) {
  ZAVReportCheckFailure(std::string(control->IsA()) + " " + control->GetPath().Str(), what);
}

// Searches the control's own resource files first, then those of each ancestor outwards; the first
// hit wins. For Ok inside Frame inside Main with suffix Title, Ok and Frame are asked for
// "Ok.Title", while Main is asked for "Frame.Ok.Title" before "Ok.Title" at each level, so a
// window can tell apart two controls sharing a name.
int ZAVDlgLookUpResource(const ZAVDialog* control, const char* suffix, ZAVUnicodeString& text) {
  const std::string& name = control->GetName().Str();
  const std::string plain = name + "." + suffix;
  // The names strictly below the ancestor being searched, down to the control.
  std::string below;
  for (const ZAVDialog* a = control; a; a = a->GetDialogParent()) {
    const std::string dotted = below + "." + suffix;
    for (int level = 0; level < kMaxResourceLevels; ++level) {
      ZAVString file = a->GetResourceFilename(level);
      if (file.IsNull()) break;
      // Up to the control's parent the dotted key is the plain one.
      if (below.find('.') != std::string::npos && ZAVMsgCatalog::GetText(file, dotted.c_str(), text)) return 1;
      if (ZAVMsgCatalog::GetText(file, plain.c_str(), text)) return 1;
    }
    // Grows only after the ancestor has been searched, so the dotted key never holds that
    // ancestor's own name.
    below = a->GetName().Str() + (below.empty() ? "" : "." + below);
  }
  return 0;
}

ZAVDialog::ZAVDialog(ZAVDialog* parent, const ZAVString& name, uint64_t style)
    : ZAVCommand(parent, name), _parent(parent), _style(style) {
  if (_parent) _parent->_children.push_back(this);
}

ZAVDialog::ZAVDialog(ZAVInteractiveApplication* application, const ZAVString& name, uint64_t style)
    : ZAVCommand(application, name), _style(style) {}

// Each deleted child takes itself out of the list through ForgetChild; the loop relies on this to
// end and not to delete a child twice.
ZAVDialog::~ZAVDialog() {
  // Newest first, so that a control made from another one goes before it.
  while (!_children.empty()) delete _children.back();
  if (_parent) _parent->ForgetChild(this);
}

void ZAVDialog::ForgetChild(ZAVDialog* child) {
  // Children go newest first: from the end, each one is found at once.
  auto it = std::find(_children.rbegin(), _children.rend(), child);
  // A reverse iterator's base lies one element past the one it refers to, so stepping on first
  // yields the forward iterator of the child itself.
  if (it != _children.rend()) _children.erase(std::next(it).base());
}

ZAVDialog* ZAVDialog::GetFatherWindow() const {
  // The walk starts at this control, so a window answers itself.
  for (const ZAVDialog* d = this; d; d = d->_parent)
    if (d->IsAKindOf(ZAVDlgDialog::ClassName())) return const_cast<ZAVDialog*>(d);
  return nullptr;
}

ZAVUnicodeString ZAVDialog::GetTitle() const {
  // A title set by the program wins even when it is empty; the control's name is the last resort.
  if (_titleSet) return _title;
  ZAVUnicodeString title;
  if (ZAVDlgLookUpResource(this, "Title", title)) return title;
  return GetName().ToUnicode();
}

void ZAVDialog::SetTitle(const ZAVUnicodeString& title) {
  _title = title;
  _titleSet = true;
}

void ZAVDialog::SetSensitivity(unsigned long sensitivity) {
  if (sensitivity != ZAVDlgEnable && sensitivity != ZAVDlgDisable) {
    ZAVDlgComplain(this, "invalid sensitivity " + std::to_string(sensitivity));
    return;
  }
  _sensitivity = sensitivity;
}

void ZAVDialog::SetVisibility(unsigned long visibility) {
  if (visibility != ZAVDlgShow && visibility != ZAVDlgHide) {
    ZAVDlgComplain(this, "invalid visibility " + std::to_string(visibility));
    return;
  }
  // Worked out before the new value is stored, so showing a visible control again does not call
  // OnShown, and OnShown already sees the control as shown.
  const bool shows = visibility == ZAVDlgShow && _visibility == ZAVDlgHide;
  _visibility = visibility;
  if (shows) OnShown();
}

// The nearest window is still checked but ends the walk: a disabled or hidden owner of that window
// does not block its controls.
int ZAVDialog::IsReachable() const {
  for (const ZAVDialog* d = this; d; d = d->_parent) {
    if (d->_sensitivity != ZAVDlgEnable || d->_visibility != ZAVDlgShow) return 0;
    if (d->IsAKindOf(ZAVDlgDialog::ClassName())) break;
  }
  return 1;
}

void ZAVDialog::SetGridConstraints(int row, int column, int columnSpan, int rowSpan, unsigned justification) {
  _grid = {row, column, columnSpan, rowSpan, justification};
}

namespace {
// Keeps the vector sorted and free of duplicates: adding a present value or removing an absent one
// does nothing. With {0, 2}, adding 1 gives {0, 1, 2}.
void SetMember(std::vector<int>& sorted, int value, int member) {
  auto at = std::lower_bound(sorted.begin(), sorted.end(), value);
  const bool is = at != sorted.end() && *at == value;
  if (member && !is) sorted.insert(at, value);
  if (!member && is) sorted.erase(at);
}
}  // namespace

void ZAVDialog::SetGridRowResizable(int row, int resizable) { SetMember(_resizableRows, row, resizable); }
void ZAVDialog::SetGridColumnResizable(int column, int resizable) { SetMember(_resizableColumns, column, resizable); }

ZAVString ZAVDialog::GetResourceFilename(int) const { return ZAVString(); }

// Unlike the title lookup, this reads only this object's own resource files and never climbs to a
// parent.
int ZAVDialog::GetResourceValueFromKey(const ZAVString& key, ZAVUnicodeString& text,
                                       const ZAVUnicodeString* parameter) const {
  for (int level = 0; level < kMaxResourceLevels; ++level) {
    ZAVString file = GetResourceFilename(level);
    if (file.IsNull()) break;
    // A local receives the lookup so that the caller's text stays untouched when no level has the
    // key.
    ZAVUnicodeString found;
    if (!ZAVMsgCatalog::GetText(file, key, found)) continue;
    if (parameter) found = ZAVMsgCatalog::SubstituteParameters(found, parameter, 1);
    text = found;
    return 1;
  }
  return 0;
}
