#pragma once
// ZAVPrintCGMDialog: the CGM driver's options, on five tab pages: the version and
// the application profile (ISO, ATA or CALS); the begin-metafile and begin-picture
// delimiters; the metafile description, VDC type, scaling mode with its scale and
// the line-width mode; what each font's text becomes (the font frame); the
// compression of bilevel and colour images.
// The boxes of each group stay exclusive: checking one unchecks the others. A
// profile box is a preset: it writes the profile's description into the editor,
// locks it (ATA, CALS) or unlocks it (ISO), and forbids (ATA, CALS) or allows (ISO)
// keeping a font unsubstituted. The description editor opens on the record's own
// description, so an OK that changes nothing keeps it.
// OK writes the record and tells the father. A group with no box checked keeps the
// record's value, except the VDC type and the scaling mode, which become real and
// metric; the scale is written only in metric mode and when it is a number above 0.
// Made by its late type "ZAVPrintCGMDialog" (fctCreateZAVPrintCGMDialog, the argument block of
// ZAVPrintDriverDialogBlock.h); the shared contract is ZAVPrintDriverDialog.h.
#include "ZAVPrintDriverDialog.h"
#include "ZAVPrintCGMProperties.h"

class ZAVPrintFontsDialog;

class ZAV_EXPORT ZAVPrintCGMDialog final : public ZAVPrintDriverDialogOf<ZAVPrintCGMProperties> {
public:
  explicit ZAVPrintCGMDialog(const ZAVPrintDriverDialogBlock* block);
  ~ZAVPrintCGMDialog() override;

protected:
  int BuildControls() override;
  std::span<const ZAVPrintDriverRow> Rows() const override;
  void ConnectControls() override;
  int WriteRecord() override;

private:
  void Preset(int profile);

  ZAVDlgEditor* _description = nullptr;
  ZAVDlgEditor* _scale = nullptr;
  ZAVPrintFontsDialog* _fonts = nullptr;
};

// The late type's factory: block may be null; answers the built dialog (not shown),
// or null when it cannot be allocated.
ZAV_EXTERN_C void* fctCreateZAVPrintCGMDialog(void* block);
