// The tile viewer: its controls, the pictures of the sheet, grid, picked tile and
// removed tiles, and the clicks of the user in the viewer.
#include "ZAVPrintTileViewer.h"

#include "ZAV2DIndicator.h"
#include "ZAV2DViewpoint.h"
#include "ZAVDlgHelpers.h"
#include "ZAVNavigation2DViewer.h"
#include "ZAVPrint2DShapeRep.h"
#include "ZAVPrintModifyNotificationInstances.h"
#include "ZAVPrintTileDialog.h"
#include "ZAVPrintTileParameters.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr uint64_t kFrameFlag = 1;
constexpr uint64_t kViewerStyle = 0xc0000, kIconsStyle = 0xc0001;
constexpr unsigned kCentred = 30, kLeft = 4;

// Channels run from 0 to 255 and are handed unchanged to SetColorRGBA by Paint; with a at 255 the
// colours below are opaque.
struct Rgba {
  int r, g, b, a;
};
constexpr Rgba kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255}, kGrey{214, 214, 214, 255}, kRed{214, 0, 0, 255},
    kOrange{210, 70, 0, 255};

// Returns the pointer it was given, with its own type, so a new representation can be coloured
// inside the very call that hands it to a bag.
template <class Rep>
Rep* Paint(Rep* rep, const Rgba& c) {
  rep->SetColor(255);
  rep->SetColorRGBA(c.r, c.g, c.b, c.a);
  return rep;
}

void AddRectangle(ZAV2DBagRep& bag, float x, float y, float w, float h, int fill, const Rgba& c) {
  bag.AddChild(std::unique_ptr<ZAV2DRep>(Paint(new ZAVPrint2DShapeRep(x, y, w, h, fill), c)));
}

void AddLine(ZAV2DBagRep& bag, float x0, float y0, float x1, float y1, const Rgba& c) {
  bag.AddChild(std::unique_ptr<ZAV2DRep>(Paint(new ZAV2DLineRep({x0, y0}, {x1, y1}), c)));
}

}  // namespace

// CreateControls makes the viewer, the icons and the viewpoints, so it has to run before the
// layout and the callback below. The two radio buttons exist in edit mode only, hence the null
// tests on them.
ZAVPrintTileViewer::ZAVPrintTileViewer(ZAVDialog* parent, ZAV2DBagRep* imageRepresentation,
                                       ZAVPrintTileParameters* tileParameters, float imageWidth, float imageHeight,
                                       float sheetWidth, float sheetHeight, uint64_t style, int mode,
                                       ZAVPrintTileDialog* owner)
    : ZAVDlgFrame(parent, "ViewerFrame", style | kFrameFlag),
      _tileParameters(tileParameters),
      _imageWidth(imageWidth),
      _imageHeight(imageHeight),
      _sheetWidth(sheetWidth),
      _sheetHeight(sheetHeight),
      _mode(mode),
      _imageRepresentation(imageRepresentation),
      _owner(owner) {
  CreateControls();
  _viewer->SetGridConstraints(1, 0, 1, 1, kCentred);
  _icons->SetGridConstraints(0, 0, 1, 1, kCentred);
  _reframe->SetGridConstraints(0, 0, 1, 1, kCentred);
  if (_selectionRadio) _selectionRadio->SetGridConstraints(0, 1, 1, 1, kLeft);
  if (_removeRadio) _removeRadio->SetGridConstraints(0, 2, 1, 1, kLeft);
  _mainViewpoint->GetCallbackManager().AddCallback(this, ZAV2DViewpoint::VIEWPOINT_MODIFIED,
                                                   &ZAVPrintTileViewer::cb_ViewpointModified, nullptr);
  // The viewpoint callback was added only just above, so this copy brings the overlay level with
  // whatever changed in the main viewpoint before that.
  _overlayViewpoint->CopyValues(*_mainViewpoint);
}

