// The tile preview window: the tile images and their names, the tile pages with
// their image viewers, the sheets' tile viewers, and the picks that join them.
#include "ZAVPrintTilePreviewDialog.h"

#include "ZAVPrintImageViewerDialog.h"
#include "ZAVPrintTileGrid.h"
#include "ZAVPrintTileViewer.h"
#include "l_ZAVPrintDialog.h"

#include "ZAVDlgControls.h"
#include "ZAVDlgHelpers.h"
#include "ZAVListPtrZAVPrint2DRepSupportImage.h"
#include "ZAVPrintModifyNotifications.h"
#include "ZAVPrintVisuParameters.h"

#include <algorithm>
#include <memory>

namespace {

constexpr uint64_t kWindowStyle = ZAVDlgWndBtnOK, kTileFrameStyle = 0xc0000, kImageFrameStyle = 0,
                   kTileViewerStyle = 0xc0000;

}  // namespace

ZAVPrintTilePreviewDialog::ZAVPrintTilePreviewDialog(ZAVDialog* parent, const ZAVString& name,
                                                     ZAVListPtrZAVPrintImage* images,
                                                     const ZAVPrintParameters& parameters,
                                                     const ZAVPrintTileParameters& tileParameters,
                                                     ZAVListValZAVString* sheetNames, l_ZAVPrintDialog* printDialog)
    : ZAVDlgDialog(parent, name, kWindowStyle),
      _printDialog(printDialog),
      _sheetNames(sheetNames),
      _tileParameters(tileParameters),
      _parameters(parameters) {
  // Has to come before the settings below are reset: the sheets are built with the caller's scale
  // and rotation. The tiles cut from them carry these already, and the viewers would otherwise
  // apply them a second time.
  BuildTileImages(images, _parameters);
  // A tile is shown as it prints: at its size, unrotated, from its position.
  _parameters.SetScale(1.f);
  _parameters.SetRotation(0);
  _parameters.SetMapToPaper(0);
  _parameters.SetWhitePixel(0);
  _parameters.SetTextBlanking(0);
  // Render mode 2 is kept; any other becomes 1.
  if (ZAVPrintVisuParameters* visu = _parameters.GetVisuParameters(); visu && visu->GetPrintRenderMode() != 2)
    visu->SetPrintRenderMode(1);
  ZAVDlgHelpers::SetBusyCursor();
  CreateTileControls();
  CreateSheetControls();
  if (_tileFrame) _tileFrame->SetGridConstraints(0, 0);
  if (_imageFrame) _imageFrame->SetGridConstraints(0, 1);
  AddAnalyseNotificationCB(this, GetDiaOKNotification(), &ZAVPrintTilePreviewDialog::cb_Close, nullptr);
  AddAnalyseNotificationCB(this, GetWindCloseNotification(), &ZAVPrintTilePreviewDialog::cb_Close, nullptr);
}

// The sheet and tile images themselves are held by smart pointers, which let go of them after this
// body has run.
ZAVPrintTilePreviewDialog::~ZAVPrintTilePreviewDialog() {
  // The viewers show the tiles and borrow the sheets' representations: they go first.
  for (ZAVPrintTileViewer* viewer : _tileViewers)
    if (ZAVCommand::IsAlive(viewer)) ZAVCommandDeletion(viewer);
  for (ZAVPrintImageViewerDialog* viewer : _tileImageViewers)
    if (ZAVCommand::IsAlive(viewer)) ZAVCommandDeletion(viewer);
}

ZAVString ZAVPrintTilePreviewDialog::GetResourceFilename(int level) const {
  return level <= 0 ? ZAVString("ZAVPrintTilePreviewDialog") : ZAVDlgDialog::GetResourceFilename(level - 1);
}

