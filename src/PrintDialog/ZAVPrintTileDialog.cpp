// The tiling dialog: its controls, the three ways of defining the tile rectangle,
// the sheets' tile viewers, and OK.
#include "ZAVPrintTileDialog.h"

#include "ZAVDlgControls.h"
#include "ZAVDlgHelpers.h"
#include "ZAVPrint2DRepSupportImage.h"
#include "ZAVPrintLengthEditor.h"
#include "ZAVPrintTileGrid.h"
#include "ZAVPrintTileViewer.h"
#include "l_ZAVPrintDialog.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr uint64_t kDialogStyle = ZAVDlgWndBtnOK | ZAVDlgWndBtnCancel | ZAVDlgWndResizable;
constexpr uint64_t kParametersStyle = 0x40001, kInnerFrameStyle = 0xc0001, kSpinnerStyle = 0x40000;
constexpr unsigned kFill = 126, kCentred = 30, kLeft = 2;
constexpr int kCountUnit = 121, kOverlapUnit = 25;
// The mode numbers kept in the tile parameters: CreateControls picks the radio button by them and
// cb_TileMode writes them. A stored value other than 1 or 2 shows as the position mode, through
// the default of the switch.
constexpr int kPositionMode = 0, kOverlapMode = 1, kCentreMode = 2;

// The count a spinner starts from: the sheets the image needs across (at least 1).
int SheetsAcross(float image, float sheet) {
  // One sheet is the answer for sizes that make no sense. The test reads !(sheet > 0) rather than
  // sheet <= 0 because a NaN fails every ordered comparison and has to end here too.
  if (!(sheet > 0.f) || !std::isfinite(image) || image <= 0.f) return 1;
  // An image of 500 mm on sheets of 210 mm gives 2.38, so 3. The cap of a million is applied while
  // the value is still a double, since converting one beyond the int range is undefined; it also
  // keeps 100 * n in the count spinners within an int.
  return std::max(1, static_cast<int>(std::min(std::ceil(static_cast<double>(image) / sheet), 1e6)));
}

// The format has to take exactly one int; a result longer than 31 characters is cut by snprintf.
ZAVUnicodeString Numbered(const char* format, int n) {
  char text[32];
  std::snprintf(text, sizeof text, format, n);
  return text;
}

}  // namespace

// The steps depend on each other: the sheet images are built first because the first of them gives
// the image size, that size goes into the sheet size, and CreateControls needs both together with
// _working. Where the first image could not be made the image size stays 0 by 0, and the count
// spinners then start from 1.
ZAVPrintTileDialog::ZAVPrintTileDialog(ZAVDialog* parent, const ZAVString& name, ZAVListPtrZAVPrintImage* images,
                                       ZAVPrintTileParameters* tileParameters, const ZAVPrintParameters& parameters,
                                       const ZAVListValZAVUnicodeString* names)
    : ZAVDlgDialog(parent, name, kDialogStyle), _callerParameters(tileParameters) {
  BuildImageList(images, parameters, names);
  // Without caller parameters the dialog works on default ones, and OK has nothing to write to.
  if (_callerParameters) _working = *_callerParameters;
  if (!_sheetImages.empty() && _sheetImages.front()) _sheetImages.front()->GetSize(_imageWidth, _imageHeight);
  l_ZAVPrintDialog::GetTileSheetSize(parameters, _imageWidth, _imageHeight, _sheetWidth, _sheetHeight);
  SetDefaultButton(0);
  CreateControls();
  CreateLayout();
  AddAnalyseNotificationCB(this, GetDiaOKNotification(), &ZAVPrintTileDialog::cb_OK, nullptr);
  AddAnalyseNotificationCB(this, GetDiaCANCELNotification(), &ZAVPrintTileDialog::cb_Close, nullptr);
  AddAnalyseNotificationCB(this, GetWindCloseNotification(), &ZAVPrintTileDialog::cb_Close, nullptr);
}

// A viewer may already be gone, so IsAlive is asked before the deletion. The Release gives back
// the reference that Build2DRepImage handed to BuildImageList.
ZAVPrintTileDialog::~ZAVPrintTileDialog() {
  // The viewers borrow the sheets' representations: they go first.
  for (ZAVPrintTileViewer* viewer : _viewers)
    if (ZAVCommand::IsAlive(viewer)) ZAVCommandDeletion(viewer);
  _viewers.clear();
  for (ZAVPrint2DRepSupportImage* sheet : _sheetImages)
    if (sheet) sheet->Release();
}

