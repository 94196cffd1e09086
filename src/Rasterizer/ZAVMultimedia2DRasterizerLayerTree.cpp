// The rasterizer widget's layer tree: one row per node of the loaded layer tree, made
// when its parent row is first expanded, with a thumbnail of its layer alone, its
// name and a check box; "Select all" sets every row and layer at once.
//
// Each row is bound to the node it was made for (a row of another tree than the
// loaded one to the loaded tree's node of the same name), so that a row acts on its
// own layer even when two layers have the same name.
#include "ZAVMultimedia2DRasterizerModule.h"
#include "ZAVMultimedia2DRasterizerUIWidget.h"

#include "ZAVBoxingOfZAVMathPoint2Df.h"
#include "ZAVBoxingOfZAVUnicodeString.h"
#include "ZAVBoxingOfint.h"
#include "ZAVEnvironment.h"
#include "ZAVVidCtlCheckBox.h"
#include "ZAVVidCtlTreeView.h"
#include "ZAVVidEventHandler.h"

namespace {

// Text of the single child row given to a row whose node has children, so that the row can be
// expanded before its real children exist. A layer may bear this name too, so
// OnTreeViewExpansionChanged also checks that the row has no entry in _rowNodes.
constexpr const char* kPlaceholder = "Dummy";

// Compares addresses, not names, walking depth first. Node children are numbered from 1, unlike
// the rows and items of the tree model, which start at 0.
bool InTree(const ZAVPrtVisibilityNode* root, const ZAVPrtVisibilityNode* node) {
  if (!root) return false;
  if (root == node) return true;
  for (int i = 1; i <= root->GetChildCount(); ++i)
    if (InTree(root->GetChild(i), node)) return true;
  return false;
}

}  // namespace

// Searches parent before children and returns the first match, so of two layers with one name the
// one met first wins. A Compare result of 2 is what this code takes as equal.
ZAVPrtVisibilityNode* ZAVMultimedia2DRasterizerUIWidget::FindVisibilityNode(const ZAVUnicodeString& name,
                                                                            ZAVPrtVisibilityNode* node) {
  if (!node) return nullptr;
  if (node->GetName().Compare(name) == 2) return node;
  for (int i = 1; i <= node->GetChildCount(); ++i)
    if (ZAVPrtVisibilityNode* found = FindVisibilityNode(name, node->GetChild(i))) return found;
  return nullptr;
}

// Changes only the flags kept in the nodes, on the whole subtree; the caller must still pass the
// tree to _model for it to show.
void ZAVMultimedia2DRasterizerUIWidget::SetVisibilityNode(ZAVPrtVisibilityNode* node, unsigned char flag) {
  if (!node) return;
  node->SetVisibleFlag(flag);
  for (int i = 1; i <= node->GetChildCount(); ++i) SetVisibilityNode(node->GetChild(i), flag);
}

ZAVUnicodeString ZAVMultimedia2DRasterizerUIWidget::GetNodeNameFromIndex(const ZAVVidMdlIndex& index) const {
  auto* block = SYPDynamicCast<ZAVSYPDataBlock>(index.GetElement());
  if (!block) return ZAVUnicodeString();
  ZAVBaseUnknown_var value;
  ZAVUnicodeString name;
  block->GetProperty("TextPpty", value);
  ZAVBoxingOfZAVUnicodeString::Unbox(value, name);
  return name;
}

// Null is a normal answer: placeholders have no entry, and a row whose layer was not found in the
// loaded tree is bound to null. Callers then leave the row alone.
ZAVPrtVisibilityNode* ZAVMultimedia2DRasterizerUIWidget::NodeOfRow(const ZAVBaseUnknown* row) const {
  const auto it = _rowNodes.find(row);
  return it == _rowNodes.end() ? nullptr : it->second;
}

// An unset or unreadable variable gives kThumbnailSize, and a large number is cut to
// kMaxThumbnailSize. 0 is accepted and makes SetVisibilityNodeDisplay skip the icon altogether.
unsigned ZAVMultimedia2DRasterizerUIWidget::ThumbnailSize() const {
  if (!ZAVIsEnvSet("SVG_LAYERS_ICONS")) return kThumbnailSize;
  unsigned size = 0;
  if (!ZAVUnicodeString(ZAVGetEnv("SVG_LAYERS_ICONS")).ConvertToNum(&size, "%u")) return kThumbnailSize;
  return std::min(size, kMaxThumbnailSize);
}

