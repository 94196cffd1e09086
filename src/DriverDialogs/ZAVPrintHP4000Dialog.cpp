#include "ZAVPrintHP4000Dialog.h"

ZAVPrintHP4000Dialog::ZAVPrintHP4000Dialog(const ZAVPrintDriverDialogBlock* block)
    : ZAVPrintDriverDialogOf(ZAVPrintDriverDialogId::HP4000, block) {}

ZAVPrintHP4000Dialog::~ZAVPrintHP4000Dialog() = default;

void* fctCreateZAVPrintHP4000Dialog(void* block) { return ZAVPrintDriverDialog::Factory<ZAVPrintHP4000Dialog>(block); }
