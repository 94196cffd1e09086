/*
 * Edits the pen table and plotter options of an HPGL record. LoadPens copies the record's pens
 * into _pens, the list and the pen controls show that copy, and each edit changes the copy until
 * WriteRecord puts it back. Most handlers start from SelectedPen, which turns a list row into an
 * index of _pens. The plotter options do not pass through _pens: kRows ties their controls to
 * record fields. A colour outside the named ones comes from a separate picker, which reports back
 * through notifications.
 */
#include "ZAVPrintHPGLDialog.h"

#include "ZAVDlgHelpers.h"
#include "ZAVDlgMultiList.h"
#include "ZAVPrintHPGLColorDialog.h"
#include "ZAVPublishingSettingsCtl.h"

#include <cstdio>

namespace {

struct NamedColor {
  ZAVDlgHelpers::ComboLine line;
  int red, green, blue;
  // Gives each component from 0 to 255 its own byte, so different colours never share a value:
  // yellow is 255 * 65536 + 255 * 256 + 0 = 16776960.
  int Packed() const { return red * 65536 + green * 256 + blue; }
};
// The position in this table is also the line in the colour combo and the colorIndex of a pen, so
// the order here must match the order in which BuildControls adds the lines.
constexpr NamedColor kNamedColors[] = {
    {{"Color1", "Black", 0}, 0, 0, 0},       {{"Color2", "Red", 1}, 255, 0, 0},      {{"Color3", "Green", 2}, 0, 255, 0},
    {{"Color4", "Yellow", 3}, 255, 255, 0},  {{"Color5", "Blue", 4}, 0, 0, 255},     {{"Color6", "Magenta", 5}, 255, 0, 255},
    {{"Color7", "Cyan", 6}, 0, 255, 255},
};
// Equals the number of named colours, as the "..." line follows them; ColorIndexOf also uses it as
// its loop bound, so a new colour means raising it.
constexpr int kCustomColor = 7;  // the "..." line

constexpr ZAVDlgHelpers::ComboLine kOrigins[] = {{"Origin1", "Center", 0},
                                           {"Origin2", "Lower Left Corner", 1},
                                           {"Origin3", "Upper Left Corner", 2},
                                           {"Origin4", "Lower Right Corner", 3},
                                           {"Origin5", "Upper Right Corner", 4}};
// The order fixes the column numbers that ShowRow writes to.
constexpr ZAVDlgHelpers::ComboLine kColumns[] = {{"Col1", "Pen", 0}, {"Col2", "Width", 1}, {"Col3", "Activation", 2}};

// The controls of the selected pen, insensitive until a pen is selected.
constexpr const char* kPenControls[] = {"ColorLabel", "ColorChoice", "WidthLabel", "WidthSpinner", "ActivationCheck"};

using Row = ZAVPrintDriverRow;
// The thickness radios share one field: "PenThickness" shows any non-zero state;
// "ModelThickness" comes last so that OK writes 0 exactly when it is checked.
constexpr Row kRows[] = {
    Row::Line("OriginChoice", "OriginLocation"),
    Row::Check("RelativeCheck", "RelativeMoveState"),
    Row::Check("PenThickness", "PrintThicknessState"),
    Row::CheckEquals("ModelThickness", "PrintThicknessState", 0, 1),
};

ZAVUnicodeString WidthText(float width) {
  char text[32];
  // Two decimals, like the width spinner: 0.35 gives "0.35 mm". A longer text would be cut at the
  // buffer's end, not overrun it.
  std::snprintf(text, sizeof text, "%1.2f mm", static_cast<double>(width));
  return text;
}
const char* ActivationText(int active) { return active ? "    +  " : "       "; }

// The named colour of those components (each truncated to an integer), else the custom one.
int ColorIndexOf(float red, float green, float blue) {
  const int packed = static_cast<int>(red) * 65536 + static_cast<int>(green) * 256 + static_cast<int>(blue);
  for (int i = 0; i < kCustomColor; ++i)
    if (kNamedColors[i].Packed() == packed) return i;
  return kCustomColor;
}

}  // namespace