// Takes the pictures off the main viewpoint before their bags are freed; the sheet image's
// representation is borrowed and outlives the viewpoint's use of it. The picked and removed bags
// need no such step, because _overlayViewpoint is declared after them and is therefore destroyed
// first. Keep that order of the fields.
ZAVPrintTileViewer::~ZAVPrintTileViewer() {
  if (_mainViewpoint) {
    _mainViewpoint->GetCallbackManager().RemoveCallbacksOf(this);
    for (ZAV2DRep* rep : {static_cast<ZAV2DRep*>(_backgroundBag.get()), static_cast<ZAV2DRep*>(_imageRepresentation),
                          static_cast<ZAV2DRep*>(_gridBag.get())})
      _mainViewpoint->RemoveRep(rep);
  }
  if (_viewer) {
    // The viewer lets go of the indicator and the overlay here, before the one is destroyed and
    // the other is freed with the fields.
    _viewer->SetBackgroundIndicator(nullptr);
    _viewer->RemoveViewpoint(_overlayViewpoint.get());
  }
  if (_indicator) _indicator->RequestDelayedDestruction();
}

// Level 0 is this class's own resource file; each higher level is passed to the base class one
// lower, so level 1 gives the base's own.
ZAVString ZAVPrintTileViewer::GetResourceFilename(int level) const {
  return level <= 0 ? ZAVString("ZAVPrintTileViewer") : ZAVDlgFrame::GetResourceFilename(level - 1);
}

ZAVNotification* ZAVPrintTileViewer::GetModifyNotification() { return GetZAVPrintTileViewModifyNotificationInstance(); }

void ZAVPrintTileViewer::CreateControls() {
  const bool preview = _mode == kPreviewMode;
  _viewer = new ZAVNavigation2DViewer(this, "Viewer", kViewerStyle, preview ? 300 : 450, preview ? 300 : 400, 8);
  _viewer->SetBackgroundColor(0.5f, 0.5f, 0.5f);
  _viewer->SetViewMode(8, 1);
  _icons = new ZAVDlgFrame(this, "Icons", kIconsStyle);
  _reframe = new ZAVDlgPushButton(_icons, "Reframe");
  AddAnalyseNotificationCB(_reframe, _reframe->GetPushBActivateNotification(), &ZAVPrintTileViewer::cb_Reframe,
                           nullptr);
  if (!preview) {
    _selectionRadio = new ZAVDlgRadioButton(_icons, "SelectionRadioB");
    // Matches _removal, which starts at 0 (picking). The state is set before the callbacks are
    // added, so building the frame does not run cb_SelectionMode.
    _selectionRadio->SetState(ZAVDlgCheck, 0);
    _removeRadio = new ZAVDlgRadioButton(_icons, "RemoveTileRadioB");
    AddAnalyseNotificationCB(_selectionRadio, _selectionRadio->GetRadBModifyNotification(),
                             &ZAVPrintTileViewer::cb_SelectionMode, nullptr);
    AddAnalyseNotificationCB(_removeRadio, _removeRadio->GetRadBModifyNotification(),
                             &ZAVPrintTileViewer::cb_RemoveTileMode, nullptr);
  }
  _mainViewpoint = _viewer->GetMain2DViewpoint();
  // The overlay starts as a copy of the main viewpoint and must exist before ShowPickedTile and
  // RebuildRemovedMarks below, which use it without a test.
  _overlayViewpoint = _mainViewpoint->Copy();
  _viewer->AddViewpoint(_overlayViewpoint.get(), 1);

  // The background comes before the grid: BuildGrid resizes the rectangles made here, and the grid
  // lines are added after the sheet and the image.
  BuildBackground();
  BuildGrid();
  ShowPickedTile(0.0, 0.0);
  RebuildRemovedMarks();
  _viewer->Reframe();
  _overlayViewpoint->CopyValues(*_mainViewpoint);

  _indicator = new ZAV2DIndicator("PosIndic", _mainViewpoint, 1, 1);
  _indicator->SetFather(this);
  _viewer->SetBackgroundIndicator(_indicator);
  for (ZAVNotification* n : {ZAV2DIndicator::GetBeginManipulateNotification(),
                             ZAV2DIndicator::GetManipulateNotification(),
                             ZAV2DIndicator::GetEndManipulateNotification()})
    AddAnalyseNotificationCB(_indicator, n, &ZAVPrintTileViewer::cb_Indicator, nullptr);
}