// Makes the row of this node only; its children wait for the expansion. The answer is 1 just for a
// root row (invalid parent), so 0 for a child row does not mean failure.
unsigned char ZAVMultimedia2DRasterizerUIWidget::SetVisibilityNodeDisplay(ZAVPrtVisibilityNode* node,
                                                                          ZAVVidMdlIndex parent) {
  if (!node || !_rowFactory) return 0;
  auto row = ZAVSmartPtr<ZAVSYPDataBlock>::Adopt(_rowFactory->CreateDataBlock());
  if (!row) return 0;
  // The layer the row acts on: the node itself when it is one of the loaded tree's.
  ZAVPrtVisibilityNode* layer = InTree(_root.get(), node) ? node : FindVisibilityNode(node->GetName(), _root.get());

  // Hides the tree from its root, then shows this node, so that the thumbnail holds its layer
  // alone. This state is temporary: the model is given the root node again once the thumbnail is
  // done.
  if (_model && _root) {
    _model->SetVisibility(_root->GetName(), 0, 1);
    _model->SetVisibility(node->GetName(), 1, 1);
  }
  const unsigned size = ThumbnailSize();
  if (size != 0) {
    ZAVSmartPtr<ZAVPixelImage> thumbnail;
    // A drawing without a width has no thumbnail DPI.
    if (_width > 0.f) {
      // Pixels per inch that make the width, in millimetres, span `size` pixels; 0.5 rounds the
      // later cast. With size 50 and a width of 100 mm: 12.7 + 0.5 = 13.2, so 13 DPI.
      const float dpi = float(size) / _width * 25.4f + 0.5f;
      thumbnail = ZAVSmartPtr<ZAVPixelImage>::Adopt(RasterizeModel(_model.get(), unsigned(dpi), _width, _height));
    }
    if (thumbnail) {
      row->SetProperty("Icon", ZAVBaseUnknown_var(thumbnail.get()));
      int iw = 0, ih = 0;
      thumbnail->GetSize(iw, ih);
      // The longer side gets `size` and the other follows the ratio: at size 50, a 200x100 image
      // gives 50x25 and a 100x200 one 25x50. The tests for zero avoid dividing by an empty height
      // or ratio.
      const float ratio = ih ? float(iw) / float(ih) : 0.f;
      _iconDimension = iw > ih ? ZAVMathPoint2Df(float(size), ratio ? float(size) / ratio : 0.f)
                               : ZAVMathPoint2Df(float(size) * ratio, float(size));
    }
    row->SetProperty("MinimumIconDim", ZAVBoxingOfZAVMathPoint2Df::Box(_iconDimension));
  }
  if (_model && _root) _model->SetVisibilityNode(_root.get(), 1, nullptr);

  row->SetProperty("TextPpty", ZAVBoxingOfZAVUnicodeString::Box(node->GetName()));
  // Set before the handler is added, so that filling the row does not run PropertiesChangedCB.
  row->SetProperty("Checked", ZAVBoxingOfint::Box(node->GetVisibleFlag() ? 1 : 0));
  // The root's flag is held at 1, so its row gets no handler; SelectAll passes over it as well.
  if (node == _root.get()) {
    row->SetProperty("CheckBoxActivated", ZAVBoxingOfint::Box(0));
  } else {
    row->AddHandler(ZAVSYPDataBlock::PropertiesChanged(),
                    ZAVVidMakeEventHandler(this, &ZAVMultimedia2DRasterizerUIWidget::PropertiesChangedCB).get());
  }
  // Keyed by the row's address; assigning also replaces an entry left by an earlier row at that
  // address.
  _rowNodes[row.get()] = layer;

  unsigned char answer = 0;
  ZAVVidMdlIndex index;
  if (!_treeModel) return 0;
  if (!parent.IsValid()) {
    auto item = ZAVSmartPtr<ZAVVidMdlTreeItem>::Adopt(new ZAVVidMdlTreeItem(row.get(), nullptr));
    _treeModel->SetRootElement(item.get());
    index = _treeModel->GetRoot(0);
    answer = 1;
  } else {
    _treeModel->Append(parent, row.get());
    // Append puts the row last, so its index is the new count less one: the third child is row 2.
    index = _treeModel->CreateIndex(_treeModel->GetRowCount(parent) - 1, 0, parent);
  }
  if (node->GetChildCount() >= 1 && index.IsValid()) {
    auto placeholder = ZAVSmartPtr<ZAVSYPDataBlock>::Adopt(_rowFactory->CreateDataBlock());
    placeholder->SetProperty("TextPpty", ZAVBoxingOfZAVUnicodeString::Box(ZAVUnicodeString(kPlaceholder)));
    // The block may reuse the address of a destroyed row whose entry remains. Left bound, it would
    // not be recognized as a placeholder and the row would never be filled.
    _rowNodes.erase(placeholder.get());
    _treeModel->Append(index, placeholder.get());
  }
  return answer;
}

// The tree may be another than the loaded one; its rows then act on the loaded tree's nodes
// through the bindings.
unsigned char ZAVMultimedia2DRasterizerUIWidget::SetVisibilityTree(ZAVPrtVisibilityNode* node) {
  if (!node) return 0;
  if (_treeModel) _treeModel->Reset();
  node->SetVisibleFlag(1);
  const unsigned char answer = SetVisibilityNodeDisplay(node, ZAVVidMdlIndex());
  DisplayPreview();
  return answer;
}