// A null block is accepted here and leaves _parent null.
ZAVPrintHPGLDialog::ZAVPrintHPGLDialog(const ZAVPrintDriverDialogBlock* block)
    : ZAVPrintDriverDialogOf(ZAVPrintDriverDialogId::HPGL, block), _parent(block ? block->parent : nullptr) {}

ZAVPrintHPGLDialog::ZAVPrintHPGLDialog(ZAVDialog* parent, ZAVPrintHPGLProperties* record)
    : ZAVPrintDriverDialogOf(ZAVPrintDriverDialogId::HPGL, parent, record), _parent(parent) {}

ZAVPrintHPGLDialog::~ZAVPrintHPGLDialog() = default;

std::span<const ZAVPrintDriverRow> ZAVPrintHPGLDialog::Rows() const { return kRows; }

int ZAVPrintHPGLDialog::BuildControls() {
  auto* tabs = new ZAVDlgTabContainer(this, "TabContainer", 0x40000);

  auto* penPage = new ZAVDlgTabPage(tabs, "Pen");
  auto* listFrame = new ZAVDlgFrame(penPage, "Frame1", 0x40000);
  listFrame->SetGridConstraints(0, 0);
  _list = new ZAVDlgMultiList(listFrame, "PenList");
  ZAVUnicodeString titles[3];
  for (int i = 0; i < 3; ++i) titles[i] = ZAVDlgHelpers::LineText(this, kColumns[i]);
  _list->SetColumnTitles(3, titles);
  _list->SetVisibleTextWidth(19);
  _list->SetVisibleLineCount(9);
  auto* penFrame = new ZAVDlgFrame(penPage, "Frame2", 0x40000);
  penFrame->SetGridConstraints(1, 0);
  (new ZAVDlgLabel(penFrame, "ColorLabel"))->SetGridConstraints(0, 0);
  _color = new ZAVDlgCombo(penFrame, "ColorChoice", 0x400000);
  _color->SetGridConstraints(0, 1);
  _color->SetVisibleLineCount(8);
  _color->SetVisibleTextWidth(4);
  for (const NamedColor& c : kNamedColors) _color->SetColorLine(ZAVDlgHelpers::LineText(this, c.line), c.red, c.green, c.blue);
  _color->SetLine("...");
  _color->SetSelect(0, 0);
  (new ZAVDlgLabel(penFrame, "WidthLabel"))->SetGridConstraints(1, 0);
  _width = new ZAVDlgSpinner(penFrame, "WidthSpinner", 0x40000);
  _width->SetGridConstraints(1, 1);
  _width->SetRange(0.1, 3.1, 60);
  _width->SetCurrentValue(0.35, 0);
  _width->SetVisibleTextWidth(6);
  _width->SetFormat("%1.2f mm");
  _activation = new ZAVDlgCheckButton(penFrame, "ActivationCheck");
  _activation->SetGridConstraints(2, 0);
  auto* resetFrame = new ZAVDlgFrame(penPage, "Frame2bis", 0x40000);
  resetFrame->SetGridConstraints(2, 0);
  new ZAVDlgPushButton(resetFrame, "ResetButton");

  auto* printerPage = new ZAVDlgTabPage(tabs, "Printer");
  auto* plotter = new ZAVDlgFrame(printerPage, "Frame3", 0x40000);
  (new ZAVDlgLabel(plotter, "OriginLabel"))->SetGridConstraints(0, 0);
  auto* origin = new ZAVDlgCombo(plotter, "OriginChoice", 0x40000);
  origin->SetGridConstraints(0, 1);
  ZAVDlgHelpers::AppendLines(this, origin, kOrigins);
  (new ZAVDlgCheckButton(plotter, "RelativeCheck"))->SetGridConstraints(1, 0);
  (new ZAVDlgLabel(plotter, "ThicknessLabel"))->SetGridConstraints(2, 0);
  auto* thickness = new ZAVDlgFrame(plotter, "Frame31", 0xC0000);
  thickness->SetGridConstraints(2, 1);
  (new ZAVDlgRadioButton(thickness, "ModelThickness"))->SetGridConstraints(0, 0);
  (new ZAVDlgRadioButton(thickness, "PenThickness"))->SetGridConstraints(1, 0);

  // Comes last because ShowPens needs the list and looks up every pen control by name.
  LoadPens();
  ShowPens();
  return 1;
}