// Level 0 is this class; a higher level is passed on less one, so level 1 asks the base class for
// its own level 0.
ZAVString ZAVPrintTileDialog::GetResourceFilename(int level) const {
  return level <= 0 ? ZAVString("ZAVPrintTileDialog") : ZAVDlgDialog::GetResourceFilename(level - 1);
}

// The lists count from 1, the two vectors from 0. Both vectors grow by one entry per image, even
// when the image is null, so one index serves both. With three images and two names the third
// entry is called "Sheet.3".
void ZAVPrintTileDialog::BuildImageList(ZAVListPtrZAVPrintImage* images, const ZAVPrintParameters& parameters,
                                        const ZAVListValZAVUnicodeString* names) {
  for (int i = 1; images && i <= images->Size(); ++i) {
    _sheetImages.push_back(l_ZAVPrintDialog::Build2DRepImage((*images)[i], parameters));
    _sheetNames.push_back(names && i <= names->Size() ? (*names)[i] : Numbered("Sheet.%d", i));
  }
}

// Builds the widgets, shows the starting values, registers the callbacks, then makes the viewers.
// The order matters: the radio buttons must be set before ApplyModeSensitivity reads them, and the
// fields must exist before CheckTileDefinition fills them.
void ZAVPrintTileDialog::CreateControls() {
  _parametersFrame = new ZAVDlgFrame(this, "ParametersFrame", kParametersStyle);
  _countFrame = new ZAVDlgFrame(_parametersFrame, "TileCountFrame", kInnerFrameStyle);
  auto* separator1 = new ZAVDlgSeparator(_parametersFrame, "Separator1", kSpinnerStyle);
  _positionFrame = new ZAVDlgFrame(_parametersFrame, "PositionFrame", kInnerFrameStyle);
  auto* separator2 = new ZAVDlgSeparator(_parametersFrame, "Separator2", kSpinnerStyle);
  _countFrame->SetGridConstraints(0, 0, 1, 1, kFill);
  separator1->SetGridConstraints(1, 0, 1, 1, kCentred);
  _positionFrame->SetGridConstraints(2, 0, 1, 1, kCentred);
  separator2->SetGridConstraints(3, 0, 1, 1, kCentred);

  // The tile counts: from the sheets the image needs up to a hundred times that.
  (new ZAVDlgLabel(_countFrame, "TileCountLabel"))->SetGridConstraints(0, 1, 2, 1, kLeft);
  auto* horIcon = new ZAVDlgLabel(_countFrame, "TileHorIcon");
  horIcon->SetIconName("TileHor");
  horIcon->SetGridConstraints(1, 0, 1, 1, kCentred);
  auto* vertIcon = new ZAVDlgLabel(_countFrame, "TileVertIcon");
  vertIcon->SetIconName("TileVert");
  vertIcon->SetGridConstraints(2, 0, 1, 1, kCentred);
  (new ZAVDlgLabel(_countFrame, "NbTileHorLabel"))->SetGridConstraints(1, 1, 1, 1, kCentred);
  (new ZAVDlgLabel(_countFrame, "NbtileVertLabel"))->SetGridConstraints(2, 1, 1, 1, kCentred);
  // For an image that needs 3 sheets the range is 3 to 300 and the third argument 297, the width
  // of that range in whole tiles. The user therefore cannot go below the count the image needs at
  // full sheet size.
  const auto countSpinner = [this](const char* name, int n, int row) {
    auto* spinner = new ZAVDlgSpinner(_countFrame, name, kSpinnerStyle);
    spinner->SetFormat("%.0f");
    spinner->SetVisibleTextWidth(4);
    spinner->SetUnit(kCountUnit);
    spinner->SetRange(n, 100.0 * n, 100 * n - n);
    spinner->SetCurrentValue(n, 0);
    spinner->SetGridConstraints(row, 2, 1, 1, kCentred);
    return spinner;
  };
  _hCount = countSpinner("NbTileHorSpinner", SheetsAcross(_imageWidth, _sheetWidth), 1);
  _vCount = countSpinner("NbtileVertSpinner", SheetsAcross(_imageHeight, _sheetHeight), 2);

  // The position group: centred, by overlaps, by position and size.
  const auto radio = [this](const char* name, int row) {
    auto* button = new ZAVDlgRadioButton(_positionFrame, name);
    button->SetGridConstraints(row, 1, row == 0 ? 2 : 1, 1, kLeft);
    return button;
  };
  // The overlap and position icons span two rows, that of their radio button and that of the frame
  // under it: rows 1 and 2 for overlaps, 3 and 4 for the position.
  const auto icon = [this](const char* name, const char* iconName, int row, int rows) {
    auto* label = new ZAVDlgLabel(_positionFrame, name);
    label->SetIconName(iconName);
    label->SetGridConstraints(row, 0, 1, rows, kLeft);
  };
  _centerButton = radio("TileCenterButton", 0);
  icon("CentreIcon", "TileCentre", 0, 1);
  _overlapButton = radio("TileOverlapButton", 1);
  icon("OverlapIcon", "TileOverlap", 1, 2);
  _overlapFrame = new ZAVDlgFrame(_positionFrame, "TileOverlapFrame", kInnerFrameStyle);
  _overlapFrame->SetGridConstraints(2, 1, 1, 1, kCentred);
  _posButton = radio("TilePosButton", 3);
  icon("PositionIcon", "TilePosition", 3, 2);
  _tilePosFrame = new ZAVDlgFrame(_positionFrame, "TilePosFrame", kInnerFrameStyle);
  _tilePosFrame->SetGridConstraints(4, 1, 1, 1, kCentred);

  // Overlaps are whole numbers from 0 to 49, so 49 steps.
  const auto overlapSpinner = [this](const char* label, const char* name, int row) {
    (new ZAVDlgLabel(_overlapFrame, label))->SetGridConstraints(row, 0, 1, 1, kLeft);
    auto* spinner = new ZAVDlgSpinner(_overlapFrame, name, kSpinnerStyle);
    spinner->SetFormat("%.0f");
    spinner->SetVisibleTextWidth(2);
    spinner->SetUnit(kOverlapUnit);
    spinner->SetRange(0.0, 49.0, 49);
    spinner->SetGridConstraints(row, 1, 1, 1, kLeft);
    return spinner;
  };
  _hOverlap = overlapSpinner("OverlapHorLabel", "OverlapHorSpinner", 0);
  _vOverlap = overlapSpinner("OverlapVertLabel", "OverlapVertSpinner", 1);

  // Puts the label in the given column and the editor in the next: x and y take columns 0 and 1,
  // width and height columns 2 and 3.
  const auto length = [this](const char* label, const char* name, int row, int column) {
    (new ZAVDlgLabel(_tilePosFrame, label))->SetGridConstraints(row, column, 1, 1, kLeft);
    auto* editor = new ZAVPrintLengthEditor(_tilePosFrame, name);
    editor->SetVisibleTextWidth(6);
    editor->SetVisibleTextHeight(1);
    editor->SetGridConstraints(row, column + 1, 1, 1, kLeft);
    return editor;
  };
  _xPos = length("xPosLabel", "xPosEditor", 0, 0);
  _yPos = length("yPosLabel", "yPosEditor", 1, 0);
  _width = length("WidthLabel", "WidthEditor", 0, 2);
  _height = length("HeightLabel", "HeightEditor", 1, 2);

  _outline = new ZAVDlgCheckButton(_parametersFrame, "PrintTileOutLine");
  _outline->SetGridConstraints(4, 0, 1, 1, kCentred);
  _outline->SetState(ZAVDlgHelpers::CheckState(_working.GetTileOutline() >= 1), 0);

  // Brings the counts and overlaps in line with the stored rectangle before anything is shown;
  // CheckTileDefinition runs the same pair after it falls back on the caller's values.
  _working.UpdateTileCountDef(_imageWidth, _imageHeight, _sheetWidth, _sheetHeight);
  _working.UpdateTileOverlapDef(_imageWidth, _imageHeight, _sheetWidth, _sheetHeight);
  switch (_working.GetTileMode()) {
    case kCentreMode: _centerButton->SetState(ZAVDlgCheck, 0); break;
    case kOverlapMode: _overlapButton->SetState(ZAVDlgCheck, 0); break;
    default: _posButton->SetState(ZAVDlgCheck, 0); break;
  }
  ApplyModeSensitivity();
  // This can already show the error box, when the caller's own rectangle does not fit the sheet.
  CheckTileDefinition();

  // Registered after the starting values are in place, so that filling the controls is not taken
  // for an edit by the user.
  for (ZAVDlgRadioButton* button : {_centerButton, _overlapButton, _posButton})
    AddAnalyseNotificationCB(button, button->GetRadBModifyNotification(), &ZAVPrintTileDialog::cb_TileMode, nullptr);
  for (ZAVPrintLengthEditor* editor : {_xPos, _yPos, _width, _height})
    AddAnalyseNotificationCB(editor, editor->GetEditModifyNotification(), &ZAVPrintTileDialog::cb_TileDefinition,
                             nullptr);
  for (ZAVDlgSpinner* spinner : {_hOverlap, _vOverlap})
    AddAnalyseNotificationCB(spinner, spinner->GetSpinnerModifyNotification(),
                             &ZAVPrintTileDialog::cb_TileDefinition, nullptr);
  for (ZAVDlgSpinner* spinner : {_hCount, _vCount})
    AddAnalyseNotificationCB(spinner, spinner->GetSpinnerModifyNotification(), &ZAVPrintTileDialog::cb_TileCount,
                             nullptr);
  AddAnalyseNotificationCB(_outline, _outline->GetChkBModifyNotification(), &ZAVPrintTileDialog::cb_TileOutline,
                           nullptr);

  // One viewer per sheet: in the dialog for a single sheet, else on a page each.
  const size_t sheets = _sheetImages.size();
  // A null _container stands for "at most one sheet" in the rest of the class, where page 0 is
  // then assumed.
  if (sheets >= 2) {
    _container = new ZAVDlgTabContainer(this, "Container");
    AddAnalyseNotificationCB(_container, _container->GetTabSelectNotification(), &ZAVPrintTileDialog::cb_TabSelect,
                             nullptr);
  }
  // A sheet without an image still gets its page and a null viewer slot. The index of the selected
  // tab can therefore be used directly as the index into _viewers.
  for (size_t i = 0; i < sheets; ++i) {
    ZAVDialog* parent = this;
    if (_container) {
      auto* page = new ZAVDlgTabPage(_container, ZAVString(_sheetNames[i].Str().empty()
                                                               ? Numbered("Image.%d", static_cast<int>(i) + 1).Str()
                                                               : _sheetNames[i].Str()));
      _pages.push_back(page);
      parent = page;
    }
    ZAVPrint2DRepSupportImage* sheet = _sheetImages[i];
    if (!sheet) {
      _viewers.push_back(nullptr);
      continue;
    }
    const float w = sheets == 1 ? _imageWidth : sheet->GetWidth(), h = sheets == 1 ? _imageHeight : sheet->GetHeight();
    // The viewer gets the address of _working, not a copy, so it sees each edit once Update is
    // called, and _working has to outlive it. The last argument lets the viewer call back into
    // UpdateSensitivity.
    auto* viewer = new ZAVPrintTileViewer(parent, sheet->GetRepresentation(), &_working, w, h, _sheetWidth,
                                          _sheetHeight, _container ? 0xc0000 : 0x40000,
                                          ZAVPrintTileViewer::kEditMode, this);
    if (_container) viewer->SetGridConstraints(0, 0, 1, 1, kCentred);
    else viewer->SetGridConstraints(0, 1, 1, 1, kCentred);
    _viewers.push_back(viewer);
  }

  // The removed tiles of each sheet, from the offset its sheets before it reach.
  int flagCount = 0, countsSize = 0;
  const int* flags = _working.GetRemoveTilesPrintout(flagCount);
  const int* counts = _working.GetCountTiles(countsSize);
  // With counts {6, 4} the first sheet owns flags 0 to 5 and the second starts at 6. The offset
  // moves on even past a null viewer, or the sheets after it would read their neighbour's flags. A
  // run that reaches beyond the flag array is not handed over, and a negative count adds nothing.
  int64_t offset = 0;
  for (size_t i = 0; i < _viewers.size() && static_cast<int>(i) < countsSize; ++i) {
    const int count = std::max(0, counts[i]);
    if (flags && offset + count <= flagCount && _viewers[i]) _viewers[i]->SetRemovedTiles(flags + offset, count);
    offset += count;
  }
}

