/*
 * Builds the SVG driver's option panel: how images are stored, how text is drawn, and a font table
 * that matters for system fonts. The two combos are tied to the record through the row table, by
 * widget path and line codes, while the font table is filled from the record's lists and read back
 * separately. The text combo's selected line decides whether the font table is sensitive, both at
 * opening and after each new selection.
 */
#include "ZAVPrintSVGDialog.h"

#include "ZAVDlgHelpers.h"
#include "ZAVPrintFontsDialog.h"

namespace {

// The order of these lines must stay that of kImageModes, which maps a line number to its code.
constexpr ZAVDlgHelpers::ComboLine kImageLines[] = {
    {"ImageStorageExternal", "External file", ZAVPRINTSVG_BITMAP_EXTERNAL},
    {"ImageStorageEmbed", "Embed in SVG", ZAVPRINTSVG_BITMAP_EMBEDDED},
};
constexpr ZAVDlgHelpers::ComboLine kTextLines[] = {
    {"TextTesselation", "Tesselated Text", 1},
    {"TextUseSystemFont", "Use System Font", 0},
};
constexpr int kImageModes[] = {ZAVPRINTSVG_BITMAP_EXTERNAL, ZAVPRINTSVG_BITMAP_EMBEDDED};
constexpr int kTextModes[] = {1, 0};
// A line number, not a record code: the tessellated line is 0 although its code is 1.
constexpr int kTessellatedLine = 0;

using Row = ZAVPrintDriverRow;
// Any non-zero value shows as the line of 1 (embedded images, tessellated text).
constexpr Row kRows[] = {
    Row::LineCodes("ImageStorageFrame/ImageStorageCombo", "SVGBitmapSaveMode", kImageModes, 1),
    Row::LineCodes("FontFrame/TextCombo", "SVGDiscretizedText", kTextModes, 0),
};

// The frame's name and the combo's name form the path used in kRows, so a renamed widget needs its
// row changed too.
ZAVDlgCombo* Combo(ZAVPrintSVGDialog* dialog, ZAVDialog* frame, const char* label, const char* name,
                   std::span<const ZAVDlgHelpers::ComboLine> lines) {
  (new ZAVDlgLabel(frame, label))->SetGridConstraints(0, 0);
  auto* combo = new ZAVDlgCombo(frame, name, 0x40000);
  ZAVDlgHelpers::AppendLines(dialog, combo, lines);
  combo->SetVisibleTextWidth(30);
  combo->SetGridConstraints(0, 1);
  return combo;
}

}  // namespace

ZAVPrintSVGDialog::ZAVPrintSVGDialog(const ZAVPrintDriverDialogBlock* block)
    : ZAVPrintDriverDialogOf(ZAVPrintDriverDialogId::SVG, block) {}

ZAVPrintSVGDialog::~ZAVPrintSVGDialog() = default;

std::span<const ZAVPrintDriverRow> ZAVPrintSVGDialog::Rows() const { return kRows; }

int ZAVPrintSVGDialog::BuildControls() {
  auto* images = new ZAVDlgFrame(this, "ImageStorageFrame");
  Combo(this, images, "ImageStorageLabel", "ImageStorageCombo", kImageLines);
  auto* fontFrame = new ZAVDlgFrame(this, "FontFrame");
  _text = Combo(this, fontFrame, "TextLabel", "TextCombo", kTextLines);
  const ZAVPrintSVGProperties* record = GetRecord();
  // Reads one list through a member function pointer and gives an empty list when there is no
  // record, so the font table can still be built.
  const auto list = [record](auto get) { return record ? (record->*get)() : ZAVListValZAVUnicodeString(); };
  const ZAVListValZAVUnicodeString fonts = list(&ZAVPrintSVGProperties::GetSVGListOfFont);
  const ZAVListValZAVUnicodeString substitutes = list(&ZAVPrintSVGProperties::GetSVGListOfSubFont);
  const ZAVListValZAVUnicodeString actions = list(&ZAVPrintSVGProperties::GetSVGListOfAction);
  _fonts = new ZAVPrintSVGFontsDialog(fontFrame, "SVGFontDialog", &fonts, &substitutes, &actions, 0);
  _fonts->SetGridConstraints(1, 0, 2);
  images->SetGridConstraints(0, 0);
  fontFrame->SetGridConstraints(1, 0);
  return 1;
}

void ZAVPrintSVGDialog::ConnectControls() {
  // Run once by hand so the table agrees with the line already selected, before a notification
  // arrives.
  FontFrameRule();
  Subscribe(_text, _text->GetComboSelectNotification(), [this] { FontFrameRule(); });
}

void ZAVPrintSVGDialog::FontFrameRule() {
  _fonts->SetSensitivity(_text->GetSelect() == kTessellatedLine ? ZAVDlgDisable : ZAVDlgEnable);
}

int ZAVPrintSVGDialog::WriteRecord() {
  WriteRows();
  // Written even while the frame is insensitive: choices made for system fonts
  // survive a time with tessellated text.
  ZAVListValZAVUnicodeString actions;
  // Only the actions are read back from the table; the font and substitute lists are not written
  // here.
  _fonts->GetListOfAction(&actions);
  GetRecord()->SetSVGListOfAction(actions);
  return 1;
}

void* fctCreateZAVPrintSVGDialog(void* block) { return ZAVPrintDriverDialog::Factory<ZAVPrintSVGDialog>(block); }
