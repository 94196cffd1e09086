#pragma once
// ZAVPrinterDialog: the printer panel "Printer" at the top of the print dialog.
// It keeps no printer of its own: every choice becomes the printer manager's
// default printer at once, and the default before the first change is remembered
// so that the print dialog's Cancel can restore it. What survives from one opening
// of the print dialog to the next lives in class-wide values. Every change is
// reported with the panel's modify notification.
//
// This panel offers the printer list; groups, the filter, the properties button
// and print to file are still to come.
#include "ZAVDialogPrintParameters.h"
#include "ZAVDlgControls.h"
#include "ZAVPrinter.h"
#include "ZAVCollections.h"

class ZAV_EXPORT ZAVPrinterDialog : public ZAVDlgFrame {
public:
  // style 1 leaves out the print-to-file controls; wideCombo gives the printer
  // list 20 characters instead of 5.
  ZAVPrinterDialog(ZAVDialog* parent, const ZAVString& name, uint64_t style, int wideCombo);
  ~ZAVPrinterDialog() override;
  ZAVString GetResourceFilename(int level = 0) const override;

  int GetCopies() const;
  void SetCopies(int copies);
  // The printer chosen in the list; an empty printer without printers or list.
  ZAVPrinter GetCurrentPrinter() const;
  static ZAVNotification* GetModifyNotification();
  // S_OK and the default printer index remembered before the first change;
  // E_FAIL when nothing is remembered.
  HRESULT GetPreviousDefaultPrinterIndex(int& index) const;
  void SetPreviousDefaultPrinterIndexToNULL();

  // The number of copies, kept from one print dialog to the next.
  static ZAVDialogPrintParameters* _DlgParameters;

private:
  void FillPrinterList();
  void cb_PrinterSelected(ZAVCommand* sender, ZAVNotification* n, void* data);

  ZAVDlgCombo* _printerList = nullptr;
  ZAVRawCollint _offered;  // printer index of each line (position p is line p-1)
  int _wideCombo;
  int* _previousDefaultPrinter = nullptr;
};