// Has to follow CreateControls, which decides whether there is a container. The parameters take
// the left column and the pages the right one; a single viewer was already placed there when it
// was made.
void ZAVPrintTileDialog::CreateLayout() {
  _parametersFrame->SetGridConstraints(0, 0, 1, 1, kFill);
  if (_container) _container->SetGridConstraints(0, 1, 1, 1, kCentred);
}

// Goes by the radio buttons, not by the mode stored in _working. In centred mode both frames are
// off, as the rectangle is then derived; with neither of the two buttons set the position frame is
// the one left on.
void ZAVPrintTileDialog::ApplyModeSensitivity() {
  const bool centre = ZAVDlgHelpers::IsChecked(_centerButton), overlap = ZAVDlgHelpers::IsChecked(_overlapButton);
  _tilePosFrame->SetSensitivity(centre || overlap ? ZAVDlgDisable : ZAVDlgEnable);
  _overlapFrame->SetSensitivity(overlap ? ZAVDlgEnable : ZAVDlgDisable);
}

// Called at the end of each change to the geometry. It validates _working as a whole, whichever
// control was edited, and ends by refilling the fields.
void ZAVPrintTileDialog::CheckTileDefinition() {
  float x, y, w, h;
  _working.GetPosition(x, y);
  _working.GetSize(w, h);
  int columns = 0, rows = 0;
  _working.GetTileCount(columns, rows);
  // Below a millimetre, or beyond the grid's cells, no tiling is meant.
  const bool usable = ZAVPrintTileGrid::IsUsableTileSize(w, h) &&
                      ZAVPrintTileGrid::Make(_imageWidth, _imageHeight, w, h).has_value();
  // The condition is stated as what must hold and then negated, so a NaN in x or y is refused too.
  // On a sheet 210 wide, x = 20 with w = 200 reaches 220 and fails. Tiles of 10 by 10 on an image
  // of 5000 by 5000 would make 250000 cells, above the grid's 10000, and fail as well.
  if (!(x >= 0.f && y >= 0.f && usable && x + w <= _sheetWidth && y + h <= _sheetHeight)) {
    ZAVDlgHelpers::ShowBox(this, "TileDefinitionFailed", 0x10140200, "Tile Definition Error.", "Error");
    // The whole working copy is replaced, so edits accepted earlier in this dialog are dropped
    // with the refused one.
    if (_callerParameters) _working = *_callerParameters;
    _working.UpdateTileCountDef(_imageWidth, _imageHeight, _sheetWidth, _sheetHeight);
    _working.UpdateTileOverlapDef(_imageWidth, _imageHeight, _sheetWidth, _sheetHeight);
    _working.GetPosition(x, y);
    _working.GetSize(w, h);
  }
  // The other fields are refilled along with the edited one, because a change to the counts, the
  // overlaps or the rectangle shifts the other two.
  _xPos->SetValue(x, 0);
  _yPos->SetValue(y, 0);
  _width->SetValue(w, 0);
  _height->SetValue(h, 0);
  _working.GetTileCount(columns, rows);
  _hCount->SetCurrentValue(columns, 0);
  _vCount->SetCurrentValue(rows, 0);
  int hOverlap, vOverlap;
  _working.GetOverlap(hOverlap, vOverlap);
  _hOverlap->SetCurrentValue(hOverlap, 0);
  _vOverlap->SetCurrentValue(vOverlap, 0);
}

