#pragma once
// ZAVPrintTileViewer: the frame "ViewerFrame" that shows one sheet image with its
// tile grid in a navigation viewer. In edit mode (the tiling dialog) a click picks
// the tile whose sheet is then drawn around it, or, in removal mode, removes the
// tile from the print or brings it back (a red cross marks it); in preview mode (the
// tile preview window) the tiles are numbered from 1 and a click picks one. A pick
// is reported with the modify notification, sent to the viewer itself.
//
// The grid is the sheet image's (ZAVPrintTileGrid.h); lengths are millimetres. The
// main viewpoint shows the shadow and the white sheet, the image and the grid; the
// overlay viewpoint, which follows it, the picked tile's sheet and the crosses.
#include "ZAVCallbackManager.h"
#include "ZAVDlgControls.h"
#include "ZAVPrintTileGrid.h"
#include "ZAVSceneGraph.h"

#include <memory>
#include <vector>

class ZAVNavigation2DViewer;
class ZAV2DIndicator;
class ZAV2DViewpoint;
class ZAVPrint2DShapeRep;
class ZAVPrintTileDialog;
class ZAVPrintTileParameters;

class ZAVPrintTileViewer : public ZAVDlgFrame {
public:
  static constexpr int kEditMode = 0, kPreviewMode = 1;

  // The sheet image's representation is borrowed, as are the tile parameters; the
  // frame is made with the style and flag 1 set.
  ZAVPrintTileViewer(ZAVDialog* parent, ZAV2DBagRep* imageRepresentation, ZAVPrintTileParameters* tileParameters,
                     float imageWidth, float imageHeight, float sheetWidth, float sheetHeight, uint64_t style,
                     int mode, ZAVPrintTileDialog* owner);
  ~ZAVPrintTileViewer() override;
  ZAVString GetResourceFilename(int level = 0) const override;

  // Grid, pick back at cell (0, 0), removal marks; then draws and reframes.
  void Update();
  // The removed flags in cell order (1 removed) and their count; the array is the
  // viewer's.
  const int* GetRemovedTiles(int& count) const;
  // Copies the flags, fitted to the grid (missing flags are 0), and redraws the marks.
  void SetRemovedTiles(const int* flags, int count);
  void GetPickedTile(int& column, int& row) const { column = _pickedColumn; row = _pickedRow; }
  // Back to picking tiles (the selection radio button set, with notification); the
  // value is then the removal state.
  void SetRemovalMode(int removal);
  // The cell under a point (mm of the sheet image), -1 when none; a hit becomes the pick.
  int PickTile(double x, double y);
  static ZAVNotification* GetModifyNotification();

  void cb_Indicator(ZAVCommand* sender, ZAVNotification* n, void* data);
  void cb_Reframe(ZAVCommand* sender, ZAVNotification* n, void* data);
  void cb_SelectionMode(ZAVCommand* sender, ZAVNotification* n, void* data);
  void cb_RemoveTileMode(ZAVCommand* sender, ZAVNotification* n, void* data);
  void cb_ViewpointModified(ZAVCallbackEvent, void*, ZAVNotification*, void*, ZAVCallbackId);

private:
  void CreateControls();
  void BuildBackground();
  void BuildGrid();
  void ShowPickedTile(double x, double y);
  void MarkRemovedTile(int column, int row);
  void RebuildRemovedMarks();
  // The grid of the sheet image; none without tile parameters or with an unusable tile.
  std::optional<ZAVPrintTileGrid> Grid() const;
  // The tiled area: W, H and the larger M (the image's size without a grid).
  void TiledArea(float& w, float& h, float& m) const;
  // Replaces a bag shown through a viewpoint by a new empty one.
  ZAV2DBagRep* RenewBag(std::unique_ptr<ZAV2DBagRep>& bag, ZAV2DViewpoint* viewpoint);

  ZAVPrintTileParameters* _tileParameters;
  float _imageWidth, _imageHeight, _sheetWidth, _sheetHeight;
  int _pickedColumn = 0, _pickedRow = 0;
  int _mode;
  int _removal = 0;
  std::vector<int> _removed;
  // The sheet and its shadow, kept by the background bag.
  ZAVPrint2DShapeRep* _sheetRect = nullptr;
  ZAVPrint2DShapeRep* _shadowRect = nullptr;
  ZAV2DBagRep* _imageRepresentation;
  std::unique_ptr<ZAV2DBagRep> _backgroundBag, _gridBag, _pickedBag, _removedBag;
  ZAV2DViewpoint* _mainViewpoint = nullptr;
  std::unique_ptr<ZAV2DViewpoint> _overlayViewpoint;
  ZAV2DIndicator* _indicator = nullptr;
  ZAVNavigation2DViewer* _viewer = nullptr;
  ZAVDlgFrame* _icons = nullptr;
  ZAVDlgPushButton* _reframe = nullptr;
  ZAVDlgRadioButton* _selectionRadio = nullptr;
  ZAVDlgRadioButton* _removeRadio = nullptr;
  ZAVPrintTileDialog* _owner;
};
