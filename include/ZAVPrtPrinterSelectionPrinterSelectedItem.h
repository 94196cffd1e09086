#pragma once
// The selected printer: its device name (the property), the printers it is chosen from
// and the index of the selected one in that list (0-based, -1 for none).
//
// A name is taken only when a printer of the list has it as device name (the first such
// printer's index becomes the selected one), and only when it differs from the held
// name; a taken name is announced. The list and the index are no properties: they are
// set on their own, silently, with no check against the name or each other, so a caller
// setting all three sets the list, then the index, then the name.
//
// The item holds a reference on every printer of its list (and a copy of the item holds
// its own), so a printer the printer manager drops on a re-read stays valid here.
#include "ZAVPrinter.h"
#include "ZAVPrtSettingsItem.h"

#include <vector>

#define ZAVPrtPrinterSelectionPrinterSelectedItem_PROPERTIES(P, C)                                            \
  P(C, PrinterName, ZAVUnicodeString, "ZAVUnicodeString", "", "", Custom, const ZAVUnicodeString&,            \
    const ZAVUnicodeString, const)

class ZAV_EXPORT ZAVPrtPrinterSelectionPrinterSelectedItem : public ZAVBaseUnknown {
  ZAV_PRT_ITEM(ZAVPrtPrinterSelectionPrinterSelectedItem, ZAVPrtPrinterSelectionPrinterSelectedItem_PROPERTIES)

public:
  const ZAVListPtrZAVPrinter& GetPrinterList() const;
  // Replaces the list by a copy of it; the name and the index stay as they are.
  void SetPrinterList(ZAVListPtrZAVPrinter& printers);
  int GetSelectedPrinterIndex() const;
  // Any index is kept, with no announcement.
  void SetSelectedPrinterIndex(int index);
  // The printer at the selected index; null when the index names no entry or a null one.
  ZAVPrinter* GetSelectedPrinter() const;
  // The 0-based position of the first printer of that device name (null entries
  // skipped), -1 when none has it.
  int GetIndex(ZAVUnicodeString deviceName) const;

private:
  ZAVListPtrZAVPrinter m_PrinterList;
  std::vector<ZAVPrinter_var> m_PrinterReferences;  // keep m_PrinterList's printers alive
  int m_SelectedPrinterIndex = -1;
};
ZAV_PRT_ITEM_FUNCTIONS(ZAVPrtPrinterSelectionPrinterSelectedItem)
