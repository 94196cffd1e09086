// The printer selection group's items: group, print to file, its path, one file, the
// selected printer with its list, and the printer type.
#include "ZAVPrtItemPattern.h"
#include "ZAVPrtPrinterSelectionGroupPrinterItem.h"
#include "ZAVPrtPrinterSelectionPrintToFileItem.h"
#include "ZAVPrtPrinterSelectionPrintToFilePathItem.h"
#include "ZAVPrtPrinterSelectionPrintToOneFileItem.h"
#include "ZAVPrtPrinterSelectionPrinterSelectedItem.h"
#include "ZAVPrtPrinterSelectionPrinterTypeItem.h"

// One macro defines the six items, each from its own property list; the rest is the
// selected-printer item's handling of its printers. That item keeps a list, references to its
// printers, a name and an index. The list has to be set before a name, because SetPrinterName
// looks the name up in it and ignores one it does not find.
ZAV_PRT_DEFINE_ITEM(ZAVPrtPrinterSelectionGroupPrinterItem, ZAVBaseUnknown,
                    ZAVPrtPrinterSelectionGroupPrinterItem_PROPERTIES)
ZAV_PRT_DEFINE_ITEM(ZAVPrtPrinterSelectionPrintToFileItem, ZAVBaseUnknown,
                    ZAVPrtPrinterSelectionPrintToFileItem_PROPERTIES)
ZAV_PRT_DEFINE_ITEM(ZAVPrtPrinterSelectionPrintToFilePathItem, ZAVBaseUnknown,
                    ZAVPrtPrinterSelectionPrintToFilePathItem_PROPERTIES)
ZAV_PRT_DEFINE_ITEM(ZAVPrtPrinterSelectionPrintToOneFileItem, ZAVBaseUnknown,
                    ZAVPrtPrinterSelectionPrintToOneFileItem_PROPERTIES)
ZAV_PRT_DEFINE_ITEM(ZAVPrtPrinterSelectionPrinterSelectedItem, ZAVBaseUnknown,
                    ZAVPrtPrinterSelectionPrinterSelectedItem_PROPERTIES)
ZAV_PRT_DEFINE_ITEM(ZAVPrtPrinterSelectionPrinterTypeItem, ZAVBaseUnknown,
                    ZAVPrtPrinterSelectionPrinterTypeItem_PROPERTIES)

// Only a device name of the list is taken; the panel cannot select another.
void ZAVPrtPrinterSelectionPrinterSelectedItem::SetPrinterName(const ZAVUnicodeString& name) {
  const int index = GetIndex(name);
  if (index == -1 || ZAVPrtUnchanged(m_PrinterName, name)) return;
  m_PrinterName = name;
  m_SelectedPrinterIndex = index;
  // Announced last, so that a listener reading the item back finds name and index already in step.
  ZAVPrtAnnounce(this, "PrinterName", "ZAVPrtPrinterSelectionPrinterSelectedItem::SetPrinterName", __LINE__);
}

const ZAVListPtrZAVPrinter& ZAVPrtPrinterSelectionPrinterSelectedItem::GetPrinterList() const {
  return m_PrinterList;
}

void ZAVPrtPrinterSelectionPrinterSelectedItem::SetPrinterList(ZAVListPtrZAVPrinter& printers) {
  // The new references are taken before anything is replaced, so a printer in both the old and the
  // new list stays held throughout.
  std::vector<ZAVPrinter_var> references(printers.begin(), printers.end());
  m_PrinterList = printers;
  m_PrinterReferences.swap(references);  // the old printers are let go once the new are held
}

int ZAVPrtPrinterSelectionPrinterSelectedItem::GetSelectedPrinterIndex() const { return m_SelectedPrinterIndex; }

// Stores the index unchecked and leaves the name alone; GetSelectedPrinter does the range check.
void ZAVPrtPrinterSelectionPrinterSelectedItem::SetSelectedPrinterIndex(int index) { m_SelectedPrinterIndex = index; }

ZAVPrinter* ZAVPrtPrinterSelectionPrinterSelectedItem::GetSelectedPrinter() const {
  // The list counts from 1 and the index from 0: with three printers, index 2 reads entry 3, while
  // -1 and 3 give null.
  return m_SelectedPrinterIndex >= 0 && m_SelectedPrinterIndex < m_PrinterList.Size() ? m_PrinterList[m_SelectedPrinterIndex + 1]
                                                                                   : nullptr;
}

int ZAVPrtPrinterSelectionPrinterSelectedItem::GetIndex(ZAVUnicodeString deviceName) const {
  int position = 0;
  for (ZAVPrinter* printer : m_PrinterList) {
    // A null entry is skipped but still counted: in a list of null, A, B the name B gives 2.
    if (printer && printer->GetDeviceName().Compare(deviceName) == 2) return position;
    ++position;
  }
  return -1;
}
