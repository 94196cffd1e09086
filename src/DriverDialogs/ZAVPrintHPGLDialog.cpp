#include "ZAVPrintHPGLDialog.h"

ZAVPrintHPGLDialog::ZAVPrintHPGLDialog(const ZAVPrintDriverDialogBlock* block)
    : ZAVPrintDriverDialogOf(ZAVPrintDriverDialogId::HPGL, block) {}

ZAVPrintHPGLDialog::ZAVPrintHPGLDialog(ZAVDialog* parent, ZAVPrintHPGLProperties* record)
    : ZAVPrintDriverDialogOf(ZAVPrintDriverDialogId::HPGL, parent, record), _parent(parent) {}

ZAVPrintHPGLDialog::~ZAVPrintHPGLDialog() = default;

void* fctCreateZAVPrintHPGLDialog(void* block) { return ZAVPrintDriverDialog::Factory<ZAVPrintHPGLDialog>(block); }
