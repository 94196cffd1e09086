// The multi-column list and the contextual menu with its entries.
#include "ZAVDlgMultiList.h"
#include "ZAVDlgInternal.h"

#include <algorithm>

ZAV_IMPLEMENT_NOTIFICATION(ZAVDlgMenuItemActivateNotification, "ClassicDialogs")
ZAV_IMPLEMENT_CLASS(ZAVDlgMultiList, ZAVDialog, "ClassicDialogs")
ZAV_IMPLEMENT_CLASS(ZAVDlgContextualMenu, ZAVDialog, "ClassicDialogs")
ZAV_IMPLEMENT_CLASS(ZAVDlgMenuItem, ZAVDialog, "ClassicDialogs")

// --- Multi-column list ---

ZAVDlgMultiList::ZAVDlgMultiList(ZAVDialog* parent, const ZAVString& name, uint64_t style)
    : ZAVDialog(parent, name, style) {}

ZAVNotification* ZAVDlgMultiList::GetListSelectNotification() const {
  return ZAVDlgSharedNotification<ZAVDlgListSelectNotification>();
}

ZAVNotification* ZAVDlgMultiList::GetListActivateNotification() const {
  return ZAVDlgSharedNotification<ZAVDlgListActivateNotification>();
}

// The setters' way to a column. It creates missing columns on first use: with two columns, asking
// for column 4 makes five. The pointer goes into _columns, so the next growth can invalidate it;
// use it at once. An index outside 0 to kMaxColumns - 1 is reported and gives null.
ZAVDlgMultiList::Column* ZAVDlgMultiList::Reach(const char* what, int column) {
  if (column < 0 || column >= kMaxColumns) {
    ZAVDlgComplain(this, std::string(what) + ": invalid column " + std::to_string(column));
    return nullptr;
  }
  if (column >= GetColumnCount()) _columns.resize(static_cast<size_t>(column) + 1);
  return &_columns[static_cast<size_t>(column)];
}

// The read-only counterpart of Reach: a column not yet created gives null and is not added.
const ZAVDlgMultiList::Column* ZAVDlgMultiList::GetColumn(int column) const {
  if (column < 0 || column >= GetColumnCount()) return nullptr;
  return &_columns[static_cast<size_t>(column)];
}

void ZAVDlgMultiList::SetColumnTitles(int count, const ZAVUnicodeString* titles) {
  if (count < 0 || count > kMaxColumns || (count > 0 && !titles)) {
    ZAVDlgComplain(this, "SetColumnTitles: invalid count " + std::to_string(count));
    return;
  }
  // Reaching the last column first grows _columns once, which keeps every index of the loop below
  // in range. Columns from count on keep the titles they had.
  if (count > 0) Reach("SetColumnTitles", count - 1);
  for (int c = 0; c < count; ++c) _columns[static_cast<size_t>(c)].title = titles[c];
}

void ZAVDlgMultiList::SetColumnPixelWidth(int column, int pixels) {
  // The width is checked before Reach, so a refused call does not create the column. The next two
  // setters that validate their value keep the same order.
  if (pixels < 0) return ZAVDlgComplain(this, "SetColumnPixelWidth: invalid width " + std::to_string(pixels));
  if (Column* c = Reach("SetColumnPixelWidth", column)) c->pixelWidth = pixels;
}

void ZAVDlgMultiList::SetColumnTextWidth(int column, int chars) {
  if (chars < 0) return ZAVDlgComplain(this, "SetColumnTextWidth: invalid width " + std::to_string(chars));
  if (Column* c = Reach("SetColumnTextWidth", column)) c->textWidth = chars;
}

void ZAVDlgMultiList::SetColumnVisibility(int column, unsigned long visibility) {
  if (visibility != ZAVDlgShow && visibility != ZAVDlgHide)
    return ZAVDlgComplain(this, "SetColumnVisibility: invalid visibility " + std::to_string(visibility));
  if (Column* c = Reach("SetColumnVisibility", column)) c->visibility = visibility;
}

void ZAVDlgMultiList::SetColumnSortMethod(int column, int method, CompareFunction) {
  if (Column* c = Reach("SetColumnSortMethod", column)) c->sortMethod = method;
}

int ZAVDlgMultiList::SetColumnItem(int column, const ZAVUnicodeString& text, const ZAVString& icon, int line,
                                   unsigned long) {
  if (line < 0 || line > GetLineCount()) {
    ZAVDlgComplain(this, "SetColumnItem: invalid line " + std::to_string(line) + " of " + std::to_string(GetLineCount()));
    return 0;
  }
  // Checked before the line is appended, so that a bad column does not leave an empty line behind.
  if (!Reach("SetColumnItem", column)) return 0;
  // A new line holds a cell for every column at once, not a block more per column set.
  if (line == GetLineCount()) _lines.emplace_back().cells.reserve(_columns.size());
  Line& l = _lines[static_cast<size_t>(line)];
  // A line holds cells just up to the highest column set on it, so it can be shorter than
  // _columns. Setting column 2 on a new line makes three cells, the first two empty.
  if (static_cast<int>(l.cells.size()) <= column) l.cells.resize(static_cast<size_t>(column) + 1);
  l.cells[static_cast<size_t>(column)] = {text, icon};
  return 1;
}

