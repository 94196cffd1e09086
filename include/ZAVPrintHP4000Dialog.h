#pragma once
// ZAVPrintHP4000Dialog: the HP 4000 series driver's options, on the two tab pages of
// the HP 1000 series dialog: roll or manual feed, media type, print quality and
// resolution; RET, maximum detail, cutter (checked: no cut), inked area and
// automatic rotation. OK writes the record and tells the father nothing; every new
// dialog opens on the page of its own last OK.
// Made by its late type "ZAVPrintHP4000Dialog" (fctCreateZAVPrintHP4000Dialog, the argument block of
// ZAVPrintDriverDialogBlock.h); the shared contract is ZAVPrintDriverDialog.h.
#include "ZAVPrintDriverDialog.h"
#include "ZAVPrintHP4000Properties.h"
#include <memory>

struct ZAVPrintHPRollPages;

class ZAV_EXPORT ZAVPrintHP4000Dialog final : public ZAVPrintDriverDialogOf<ZAVPrintHP4000Properties> {
public:
  explicit ZAVPrintHP4000Dialog(const ZAVPrintDriverDialogBlock* block);
  ~ZAVPrintHP4000Dialog() override;

protected:
  int BuildControls() override;
  std::span<const ZAVPrintDriverRow> Rows() const override;
  void ConnectControls() override;
  int WriteRecord() override;

private:
  std::unique_ptr<ZAVPrintHPRollPages> _pages;
};

// The late type's factory: block may be null; answers the built dialog (not shown),
// or null when it cannot be allocated.
ZAV_EXTERN_C void* fctCreateZAVPrintHP4000Dialog(void* block);
