#include "ZAVPrintHPGLImportDialog.h"

ZAVPrintHPGLImportDialog::ZAVPrintHPGLImportDialog(const ZAVPrintDriverDialogBlock* block)
    : ZAVPrintDriverDialogOf(ZAVPrintDriverDialogId::HPGLImport, block) {}

ZAVPrintHPGLImportDialog::~ZAVPrintHPGLImportDialog() = default;

void* fctCreateZAVPrintHPGLImportDialog(void* block) { return ZAVPrintDriverDialog::Factory<ZAVPrintHPGLImportDialog>(block); }
