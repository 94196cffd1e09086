#pragma once
// ZAVPrintSVGDialog: the SVG driver's options: raster images written to external
// files or embedded in the SVG file, text tessellated or in system fonts, and, for
// system fonts, what each font becomes (the font frame, usable only while system
// fonts are chosen). What OK writes depends on the lines chosen, never on their
// texts (which come from the resources). OK writes the record and tells the father.
// Made by its late type "ZAVPrintSVGDialog" (fctCreateZAVPrintSVGDialog, the argument block of
// ZAVPrintDriverDialogBlock.h); the shared contract is ZAVPrintDriverDialog.h.
#include "ZAVPrintDriverDialog.h"
#include "ZAVPrintSVGProperties.h"

class ZAVPrintSVGFontsDialog;

class ZAV_EXPORT ZAVPrintSVGDialog final : public ZAVPrintDriverDialogOf<ZAVPrintSVGProperties> {
public:
  explicit ZAVPrintSVGDialog(const ZAVPrintDriverDialogBlock* block);
  ~ZAVPrintSVGDialog() override;

protected:
  int BuildControls() override;
  std::span<const ZAVPrintDriverRow> Rows() const override;
  void ConnectControls() override;
  int WriteRecord() override;

private:
  void FontFrameRule();

  ZAVDlgCombo* _text = nullptr;
  ZAVPrintSVGFontsDialog* _fonts = nullptr;
};

// The late type's factory: block may be null; answers the built dialog (not shown),
// or null when it cannot be allocated.
ZAV_EXTERN_C void* fctCreateZAVPrintSVGDialog(void* block);