void ZAVPrintHPGLDialog::LoadPens() {
  const ZAVPrintHPGLProperties* record = GetRecord();
  const int count = record ? record->GetNbPen() : 0;
  // The arrays are sized before the record fills them through bare pointers. With no record the
  // count is 0, and _pens ends up empty.
  std::vector<float> red(count), green(count), blue(count), width(count);
  std::vector<int> active(count);
  if (record) {
    record->GetPenColor(red.data(), green.data(), blue.data());
    record->GetPenWidth(width.data());
    record->GetPenActivation(active.data());
  }
  _pens.assign(static_cast<size_t>(count), Pen());
  for (size_t i = 0; i < _pens.size(); ++i)
    _pens[i] = {red[i], green[i], blue[i], width[i], active[i], ColorIndexOf(red[i], green[i], blue[i])};
}

void ZAVPrintHPGLDialog::ShowPens() {
  _list->ClearLine();
  // Pen 0 is kept in _pens and written back but never listed. With 16 pens, rows 0 to 14 show pens
  // 1 to 15; with one pen or none the list stays empty.
  for (int pen = 1; pen < static_cast<int>(_pens.size()); ++pen) ShowRow(pen);
  for (const char* name : kPenControls) FindControl(name)->SetSensitivity(ZAVDlgDisable);
}

void ZAVPrintHPGLDialog::ShowRow(int pen) {
  // Rewrites the whole row of one pen, at row pen - 1. Colour has no column, so the colour
  // handlers need not call this.
  const Pen& p = _pens[static_cast<size_t>(pen)];
  _list->SetColumnItem(0, ZAVUnicodeString(std::to_string(pen)), pen - 1);
  _list->SetColumnItem(1, WidthText(p.width), pen - 1);
  _list->SetColumnItem(2, ActivationText(p.activation), pen - 1);
}

int ZAVPrintHPGLDialog::SelectedPen() const {
  int row = -1;
  // Answers -1 with no selection or a row beyond the table, so callers can index _pens after
  // testing for a negative value. With 16 pens, row 14 gives pen 15, while row 15 is refused.
  if (_list->GetSelect(&row, 1) < 1 || row < 0 || row + 1 >= static_cast<int>(_pens.size())) return -1;
  return row + 1;
}

void ZAVPrintHPGLDialog::ConnectControls() {
  Subscribe(_list, _list->GetListSelectNotification(), [this] { PenSelected(); });
  Subscribe(_color, _color->GetComboSelectNotification(), [this] { ColorChosen(); });
  Subscribe(_width, _width->GetSpinnerModifyNotification(), [this] {
    // A change with no pen selected is ignored; otherwise the pen is updated first, since ShowRow
    // reads its text from _pens.
    const int pen = SelectedPen();
    if (pen < 0) return;
    _pens[static_cast<size_t>(pen)].width = static_cast<float>(_width->GetCurrentValue());
    ShowRow(pen);
  });
  Subscribe(_activation, _activation->GetChkBModifyNotification(), [this] {
    const int pen = SelectedPen();
    if (pen < 0) return;
    _pens[static_cast<size_t>(pen)].activation = _activation->GetState() == ZAVDlgCheck ? 1 : 0;
    ShowRow(pen);
  });
  auto* reset = static_cast<ZAVDlgPushButton*>(FindControl("ResetButton"));
  Subscribe(reset, reset->GetPushBActivateNotification(), [this] { ResetPens(); });
}

void ZAVPrintHPGLDialog::PenSelected() {
  const int pen = SelectedPen();
  if (pen < 0) return;
  for (const char* name : kPenControls) FindControl(name)->SetSensitivity(ZAVDlgEnable);
  const Pen& p = _pens[static_cast<size_t>(pen)];
  // Copied before the controls are set: each notification below can run a handler that writes to
  // this same pen, and both values must stay those it had when selected.
  const float width = p.width;
  const int active = p.activation;
  // Each with its notification, as the user's choice would: a colour of the pen's
  // own opens the picker.
  _color->SetSelect(p.colorIndex, 1);
  _width->SetCurrentValue(width, 1);
  _activation->SetState(active ? ZAVDlgCheck : ZAVDlgUncheck, 1);
}