void ZAVMultimedia2DRasterizerUIWidget::OnTreeViewExpansionChanged(ZAVBaseUnknown* sender,
                                                                   ZAVVidMdlExpansionChangedEventArgs* args) {
  if (!sender) return Check_Pointer_Failed__("ipSender", __FILE__, __LINE__, nullptr);
  if (!args) return Check_Pointer_Failed__("ipArgs", __FILE__, __LINE__, nullptr);
  ZAVRasterizerBusyCursor();
  const ZAVVidMdlIndex index = args->GetExpandedItem();
  ZAVPrtVisibilityNode* node = NodeOfRow(index.GetElement());
  if (!node || !_treeModel || node->GetChildCount() == 0) return;
  // Only the first expansion finds the placeholder; later ones change nothing.
  if (GetNodeNameFromIndex(index.GetChild(0, 0)).Compare(ZAVUnicodeString(kPlaceholder)) != 2 ||
      NodeOfRow(index.GetChild(0, 0).GetElement()))
    return;
  // The placeholder is row 0 and goes before real rows are added. From then on row 0 is a bound
  // row, which ends later expansions early.
  _treeModel->RemoveRow(0, index);
  // Runs from the last child to the first, so three children appear as 3, 2, 1.
  for (int i = node->GetChildCount(); i >= 1; --i) SetVisibilityNodeDisplay(node->GetChild(i), index);
}

void ZAVMultimedia2DRasterizerUIWidget::PropertiesChangedCB(ZAVBaseUnknown* sender,
                                                            ZAVSYPPropertiesChangedEventArgs* args) {
  if (!args) return Check_Pointer_Failed__("i_pArgs", __FILE__, __LINE__, nullptr);
  ZAVRasterizerBusyCursor();
  auto* row = SYPDynamicCast<ZAVSYPDataBlock>(sender);
  if (!row) return Check_Pointer_Failed__("pPropertiesBlock", __FILE__, __LINE__, nullptr);
  ZAVBaseUnknown_var value;
  int checked = 0;
  row->GetProperty("Checked", value);
  if (FAILED(ZAVBoxingOfint::Unbox(value, checked))) checked = 0;
  // While "Select all" writes the rows, HandleSelectAllCheckBoxClick has already set the flags and
  // draws the preview once at the end.
  if (_selectAllGuard || !_root) return;
  ZAVPrtVisibilityNode* node = NodeOfRow(row);
  if (!node) return;
  if (checked) {
    node->SetVisibleFlag(1);
  } else {
    node->SetVisibleFlag(0);
    // One hidden layer is enough to clear "Select all"; checking the rows again one by one does
    // not set it back.
    if (_selectAll && _selectAll->GetCheckState()) _selectAll->SetCheckState(0);
  }
  if (_model) {
    _model->SetVisibilityNode(node, 0, nullptr);
    DisplayPreview();
  }
}

void ZAVMultimedia2DRasterizerUIWidget::HandleSelectAllCheckBoxClick(ZAVBaseUnknown* sender, ZAVSYPEventArgs* args) {
  ZAVRasterizerBusyCursor();
  if (!sender) return Check_Pointer_Failed__("iSender", __FILE__, __LINE__, nullptr);
  if (!args) return Check_Pointer_Failed__("iArgs", __FILE__, __LINE__, nullptr);
  auto* box = SYPDynamicCast<ZAVVidCtlCheckBox>(args->GetOrigin());
  if (!box) return Check_Pointer_Failed__("lCheckBox", __FILE__, __LINE__, nullptr);
  const unsigned char state = box->GetCheckState() ? 1 : 0;
  // Raised only after the early returns above, so that none of them can leave it set.
  _selectAllGuard = 1;
  if (_treeModel) {
    if (_root && _model) {
      // Every node is set, including those without a row yet, since a row made later reads its
      // check mark from the node. The root goes back to 1 before the model is told, even when all
      // is being cleared.
      SetVisibilityNode(_root.get(), state);
      _root->SetVisibleFlag(1);
      _model->SetVisibilityNode(_root.get(), 1, nullptr);
    }
    SelectAll(_treeModel->GetItemFromIndex(_treeModel->GetRoot(0)), state);
  }
  DisplayPreview();
  _selectAllGuard = 0;
}

// Covers only the rows made so far. The results of the children are ignored: one without a data
// block stops its own branch, and its siblings are still set.
unsigned char ZAVMultimedia2DRasterizerUIWidget::SelectAll(ZAVVidMdlTreeItem* item, unsigned char state) {
  if (!item) return 0;
  auto* row = SYPDynamicCast<ZAVSYPDataBlock>(item->GetDataElement(0));
  // Every row is made with a data block; an item without one is reported, not fatal.
  if (!row) {
    Check_Pointer_Failed__("lPropertiesBlock", __FILE__, __LINE__, nullptr);
    return 0;
  }
  if (_treeModel && item != _treeModel->GetRootItem()) row->SetProperty("Checked", ZAVBoxingOfint::Box(state ? 1 : 0));
  for (int i = 0; i < item->GetChildNumber(); ++i) SelectAll(item->GetChild(i), state);
  return 1;
}
