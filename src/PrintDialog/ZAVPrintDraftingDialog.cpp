/*
 * Builds a print dialog for a list of sheets, with or without a viewer. Both constructors add
 * 0x200 to the style for the base class and hand the rest to Build, which creates the
 * implementation object and registers it before its window is built. The viewer is attached only
 * once the window is there, and the display area is selected last, when displayArea is exactly 1.
 */
#include "ZAVPrintDraftingDialog.h"

#include "l_ZAVPrintDialogVariants.h"

ZAVPrintDraftingDialog::ZAVPrintDraftingDialog(ZAVDialog* parent, const ZAVString& name,
                                               const ZAVListValZAVBaseUnknown_var* sheets, int currentSheet,
                                               ZAVBaseUnknown* context, int displayArea, uint64_t style)
    : ZAVPrintDialog(parent, name, sheets, style | 0x200) {
  Build(sheets, currentSheet, context, nullptr, false, displayArea);
}

ZAVPrintDraftingDialog::ZAVPrintDraftingDialog(ZAVDialog* parent, const ZAVString& name,
                                               const ZAVListValZAVBaseUnknown_var* sheets, ZAVViewer* viewer,
                                               int currentSheet, ZAVBaseUnknown* context, int displayArea,
                                               uint64_t style)
    : ZAVPrintDialog(parent, name, sheets, style | 0x200) {
  // The true makes Build call AttachViewer even when the viewer passed is null.
  Build(sheets, currentSheet, context, viewer, true, displayArea);
}

ZAVPrintDraftingDialog::~ZAVPrintDraftingDialog() = default;

void ZAVPrintDraftingDialog::Build(const ZAVListValZAVBaseUnknown_var* sheets, int currentSheet,
                                   ZAVBaseUnknown* context, ZAVViewer* viewer, bool attachViewer, int displayArea) {
  auto* impl = new l_ZAVPrintDraftingDialog(this, ZAVString("l_") + GetName(), sheets, currentSheet, context);
  SetImplementation(impl);
  impl->BuildWindow(1);
  if (attachViewer) impl->AttachViewer(viewer);
  if (displayArea == 1) impl->SelectDisplayArea();
}
