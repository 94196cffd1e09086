#pragma once
// ZAVPrintHPGLImportDialog: the choice of the pens HP-GL files are imported with:
// the pens of a configured printer of language "HPGL", or a custom pen table the
// user edits in the pen table (ZAVPrintHPGLDialog). The block gives the import pen
// record (borrowed, may be null: never made here) and the custom-pens flag (1: the
// caller imports with custom pens now).
//
// OK tells the father the choice with a ZAVPrintHPGLImportNotification (option 1
// custom pens, 0 a printer's, with its description) and, for a printer whose
// driver record is a pen record, copies that printer's pens into the record; with
// custom pens the record holds what the pen table last wrote into it. Cancel and
// window close tell nothing.
//
// Class-wide, for the process: the custom pen table (ZAVPrintHPGLImportRememberedPens)
// and the printer line of the last OK with a printer chosen.
// Made by its late type "ZAVPrintHPGLImportDialog" (fctCreateZAVPrintHPGLImportDialog, the argument block of
// ZAVPrintDriverDialogBlock.h); the shared contract is ZAVPrintDriverDialog.h.
#include "ZAVPrintDriverDialog.h"
#include "ZAVPrintHPGLProperties.h"

class ZAV_EXPORT ZAVPrintHPGLImportDialog final : public ZAVPrintDriverDialogOf<ZAVPrintHPGLProperties> {
public:
  explicit ZAVPrintHPGLImportDialog(const ZAVPrintDriverDialogBlock* block);
  ~ZAVPrintHPGLImportDialog() override;

protected:
  int BuildControls() override;
  void ConnectControls() override;
  void TellFather(ZAVNotification* ok, int written) override;

private:
  void OpenPenTable();
  ZAVDlgRadioButton* _printers = nullptr;
  ZAVDlgRadioButton* _pens = nullptr;
  ZAVDlgCombo* _list = nullptr;
  ZAVDlgPushButton* _pensButton = nullptr;
  int _printerCount = 0;
};

// The late type's factory: block may be null; answers the built dialog (not shown),
// or null when it cannot be allocated.
ZAV_EXTERN_C void* fctCreateZAVPrintHPGLImportDialog(void* block);