// Worked out afresh on each call from the borrowed tile parameters, so a new tile size counts at
// once for picking. The drawn grid and the length of _removed follow only when Update runs.
std::optional<ZAVPrintTileGrid> ZAVPrintTileViewer::Grid() const {
  if (!_tileParameters) return std::nullopt;
  float w, h;
  _tileParameters->GetSize(w, h);
  return ZAVPrintTileGrid::Make(_imageWidth, _imageHeight, w, h);
}

void ZAVPrintTileViewer::TiledArea(float& w, float& h, float& m) const {
  const std::optional<ZAVPrintTileGrid> grid = Grid();
  w = grid ? grid->Width() : _imageWidth;
  h = grid ? grid->Height() : _imageHeight;
  m = std::max(w, h);
}

// The old bag leaves the viewpoint first, since the assignment below frees it and the viewpoint
// would keep a dangling pointer. The new bag is not shown yet: the caller fills it and adds it.
ZAV2DBagRep* ZAVPrintTileViewer::RenewBag(std::unique_ptr<ZAV2DBagRep>& bag, ZAV2DViewpoint* viewpoint) {
  if (bag && viewpoint) viewpoint->RemoveRep(bag.get());
  bag = std::make_unique<ZAV2DBagRep>();
  return bag.get();
}

void ZAVPrintTileViewer::BuildBackground() {
  if (!_tileParameters) return;
  float w, h, m;
  TiledArea(w, h, m);
  _backgroundBag = std::make_unique<ZAV2DBagRep>();
  // The bag owns both rectangles; the raw pointers are kept so that BuildGrid can resize them. For
  // a 300 x 210 area m is 300, which puts the shadow at (10, -10), added before the white sheet.
  _shadowRect = static_cast<ZAVPrint2DShapeRep*>(_backgroundBag->AddChild(
      std::unique_ptr<ZAV2DRep>(Paint(new ZAVPrint2DShapeRep(m / 30.f, -m / 30.f, w, h, 1), kBlack))));
  _sheetRect = static_cast<ZAVPrint2DShapeRep*>(_backgroundBag->AddChild(
      std::unique_ptr<ZAV2DRep>(Paint(new ZAVPrint2DShapeRep(0.f, 0.f, w, h, 1), kWhite))));
  _mainViewpoint->AddRep(_backgroundBag.get());
  _mainViewpoint->AddRep(_imageRepresentation);
  // An empty area would divide by zero in the zoom bounds. For 300 x 210 the translation runs from
  // -150 to 450 and from -105 to 315, the zoom from 0.005 to about 1.67.
  if (m > 0.f) {
    _mainViewpoint->SetTranslationBounds(-w / 2.0, 1.5 * w, -w / 2.0, 1.5 * h);
    _mainViewpoint->SetZoomBounds(1.5 / m, 500.0 / m);
  }
}

void ZAVPrintTileViewer::BuildGrid() {
  const std::optional<ZAVPrintTileGrid> grid = Grid();
  if (!_tileParameters) return;
  float w, h, m;
  TiledArea(w, h, m);
  if (_sheetRect) _sheetRect->SetRectangle(0.f, 0.f, w, h, 1);
  if (_shadowRect) _shadowRect->SetRectangle(m / 30.f, -m / 30.f, w, h, 1);
  ZAV2DBagRep* bag = RenewBag(_gridBag, _mainViewpoint);
  // Without a usable grid the whole image counts as a single cell, so the loops below draw just
  // its outline.
  const int columns = grid ? grid->columns : 1, rows = grid ? grid->rows : 1;
  const float tw = grid ? grid->tileWidth : w, th = grid ? grid->tileHeight : h;
  // The bound is inclusive to draw the closing line: 3 columns of 100 mm give lines at 0, 100, 200
  // and 300.
  for (int i = 0; i <= columns; ++i) AddLine(*bag, i * tw, 0.f, i * tw, h, kBlack);
  for (int j = 0; j <= rows; ++j) AddLine(*bag, 0.f, j * th, w, j * th, kBlack);
  if (_mode == kPreviewMode && grid) {
    for (int j = 0; j < rows; ++j) {
      for (int i = 0; i < columns; ++i) {
        char number[16];
        // The cell index plus one, counted along the rows: with 3 columns, i = 1 and j = 2 give 8.
        // The number depends on the position alone, so removing a tile does not renumber the
        // others.
        std::snprintf(number, sizeof number, "%d", i + 1 + j * columns);
        bag->AddChild(std::unique_ptr<ZAV2DRep>(
            Paint(new ZAV2DTextRep({(i + 0.5f) * tw, (j + 0.5f) * th}, number, th / 2.f, 4), kOrange)));
      }
    }
  }
  _mainViewpoint->AddRep(bag);
}

