// The tile settings of the print dialog and the images tiling prints:
//   ReadTileSettings, WriteTileSettings  the repository "Print" (below version 8
//                                        the stored values are not trusted)
//   InitTileParameters                   the tile rectangle checked against the
//                                        paper, or made from its margins
//   Build2DRepImage                      an image laid out at its printed size
//   BuildTileImages                      that layout cut into the kept cells
#include "l_ZAVPrintDialog.h"

#include "ZAVDlgHelpers.h"
#include "ZAVListPtrZAVPrint2DRepSupportImage.h"
#include "ZAVPrint2DRep.h"
#include "ZAVPrint2DRepSupportImage.h"
#include "ZAVPrint2DShapeRep.h"
#include "ZAVPrintDialog.h"
#include "ZAVPrintPositionDialog.h"
#include "ZAVPrintPreviewDialog.h"
#include "ZAVPrintTileDialog.h"
#include "ZAVPrintTileGrid.h"
#include "ZAVPrintTileParameters.h"
#include "ZAVPrintableObjectManager.h"
#include "ZAVSettingRepository.h"

#include <cmath>
#include <memory>

namespace {
// WriteTileSettings stores this same number, so raising it makes ReadTileSettings ignore
// everything saved under a lower one.
constexpr int kTileSettingsVersion = 8;
// The tile rectangle leaves this much of the printable area free on each side.
constexpr float kTileInsetMm = 2.f;
constexpr const char* kNotSavedDefault =
    "The print settings could not be saved in /p1.\nThey are kept until the application ends.";
}  // namespace

// The tile parameters held so far are dropped before the stored version is judged. A missing
// version reads as 0, so it leaves _tileParameters null like an old one, and InitTileParameters
// then makes a rectangle from the margins. Without a repository nothing changes. The values are
// taken as stored; position and size are only checked later, in InitTileParameters.
void l_ZAVPrintDialog::ReadTileSettings() {
  ZAVSettingRepository* repo = ZAVSettingRepository::GetRepository("Print", 0, 1, nullptr);
  if (!repo) return;
  int version = repo->ReadInt("Version", 0);
  DropTileParameters();
  if (version >= kTileSettingsVersion) {
    _tileParameters = new ZAVPrintTileParameters;
    _tileParameters->SetTileMode(repo->ReadInt("TileMode", 0));
    _tileParameters->SetPosition(repo->ReadFloat("TileXPos", 0.f), repo->ReadFloat("TileYPos", 0.f));
    _tileParameters->SetSize(repo->ReadFloat("TileWidth", 0.f), repo->ReadFloat("TileHeight", 0.f));
    _tileParameters->SetTileCount(repo->ReadInt("TileHCount", 0), repo->ReadInt("TileVCount", 0));
    _tileParameters->SetOverlap(repo->ReadInt("TileHOverlap", 0), repo->ReadInt("TileVOverlap", 0));
    _tileParameters->SetTileOutline(repo->ReadInt("TileOutline", 0));
  }
  repo->Release();
}

// With no tile parameters nothing is written, and whatever the repository held before stays there.
void l_ZAVPrintDialog::WriteTileSettings() {
  if (!_tileParameters) return;
  ZAVSettingRepository* repo = ZAVSettingRepository::GetRepository("Print", 0, 1, nullptr);
  if (!repo) return;
  float x, y, w, h;
  int hCount, vCount, hOverlap, vOverlap;
  _tileParameters->GetPosition(x, y);
  _tileParameters->GetSize(w, h);
  _tileParameters->GetTileCount(hCount, vCount);
  _tileParameters->GetOverlap(hOverlap, vOverlap);
  repo->WriteSetting("Version", kTileSettingsVersion);
  repo->WriteSetting("TileMode", _tileParameters->GetTileMode());
  repo->WriteSetting("TileXPos", x);
  repo->WriteSetting("TileYPos", y);
  repo->WriteSetting("TileWidth", w);
  repo->WriteSetting("TileHeight", h);
  repo->WriteSetting("TileHCount", hCount);
  repo->WriteSetting("TileVCount", vCount);
  repo->WriteSetting("TileHOverlap", hOverlap);
  repo->WriteSetting("TileVOverlap", vOverlap);
  repo->WriteSetting("TileOutline", _tileParameters->GetTileOutline());
  const bool saved = SUCCEEDED(repo->SaveRepository());
  // The path is taken before Release, because the repository must not be used after it, while the
  // message still needs the path.
  const ZAVUnicodeString path(repo->GetFilePath());
  repo->Release();
  if (!saved) TellSettingsNotSaved(path);
}

void l_ZAVPrintDialog::TellSettingsNotSaved(const ZAVUnicodeString& path) {
  if (!_envelope) return;
  ZAVDlgHelpers::ShowBox(_envelope, "SettingsNotSaved", 0x8140200,
                         ZAVDlgHelpers::Text(_envelope, "SettingsNotSaved.Message", kNotSavedDefault, &path),
                         ZAVDlgHelpers::Text(_envelope, "SettingsNotSaved.Title", "Print"));
}

