#include "ZAVPrinterConfigurePlatform.h"
#include "ZAVDlgDialog.h"
#include "ZAVPrintFileGenerator.h"
#include "ZAVWinSpooler.h"

ZAVDlgDialog* ZAVPrintConfigureOptionsDialog(ZAVPrintFileGenerator&, ZAVDialog*) { return nullptr; }

bool ZAVPrintConfigureReadQueue(const ZAVUnicodeString& queue, ZAVPrintQueueInfo&) {
  ZAVPrinterHandle handle = nullptr;
  if (!OpenPrinterW(queue, &handle, nullptr)) return false;
  ClosePrinter(handle);
  return false;
}
