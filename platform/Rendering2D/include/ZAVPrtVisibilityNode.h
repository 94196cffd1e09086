#pragma once
// ZAVPrtVisibilityNode: one node of a print model's visibility tree (ZAVPrtModel.h):
// a name, a visible flag and the child nodes it owns, counted from 1. The root stands
// for the whole drawing, the other nodes for its layers, nested as the layers are.
//
// A node also remembers which layer of its model it stands for (given by the model
// when the tree is set on it); a node that stands for none has layer -1.
#include "ZAVExport.h"
#include "ZAVUnicodeString.h"
#include <memory>
#include <vector>

class ZAV_EXPORT ZAVPrtVisibilityNode {
public:
  explicit ZAVPrtVisibilityNode(const ZAVUnicodeString& name, unsigned char visible = 1)
      : _name(name), _visible(visible) {}
  virtual ~ZAVPrtVisibilityNode() = default;
  ZAVPrtVisibilityNode(const ZAVPrtVisibilityNode&) = delete;
  ZAVPrtVisibilityNode& operator=(const ZAVPrtVisibilityNode&) = delete;

  const ZAVUnicodeString& GetName() const { return _name; }
  unsigned char GetVisibleFlag() const { return _visible; }
  void SetVisibleFlag(unsigned char visible) { _visible = visible; }

  int GetChildCount() const { return static_cast<int>(_children.size()); }
  // The child at 1..GetChildCount(), else null.
  ZAVPrtVisibilityNode* GetChild(int index) const {
    return index >= 1 && index <= GetChildCount() ? _children[size_t(index - 1)].get() : nullptr;
  }
  // Takes the child and answers it (null for null).
  ZAVPrtVisibilityNode* AddChild(std::unique_ptr<ZAVPrtVisibilityNode> child) {
    if (!child) return nullptr;
    _children.push_back(std::move(child));
    return _children.back().get();
  }

  int GetLayer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }

private:
  ZAVUnicodeString _name;
  unsigned char _visible;
  int _layer = -1;
  std::vector<std::unique_ptr<ZAVPrtVisibilityNode>> _children;
};
