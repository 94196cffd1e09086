#pragma once
// ZAVMultimedia2DRasterizerUIWidget: a control of the styled print panel that loads an
// SVG file into a print model, shows its file name, size and resolution, lists its
// layers in a tree with thumbnails and check boxes ("Select all" too), previews the
// shown layers centred on a checkerboard, and rasterizes them at a chosen DPI.
//
// Its content comes from the style "SVGLayersCtl" of the sheet
// "ZAVMultimedia2DRasterizerUIWidget.sypstyle": the labels "SVGFileName", "SVGSize"
// and "SVGDPI", and the group box "SVGTreeLayers" in which the widget lays out the
// "Select all" check box ("SelectAllCheckBox"), the tree of layers ("SVGLayersTree",
// rows made from the template "SVGTreeLayersTemplate") and the preview square
// ("Preview", 600 pixels). The checkerboard is "Checkerboard.png", found on the
// folders of the environment variable "ZAVGraphicPath".
//
// Rows: each row of the tree is a data block with the properties "Icon" (the
// thumbnail of its layer alone), "TextPpty" (the layer's name), "Checked" (1 shown),
// "CheckBoxActivated" (0 on the root row) and "MinimumIconDim"; a row's children are
// made when it is first expanded. Each row acts on its own layer, so that two layers
// of the same name never act on each other.
//
// Sizes: a drawing without a size is neither previewed (the bare checkerboard) nor
// rasterized; thumbnails are kThumbnailSize pixels, or the value of "SVG_LAYERS_ICONS"
// (0 for none, at most kMaxThumbnailSize; an unparsable value gives the default); a
// raster beyond the pixel images' cap (ZAVPixelMaxPixels) is refused.
// Operations that take a while show the busy cursor of an interactive application.
#include "ZAVPixelImage.h"
#include "ZAVPrtModel.h"
#include "ZAVSYPDataBlock.h"
#include "ZAVVidCtl.h"
#include "ZAVVidMdlStandardTree.h"

#include <map>
#include <memory>

class ZAVVidCtlCheckBox;
class ZAVVidCtlTreeView;
class ZAVVidGPSquare;
class ZAVVidMdlExpansionChangedEventArgs;

class ZAV_EXPORT ZAVMultimedia2DRasterizerUIWidget : public ZAVVidCtl {
  ZAV_DECLARE_CLASS(ZAVMultimedia2DRasterizerUIWidget)
public:
  static constexpr unsigned kPreviewSize = 600;     // pixels
  static constexpr unsigned kThumbnailSize = 32;    // pixels
  static constexpr unsigned kMaxThumbnailSize = 512;

  ZAVMultimedia2DRasterizerUIWidget(ZAVCommand* father, const ZAVString& name);
  ZAVMultimedia2DRasterizerUIWidget();
  ~ZAVMultimedia2DRasterizerUIWidget() override;

  // Loads an SVG file (a readable path ending in ".svg", in any case) and keeps the
  // DPI. The model is replaced first, whatever follows; only a file that reads
  // replaces the labels, the layer tree and the preview. 1 when it read, else 0.
  unsigned char SetVectorialFile(const ZAVUnicodeString& path, unsigned int dpi);
  // Keeps the DPI of GetRasterizeImageV, shows it in "SVGDPI" and redraws the preview.
  void SetDPI(unsigned int dpi);
  unsigned int GetDPI() const { return _dpi; }
  // The shown layers at the widget's DPI over the drawing's size, or null (no model,
  // no size, too large: "Error: image is NULL." on standard output). The widget holds
  // the image until the next call or its end; a caller that keeps it adds a reference.
  ZAVPixelImage* GetRasterizeImageV();

  // The root of the loaded layer tree (null before a load); the widget owns it.
  ZAVPrtVisibilityNode* GetVisibilityTree() const { return _root.get(); }
  // Shows the rows of another tree (not taken; it must outlive its rows): null
  // answers 0; else 1 when its root row was made. Its rows act on the layers of the
  // loaded tree of their names, the loaded tree staying the widget's.
  unsigned char SetVisibilityTree(ZAVPrtVisibilityNode* node);
  // The first node named name, depth first from node (itself first), or null.
  static ZAVPrtVisibilityNode* FindVisibilityNode(const ZAVUnicodeString& name, ZAVPrtVisibilityNode* node);

  ZAVString GetResourceFilename(int level = 0) const override;
  static ZAVBaseUnknown* CreateItself() { return nullptr; }

private:
  void Init();
  void DisplayPreview();
  // The model's shown layers at dpi over width by height mm, with one reference for
  // the caller, or null.
  ZAVPixelImage* RasterizeModel(ZAVPrtModel* model, unsigned int dpi, float width, float height);
  void OnDrop(ZAVBaseUnknown* sender, ZAVSYPEventArgs* args);
  void SetLabel(const char* name, const ZAVUnicodeString& text) const;

  // The layer tree.
  unsigned char SetVisibilityNodeDisplay(ZAVPrtVisibilityNode* node, ZAVVidMdlIndex parent);
  void OnTreeViewExpansionChanged(ZAVBaseUnknown* sender, ZAVVidMdlExpansionChangedEventArgs* args);
  void PropertiesChangedCB(ZAVBaseUnknown* sender, ZAVSYPPropertiesChangedEventArgs* args);
  void HandleSelectAllCheckBoxClick(ZAVBaseUnknown* sender, ZAVSYPEventArgs* args);
  unsigned char SelectAll(ZAVVidMdlTreeItem* item, unsigned char state);
  static void SetVisibilityNode(ZAVPrtVisibilityNode* node, unsigned char flag);
  ZAVUnicodeString GetNodeNameFromIndex(const ZAVVidMdlIndex& index) const;
  // The layer a row acts on (null for a placeholder or a row of no layer).
  ZAVPrtVisibilityNode* NodeOfRow(const ZAVBaseUnknown* row) const;
  unsigned ThumbnailSize() const;

  std::unique_ptr<ZAVSYPDataBlockFactory> _rowFactory;
  ZAVSmartPtr<ZAVVidCtlTreeView> _treeView;
  ZAVSmartPtr<ZAVVidMdlStandardTree> _treeModel;
  ZAVVidCtlCheckBox* _selectAll = nullptr;  // belongs to the widget
  ZAVVidGPSquare* _preview = nullptr;       // belongs to the widget
  std::unique_ptr<ZAVPrtVisibilityNode> _root;
  ZAVSmartPtr<ZAVPixelImage> _checkerboard, _previewImage, _rasterized;
  ZAVSmartPtr<ZAVPrtModel> _model;
  float _width = 0.f, _height = 0.f;  // mm
  unsigned int _dpi = 72;
  unsigned char _selectAllGuard = 0;
  ZAVMathPoint2Df _iconDimension{16.f, 16.f};
  // The layer each row of the tree acts on.
  std::map<const ZAVBaseUnknown*, ZAVPrtVisibilityNode*> _rowNodes;
};
