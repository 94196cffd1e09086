/*
 * Builds a notice whose OK notification runs cb_OK, which passes its three arguments unchanged to
 * the static cb_CANCEL of ZAVPrintPageSetupDialog. Any change to that callback therefore also
 * changes how this notice reacts to OK.
 */
#include "ZAVPrintPropertiesDialog.h"
#include "ZAVPrintPageSetupDialog.h"

ZAVPrintPropertiesDialog::ZAVPrintPropertiesDialog(ZAVDialog* parent)
    : ZAVDlgNotify(parent, "PrintProperties", 0x4140200) {
  AddAnalyseNotificationCB(this, GetDiaOKNotification(), &ZAVPrintPropertiesDialog::cb_OK, nullptr);
}

ZAVPrintPropertiesDialog::~ZAVPrintPropertiesDialog() = default;

ZAVString ZAVPrintPropertiesDialog::GetResourceFilename(int level) const {
  return level <= 0 ? ZAVString("ZAVPrintPropertiesDialog") : ZAVDlgNotify::GetResourceFilename(level - 1);
}

// The notice closes through the library's one closing callback.
void ZAVPrintPropertiesDialog::cb_OK(ZAVCommand* sender, ZAVNotification* n, void* data) {
  ZAVPrintPageSetupDialog::cb_CANCEL(sender, n, data);
}
