#include "ZAVPrintHP1055CDialog.h"

ZAVPrintHP1055CDialog::ZAVPrintHP1055CDialog(const ZAVPrintDriverDialogBlock* block)
    : ZAVPrintDriverDialogOf(ZAVPrintDriverDialogId::HP1055C, block) {}

ZAVPrintHP1055CDialog::~ZAVPrintHP1055CDialog() = default;

void* fctCreateZAVPrintHP1055CDialog(void* block) { return ZAVPrintDriverDialog::Factory<ZAVPrintHP1055CDialog>(block); }
