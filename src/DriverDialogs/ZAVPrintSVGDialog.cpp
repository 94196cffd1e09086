#include "ZAVPrintSVGDialog.h"

ZAVPrintSVGDialog::ZAVPrintSVGDialog(const ZAVPrintDriverDialogBlock* block)
    : ZAVPrintDriverDialogOf(ZAVPrintDriverDialogId::SVG, block) {}

ZAVPrintSVGDialog::~ZAVPrintSVGDialog() = default;

void* fctCreateZAVPrintSVGDialog(void* block) { return ZAVPrintDriverDialog::Factory<ZAVPrintSVGDialog>(block); }
