/*
 * Keeps a drawing's pages and the shown state of its layers. SetVisibilityTree flattens the tree
 * into a list where parents precede children, and the later passes rely on that order to settle
 * all layers in one loop.
 */
#include "ZAVPrtModel.h"

ZAV_IMPLEMENT_CLASS(ZAVPrtImageElt, ZAVBaseUnknown, "Rendering2D")
ZAV_IMPLEMENT_CLASS(ZAVPrtModel, ZAVBaseUnknown, "Rendering2D")

ZAVPrtModel::ZAVPrtModel() = default;
ZAVPrtModel::~ZAVPrtModel() = default;

void ZAVPrtModel::AddImage(ZAVPrtImageElt* image) {
  if (image) _images.emplace_back(image);
}

void ZAVPrtModel::SetVisibilityTree(std::unique_ptr<ZAVPrtVisibilityNode> root) {
  _tree = std::move(root);
  _layers.clear();
  if (_tree) {
    // Depth first, parents first: the numbering the interpreters' pages use.
    struct Walk {
      std::vector<Layer>& layers;
      void operator()(ZAVPrtVisibilityNode* node, int parent) {
        // A root with children A and B, where A holds A1, gives root 0, A 1, A1 2 and B 3, with
        // parents -1, 0, 1 and 0.
        const int index = static_cast<int>(layers.size());
        node->SetLayer(index);
        layers.push_back({node->GetName(), parent, node->GetVisibleFlag()});
        for (int i = 1; i <= node->GetChildCount(); ++i) (*this)(node->GetChild(i), index);
      }
    };
    Walk{_layers}(_tree.get(), -1);
  }
  FollowTree();
}

// Ownership passes to the caller, but the nodes keep their layer numbers, so SetVisibilityNode can
// still match them.
ZAVPrtVisibilityNode* ZAVPrtModel::GetVisibilityTree() { return _tree.release(); }

// Rebuilds every state from the own flags, which discards earlier SetVisibility changes.
void ZAVPrtModel::FollowTree() {
  _shown.assign(_layers.size(), 0);
  // Parents come before their children, so each parent is settled first.
  for (size_t i = 0; i < _layers.size(); ++i) {
    const Layer& layer = _layers[i];
    _shown[i] = layer.own && (layer.parent < 0 || _shown[size_t(layer.parent)]) ? 1 : 0;
  }
}

void ZAVPrtModel::SetVisibility(const ZAVUnicodeString& name, unsigned char visible, unsigned char) {
  std::vector<char> hit(_layers.size(), 0);
  for (size_t i = 0; i < _layers.size(); ++i) {
    const int parent = _layers[i].parent;
    // A hit on a parent carries down to its sub-layers, and every layer of that name matches. Own
    // flags stay unchanged.
    hit[i] = _layers[i].name.Str() == name.Str() || (parent >= 0 && hit[size_t(parent)]);
    if (hit[i]) _shown[i] = visible ? 1 : 0;
  }
}

void ZAVPrtModel::SetVisibilityNode(const ZAVPrtVisibilityNode* node, unsigned char, const void*) {
  if (!node) return;
  struct Walk {
    std::vector<Layer>& layers;
    void operator()(const ZAVPrtVisibilityNode* n) {
      const int layer = n->GetLayer();
      // A node of another model's tree may hold any number: only the model's own count.
      if (layer >= 0 && size_t(layer) < layers.size() && layers[size_t(layer)].name.Str() == n->GetName().Str())
        layers[size_t(layer)].own = n->GetVisibleFlag() ? 1 : 0;
      for (int i = 1; i <= n->GetChildCount(); ++i) (*this)(n->GetChild(i));
    }
  };
  Walk{_layers}(node);
  // Run after the whole walk, since one changed flag can affect all layers below it.
  FollowTree();
}

unsigned char ZAVPrtModel::IsLayerShown(int layer) const {
  return layer >= 0 && size_t(layer) < _shown.size() ? _shown[size_t(layer)] : 0;
}

int ZAVPrtModel::Render(cairo_t* cr) const {
  if (_images.empty() || !cr) return 0;
  return _images.front()->Render(cr, _shown);
}
