#pragma once
// ZAVPrintHP1055CDialog: the HP 1000 series driver's options, on two tab pages:
// paper source (one roll, or three with the multi-roll feeder), media type and
// quality; RET, cutter, inked area and automatic rotation. OK writes the record and
// tells the father nothing; every new dialog opens on the page of the last OK.
// Made by its late type "ZAVPrintHP1055CDialog" (fctCreateZAVPrintHP1055CDialog, the argument block of
// ZAVPrintDriverDialogBlock.h); the shared contract is ZAVPrintDriverDialog.h.
#include "ZAVPrintDriverDialog.h"
#include "ZAVPrintHP1055CProperties.h"
#include <memory>

struct ZAVPrintHPRollPages;

class ZAV_EXPORT ZAVPrintHP1055CDialog final : public ZAVPrintDriverDialogOf<ZAVPrintHP1055CProperties> {
public:
  explicit ZAVPrintHP1055CDialog(const ZAVPrintDriverDialogBlock* block);
  ~ZAVPrintHP1055CDialog() override;

protected:
  int BuildControls() override;
  std::span<const ZAVPrintDriverRow> Rows() const override;
  void ConnectControls() override;
  int WriteRecord() override;

private:
  void FillSources(int multiRoll);
  std::unique_ptr<ZAVPrintHPRollPages> _pages;
};

// The late type's factory: block may be null; answers the built dialog (not shown),
// or null when it cannot be allocated.
ZAV_EXTERN_C void* fctCreateZAVPrintHP1055CDialog(void* block);
