#pragma once
// ZAVPrintHPGLDialog: the HP-GL pen table: the pens of the HP-GL driver, of an
// HP-GL/2 record or of HP-GL import.
// Made by its late type "ZAVPrintHPGLDialog" (fctCreateZAVPrintHPGLDialog, the argument block of
// ZAVPrintDriverDialogBlock.h); the shared contract is ZAVPrintDriverDialog.h.
#include "ZAVPrintDriverDialog.h"
#include "ZAVPrintHPGLProperties.h"

class ZAV_EXPORT ZAVPrintHPGLDialog final : public ZAVPrintDriverDialogOf<ZAVPrintHPGLProperties> {
public:
  explicit ZAVPrintHPGLDialog(const ZAVPrintDriverDialogBlock* block);
  // Opened directly (by the HP-GL/2 and HP-GL import dialogs): on a parent and a pen
  // record (null: a default record of its own). Made through Make, which builds it.
  ZAVPrintHPGLDialog(ZAVDialog* parent, ZAVPrintHPGLProperties* record);
  // The parent it was opened on.
  ZAVDialog* GetOpenerParent() const { return _parent; }
  ~ZAVPrintHPGLDialog() override;

private:
  ZAVDialog* _parent = nullptr;
};

// The late type's factory: block may be null; answers the built dialog (not shown),
// or null when it cannot be allocated.
ZAV_EXTERN_C void* fctCreateZAVPrintHPGLDialog(void* block);
