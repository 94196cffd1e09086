#pragma once
// The tree model of a styled panel's item views (ZAVVidCtlAbstractItemsView.h):
//
//   ZAVVidMdlTreeItem        one row: its data element (held) and its child rows (owned)
//   ZAVVidMdlIndex           a value naming a row of a tree: the row's item, its row
//                            among its parent's children and its column; a default
//                            index is invalid (row -1)
//   ZAVVidMdlStandardTree    the rows: one root item and what is appended below
//
// An index refers to its item without holding it: it is valid while the row is in
// the tree (a row removed or a tree reset leaves earlier indexes of those rows
// pointing nowhere; the tree answers nothing for them).
#include "ZAVBaseUnknown.h"

#include <vector>

class ZAVVidMdlStandardTree;

class ZAV_EXPORT ZAVVidMdlTreeItem : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVVidMdlTreeItem)
public:
  // A row showing element (held), below parent (null: a row of its own).
  ZAVVidMdlTreeItem(ZAVBaseUnknown* element, ZAVVidMdlTreeItem* parent);
  // The element of a column (only column 0 holds one), or null.
  ZAVBaseUnknown* GetDataElement(int column) const { return column == 0 ? _element.get() : nullptr; }
  ZAVVidMdlTreeItem* GetParent() const { return _parent; }
  int GetChildNumber() const { return static_cast<int>(_children.size()); }
  // The child row at 0..GetChildNumber()-1, else null.
  ZAVVidMdlTreeItem* GetChild(int row) const;

private:
  friend class ZAVVidMdlStandardTree;
  ZAVBaseUnknown_var _element;
  ZAVVidMdlTreeItem* _parent;
  std::vector<ZAVSmartPtr<ZAVVidMdlTreeItem>> _children;
};

class ZAV_EXPORT ZAVVidMdlIndex {
public:
  ZAVVidMdlIndex() = default;
  ZAVVidMdlIndex(ZAVVidMdlTreeItem* item, int row, int column) : _item(item), _row(row), _column(column) {}
  int IsValid() const { return _row >= 0 && _item ? 1 : 0; }
  int GetRow() const { return _row; }
  int GetColumn() const { return _column; }
  // The index of a child row (invalid when there is none).
  ZAVVidMdlIndex GetChild(int row, int column) const;
  // The row's data element of the index's column, or null.
  ZAVBaseUnknown* GetElement() const { return _item ? _item->GetDataElement(_column) : nullptr; }
  ZAVVidMdlTreeItem* GetItem() const { return _item; }

private:
  ZAVVidMdlTreeItem* _item = nullptr;
  int _row = -1, _column = 0;
};

class ZAV_EXPORT ZAVVidMdlStandardTree : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVVidMdlStandardTree)
public:
  ZAVVidMdlStandardTree() = default;
  // Forgets every row.
  void Reset() { _root = {}; }
  // The root row (held; null: none).
  void SetRootElement(ZAVVidMdlTreeItem* root) { _root = root; }
  // The root row's index (column 0), invalid without a root.
  ZAVVidMdlIndex GetRoot(int column = 0) const;
  // A new row showing element below the row of parent (the index of a row of this
  // tree); 0, or E_FAIL for an invalid parent or a null element.
  HRESULT Append(const ZAVVidMdlIndex& parent, ZAVBaseUnknown* element);
  // Removes the child row at row below parent; 0, or E_FAIL when there is none.
  HRESULT RemoveRow(int row, const ZAVVidMdlIndex& parent);
  // The number of child rows below parent (0 for an invalid index).
  int GetRowCount(const ZAVVidMdlIndex& parent) const;
  // The index of the child row at row below parent (invalid when there is none).
  ZAVVidMdlIndex CreateIndex(int row, int column, const ZAVVidMdlIndex& parent) const;
  ZAVVidMdlTreeItem* GetItemFromIndex(const ZAVVidMdlIndex& index) const { return index.GetItem(); }
  ZAVVidMdlTreeItem* GetRootItem() const { return _root.get(); }

private:
  ZAVSmartPtr<ZAVVidMdlTreeItem> _root;
};