void ZAVPrintHPGLDialog::ColorChosen() {
  const int pen = SelectedPen();
  const int line = _color->GetSelect();
  if (pen < 0 || line < 0) return;
  Pen& p = _pens[static_cast<size_t>(pen)];
  // The pen keeps its present colour and index for now; they change only if the picker is
  // confirmed.
  if (line >= kCustomColor) return OpenPicker(pen);
  p.colorIndex = line;
  p.red = static_cast<float>(kNamedColors[line].red);
  p.green = static_cast<float>(kNamedColors[line].green);
  p.blue = static_cast<float>(kNamedColors[line].blue);
}

void ZAVPrintHPGLDialog::OpenPicker(int pen) {
  // One picker at a time: a further request while it is open is ignored, even for another pen.
  if (_picker) return;
  const Pen& p = _pens[static_cast<size_t>(pen)];
  // The picker writes through pointers to these members rather than into _pens, whose elements
  // LoadPens replaces on a reset while a picker may still be open.
  _picked[0] = p.red, _picked[1] = p.green, _picked[2] = p.blue;
  _picker = new ZAVPrintHPGLColorDialog(this, &_picked[0], &_picked[1], &_picked[2]);
  // The picker colours the pen it was opened for, whichever pen is selected when
  // it is confirmed.
  _pickerPen = pen;
  Subscribe(_picker, _picker->GetDiaOKNotification(), [this] {
    // The table may have been reloaded since the picker opened, so the index is checked again.
    // Index 0 is refused too, as that pen is never listed.
    if (_pickerPen > 0 && _pickerPen < static_cast<int>(_pens.size())) {
      Pen& colored = _pens[static_cast<size_t>(_pickerPen)];
      colored.colorIndex = kCustomColor;
      colored.red = _picked[0], colored.green = _picked[1], colored.blue = _picked[2];
    }
    // Only the pointer is dropped, which lets OpenPicker run again; the picker requests its own
    // destruction.
    _picker = nullptr;
    _pickerPen = -1;
  });
  auto forget = [this] {
    _picker = nullptr;
    _pickerPen = -1;
  };
  Subscribe(_picker, _picker->GetDiaCANCELNotification(), forget);
  Subscribe(_picker, _picker->GetWindCloseNotification(), forget);
  _picker->SetVisibility(ZAVDlgShow);
}

void ZAVPrintHPGLDialog::ResetPens() {
  // This changes the record at once, not at OK, and must precede LoadPens, which reads the
  // defaults back from it.
  if (ZAVPrintHPGLProperties* record = GetRecord()) record->SetDefaultPens();
  // The dialog as it opens on the record: every other edit is dropped.
  LoadPens();
  ShowPens();
  // The final 0 sets these without notification, so the pen handlers do not take the starting
  // values for edits.
  _color->SetSelect(0, 0);
  _width->SetCurrentValue(0.35, 0);
  _activation->SetState(ZAVDlgUncheck, 0);
  FillRows();
}

int ZAVPrintHPGLDialog::WriteRecord() {
  // Expects a record. All pens go back, including the unlisted pen 0, so the count stays the one
  // that was loaded.
  ZAVPrintHPGLProperties* record = GetRecord();
  const size_t count = _pens.size();
  std::vector<float> red(count), green(count), blue(count), width(count);
  std::vector<int> active(count);
  for (size_t i = 0; i < count; ++i) {
    red[i] = _pens[i].red, green[i] = _pens[i].green, blue[i] = _pens[i].blue;
    width[i] = _pens[i].width, active[i] = _pens[i].activation;
  }
  record->SetPenProperties(static_cast<int>(count), red.data(), green.data(), blue.data(), width.data(), active.data());
  WriteRows();
  // Comes after both the pens and the rows are in the record, so the settings saved under "HPGL"
  // hold the complete result.
  ZAVPublishingSettingsCtl settings;
  settings.SetImportProperties("HPGL", *record);
  settings.SaveOnDisk();
  return 1;
}

void* fctCreateZAVPrintHPGLDialog(void* block) { return ZAVPrintDriverDialog::Factory<ZAVPrintHPGLDialog>(block); }
