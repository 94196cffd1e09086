#pragma once
// ZAVPrintEPSDialog: the PostScript driver's options: language level 1 or 2 and whether
// the files are encapsulated. OK tells the father even without a record.
// Made by its late type "ZAVPrintEPSDialog" (fctCreateZAVPrintEPSDialog, the argument block of
// ZAVPrintDriverDialogBlock.h); the shared contract is ZAVPrintDriverDialog.h.
#include "ZAVPrintDriverDialog.h"
#include "ZAVPrintEPSProperties.h"

class ZAV_EXPORT ZAVPrintEPSDialog final : public ZAVPrintDriverDialogOf<ZAVPrintEPSProperties> {
public:
  explicit ZAVPrintEPSDialog(const ZAVPrintDriverDialogBlock* block);
  ~ZAVPrintEPSDialog() override;

protected:
  int BuildControls() override;
  std::span<const ZAVPrintDriverRow> Rows() const override;
};

// The late type's factory: block may be null; answers the built dialog (not shown),
// or null when it cannot be allocated.
ZAV_EXTERN_C void* fctCreateZAVPrintEPSDialog(void* block);
