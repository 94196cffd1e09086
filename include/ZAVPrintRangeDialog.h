#pragma once
// ZAVPrintRangeDialog: the panel "Range" on the "Selection" page of the print
// dialog, where the user chooses what to print: all pictures (or sheets), the
// active one, or a list of numbers typed as text ("1,3,5-8"). For drawings it also
// offers to clip to the sheet format and to print the detail sheets. When it is
// given the names of the documents or sheets, a button opens the sheet chooser
// (ZAVPrintSelectImagesDialog), whose choice is written into the numbers text.
// Every change is reported with the shared ZAVPrintRangeModifyNotification.
//
// The vocabulary follows the document type: 0 pictures ("AllPictures",
// "ActivePicture", "PicturesNumbers", "PictureEditor", "PicturesButton",
// "PicturesLabel"), any other sheets ("AllSheets", "ActiveSheet", "SheetsNumbers",
// "SheetEditor", "SheetsButton", "SheetsLabel"; the two checks only with type 1).
#include "ZAVCollections.h"
#include "ZAVDlgControls.h"

#include <memory>

using ZAVDocumentType = int;  // 0 pictures, 1 sheets
using ZAVRange = int;         // 0 all, 1 active, 2 numbers

class ZAVDlgWrappedLabel;

class ZAV_EXPORT ZAVPrintRangeDialog : public ZAVDlgFrame {
  ZAV_DECLARE_CLASS(ZAVPrintRangeDialog)
public:
  // names: the documents' or sheets' names, taken over (the panel deletes them);
  // none hides the chooser button.
  // variant 10 offers only the active radio; variant 2 hides the two checks.
  ZAVPrintRangeDialog(ZAVDialog* parent, const ZAVString& name, ZAVDocumentType type,
                      ZAVListValZAVUnicodeString* names, uint64_t style, int variant);
  ZAVPrintRangeDialog(const ZAVPrintRangeDialog&) = delete;
  ZAVPrintRangeDialog& operator=(const ZAVPrintRangeDialog&) = delete;
  ~ZAVPrintRangeDialog() override;
  ZAVString GetResourceFilename(int level = 0) const override;

  static ZAVNotification* GetModifyNotification();

  // 1 when the active radio is checked; else 0 for all, 2 for numbers; else 1.
  ZAVRange GetRange() const;
  // Without notification: 0 all, 1 active, 2 numbers (editor and button enabled).
  void SetRange(ZAVRange range);
  // The numbers text.
  ZAVUnicodeString GetText() const;
  ZAVDocumentType GetDocumentType() const { return _type; }
  // Unchecked without the check (or for pictures).
  unsigned long GetClipToSheetFormatState() const;
  // Checked without the check (or for pictures).
  unsigned long GetPrintDetailSheetsState() const;
  // Set as by a click (the panel's callback runs); nothing without the check.
  void SetClipToSheetFormatState(unsigned long state);
  void SetPrintDetailSheetsState(unsigned long state);
  void SetClipToSheetFormatSensitivity(unsigned long sensitivity);
  // "PrintDetailSheet" is enabled with the all or the numbers radio checked.
  void SetPrintDetailSheetsSensitivity(unsigned long ignored = 0);
  void SetButtonEnable(ZAVRange range);
  void SetButtonDisable(ZAVRange range);
  // Writes the 0-based indices, as 1-based numbers, into the numbers text (three or
  // more consecutive numbers as a run: "1-30,32"), then notifies.
  void SetImagesSelection(const int* indices, int count);

  const ZAVListValZAVUnicodeString* GetNames() const { return _names.get(); }

  void cb_Range(ZAVCommand* sender, ZAVNotification* n, void* data);
  void cb_DocumentsSelect(ZAVCommand* sender, ZAVNotification* n, void* data);

private:
  void CreateControls();
  void CreateLayout();
  void UpdateSensitivities();
  ZAVDlgRadioButton* _all = nullptr;
  ZAVDlgRadioButton* _active = nullptr;
  ZAVDlgRadioButton* _numbers = nullptr;
  ZAVDlgEditor* _editor = nullptr;
  ZAVDlgPushButton* _chooser = nullptr;
  ZAVDlgWrappedLabel* _label = nullptr;
  ZAVDlgLabel* _blank = nullptr;
  ZAVDlgSeparator* _separator = nullptr;
  ZAVDlgCheckButton* _clipToSheet = nullptr;
  ZAVDlgCheckButton* _detailSheets = nullptr;
  ZAVDlgFrame* _frame = nullptr;
  ZAVDocumentType _type = 0;
  std::unique_ptr<ZAVListValZAVUnicodeString> _names;
};

// The numbers text of 1-based numbers in the given order: runs of three or more
// consecutive numbers as "first-last", the others one by one, joined by ",".
ZAV_EXPORT ZAVUnicodeString ZAVPrintNumbersText(const std::vector<int>& numbers);