// Redraws just the viewer on show; the others catch up in cb_TabSelect when their page is opened.
// If the selected page has no viewer the first slot is tried instead.
void ZAVPrintTileDialog::UpdateSelectedViewer() {
  const int page = _container ? _container->GetSelectedPageIndex() : 0;
  ZAVPrintTileViewer* viewer =
      page >= 0 && page < static_cast<int>(_viewers.size()) ? _viewers[static_cast<size_t>(page)] : nullptr;
  if (!viewer && !_viewers.empty()) viewer = _viewers.front();
  if (viewer) viewer->Update();
}

// Runs two of the three updates of _working with the same four sizes. Callers pass the two that do
// not belong to the group just edited, so the user's input stays and the rest follows from it; the
// first runs before the second, which sees its results.
void ZAVPrintTileDialog::Derive(void (ZAVPrintTileParameters::*first)(float, float, float, float),
                                void (ZAVPrintTileParameters::*second)(float, float, float, float)) {
  (_working.*first)(_imageWidth, _imageHeight, _sheetWidth, _sheetHeight);
  (_working.*second)(_imageWidth, _imageHeight, _sheetWidth, _sheetHeight);
}

// Centring has no fields of its own, so choosing it computes the rectangle at once. The other two
// modes merely switch the frames and leave the numbers alone until one of their fields is edited.
void ZAVPrintTileDialog::cb_TileMode(ZAVCommand*, ZAVNotification*, void*) {
  if (ZAVDlgHelpers::IsChecked(_centerButton)) {
    _working.SetTileMode(kCentreMode);
    ApplyModeSensitivity();
    Derive(&ZAVPrintTileParameters::UpdateTilePosDef, &ZAVPrintTileParameters::UpdateTileOverlapDef);
    CheckTileDefinition();
    UpdateSelectedViewer();
  } else if (ZAVDlgHelpers::IsChecked(_overlapButton)) {
    _working.SetTileMode(kOverlapMode);
    ApplyModeSensitivity();
  } else if (ZAVDlgHelpers::IsChecked(_posButton)) {
    _working.SetTileMode(kPositionMode);
    ApplyModeSensitivity();
  }
}

