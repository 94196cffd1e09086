#pragma once
// ZAVPrtModel: a drawing read by a print-file interpreter, as something that prints:
// its image elements (ZAVPrtImageElt, the pages; the first one is what is drawn)
// and its layers, with the visibility tree that shows them (ZAVPrtVisibilityNode.h).
// Reference counted.
//
// Layers: number 0 is the drawing itself (what lies outside every layer), the others
// are its layers in the order of the tree's nodes (depth first, parents first). Each
// layer has two states:
// - its own flag, the flag of its node when the model last followed the tree
//   (SetVisibilityNode);
// - whether it is shown: following the tree, a layer is shown when its own flag and
//   those of all its parents are set. SetVisibility shows or hides a layer by name,
//   its sub-layers with it, whatever their parents say: that is how one layer is
//   shown alone (hide the drawing, then show the layer).
// The second arguments of SetVisibility and SetVisibilityNode (flags) and the
// primitive of SetVisibilityNode are kept for the callers' form and not used.
#include "ZAVBaseUnknown.h"
#include "ZAVPrtVisibilityNode.h"
#include <memory>
#include <vector>

struct _cairo;
typedef struct _cairo cairo_t;

// One page of a print model, made by the interpreter that read it.
class ZAV_EXPORT ZAVPrtImageElt : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVPrtImageElt)
public:
  // The page's size in points (1/72 inch); 0 by 0 when the file gives none.
  virtual void GetSize(double& width, double& height) const = 0;
  // Draws the page's shown layers (`shown[i]` non-zero: layer i is shown) into the
  // context, whose user space is the page's points, origin top-left, y downwards.
  // 1 on success, 0 when it could not draw.
  virtual int Render(cairo_t* cr, const std::vector<unsigned char>& shown) const = 0;
};

class ZAV_EXPORT ZAVPrtModel : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVPrtModel)
public:
  ZAVPrtModel();
  ~ZAVPrtModel() override;

  // Whether the display follows the visibility tree (kept).
  void SetVisibilityDisplaySynchro(int synchro) { _synchro = synchro; }
  int GetVisibilityDisplaySynchro() const { return _synchro; }

  // The pages, in order (the model holds a reference to each).
  const std::vector<ZAVSmartPtr<ZAVPrtImageElt>>& GetImages() const { return _images; }
  void AddImage(ZAVPrtImageElt* image);

  // The interpreter's side: the visibility tree of the drawing (the model takes it).
  // Its nodes become the layers, numbered as the header says, each shown as its flags say.
  void SetVisibilityTree(std::unique_ptr<ZAVPrtVisibilityNode> root);
  // Hands the caller the tree (the caller deletes it); null when the model has none
  // or handed it already. The layers stay.
  ZAVPrtVisibilityNode* GetVisibilityTree();

  void SetVisibility(const ZAVUnicodeString& name, unsigned char visible, unsigned char flag);
  void SetVisibilityNode(const ZAVPrtVisibilityNode* node, unsigned char flag, const void* primitive);

  int GetLayerCount() const { return static_cast<int>(_layers.size()); }
  // Non-zero when the layer is shown now (0 for a number outside the layers).
  unsigned char IsLayerShown(int layer) const;
  const std::vector<unsigned char>& GetShownLayers() const { return _shown; }

  // Draws the first page's shown layers (ZAVPrtImageElt::Render); 0 without a page.
  int Render(cairo_t* cr) const;

private:
  struct Layer {
    ZAVUnicodeString name;
    int parent;  // -1 for the drawing itself
    unsigned char own;
  };
  void FollowTree();

  int _synchro = 0;
  std::vector<ZAVSmartPtr<ZAVPrtImageElt>> _images;
  std::unique_ptr<ZAVPrtVisibilityNode> _tree;
  std::vector<Layer> _layers;
  std::vector<unsigned char> _shown;
};
