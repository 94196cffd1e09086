/*
 * Edits the PDF save format, two text options and the treatment of fonts in a PDF record. The
 * format and the two checks are tied to record fields by kRows, while the font lists are handed to
 * an embedded font panel and collected from it in WriteRecord. The chosen format also drives that
 * panel: its PDF/A mode is set once when the controls are connected and again at each format
 * change.
 */
#include "ZAVPrintPDFDialog.h"

#include "ZAVDlgHelpers.h"
#include "ZAVPrintFontsDialog.h"

namespace {

constexpr const char* kFormats[] = {"PDF1.3", "PDFA1b", "PDF1.6"};
// Runs parallel to kFormats: the line picked in the combo is the index of its save mode. An entry
// must be added to both at the same position, and kPdfaLine must keep pointing at the PDF/A one.
constexpr int kSaveModes[] = {ZAVPrintPDF_1_3, ZAVPrintPDFA_1b, ZAVPrintPDF_1_6};
constexpr int kPdfaLine = 1;

using Row = ZAVPrintDriverRow;
// In the order OK writes them (the font lists come between, WriteRecord). Any
// other save mode opens on PDF 1.3 and is written back as it.
constexpr Row kRows[] = {
    Row::LineCodes("PDFProperties/PDFFormatCombo", "PDFSaveMode", kSaveModes, 0),
    Row::Check("FontFrame/TessTextChkB", "PDFDiscretizedText"),
    Row::Check("FontFrame/AlwaysSubsetChkB", "PDFAlwaysSubsetFont"),
};

}  // namespace

ZAVPrintPDFDialog::ZAVPrintPDFDialog(const ZAVPrintDriverDialogBlock* block)
    : ZAVPrintDriverDialogOf(ZAVPrintDriverDialogId::PDF, block) {}

ZAVPrintPDFDialog::~ZAVPrintPDFDialog() = default;

std::span<const ZAVPrintDriverRow> ZAVPrintPDFDialog::Rows() const { return kRows; }

int ZAVPrintPDFDialog::BuildControls() {
  auto* properties = new ZAVDlgFrame(this, "PDFProperties");
  _format = new ZAVDlgCombo(properties, "PDFFormatCombo", 0x40000);
  for (const char* format : kFormats) _format->SetLine(format);
  _format->SetGridConstraints(0, 0);

  auto* fontFrame = new ZAVDlgFrame(this, "FontFrame");
  _tessellation = new ZAVDlgCheckButton(fontFrame, "TessTextChkB");
  _subset = new ZAVDlgCheckButton(fontFrame, "AlwaysSubsetChkB");
  const ZAVPrintPDFProperties* record = GetRecord();
  // Calls the given getter on the record, or gives an empty list when there is none, so the font
  // panel can be built either way.
  const auto list = [record](auto get) { return record ? (record->*get)() : ZAVListValZAVUnicodeString(); };
  const ZAVListValZAVUnicodeString fonts = list(&ZAVPrintPDFProperties::GetPDFListOfFont);
  const ZAVListValZAVUnicodeString substitutes = list(&ZAVPrintPDFProperties::GetPDFListOfSubFont);
  const ZAVListValZAVUnicodeString actions = list(&ZAVPrintPDFProperties::GetPDFListOfAction);
  const ZAVListValZAVUnicodeString embeddings = list(&ZAVPrintPDFProperties::GetPDFListOfEmbedding);
  _fonts = new ZAVPrintPDFFontsDialog(fontFrame, "PDFFontDialog", &fonts, &substitutes, &actions, &embeddings, 0);

  properties->SetGridConstraints(0, 0);
  fontFrame->SetGridConstraints(1, 0);
  _tessellation->SetGridConstraints(0, 0);
  _subset->SetGridConstraints(1, 0);
  _fonts->SetGridConstraints(2, 0);
  return 1;
}

void ZAVPrintPDFDialog::ConnectControls() {
  // The warning is the user's choice's: the record's own PDF/A opens without it.
  _fonts->SetPDFAMode(_format->GetSelect() == kPdfaLine);
  Subscribe(_format, _format->GetComboSelectNotification(), [this] { FormatChanged(); });
  Subscribe(_tessellation, _tessellation->GetChkBModifyNotification(), [this] {
    // Only the sensitivity changes here: the subset check is not cleared, and its row is still
    // written on OK.
    _subset->SetSensitivity(ZAVDlgHelpers::IsChecked(_tessellation) ? ZAVDlgDisable : ZAVDlgEnable);
  });
}

void ZAVPrintPDFDialog::FormatChanged() {
  const bool pdfa = _format->GetSelect() == kPdfaLine;
  // Set before the early return, so that leaving PDF/A also switches the mode off in the font
  // panel; only choosing PDF/A goes on to the warning.
  _fonts->SetPDFAMode(pdfa);
  if (!pdfa) return;
  const ZAVUnicodeString title = ZAVDlgHelpers::Text(this, "PDFProperties.SaveAsPDFA.Title",
                                                     "Save as PDF/A-1b (ISO 19005-1:2005)");
  const ZAVUnicodeString text = ZAVDlgHelpers::Text(
      this, "PDFProperties.SaveAsPDFA.LongHelp",
      "PDF/A-1b (ISO 19005-1:2005) is format used for document archiving.\n"
      "'1b' conformance ensure the reliability of reproduction of file's appearance.\n"
      "All fonts used are embedded (Thus standard PDF fonts can't be used).\n"
      "Please note that choosing to save PDF in this format may increase PDF file size.");
  ZAVDlgHelpers::ShowBox(this, "PDFAWarningDlg", 0x100200, text, title);
}

int ZAVPrintPDFDialog::WriteRecord() {
  // Expects a record. The format and checks go first, then the font panel's lists. Only actions
  // and embeddings are collected; the fonts and their substitutes are shown from the record but
  // not written back.
  WriteRows();
  ZAVPrintPDFProperties* record = GetRecord();
  ZAVListValZAVUnicodeString actions, embeddings;
  _fonts->GetListOfAction(&actions);
  _fonts->GetListOfEmbedding(&embeddings);
  record->SetPDFListOfAction(actions);
  record->SetPDFListOfEmbedding(embeddings);
  return 1;
}

void* fctCreateZAVPrintPDFDialog(void* block) { return ZAVPrintDriverDialog::Factory<ZAVPrintPDFDialog>(block); }