void ZAVPrintTileDialog::cb_TileCount(ZAVCommand*, ZAVNotification*, void*) {
  const int columns = static_cast<int>(std::floor(_hCount->GetValue()));
  const int rows = static_cast<int>(std::floor(_vCount->GetValue()));
  int oldColumns, oldRows;
  _working.GetTileCount(oldColumns, oldRows);
  // Unchanged counts end here, before anything is derived, checked or redrawn.
  if (columns == oldColumns && rows == oldRows) return;
  _working.SetTileCount(columns, rows);
  // In overlap mode the overlaps are brought up to date first and the rectangle after them; in the
  // other modes it is the reverse.
  if (ZAVDlgHelpers::IsChecked(_overlapButton))
    Derive(&ZAVPrintTileParameters::UpdateTileOverlapDef, &ZAVPrintTileParameters::UpdateTilePosDef);
  else
    Derive(&ZAVPrintTileParameters::UpdateTilePosDef, &ZAVPrintTileParameters::UpdateTileOverlapDef);
  CheckTileDefinition();
  UpdateSelectedViewer();
}

// Serves the four length editors and the two overlap spinners. The radio buttons decide which
// group is read, so values in the disabled group are ignored. In centred mode neither is read and
// the fields are just filled again.
void ZAVPrintTileDialog::cb_TileDefinition(ZAVCommand*, ZAVNotification*, void*) {
  if (ZAVDlgHelpers::IsChecked(_overlapButton)) {
    _working.SetOverlap(static_cast<int>(_hOverlap->GetValue()), static_cast<int>(_vOverlap->GetValue()));
    Derive(&ZAVPrintTileParameters::UpdateTileCountDef, &ZAVPrintTileParameters::UpdateTilePosDef);
  } else if (ZAVDlgHelpers::IsChecked(_posButton)) {
    _working.SetPosition(_xPos->GetValue(), _yPos->GetValue());
    _working.SetSize(_width->GetValue(), _height->GetValue());
    Derive(&ZAVPrintTileParameters::UpdateTileCountDef, &ZAVPrintTileParameters::UpdateTileOverlapDef);
  }
  CheckTileDefinition();
  UpdateSelectedViewer();
}

