#pragma once
// The variants of the implementation object: several printables in one document
// (l_ZAVPrintMultiDocDialog), and the sheets of a drawing (l_ZAVPrintDraftingDialog).
// Each replaces some of the virtual slots of l_ZAVPrintDialog; both read the numbers
// typed in the range panel with StringAnalyzeForMultiDocPrinting, against the
// manager's count, when the panel's range is 2 (numbers).
#include "l_ZAVPrintDialog.h"

// The documents picked by number: the range panel lists the documents (type 0, with
// their names for the chooser), and the numbers reach the multi-document manager
// before each use of its images. An invalid text is reported ("DraftingRangeFailed")
// when the images are fetched, and what still reads is printed.
class l_ZAVPrintMultiDocDialog : public l_ZAVPrintDialog {
public:
  l_ZAVPrintMultiDocDialog(ZAVPrintDialog* envelope, const ZAVString& name, ZAVBaseUnknown* object);

  void CreateRangeFrame() override;
  ZAVListPtr<ZAVPrintImage>* GetImagesToPrint() override;
  ZAVListValZAVUnicodeString* GetImagesToPrintNames() override;
  void UpdateCurrentImage() override;
  void ApplyArea() override;
  void cb_RangeModified(ZAVCommand* sender, ZAVNotification* n, void* data) override;
};

// The sheets of a drawing: the range panel lists the sheets (type 1), the print area
// offers the document area when a sheet has one, and the print engine is told the
// current sheet's stroke-font print ratio (0 while the display is printed) and which
// application prints (0 for the display, else 1; both 0 once the dialog is gone).
// The numbers reach the drafting manager when the printable objects are updated
// (every range change); an invalid text is reported when the images are fetched.
class l_ZAVPrintDraftingDialog : public l_ZAVPrintDialog {
public:
  // sheets: null shows "NoImagePrinted" and leaves nothing to print; currentSheet
  // 1-based; the context is handed to the manager.
  l_ZAVPrintDraftingDialog(ZAVPrintDialog* envelope, const ZAVString& name,
                           const ZAVListValZAVBaseUnknown_var* sheets, int currentSheet, ZAVBaseUnknown* context);
  ~l_ZAVPrintDraftingDialog() override;
  void SelectDisplayArea();

  void CreateRangeFrame() override;
  void CreateAreaFrame(int withSelection) override;
  ZAVListPtr<ZAVPrintImage>* GetImagesToPrint() override;
  void UpdatePrintableObjects() override;
  void UpdateCurrentImage() override;
  void ApplyArea() override;
  void cb_RangeModified(ZAVCommand* sender, ZAVNotification* n, void* data) override;

private:
  int _hasDocumentArea = 0;
  double _strokeFontPrintRatio = 0.;
};
