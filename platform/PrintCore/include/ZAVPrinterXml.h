#pragma once
// Printer description files: one printer in XML of our own format, the same for a
// printer's description file and for export and import.
//
//   <?xml version="1.0" encoding="UTF-8"?>
//   <ZAVPrinter version="1">
//     <Description>PDF file</Description>
//     <Language>PDF</Language>
//     ...
//   </ZAVPrinter>
//
// Each child element is one field of ZAVPrinterFields (ZAVPrintersStore.h), its text
// the field's text; unknown elements are skipped, a repeated one is refused. The
// files are outside input: a document type declaration (and with it every entity
// of its own) is refused, as are files above ZAVPrinterXmlMaxBytes, and the fields
// are checked as the printers store checks them.
#include "ZAVPrinter.h"
#include <string>
#include <string_view>

inline constexpr size_t ZAVPrinterXmlMaxBytes = 1u << 20;

// Reads the text over the printer (its device name stays). S_OK; E_FAIL with the
// reason in `error` when the document is refused, the printer then unchanged.
// Refused field values are named in `error` too, the printer's defaults used.
ZAV_EXPORT HRESULT ZAVReadPrinterXml(std::string_view text, ZAVPrinter& printer, std::string& error);
// The same for a file.
ZAV_EXPORT HRESULT ZAVReadPrinterXmlFile(const std::string& path, ZAVPrinter& printer, std::string& error);

// The printer's description (every field but the device name).
ZAV_EXPORT std::string ZAVWritePrinterXml(const ZAVPrinter& printer);
// Writes the description file through a temporary file and a rename; S_OK, or
// E_FAIL with a check-failure report (the file-access hook is asked first).
ZAV_EXPORT HRESULT ZAVWritePrinterXmlFile(const ZAVPrinter& printer, const std::string& path);
