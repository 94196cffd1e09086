#include "ZAVPrintPDFDialog.h"

ZAVPrintPDFDialog::ZAVPrintPDFDialog(const ZAVPrintDriverDialogBlock* block)
    : ZAVPrintDriverDialogOf(ZAVPrintDriverDialogId::PDF, block) {}

ZAVPrintPDFDialog::~ZAVPrintPDFDialog() = default;

void* fctCreateZAVPrintPDFDialog(void* block) { return ZAVPrintDriverDialog::Factory<ZAVPrintPDFDialog>(block); }