// Builds each sheet image, cuts it and appends its tiles to one flat list over the sheets, which
// becomes the order of the tile pages. A sheet that cannot be built adds nothing. _tileNames grows
// in step with _tileImages.
void ZAVPrintTilePreviewDialog::BuildTileImages(ZAVListPtrZAVPrintImage* images,
                                                const ZAVPrintParameters& parameters) {
  for (int s = 0; images && s < images->Size(); ++s) {
    ZAVPrint2DRepSupportImage* sheet = l_ZAVPrintDialog::Build2DRepImage((*images)[s + 1], parameters);
    if (!sheet) continue;
    _sheetImages.push_back(ZAVSmartPtr<ZAVPrint2DRepSupportImage>::Adopt(sheet));
    // The unique_ptr deletes the list object at the end of each round; the tiles in it are taken
    // over by the smart pointers in _tileImages.
    std::unique_ptr<ZAVListPtrZAVPrint2DRepSupportImage> tiles(
        l_ZAVPrintDialog::BuildTileImages(sheet, s, _tileParameters));
    const bool named = _sheetNames && s + 1 <= _sheetNames->Size();
    for (int k = 1; tiles && k <= tiles->Size(); ++k) {
      _tileImages.push_back(ZAVSmartPtr<ZAVPrint2DRepSupportImage>::Adopt((*tiles)[k]));
      const int number = TileNumber(s, k);
      // The third cell of a sheet called "Plan" becomes "Plan.tile3", or plain "tile3" when there
      // is no name for the sheet.
      _tileNames.push_back(named ? ZAVFormat("%s.tile%d", (*_sheetNames)[s + 1].Str().c_str(), number)
                                 : ZAVFormat("tile%d", number));
    }
  }
}

// Turns the k-th printed tile of a sheet (k from 1) into its number among all the cells of that
// sheet, so that names keep their place when tiles are removed. With flags {0, 1, 0, 0} and k = 2
// the walk keeps cell 0, skips cell 1 and stops at cell 2, giving 3. Without flags or counts for
// the sheet nothing is known to be removed and k is the number; a sheet with no cells gives 0.
int ZAVPrintTilePreviewDialog::TileNumber(int sheet, int k) const {
  int flagCount = 0, countsSize = 0;
  const int* flags = _tileParameters.GetRemoveTilesPrintout(flagCount);
  const int* counts = _tileParameters.GetCountTiles(countsSize);
  if (!flags || !counts || sheet >= countsSize) return k;
  const int count = counts[sheet];
  if (count < 1) return 0;
  const int offset = ZAVPrintTileFlagOffset(counts, countsSize, sheet);
  int kept = 0;
  for (int j = 0;; ++j) {
    // Both ends are tested before the flag is read. The sum is made in 64 bits because the offset
    // may be as large as an int can hold.
    if (static_cast<int64_t>(offset) + j >= flagCount) return k;
    if (j >= count) return kept;
    if (flags[offset + j] == 0 && ++kept == k) return j + 1;
  }
}

// The slot vector must already have its full size, and tile is an index from 0 into _tileImages.
// Also records the viewer as the current one, which cb_TileTabSelect deletes at the next change of
// page.
ZAVPrintImageViewerDialog* ZAVPrintTilePreviewDialog::MakeTileViewer(ZAVDialog* parent, const ZAVString& name,
                                                                     int tile) {
  auto* viewer = new ZAVPrintImageViewerDialog(parent, name, _tileImages[static_cast<size_t>(tile)].get(), _parameters,
                                               _printDialog);
  viewer->SetGridConstraints(0, 0);
  _tileImageViewers[static_cast<size_t>(tile)] = viewer;
  _currentTileViewer = viewer;
  return viewer;
}

// One tile is shown directly in the frame, without tabs, and with none the frame stays empty. From
// two tiles on each gets a page, but just the first gets a viewer; cb_TileTabSelect makes the
// others when their page is opened.
void ZAVPrintTilePreviewDialog::CreateTileControls() {
  _tileFrame = new ZAVDlgFrame(this, "TileFrame", kTileFrameStyle);
  const int tiles = static_cast<int>(_tileImages.size());
  // Sized before the first MakeTileViewer, which writes into its slot.
  _tileImageViewers.assign(static_cast<size_t>(tiles), nullptr);
  if (tiles == 1) {
    MakeTileViewer(_tileFrame, "Viewer", 0);
    return;
  }
  if (tiles < 2) return;
  _tileContainer = new ZAVDlgTabContainer(_tileFrame, "TileContainer", 0);
  const bool named = _tileNames.size() == _tileImages.size();
  for (int i = 0; i < tiles; ++i)
    _tilePages.push_back(new ZAVDlgTabPage(
        _tileContainer, named ? ZAVString(_tileNames[static_cast<size_t>(i)].Str()) : ZAVString(ZAVFormat("Tile.%d", i + 1).Str())));
  MakeTileViewer(_tilePages.front(), "TileViewer", 0);
  _tileContainer->SetGridConstraints(0, 0);
  AddAnalyseNotificationCB(_tileContainer, _tileContainer->GetTabSelectNotification(),
                           &ZAVPrintTilePreviewDialog::cb_TileTabSelect, nullptr);
}

