#pragma once
// ZAVPrintPropertiesDialog: the information box "PrintProperties", shown when a
// printer's driver offers no options. Its texts come from its resource file; its
// OK destroys it. The caller shows it.
#include "ZAVDlgNotify.h"

class ZAV_EXPORT ZAVPrintPropertiesDialog : public ZAVDlgNotify {
public:
  explicit ZAVPrintPropertiesDialog(ZAVDialog* parent);
  ~ZAVPrintPropertiesDialog() override;
  ZAVString GetResourceFilename(int level = 0) const override;

private:
  void cb_OK(ZAVCommand* sender, ZAVNotification* n, void* data);
};