// An open tile dialog was given the _tileParameters pointer itself, so it has to forget it before
// the delete. The dialog is not closed here, only let go; IsAlive covers one that has already
// closed itself.
void l_ZAVPrintDialog::DropTileParameters() {
  if (ZAVCommand::IsAlive(_tileDialog)) _tileDialog->ForgetCallerParameters();
  _tileDialog = nullptr;
  delete _tileParameters;
  _tileParameters = nullptr;
}

// Gives the sheet as it lies for printing: a 210 x 297 form in landscape becomes 297 x 210. On a
// roll, the side that is the form's own width gives way to the image's size. After the landscape
// swap that side is the height: a 500 x 900 roll with an image 1200 high gives 900 x 1200.
void l_ZAVPrintDialog::GetTileSheetSize(const ZAVPrintParameters& parameters, float imageWidth, float imageHeight,
                                        float& width, float& height) {
  const ZAVPrintForm& form = parameters.GetCurrentForm();
  width = form.GetWidth(0);
  height = form.GetHeight(0);
  const bool landscape = form.GetOrientation() == 1;
  if (landscape) std::swap(width, height);
  if (form.IsARoll()) {
    if (landscape) height = imageHeight;
    else width = imageWidth;
  }
}

// Keeps the present tile rectangle if it fits the sheet, otherwise replaces it, then moves the
// print to its corner. If the margins leave no usable area it returns with _tileParameters null
// and the working parameters untouched, so callers must test the pointer afterwards.
void l_ZAVPrintDialog::InitTileParameters() {
  float sheetWidth, sheetHeight;
  GetTileSheetSize(_parameters, _manager ? _manager->GetCurrentImageWidth() : 0.f,
                        _manager ? _manager->GetCurrentImageHeight() : 0.f, sheetWidth, sheetHeight);
  if (_tileParameters) {
    float x, y, w, h;
    _tileParameters->GetPosition(x, y);
    _tileParameters->GetSize(w, h);
    // A stored rectangle is outside input: below a millimetre, or not a number, it is
    // no rectangle the print could use.
    const bool fits = x >= 0.f && y >= 0.f && ZAVPrintTileGrid::IsUsableTileSize(w, h) && x + w <= sheetWidth &&
                      y + h <= sheetHeight;
    // Dropping clears the pointer, which sends control into the block below. A rectangle at x 12
    // with width 190 ends at 202 and is replaced on a sheet 200 wide.
    if (!fits) DropTileParameters();
  }
  if (!_tileParameters) {
    float left, right, top, bottom;
    _parameters.GetMargins(left, right, top, bottom);
    // On a 210 x 297 sheet with margins of 5 all round this gives 196 x 283, placed at 7, 7 below.
    const float w = sheetWidth - left - right - 2.f * kTileInsetMm;
    const float h = sheetHeight - top - bottom - 2.f * kTileInsetMm;
    // Margins that leave no printable area leave nothing to tile on.
    if (!ZAVPrintTileGrid::IsUsableTileSize(w, h)) return;
    _tileParameters = new ZAVPrintTileParameters;
    _tileParameters->SetTileMode(0);
    _tileParameters->SetPosition(left + kTileInsetMm, bottom + kTileInsetMm);
    _tileParameters->SetSize(w, h);
  }
  float x, y;
  _tileParameters->GetPosition(x, y);
  // Runs for a kept rectangle as well as a new one, since the form or margins may have changed
  // since the last call. The position panel is then set to match the parameters.
  _parameters.SetMapToPaper(0);
  _parameters.SetPosition(x, y);
  ComputePositionAndScale();
  if (_positionPanel) _positionPanel->SetMapToPaperState(0);
}

// Returns a new image for the caller to own, or null. Rotations 1 and 3 swap the sides before
// scaling: a 200 x 100 image at scale 0.5 and rotation 1 is laid out as 50 x 100.
ZAVPrint2DRepSupportImage* l_ZAVPrintDialog::Build2DRepImage(ZAVPrintImage* image, ZAVPrintParameters parameters) {
  if (!image) return nullptr;
  const float scale = parameters.GetScale();
  const int rotation = parameters.GetRotation();
  float width = image->GetWidth(), height = image->GetHeight();
  if (rotation == 1 || rotation == 3) std::swap(width, height);
  const float printedWidth = width * scale, printedHeight = height * scale;
  // A size no paper can have lays nothing out.
  if (!std::isfinite(printedWidth) || !std::isfinite(printedHeight) || printedWidth <= 0.f || printedHeight <= 0.f)
    return nullptr;

  // The copy describes a form exactly as large as the printed image, with no margins and the
  // position at zero, so coordinates on the layout run from 0 to the printed size. BuildTileImages
  // cuts its cells in these coordinates.
  ZAVPrintParameters copy = parameters;
  copy.SetBannerPosition(0);
  copy.SetPosition(0.f, 0.f);
  copy.SetCurrentForm(ZAVPrintForm("", printedWidth, printedHeight, 0));
  copy.SetScale(scale);
  copy.SetMargins(0.f, 0.f, 0.f, 0.f);
  copy.SetRotation(rotation);
  copy.SetMapToPaper(0);
  copy.SetVisuParameters(parameters.GetVisuParameters());
  auto rep = std::make_unique<ZAVPrint2DRep>(image, copy);
  auto* sheet = new ZAVPrint2DRepSupportImage(rep.release(), 0.f, printedWidth, 0.f, printedHeight, 1);
  sheet->SetDescription(image->GetDescription());
  return sheet;
}

