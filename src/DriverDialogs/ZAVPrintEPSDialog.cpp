#include "ZAVPrintEPSDialog.h"

ZAVPrintEPSDialog::ZAVPrintEPSDialog(const ZAVPrintDriverDialogBlock* block)
    : ZAVPrintDriverDialogOf(ZAVPrintDriverDialogId::EPS, block) {}

ZAVPrintEPSDialog::~ZAVPrintEPSDialog() = default;

void* fctCreateZAVPrintEPSDialog(void* block) { return ZAVPrintDriverDialog::Factory<ZAVPrintEPSDialog>(block); }
