#include "l_ZAVPrintDialogVariants.h"

l_ZAVPrintMultiDocDialog::l_ZAVPrintMultiDocDialog(ZAVPrintDialog* envelope, const ZAVString& name,
                                                   ZAVBaseUnknown* object)
    : l_ZAVPrintDialog(envelope, name, object) {}

l_ZAVPrintDraftingDialog::l_ZAVPrintDraftingDialog(ZAVPrintDialog* envelope, const ZAVString& name,
                                                   const ZAVListValZAVBaseUnknown_var*, int, ZAVBaseUnknown*)
    : l_ZAVPrintDialog(envelope, name, static_cast<const ZAVListValZAVBaseUnknown_var*>(nullptr)) {}

void l_ZAVPrintDraftingDialog::SelectDisplayArea() {}
