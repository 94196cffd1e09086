// Printer description files: whatever the input, reading either refuses it or gives
// a printer whose description, written and read again, is the same.
#include "ZAVPrinterXml.h"
#include "ZAVPrintersStore.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ZAVPrinter printer;
  std::string error;
  if (FAILED(ZAVReadPrinterXml(std::string_view(reinterpret_cast<const char*>(data), size), printer, error))) return 0;
  const std::string written = ZAVWritePrinterXml(printer);
  ZAVPrinter again;
  if (FAILED(ZAVReadPrinterXml(written, again, error))) std::abort();
  if (ZAVPrinterToFields(again) != ZAVPrinterToFields(printer)) std::abort();
  return 0;
}
