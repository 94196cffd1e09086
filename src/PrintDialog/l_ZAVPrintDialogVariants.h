#pragma once
// The variants of the implementation object: several printables in one document,
// and the sheets of a drawing. They replace some of the virtual slots of
// l_ZAVPrintDialog; for now they share its behaviour.
#include "l_ZAVPrintDialog.h"

class l_ZAVPrintMultiDocDialog : public l_ZAVPrintDialog {
public:
  l_ZAVPrintMultiDocDialog(ZAVPrintDialog* envelope, const ZAVString& name, ZAVBaseUnknown* object);
};

class l_ZAVPrintDraftingDialog : public l_ZAVPrintDialog {
public:
  // The drawing's own printable-object manager is still to come: without it the
  // dialog offers nothing to print (OK and Apply insensitive).
  l_ZAVPrintDraftingDialog(ZAVPrintDialog* envelope, const ZAVString& name,
                           const ZAVListValZAVBaseUnknown_var* sheets, int currentSheet, ZAVBaseUnknown* context);
  void SelectDisplayArea();
};