void ZAVPrintTilePreviewDialog::CreateSheetControls() {
  const ZAVPrintForm& form = _parameters.GetCurrentForm();
  float sheetWidth = form.GetWidth(0), sheetHeight = form.GetHeight(0);
  // Orientation 1 swaps the sides: a form of 210 by 297 becomes a sheet of 297 by 210.
  if (form.GetOrientation() == 1) std::swap(sheetWidth, sheetHeight);
  _imageFrame = new ZAVDlgFrame(this, "ImageFrame", kImageFrameStyle);
  const int sheets = static_cast<int>(_sheetImages.size());
  if (sheets >= 2) {
    _imageContainer = new ZAVDlgTabContainer(_imageFrame, "ImageContainer", 0);
    _imageContainer->SetGridConstraints(0, 0);
    // A change of sheet goes to the same callback as a pick in a viewer, so the tile pages follow
    // the sheet.
    AddAnalyseNotificationCB(_imageContainer, _imageContainer->GetTabSelectNotification(),
                             &ZAVPrintTilePreviewDialog::cb_TileViewModified, nullptr);
  }
  int flagCount = 0, countsSize = 0;
  const int* flags = _tileParameters.GetRemoveTilesPrintout(flagCount);
  const int* counts = _tileParameters.GetCountTiles(countsSize);
  int64_t offset = 0;
  for (int s = 0; s < sheets; ++s) {
    ZAVPrint2DRepSupportImage* sheet = _sheetImages[static_cast<size_t>(s)].get();
    ZAVDialog* parent = _imageFrame;
    if (_imageContainer) {
      const bool named = _sheetNames && s + 1 <= _sheetNames->Size();
      auto* page = new ZAVDlgTabPage(_imageContainer,
                                     named ? (*_sheetNames)[s + 1] : ZAVString(ZAVFormat("Image.%d", s + 1).Str()));
      _imagePages.push_back(page);
      parent = page;
    }
    // Along a roll the sheet is as long as the image (and stays so for the sheets after).
    if (form.IsARoll()) {
      if (form.GetOrientation() == 1) sheetHeight = sheet->GetHeight();
      else sheetWidth = sheet->GetWidth();
    }
    // In contrast to the tiling dialog no owner is passed; a pick reaches this window through the
    // modify notification registered below.
    auto* viewer = new ZAVPrintTileViewer(parent, sheet->GetRepresentation(), &_tileParameters, sheet->GetWidth(),
                                          sheet->GetHeight(), sheetWidth, sheetHeight, kTileViewerStyle,
                                          ZAVPrintTileViewer::kPreviewMode, nullptr);
    viewer->SetGridConstraints(0, 0);
    AddAnalyseNotificationCB(viewer, ZAVPrintTileViewer::GetModifyNotification(),
                             &ZAVPrintTilePreviewDialog::cb_TileViewModified, nullptr);
    _tileViewers.push_back(viewer);
    if (s < countsSize) {
      const int count = std::max(0, counts[s]);
      // The flags are handed over when the whole run lies within the array: with counts {6, 4} and
      // 10 flags, the second run starts at 6 and just fits.
      if (flags && offset + count <= flagCount) viewer->SetRemovedTiles(flags + offset, count);
      offset += count;
    }
  }
}

// Reaches the tile viewers that exist at the moment; the slots of pages not on show are null.
void ZAVPrintTilePreviewDialog::Reset() {
  for (ZAVPrintImageViewerDialog* viewer : _tileImageViewers)
    if (ZAVCommand::IsAlive(viewer)) viewer->Reset();
}

