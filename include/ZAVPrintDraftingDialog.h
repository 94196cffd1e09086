#pragma once
// ZAVPrintDraftingDialog: the print dialog for a list of drawing sheets.
#include "ZAVPrintDialog.h"

class ZAV_EXPORT ZAVPrintDraftingDialog : public ZAVPrintDialog {
public:
  // sheets: the drawing's sheets; currentSheet 1-based; displayArea 1 starts on "Display".
  ZAVPrintDraftingDialog(ZAVDialog* parent, const ZAVString& name, const ZAVListValZAVBaseUnknown_var* sheets,
                         int currentSheet, ZAVBaseUnknown* context, int displayArea, uint64_t style);
  ZAVPrintDraftingDialog(ZAVDialog* parent, const ZAVString& name, const ZAVListValZAVBaseUnknown_var* sheets,
                         ZAVViewer* viewer, int currentSheet, ZAVBaseUnknown* context, int displayArea, uint64_t style);
  ~ZAVPrintDraftingDialog() override;

private:
  void Build(const ZAVListValZAVBaseUnknown_var* sheets, int currentSheet, ZAVBaseUnknown* context, ZAVViewer* viewer,
             bool attachViewer, int displayArea);
};
