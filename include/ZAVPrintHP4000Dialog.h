#pragma once
// ZAVPrintHP4000Dialog: the HP 4000 series driver's options.
// Made by its late type "ZAVPrintHP4000Dialog" (fctCreateZAVPrintHP4000Dialog, the argument block of
// ZAVPrintDriverDialogBlock.h); the shared contract is ZAVPrintDriverDialog.h.
#include "ZAVPrintDriverDialog.h"
#include "ZAVPrintHP4000Properties.h"

class ZAV_EXPORT ZAVPrintHP4000Dialog final : public ZAVPrintDriverDialogOf<ZAVPrintHP4000Properties> {
public:
  explicit ZAVPrintHP4000Dialog(const ZAVPrintDriverDialogBlock* block);
  ~ZAVPrintHP4000Dialog() override;
};

// The late type's factory: block may be null; answers the built dialog (not shown),
// or null when it cannot be allocated.
ZAV_EXTERN_C void* fctCreateZAVPrintHP4000Dialog(void* block);
