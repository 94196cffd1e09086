#include "ZAVPrintRastDialog.h"

ZAVPrintRastDialog::ZAVPrintRastDialog(const ZAVPrintDriverDialogBlock* block)
    : ZAVPrintDriverDialogOf(ZAVPrintDriverDialogId::Rast, block) {}

ZAVPrintRastDialog::~ZAVPrintRastDialog() = default;

void* fctCreateZAVPrintRastDialog(void* block) { return ZAVPrintDriverDialog::Factory<ZAVPrintRastDialog>(block); }
