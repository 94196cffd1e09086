#pragma once
// ZAVPrintHPGL2Dialog: the HP-GL/2 driver's options: the paper cutter, the media
// type, the quality (0..100) and the restriction of the output to plain HP-GL.
// While restricted, the HP-GL/2-only controls are insensitive and "HPGLProperties"
// opens the HP-GL pen table on the pens embedded in the record (each press one
// more; what a pen table's OK writes stays even when this dialog is cancelled).
// Made by its late type "ZAVPrintHPGL2Dialog" (fctCreateZAVPrintHPGL2Dialog, the argument block of
// ZAVPrintDriverDialogBlock.h); the shared contract is ZAVPrintDriverDialog.h.
#include "ZAVPrintDriverDialog.h"
#include "ZAVPrintHPGL2Properties.h"

class ZAV_EXPORT ZAVPrintHPGL2Dialog final : public ZAVPrintDriverDialogOf<ZAVPrintHPGL2Properties> {
public:
  explicit ZAVPrintHPGL2Dialog(const ZAVPrintDriverDialogBlock* block);
  ~ZAVPrintHPGL2Dialog() override;

protected:
  int BuildControls() override;
  std::span<const ZAVPrintDriverRow> Rows() const override;
  void ConnectControls() override;

private:
  void ApplyRestriction();
  ZAVDlgCheckButton* _restriction = nullptr;
  ZAVDlgPushButton* _pens = nullptr;
};

// The late type's factory: block may be null; answers the built dialog (not shown),
// or null when it cannot be allocated.
ZAV_EXTERN_C void* fctCreateZAVPrintHPGL2Dialog(void* block);
