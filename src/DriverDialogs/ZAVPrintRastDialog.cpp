/*
 * Builds the raster driver's option panel, with format, resolution, compression and quality, from
 * the record and writes the choices back to it. The format list made in BuildControls is what the
 * other methods index: _formatLine and _compressionLine are line numbers of the two combos and
 * also positions in that list and in its options. A new format refills the compression combo and
 * then updates the quality row, while a new compression updates just the quality row.
 * BuildControls must therefore succeed before the combos are connected or the record is written.
 */
#include "ZAVPrintRastDialog.h"

#include "ZAVDlgHelpers.h"
#include "ZAVMMediaImageFileFormatList.h"

#include <cstdio>
#include <new>

namespace {

// The option descriptions shown in the user's language, by their English text.
struct OptionText {
  const char* description;
  const char* key;
};
// Matched by exact text against the list's descriptions; a description without an entry here is
// shown as the list gives it.
constexpr OptionText kOptionTexts[] = {
    {"No compression", "NoCompression.Ptext"},
    {"RLE compression", "RLECompression.Ptext"},
};

// These lines are temporary: FillCompression clears them at the end of BuildControls.
constexpr int kCompressionPlaceholders = 10;

// Puts the label in column 0 of a new frame and returns the frame, so the caller adds its widget
// in column 1.
ZAVDlgFrame* Row(ZAVDialog* parent, const char* frameName, const char* labelName, const char* title, int row) {
  auto* frame = new ZAVDlgFrame(parent, frameName, 0xC0000);
  frame->SetGridConstraints(row, 0);
  auto* label = new ZAVDlgLabel(frame, labelName);
  label->SetTitle(title);
  label->SetGridConstraints(0, 0);
  return frame;
}

}  // namespace

ZAVPrintRastDialog::ZAVPrintRastDialog(const ZAVPrintDriverDialogBlock* block)
    : ZAVPrintDriverDialogOf(ZAVPrintDriverDialogId::Rast, block) {
  // Without a record _dpi keeps its initial value, which the spinner then shows.
  if (GetRecord()) _dpi = GetRecord()->GetDpi();
}

ZAVPrintRastDialog::~ZAVPrintRastDialog() = default;

int ZAVPrintRastDialog::BuildControls() {
  // A failed allocation returns 0 before a single control is made.
  _formats.reset(new (std::nothrow) ZAVMMediaImageFileFormatList(0));
  if (!_formats) return 0;
  const ZAVPrintRastProperties* record = GetRecord();
  if (GetSingleFormatFlag() && record) _formats->AddType(record->GetFormat());
  // Single-format mode has nothing to offer without a record, or for a format the
  // platform does not write: every format is offered then, so that a line exists.
  if (_formats->GetCount() == 0) {
    _formats->AddAllType();
    // PDF is removed only from the full list; the single-format path above does not filter the
    // record's format.
    _formats->DelType(ZAVMMediaImageFilePDF);
  }
  _formatCount = _formats->GetCount();

  auto* formatFrame = new ZAVDlgFrame(this, "FormatFrame", 0xC0000);
  formatFrame->SetGridConstraints(0, 0);
  auto* formatLabel = new ZAVDlgLabel(formatFrame, "FormatLabel");
  formatLabel->SetTitle("Format : ");
  formatLabel->SetGridConstraints(0, 0);
  _formatCombo = new ZAVDlgCombo(formatFrame, "FormatCombo", 0x40000);
  _formatCombo->SetGridConstraints(0, 1);
  _formatLine = 0;
  for (int i = 0; i < _formatCount; ++i) {
    char line[256];
    // A text longer than 255 characters is cut to fit the buffer, still with its terminator.
    std::snprintf(line, sizeof line, "%s-%s (*.%s)", _formats->GetName(i), _formats->GetDescription(i),
                  _formats->GetExtension(i));
    _formatCombo->SetLine(ZAVUnicodeString(line));
    if (record && _formats->GetType(i) == record->GetFormat()) _formatLine = i;  // the last match
  }
  _formatCombo->SetSelect(_formatLine, 1);

  ZAVDlgFrame* dpiFrame = Row(formatFrame, "Dpi", "Dpi", "Dpi : ", 1);
  _dpiSpinner = new ZAVDlgSpinner(dpiFrame, "DpiSlider", 0x40000);
  // The third argument counts the whole numbers in the range with both ends: 100 to 102 would give
  // 3.
  _dpiSpinner->SetRange(_minDpi, _maxDpi, _maxDpi - _minDpi + 1);
  _dpiSpinner->SetFormat("%3.0f");
  _dpiSpinner->SetVisibleTextWidth(3);
  _dpiSpinner->SetCurrentValue(_dpi, 0);
  _dpiSpinner->SetGridConstraints(0, 1);

  auto* options = new ZAVDlgFrame(formatFrame, "Options", 0);
  options->SetGridConstraints(2, 0);
  _compressionFrame = Row(options, "Compression", "Compression", "Compression : ", 0);
  _compressionCombo = new ZAVDlgCombo(_compressionFrame, "Combo", 0x40000);
  for (int i = 0; i < kCompressionPlaceholders; ++i) _compressionCombo->SetLine("Default");
  _compressionCombo->SetSelect(0, 0);
  _compressionCombo->SetVisibleTextWidth(25);
  _compressionCombo->SetGridConstraints(0, 1);
  _qualityFrame = Row(options, "Quality", "Quality", "Quality : Low ", 1);
  _qualitySlider = new ZAVDlgSlider(_qualityFrame, "QualitySlider", 0x40000);
  _qualitySlider->SetRange(1, 100, 100);
  _qualitySlider->SetDecimalPoint(0);
  _qualitySlider->SetCurrentValue(100, 0);
  _qualitySlider->SetGridConstraints(0, 1);
  auto* high = new ZAVDlgLabel(_qualityFrame, "High");
  high->SetTitle("High");
  high->SetGridConstraints(0, 2);

  // Both need the controls above and _formatLine. The compression comes first because it sets the
  // _compressionLine that UpdateQuality reads.
  FillCompression();
  UpdateQuality();
  return 1;
}

