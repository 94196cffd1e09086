#include "ZAVPrintHPGL2Dialog.h"

ZAVPrintHPGL2Dialog::ZAVPrintHPGL2Dialog(const ZAVPrintDriverDialogBlock* block)
    : ZAVPrintDriverDialogOf(ZAVPrintDriverDialogId::HPGL2, block) {}

ZAVPrintHPGL2Dialog::~ZAVPrintHPGL2Dialog() = default;

void* fctCreateZAVPrintHPGL2Dialog(void* block) { return ZAVPrintDriverDialog::Factory<ZAVPrintHPGL2Dialog>(block); }
