#include "ZAVPDPluginDialog.h"

ZAVPDPluginDialog::ZAVPDPluginDialog(const ZAVPrintDriverDialogBlock* block)
    : ZAVPrintDriverDialogOf(ZAVPrintDriverDialogId::PDPlugin, block) {}

ZAVPDPluginDialog::~ZAVPDPluginDialog() = default;

void* fctCreateZAVPDPluginDialog(void* block) { return ZAVPrintDriverDialog::Factory<ZAVPDPluginDialog>(block); }
