#pragma once
// An incremental update of a finished PDF file (the file as cairo wrote it, left
// byte for byte): new objects and a new catalog appended after it, with their own
// cross-reference section and a trailer that points back to the old one. What cairo
// cannot write itself goes in this way: the PDF/A-1b identification (XMP metadata
// and an sRGB output intent) and a version above the one cairo declares. Inside the
// printing core only.
#include <string>

struct ZAVPrintPdfUpdate {
  bool pdfa1b = false;   // the XMP metadata of PDF/A-1b and its output intent
  std::string version;   // the catalog's /Version ("1.6"); empty: none
};

// Appends the update to pdf. False, and pdf unchanged, when its trailer or catalog
// cannot be found (a file this update does not know how to extend).
bool ZAVPrintAppendPdfUpdate(std::string& pdf, const ZAVPrintPdfUpdate& update);