// Ignores its arguments, which lets cb_TileViewModified call it directly. An index outside the
// pages falls back to the first page.
void ZAVPrintTilePreviewDialog::cb_TileTabSelect(ZAVCommand*, ZAVNotification*, void*) {
  if (_sheetImages.empty() || _tileImages.empty() || _tilePages.empty()) return;
  int page = _tileContainer ? _tileContainer->GetSelectedPageIndex() : 0;
  if (page < 0 || page >= static_cast<int>(_tilePages.size())) page = 0;
  // One tile viewer at a time: the one shown before goes.
  if (ZAVCommand::IsAlive(_currentTileViewer)) {
    // The slot is cleared before the deletion, or Reset and the destructor would later come upon a
    // pointer to a deleted viewer.
    std::replace(_tileImageViewers.begin(), _tileImageViewers.end(), _currentTileViewer,
                 static_cast<ZAVPrintImageViewerDialog*>(nullptr));
    ZAVCommandDeletion(_currentTileViewer);
  }
  _currentTileViewer = nullptr;
  MakeTileViewer(_tilePages[static_cast<size_t>(page)], "TileViewer", page);
}

// Leads from a cell of a sheet to its tile page, in two steps: the cell's index counted over the
// sheets, then the number of printed cells before it. A change of sheet brings no pick, so column
// and row stay 0 and the sheet's first cell is meant.
void ZAVPrintTilePreviewDialog::cb_TileViewModified(ZAVCommand*, ZAVNotification* n, void*) {
  if (_sheetImages.empty()) return;
  const int sheets = static_cast<int>(_sheetImages.size());
  int s = _imageContainer ? _imageContainer->GetSelectedPageIndex() : 0;
  if (s < 0 || s >= sheets) s = 0;
  int column = 0, row = 0;
  if (n == ZAVPrintTileViewer::GetModifyNotification() && s < static_cast<int>(_tileViewers.size()))
    _tileViewers[static_cast<size_t>(s)]->GetPickedTile(column, row);

  float tileWidth, tileHeight;
  _tileParameters.GetSize(tileWidth, tileHeight);
  int64_t index = 0;
  int columns = 0, rows = 0;
  for (int i = 0; i <= s; ++i) {
    const ZAVPrint2DRepSupportImage& sheet = *_sheetImages[static_cast<size_t>(i)].get();
    // A grid that cannot be made keeps the counts of the sheet before.
    if (const auto grid = ZAVPrintTileGrid::Make(sheet.GetWidth(), sheet.GetHeight(), tileWidth, tileHeight)) {
      columns = grid->columns;
      rows = grid->rows;
    }
    // Sheets before the selected one add all their cells, the selected one adds the cells up to
    // the pick. After a sheet of 3 by 2, column 1 in row 1 of a sheet with 3 columns gives 6 + 4 =
    // 10.
    index += i < s ? static_cast<int64_t>(columns) * rows : static_cast<int64_t>(row) * columns + column;
  }

  int flagCount = 0;
  const int* flags = _tileParameters.GetRemoveTilesPrintout(flagCount);
  int64_t page = index;
  if (flags) {
    // A removed cell has no page, so the selection stays as it is.
    if (index < 0 || index >= flagCount || flags[index] != 0) return;
    // Pages exist for printed cells alone: with 2 of the 10 cells before it removed, the cell at
    // index 10 is on page 8, counted from 0. Without flags the index is the page.
    page = std::count(flags, flags + index, 0);
  }
  if (!_tileContainer || page >= static_cast<int64_t>(_tilePages.size())) return;
  _tileContainer->SetSelectedPage(_tilePages[static_cast<size_t>(page)], 0);
  // Called by hand so that the page just selected gets its viewer and the former viewer goes.
  cb_TileTabSelect(nullptr, nullptr, nullptr);
}

// Handles OK as well as the window's close button, so whoever listens for the close notification
// hears of both. The dialog's own callback is removed first; otherwise the notification sent here
// would lead straight back into this method.
void ZAVPrintTilePreviewDialog::cb_Close(ZAVCommand*, ZAVNotification*, void*) {
  RemoveAnalyseNotificationCB(this, GetWindCloseNotification());
  SendNotification(this, GetWindCloseNotification());
  RequestDelayedDestruction();
}
