#pragma once
// ZAVPrintPDFDialog: the PDF driver's options: the format ("PDF1.3", "PDFA1b",
// "PDF1.6"), whether text is tessellated, whether fonts are always subset, and per
// font its action and embedding (the font frame). Choosing PDF/A-1b warns the user
// ("PDFAWarningDlg", each time it is chosen, never at opening) and puts the font
// frame in PDF/A mode, where every font that can be embedded shows as embedded.
// While text is tessellated, subsetting cannot be changed (from the first change of
// the tessellation box on). OK writes the record (a format other than the three as
// PDF 1.3) and tells the father.
// Made by its late type "ZAVPrintPDFDialog" (fctCreateZAVPrintPDFDialog, the argument block of
// ZAVPrintDriverDialogBlock.h); the shared contract is ZAVPrintDriverDialog.h.
#include "ZAVPrintDriverDialog.h"
#include "ZAVPrintPDFProperties.h"

class ZAVPrintPDFFontsDialog;

class ZAV_EXPORT ZAVPrintPDFDialog final : public ZAVPrintDriverDialogOf<ZAVPrintPDFProperties> {
public:
  explicit ZAVPrintPDFDialog(const ZAVPrintDriverDialogBlock* block);
  ~ZAVPrintPDFDialog() override;

protected:
  int BuildControls() override;
  std::span<const ZAVPrintDriverRow> Rows() const override;
  void ConnectControls() override;
  int WriteRecord() override;

private:
  void FormatChanged();

  ZAVDlgCombo* _format = nullptr;
  ZAVDlgCheckButton* _tessellation = nullptr;
  ZAVDlgCheckButton* _subset = nullptr;
  ZAVPrintPDFFontsDialog* _fonts = nullptr;
};

// The late type's factory: block may be null; answers the built dialog (not shown),
// or null when it cannot be allocated.
ZAV_EXTERN_C void* fctCreateZAVPrintPDFDialog(void* block);