// Cells are numbered row by row, so with 3 columns index 7 is column 1, row 2. A miss leaves the
// former pick in place. Clicks in removal mode come through here too and move the pick.
int ZAVPrintTileViewer::PickTile(double x, double y) {
  const std::optional<ZAVPrintTileGrid> grid = Grid();
  if (!grid) return -1;
  const int index = grid->IndexAt(x, y);
  if (index < 0) return -1;
  _pickedColumn = index % grid->columns;
  _pickedRow = index / grid->columns;
  return index;
}

// The old drawing goes first, so a point outside the grid leaves no sheet drawn, although
// _pickedColumn and _pickedRow keep their values.
void ZAVPrintTileViewer::ShowPickedTile(double x, double y) {
  if (_pickedBag) _overlayViewpoint->RemoveRep(_pickedBag.get());
  _pickedBag.reset();
  if (!_tileParameters || PickTile(x, y) < 0) return;
  float x0, y0, w, h;
  _tileParameters->GetPosition(x0, y0);
  _tileParameters->GetSize(w, h);
  const float cx = _pickedColumn * w, cy = _pickedRow * h;
  // The sheet this cell prints on, placed so that the tile rectangle lies on the cell.
  const float sx = cx - x0, sy = cy - y0, sw = _sheetWidth, sh = _sheetHeight;
  ZAV2DBagRep* bag = RenewBag(_pickedBag, _overlayViewpoint.get());
  // Four grey strips cover the sheet around the tile and leave the cell open to view; they overlap
  // at the corners. On a 210 x 297 sheet with the tile above, the second strip starts at x = 300
  // and is 210 - 100 - 20 = 90 wide.
  AddRectangle(*bag, sx, sy, x0, sh, 1, kGrey);
  AddRectangle(*bag, cx + w, sy, sw - w - x0, sh, 1, kGrey);
  AddRectangle(*bag, sx, sy, sw, y0, 1, kGrey);
  AddRectangle(*bag, sx, cy + h, sw, sh - h - y0, 1, kGrey);
  AddRectangle(*bag, sx, sy, sw, sh, 0, kBlack);
  // Drawn after the strips and the sheet's frame, in black only when the tile outline is switched
  // on, otherwise in the grey of the strips.
  AddRectangle(*bag, cx, cy, w, h, 0, _tileParameters->GetTileOutline() > 0 ? kBlack : kGrey);
  _overlayViewpoint->AddRep(bag);
}

// Adds a cross to the crosses already in _removedBag and clears the picked sheet's drawing; the
// pick itself stays. The cell index is the reverse of the split in PickTile.
void ZAVPrintTileViewer::MarkRemovedTile(int column, int row) {
  if (_pickedBag) _overlayViewpoint->RemoveRep(_pickedBag.get());
  _pickedBag.reset();
  const std::optional<ZAVPrintTileGrid> grid = Grid();
  if (!grid || !_removedBag) return;
  const ZAVPrintTileCell cell = grid->Cell(row * grid->columns + column);
  AddLine(*_removedBag, cell.x0, cell.y0, cell.x1, cell.y1, kRed);
  AddLine(*_removedBag, cell.x0, cell.y1, cell.x1, cell.y0, kRed);
  _overlayViewpoint->AddRep(_removedBag.get());
}

// Starts from an empty bag that reaches the overlay only with the first cross. The flags are
// fitted to the grid here: 4 flags on a 6-cell grid gain two zeros, surplus flags are cut off, and
// without a grid none remain.
void ZAVPrintTileViewer::RebuildRemovedMarks() {
  RenewBag(_removedBag, _overlayViewpoint.get());
  const std::optional<ZAVPrintTileGrid> grid = Grid();
  _removed.resize(grid ? static_cast<size_t>(grid->Count()) : 0u, 0);
  if (!grid) return;
  for (int c = 0; c < grid->columns; ++c)
    for (int r = 0; r < grid->rows; ++r)
      if (_removed[static_cast<size_t>(c + r * grid->columns)] == 1) MarkRemovedTile(c, r);
}