int ZAVDlgMultiList::SetColumnItem(int column, const ZAVUnicodeString& text, int line, unsigned long flags) {
  return SetColumnItem(column, text, ZAVString(), line, flags);
}

// Returns 0 only for a line or column that does not exist, and then leaves text and icon
// untouched. A cell that was never set counts as found and reads as an empty one. The icon pointer
// may be null.
int ZAVDlgMultiList::GetColumnItem(int column, int line, ZAVUnicodeString& text, ZAVString* icon) const {
  if (line < 0 || line >= GetLineCount() || column < 0 || column >= GetColumnCount()) return 0;
  const Line& l = _lines[static_cast<size_t>(line)];
  // Stands in for the cells a short line does not hold, so reading past its end needs no resize of
  // the line.
  const Cell empty;
  const Cell& cell = column < static_cast<int>(l.cells.size()) ? l.cells[static_cast<size_t>(column)] : empty;
  text = cell.text;
  if (icon) *icon = cell.icon;
  return 1;
}

// The selection holds line numbers, so it has to go together with the lines. Columns and their
// titles stay. No notification is sent.
void ZAVDlgMultiList::ClearLine() {
  _lines.clear();
  _selected.clear();
}

// Returns the full number of selected lines even when size is smaller: with three selected and
// size 2, two are written and 3 is returned. A null array just asks for the count.
int ZAVDlgMultiList::GetSelect(int* lines, int size) const {
  if (lines)
    for (int i = 0; i < size && i < GetSelectCount(); ++i) lines[i] = _selected[static_cast<size_t>(i)];
  return GetSelectCount();
}

// The binary search needs _selected in ascending order, which SetSelect establishes.
int ZAVDlgMultiList::IsSelect(int line) const {
  return std::binary_search(_selected.begin(), _selected.end(), line) ? 1 : 0;
}

// Replaces the whole selection; a count of 0 empties it. All checks work on the arguments or on a
// copy, so a refused call leaves the old selection as it was.
void ZAVDlgMultiList::SetSelect(const int* lines, int count, int notify) {
  if (count < 0 || (count > 0 && !lines)) return ZAVDlgComplain(this, "SetSelect: invalid count " + std::to_string(count));
  // Counts the entries as passed, before duplicates are dropped: {2, 2} is refused in a
  // single-selection list.
  if (count > 1 && !IsMultipleSelection()) return ZAVDlgComplain(this, "SetSelect: several lines in a single-selection list");
  std::vector<int> selected(lines, lines + count);
  for (int line : selected)
    if (line < 0 || line >= GetLineCount())
      return ZAVDlgComplain(this, "SetSelect: invalid line " + std::to_string(line) + " of " + std::to_string(GetLineCount()));
  // Sorting serves both std::unique, which drops only adjacent duplicates, and the search in
  // IsSelect. {3, 1, 3} becomes {1, 3}.
  std::sort(selected.begin(), selected.end());
  selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
  _selected = std::move(selected);
  // Sent after the new selection is stored, so that callbacks asking GetSelect or IsSelect see it.
  if (notify == 1) SendNotification(this, GetListSelectNotification());
}

// A visible column A, a hidden column B and one selected line with cells x and y give
// columns=["A","B"(hidden)] rows=[["x","y"]] select=[0]. Cells of hidden columns are written too,
// so the positions in a row match the column list.
std::string ZAVDlgMultiList::DescribeState() const {
  auto cellText = [](const ZAVUnicodeString& text, const ZAVString& icon) {
    return ZAVDlgQuote(text) + (icon.IsNull() ? std::string() : "<" + icon.Str() + ">");
  };
  std::string state = "columns=[";
  for (int c = 0; c < GetColumnCount(); ++c) {
    const Column& column = _columns[static_cast<size_t>(c)];
    state += (c ? "," : "") + ZAVDlgQuote(column.title);
    if (column.visibility != ZAVDlgShow) state += "(hidden)";
  }
  state += "] rows=[";
  for (int l = 0; l < GetLineCount(); ++l) {
    state += l ? ",[" : "[";
    for (int c = 0; c < GetColumnCount(); ++c) {
      ZAVUnicodeString text;
      ZAVString icon;
      // Reading through GetColumnItem pads short lines with empty cells, so each row shows as many
      // cells as there are columns.
      GetColumnItem(c, l, text, &icon);
      state += (c ? "," : "") + cellText(text, icon);
    }
    state += "]";
  }
  state += "] select=[";
  for (size_t i = 0; i < _selected.size(); ++i) state += (i ? "," : "") + std::to_string(_selected[i]);
  state += "]";
  if (_selectedColumn >= 0) state += " column=" + std::to_string(_selectedColumn);
  return state + (IsMultipleSelection() ? " multiple" : "");
}

// --- Contextual menu ---

ZAVDlgContextualMenu::ZAVDlgContextualMenu(ZAVDialog* parent, const ZAVString& name, uint64_t style)
    : ZAVDialog(parent, name, style) {}

ZAVDlgMenuItem::ZAVDlgMenuItem(ZAVDialog* menu, const ZAVString& name, uint64_t style)
    : ZAVDialog(menu, name, style) {}

ZAVNotification* ZAVDlgMenuItem::GetMenuItemActivateNotification() const {
  return ZAVDlgSharedNotification<ZAVDlgMenuItemActivateNotification>();
}