// The outline does not touch the geometry, so nothing is derived or checked here.
void ZAVPrintTileDialog::cb_TileOutline(ZAVCommand*, ZAVNotification*, void*) {
  _working.SetTileOutline(ZAVDlgHelpers::IsChecked(_outline) ? 1 : 0);
  UpdateSelectedViewer();
}

// From page 1 on the position button is set and the radio buttons and counts are locked. Going
// back to page 0 unlocks them but does not bring back the mode chosen before. An index of -1 is
// treated like page 0.
void ZAVPrintTileDialog::ApplyPageSensitivity(int page) {
  const unsigned long modes = page < 1 ? ZAVDlgEnable : ZAVDlgDisable;
  if (page >= 1) {
    _posButton->SetState(ZAVDlgCheck, 0);
    _tilePosFrame->SetSensitivity(ZAVDlgEnable);
    _overlapFrame->SetSensitivity(ZAVDlgDisable);
  }
  for (ZAVDlgRadioButton* button : {_centerButton, _overlapButton, _posButton}) button->SetSensitivity(modes);
  _countFrame->SetSensitivity(modes);
}

// The Update is needed because edits made while another page was on show redrew that page's viewer
// alone. A page whose sheet has no image has no viewer and is skipped.
void ZAVPrintTileDialog::cb_TabSelect(ZAVCommand*, ZAVNotification*, void*) {
  const int page = _container ? _container->GetSelectedPageIndex() : 0;
  ApplyPageSensitivity(page);
  if (page >= 0 && page < static_cast<int>(_viewers.size()) && _viewers[static_cast<size_t>(page)]) {
    _viewers[static_cast<size_t>(page)]->Update();
    _viewers[static_cast<size_t>(page)]->SetRemovalMode(0);
  }
}

