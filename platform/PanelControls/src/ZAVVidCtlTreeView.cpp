// The tree model, the item views and the textured widget of a styled panel.
#include "ZAVVidCtlTreeView.h"
#include "ZAVVidGPTexturedWidget.h"
#include "ZAVVidMdlStandardTree.h"

// Keeps the rows behind a tree view and announces when one is expanded. Rows own their children
// downwards and point back to their parent, and an index carries a row's item along with its
// position. The tree's operations take a parent index and check that its item leads up to this
// tree's root before using it. The view side stores no expansion state here: ExpandItem just
// passes the index to the handlers of ExpansionChanged.
ZAV_IMPLEMENT_CLASS(ZAVVidMdlTreeItem, ZAVBaseUnknown, "PanelControls")
ZAV_IMPLEMENT_CLASS(ZAVVidMdlStandardTree, ZAVBaseUnknown, "PanelControls")
ZAV_IMPLEMENT_CLASS(ZAVVidMdlExpansionChangedEventArgs, ZAVSYPEventArgs, "PanelControls")
ZAV_IMPLEMENT_CLASS(ZAVVidCtlAbstractScrollableArea, ZAVVidCtl, "PanelControls")
ZAV_IMPLEMENT_CLASS(ZAVVidCtlAbstractItemsView, ZAVVidCtlAbstractScrollableArea, "PanelControls")
ZAV_IMPLEMENT_CLASS(ZAVVidCtlTreeView, ZAVVidCtlAbstractItemsView, "PanelControls")
ZAV_IMPLEMENT_CLASS(ZAVVidGPTexturedWidget, ZAVVidGP, "PanelControls")

ZAVVidGPTexturedWidget::ZAVVidGPTexturedWidget(ZAVCommand* parent, const ZAVString& name) : ZAVVidGP(parent, name) {}

// The parent is kept as a plain pointer, since a counted one would form a cycle with the child
// list. The row is not entered among the parent's children here; Append does that.
ZAVVidMdlTreeItem::ZAVVidMdlTreeItem(ZAVBaseUnknown* element, ZAVVidMdlTreeItem* parent)
    : _element(element), _parent(parent) {}

ZAVVidMdlTreeItem* ZAVVidMdlTreeItem::GetChild(int row) const {
  return row >= 0 && row < GetChildNumber() ? _children[size_t(row)].get() : nullptr;
}

ZAVVidMdlIndex ZAVVidMdlIndex::GetChild(int row, int column) const {
  ZAVVidMdlTreeItem* child = _item && _row >= 0 ? _item->GetChild(row) : nullptr;
  return child ? ZAVVidMdlIndex(child, row, column) : ZAVVidMdlIndex();
}

ZAVVidMdlIndex ZAVVidMdlStandardTree::GetRoot(int column) const {
  // The root has no siblings, so its row is 0.
  return _root ? ZAVVidMdlIndex(_root.get(), 0, column) : ZAVVidMdlIndex();
}

namespace {
// Whether item is a row of the tree below root (indexes of removed rows are not).
bool InTree(const ZAVVidMdlTreeItem* root, const ZAVVidMdlTreeItem* item) {
  // Climbs from the item towards its topmost row. An item of another tree ends at a different root
  // and fails, as does a null item or a tree without root.
  for (const ZAVVidMdlTreeItem* at = item; at; at = at->GetParent())
    if (at == root) return true;
  return false;
}
}  // namespace

HRESULT ZAVVidMdlStandardTree::Append(const ZAVVidMdlIndex& parent, ZAVBaseUnknown* element) {
  ZAVVidMdlTreeItem* item = parent.GetItem();
  if (!parent.IsValid() || !element || !InTree(_root.get(), item)) return E_FAIL;
  // The new row goes last: below a parent with two children it becomes row 2. Adopt takes over the
  // first reference, leaving the child list as owner. An element appended twice gets two rows.
  item->_children.push_back(ZAVSmartPtr<ZAVVidMdlTreeItem>::Adopt(new ZAVVidMdlTreeItem(element, item)));
  return S_OK;
}

HRESULT ZAVVidMdlStandardTree::RemoveRow(int row, const ZAVVidMdlIndex& parent) {
  ZAVVidMdlTreeItem* item = parent.GetItem();
  // The order matters: item is dereferenced for its child count only after the earlier tests have
  // ruled out null.
  if (!parent.IsValid() || !InTree(_root.get(), item) || row < 0 || row >= item->GetChildNumber()) return E_FAIL;
  // Later rows move up by one: after removing row 1 of three, the old row 2 is row 1, while an
  // index made for it earlier still says 2.
  item->_children.erase(item->_children.begin() + row);
  return S_OK;
}

int ZAVVidMdlStandardTree::GetRowCount(const ZAVVidMdlIndex& parent) const {
  return parent.IsValid() && InTree(_root.get(), parent.GetItem()) ? parent.GetItem()->GetChildNumber() : 0;
}

ZAVVidMdlIndex ZAVVidMdlStandardTree::CreateIndex(int row, int column, const ZAVVidMdlIndex& parent) const {
  // The column is not checked; an index with a column other than 0 is valid but its element is
  // null.
  return parent.IsValid() && InTree(_root.get(), parent.GetItem()) ? parent.GetChild(row, column) : ZAVVidMdlIndex();
}

ZAVSYPEvent* ZAVVidCtlAbstractItemsView::ExpansionChanged() {
  static ZAVSYPEvent* const event = new ZAVSYPEvent("ExpansionChanged");
  return event;
}

int ZAVVidCtlAbstractItemsView::ExpandItem(const ZAVVidMdlIndex& index) {
  // Answers 0 without raising for an invalid index or a hidden view, the same answer as when no
  // handler is called.
  if (!index.IsValid() || !GetVisibleFlag()) return 0;
  // The pointer holds the arguments while the handlers run and releases them on return, so a
  // handler that needs them later must take its own reference.
  auto args = ZAVSmartPtr<ZAVVidMdlExpansionChangedEventArgs>::Adopt(
      new ZAVVidMdlExpansionChangedEventArgs(this, ExpansionChanged(), index));
  return RaiseEvent(ExpansionChanged(), args.get());
}