void ZAVPrintTileViewer::Update() {
  BuildGrid();
  // Reset by hand because ShowPickedTile leaves the pick alone when it finds no cell at (0, 0).
  _pickedColumn = _pickedRow = 0;
  ShowPickedTile(0.0, 0.0);
  RebuildRemovedMarks();
  _viewer->Draw();
  _viewer->Reframe();
}

// The pointer is null when there are no flags. It may dangle after Update or SetRemovedTiles,
// which can reallocate the vector, so fetch it again after either.
const int* ZAVPrintTileViewer::GetRemovedTiles(int& count) const {
  count = static_cast<int>(_removed.size());
  return _removed.empty() ? nullptr : _removed.data();
}

void ZAVPrintTileViewer::SetRemovedTiles(const int* flags, int count) {
  // The flags must come from another array than the one GetRemovedTiles returns, as a vector may
  // not be assigned from its own elements.
  if (flags && count > 0) _removed.assign(flags, flags + count);
  else _removed.clear();
  RebuildRemovedMarks();
  _viewer->Draw();
}

void ZAVPrintTileViewer::SetRemovalMode(int removal) {
  if (_selectionRadio) _selectionRadio->SetState(ZAVDlgCheck, 1);
  // Set last, because cb_SelectionMode, when the button change triggers it, puts _removal to 0 and
  // would otherwise override the value asked for.
  _removal = removal;
}

// Acts when a manipulation begins; the other two notifications subscribed in CreateControls end at
// this test. The class check has to precede the cast of the sender.
void ZAVPrintTileViewer::cb_Indicator(ZAVCommand* sender, ZAVNotification* n, void*) {
  if (n != ZAV2DIndicator::GetBeginManipulateNotification() || !sender ||
      !sender->IsAKindOf(ZAV2DIndicator::ClassName()))
    return;
  const ZAVMathPoint2D point = static_cast<ZAV2DIndicator*>(sender)->ApplyIndicationTransformation({0.0, 0.0});
  if (_removal) {
    const int index = PickTile(point.x, point.y);
    if (index < 0 || index >= static_cast<int>(_removed.size())) return;
    int& flag = _removed[static_cast<size_t>(index)];
    // Bringing a tile back rebuilds all the crosses, since they share one bag; removing a tile
    // just adds its own cross.
    if (flag == 1) {
      flag = 0;
      RebuildRemovedMarks();
    } else {
      flag = 1;
      MarkRemovedTile(_pickedColumn, _pickedRow);
    }
    _viewer->Draw();
    // Removals end here without the modify notification, which reports picks only.
    return;
  }
  ShowPickedTile(point.x, point.y);
  _viewer->Draw();
  _viewer->Reframe();
  // Sent for a click outside the grid as well; GetPickedTile then still gives the former cell.
  SendNotification(this, GetModifyNotification());
}

void ZAVPrintTileViewer::cb_Reframe(ZAVCommand*, ZAVNotification*, void*) { _viewer->Reframe(); }

void ZAVPrintTileViewer::cb_SelectionMode(ZAVCommand*, ZAVNotification*, void*) {
  _removal = 0;
  // Only a button that is now checked changes the owner's controls. The owner may be null.
  if (ZAVDlgHelpers::IsChecked(_selectionRadio) && _owner) _owner->UpdateSensitivity(ZAVDlgEnable);
}

void ZAVPrintTileViewer::cb_RemoveTileMode(ZAVCommand*, ZAVNotification*, void*) {
  _removal = 1;
  if (ZAVDlgHelpers::IsChecked(_removeRadio) && _owner) _owner->UpdateSensitivity(ZAVDlgDisable);
}

// Keeps the crosses and the picked sheet on their cells while the user pans or zooms the main
// viewpoint.
void ZAVPrintTileViewer::cb_ViewpointModified(ZAVCallbackEvent, void*, ZAVNotification*, void*, ZAVCallbackId) {
  if (_overlayViewpoint && _mainViewpoint) _overlayViewpoint->CopyValues(*_mainViewpoint);
}