// Null comes back only for a null sheet image; a grid that cannot be made, or a missing
// representation, gives an empty list. The caller owns the list.
ZAVListPtrZAVPrint2DRepSupportImage* l_ZAVPrintDialog::BuildTileImages(ZAVPrint2DRepSupportImage* sheetImage,
                                                                       int sheetIndex,
                                                                       ZAVPrintTileParameters tileParameters) {
  if (!sheetImage) return nullptr;
  auto tiles = std::make_unique<ZAVListPtrZAVPrint2DRepSupportImage>();
  float w, h;
  tileParameters.GetSize(w, h);
  const std::optional<ZAVPrintTileGrid> grid =
      ZAVPrintTileGrid::Make(sheetImage->GetWidth(), sheetImage->GetHeight(), w, h);
  ZAV2DBagRep* representation = sheetImage->GetRepresentation();
  if (!grid || !representation) return tiles.release();

  int flagCount = 0, countsSize = 0;
  const int* flags = tileParameters.GetRemoveTilesPrintout(flagCount);
  const int* counts = tileParameters.GetCountTiles(countsSize);
  // The keep flags of all sheets share one array, and this is where those of sheetIndex begin. If
  // it is 6, cell 2 of this sheet is judged by flag 8.
  const int64_t first = ZAVPrintTileFlagOffset(counts, countsSize, sheetIndex);
  // The index counts removed cells too, which keeps flag and cell in step; the list can therefore
  // be shorter than the grid.
  for (int index = 0; index < grid->Count(); ++index) {
    if (!ZAVPrintTileIsKept(flags, flagCount, first + index)) continue;
    const ZAVPrintTileCell cell = grid->Cell(index);
    auto* tile = new ZAVPrint2DRepSupportImage(representation, cell.x0, cell.x1, cell.y0, cell.y1, 0);
    tile->SetDescription(sheetImage->GetDescription());
    if (tileParameters.GetTileOutline() >= 1) {
      // The outline starts at the cell's corner in sheet coordinates and takes the full tile size,
      // w by h.
      auto outline = std::make_unique<ZAVPrint2DShapeRep>(cell.x0, cell.y0, w, h, 0);
      outline->SetColor(255);
      outline->SetColorRGBA(0, 0, 0, 255);
      tile->AddEditionRep(std::move(outline));
    }
    tiles->Append(tile);
  }
  return tiles.release();
}

// Serves both the tiling check button and the OK of the tile dialog. Without a check button tiling
// counts as on. Switching it off keeps the tile parameters, so switching it on again starts from
// the same rectangle if it still fits.
void l_ZAVPrintDialog::cb_Tiling(ZAVCommand*, ZAVNotification*, void*) {
  const bool off = _tilingCheck && _tilingCheck->GetState() == ZAVDlgUncheck;
  if (_positionPanel) _positionPanel->SetPositionSensitity(off ? ZAVDlgEnable : ZAVDlgDisable);
  if (_tilingDialogButton) _tilingDialogButton->SetSensitivity(off ? ZAVDlgDisable : ZAVDlgEnable);
  if (_previewPanel) {
    if (off) _previewPanel->Activate();
    else _previewPanel->Deactivate();
  }
  if (!off) InitTileParameters();
}

void l_ZAVPrintDialog::cb_TilingDialog(ZAVCommand*, ZAVNotification*, void*) {
  ZAVDlgHelpers::SetBusyCursor();
  // Must come before the dialog is made: it supplies the parameters the dialog is given, and if it
  // leaves none, no dialog opens.
  InitTileParameters();
  ZAVListPtrZAVPrintImage* images = GetImagesToPrint();
  std::unique_ptr<ZAVListValZAVUnicodeString> names(GetImagesToPrintNames());
  if (!images || images->Size() < 1 || !_tileParameters || !_envelope) return;
  // Only the last tiling dialog is kept; an earlier one still open goes.
  if (ZAVCommand::IsAlive(_tileDialog)) _tileDialog->ForgetCallerParameters();
  // The names are freed when this method returns, so the dialog can use that pointer only while it
  // is being constructed. The tile parameters are passed as the member's own pointer, which
  // DropTileParameters relies on the dialog to forget.
  _tileDialog = new ZAVPrintTileDialog(_envelope, "Tile", images, _tileParameters, _parameters, names.get());
  _tileDialog->SetFather(this);
  _tileDialog->SetVisibility(ZAVDlgShow);
  AddAnalyseNotificationCB(_tileDialog, _tileDialog->GetDiaOKNotification(), &l_ZAVPrintDialog::cb_Tiling, nullptr);
}