// Any value other than ZAVDlgEnable disables the controls.
void ZAVPrintTileDialog::UpdateSensitivity(unsigned long sensitivity) {
  if (sensitivity != ZAVDlgEnable) {
    for (ZAVDialog* control : std::initializer_list<ZAVDialog*>{_centerButton, _overlapButton, _posButton, _countFrame,
                                                               _overlapFrame, _tilePosFrame, _outline})
      control->SetSensitivity(ZAVDlgDisable);
    return;
  }
  for (ZAVDialog* control : std::initializer_list<ZAVDialog*>{_centerButton, _overlapButton, _posButton, _countFrame,
                                                             _outline})
    control->SetSensitivity(ZAVDlgEnable);
  // The two frames were left out of the loop above because they depend on the mode. The page rules
  // come last since they override the mode on later sheets: there the counts and radio buttons,
  // just enabled, are locked again.
  ApplyModeSensitivity();
  if (_container) ApplyPageSensitivity(_container->GetSelectedPageIndex());
}

// Collects the flags of the sheets into one array, with a count per sheet. Viewers of 6 and 4
// cells around a missing one give counts {6, 0, 4} and 10 flags, the layout CreateControls reads
// back at the next opening.
void ZAVPrintTileDialog::cb_OK(ZAVCommand*, ZAVNotification* n, void*) {
  std::vector<int> counts, flags;
  for (ZAVPrintTileViewer* viewer : _viewers) {
    int count = 0;
    const int* removed = viewer ? viewer->GetRemovedTiles(count) : nullptr;
    counts.push_back(removed ? count : 0);
    if (removed) flags.insert(flags.end(), removed, removed + count);
  }
  if (_callerParameters) {
    _callerParameters->SetTileMode(0);
    *_callerParameters = _working;
    // Set after the assignment, which brings along the flags _working was opened with and would
    // overwrite these.
    _callerParameters->SetCountTiles(counts.data(), static_cast<int>(counts.size()));
    _callerParameters->SetRemoveTilesPrintout(flags.data(), static_cast<int>(flags.size()));
  }
  // Sent once the parameters are written, so that the father finds the new values when it handles
  // the OK. The destruction is put off because this code still runs inside a callback of the
  // dialog.
  if (n) SendNotification(GetFather(), n);
  RequestDelayedDestruction();
}

void ZAVPrintTileDialog::ForgetCallerParameters() {
  // Cleared before the request, so an OK that arrives while the dialog still exists writes nothing
  // through the old pointer.
  _callerParameters = nullptr;
  RequestDelayedDestruction();
}

// Shared by Cancel and the window's close button. In contrast to cb_OK it sends nothing to the
// father.
void ZAVPrintTileDialog::cb_Close(ZAVCommand*, ZAVNotification*, void*) { RequestDelayedDestruction(); }
