#pragma once
// ZAVDlgMultiList: a list of lines in columns, each cell a text with an optional
// icon; and the contextual menu a control may carry (ZAVDlgContextualMenu with its
// ZAVDlgMenuItem entries and ZAVDlgSeparator children).
//
// Lines and columns count from 0. A column exists once anything names it (a title,
// a width, an item), up to ZAVDlgMultiList::kMaxColumns. A cell set on the line just
// past the last one adds that line; a cell further away is refused, so that a stray
// index never grows the list. Refused calls go to the check-failure service.
//
// The user's selection is of whole lines (several only with the style bit
// ZAVDlgLstMultisel); the column of the user's last click is the selected column.
// A double click (activation) selects its line, then raises the activate notification.
#include "ZAVDlgControls.h"

ZAV_DECLARE_NOTIFICATION(ZAV_EXPORT, ZAVDlgMenuItemActivateNotification)

class ZAV_EXPORT ZAVDlgMultiList : public ZAVDialog {
  ZAV_DECLARE_CLASS(ZAVDlgMultiList)
public:
  static constexpr int kMaxColumns = 256;
  // What a column keeps besides its cells. Widths 0 mean "as the toolkit likes".
  struct Column {
    ZAVUnicodeString title;
    int pixelWidth = -1;   // -1: not set
    int textWidth = 0;     // in characters
    unsigned long visibility = ZAVDlgShow;
    int sortMethod = 0;    // 0 none; kept, the lines are never reordered here
  };

  ZAVDlgMultiList(ZAVDialog* parent, const ZAVString& name, uint64_t style = 0);
  const char* GetKindName() const override { return "MultiList"; }
  std::string DescribeState() const override;
  // Selection changes; a double click on a line.
  ZAVNotification* GetListSelectNotification() const;
  ZAVNotification* GetListActivateNotification() const;
  int IsMultipleSelection() const { return (GetStyle() & ZAVDlgLstMultisel) ? 1 : 0; }

  // Columns. Titles replace the first count columns' titles (count 0..kMaxColumns).
  void SetColumnTitles(int count, const ZAVUnicodeString* titles);
  int GetColumnCount() const { return static_cast<int>(_columns.size()); }
  // The column's description; null for a column that does not exist.
  const Column* GetColumn(int column) const;
  void SetColumnPixelWidth(int column, int pixels);
  void SetColumnTextWidth(int column, int chars);
  void SetColumnVisibility(int column, unsigned long visibility);  // ZAVDlgShow or ZAVDlgHide
  // Method 1 sorts by the column's texts, in the owner's order when it gives a
  // compare function. The lines keep their numbers: the user's sorting is not
  // played here, so neither is the compare function kept.
  using CompareFunction = int (*)(const ZAVUnicodeString&, const ZAVUnicodeString&);
  void SetColumnSortMethod(int column, int method, CompareFunction compare = nullptr);

  // Cells. Answers 1 when the cell was set, 0 when refused. flags are the toolkit's
  // line flags (128 for the lists of the library); they change nothing here.
  int SetColumnItem(int column, const ZAVUnicodeString& text, const ZAVString& icon, int line,
                    unsigned long flags = 128);
  int SetColumnItem(int column, const ZAVUnicodeString& text, int line, unsigned long flags = 128);
  // 1 with the cell's text and icon (null icon: none); 0 for no such cell. A cell
  // never set on an existing line is empty.
  int GetColumnItem(int column, int line, ZAVUnicodeString& text, ZAVString* icon = nullptr) const;
  int GetLineCount() const { return static_cast<int>(_lines.size()); }
  void ClearLine();  // removes every line and the selection; the columns stay

  // Selection. GetSelect writes up to size selected lines (increasing) into lines
  // and answers how many are selected; with none it leaves lines untouched.
  int GetSelect(int* lines, int size) const;
  std::vector<int> GetSelectedLines() const { return _selected; }
  int GetSelectCount() const { return static_cast<int>(_selected.size()); }
  int IsSelect(int line) const;
  // Replaces the selection (several only in a multiple-selection list); an invalid
  // line refuses the whole call.
  void SetSelect(const int* lines, int count, int notify = 1);
  void SetSelect(int line, int notify = 1) { SetSelect(&line, 1, notify); }
  void ClearSelect(int notify = 0) { SetSelect(nullptr, 0, notify); }
  // The column of the user's last click on a line, -1 before any.
  int GetSelectedColumn() const { return _selectedColumn; }
  void SetSelectedColumn(int column) { _selectedColumn = column; }

  void SetVisibleTextWidth(int chars) { _visibleWidth = chars; }
  int GetVisibleTextWidth() const { return _visibleWidth; }
  void SetVisibleLineCount(int lines) { _visibleLines = lines; }
  int GetVisibleLineCount() const { return _visibleLines; }

private:
  struct Cell {
    ZAVUnicodeString text;
    ZAVString icon;
  };
  struct Line {
    std::vector<Cell> cells;
  };
  // The column, made when missing; null (reported) outside 0..kMaxColumns-1.
  Column* Reach(const char* what, int column);
  std::vector<Column> _columns;
  std::vector<Line> _lines;
  std::vector<int> _selected;
  int _selectedColumn = -1;
  int _visibleWidth = 0, _visibleLines = 0;
};

// The menu the user opens on its parent control (a right click). Its entries are
// its ZAVDlgMenuItem and ZAVDlgSeparator children, in the order they were made.
class ZAV_EXPORT ZAVDlgContextualMenu : public ZAVDialog {
  ZAV_DECLARE_CLASS(ZAVDlgContextualMenu)
public:
  ZAVDlgContextualMenu(ZAVDialog* parent, const ZAVString& name, uint64_t style = 0);
  const char* GetKindName() const override { return "ContextualMenu"; }
};

// An entry of a contextual menu: choosing it raises its activate notification.
class ZAV_EXPORT ZAVDlgMenuItem : public ZAVDialog {
  ZAV_DECLARE_CLASS(ZAVDlgMenuItem)
public:
  ZAVDlgMenuItem(ZAVDialog* menu, const ZAVString& name, uint64_t style = 0);
  const char* GetKindName() const override { return "MenuItem"; }
  ZAVNotification* GetMenuItemActivateNotification() const;
};