// Keeps the selected lines in members, which WriteRecord uses later instead of asking the combos.
void ZAVPrintRastDialog::ConnectControls() {
  Subscribe(_formatCombo, _formatCombo->GetComboSelectNotification(), [this] {
    _formatLine = _formatCombo->GetSelect();
    FillCompression();
    UpdateQuality();
  });
  Subscribe(_compressionCombo, _compressionCombo->GetComboSelectNotification(), [this] {
    _compressionLine = _compressionCombo->GetSelect();
    UpdateQuality();
  });
}

// The record's compression and quality belong to its own format, so they are applied only while
// that format is the selected one.
bool ZAVPrintRastDialog::ShowsRecordFormat() const {
  return GetRecord() && _formats->GetType(_formatLine) == GetRecord()->GetFormat();
}

void ZAVPrintRastDialog::FillCompression() {
  // The old line belongs to the previous format's options and could lie past the end of the new
  // ones.
  _compressionLine = 0;
  const int current = ShowsRecordFormat() ? GetRecord()->GetCompression() : 0;
  _compressionCombo->ClearLine();
  const int n = _formats->GetOptionCount(_formatLine);
  if (n <= 0) {
    // A format without options shows one insensitive line, so the combo is not left empty.
    _compressionCombo->SetLine(ZAVDlgHelpers::Text(this, "Default.Ptext", "Default"));
    _compressionFrame->SetSensitivity(ZAVDlgDisable);
  } else {
    for (int i = 0; i < n; ++i) {
      if (_formats->GetOptionCompression(_formatLine, i) == current) _compressionLine = i;  // the last match
      const ZAVUnicodeString description(_formats->GetOptionDescription(_formatLine, i));
      ZAVUnicodeString text = description;
      // The comparison uses the untranslated description, so a translated text is never looked up
      // again.
      for (const OptionText& t : kOptionTexts)
        if (description.Str() == t.description) text = ZAVDlgHelpers::Text(this, t.key, t.description);
      _compressionCombo->SetLine(text);
    }
    _compressionFrame->SetSensitivity(ZAVDlgEnable);
  }
  _compressionCombo->SetSelect(_compressionLine, 1);
}

// The format itself says whether it has a quality when it has no options; otherwise the selected
// option decides. For a format other than the record's the slider keeps its value.
void ZAVPrintRastDialog::UpdateQuality() {
  const bool hasQuality = _formats->GetOptionCount(_formatLine) <= 0
                              ? _formats->HasQuality(_formatLine) != 0
                              : _formats->HasOptionQuality(_formatLine, _compressionLine) != 0;
  _qualityFrame->SetSensitivity(hasQuality ? ZAVDlgEnable : ZAVDlgDisable);
  if (ShowsRecordFormat()) _qualitySlider->SetCurrentValue(GetRecord()->GetQuality(), 1);
}

// Needs a record and the controls of BuildControls. Format and compression come from the stored
// line numbers.
int ZAVPrintRastDialog::WriteRecord() {
  ZAVPrintRastProperties* record = GetRecord();
  // Rounded to the nearest, halves up: the spinner may hold a fraction (149.5 is 150).
  record->SetDpi(static_cast<int>(_dpiSpinner->GetValue() + 0.5));
  const ZAVMMediaImageFileType type = _formats->GetType(_formatLine);
  record->SetFormat(type);
  const bool hasOptions = _formats->GetOptionCount(_formatLine) > 0;
  // Without options _compressionLine is 0 but names no option, so the code for no compression is
  // written instead.
  record->SetCompression(hasOptions ? _formats->GetOptionCompression(_formatLine, _compressionLine)
                                    : ZAVMMediaImageNoCompression);
  // A TIFF option without a quality leaves the record's quality as it was; every other
  // format writes the slider's, even when its row is insensitive.
  if (type != ZAVMMediaImageFileTIFF || _formats->HasOptionQuality(_formatLine, _compressionLine))
    record->SetQuality(static_cast<float>(_qualitySlider->GetValue()));
  return 1;
}

void* fctCreateZAVPrintRastDialog(void* block) { return ZAVPrintDriverDialog::Factory<ZAVPrintRastDialog>(block); }
