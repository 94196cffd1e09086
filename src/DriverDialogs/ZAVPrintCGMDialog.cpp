#include "ZAVPrintCGMDialog.h"

ZAVPrintCGMDialog::ZAVPrintCGMDialog(const ZAVPrintDriverDialogBlock* block)
    : ZAVPrintDriverDialogOf(ZAVPrintDriverDialogId::CGM, block) {}

ZAVPrintCGMDialog::~ZAVPrintCGMDialog() = default;

void* fctCreateZAVPrintCGMDialog(void* block) { return ZAVPrintDriverDialog::Factory<ZAVPrintCGMDialog>(block); }
