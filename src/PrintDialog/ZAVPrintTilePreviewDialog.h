#pragma once
// ZAVPrintTilePreviewDialog: the preview window "TilePreviewDialog" that the print
// dialog opens in place of the print preview while tiling is on. The frame
// "ImageFrame" shows every sheet image with its numbered tile grid (a tile viewer
// in preview mode each, on the pages of "ImageContainer" when there are several);
// the frame "TileFrame" shows one page per printed tile (in "TileContainer" when
// there are several), with an image viewer of the tile made when its page is
// shown. Picking a tile in a sheet's grid shows that tile's page.
//
// Tiles are named after their sheet ("<sheet>.tile<N>", or "tile<N>" without sheet
// names), N being the number the sheet's grid shows on the tile: removed tiles keep
// their numbers and get no page. The window works on copies of the print dialog's
// print and tile parameters; the print parameters are adjusted as a tiled print
// adjusts them (a tile prints at its size, unrotated, from its position).
#include "ZAVDlgDialog.h"
#include "ZAVPrint2DRepSupportImage.h"
#include "ZAVPrintImage.h"
#include "ZAVPrintParameters.h"
#include "ZAVPrintTileParameters.h"

#include <memory>
#include <vector>

class ZAVDlgFrame;
class ZAVDlgTabContainer;
class ZAVDlgTabPage;
class ZAVPrintImageViewerDialog;
class ZAVPrintTileViewer;
class l_ZAVPrintDialog;

class ZAVPrintTilePreviewDialog : public ZAVDlgDialog {
public:
  // The window takes over the sheet names (null: none).
  ZAVPrintTilePreviewDialog(ZAVDialog* parent, const ZAVString& name, ZAVListPtrZAVPrintImage* images,
                            const ZAVPrintParameters& parameters, const ZAVPrintTileParameters& tileParameters,
                            ZAVListValZAVString* sheetNames, l_ZAVPrintDialog* printDialog);
  ~ZAVPrintTilePreviewDialog() override;
  ZAVString GetResourceFilename(int level = 0) const override;
  // Empties every tile viewer (a window discarded unshown).
  void Reset();

  // The tiles' names, in page order, and the image viewer of the tile page shown.
  const std::vector<ZAVUnicodeString>& GetTileNames() const { return _tileNames; }
  ZAVPrintImageViewerDialog* GetCurrentTileViewer() const { return _currentTileViewer; }
  const ZAVPrintParameters& GetParameters() const { return _parameters; }

  void cb_TileTabSelect(ZAVCommand* sender, ZAVNotification* n, void* data);
  void cb_TileViewModified(ZAVCommand* sender, ZAVNotification* n, void* data);
  void cb_Close(ZAVCommand* sender, ZAVNotification* n, void* data);

private:
  void BuildTileImages(ZAVListPtrZAVPrintImage* images, const ZAVPrintParameters& parameters);
  // The number sheet s's grid shows on its k-th kept tile (k from 1).
  int TileNumber(int sheet, int k) const;
  void CreateTileControls();
  void CreateSheetControls();
  ZAVPrintImageViewerDialog* MakeTileViewer(ZAVDialog* parent, const ZAVString& name, int tile);

  ZAVDlgFrame* _tileFrame = nullptr;
  ZAVDlgTabContainer* _tileContainer = nullptr;
  std::vector<ZAVDlgTabPage*> _tilePages;
  std::vector<ZAVPrintImageViewerDialog*> _tileImageViewers;  // one slot per tile
  ZAVDlgFrame* _imageFrame = nullptr;
  ZAVDlgTabContainer* _imageContainer = nullptr;
  std::vector<ZAVDlgTabPage*> _imagePages;
  std::vector<ZAVPrintTileViewer*> _tileViewers;  // one per sheet image
  l_ZAVPrintDialog* _printDialog;
  ZAVPrintImageViewerDialog* _currentTileViewer = nullptr;
  // The tiles borrow their sheet's representation: they are released first.
  std::vector<ZAVSmartPtr<ZAVPrint2DRepSupportImage>> _sheetImages, _tileImages;
  std::unique_ptr<ZAVListValZAVString> _sheetNames;
  std::vector<ZAVUnicodeString> _tileNames;
  ZAVPrintTileParameters _tileParameters;
  ZAVPrintParameters _parameters;
};
