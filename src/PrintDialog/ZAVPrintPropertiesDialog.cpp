#include "ZAVPrintPropertiesDialog.h"

ZAVPrintPropertiesDialog::ZAVPrintPropertiesDialog(ZAVDialog* parent)
    : ZAVDlgNotify(parent, "PrintProperties", 0x4140200) {
  AddAnalyseNotificationCB(this, GetDiaOKNotification(), &ZAVPrintPropertiesDialog::cb_OK, nullptr);
}

ZAVPrintPropertiesDialog::~ZAVPrintPropertiesDialog() = default;

ZAVString ZAVPrintPropertiesDialog::GetResourceFilename(int level) const {
  return level <= 0 ? ZAVString("ZAVPrintPropertiesDialog") : ZAVDlgNotify::GetResourceFilename(level - 1);
}

void ZAVPrintPropertiesDialog::cb_OK(ZAVCommand*, ZAVNotification*, void*) { RequestDelayedDestruction(); }
